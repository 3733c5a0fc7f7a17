/*
 * Each function folds its argument into a short interval by an identity, sums a fixed number of
 * series terms there, and undoes the folding on the result. sinr folds by quarter turns, expr and
 * logr by powers of two; cosr and powr are built on these, so a change there reaches them too.
 */
#include "fmath.h"

#include <cmath>

namespace photo {
namespace {

constexpr double Ln2 = 0.693147180559945309417;

// sin on [-pi/4, pi/4] and cos likewise, by their Taylor series to the 17th and 16th power.
double sinSeries(double r)
{
    const double r2 = r * r;
    double term = r, sum = r;
    for (int k = 1; k <= 8; ++k) {
        term *= -r2 / ((2.0 * k) * (2.0 * k + 1));
        sum += term;
    }
    return sum;
}

double cosSeries(double r)
{
    const double r2 = r * r;
    double term = 1, sum = 1;
    for (int k = 1; k <= 8; ++k) {
        term *= -r2 / ((2.0 * k - 1) * (2.0 * k));
        sum += term;
    }
    return sum;
}

// atan on [0, tan(pi/12)] by its series.
double atanSeries(double t)
{
    const double t2 = t * t;
    double power = t, sum = t;
    for (int k = 1; k <= 14; ++k) {
        power *= -t2;
        sum += power / (2.0 * k + 1);
    }
    return sum;
}

double atanr(double t)
{
    if (t < 0)
        return -atanr(-t);
    if (t > 1)
        return Pi / 2 - atanr(1 / t);
    constexpr double Tan15 = 0.267949192431122706;
    constexpr double Sqrt3 = 1.73205080756887729;
    // The reduced argument can take either sign but stays within tan(15 degrees): t = 1 gives
    // 0.732 / 2.732 = 0.268, hence pi/6 + pi/12 = pi/4.
    if (t > Tan15)
        return Pi / 6 + atanSeries((t * Sqrt3 - 1) / (t + Sqrt3));
    return atanSeries(t);
}

} // namespace

double sinr(double x)
{
    // q is the nearest whole number of quarter turns, leaving r within pi/4 of zero. The mask also
    // suits negative q: -1 becomes 3, and sin(r - pi/2) is -cos(r).
    const double q = std::floor(x / (Pi / 2) + 0.5);
    const double r = x - q * (Pi / 2);
    const auto quadrant = static_cast<long long>(q) & 3;
    switch (quadrant) {
    case 0: return sinSeries(r);
    case 1: return cosSeries(r);
    case 2: return -sinSeries(r);
    default: return -cosSeries(r);
    }
}

double cosr(double x) { return sinr(x + Pi / 2); }

double expr(double x)
{
    if (x < -700)
        return 0;
    const double k = std::floor(x / Ln2 + 0.5);
    const double r = x - k * Ln2;
    double term = 1, sum = 1;
    for (int n = 1; n <= 14; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k)); // scaling by a power of two is exact
}

double logr(double x)
{
    int e = 0;
    double m = std::frexp(x, &e); // exact: x = m * 2^e, m in [0.5, 1)
    // Centres m on 1 so that s stays below 0.172 in size. For x = 8, frexp gives 0.5 and 4, which
    // become 1 and 3, and the result is 3 * Ln2.
    if (m < 0.70710678118654752) {
        m *= 2;
        --e;
    }
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double power = s, sum = s;
    for (int k = 1; k <= 12; ++k) {
        power *= s2;
        sum += power / (2.0 * k + 1);
    }
    return 2 * sum + e * Ln2;
}

double powr(double x, double y) { return x <= 0 ? 0 : expr(y * logr(x)); }

double atan2r(double y, double x)
{
    if (x > 0)
        return atanr(y / x);
    if (x < 0)
        return y >= 0 ? atanr(y / x) + Pi : atanr(y / x) - Pi;
    return y > 0 ? Pi / 2 : (y < 0 ? -Pi / 2 : 0);
}

} // namespace photo
