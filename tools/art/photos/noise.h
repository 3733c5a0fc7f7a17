// Seeded lattice noise for feathers, bark, grass and soft backgrounds. Every lattice point's value
// comes from art::Rng keyed by the point and a seed, so a pixel's noise depends on nothing but
// where it is, whatever order the rows are drawn in.
#pragma once

#include "vec.h"

#include <cstdint>

namespace photo {

// A value in [0, 1) for a lattice point.
double latticeValue(std::int64_t x, std::int64_t y, std::int64_t z, std::uint64_t seed);

// Smooth value noise in [0, 1], one feature per unit.
double noise(V3 p, std::uint64_t seed);

// Octaves of noise, each twice as fine and `gain` as strong; the result stays in [0, 1].
double fbm(V3 p, int octaves, std::uint64_t seed, double gain = 0.5);

// Cells scattered one to a unit: the distance to the nearest cell's point, and a value in [0, 1)
// that belongs to that cell, for spots, scales and bark plates.
struct Cell {
    double distance;
    double id;
};
Cell cells(V3 p, std::uint64_t seed);

} // namespace photo
