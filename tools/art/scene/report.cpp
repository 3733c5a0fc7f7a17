/*
 * Counts what ended up on a finished canvas and prints it to standard output beside the aims,
 * reading the canvas without changing it. Three passes run in turn: pixel counts over the whole
 * image, counts under each bird's square, then a cell by cell comparison of letters. Nothing is
 * returned, so a miss shows only in the printed figures.
 */
#include "report.h"

#include "coarse_map.h"
#include "grounds.h"

#include <cstdio>
#include <string>

namespace scene {
namespace {

// The nine aims below are absolute pixel counts that add up to 600000, so raising one means
// lowering another to keep that total.
struct Share {
    Colour colour;
    int pixels;
};
// what each colour should cover, near enough
constexpr Share Shares[] = {{Black, 11812}, {Grey, 4532},    {Olive, 8125},   {Green, 192710}, {White, 16421},
                            {Silver, 204941}, {Cyan, 101915}, {Magenta, 3026}, {Sky, 56518}};

void printShares(const Canvas &canvas)
{
    // One slot for each value a byte can take, so no pixel can index past the end.
    std::array<int, 256> n{};
    for (std::uint8_t p : canvas.image().pixels)
        ++n[p];
    std::printf("%-11s %8s %8s\n", "colour", "drawn", "aim");
    for (const Share &s : Shares)
        std::printf("%-11s %8d %8d\n", colourName(s.colour), n[s.colour], s.pixels);
}

void printSquares(const Canvas &canvas)
{
    std::printf("\n%-19s %s\n", "bird", "under its square: drawn/aim");
    for (const BirdGround &b : birdGrounds()) {
        const ColourCounts n = coloursUnder(canvas, b.left(), b.top());
        std::string line;
        for (const Aim &a : b.aims)
            line += " " + std::string(colourName(a.colour)) + " " + std::to_string(n[a.colour]) + "/"
                    + std::to_string(a.pixels);
        std::printf("%-19s %s %d/%d%s\n", b.bird, colourName(b.ground), n[b.ground], b.groundPixels(), line.c_str());
    }
}

void printMap(const Canvas &canvas)
{
    int agree = 0;
    std::string differ;
    for (int r = 0; r < MapRows; ++r)
        for (int c = 0; c < MapColumns; ++c) {
            // The column comes before the row in this call, while the map is indexed by row first.
            const char drawn = cellLetter(canvas.image(), c, r);
            if (drawn == CoarseMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                ++agree;
            else
                differ += " (" + std::to_string(c * CellSize) + "," + std::to_string(r * CellSize) + ")"
                          + CoarseMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] + "->" + drawn;
        }
    std::printf("\ncoarse map: %d of %d cells agree;%s\n", agree, MapRows * MapColumns, differ.c_str());
}

} // namespace

void printReport(const Canvas &canvas)
{
    printShares(canvas);
    printSquares(canvas);
    printMap(canvas);
}

} // namespace scene
