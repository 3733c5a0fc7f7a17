/*
 * Builds BMP and ICO files as byte vectors in memory and writes such vectors to disk. Both
 * builders append their fields in file order to a ByteWriter, whose wider calls all come down to
 * u8, low byte first, so the host's byte order plays no part. They share infoHeader. Sizes and
 * offsets go out before any pixel does, so they must agree with what the loops append later.
 */
#include "bitmap_files.h"

#include <fstream>
#include <stdexcept>

namespace art {
namespace {

class ByteWriter {
public:
    void u8(std::uint32_t v) { bytes.push_back(static_cast<std::uint8_t>(v)); }
    // u8 keeps only the low byte of v >> 8, so bits above 16 are dropped: 0x1234 goes out as 34
    // 12.
    void u16(std::uint32_t v) { u8(v & 0xFF); u8(v >> 8); }
    void u32(std::uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void rgb0(Rgb c) { u8(c.b); u8(c.g); u8(c.r); u8(0); }

    std::vector<std::uint8_t> bytes;
};

void infoHeader(ByteWriter &w, std::int32_t width, std::int32_t height, std::uint32_t bits,
                std::uint32_t imageSize, std::uint32_t used, std::uint32_t important)
{
    w.u32(40);
    w.i32(width);
    w.i32(height);
    w.u16(1);
    w.u16(bits);
    w.u32(0); // no compression
    w.u32(imageSize);
    w.i32(0); // resolution plays no part
    w.i32(0);
    w.u32(used);
    w.u32(important);
}

} // namespace

std::vector<std::uint8_t> bmp8Bytes(const IndexedImage &image, const std::vector<Rgb> &palette,
                                    Bmp8Header header)
{
    // Rounds the row up to a multiple of four: width 5 gives 8 / 4 * 4 = 8, and width 8 gives 11 /
    // 4 * 4 = 8.
    const auto stride = static_cast<std::uint32_t>((image.width + 3) / 4 * 4);
    const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(image.height);
    const std::uint32_t offset = 14 + 40 + 256 * 4;

    ByteWriter w;
    w.u8('B');
    w.u8('M');
    w.u32(offset + imageSize);
    w.u32(0);
    w.u32(offset);
    infoHeader(w, image.width, image.height, 8, imageSize, header.colorsUsed, header.colorsImportant);
    // Always 256 entries, because offset counts them all; colours past the 256th are ignored.
    for (std::size_t i = 0; i < 256; ++i)
        w.rgb0(i < palette.size() ? palette[i] : Rgb{0, 0, 0});
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            w.u8(image.at(x, y));
        for (auto x = static_cast<std::uint32_t>(image.width); x < stride; ++x)
            w.u8(0);
    }
    return w.bytes;
}

std::vector<std::uint8_t> ico4Bytes(const Icon32 &indices)
{
    constexpr std::uint32_t imageBytes = 40 + 16 * 4 + 512 + 128;
    ByteWriter w;
    w.u16(0);  // reserved
    w.u16(1);  // type: icon
    w.u16(1);  // one image
    w.u8(32);  // width
    w.u8(32);  // height
    w.u8(16);  // colours
    w.u8(0);   // reserved
    w.u16(0);  // planes, as the directory entry stores them
    w.u16(0);  // bits a pixel, likewise
    w.u32(imageBytes);
    w.u32(22); // the image follows the header and the one entry
    // Height 64 counts 32 colour rows and 32 mask rows, and 640 is their 512 + 128 bytes.
    infoHeader(w, 32, 64, 4, 640, 0, 0);
    for (Rgb c : Palette16)
        w.rgb0(c);
    for (int y = 31; y >= 0; --y)
        for (int x = 0; x < 32; x += 2) {
            // The mask keeps an index above 15 from spilling into its neighbour's half of the
            // byte; indices 9 and 3 pack to 0x93.
            const auto at = [&](int col) { return indices[static_cast<std::size_t>(y * 32 + col)] & 0x0Fu; };
            w.u8(at(x) << 4 | at(x + 1));
        }
    for (int i = 0; i < 128; ++i)
        w.u8(0); // AND mask: every pixel opaque
    return w.bytes;
}

void writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes)
{
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace art
