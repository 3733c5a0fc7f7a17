// The white of the scene, all of it spray-can speckle with the ground showing through: the cloud
// streak and the ragged cloud band in the sky, the specks on the right mountainside, the snow
// patch on the right bank and the snow among the grass in the lower left.
#include "landscape.h"

#include "spray.h"

#include <cmath>

namespace scene {
namespace {

constexpr Puff CloudBand[] = {
    {425, 46, 40, 24, 0.95}, {462, 60, 30, 14, 0.85}, {372, 40, 26, 10, 0.45}, {495, 36, 28, 10, 0.5},
    {537, 38, 22, 15, 0.95}, {592, 38, 24, 15, 0.95}, {562, 54, 26, 10, 0.5},  {520, 58, 18, 8, 0.45},
};

constexpr Puff RightBankSnow = {573, 411, 20, 23, 0.6};

constexpr Puff LowerLeftSnow[] = {
    {60, 850, 24, 12, 0.55},  {130, 845, 30, 10, 0.5},  {210, 860, 28, 14, 0.5},  {300, 850, 30, 12, 0.45},
    {355, 872, 20, 14, 0.5},  {45, 900, 20, 16, 0.55},  {165, 895, 34, 14, 0.55}, {250, 905, 28, 12, 0.5},
    {330, 915, 30, 14, 0.45}, {104, 950, 24, 16, 0.31},  {200, 955, 30, 14, 0.55}, {290, 965, 34, 14, 0.5},
    {55, 985, 26, 12, 0.55},  {150, 988, 30, 10, 0.5},  {240, 992, 26, 8, 0.5},   {345, 985, 30, 12, 0.45},
};

} // namespace

void drawWhite(Canvas &canvas)
{
    art::Rng rng(0xC10D);
    const Patches ragged(0xC10E, 6.0);
    spray(canvas, through({{297, 15}, {330, 56}, {362, 96}, {390, 131}}), 2.0, 7.0, {White, only(Sky)},
          Cover::Snow, rng);
    for (const Puff &p : CloudBand)
        puff(canvas, p, {White, only(Sky)}, Cover::Snow, rng, ragged);

    // specks on the right mountainside, more of them towards the right edge
    rng = art::Rng(0xC10F);
    for (int i = 0; i < 230; ++i) {
        const double x = 599 - 78 * rng.unit();
        const double y = rng.uniform(190, 372);
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        canvas.plot(px, py, {White, only(Green)});
        if (rng.chance(0.3))
            canvas.plot(px + 1, py, {White, only(Green)});
    }

    rng = art::Rng(0xC110);
    puff(canvas, RightBankSnow, {White, only(Silver)}, Cover::Snow, rng, ragged);
    rng = art::Rng(0xC111);
    for (const Puff &p : LowerLeftSnow)
        puff(canvas, p, {White, only(Silver)}, Cover::Snow, rng, ragged);
    // each patch frays into smaller drifts around it, so that none of them reads as an oval
    rng = art::Rng(0xC115);
    for (const Puff &p : LowerLeftSnow)
        for (int k = 0; k < 3; ++k) {
            const Puff drift{p.x + rng.uniform(-1.2, 1.2) * p.rx, p.y + rng.uniform(-0.9, 0.9) * p.ry,
                             p.rx * rng.uniform(0.25, 0.5), p.ry * rng.uniform(0.3, 0.6), p.density * 0.85};
            puff(canvas, drift, {White, only(Silver)}, Cover::Detail, rng, ragged);
        }
}

} // namespace scene
