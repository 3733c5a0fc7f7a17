// Grass on the silver ground: lone specks on the right bank, bands of dense speckle across the
// middle, and from there to the bottom edge tufts of short upright strokes, with a few black
// stalks standing among them.
#include "landscape.h"

#include "spray.h"

#include <algorithm>
#include <cmath>

namespace scene {
namespace {

constexpr Ink OnGround = {Green, only(Silver)};

// A band of speckle: a wavy path across the ground and how thickly it is sprayed.
struct Band {
    Path path;
    double spread, dotsPerPixel;
};

// Draws the stroke only if every point of it may carry this cover, so no stroke is cut short by a
// clearing; near a clearing fewer strokes stand.
void upright(Canvas &canvas, const std::vector<Knot> &knots, Ink ink, Cover cover, art::Rng &rng)
{
    const std::vector<Knot> path = throughKnots(knots);
    double open = 1;
    for (const Knot &k : path)
        open = std::min(open, openness(k.x, k.y, cover));
    if (rng.chance(open))
        taper(canvas, knots, ink);
}

void tuft(Canvas &canvas, double x, double base, art::Rng &rng, Cover cover)
{
    const int blades = 1 + static_cast<int>(rng.below(3));
    for (int i = 0; i < blades; ++i) {
        const double foot = x + rng.uniform(-4, 4);
        const double height = rng.uniform(10, 50);
        const double lean = rng.uniform(-0.3, 0.3) * height + (i - (blades - 1) / 2.0) * 4;
        const double wide = rng.uniform(1.5, 2.0);
        upright(canvas,
                {{foot, base, wide},
                 {foot + lean * 0.3, base - height * 0.5, wide * 0.85},
                 {foot + lean, base - height, 0.8}},
                {Green, Silver | White}, cover, rng);
    }
}

// Blades placed by hand where a bird sits among them (the bush warbler, in the lower left).
const std::vector<Knot> PlacedBlades[] = {
    {{101, 966, 1.8}, {102, 957, 1.5}, {104, 944, 0.8}},
    {{113, 962, 1.6}, {115, 956, 1.3}, {117, 950, 0.8}},
};

// Specks thrown around the top of the tree, where the shrike sits.
constexpr Puff TreeTopSpecks = {482, 814, 44, 22, 0.12};
// and a few at the sparrow's place on the bank
constexpr Puff BankSpecks = {534, 667, 14, 13, 0.16};

} // namespace

void drawGrass(Canvas &canvas)
{
    // each kind of mark draws from its own generator, so retouching one leaves the others be
    art::Rng rng(0x6A55);

    // lone specks on the right bank
    for (int i = 0; i < 420; ++i) {
        const int x = 400 + static_cast<int>(rng.below(200)), y = 400 + static_cast<int>(rng.below(240));
        if (rng.chance(openness(x, y, Cover::Specks))) {
            canvas.plot(x, y, OnGround);
            if (rng.chance(0.4))
                canvas.plot(x + 1, y + static_cast<int>(rng.below(2)), OnGround);
        }
    }

    const Band bands[] = {
        {through({{392, 652}, {450, 648}, {520, 646}, {606, 640}}), 5, 3.0},
        {through({{300, 690}, {380, 684}, {460, 696}, {540, 714}, {606, 708}}), 6, 4.0},
        {through({{170, 728}, {260, 722}, {350, 733}, {450, 726}, {606, 734}}), 7, 5.0},
        {through({{-6, 772}, {90, 764}, {200, 776}, {320, 768}, {440, 778}, {606, 770}}), 7, 6.0},
        {through({{-6, 798}, {120, 792}, {250, 800}, {380, 794}, {520, 801}, {606, 795}}), 6, 4.0},
    };
    rng = art::Rng(0x6A57);
    const Drift thick(0xBA4D);
    for (const Band &band : bands) {
        // sprayed in pieces whose thickness drifts, so a band comes and goes
        for (std::size_t i = 0; i + 40 < band.path.size(); i += 40) {
            const Path piece(band.path.begin() + static_cast<std::ptrdiff_t>(i),
                             band.path.begin() + static_cast<std::ptrdiff_t>(i + 41));
            spray(canvas, piece, band.spread, band.dotsPerPixel * (0.3 + 1.4 * thick.at(static_cast<double>(i) / 60)),
                  OnGround, Cover::Specks, rng);
        }
    }

    rng = art::Rng(0x6A58);
    const Patches ragged(0x6A56, 6.0);
    puff(canvas, TreeTopSpecks, OnGround, Cover::Specks, rng, ragged);
    puff(canvas, BankSpecks, OnGround, Cover::Specks, rng, ragged);

    for (const auto &blade : PlacedBlades)
        taper(canvas, blade, {Green, Silver | White});
    rng = art::Rng(0x6A59);
    for (int i = 0; i < 48; ++i) {
        const double x = rng.uniform(6, 594), base = rng.uniform(770, 1004);
        const int bx = static_cast<int>(x), by = std::min(static_cast<int>(base), Height - 1);
        const Colour under = canvas.at(bx, by);
        if (under == Silver || under == White)
            tuft(canvas, x, base, rng, Cover::Strokes);
    }

    // more tufts, added once the birds' pictures were matched; they keep off every square
    rng = art::Rng(0x6A5B);
    for (int i = 0; i < 24; ++i) {
        const double x = rng.uniform(6, 594), base = rng.uniform(775, 1004);
        const int bx = static_cast<int>(x), by = std::min(static_cast<int>(base), Height - 1);
        const Colour under = canvas.at(bx, by);
        if (under == Silver || under == White)
            tuft(canvas, x, base, rng, Cover::Detail);
    }

    // black stalks, thin and a little bent
    rng = art::Rng(0x6A5A);
    for (int i = 0; i < 9; ++i) {
        const double x = rng.uniform(200, 346), base = rng.uniform(850, 924);
        const double height = rng.uniform(18, 30), lean = rng.uniform(-6, 6);
        upright(canvas, {{x, base, 0.9}, {x + lean * 0.4, base - height * 0.55, 0.8}, {x + lean, base - height, 0.6}},
                {Black, Silver | Green | White}, Cover::Strokes, rng);
    }
}

} // namespace scene
