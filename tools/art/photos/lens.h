// What the lens and the film do to the rendered light: a shallow depth of field from the depth of
// each pixel, a slight softness, darker corners, then the grain of the film.
#pragma once

#include "film.h"
#include "scene.h"

#include <cstdint>
#include <vector>

namespace photo {

// Blurs each pixel by its circle of confusion. A pixel spreads over its neighbours as far as its
// own circle reaches, but over a nearer pixel only as far as that one's circle reaches too, so the
// soft background never bleeds over the sharp bird; a blurred pixel in front of the sharp plane
// is laid over what lies behind it.
std::vector<double> defocus(const Film &film, const Camera &camera);

struct Finish {
    double vignette = 0.18; // how much darker the corners are
    double grain = 0.012;   // strength of the grain on a 0..1 scale of brightness
    std::uint64_t seed = 1;
};

// Returns brightness on a display scale (linear light to the power 1/2.2), softened, vignetted
// and grained.
std::vector<double> expose(const std::vector<double> &radiance, int width, int height, const Finish &finish);

} // namespace photo
