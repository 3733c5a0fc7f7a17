// The land: every border is a short list of points that a hand would pass through, smoothed, given
// a slow wobble, then used twice, once to bound the fills and once as the path of the black brush,
// so the outlines sit exactly on the borders they draw.
#include "landscape.h"

#include "rng.h"
#include "strokes.h"

namespace scene {
namespace {

Path edge(const Path &controls, std::uint64_t seed, std::vector<Pt> holds = {})
{
    return wobbled(through(controls), Wobble{.seed = seed, .holds = std::move(holds)});
}

Path operator+(Path a, const Path &b)
{
    append(a, b);
    return a;
}

struct Borders {
    // the left mountainside's upper edge, above and below the peak's left foot
    Path skyline = edge({{205, -6}, {206, 0}, {226, 25}, {247, 50}, {268, 75}, {288, 100}, {310, 125},
                         {332, 150}, {352, 175}, {368, 197}, {375, 206}},
                        11);
    Path underPeak = edge({{375, 206}, {392, 227}, {410, 250}, {422, 263}, {430, 273}}, 12);
    Path peak = edge({{375, 206}, {390, 200}, {405, 196}, {420, 192}, {432, 189}, {442, 188}, {452, 193},
                      {466, 203}, {480, 213}, {495, 224}, {510, 235}},
                     13);
    // the right mountainside against the peak, its ridge against the sky, its lower edge
    Path peakFoot = edge({{441, 273}, {458, 264}, {475, 255}, {492, 245}, {510, 235}}, 14);
    Path ridge = edge({{510, 235}, {521, 233}, {541, 219}, {560, 203}, {580, 186}, {599, 169}, {606, 163}}, 15,
                      {{534, 224}});
    Path rightFoot = edge({{441, 273}, {462, 286}, {486, 300}, {503, 310}, {518, 320}, {538, 340},
                           {549, 360}, {569, 380}, {593, 400}, {606, 404}},
                          16);
    Path leftFoot = edge({{392, 392}, {384, 398}, {370, 410}, {354, 420}, {324, 440}, {280, 451},
                          {237, 461}, {177, 483}, {120, 502}, {80, 511}, {37, 520}, {0, 531}, {-6, 533}},
                         17);
    Path fold = edge({{206, 152}, {222, 176}, {239, 200}, {268, 224}, {304, 246}, {320, 272}, {331, 300},
                      {348, 325}, {372, 352}},
                     18, {{292, 238}});
    // the river's left bank, down to where the left bank's strip begins and on to the left edge
    Path riverLeftTop = edge({{430, 273}, {424, 285}, {412, 300}, {399, 315}, {387, 330}, {377, 342},
                              {372, 352}, {374, 364}, {383, 375}, {391, 384}, {392, 392}},
                             19, {{372, 352}});
    Path riverLeft = edge({{392, 392}, {387, 403}, {380, 416}, {370, 431}, {352, 447}, {330, 461},
                           {305, 473}, {280, 485}, {258, 494}, {243, 499}, {225, 505}, {205, 518},
                           {185, 532}, {150, 543}, {110, 550}, {70, 557}, {40, 568}, {15, 580}, {0, 587},
                           {-6, 590}},
                          20, {{229, 505}});
    Path riverRight = edge({{441, 273}, {438, 286}, {433, 300}, {429, 315}, {428, 330}, {433, 345},
                            {445, 358}, {462, 369}, {481, 380}, {496, 391}, {504, 404}, {508, 420},
                            {509, 432}, {506, 443}, {498, 456}, {486, 470}, {471, 486}, {458, 500},
                            {450, 515}, {445, 530}, {439, 545}, {431, 560}, {424, 575}, {419, 590},
                            {414, 602}, {410, 620}, {399, 640}, {377, 654}, {350, 665}, {322, 678},
                            {300, 688}, {278, 700}, {240, 716}, {200, 731}, {178, 746}, {130, 753},
                            {100, 761}, {50, 778}, {20, 790}, {0, 796}, {-6, 798}},
                           21, {{200, 731}});
};

// Near its source each bank is drawn twice in places, the second line a little way into the water,
// with glints of white between the two. `from` and `to` count points along the bank.
void doubleNearSource(Canvas &canvas, const Path &bank, std::size_t from, std::size_t to, double intoWater,
                      std::uint64_t seed)
{
    const Path stretch(bank.begin() + static_cast<std::ptrdiff_t>(from), bank.begin() + static_cast<std::ptrdiff_t>(to));
    const Path inner = offsetPath(stretch, intoWater), glints = offsetPath(stretch, intoWater / 2);
    const Drift line(seed), glint(seed + 1);
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        if (line.at(static_cast<double>(i) / 45) > 0.3)
            disc(canvas, inner[i], 0.8 + 0.5 * line.at(static_cast<double>(i) / 11), {Black});
        if (glint.at(static_cast<double>(i) / 7) > 0.5)
            disc(canvas, glints[i], 1.1, {White, only(Cyan)});
    }
}

} // namespace

void drawLand(Canvas &canvas)
{
    const Borders b;
    fill(canvas, b.skyline + b.peak + b.ridge + Path{{606, -6}}, {Sky});
    fill(canvas, Path{{-6, -6}} + b.skyline + b.underPeak + b.riverLeftTop + b.leftFoot, {Green});
    fill(canvas, b.peakFoot + b.ridge + Path{{606, 404}} + reversed(b.rightFoot), {Green});
    fill(canvas, b.peak + reversed(b.peakFoot) + reversed(b.underPeak), {Grey});
    fill(canvas, b.riverLeftTop + b.riverLeft + reversed(b.riverRight), {Cyan});

    // the snow cap: solid white over the peak's upper left slope, its lower edge ragged
    fill(canvas,
         {{368, 180}, {456, 180}, {453, 193}, {449, 199}, {446, 197}, {441, 207}, {437, 203}, {433, 213},
          {429, 209}, {426, 206}, {421, 218}, {416, 211}, {411, 214}, {405, 226}, {401, 219}, {396, 222},
          {392, 231}, {388, 224}, {383, 226}, {377, 214}},
         {White, only(Grey)});
    art::Rng specks(0x9EA4);
    for (int i = 0; i < 14; ++i)
        disc(canvas, {specks.uniform(458, 500), specks.uniform(202, 238)}, specks.uniform(0.5, 1.1),
             {White, only(Grey)});

    std::uint64_t seed = 0xB1AC;
    for (const Path *p : {&b.skyline, &b.underPeak, &b.peak, &b.peakFoot, &b.ridge, &b.rightFoot,
                          &b.leftFoot, &b.riverLeftTop, &b.riverLeft, &b.riverRight})
        brush(canvas, *p, 1.5, 2.5, ++seed, {Black});
    brush(canvas, b.fold, 1.1, 1.9, 0xF01D, {Black});
    brush(canvas, through({{430, 273}, {436, 274}, {441, 273}}), 1.4, 1.8, 0x5017, {Black});
    doubleNearSource(canvas, b.riverLeftTop, 100, 240, 6.0, 0x61);
    doubleNearSource(canvas, b.riverRight, 75, 260, -6.0, 0x62);
}

} // namespace scene
