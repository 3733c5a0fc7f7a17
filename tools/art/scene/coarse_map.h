// The scene at a glance: one letter a 25 x 25 pixel cell, the colour that covers most of it. The
// drawing is held to this map, and the tests measure how closely it keeps to it.
#pragma once

#include "bitmap_files.h"
#include "colours.h"

#include <array>
#include <string_view>

namespace scene {

inline constexpr int CellSize = 25;
inline constexpr int MapColumns = 24, MapRows = 40;

inline constexpr std::array<std::string_view, MapRows> CoarseMap = {
    "gggggggggkkkkkkkkkkkkkkk", "gggggggggkkkkkkkwwkkkwkw", "ggggggggggkkkkkkwwwkkkkk", "gggggggggggkkkkkkkkkkkkk",
    "ggggggggggggkkkkkkkkkkkk", "gggggggggggggkkkkkkkkkkk", "ggggggggggggggkkkkkkkkkk", "ggggggggggggggkkkkkkkkkg",
    "gggggggggggggggwwmmkkkgg", "ggggggggggggggggmmmmgggg", "gggggggggggggggggmgggggg", "gggggggggggggggggssggggg",
    "ggggggggggggggggrsssgggg", "gggggggggggggggrrssssggg", "gggggggggggggggrrrssssgg", "ggggggggggggggggrrrrsssg",
    "gggggggggggggggrrrrrssss", "gggggggggggggssrrrrrssss", "gggggggggssssrrrrrrrssss", "gggggggssssrrrrrrrrsssss",
    "gggssssssrrrrrrrrrssssss", "sssssssrrrrrrrrrrrssssss", "ssrrrrrrrrrrrrrrrsssssss", "rrrrrrrrrrrrrrrrrsssssss",
    "rrrrrrrrrrrrrrrrssssssss", "rrrrrrrrrrrrrrrrssssssss", "rrrrrrrrrrrrrrssssssssss", "rrrrrrrrrrrrssssssssssss",
    "rrrrrrrrrrssssssssssssss", "rrrrrrrrssssssssssssssss", "rrrrssssssssssssssssssss", "rsssssssssssssssssssssss",
    "ssssssssssssssssssssssss", "ssssssssssssssssssssssss", "ssssssssssssssssspsossss", "ssssssssssssssposoosssss",
    "sssssssssssssssossooosos", "sssssssssssssssssoopssss", "sssssssssssssssssossssss", "sssssssssssssssssossssss",
};

// The map's letter for a palette index; colours too thin to win a cell have letters of their own.
inline char mapLetter(std::uint8_t index)
{
    switch (index) {
    case Green: return 'g';
    case Sky: return 'k';
    case White: return 'w';
    case Grey: return 'm';
    case Cyan: return 'r';
    case Silver: return 's';
    case Olive: return 'o';
    case Magenta: return 'p';
    case Black: return 'b';
    default: return '?';
    }
}

// The letter of the colour covering most of the cell in column `c`, row `r` (ties to the lower index).
inline char cellLetter(const art::IndexedImage &image, int c, int r)
{
    std::array<int, 256> n{};
    for (int y = r * CellSize; y < (r + 1) * CellSize; ++y)
        for (int x = c * CellSize; x < (c + 1) * CellSize; ++x)
            ++n[image.at(x, y)];
    std::size_t best = 0;
    for (std::size_t i = 1; i < n.size(); ++i)
        if (n[i] > n[best])
            best = i;
    return mapLetter(static_cast<std::uint8_t>(best));
}

} // namespace scene
