// The thirteen birds hidden in the scene: for each, the marker that shows it, its place in the
// scene in twips from the scene's top-left corner, the hidden picture box that holds its
// photograph, and the name written when it is found. Ground is the scene's colour under the
// marker, on which its picture is drawn; no handler reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace korvix {

struct Rgb {
    std::uint8_t r, g, b;
};

inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Silver{192, 192, 192};
inline constexpr Rgb Cyan{0, 255, 255};

struct BirdEntry {
    std::string_view Marker;
    std::int16_t SceneX;
    std::int16_t SceneY;
    std::string_view Holder;
    std::u16string_view BirdName; // kanji, U+30FC, the katakana reading, U+30FC
    Rgb Ground;
};

// In marker-number order; the markers are moved in this order.
inline constexpr std::array<BirdEntry, 13> BirdTable = {{
    {"Image2", 1200, 1200, "Picture3", u"梟ーフクロウー", Green},                        // owl
    {"Image3", 8000, 10000, "Picture4", u"雀ースズメー", Silver},                        // sparrow
    {"Image4", 7400, 13200, "Picture5", u"目白ーメジロー", Silver},                      // white-eye
    {"Image5", 8000, 3400, "Picture6", u"柄長ーエナガー", Green},                        // long-tailed tit
    {"Image6", 8000, 7000, "Picture7", u"鶫ーツグミー", Silver},                         // dusky thrush
    {"Image7", 7000, 12000, "Picture8", u"百舌ーモズー", Silver},                        // bull-headed shrike
    {"Image8", 1400, 14000, "Picture9", u"鶯ーウグイスー", Silver},                      // bush warbler
    {"Image9", 3500, 4000, "Picture10", u"小啄木鳥ーコゲラー", Green},                   // pygmy woodpecker
    {"Image10", 3800, 8000, "Picture11", u"翡翠ーカワセミー", Cyan},                     // kingfisher
    {"Image11", 1800, 10000, "Picture12", u"山翡翠ーヤマセミー", Cyan},                  // crested kingfisher
    {"Image12", 8500, 6500, "Picture13", u"鵯ーヒヨドリー", Silver},                     // brown-eared bulbul
    {"Image13", 700, 6000, "Picture14", u"四十雀          ーシジュウカラー", Green},     // great tit
    {"Image14", 3000, 11000, "Picture15", u"田鳧ータゲリー", Silver},                    // lapwing
}};

} // namespace korvix
