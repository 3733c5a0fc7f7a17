/*
 * Loads an icon's bytes and unpacks its 4-bit pixels into palette indices for tallying.
 */
#include "icon_reading.h"

#include <QFile>
#include <QString>

namespace icons {

QByteArray iconBytes(const char *assetPath)
{
    QFile file(QStringLiteral(KORVIX_ASSETS_DIR "/") + QLatin1String(assetPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Indices indicesOf(const QByteArray &ico)
{
    constexpr int Pixels = 22 + 40 + 64; // header and entry, info header, palette
    Indices picture;
    // Too short a file, or an unread one, gives all zeros, which countsOf reports as 1024 Black
    // pixels.
    if (ico.size() < Pixels + 512)
        return picture;
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col) {
            // Column 3 of row 0 is the low nibble of byte 126 + 31 * 16 + 1 = 623.
            const auto byte = static_cast<std::uint8_t>(ico[Pixels + (31 - row) * 16 + col / 2]);
            picture.pixels[static_cast<std::size_t>(row * 32 + col)] =
                static_cast<std::uint8_t>(col % 2 == 0 ? byte >> 4 : byte & 0x0F);
        }
    return picture;
}

std::array<int, 16> countsOf(const Indices &picture)
{
    std::array<int, 16> counts{};
    // Indices must stay below 16, as nibbles do.
    for (std::uint8_t i : picture.pixels)
        ++counts[i];
    return counts;
}

} // namespace icons
