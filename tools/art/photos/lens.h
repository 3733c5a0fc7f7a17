// What the lens does to the rendered light: a shallow depth of field from the depth of each pixel,
// a slight softness and darker corners.
#pragma once

#include "film.h"
#include "scene.h"

#include <vector>

namespace photo {

// Blurs each pixel by its circle of confusion. A pixel spreads over its neighbours as far as its
// own circle reaches, but over a nearer pixel only as far as that one's circle reaches too, so the
// soft background never bleeds over the sharp bird; a blurred pixel in front of the sharp plane
// is laid over what lies behind it.
std::vector<double> defocus(const Film &film, const Camera &camera);

// Returns brightness on a display scale (linear light to the power 1/2.2), softened and with the
// corners `vignette` darker.
std::vector<double> expose(const std::vector<double> &radiance, int width, int height, double vignette);

} // namespace photo
