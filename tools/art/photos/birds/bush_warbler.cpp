// A bush warbler half hidden among dry grass blades and lumps of snow, left of centre and facing
// left: small, plain and hard to make out, as it is in the field.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"
#include "rng.h"

#include <algorithm>
#include <vector>

namespace photo {
namespace {

enum : int { Grass = SceneMaterial, SnowLump, Earth };

BirdForm warblerForm()
{
    BirdForm f;
    f.body = {1.0, 0.56, 0.54};
    f.pitch = 18;
    f.head = {0.98, 0.5, 0};
    f.headRadii = {0.46, 0.4, 0.38};
    f.headYaw = 12;
    f.headPitch = 0;
    f.neck = 0.4;
    f.billLength = 0.3;
    f.billBase = 0.08;
    f.billTip = 0.015;
    f.billLevel = -0.08;
    f.billDrop = 0.05;
    f.eyeRadius = 0.075;
    f.shoulder = {0.5, 0.18, 0.4};
    f.wingTip = {-1.05, -0.02, 0.3};
    f.wingHeight = 0.36;
    f.tailRoot = {-0.85, -0.05, 0};
    f.tailTip = {-2.3, -0.3, 0};
    f.tailRootWidth = 0.18;
    f.tailTipWidth = 0.26;
    f.hip = {0.15, -0.33, 0.2};
    f.foot = {0.2, -0.85, 0.18};
    return f;
}

class WarblerScene : public BirdScene {
public:
    WarblerScene() : BirdScene(Bird(warblerForm(), V3{-9.5, 7.6, 0}, 200, 2.9, 4), 0.15, 0.4)
    {
        camera = {V3{0, 14, 480}, V3{-1, 7.5, 0}, 28, 0, 22};
        light = {V3{-0.4, 0.8, 0.5}, 0.8, 0.25, 0.4, 0.7, 0.35};
        occlusionScale = 3;
        // The stem the bird grips, then dry blades in front of it, beside it and behind it.
        const V3 foot = bird_.place(V3{0.25, -0.9, 0});
        grass_.addCurve(
            {foot + V3{-1.5, -7.5, 0.5}, foot + V3{-0.6, -3, 0.2}, foot - V3{0, 0.15, 0}, foot + V3{1.8, 2, -0.4}},
            0.16, 0.06, 8);
        // Patches of blades side by side, each behind its own bounds so that a ray pays only for
        // the patches it passes.
        art::Rng rng(0xB00u);
        patches_.resize(10);
        for (int i = 0; i < 180; ++i) {
            const V3 root{rng.uniform(-32, 32), -0.5, rng.uniform(-40, 25)};
            const double tall = rng.uniform(5, 18);
            const V3 lean{rng.uniform(-0.8, 0.8), 1, rng.uniform(-0.4, 0.4)};
            const V3 tip = root + normalize(lean) * tall;
            const V3 droop{rng.uniform(-0.6, 0.6) * tall, -rng.uniform(0.1, 0.6) * tall, rng.uniform(-0.2, 0.2) * tall};
            const auto patch = static_cast<std::size_t>(std::clamp((root.x + 32) / 6.4, 0.0, 9.0));
            patches_[patch].addCurve({root, root + (tip - root) * 0.5, tip + droop * 0.5}, rng.uniform(0.1, 0.18),
                                     0.025, 5);
        }
        // A few blades close to the lens, soft, leaning across the bird.
        for (int i = 0; i < 5; ++i) {
            const V3 root{rng.uniform(-24, 20), -2, rng.uniform(40, 70)};
            const V3 tip = root + V3{rng.uniform(-8, 8), rng.uniform(12, 20), 0};
            near_.addCurve({root, (root + tip) / 2 + V3{rng.uniform(-2, 2), 0, 0}, tip}, 0.16, 0.04, 6);
        }
        // Old snow in lumps on the ground and one lump the bird half stands behind.
        for (int i = 0; i < 14; ++i) {
            const V3 at{rng.uniform(-32, 30), rng.uniform(-3, 1), rng.uniform(-60, 30)};
            snow_.add(at, V3{rng.uniform(3, 8), rng.uniform(2, 4.5), rng.uniform(3, 7)});
        }
        snow_.add(bird_.place(V3{-0.3, -1.2, 0.9}) + V3{1, -2.4, 4}, V3{5.5, 3.4, 3.5});
        snow_.add(V3{6, 1, 8}, V3{7, 4, 5});
    }

    Surface field(V3 p) const override
    {
        const double earth = p.y + 0.5 - 0.8 * fbm(p * 0.2, 2, 0xB01u);
        double blades = grass_.field(p);
        for (const Segments &patch : patches_)
            if (!patch.empty())
                blades = std::min(blades, patch.field(p));
        blades = std::min(blades, near_.field(p));
        Surface s = closer(bird_.field(p), {blades, Grass});
        s = closer(s, {snow_.field(p, 0.3, 0xB02u), SnowLump});
        return closer(s, {earth, Earth});
    }

    Look look(V3 p, V3, int m) const override
    {
        switch (m) {
        case Grass: return {0.22 + 0.35 * fbm(p * 0.5, 2, 0xB03u), 0.05, 0.3, 0};
        case SnowLump: return {0.92, 0.05, 0.1, 0};
        case Earth: return {0.12 + 0.1 * fbm(p * 0.6, 3, 0xB04u), 0, 0, 0};
        default: return birdLookAt(p);
        }
    }

    double relief(V3 p, int m) const override
    {
        if (m == SnowLump)
            return 0.05 * fbm(p * 3, 2, 0xB05u);
        if (m == Grass || m == Earth)
            return 0;
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.25 + 0.2 * fbm(V3{sx * 4, sy * 4, 0}, 3, 0xB06u);
    }

private:
    // Bush warbler: plain olive-brown above, a thin pale stripe over a dark line through the eye,
    // greyish white below, the flanks and vent buff.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0xB07u);
        if (f.part == Wing || f.part == Tail)
            return 0.3 + 0.06 * fine;
        if (f.part == Head || length(h) < 1.3) {
            const double brow = band(h.y, 0.26, 0.38, 0.04) * smoothstep(0.3, 0.55, az) * smoothstep(-0.5, 0.0, h.x);
            const double line = band(h.y, 0.12, 0.24, 0.04) * smoothstep(0.3, 0.55, az);
            const double below = smoothstep(-0.05, -0.35, h.y);
            double a = mix(0.34 + 0.05 * fine, 0.62, below);
            a = mix(a, 0.62, brow);
            return mix(a, 0.15, line * (1 - brow));
        }
        return mix(0.62 + 0.05 * fine, 0.34 + 0.05 * fine, smoothstep(-0.1, 0.3, f.b.y));
    }

    Segments grass_;
    std::vector<Segments> patches_;
    Segments near_;
    Snow snow_;
};

} // namespace

std::unique_ptr<Scene> bushWarblerScene() { return std::make_unique<WarblerScene>(); }

} // namespace photo
