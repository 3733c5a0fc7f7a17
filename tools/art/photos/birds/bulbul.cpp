// A brown-eared bulbul resting on a bank of snow along the bottom, in the centre and facing right;
// snow-laden twigs at the left, flakes in the air, a tree trunk in the dark behind.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"
#include "rng.h"

#include <vector>

namespace photo {
namespace {

enum : int { SnowBank = SceneMaterial, Twig, Flake };

BirdForm bulbulForm()
{
    BirdForm f;
    f.body = {1.1, 0.52, 0.5};
    f.pitch = 22;
    f.head = {1.05, 0.58, 0};
    f.headRadii = {0.42, 0.38, 0.36};
    f.headYaw = -5;
    f.headPitch = 2;
    f.neck = 0.45;
    f.billLength = 0.5;
    f.billBase = 0.1;
    f.billTip = 0.02;
    f.billLevel = -0.05;
    f.billDrop = 0.08;
    f.eyeRadius = 0.075;
    f.shoulder = {0.5, 0.2, 0.42};
    f.wingTip = {-1.25, 0.0, 0.32};
    f.wingHeight = 0.4;
    f.tailRoot = {-0.9, -0.02, 0};
    f.tailTip = {-3.3, -0.55, 0};
    f.tailRootWidth = 0.2;
    f.tailTipWidth = 0.28;
    f.hip = {0.2, -0.38, 0.2};
    f.foot = {0.3, -0.75, 0.2};
    f.fluff = 0.05;
    // Loose crown feathers, slightly raised.
    for (int i = 0; i < 5; ++i)
        f.crest.push_back(
            {V3{0.2 - 0.15 * i, 0.7, 0.1 * (i % 2)}, V3{-0.2 - 0.17 * i, 1.0 - 0.04 * i, 0.1 * (i % 2)}, 0.22, 0.05});
    return f;
}

class BulbulScene : public BirdScene {
public:
    BulbulScene() : BirdScene(Bird(bulbulForm(), V3{-2.5, -1.6, 0}, -22, 5.4, 2), 0.08, 0.3)
    {
        camera = {V3{0, 10, 520}, V3{0, 1, 0}, 34, 0, 16};
        light = {V3{-0.4, 0.85, 0.5}, 0.8, 0.25, 0.45, 0.7, 0.45};
        occlusionScale = 3;
        // The bank: long drifts along the bottom, the bird's belly sunk into the top of one.
        bank_.add(V3{-6, -14, -4}, V3{26, 9, 14});
        bank_.add(V3{14, -11, -14}, V3{12, 8, 9});
        bank_.add(V3{-22, -10, -16}, V3{10, 7, 8});
        bank_.add(V3{20, -15, -8}, V3{22, 9.5, 14});
        bank_.add(V3{-30, -13, -2}, V3{16, 10, 12});
        bank_.add(V3{4, -19, 14}, V3{40, 8, 10});
        // Twigs at the left, each carrying a ridge of snow.
        art::Rng rng(0xBB1u);
        for (int i = 0; i < 3; ++i) {
            const V3 root{-31 + 1.5 * i, 1 + 7.0 * i, -6 - 5.0 * i};
            const V3 tip = root + V3{rng.uniform(11, 16), rng.uniform(-3, 4), rng.uniform(-2, 2)};
            const std::vector<V3> line{root, (root + tip) / 2 + V3{0, 1.2, 0}, tip};
            twigs_.addCurve(line, 0.6, 0.25, 10);
            twigs_.addTwigs(curvePoint(line, 0.6), V3{0.6, -0.8, 0.1}, 5, 0.2, 1, rng.next());
            // A ridge of snow along the top of the twig, thinning towards its tip.
            for (int k = 0; k < 9; ++k) {
                const double t = 0.04 + 0.1 * k;
                twigSnow_.add(curvePoint(line, t) + V3{0, 0.7 - 0.3 * t, 0},
                              V3{rng.uniform(1.0, 1.6), rng.uniform(0.55, 0.8) * (1.2 - t), rng.uniform(0.6, 0.8)});
            }
        }
        // Flakes: a few in front of the sharp plane, most behind it, none before the bird.
        while (flakes_.size() < 60) {
            const V3 at{rng.uniform(-40, 40), rng.uniform(-10, 30), rng.uniform(-250, 150)};
            const double r = rng.uniform(0.15, 0.35);
            if (at.z < -40 || at.x < -20 || at.x > 14 || at.y > 9)
                flakes_.push_back({at, r});
        }
    }

    Surface field(V3 p) const override
    {
        Surface s = closer(bird_.field(p), {bank_.field(p, 0.5, 0xBB2u), SnowBank});
        s = closer(s, {twigs_.field(p), Twig});
        s = closer(s, {twigSnow_.field(p, 0.12, 0xBB3u), SnowBank});
        double flake = 1e9;
        for (const auto &[at, r] : flakes_)
            flake = std::min(flake, sdSphere(p, at, r));
        return closer(s, {flake, Flake});
    }

    Look look(V3 p, V3, int m) const override
    {
        switch (m) {
        case SnowBank: return {0.95, 0.05, 0.2, 0.25};
        case Twig: return {0.3, 0, 0, 0};
        case Flake: return {0.9, 0, 0, 0.8};
        default: return birdLookAt(p);
        }
    }

    double relief(V3 p, int m) const override
    {
        if (m == SnowBank)
            return 0.05 * fbm(p * 2, 2, 0xBB4u);
        if (m >= SceneMaterial)
            return 0;
        return featherRelief(bird_, p, 0.04);
    }

    // Dark woods, with the trunk of a tree standing to the right.
    double backdrop(V3, double sx, double sy) const override
    {
        const double trunk = band(sx + 0.03 * (sy - 0.5), 0.72, 0.86, 0.02);
        const double woods = 0.12 + 0.1 * fbm(V3{sx * 4, sy * 4, 0}, 3, 0xBB5u);
        return mix(woods, 0.02 + 0.03 * smoothstep(0.72, 0.86, sx), trunk);
    }

private:
    // Brown-eared bulbul: grey, the crown and breast finely streaked paler, a chestnut patch on
    // the ear, darker grey wings and a long dark tail, the belly mottled.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0xBB6u);
        const double streaks = smoothstep(0.55, 0.7, fbm(V3{f.p.x * 3, f.p.y * 12, f.p.z * 12}, 2, 0xBB7u));
        if (f.part == Wing || f.part == Tail)
            return 0.24 + 0.05 * fine;
        if (f.part == Crest)
            return 0.4 + 0.25 * streaks;
        if (f.part == Head || length(h) < 1.3) {
            const double ear = band(h.y, -0.45, 0.12, 0.08) * smoothstep(0.45, 0.65, az) * band(h.x, -0.75, 0.3, 0.12);
            return mix(0.42 + 0.3 * streaks, 0.2, ear);
        }
        const double back = smoothstep(0.0, 0.35, f.b.y);
        return mix(0.45 + 0.3 * streaks, 0.36 + 0.05 * fine, back);
    }

    Snow bank_, twigSnow_;
    Segments twigs_;
    std::vector<std::pair<V3, double>> flakes_;
};

} // namespace

std::unique_ptr<Scene> bulbulScene() { return std::make_unique<BulbulScene>(); }

} // namespace photo
