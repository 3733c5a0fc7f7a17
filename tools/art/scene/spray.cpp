/*
 * Scatters single-pixel dots around a path or over an oval. Both kinds of mark pick positions and
 * hand them to one helper, which drops those off the canvas and thins the rest by the openness of
 * the cover. The draws come from the caller's generator, so an added or removed draw changes what
 * later marks get from it.
 */
#include "spray.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

void dot(Canvas &canvas, double x, double y, Ink ink, Cover cover, art::Rng &rng)
{
    // Floor sends -0.3 to -1, off the canvas, where a plain cast would pile it into column 0.
    const int px = static_cast<int>(std::floor(x)), py = static_cast<int>(std::floor(y));
    if (Canvas::inside(px, py) && rng.chance(openness(px, py, cover)))
        canvas.plot(px, py, ink);
}

} // namespace

double bell(art::Rng &rng)
{
    // four uniforms have variance 1/3 about 2
    return (rng.unit() + rng.unit() + rng.unit() + rng.unit() - 2) * 1.7320508075688772;
}

void spray(Canvas &canvas, const Path &path, double spread, double dotsPerPixel, Ink ink, Cover cover,
           art::Rng &rng)
{
    // The fraction left over passes to the next segment: steps of 0.5 pixel at 7 dots per pixel
    // give 3 dots, then 4.
    double carry = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double dx = path[i].x - path[i - 1].x, dy = path[i].y - path[i - 1].y;
        carry += std::sqrt(dx * dx + dy * dy) * dotsPerPixel;
        for (; carry >= 1; carry -= 1)
            dot(canvas, path[i].x + bell(rng) * spread, path[i].y + bell(rng) * spread, ink, cover, rng);
    }
}

void puff(Canvas &canvas, const Puff &p, Ink ink, Cover cover, art::Rng &rng, const Patches &ragged)
{
    const int x0 = static_cast<int>(std::floor(p.x - p.rx)), x1 = static_cast<int>(std::ceil(p.x + p.rx));
    const int y0 = static_cast<int>(std::floor(p.y - p.ry)), y1 = static_cast<int>(std::ceil(p.y + p.ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double u = (x + 0.5 - p.x) / p.rx, v = (y + 0.5 - p.y) / p.ry;
            // the rim is pushed in and out by the patchiness, so no oval shows
            const double rim = 1 - (u * u + v * v) / (0.55 + 0.9 * ragged.at(x, y));
            // Full density holds until rim drops below about 0.45, then fades: density 0.6 at rim
            // 0.2 gives a chance of 0.264.
            if (rim > 0 && rng.chance(p.density * std::min(1.0, rim * 2.2)))
                dot(canvas, x, y, ink, cover, rng);
        }
}

} // namespace scene
