/*
 * Keeps the ground under the birds' squares as one table asks, in three stages. While the scene is
 * drawn, openness tells each kind of cover how thickly it may fall near a square. Afterwards
 * settleSquares swaps single pixels between a square's ground and its listed colours, and
 * groundBreaches measures the result and returns what is still wrong as text. Settling counts the
 * pixels already there, so it belongs after the drawing, and the check after both.
 */
#include "grounds.h"

#include "rng.h"
#include "strokes.h"

#include "korvix/bird_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace scene {
namespace {

constexpr int Side = 32;
constexpr int Widen = 23; // how far open ground reaches past an open square
constexpr double DetailMargin = 6;

bool lets(const BirdGround &b, Cover cover)
{
    return std::find(b.lets.begin(), b.lets.end(), cover) != b.lets.end();
}

int count(const Canvas &canvas, int left, int top, Colour c)
{
    return coloursUnder(canvas, left, top)[c];
}

bool touches(const Canvas &canvas, int x, int y, Colour c)
{
    // Neighbours outside the square count too, so a mark lying just past its border can seed
    // growth inside it.
    constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k)
        if (Canvas::inside(x + dx[k], y + dy[k]) && canvas.at(x + dx[k], y + dy[k]) == c)
            return true;
    return false;
}

// Of the pixels in the rectangle that pass `pick`, the one ranked first by a fixed scramble of its
// place: a choice that stays put when the marks elsewhere in the square change. False if none.
template <typename Pick>
bool choose(std::uint64_t salt, int x0, int y0, int x1, int y1, Pick pick, int &px, int &py)
{
    bool found = false;
    std::uint64_t best = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // The shift binds tighter than the xor: the place number moves up 20 bits and is then
            // mixed with the salt. The rank depends on salt and place alone, so a repeated call
            // finds a new pixel only because the caller has recoloured the last one and `pick` no
            // longer accepts it.
            const std::uint64_t rank = art::Rng(salt ^ static_cast<std::uint64_t>(y * Width + x) << 20).next();
            if (pick(x, y) && (!found || rank < best)) {
                found = true;
                best = rank;
                px = x;
                py = y;
            }
        }
    return found;
}

// Moves the count of one aim's colour under the square to its aim, a pixel at a time: excess is
// worn off the marks' edges, a shortfall grown onto them or scattered as dots.
void settle(Canvas &canvas, const BirdGround &b, const Aim &aim, std::uint64_t salt)
{
    // Each change swaps the aim's colour with the ground and touches no third colour, so settling
    // one aim leaves the counts of the others alone.
    const int l = b.left(), t = b.top();
    const int drawn = count(canvas, l, t, aim.colour);
    if (drawn != aim.pixels)
        std::printf("settling %s: %s %d -> %d\n", b.bird, colourName(aim.colour), drawn, aim.pixels);
    int x = 0, y = 0;
    const auto inArea = [&](int px, int py) {
        return px >= l + aim.area[0] && px < l + aim.area[2] && py >= t + aim.area[1] && py < t + aim.area[3];
    };
    for (int n = drawn; n > aim.pixels; --n) {
        // marks outside the colour's own part of the square go first, then the edges of the rest
        const auto stray = [&](int px, int py) { return canvas.at(px, py) == aim.colour && !inArea(px, py); };
        // Taking only pixels that border the ground shrinks a mark from its outside instead of
        // punching holes in it.
        const auto edge = [&](int px, int py) {
            return canvas.at(px, py) == aim.colour && touches(canvas, px, py, b.ground);
        };
        if (!choose(salt, l, t, l + Side, t + Side, stray, x, y) && !choose(salt, l, t, l + Side, t + Side, edge, x, y))
            break;
        canvas.set(x, y, b.ground);
    }
    // After wearing off, this count equals the aim, or exceeds it if no pixel could be found, and
    // the loop is skipped. With 20 drawn and 26 aimed at, it adds six.
    for (int n = count(canvas, l, t, aim.colour); n < aim.pixels; ++n) {
        // Growing beside needs a pixel of the colour in or next to the square to start from; with
        // none, the search fails at once and the shortfall stays.
        const bool found = aim.growth == Growth::Beside
            ? choose(salt, l, t, l + Side, t + Side,
                     [&](int px, int py) { return canvas.at(px, py) == b.ground && touches(canvas, px, py, aim.colour); },
                     x, y)
            : choose(salt, l + aim.area[0], t + aim.area[1], l + aim.area[2], t + aim.area[3],
                     [&](int px, int py) { return canvas.at(px, py) == b.ground; }, x, y);
        if (!found) {
            std::fprintf(stderr, "note: %s keeps %d %s pixels of the %d aimed at\n", b.bird, n,
                         colourName(aim.colour), aim.pixels);
            break;
        }
        canvas.set(x, y, aim.colour);
    }
}

std::string breach(const BirdGround &b, int dx, int dy, const std::string &what)
{
    char place[64];
    std::snprintf(place, sizeof place, " (square at %d, %d)", b.left() + dx, b.top() + dy);
    return std::string(b.bird) + ": " + what + place;
}

void checkSquare(const Canvas &canvas, const BirdGround &b, int dx, int dy, std::vector<std::string> &out)
{
    const ColourCounts n = coloursUnder(canvas, b.left() + dx, b.top() + dy);
    if (n[Sky] > 1)
        out.push_back(breach(b, dx, dy, std::to_string(n[Sky]) + " pixels of sky"));
    // Sky is left out here even where it is an aim, because the test below adds it once; counted
    // twice, it would push a correct square past 1024.
    int listed = n[b.ground];
    for (const Aim &a : b.aims)
        listed += a.colour == Sky ? 0 : n[a.colour];
    if (listed + n[Sky] != Side * Side)
        out.push_back(breach(b, dx, dy, "colours beside its ground and features"));
    // 97 % of 1024 is 993.28, so 994 ground pixels pass (99400 against 99328) and 993 do not.
    if (b.kind == Kind::Rim && n[b.ground] * 100 < 97 * Side * Side)
        out.push_back(breach(b, dx, dy, "only " + std::to_string(n[b.ground]) + " ground pixels"));
    if (b.kind == Kind::Mixed) {
        // the same mix wherever the marker lands: every colour present, near its share
        const auto near = [](int have, int want) { return std::abs(have - want) * 10 <= want * 3 + 100; };
        // The tolerance is 30 % of the wanted count plus 10 pixels: for an aim of 45 a difference
        // of 23 passes (230 against 235), so 22 to 68 are accepted.
        if (!near(n[b.ground], b.groundPixels()))
            out.push_back(breach(b, dx, dy, "ground share off its mix"));
        for (const Aim &a : b.aims)
            if (n[a.colour] == 0 || !near(n[a.colour], a.pixels))
                out.push_back(breach(b, dx, dy, std::to_string(n[a.colour]) + " " + colourName(a.colour)
                                                    + " pixels, off its mix"));
    }
}

void checkOpen(const Canvas &canvas, const BirdGround &b, std::vector<std::string> &out)
{
    // The extra one in both ranges takes in the square shifted by a pixel, making the block 23 +
    // 33 + 23 = 79 pixels a side. Places outside the picture count as wrong, so an open square
    // needs that room to the edge too.
    int other = 0;
    for (int y = b.top() - Widen; y < b.top() + Side + 1 + Widen; ++y)
        for (int x = b.left() - Widen; x < b.left() + Side + 1 + Widen; ++x)
            if (!Canvas::inside(x, y) || canvas.at(x, y) != b.ground)
                ++other;
    if (other > 0)
        out.push_back(breach(b, 0, 0, std::to_string(other) + " pixels off its ground within 23 pixels"));
}

} // namespace

// Rows must keep the order of the game's bird table, since groundBreaches pairs the two by index.
// What the aims leave over is ground: the white-eye's 285 + 160 + 45 = 490 leave 534 silver
// pixels.
const std::vector<BirdGround> &birdGrounds()
{
    using enum Cover;
    static const std::vector<BirdGround> birds = {
        {"owl", 1200, 1200, Kind::Open, Green, {}, 0, {}},
        {"sparrow", 8000, 10000, Kind::Rim, Silver, {{Green, 26, Growth::Scatter, {0, 0, 16, 16}}}, 0, {Specks}},
        {"white-eye", 7400, 13200, Kind::Mixed, Silver,
         {{Olive, 285}, {Magenta, 160}, {Green, 45}}, 6, {}},
        {"long-tailed tit", 8000, 3400, Kind::Rim, Green,
         {{White, 22, Growth::Scatter, {3, 3, 32, 32}}, {Black, 3}, {Sky, 1}}, 0, {Snow}},
        {"dusky thrush", 8000, 7000, Kind::Rim, Silver, {{Green, 1, Growth::Scatter, {4, 4, 28, 28}}}, 6, {}},
        {"bull-headed shrike", 7000, 12000, Kind::Mixed, Silver,
         {{Green, 155, Growth::Scatter}, {Olive, 108}}, 8, {Specks}},
        {"bush warbler", 1400, 14000, Kind::Mixed, Silver, {{White, 200}, {Green, 98}}, 0, {Specks, Snow}},
        {"pygmy woodpecker", 3500, 4000, Kind::Open, Green, {}, 0, {}},
        {"kingfisher", 3800, 8000, Kind::Open, Cyan, {}, 0, {}},
        {"crested kingfisher", 1800, 10000, Kind::Open, Cyan, {}, 0, {}},
        {"brown-eared bulbul", 8500, 6500, Kind::Rim, Silver,
         {{White, 14, Growth::Scatter, {0, 0, 32, 3}}, {Green, 1, Growth::Scatter, {6, 10, 28, 30}}}, 5, {}},
        {"great tit", 700, 6000, Kind::Open, Green, {}, 0, {}},
        {"lapwing", 3000, 11000, Kind::Rim, Silver, {{Black, 4}}, 16, {}},
    };
    return birds;
}

ColourCounts coloursUnder(const Canvas &canvas, int left, int top)
{
    // The mask keeps the index inside the 32 counters; the scene's colours all lie below 32, so
    // none is miscounted.
    ColourCounts n{};
    for (int y = top; y < top + Side; ++y)
        for (int x = left; x < left + Side; ++x)
            ++n[canvas.at(x, y) & 31];
    return n;
}

double openness(double x, double y, Cover cover)
{
    static const Patches ragged(0xC1EA41, 7.0);
    double open = 1;
    for (const BirdGround &b : birdGrounds()) {
        if (lets(b, cover))
            continue;
        // The distance is zero up to and including left + 32, one column more than the square,
        // which also covers it when shifted by a pixel.
        const double dx = std::max({b.left() - x, x - (b.left() + Side), 0.0});
        const double dy = std::max({b.top() - y, y - (b.top() + Side), 0.0});
        // a detail's brush may spread a few pixels past the point it is placed at
        if ((dx == 0 && dy == 0) || (cover == Cover::Detail && dx * dx + dy * dy < DetailMargin * DetailMargin))
            return 0;
        // The noise varies the clearing's width so its rim is uneven. With a clearing of 16 and
        // noise of 0.5 the reach is 16; a point 8 away has f = 0.5 and openness 0.5. A clearing of
        // 0 gives no reach, so the division is never met.
        const double reach = b.clearing * (0.4 + 1.2 * ragged.at(x, y));
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < reach) {
            const double f = d / reach;
            open = std::min(open, f * f * (3 - 2 * f));
        }
    }
    return open;
}

// Place and colour go into the salt so that each aim gets its own scramble. Anything drawn under a
// square afterwards can upset the counts again.
void settleSquares(Canvas &canvas)
{
    for (const BirdGround &b : birdGrounds())
        for (const Aim &a : b.aims)
            settle(canvas, b, a, 0x5E771E00u + static_cast<std::uint64_t>(b.sceneX) * 31 + static_cast<std::uint64_t>(b.sceneY) + a.colour);
}

std::vector<std::string> groundBreaches(const Canvas &canvas)
{
    std::vector<std::string> out;
    // The squares are the game's: its bird table places the markers over them.
    for (std::size_t row = 0; row < korvix::BirdTable.size(); ++row) {
        const BirdGround &b = birdGrounds()[row];
        if (b.sceneX != korvix::BirdTable[row].SceneX || b.sceneY != korvix::BirdTable[row].SceneY)
            out.push_back(std::string(b.bird) + ": its square is not where the game's bird table puts the marker");
    }
    for (const BirdGround &b : birdGrounds()) {
        if (b.kind == Kind::Open) {
            checkOpen(canvas, b, out);
            continue;
        }
        // Places in twips can fall between pixels: 1400 / 15 is 93.33, and left() gives 93. The
        // four squares cover rounding down or up on each axis, though settling aims only at the
        // first.
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx)
                checkSquare(canvas, b, dx, dy, out);
    }
    return out;
}

} // namespace scene
