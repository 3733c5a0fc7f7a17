// Elementary functions built from + - * / and floor only. The C library's sin, exp or pow may
// round differently from one vendor or version to the next; these give the same bits on every
// machine, and their accuracy (about 1e-15) is far beyond what a grey level needs.
#pragma once

namespace photo {

inline constexpr double Pi = 3.14159265358979323846;

double sinr(double x);
double cosr(double x);
double expr(double x);
double logr(double x);           // x > 0
double powr(double x, double y); // x >= 0
double atan2r(double y, double x);

// Degrees, for poses written the way one thinks of them.
inline double rad(double degrees) { return degrees * (Pi / 180.0); }

constexpr double clamp01(double x) { return x < 0 ? 0 : (x > 1 ? 1 : x); }
constexpr double mix(double a, double b, double t) { return a + (b - a) * t; }
constexpr double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
// 1 inside [lo, hi], falling smoothly to 0 over `soft` on either side.
constexpr double band(double x, double lo, double hi, double soft)
{
    return smoothstep(lo - soft, lo + soft, x) * (1 - smoothstep(hi - soft, hi + soft, x));
}

} // namespace photo
