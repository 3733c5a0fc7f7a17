// The picture being drawn: 600 x 1000 palette indices, and the ink that paints it. An ink may be
// limited to the colours it may cover, so grass lands only on the ground and never on the river.
#pragma once

#include "bitmap_files.h"
#include "colours.h"

#include <cstdint>

namespace scene {

inline constexpr int Width = 600;
inline constexpr int Height = 1000;

// A set of colours as bits, one bit a palette index (all nine fit in 32 bits).
using ColourSet = std::uint32_t;
inline constexpr ColourSet AnyColour = 0xFFFFFFFFu;
constexpr ColourSet only(Colour c) { return 1u << c; }
constexpr ColourSet operator|(Colour a, Colour b) { return only(a) | only(b); }
constexpr ColourSet operator|(ColourSet a, Colour b) { return a | only(b); }

struct Ink {
    Colour colour;
    ColourSet over = AnyColour; // the colours this ink may paint over
};

class Canvas {
public:
    explicit Canvas(Colour fill);

    static bool inside(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
    Colour at(int x, int y) const { return static_cast<Colour>(image_.at(x, y)); }
    void set(int x, int y, Colour c) { image_.at(x, y) = c; }
    // Paints one pixel if it lies in the picture and the ink may cover what is there.
    void plot(int x, int y, Ink ink);

    const art::IndexedImage &image() const { return image_; }

private:
    art::IndexedImage image_;
};

} // namespace scene
