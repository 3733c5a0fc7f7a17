// A pygmy woodpecker clinging under a thick branch that crosses the upper half, head to the left,
// its barred back turned towards the camera; a pale background far out of focus.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"

#include <cmath>

namespace photo {
namespace {

enum : int { Bark = SceneMaterial };

BirdForm woodpeckerForm()
{
    BirdForm f;
    f.body = {0.88, 0.56, 0.55};
    f.pitch = 0;
    f.head = {0.92, 0.3, 0};
    f.headRadii = {0.48, 0.44, 0.42};
    f.headYaw = 0;
    f.headPitch = 10;
    f.headRoll = 70; // turned to show its face, while its back stays to the camera
    f.neck = 0.4;
    f.billLength = 0.3;
    f.billBase = 0.1;
    f.billTip = 0.025;
    f.billLevel = -0.1;
    f.eyeRadius = 0.075;
    f.eyeAngle = 62;
    f.shoulder = {0.5, 0.15, 0.38};
    f.wingTip = {-1.1, 0.1, 0.25};
    f.wingHeight = 0.38;
    f.wingThick = 0.14;
    // The stiff tail braced against the bark, bent towards the belly.
    f.tailRoot = {-0.75, -0.05, 0};
    f.tailTip = {-1.6, -0.85, 0};
    f.tailRootWidth = 0.16;
    f.tailTipWidth = 0.14;
    f.hip = {0.3, -0.3, 0.22};
    f.foot = {0.45, -0.8, 0.24};
    f.toeLength = 0.3;
    return f;
}

class WoodpeckerScene : public BirdScene {
public:
    // Rolled so that its back faces the camera and its belly and feet the branch above and behind.
    WoodpeckerScene() : BirdScene(Bird(woodpeckerForm(), V3{-1.2, -1.6, -0.6}, 180, 4.2, -12, -120), 0.18, 0.3)
    {
        camera = {V3{0, -12, 420}, V3{0, 0, 0}, 22, 0, 18};
        light = {V3{-0.35, 0.6, 0.7}, 0.7, 0.25, 0.5, 0.8, 0.45};
        occlusionScale = 3;
    }

    Surface field(V3 p) const override
    {
        // The branch runs across, sagging a little, thick and furrowed.
        const V3 axis{p.x, p.y - (4.3 - 0.04 * p.x + 0.0006 * p.x * p.x), p.z + 3.5};
        double branch = std::sqrt(axis.y * axis.y + axis.z * axis.z) - (3.6 - 0.02 * p.x);
        if (branch < 1)
            branch -= 0.35 * fbm(V3{p.x * 0.25, p.y * 1.5, p.z * 1.5}, 3, 0x9E1u);
        return closer(bird_.field(p), {branch * 0.8, Bark});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Bark) {
            const double furrows = fbm(V3{p.x * 0.15, p.y * 0.6, p.z * 0.6}, 4, 0x9E2u);
            const double lichen = smoothstep(0.55, 0.7, fbm(p * 0.5, 3, 0x9E3u));
            return {mix(0.18 + 0.3 * furrows, 0.5, lichen * 0.3), 0, 0, 0};
        }
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Bark)
            return 0.5 * fbm(V3{p.x * 0.3, p.y * 1.2, p.z * 1.2}, 3, 0x9E4u);
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.75 + 0.12 * fbm(V3{sx * 2.5, sy * 2.5, 0}, 3, 0x9E5u) - 0.1 * sy;
    }

private:
    // Japanese pygmy woodpecker: grey-brown crown, white brow and cheek stripe on a brown face,
    // the back and wings barred black and white, a dark tail, dingy white below streaked brown.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x9E6u);
        // White bars across the back and wings, as the feathers' white spots line up.
        const double broken = fbm(V3{f.p.x * 3, f.p.z * 9, f.p.y * 3}, 2, 0x9E7u);
        const double bars = smoothstep(0.3, 0.4, std::abs(std::fmod(f.p.x * 6 + 0.6 * broken + 40, 1.0) - 0.5)) *
                            smoothstep(0.35, 0.55, broken) * smoothstep(0.0, 0.15, std::abs(f.p.z));
        if (f.part == Wing) {
            // The folded wings: rows of white spots on black.
            const Cell c = cells(V3{f.p.x * 6, f.p.y * 6, f.p.z * 6}, 0x9E9u);
            return mix(0.1, 0.85,
                       smoothstep(0.35, 0.22, c.distance) * band(std::fmod(f.w.y * 2.5 + 10, 1.0), 0.3, 0.7, 0.1));
        }
        if (f.part == Tail)
            return 0.14 + 0.05 * fine;
        if (f.part == Head || length(h) < 1.25) {
            const double brow = band(h.y, 0.22, 0.36, 0.04) * smoothstep(0.35, 0.6, az) * smoothstep(-0.8, -0.3, h.x);
            const double stripe = band(h.y, -0.4, -0.2, 0.05) * smoothstep(0.35, 0.6, az);
            const double throat = smoothstep(-0.3, -0.55, h.y);
            double a = 0.3 + 0.05 * fine;
            a = mix(a, 0.85, std::max({brow, stripe, throat}));
            return a;
        }
        const double back = smoothstep(-0.1, 0.3, f.b.y);
        const double streaks = smoothstep(0.55, 0.7, fbm(V3{f.p.x * 3, f.p.z * 10, 0}, 2, 0x9E8u));
        return mix(mix(0.8, 0.45, streaks), mix(0.1, 0.88, bars), back);
    }
};

} // namespace

std::unique_ptr<Scene> pygmyWoodpeckerScene() { return std::make_unique<WoodpeckerScene>(); }

} // namespace photo
