/*
 * Gives repeatable random patterns over space, with no stored tables. A lattice corner and a seed
 * are hashed into a key that starts a fresh generator, so a value depends only on its place and
 * not on the order of calls. Smooth noise blends the eight corners round a point, fbm sums several
 * scales of it, and cells finds the nearest of points scattered one to a lattice cell.
 */
#include "noise.h"

#include "rng.h"

#include <cmath>

namespace photo {
namespace {

std::uint64_t key(std::int64_t x, std::int64_t y, std::int64_t z, std::uint64_t seed)
{
    const auto ux = static_cast<std::uint64_t>(x);
    const auto uy = static_cast<std::uint64_t>(y);
    const auto uz = static_cast<std::uint64_t>(z);
    return seed ^ (ux * 0x8CB92BA72F3D8DD7ull) ^ (uy * 0xD6E8FEB86659FD93ull) ^ (uz * 0xA0761D6478BD642Full);
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Floor rather than a bare cast, which would round towards zero: -0.3 must fall in cell -1, with a
// fraction of 0.7.
std::int64_t whole(double v) { return static_cast<std::int64_t>(std::floor(v)); }

} // namespace

double latticeValue(std::int64_t x, std::int64_t y, std::int64_t z, std::uint64_t seed)
{
    return art::Rng(key(x, y, z, seed)).unit();
}

double noise(V3 p, std::uint64_t seed)
{
    const std::int64_t ix = whole(p.x), iy = whole(p.y), iz = whole(p.z);
    const double fx = fade(p.x - static_cast<double>(ix));
    const double fy = fade(p.y - static_cast<double>(iy));
    const double fz = fade(p.z - static_cast<double>(iz));
    double plane[2];
    for (int dz = 0; dz < 2; ++dz) {
        double row[2];
        for (int dy = 0; dy < 2; ++dy) {
            const double a = latticeValue(ix, iy + dy, iz + dz, seed);
            const double b = latticeValue(ix + 1, iy + dy, iz + dz, seed);
            row[dy] = a + (b - a) * fx;
        }
        plane[dz] = row[0] + (row[1] - row[0]) * fy;
    }
    return plane[0] + (plane[1] - plane[0]) * fz;
}

// Needs at least one octave, or the final division is 0 / 0. Dividing by the total weight keeps
// the sum within the range of a single noise value.
double fbm(V3 p, int octaves, std::uint64_t seed, double gain)
{
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        const auto octave = static_cast<std::uint64_t>(o);
        sum += weight * noise(p, seed + octave * 0x51u);
        total += weight;
        weight *= gain;
        // A slight turn between octaves keeps the lattice from lining up.
        p = V3{p.x * 1.6 + p.z * 1.2, p.y * 2.0, p.z * 1.6 - p.x * 1.2} + V3{3.1, 7.7, 1.3};
    }
    return sum / total;
}

Cell cells(V3 p, std::uint64_t seed)
{
    const std::int64_t ix = whole(p.x), iy = whole(p.y), iz = whole(p.z);
    Cell best{1e9, 0};
    for (std::int64_t dz = -1; dz <= 1; ++dz)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                // The draws from r have a fixed order: three for the point, then a fourth as the
                // cell's own value. Changing it would change the pattern.
                art::Rng r(key(ix + dx, iy + dy, iz + dz, seed));
                const V3 point{static_cast<double>(ix + dx) + r.unit(), static_cast<double>(iy + dy) + r.unit(),
                               static_cast<double>(iz + dz) + r.unit()};
                const double d = length(p - point);
                if (d < best.distance)
                    best = {d, r.unit()};
            }
    return best;
}

} // namespace photo
