// Ray-marching a Scene into a Film: soft key light with penumbrae, sky fill and bounce, ambient
// occlusion, feather relief and catchlights, a few rays a pixel for smooth edges.
#pragma once

#include "film.h"
#include "scene.h"

namespace photo {

inline constexpr double FarDepth = 1e9;
inline constexpr int MaxSamples = 4;

// samples: rays along each side of a pixel (samples x samples in all, at most MaxSamples). Where
// they all meet one surface at one depth, the pixel is lit once, at its centre.
Film render(const Scene &scene, int width, int height, int samples);

} // namespace photo
