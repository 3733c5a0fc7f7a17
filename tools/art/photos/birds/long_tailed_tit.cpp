// A tiny long-tailed tit on the tip of a young conifer in the centre, its long tail to the right;
// conifer branches at the left and right, a wooded hillside behind out of focus, pale sky above.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

namespace photo {
namespace {

enum : int { Needles = SceneMaterial };

BirdForm titForm()
{
    BirdForm f;
    f.body = {0.72, 0.66, 0.64};
    f.pitch = 10;
    f.head = {0.62, 0.42, 0};
    f.headRadii = {0.4, 0.38, 0.38};
    f.headYaw = 10;
    f.headPitch = 4;
    f.neck = 0.55;
    f.billLength = 0.1;
    f.billBase = 0.07;
    f.billTip = 0.02;
    f.billLevel = -0.12;
    f.eyeRadius = 0.07;
    f.eyeAngle = 55;
    f.shoulder = {0.3, 0.22, 0.44};
    f.wingTip = {-0.85, 0.05, 0.34};
    f.wingHeight = 0.36;
    f.tailRoot = {-0.55, 0.0, 0};
    f.tailTip = {-3.8, -0.75, 0};
    f.tailRootWidth = 0.1;
    f.tailTipWidth = 0.13;
    f.tailThick = 0.11;
    f.hip = {0.1, -0.35, 0.18};
    f.foot = {0.12, -0.8, 0.16};
    f.legRadius = 0.04;
    f.fluff = 0.05;
    return f;
}

class TitScene : public BirdScene {
public:
    TitScene()
        : BirdScene(Bird(titForm(), V3{-2.6, 1.8, 0}, 195, 3.0, 6), 0.05, 0.12),
          leader_({{-0.5, -16, -1}, {-0.9, -8, -0.5}, {-1.6, -1.5, 0}, bird_.place(V3{0.12, -0.85, 0})}, 0.3, 2.8, 14),
          left_({{-30, -8, -45}, {-21, -5, -42}, {-13, -1.5, -40}}, 0.35, 3.4, 10),
          right_({{32, -11, -40}, {23, -8, -38}, {14, -4.5, -36}}, 0.35, 3.4, 10),
          low_({{6, -20, 40}, {9, -15, 40}, {14, -12, 38}}, 0.3, 2.4, 8)
    {
        camera = {V3{0, 4, 420}, V3{1, -0.5, 0}, 21, 0, 26};
        light = {V3{-0.4, 0.8, 0.6}, 0.6, 0.25, 0.5, 0.85, 0.3};
        occlusionScale = 1.5;
    }

    Surface field(V3 p) const override
    {
        double n = std::min({leader_.field(p), left_.field(p), right_.field(p), low_.field(p)});
        return closer(bird_.field(p), {n, Needles});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Needles)
            return {0.25 + 0.12 * fbm(p * 1.5, 2, 0xC0u), 0.15, 0.3, 0};
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override { return m == Needles ? 0 : featherRelief(bird_, p, 0.04); }

    // A hillside of trees, dark and mottled, under a band of pale sky.
    double backdrop(V3, double sx, double sy) const override
    {
        const double ridge = 0.09 + 0.05 * fbm(V3{sx * 4, 0, 0}, 3, 0x41u);
        const double crowns = fbm(V3{sx * 10, sy * 10, 0}, 4, 0x42u);
        const double trees = 0.03 + 0.3 * crowns * crowns + 0.05 * sy;
        return mix(trees, 1.5, smoothstep(ridge + 0.015, ridge - 0.015, sy));
    }

private:
    // Long-tailed tit: white head with a broad black band over the eye to the nape, black back,
    // wings and tail with white edges, greyish-pink shoulders, white below with rosy flanks.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x7172u);
        if (f.part == Tail)
            return 0.06 + 0.04 * fine;
        if (f.part == Wing) {
            const double tertials = band(f.w.y, 0.1, 0.9, 0.1) * band(f.w.x, 0.35, 0.75, 0.1);
            const double scapulars = smoothstep(0.4, 0.8, f.w.y) * smoothstep(0.45, 0.2, f.w.x);
            return mix(mix(0.05, 0.55, tertials * 0.6), 0.45, scapulars);
        }
        if (f.part == Head || length(h) < 1.3) {
            const double stripe =
                band(h.y, 0.08, 0.55, 0.08) * smoothstep(0.55, 0.35, h.x) * smoothstep(0.1, 0.4, std::abs(h.z));
            return mix(0.74 + 0.05 * fine, 0.04, stripe);
        }
        const double back = smoothstep(0.05, 0.35, f.b.y);
        const double flank = band(f.b.y, -0.5, 0.25, 0.2) * smoothstep(0.3, -0.4, f.b.x);
        return mix(mix(0.72, 0.5, flank), 0.05, back) + 0.04 * fine;
    }

    Shoot leader_, left_, right_, low_;
};

} // namespace

std::unique_ptr<Scene> longTailedTitScene() { return std::make_unique<TitScene>(); }

} // namespace photo
