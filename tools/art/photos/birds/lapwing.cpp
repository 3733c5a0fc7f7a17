// A lapwing with its thin crest, standing on short grass low in the centre, facing right; the
// field behind it pale and soft.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"

namespace photo {
namespace {

// Ground and bird share one distance field: field() marks the ground with this id, and look() and
// relief() use it to choose between grass and the shared bird code.
enum : int { Turf = SceneMaterial };

BirdForm lapwingForm()
{
    BirdForm f;
    f.body = {1.0, 0.58, 0.56};
    f.pitch = 8;
    f.head = {0.95, 0.65, 0};
    f.headRadii = {0.42, 0.4, 0.38};
    f.headYaw = -4;
    f.headPitch = 0;
    f.neck = 0.45;
    f.billLength = 0.3;
    f.billBase = 0.08;
    f.billTip = 0.025;
    f.billLevel = -0.1;
    f.eyeRadius = 0.085;
    f.eyeAngle = 56;
    f.shoulder = {0.55, 0.22, 0.42};
    f.wingTip = {-1.45, 0.05, 0.3};
    f.wingHeight = 0.42;
    f.tailRoot = {-0.9, 0.0, 0};
    f.tailTip = {-1.7, -0.15, 0};
    f.tailRootWidth = 0.22;
    f.tailTipWidth = 0.28;
    f.hip = {0.1, -0.35, 0.18};
    f.foot = {0.15, -1.45, 0.2};
    f.legRadius = 0.045;
    f.toeLength = 0.35;
    // The crest: a few long thin plumes sweeping back from the crown and curling up at the end.
    const V3 path[] = {{-0.2, 0.85, 0}, {-1.2, 1.15, 0}, {-2.3, 1.5, 0}, {-3.1, 2.4, 0}};
    // Two plumes, one on each side of the middle. The lift grows with the point's index, so both
    // leave the crown at the same height and the second ends 0.24 higher.
    for (int k = 0; k < 2; ++k) {
        const double side = 0.05 * (k == 0 ? 1 : -1), lift = 0.08 * k;
        // Four path points give three segments. Each starts as thick as the last one ended: 0.1 to
        // 0.08, then 0.06, then 0.04.
        for (int i = 0; i < 3; ++i)
            f.crest.push_back({path[i] + V3{0, lift * i, side}, path[i + 1] + V3{0, lift * (i + 1), side * 1.5},
                               0.1 - 0.02 * i, 0.08 - 0.02 * i});
    }
    return f;
}

class LapwingScene : public BirdScene {
public:
    // Nothing ties the bird to the ground. Its height here and f.foot in the form must be matched
    // by hand to turf that lies a little above y = 0.
    LapwingScene() : BirdScene(Bird(lapwingForm(), V3{-1.0, 9.5, 0}, -24, 6.2, 0), 0.06, 0.45)
    {
        camera = {V3{0, 16, 700}, V3{0, 12, 0}, 36, 0, 20};
        light = {V3{-0.45, 0.8, 0.5}, 0.75, 0.25, 0.45, 0.75, 0.35};
        occlusionScale = 4;
    }

    Surface field(V3 p) const override
    {
        // Height above the ground plane, less noise that raises the turf in broad humps and finer
        // tufts. With both noises at 0.5, a point at y = 2 gets 2 - 0.6 - 0.3 = 1.1. From a height
        // of 3 up the noise is skipped.
        double turf = p.y;
        if (turf < 3)
            turf -=
                1.2 * fbm(V3{p.x * 0.6, 0, p.z * 0.6}, 3, 0x7A1u) + 0.6 * fbm(V3{p.x * 2.5, p.y, p.z * 2.5}, 2, 0x7A2u);
        // Height over uneven ground can exceed the true distance to a nearby slope, so it is
        // scaled down; 1.1 becomes 0.77.
        return closer(bird_.field(p), {turf * 0.7, Turf});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Turf) {
            // The low y frequency draws the noise out four times as long upwards as sideways, like
            // blades. The dry patches below are far broader.
            const double blades = fbm(V3{p.x * 2, p.y * 0.5, p.z * 2}, 3, 0x7A3u);
            const double dry = fbm(p * 0.05, 2, 0x7A4u);
            return {0.35 + 0.2 * blades + 0.15 * dry, 0, 0.25, 0};
        }
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Turf)
            return 0.5 * fbm(V3{p.x * 3, p.y, p.z * 3}, 2, 0x7A5u);
        return featherRelief(bird_, p, 0.025);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.75 + 0.05 * fbm(V3{sx * 3, sy * 3, 0}, 2, 0x7A6u);
    }

private:
    // Northern lapwing: black crown and crest, a white face with a black line under the eye, a
    // broad black breast, white belly, dark glossy back with pale fringes.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x7A7u);
        // The crest must be settled before the head test further down, which goes by distance as
        // well as part and could give plumes near the head the face pattern.
        if (f.part == Crest)
            return 0.05;
        if (f.part == Wing) {
            const double fringes = smoothstep(0.6, 0.75, fbm(V3{f.p.x * 6, f.p.y * 10, 0}, 2, 0x7A8u));
            return mix(0.1, 0.3, fringes) + 0.05 * fine;
        }
        // White at the root, black towards the tip, changing between x = -1.25 and -1.4. These
        // limits are separate from tailRoot and tailTip, so a change to the tail's length needs
        // new ones.
        if (f.part == Tail)
            return mix(0.85, 0.05, smoothstep(-1.25, -1.4, f.p.x));
        if (f.part == Head || length(h) < 1.35) {
            // The tilt by h.x brings the cap lower in front: it starts at h.y = 0.1 where h.x is
            // 1, but at 0.3 where h.x is -1.
            const double crown = smoothstep(0.2, 0.35, h.y + 0.1 * h.x);
            const double line = band(h.y, -0.25, -0.1, 0.04) * smoothstep(0.4, 0.6, az) * band(h.x, -0.6, 0.4, 0.1);
            const double throat = smoothstep(-0.3, -0.55, h.y) * smoothstep(0.0, 0.4, h.x);
            // Taking the max lets the black marks overlap without going darker than 0.05.
            const double face = mix(0.85 + 0.04 * fine, 0.05, std::max({crown, line, throat}));
            return face;
        }
        const double back = smoothstep(0.05, 0.35, f.b.y);
        const double breast = smoothstep(0.2, 0.45, f.b.x) * smoothstep(-0.45, -0.2, f.b.y);
        double a = mix(0.92, 0.04, breast);
        // The back is mixed last and so covers the breast where they meet: at f.b.x = 0.6, f.b.y =
        // 0.4 the breast's 0.04 is fully replaced by the back's tone.
        return mix(a, 0.14 + 0.06 * fine, back);
    }
};

} // namespace

std::unique_ptr<Scene> lapwingScene() { return std::make_unique<LapwingScene>(); }

} // namespace photo
