/*
 * Builds lines as dense lists of points and turns them into pixels. A few control points go
 * through the spline, the result may be wobbled, reversed, joined or offset, and the final path
 * either bounds a scanline fill or carries a row of overlapping discs. The brushes stamp one disc
 * per point and do not fill gaps, so they depend on the close spacing the spline gives. Variation
 * comes from seeded noise tables, so a line keeps its shape as long as its seed and controls stay
 * the same.
 */
#include "strokes.h"

#include "rng.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

// Expects f in [0, 1]; the slope is zero at both ends, so neighbouring noise cells join without a
// kink.
double smoothstep(double f) { return f * f * (3 - 2 * f); }

double distance(Pt a, Pt b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's form), t in [0, 1]. The knot
// spacing is the square root of each chord, which keeps the curve from looping at uneven points.
template <typename P, typename Mix>
P catmullRom(const P &p0, const P &p1, const P &p2, const P &p3, double d01, double d12, double d23,
             double t, Mix mix)
{
    const double t0 = 0;
    // The floor of 1e-6 keeps the knots apart when control points coincide; equal knots would make
    // lerp divide by zero.
    const double t1 = t0 + std::sqrt(std::max(d01, 1e-6));
    const double t2 = t1 + std::sqrt(std::max(d12, 1e-6));
    const double t3 = t2 + std::sqrt(std::max(d23, 1e-6));
    const double u = t1 + (t2 - t1) * t;
    const auto lerp = [&](const P &a, const P &b, double ta, double tb) {
        return mix(a, b, (u - ta) / (tb - ta));
    };
    // At t = 0, u equals t1, so a1, a2 and b1 are all p1 and the curve starts exactly there; at t
    // = 1 it reaches p2 in the same way.
    const P a1 = lerp(p0, p1, t0, t1);
    const P a2 = lerp(p1, p2, t1, t2);
    const P a3 = lerp(p2, p3, t2, t3);
    const P b1 = lerp(a1, a2, t0, t2);
    const P b2 = lerp(a2, a3, t1, t3);
    return lerp(b1, b2, t1, t2);
}

// Shared by plain points and knots: mix blends two elements and where gives the position, so a
// knot's radius never affects the spacing. Fewer than two controls come back unchanged.
template <typename P, typename Mix, typename Where>
std::vector<P> spline(const std::vector<P> &c, Mix mix, Where where)
{
    std::vector<P> out;
    if (c.size() < 2)
        return c;
    const auto n = c.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const P &p0 = i == 0 ? c[0] : c[i - 1];
        const P &p1 = c[i];
        const P &p2 = c[i + 1];
        const P &p3 = i + 2 < n ? c[i + 2] : c[n - 1];
        const double d12 = distance(where(p1), where(p2));
        // The first and last segments lack an outer neighbour, so the end point is repeated and
        // the segment's own length stands in for the missing chord, not the zero distance.
        const double d01 = i == 0 ? d12 : distance(where(p0), where(p1));
        const double d23 = i + 2 < n ? distance(where(p2), where(p3)) : d12;
        // A chord of 10 pixels gives 25 steps. Each segment leaves out its end point, which the
        // next one emits as its start, so joints are not doubled; the last control is added after
        // the loop.
        const int steps = std::max(1, static_cast<int>(std::ceil(d12 * 2.5)));
        for (int s = 0; s < steps; ++s)
            out.push_back(catmullRom(p0, p1, p2, p3, d01, d12, d23, static_cast<double>(s) / steps, mix));
    }
    out.push_back(c.back());
    return out;
}

} // namespace

Drift::Drift(std::uint64_t seed)
{
    art::Rng rng(seed);
    for (double &v : values_)
        v = rng.unit();
}

double Drift::at(double t) const
{
    const double f = std::floor(t);
    // The mask wraps the index, negatives included (-1 becomes 1023), so it must stay one less
    // than the table size and that size a power of two. The noise repeats after 1024 steps.
    const auto i = static_cast<std::size_t>(static_cast<long long>(f) & 1023);
    const double a = values_[i];
    const double b = values_[(i + 1) & 1023];
    return a + (b - a) * smoothstep(t - f);
}

Patches::Patches(std::uint64_t seed, double cellSize) : cell_(cellSize)
{
    art::Rng rng(seed);
    for (double &v : values_)
        v = rng.unit();
}

double Patches::at(double x, double y) const
{
    const double gx = x / cell_, gy = y / cell_;
    const double fx = std::floor(gx), fy = std::floor(gy);
    // Cells must be a power of two for this mask. The lambda masks again because ix + 1 can reach
    // 64, which wraps to 0; with cells of 6 pixels the pattern repeats every 384.
    const auto ix = static_cast<int>(fx) & (Cells - 1), iy = static_cast<int>(fy) & (Cells - 1);
    const auto v = [&](int cx, int cy) {
        return values_[static_cast<std::size_t>((cy & (Cells - 1)) * Cells + (cx & (Cells - 1)))];
    };
    const double sx = smoothstep(gx - fx), sy = smoothstep(gy - fy);
    const double top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const double bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

Path through(const Path &controls)
{
    return spline(
        controls, [](Pt a, Pt b, double t) { return Pt{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; },
        [](Pt p) { return p; });
}

// The radius runs through the same spline as the position, so between knots it can swing slightly
// past the radii given.
std::vector<Knot> throughKnots(const std::vector<Knot> &controls)
{
    return spline(
        controls,
        [](Knot a, Knot b, double t) {
            return Knot{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.r + (b.r - a.r) * t};
        },
        [](Knot k) { return Pt{k.x, k.y}; });
}

// The path needs at least one point, because the total length is read from the last entry of
// along.
Path wobbled(const Path &path, const Wobble &w)
{
    // Altering the seed gives the tremor its own table, so it is not the sway replayed at a faster
    // rate.
    const Drift sway(w.seed), tremor(w.seed ^ 0x5DEECE66Dull);
    std::vector<double> along(path.size(), 0.0);
    for (std::size_t i = 1; i < path.size(); ++i)
        along[i] = along[i - 1] + distance(path[i - 1], path[i]);
    const double length = along.back();

    Path out(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Pt a = path[i == 0 ? 0 : i - 1];
        const Pt b = path[i + 1 < path.size() ? i + 1 : i];
        // The floor avoids dividing by zero when the neighbours coincide; the normal is then zero
        // and the point stays put.
        const double d = std::max(distance(a, b), 1e-9);
        const Pt normal{-(b.y - a.y) / d, (b.x - a.x) / d};

        // Zero at either end of the line, rising to 1 at holdRadius. With the default 18, a point
        // 4.5 pixels from an end gets 0.25, which smoothstep lowers to about 0.16 of the full
        // offset.
        double hold = std::min(1.0, std::min(along[i], length - along[i]) / w.holdRadius);
        // Holds are measured straight across, not along the line, so one damps any stretch that
        // passes near it.
        for (Pt h : w.holds)
            hold = std::min(hold, distance(path[i], h) / w.holdRadius);
        hold = smoothstep(std::clamp(hold, 0.0, 1.0));

        const double s = along[i];
        // Each noise value is recentred from [0, 1) to [-1, 1), so the defaults move a point by at
        // most 2.1 pixels.
        const double offset = w.sway * (2 * sway.at(s / w.swayLength) - 1)
                              + w.tremor * (2 * tremor.at(s / w.tremorLength) - 1);
        out[i] = {path[i].x + normal.x * offset * hold, path[i].y + normal.y * offset * hold};
    }
    return out;
}

Path reversed(Path path)
{
    std::reverse(path.begin(), path.end());
    return path;
}

// The two paths must be different objects, since a vector cannot insert its own range into itself.
void append(Path &to, const Path &from) { to.insert(to.end(), from.begin(), from.end()); }

Path offsetPath(const Path &path, double offset)
{
    Path out(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Pt a = path[i == 0 ? 0 : i - 1];
        const Pt b = path[i + 1 < path.size() ? i + 1 : i];
        const double d = std::max(distance(a, b), 1e-9);
        // With y growing downwards, a path heading right is shifted up by a positive offset; a
        // negative one takes the other side. This is the opposite sign to the normal in wobbled.
        out[i] = {path[i].x + (b.y - a.y) / d * offset, path[i].y - (b.x - a.x) / d * offset};
    }
    return out;
}

void fill(Canvas &canvas, const Path &polygon, Ink ink)
{
    std::vector<double> crossings;
    for (int y = 0; y < Height; ++y) {
        const double yc = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Pt a = polygon[i];
            const Pt b = polygon[(i + 1) % polygon.size()];
            // The half-open test counts a vertex lying exactly on yc once where the outline passes
            // through it, which keeps the crossings paired. Horizontal edges never match, so the
            // division is never by zero.
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                crossings.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Both ends round the same way: crossings at 3.2 and 7.5 fill pixels 3 to 6, and pixel
            // 7, centred on 7.5, falls to the shape beyond. Fills that share a border therefore
            // neither overlap nor leave a gap.
            const int x0 = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            for (int x = std::max(x0, 0); x < std::min(x1, Width); ++x)
                canvas.plot(x, y, ink);
        }
    }
}

void disc(Canvas &canvas, Pt centre, double radius, Ink ink)
{
    const int x0 = static_cast<int>(std::floor(centre.x - radius)), x1 = static_cast<int>(std::ceil(centre.x + radius));
    const int y0 = static_cast<int>(std::floor(centre.y - radius)), y1 = static_cast<int>(std::ceil(centre.y + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - centre.x, dy = y + 0.5 - centre.y;
            // Only pixel centres count, so a small disc can mark nothing: radius 0.6 takes one
            // pixel at (10.5, 10.5) but none at (10, 10).
            if (dx * dx + dy * dy <= radius * radius)
                canvas.plot(x, y, ink);
        }
}

void brush(Canvas &canvas, const Path &path, double rMin, double rMax, std::uint64_t seed, Ink ink)
{
    const Drift drift(seed);
    double s = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0)
            s += distance(path[i - 1], path[i]);
        // The drift follows distance travelled, not the point index, so the width changes at the
        // same pace however densely the path is sampled.
        disc(canvas, path[i], rMin + (rMax - rMin) * drift.at(s / 22), ink);
    }
}

void taper(Canvas &canvas, const std::vector<Knot> &knots, Ink ink)
{
    for (const Knot &k : throughKnots(knots))
        disc(canvas, {k.x, k.y}, k.r, ink);
}

} // namespace scene
