/*
 * Turns rendered radiance and depth into a softened picture on a display scale. The defocus step
 * sizes a circle for each pixel from its depth, gathers a weighted mean of the neighbours into a
 * new buffer, then blends blurred foreground pixels over that buffer. The expose step works on a
 * plain radiance array, and does its softening and corner darkening in linear light before the
 * power curve.
 */
#include "lens.h"

#include "fmath.h"
#include "rows.h"

#include <algorithm>
#include <cmath>

namespace photo {
namespace {

// Radii in pixels, growing with distance from the focus. With blur 12 and focus 400, depth 800
// gives 6 and depth 200 gives 12. The floor of 0.5 lets a sharp pixel still cover itself fully and
// keeps the later division by r * r finite. Depths must not be zero.
std::vector<double> circles(const Film &film, const Camera &camera)
{
    const double focus = camera.focus > 0 ? camera.focus : length(camera.target - camera.eye);
    std::vector<double> c(film.size());
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = std::max(0.5, camera.blur * std::abs(film.depth[i] - focus) / film.depth[i]);
    return c;
}

// The share of a pixel at distance d that a circle of radius r covers, with a one-pixel edge.
double cover(double r, double d) { return clamp01(r - d + 0.5); }

} // namespace

std::vector<double> defocus(const Film &film, const Camera &camera)
{
    const int w = film.width, h = film.height;
    const std::vector<double> coc = circles(film, camera);
    // The widest circle sets the search window for the whole picture, so one very blurred pixel
    // slows down all of them. The film must hold at least one pixel.
    const int reach = static_cast<int>(std::ceil(*std::max_element(coc.begin(), coc.end())));
    std::vector<double> out(film.size());

    forEachRow(h, [&](int y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t p = film.index(x, y);
            double sum = 0, weight = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                const int qy = y + dy;
                if (qy < 0 || qy >= h)
                    continue;
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int qx = x + dx;
                    if (qx < 0 || qx >= w)
                        continue;
                    const std::size_t q = film.index(qx, qy);
                    // For a sharp p, r is 0.5 for anything behind it, and cover(0.5, 1) is 0, so
                    // no background neighbour leaks in.
                    const double r = film.depth[q] < film.depth[p] ? coc[q] : std::min(coc[q], coc[p]);
                    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
                    // Dividing by the circle's area spreads a pixel's light thinner the wider its
                    // circle; pi cancels in sum / weight. The pixel itself always counts, so
                    // weight is above zero.
                    const double wq = cover(r, d) / (r * r);
                    sum += film.radiance[q] * wq;
                    weight += wq;
                }
            }
            out[p] = sum / weight;
        }
    });

    // Blurred things in front of the sharp plane, farthest first, each laid thinly over its circle.
    const double focus = camera.focus > 0 ? camera.focus : length(camera.target - camera.eye);
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < film.size(); ++i)
        if (film.depth[i] < focus && coc[i] > 1.5)
            front.push_back(i);
    // Nearer layers must be blended last to end up on top. The stable sort keeps equal depths in
    // pixel order, so the result is repeatable.
    std::stable_sort(front.begin(), front.end(),
                     [&](std::size_t a, std::size_t b) { return film.depth[a] > film.depth[b]; });
    for (std::size_t i : front) {
        const int x = static_cast<int>(i % static_cast<std::size_t>(w));
        const int y = static_cast<int>(i / static_cast<std::size_t>(w));
        const double r = coc[i];
        const int span = static_cast<int>(std::ceil(r));
        // One pixel adds only a faint layer, about 0.042 at r = 3; a solid foreground builds up
        // from many overlapping circles.
        const double alpha = std::min(1.0, 1.2 / (Pi * r * r));
        for (int qy = std::max(0, y - span); qy <= std::min(h - 1, y + span); ++qy)
            for (int qx = std::max(0, x - span); qx <= std::min(w - 1, x + span); ++qx) {
                const std::size_t q = film.index(qx, qy);
                // Leaves alone whatever is level with or nearer than this pixel, itself included.
                if (film.depth[q] <= film.depth[i])
                    continue;
                const double d = std::sqrt(static_cast<double>((qx - x) * (qx - x) + (qy - y) * (qy - y)));
                const double a = alpha * cover(r, d);
                out[q] += (film.radiance[i] - out[q]) * a;
            }
    }
    return out;
}

std::vector<double> expose(const std::vector<double> &radiance, int width, int height, double vignette)
{
    const auto at = [&](int x, int y) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return radiance[static_cast<std::size_t>(y * width + x)];
    };
    std::vector<double> out(radiance.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A 1-2-1 blur each way: the slight softness of a real lens at this size.
            double soft = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    soft += at(x + dx, y + dy) * (2 - std::abs(dx)) * (2 - std::abs(dy));
            soft /= 16;
            const double u = (x + 0.5) / width * 2 - 1, v = (y + 0.5) / height * 2 - 1;
            // u and v run from -1 to 1 across the picture, so the loss is nearly `vignette` in the
            // corners and about half that at the middle of an edge.
            soft *= 1 - vignette * (u * u + v * v) / 2;
            const double shown = powr(std::max(0.0, soft), 1 / 2.2);
            out[static_cast<std::size_t>(y * width + x)] = shown;
        }
    return out;
}

} // namespace photo
