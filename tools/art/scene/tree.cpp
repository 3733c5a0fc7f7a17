// The flowering tree in the lower right: an olive trunk on the bottom edge that forks into thick
// branches, its tallest reaching up towards the grass above, hung with clusters of magenta blossom
// and green leaves stamped as small squares, as a brush would dab them.
#include "landscape.h"

#include "grounds.h"
#include "rng.h"
#include "strokes.h"

#include <algorithm>

namespace scene {
namespace {

const std::vector<Knot> Limbs[] = {
    // the trunk
    {{441, 1006, 16.5}, {441, 985, 14}, {442, 960, 12.5}, {443, 940, 12}},
    // the tallest, central branch, its tip a little swollen where it buds
    {{446, 940, 11}, {455, 915, 9.5}, {466, 893, 9.5}, {476, 872, 8.5}, {483, 852, 7.5}, {484, 843, 5.0},
     {484, 835, 6.4}, {484, 829, 6.8}},
    // to the right, through the crown
    {{450, 930, 10}, {468, 920, 9}, {485, 914, 8.5}, {500, 911, 8}, {515, 910, 7.5}, {530, 909, 6.5},
     {548, 907, 4.6}, {560, 906, 6.5}, {570, 903, 3.5}},
    // to the left, rising steeply at its end
    {{436, 935, 9.5}, {415, 928, 9}, {398, 918, 10}, {388, 903, 10}, {384, 888, 9.5}, {378, 872, 7}, {368, 860, 4.5},
     {361, 855, 2.5}},
    // up from the fork, left of the tallest
    {{431, 934, 5}, {433, 910, 3.8}, {437, 888, 7.5}, {440, 870, 6}, {438, 856, 3.5}},
    // twigs
    {{458, 900, 5}, {442, 886, 4.5}, {428, 878, 3}},
    {{470, 886, 5}, {478, 875, 3.5}, {486, 866, 2}},
    {{460, 928, 6}, {490, 932, 5}, {520, 938, 3.5}, {545, 944, 2}},
    {{384, 888, 4}, {372, 884, 3}, {364, 880, 1.8}},
    {{437, 888, 4}, {425, 872, 3}, {412, 860, 2}},
    {{528, 909, 3.5}, {535, 898, 2.5}, {540, 890, 1.5}},
    {{550, 909, 5}, {563, 916, 3.5}},
    {{478, 868, 3}, {472, 858, 2}},
    {{484, 856, 3}, {500, 856, 2.5}, {516, 861, 1.5}},
};

// A dab: a square of `size` pixels at (x, y), a corner or two nibbled away.
struct Dab {
    int x, y, size;
};

// Blossom in clusters of four or five dabs, a few alone; the three by the white-eye sit where it
// perches, just above the branch.
constexpr Dab Blossom[] = {
    {354, 876, 8}, {362, 872, 8}, {358, 884, 8}, {366, 882, 8}, {351, 888, 8}, {359, 892, 8}, // the left tip
    {429, 852, 8}, {437, 848, 8}, {433, 860, 8}, {441, 857, 8}, {425, 862, 8}, // the upper central tip
    {481, 930, 8}, {489, 926, 8}, {485, 938, 8}, {493, 935, 8},             // low, right of the fork
    {487, 885, 8}, {497, 881, 8}, {497, 889, 8},                            // by the white-eye
    {396, 846, 8}, {404, 850, 8}, {398, 854, 8}, {406, 858, 8},
    {530, 889, 8}, {538, 893, 8}, {532, 897, 8}, {540, 886, 8},
    {560, 910, 8}, {568, 914, 8}, {571, 906, 8}, {562, 918, 8},
    {410, 925, 8}, {418, 930, 8}, {412, 933, 8},
    {450, 898, 8}, {458, 894, 8},
    {380, 908, 8}, {386, 914, 8},
    {545, 926, 8}, {518, 858, 8}, {470, 852, 8},
};

constexpr Dab Leaves[] = {
    {372, 866, 9}, {447, 846, 9}, {476, 922, 8}, {520, 884, 9}, {394, 862, 8}, {423, 873, 9},
    {461, 876, 8}, {504, 924, 9}, {546, 899, 8}, {555, 926, 9}, {407, 939, 8}, {374, 898, 9},
    {499, 866, 9}, {421, 893, 8}, {577, 920, 8}, {526, 867, 8},
};

// A limb as a hand paints it: its line sways a little and its width swells and thins.
void limb(Canvas &canvas, const std::vector<Knot> &knots, std::uint64_t seed)
{
    const std::vector<Knot> dense = throughKnots(knots);
    Path line;
    for (const Knot &k : dense)
        line.push_back({k.x, k.y});
    line = wobbled(line, Wobble{.seed = seed, .sway = 1.0, .swayLength = 26, .tremor = 0.35, .tremorLength = 6,
                                .holdRadius = 10});
    const Drift swell(seed + 1);
    for (std::size_t i = 0; i < dense.size(); ++i)
        disc(canvas, line[i], dense[i].r * (0.88 + 0.24 * swell.at(static_cast<double>(i) / 30)), {Olive});
}

// Thin twigs reaching past the blossom, drawn last and kept clear of the birds' squares.
const std::vector<Knot> LateTwigs[] = {
    {{438, 857, 2}, {436, 846, 1.4}, {440, 837, 0.9}},
    {{569, 903, 2}, {580, 898, 1.4}, {589, 891, 1}},
    {{544, 944, 1.8}, {556, 950, 1.3}, {567, 951, 1}},
    {{396, 920, 2.2}, {383, 930, 1.6}, {371, 934, 1}},
    {{516, 861, 1.5}, {526, 858, 1.2}, {533, 852, 1}},
    {{412, 860, 2}, {404, 852, 1.4}, {401, 843, 1}},
};

// Blossom dabbed on last, kept clear of the birds' squares.
constexpr Dab LateBlossom[] = {
    {372, 898, 8}, {380, 893, 8}, {452, 866, 8}, {460, 861, 8}, {515, 936, 8}, {523, 931, 8},
    {548, 878, 8}, {556, 883, 8}, {419, 889, 8}, {413, 896, 8}, {540, 945, 8},
};

void dab(Canvas &canvas, const Dab &d, Colour colour, art::Rng &rng)
{
    // a dab is never quite square: each side lands a pixel either way
    const int x0 = d.x + static_cast<int>(rng.below(3)) - 1, x1 = d.x + d.size + static_cast<int>(rng.below(3)) - 1;
    const int y0 = d.y + static_cast<int>(rng.below(3)) - 1, y1 = d.y + d.size + static_cast<int>(rng.below(3)) - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const bool corner = (x == x0 || x == x1 - 1) && (y == y0 || y == y1 - 1);
            if (!corner || rng.chance(0.4))
                canvas.plot(x, y, {colour});
        }
}

} // namespace

void drawTree(Canvas &canvas)
{
    std::uint64_t seed = 0x7EE0;
    for (const auto &knots : Limbs)
        limb(canvas, knots, ++seed);
    art::Rng rng(0x7EE);
    for (const Dab &d : Leaves)
        dab(canvas, d, Green, rng);
    for (const Dab &d : Blossom)
        dab(canvas, d, Magenta, rng);
    for (const auto &twig : LateTwigs)
        if (std::all_of(twig.begin(), twig.end(), [](const Knot &k) { return openness(k.x, k.y, Cover::Detail) > 0; }))
            limb(canvas, twig, ++seed);
    for (const Dab &d : LateBlossom) {
        const double m = d.size + 1;
        if (openness(d.x - 1, d.y - 1, Cover::Detail) > 0 && openness(d.x + m, d.y - 1, Cover::Detail) > 0
            && openness(d.x - 1, d.y + m, Cover::Detail) > 0 && openness(d.x + m, d.y + m, Cover::Detail) > 0)
            dab(canvas, d, Magenta, rng);
    }
}

} // namespace scene
