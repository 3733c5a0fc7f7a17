// From scene to grey levels: render, defocus, expose, develop, and check that the bird stayed in
// the part of the picture that the display shows.
#pragma once

#include "bitmap_files.h"
#include "scene.h"
#include "tone.h"

#include <cstdint>
#include <memory>

namespace photo {

struct Shot {
    const char *name; // the file's name under photos/, without ".bmp"
    int width, height;
    GreyRange grey;
    std::unique_ptr<Scene> (*scene)();
    bool fillsFrame = false; // the bird runs past the shown part by design (the owl's face)
    double vignette = 0.18;
    double grain = 3; // the film's grain, in grey levels
};

// The part of every photograph that the display shows, which must hold the whole bird.
inline constexpr int ShownWidth = 293, ShownHeight = 189;

// Throws if the bird reaches outside the shown part.
art::IndexedImage photograph(const Shot &shot, std::uint64_t seed);

} // namespace photo
