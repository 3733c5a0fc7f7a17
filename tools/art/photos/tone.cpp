#include "tone.h"

#include "fmath.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace photo {
namespace {

struct Knot {
    double in, out;
};

// A monotone cubic through the knots (Fritsch and Carlson): smooth, and never folding back, so
// lighter stays lighter.
class Curve {
public:
    explicit Curve(std::vector<Knot> knots) : k_(std::move(knots)), slope_(k_.size())
    {
        const std::size_t n = k_.size();
        std::vector<double> secant(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i)
            secant[i] = (k_[i + 1].out - k_[i].out) / (k_[i + 1].in - k_[i].in);
        slope_[0] = secant[0];
        slope_[n - 1] = secant[n - 2];
        for (std::size_t i = 1; i + 1 < n; ++i)
            slope_[i] = secant[i - 1] * secant[i] <= 0 ? 0 : (secant[i - 1] + secant[i]) / 2;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (secant[i] == 0) {
                slope_[i] = slope_[i + 1] = 0;
                continue;
            }
            const double a = slope_[i] / secant[i], b = slope_[i + 1] / secant[i];
            const double s = a * a + b * b;
            if (s > 9) {
                const double t = 3 / std::sqrt(s);
                slope_[i] = t * a * secant[i];
                slope_[i + 1] = t * b * secant[i];
            }
        }
    }

    double operator()(double x) const
    {
        if (x <= k_.front().in)
            return k_.front().out;
        if (x >= k_.back().in)
            return k_.back().out;
        std::size_t i = 0;
        while (x > k_[i + 1].in)
            ++i;
        const double h = k_[i + 1].in - k_[i].in, t = (x - k_[i].in) / h;
        const double t2 = t * t, t3 = t2 * t;
        return (2 * t3 - 3 * t2 + 1) * k_[i].out + (t3 - 2 * t2 + t) * h * slope_[i] +
               (-2 * t3 + 3 * t2) * k_[i + 1].out + (t3 - t2) * h * slope_[i + 1];
    }

private:
    std::vector<Knot> k_;
    std::vector<double> slope_;
};

double quantile(const std::vector<double> &sorted, double q)
{
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

// The curve's knots: the darkest pixel, the 5th percentile, the median (whose level sets the mean),
// the 95th percentile unless it is burnt out, and the brightest pixel or the edge of the burnt-out
// share.
std::vector<Knot> knots(const std::vector<double> &sorted, const GreyRange &r, double middle)
{
    std::vector<Knot> k{{quantile(sorted, 0), double(r.lowest)},
                        {quantile(sorted, 0.05), double(r.low5)},
                        {quantile(sorted, 0.5), middle}};
    if (1 - r.white > 0.95)
        k.push_back({quantile(sorted, 0.95), double(r.high95)});
    k.push_back({quantile(sorted, 1 - r.white), double(r.highest)});
    // Equal inputs would make a step; nudge them apart by a hair.
    for (std::size_t i = 1; i < k.size(); ++i)
        k[i].in = std::max(k[i].in, k[i - 1].in + 1e-9);
    return k;
}

} // namespace

std::vector<std::uint8_t> develop(const std::vector<double> &brightness, const GreyRange &r, double grain,
                                  std::uint64_t seed)
{
    std::vector<double> sorted = brightness;
    std::sort(sorted.begin(), sorted.end());

    // The median's level that brings the mean to its aim, by bisection: the mean rises with it.
    const auto meanFor = [&](double middle) {
        const Curve curve(knots(sorted, r, middle));
        double sum = 0;
        for (double v : brightness)
            sum += curve(v);
        return sum / static_cast<double>(brightness.size());
    };
    double lo = r.low5 + 1.0, hi = r.high95 - 1.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (meanFor(mid) < r.mean ? lo : hi) = mid;
    }
    const Curve curve(knots(sorted, r, (lo + hi) / 2));

    // The film's grain, then the levels: for a picture meant to use few levels, the fewest evenly
    // spread levels of which it uses as many as it aims at.
    std::vector<double> grained(brightness.size());
    for (std::size_t i = 0; i < brightness.size(); ++i) {
        double level = curve(brightness[i]);
        // A sum of four uniform values is near enough to the bell curve of film grain. It is
        // strongest in the middle tones and fades out at the two ends of the range, as film's toe
        // and shoulder flatten it, so burnt-out white stays white and the darkest stays darkest.
        art::Rng rng(seed * 0x9E3779B97F4A7C15u + i);
        const double g = (rng.unit() + rng.unit() + rng.unit() + rng.unit() - 2) * 1.732;
        const double t = level / 255;
        const double ends = smoothstep(r.lowest, r.lowest + 6.0, level) * smoothstep(r.highest, r.highest - 6.0, level);
        level += grain * g * (0.5 + 2 * t * (1 - t)) * ends;
        grained[i] = level;
    }
    const int span = r.highest - r.lowest;
    std::vector<std::uint8_t> grey(brightness.size());
    for (int steps = std::min(r.levels, span + 1); steps <= span + 1; ++steps) {
        const double step = static_cast<double>(span) / (steps - 1);
        bool used[256] = {};
        int count = 0;
        for (std::size_t i = 0; i < grained.size(); ++i) {
            const double level = r.lowest + std::round((grained[i] - r.lowest) / step) * step;
            grey[i] = static_cast<std::uint8_t>(std::clamp(std::round(level), double(r.lowest), double(r.highest)));
            count += used[grey[i]] ? 0 : 1;
            used[grey[i]] = true;
        }
        if (count >= r.levels)
            break;
    }
    return grey;
}

} // namespace photo
