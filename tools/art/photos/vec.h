// A small three-component vector for the photograph renderer: points, directions and normals in
// the scene's centimetres, and nothing else.
#pragma once

#include <cmath>

namespace photo {

struct V3 {
    double x = 0, y = 0, z = 0;

    friend constexpr V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr V3 operator*(double s, V3 a) { return a * s; }
    friend constexpr V3 operator/(V3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }
    // Component by component, for scaling into an ellipsoid's own units.
    friend constexpr V3 operator*(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr V3 operator/(V3 a, V3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
};

constexpr double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// std::sqrt is correctly rounded by IEEE 754, so it gives the same bits everywhere.
inline double length(V3 a) { return std::sqrt(dot(a, a)); }
inline V3 normalize(V3 a) { return a / length(a); }

} // namespace photo
