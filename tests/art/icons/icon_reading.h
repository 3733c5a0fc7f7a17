// Reads the icon files back without the tool that writes them: the raw bytes, and the palette
// index of each pixel taken from the stored rows (bottom row first, left pixel in the high nibble).
#pragma once

#include <QByteArray>
#include <QRgb>

#include <array>
#include <cstdint>

namespace icons {

// The standard 16 colours by palette index.
enum Colour : std::uint8_t {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver, Grey, Red, Lime, Yellow, Blue, Magenta, Cyan, White
};

inline constexpr std::array<QRgb, 16> Palette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// A picture as palette indices, top row first: at(col, row).
struct Indices {
    std::array<std::uint8_t, 32 * 32> pixels{};
    std::uint8_t at(int col, int row) const { return pixels[static_cast<std::size_t>(row * 32 + col)]; }
    friend bool operator==(const Indices &, const Indices &) = default;
};

// The bytes of an icon under assets/, e.g. "birds/owl.ico"; empty when it cannot be read.
QByteArray iconBytes(const char *assetPath);

// The pixels of a 766-byte icon file.
Indices indicesOf(const QByteArray &ico);

// How many pixels have each palette index.
std::array<int, 16> countsOf(const Indices &picture);

} // namespace icons
