// Writers for the two picture file formats the game holds: 8-bit palettised BMP (the scene and the
// photographs) and one-image 32x32 4-bit ICO (bird pictures, camera pointers). Both lay the bytes
// out field by field, so the files are the same on every machine.
#pragma once

#include "palette16.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

// An 8-bit picture: width x height palette indices, top row first.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t &at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

struct Bmp8Header {
    std::uint32_t colorsUsed = 0;      // the header's count of used colours (0 means all 256)
    std::uint32_t colorsImportant = 0; // the header's count of important colours
};

// BMP: 14-byte file header, 40-byte info header, 256 palette entries (B, G, R, 0), then the rows
// bottom-up, each padded with zero bytes to a multiple of four. Palette entries past `palette`'s
// size are written black.
std::vector<std::uint8_t> bmp8Bytes(const IndexedImage &image, const std::vector<Rgb> &palette,
                                    Bmp8Header header);

// A 32x32 picture in the 16 colours of Palette16: 1024 indices, top row first.
using Icon32 = std::array<std::uint8_t, 32 * 32>;

// ICO: 6-byte header, one 16-byte directory entry, the 40-byte info header (height 64), the
// sixteen colours of Palette16, 512 bytes of 4-bit pixels bottom row first (left pixel in the
// high nibble) and an all-zero AND mask: 766 bytes, every pixel opaque.
std::vector<std::uint8_t> ico4Bytes(const Icon32 &indices);

// Writes bytes to path, creating its folder.
void writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes);

} // namespace art
