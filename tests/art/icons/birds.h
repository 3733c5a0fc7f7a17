// The thirteen bird pictures as these suites know them, kept here rather than taken from the game:
// where each sits in the scene (twips from the scene's top-left corner, 15 to the pixel), the
// colour of its ground, how closely that ground must lie over the scene, and its colours.
#pragma once

#include "icon_reading.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace icons {

enum class GroundRule {
    Exact,   // every ground pixel over the same colour in the scene
    Covered, // the plain ground covers the scene's few specks: at most 3.2 % over other colours
    Mixed,   // surroundings drawn in: 66 to 77 % of the silver pixels over silver
};

constexpr std::uint16_t colourSet(std::initializer_list<Colour> colours)
{
    std::uint16_t set = 0;
    for (Colour c : colours)
        set = static_cast<std::uint16_t>(set | 1u << c);
    return set;
}

struct Bird {
    const char *name;
    int sceneX, sceneY;
    Colour ground;
    GroundRule rule;
    std::uint16_t colours;
};

inline constexpr std::array<Bird, 13> Birds = {{
    {"owl", 1200, 1200, Green, GroundRule::Exact, colourSet({Green, Silver, Grey, Maroon, Black, Olive, Yellow})},
    {"sparrow", 8000, 10000, Silver, GroundRule::Covered, colourSet({Silver, Maroon, Black, White, Grey})},
    {"white-eye", 7400, 13200, Silver, GroundRule::Mixed, colourSet({Silver, Olive, Green, Black, White})},
    {"long-tailed-tit", 8000, 3400, Green, GroundRule::Covered,
     colourSet({Green, Black, White, Maroon, Purple, Magenta})},
    {"dusky-thrush", 8000, 7000, Silver, GroundRule::Exact, colourSet({Silver, Black, Maroon, White, Olive})},
    {"bull-headed-shrike", 7000, 12000, Silver, GroundRule::Mixed,
     colourSet({Silver, Olive, Maroon, Black, Grey, White})},
    {"bush-warbler", 1400, 14000, Silver, GroundRule::Mixed, colourSet({Silver, Green, White, Olive, Black, Grey})},
    {"pygmy-woodpecker", 3500, 4000, Green, GroundRule::Exact, colourSet({Green, Maroon, Black, Silver, Red, Grey})},
    {"kingfisher", 3800, 8000, Cyan, GroundRule::Exact,
     colourSet({Cyan, Black, Teal, Maroon, Green, Blue, Red, White})},
    {"crested-kingfisher", 1800, 10000, Cyan, GroundRule::Exact, colourSet({Cyan, Black, Maroon, White, Grey})},
    {"brown-eared-bulbul", 8500, 6500, Silver, GroundRule::Covered, colourSet({Silver, Black, Maroon, White})},
    {"great-tit", 700, 6000, Green, GroundRule::Exact, colourSet({Green, Grey, White, Black, Silver})},
    {"lapwing", 3000, 11000, Silver, GroundRule::Covered, colourSet({Silver, Teal, White, Black, Maroon})},
}};

} // namespace icons
