// Signed distance shapes, the building blocks of every bird and perch: negative inside, positive
// outside, and never more than the true distance, so that marching by it cannot step through a
// surface.
#pragma once

#include "vec.h"

#include <algorithm>
#include <cmath>

namespace photo {

// A distance and what lies there; `material` is the photograph's own numbering.
struct Surface {
    double distance;
    int material;
};

inline Surface closer(Surface a, Surface b) { return a.distance <= b.distance ? a : b; }

inline double sdSphere(V3 p, V3 centre, double r) { return length(p - centre) - r; }

// An ellipsoid about the origin with radii r. A bound rather than the exact distance, close enough
// near the surface.
inline double sdEllipsoid(V3 p, V3 r)
{
    const double k0 = length(p / r);
    const double k1 = length(p / (r * r));
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min({r.x, r.y, r.z});
}

// The segment a-b thickened by r.
inline double sdCapsule(V3 p, V3 a, V3 b, double r)
{
    const V3 pa = p - a, ba = b - a;
    const double h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - r;
}

// A segment whose thickness runs from ra at a to rb at b: a cone with rounded ends.
inline double sdTaper(V3 p, V3 a, V3 b, double ra, double rb)
{
    const V3 pa = p - a, ba = b - a;
    const double h = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h) - (ra + (rb - ra) * h);
}

// A capped cylinder along x from 0 to `length`, radius r.
inline double sdCylinderX(V3 q, double length, double r)
{
    const double dx = std::abs(q.x - length / 2) - length / 2;
    const double dr = std::sqrt(q.y * q.y + q.z * q.z) - r;
    const double ox = std::max(dx, 0.0), orr = std::max(dr, 0.0);
    return std::min(std::max(dx, dr), 0.0) + std::sqrt(ox * ox + orr * orr);
}

// Joins two shapes with a fillet of width k, as feathers join a head to a body.
inline double smin(double a, double b, double k)
{
    const double h = std::max(k - std::abs(a - b), 0.0) / k;
    return std::min(a, b) - h * h * k * 0.25;
}

// Carves b out of a with a fillet of width k.
inline double smax(double a, double b, double k) { return -smin(-a, -b, k); }

} // namespace photo
