// Spray-can marks: dots thrown around a path or over an oval, densest at the middle, thinning out
// raggedly, with the ground showing between them. Squares that keep a cover out stay clear of it.
#pragma once

#include "grounds.h"
#include "strokes.h"

#include "rng.h"

namespace scene {

// Roughly normal, spread 1, from four uniform draws.
double bell(art::Rng &rng);

// Dots around the path, `dotsPerPixel` for each pixel of its length, thrown `spread` pixels across.
void spray(Canvas &canvas, const Path &path, double spread, double dotsPerPixel, Ink ink, Cover cover,
           art::Rng &rng);

// An oval of speckle: each pixel inside takes the ink with a chance that falls from `density` at
// the centre to nothing at the rim, broken up by `ragged`.
struct Puff {
    double x, y, rx, ry, density;
};
void puff(Canvas &canvas, const Puff &p, Ink ink, Cover cover, art::Rng &rng, const Patches &ragged);

} // namespace scene
