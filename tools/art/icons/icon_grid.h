// The text form in which every 32x32 icon is drawn: 32 lines of 32 letters, one letter a colour of
// the standard 16-colour palette. Letters (index): k black (0), m maroon (1), g green (2), o olive (3),
// p purple (5), t teal (6), s silver (7), a grey (8), r red (9), y yellow (11), b blue (12),
// f magenta (13), c cyan (14), w white (15). Navy and lime have no letter, so no picture can hold them.
#pragma once

#include "bitmap_files.h"

#include <string_view>

namespace art {

// Reads a full grid; throws std::runtime_error on a wrong shape or an unknown letter.
Icon32 parseIconGrid(std::string_view text);

// Reads a grid of changes to base: '-' keeps base's pixel, a letter replaces it.
Icon32 parseIconChanges(const Icon32 &base, std::string_view text);

} // namespace art
