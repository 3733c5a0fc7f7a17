// A bull-headed shrike in the centre of the frame, facing left, on a thin branch of plum blossom
// that crosses the frame; a plain dark background.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"
#include "rng.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace photo {
namespace {

enum : int { Branch = SceneMaterial, Petal, Stamen, Bud };

BirdForm shrikeForm()
{
    BirdForm f;
    f.body = {1.0, 0.6, 0.58};
    f.pitch = 28;
    f.head = {0.92, 0.62, 0};
    f.headRadii = {0.56, 0.52, 0.5};
    f.headYaw = 6;
    f.headPitch = -18;
    f.neck = 0.32;
    f.billLength = 0.3;
    f.billBase = 0.13;
    f.billTip = 0.03;
    f.billLevel = -0.12;
    f.billDrop = 0.2;
    f.eyeRadius = 0.085;
    f.eyeAngle = 58;
    f.shoulder = {0.5, 0.22, 0.42};
    f.wingTip = {-1.2, -0.1, 0.32};
    f.wingHeight = 0.4;
    f.tailRoot = {-0.85, -0.15, 0};
    f.tailTip = {-3.3, -1.1, 0};
    f.tailRootWidth = 0.16;
    f.tailTipWidth = 0.26;
    f.tailThick = 0.06;
    f.hip = {0.15, -0.38, 0.2};
    f.foot = {0.35, -1.0, 0.2};
    return f;
}

class ShrikeScene : public BirdScene {
public:
    ShrikeScene() : BirdScene(Bird(shrikeForm(), V3{0.5, 2.0, 0}, 208, 3.6, 4), 0.05, 0.15)
    {
        // The upper mandible's tip bends down into a hook over the lower one.
        const BirdForm f = shrikeForm();
        const Frame head = Frame::turned(f.headYaw, f.headPitch, f.headRoll);
        const auto onBill = [&](double along, double drop) {
            return bird_.place(f.head + head.out(V3{f.headRadii.x + along, (f.billLevel - drop) * f.headRadii.y, 0}));
        };
        const double r = bird_.size();
        hook_.addCurve({onBill(f.billLength - 0.1, f.billDrop * 0.7 - 0.06),
                        onBill(f.billLength + 0.01, f.billDrop - 0.04), onBill(f.billLength + 0.02, f.billDrop + 0.16)},
                       0.05 * r, 0.012 * r, 4);
        camera = {V3{0, 2, 420}, V3{0, 0.5, 0}, 24, 0, 16};
        light = {V3{-0.45, 0.8, 0.6}, 0.8, 0.25, 0.45, 0.4, 0.15};
        occlusionScale = 2.5;
        const V3 foot = bird_.place(V3{0.4, -1.05, 0});
        const std::vector<V3> line{{-22, 1, -3}, {-8, -1.5, -1}, foot - V3{0, 0.4, 0}, {9, -3.2, 1}, {22, -1, 2}};
        branch_.addCurve(line, 0.55, 0.35, 20);
        branch_.addTwigs(curvePoint(line, 0.2), V3{-0.3, 1, 0.2}, 6, 0.22, 1, 0x5B1u);
        branch_.addTwigs(curvePoint(line, 0.72), V3{0.5, 1, -0.3}, 7, 0.22, 1, 0x5B2u);
        // Blossoms and buds along the branch, a few well out of the sharp plane.
        art::Rng rng(0x5B3u);
        for (int i = 0; i < 9; ++i) {
            const double t = 0.05 + 0.1 * i + rng.uniform(-0.03, 0.03);
            if (t > 0.44 && t < 0.58)
                continue; // none under the bird
            const V3 at = curvePoint(line, t) + V3{0, rng.uniform(0.6, 1.6), rng.uniform(-2, 2.5)};
            const V3 facing{rng.uniform(-0.6, 0.6), rng.uniform(-0.1, 0.7), 1};
            if (i % 3 == 1)
                buds_.push_back({at, 0.55});
            else
                blossoms_.emplace_back(at, facing, rng.uniform(1.1, 1.4), rng.uniform(0, 72));
        }
        blossoms_.emplace_back(V3{-14, 6, 45}, V3{0.3, -0.2, 1}, 1.4, 30);
        blossoms_.emplace_back(V3{15, -6, 60}, V3{-0.2, 0.3, 1}, 1.5, 10);
    }

    Surface field(V3 p) const override
    {
        Surface s = closer(closer(bird_.field(p), {hook_.field(p), Bill}), {branch_.field(p), Branch});
        for (const Blossom &b : blossoms_)
            s = closer(closer(s, {b.petals(p), Petal}), {b.heart(p), Stamen});
        for (const auto &[at, r] : buds_)
            s = closer(s, {sdSphere(p, at, r), Bud});
        return s;
    }

    Look look(V3 p, V3, int m) const override
    {
        switch (m) {
        case Branch: return {0.08 + 0.06 * fbm(p * 1.5, 3, 0x5B4u), 0.02, 0, 0};
        case Petal: return {0.85, 0, 0.3, 0.03};
        case Stamen: return {0.5, 0, 0, 0};
        case Bud: return {0.45, 0.1, 0, 0};
        default: return birdLookAt(p);
        }
    }

    double relief(V3 p, int m) const override
    {
        if (m == Branch)
            return (fbm(p * 3, 2, 0x5B5u) - 0.5) * 0.06;
        if (m >= Petal)
            return 0;
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.1 + 0.03 * fbm(V3{sx * 2, sy * 2, 0}, 2, 0x5B6u);
    }

private:
    // Bull-headed shrike: rufous crown and nape, a black mask through the eye under a thin pale
    // brow, grey back, blackish wings with a small white patch, long dark tail, white throat,
    // orange-buff breast and flanks with faint bars.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x5B7u);
        if (f.part == Wing) {
            const double patch = band(f.w.x, 0.5, 0.6, 0.03) * band(f.w.y, -0.4, 0.1, 0.08);
            return mix(0.08 + 0.04 * fine, 0.85, patch);
        }
        if (f.part == Tail)
            return 0.2 + 0.05 * fine;
        if (f.part == Head || length(h) < 1.3) {
            // The mask runs from the bill's base through the eye, widening back over the ear.
            const double centre = h.x > 0.52 ? mix(0.2, -0.04, (h.x - 0.52) / 0.45) : 0.2 - 0.12 * (0.52 - h.x);
            const double half = h.x > 0.52 ? mix(0.19, 0.11, (h.x - 0.52) / 0.45) : 0.19 + 0.06 * (0.52 - h.x);
            const double across = std::abs(h.y - centre);
            const double side = smoothstep(0.3, 0.55, az / std::sqrt(std::max(0.04, 1 - h.x * h.x)));
            const double mask = smoothstep(half + 0.03, half - 0.02, across) * side * band(h.x, -0.55, 1.1, 0.08);
            const double brow = band(h.y - centre - half, 0.02, 0.1, 0.025) * side * band(h.x, -0.25, 0.75, 0.1);
            const double below = smoothstep(centre - half, centre - half - 0.15, h.y);
            double a = 0.22 + 0.04 * fine; // rufous crown and nape
            a = mix(a, 0.82, below);       // pale cheek and throat
            a = mix(a, 0.7, brow);
            return mix(a, 0.03, mask);
        }
        const double back = smoothstep(0.1, 0.4, f.b.y);
        const double bars = 0.08 * band(std::abs(std::fmod(f.p.y * 9 + 40, 1.0) - 0.5), 0.0, 0.15, 0.05);
        return mix(0.68 - bars + 0.05 * fine, 0.42 + 0.04 * fine, back);
    }

    Segments hook_;
    Segments branch_;
    std::vector<Blossom> blossoms_;
    std::vector<std::pair<V3, double>> buds_;
};

} // namespace

std::unique_ptr<Scene> shrikeScene() { return std::make_unique<ShrikeScene>(); }

} // namespace photo
