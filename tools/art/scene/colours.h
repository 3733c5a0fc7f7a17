// The scene's nine colours and the palette slots that hold them. The slots are fixed by the file
// the game holds; the other 247 entries are never used and are written black.
#pragma once

#include "palette16.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scene {

enum Colour : std::uint8_t {
    Black = 0,
    Grey = 1,
    Olive = 3,
    Green = 4,
    White = 14,
    Silver = 15,
    Cyan = 19,
    Magenta = 21,
    Sky = 24, // light cyan: the one colour no bird picture can carry
};

struct PaletteSlot {
    Colour colour;
    art::Rgb rgb;
    const char *name;
};

inline constexpr std::array<PaletteSlot, 9> Slots = {{
    {Black, {0, 0, 0}, "black"},
    {Grey, {128, 128, 128}, "grey"},
    {Olive, {128, 128, 0}, "olive"},
    {Green, {0, 128, 0}, "green"},
    {White, {255, 255, 255}, "white"},
    {Silver, {192, 192, 192}, "silver"},
    {Cyan, {0, 255, 255}, "cyan"},
    {Magenta, {255, 0, 255}, "magenta"},
    {Sky, {128, 255, 255}, "light cyan"},
}};

inline std::vector<art::Rgb> palette()
{
    std::vector<art::Rgb> entries(256, art::Rgb{0, 0, 0});
    for (const PaletteSlot &s : Slots)
        entries[s.colour] = s.rgb;
    return entries;
}

inline const char *colourName(std::uint8_t index)
{
    for (const PaletteSlot &s : Slots)
        if (s.colour == index)
            return s.name;
    return "?";
}

} // namespace scene
