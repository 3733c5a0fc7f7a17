/*
 * Turns text grids into palette indices. Both parsers pass their text to forEachCell, which checks
 * the shape as it goes, so cells may already be put when a later line throws; the partly filled
 * icon is local and is lost with the exception.
 */
#include "icon_grid.h"

#include <stdexcept>
#include <string>

namespace art {
namespace {

constexpr std::string_view Letters = "kmgo-ptsar-ybfcw"; // by palette index; '-' marks navy and lime

constexpr char Keep = '-';

// Calls put(index, letter) for each of the 1024 cells, top row first.
template <typename Put>
void forEachCell(std::string_view text, Put put)
{
    std::size_t row = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (row >= 32 || line.size() != 32)
            throw std::runtime_error("icon grid line " + std::to_string(row + 1) + " is not 32 letters");
        for (std::size_t col = 0; col < 32; ++col)
            put(row * 32 + col, line[col]);
        ++row;
        // A newline after the last row leaves text empty and ends the loop, but a further blank
        // line fails the length check.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    if (row != 32)
        throw std::runtime_error("icon grid has " + std::to_string(row) + " lines, not 32");
}

std::uint8_t indexOf(char letter)
{
    // '-' is turned away before the search, which would otherwise find it at position 4.
    const std::size_t i = letter == Keep ? std::string_view::npos : Letters.find(letter);
    if (i == std::string_view::npos)
        throw std::runtime_error(std::string("unknown colour letter '") + letter + "' in icon grid");
    return static_cast<std::uint8_t>(i);
}

} // namespace

Icon32 parseIconGrid(std::string_view text)
{
    Icon32 icon{};
    forEachCell(text, [&](std::size_t i, char letter) { icon[i] = indexOf(letter); });
    return icon;
}

Icon32 parseIconChanges(const Icon32 &base, std::string_view text)
{
    Icon32 icon = base;
    forEachCell(text, [&](std::size_t i, char letter) {
        if (letter != Keep)
            icon[i] = indexOf(letter);
    });
    return icon;
}

} // namespace art
