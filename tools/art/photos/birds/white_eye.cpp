// A white-eye perched low on the right among thin bare twigs, facing left, a single plum blossom
// at the top centre, the background dark.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

namespace photo {
namespace {

enum : int { Twig = SceneMaterial, Petal, Stamen };

BirdForm whiteEyeForm()
{
    BirdForm f;
    f.body = {1.0, 0.58, 0.56};
    f.pitch = 28;
    f.head = {0.98, 0.58, 0};
    f.headRadii = {0.46, 0.42, 0.4};
    f.headYaw = 8;
    f.headPitch = 6;
    f.neck = 0.3;
    f.billLength = 0.34;
    f.billBase = 0.08;
    f.billTip = 0.012;
    f.billLevel = -0.05;
    f.billDrop = 0.1;
    f.eyeRadius = 0.09;
    f.eyeAngle = 58;
    f.shoulder = {0.5, 0.2, 0.4};
    f.wingTip = {-1.2, -0.05, 0.3};
    f.wingHeight = 0.38;
    f.tailRoot = {-0.85, -0.1, 0};
    f.tailTip = {-1.95, -0.6, 0};
    f.tailRootWidth = 0.18;
    f.tailTipWidth = 0.26;
    f.hip = {0.2, -0.35, 0.2};
    f.foot = {0.25, -0.88, 0.2};
    f.fluff = 0.015;
    return f;
}

class WhiteEyeScene : public BirdScene {
public:
    WhiteEyeScene()
        : BirdScene(Bird(whiteEyeForm(), V3{5.6, -2.2, 0}, 205, 2.9, 8), 0.07, 0.3),
          blossom_(V3{-0.8, 5.6, -1.5}, V3{0.15, -0.1, 1}, 1.25, 12)
    {
        camera = {V3{0, 3, 400}, V3{0, 0.5, 0}, 16, 0, 12};
        light = {V3{-0.45, 0.75, 0.6}, 0.85, 0.3, 0.45, 0.35, 0.12};
        occlusionScale = 2;
        const V3 foot = bird_.place(V3{0.3, -0.95, 0});
        // The perch runs up from the lower right through the bird's feet; more twigs cross it.
        twigs_.addCurve(
            {{15, -8.5, 1}, foot + V3{3, -0.6, 0}, foot - V3{0, 0.3, 0}, foot + V3{-6, 1.2, -1}, {-9, 3.2, -3}}, 0.28,
            0.16, 16);
        twigs_.addTwigs(foot + V3{-4, 0.8, -0.6}, V3{-0.6, 1, 0.1}, 6, 0.13, 2, 0xE1u);
        twigs_.addTwigs(foot + V3{2, -0.4, 0}, V3{0.3, -1, 0.2}, 4, 0.12, 1, 0xE2u);
        twigs_.addTwigs(V3{-14, -6, -8}, V3{1, 0.8, 0.2}, 12, 0.22, 2, 0xE3u);
        twigs_.addTwigs(V3{-3, 11, -2}, V3{0.1, -1, 0}, 5.5, 0.14, 1, 0xE4u);
        twigs_.addTwigs(V3{16, 6, -12}, V3{-1, -0.3, 0.1}, 10, 0.2, 2, 0xE5u);
        twigs_.addTwigs(V3{-15, 1, 25}, V3{1, -0.25, 0}, 9, 0.25, 1, 0xE6u);
    }

    Surface field(V3 p) const override
    {
        Surface s = closer(bird_.field(p), {twigs_.field(p), Twig});
        s = closer(s, {blossom_.petals(p), Petal});
        return closer(s, {blossom_.heart(p), Stamen});
    }

    Look look(V3 p, V3, int m) const override
    {
        switch (m) {
        case Twig: return {0.07 + 0.06 * fbm(p * 2, 3, 0x7Au), 0.02, 0, 0};
        case Petal: return {0.9, 0, 0.3, 0.04};
        case Stamen: return {0.6, 0, 0, 0};
        default: return birdLookAt(p);
        }
    }

    double relief(V3 p, int m) const override
    {
        if (m == Twig)
            return (fbm(V3{p.x * 4, p.y * 4, p.z * 4}, 2, 0x7Bu) - 0.5) * 0.04;
        if (m == Petal || m == Stamen)
            return 0;
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        // Dark woods, with daylight showing through far off at the upper left, so that the bird's
        // olive stands in the middle tones and only its eye ring and the blossom are bright.
        const double gap = length(V3{sx * 1.6, sy * 1.2, 0}) + 0.35 * fbm(V3{sx * 3, sy * 3, 0}, 2, 0xD5u);
        const double opening = smoothstep(0.85, 0.1, gap);
        return 0.06 + 0.05 * fbm(V3{sx * 3, sy * 3, 0}, 3, 0xD4u) + 0.3 * opening * opening;
    }

private:
    // Japanese white-eye: olive-green above, a white ring round the eye, dark lores, yellow throat
    // and vent, grey-brown flanks, white belly.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double fine = fbm(V3{f.p.x * 7, f.p.y * 14, f.p.z * 14}, 3, 0xE7Eu);
        if (f.part == Wing) {
            const double primaries = smoothstep(0.55, 0.8, f.w.x);
            return mix(0.15 + 0.04 * fine, 0.07, primaries * 0.8);
        }
        if (f.part == Tail)
            return 0.09 + 0.03 * fine;
        const V3 eye{0.48, 0.2, 0.84};
        const double toEye = length(V3{h.x - eye.x, h.y - eye.y, std::abs(h.z) - eye.z});
        const double ring = band(toEye, 0.17, 0.3, 0.03);
        const double lore = band(h.x, 0.62, 1.3, 0.06) * band(h.y, -0.05, 0.2, 0.05);
        const double throat = smoothstep(-0.15, -0.4, h.y) * smoothstep(-0.2, 0.3, h.x);
        const double under = band(f.b.y, -0.55, 0.05, 0.15) * smoothstep(0.35, -0.25, f.b.x);
        const double belly = smoothstep(0.1, -0.3, f.b.y) * smoothstep(-0.5, 0.0, f.b.x);
        double a = 0.13 + 0.03 * fine; // olive-green
        a = mix(a, 0.17, under);       // grey-brown flanks
        a = mix(a, 0.34, belly);       // white belly
        if (f.part == Head || length(h) < 1.5)
            a = mix(a, 0.3, throat * smoothstep(1.6, 1.1, length(h))); // yellow throat
        a = mix(a, 0.1, lore);
        return mix(a, 0.96, ring);
    }

    Segments twigs_;
    Blossom blossom_;
};

} // namespace

std::unique_ptr<Scene> whiteEyeScene() { return std::make_unique<WhiteEyeScene>(); }

} // namespace photo
