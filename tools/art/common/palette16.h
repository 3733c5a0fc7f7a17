// The standard 16-colour palette, in index order; the bird pictures, the camera pictures and the
// scene's ground colours all use these exact values.
#pragma once

#include <array>
#include <cstdint>

namespace art {

struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr std::array<Rgb, 16> Palette16 = {{
    {0, 0, 0},       // 0 black
    {128, 0, 0},     // 1 maroon
    {0, 128, 0},     // 2 green
    {128, 128, 0},   // 3 olive
    {0, 0, 128},     // 4 navy
    {128, 0, 128},   // 5 purple
    {0, 128, 128},   // 6 teal
    {192, 192, 192}, // 7 silver
    {128, 128, 128}, // 8 grey
    {255, 0, 0},     // 9 red
    {0, 255, 0},     // 10 lime
    {255, 255, 0},   // 11 yellow
    {0, 0, 255},     // 12 blue
    {255, 0, 255},   // 13 magenta
    {0, 255, 255},   // 14 cyan
    {255, 255, 255}, // 15 white
}};

} // namespace art
