// A kingfisher in the centre, facing left with its long bill in profile, on a bare branch that
// rises from the lower left and curves up to the right edge; plain grey beyond, far out of focus.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

namespace photo {
namespace {

// The branch is the one surface this scene adds to the bird. field() tags its distance with this
// id, look() and relief() test for it, and other ids go to the shared bird code.
enum : int { Branch = SceneMaterial };

BirdForm kingfisherForm()
{
    BirdForm f;
    f.body = {0.95, 0.6, 0.58};
    f.pitch = 30;
    f.head = {0.9, 0.7, 0};
    f.headRadii = {0.56, 0.5, 0.48};
    f.headYaw = 4;
    f.headPitch = -8;
    f.neck = 0.5;
    f.billLength = 1.05;
    f.billBase = 0.15;
    f.billTip = 0.015;
    f.billLevel = -0.12;
    f.billDrop = 0.02;
    f.eyeRadius = 0.085;
    f.eyeAngle = 50;
    f.eyeRise = 16;
    f.shoulder = {0.45, 0.2, 0.42};
    f.wingTip = {-1.05, -0.15, 0.3};
    f.wingHeight = 0.42;
    f.tailRoot = {-0.85, -0.2, 0};
    f.tailTip = {-1.5, -0.55, 0};
    f.tailRootWidth = 0.16;
    f.tailTipWidth = 0.18;
    f.hip = {0.15, -0.4, 0.18};
    f.foot = {0.3, -0.75, 0.16};
    f.legRadius = 0.05;
    f.toeLength = 0.22;
    return f;
}

class KingfisherScene : public BirdScene {
public:
    KingfisherScene() : BirdScene(Bird(kingfisherForm(), V3{1.8, 1.5, 0}, 195, 4.1, 4), 0.1, 0.55)
    {
        camera = {V3{0, 3, 420}, V3{0, 0.5, 0}, 24, 0, 22};
        light = {V3{-0.5, 0.8, 0.55}, 0.75, 0.25, 0.45, 0.6, 0.25};
        occlusionScale = 2.5;
        // The base class has already built bird_, so place() can turn a point in the bird's own
        // measures into a scene point. It lies midway between the feet, just below the form's
        // foot, and is written by hand: change it along with f.foot.
        const V3 foot = bird_.place(V3{0.35, -0.8, 0});
        // Only the third point follows the bird. The rest are fixed in the scene, so moving the
        // bird far bends the branch towards it.
        const std::vector<V3> line{{-24, -20, 4},  {-10, -8, 2}, foot - V3{0.5, 0.5, 0},
                                   {10, -0.5, -1}, {20, 6, -2},  {26, 13, -3}};
        branch_.addCurve(line, 0.9, 0.45, 24);
        branch_.addTwigs(curvePoint(line, 0.3), V3{-0.2, 1, -0.2}, 7, 0.3, 1, 0xCA1u);
        branch_.addTwigs(curvePoint(line, 0.8), V3{0.6, 1, 0.3}, 6, 0.25, 1, 0xCA2u);
    }

    Surface field(V3 p) const override { return closer(bird_.field(p), {branch_.field(p), Branch}); }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Branch)
            return {0.22 + 0.18 * fbm(V3{p.x * 0.8, p.y * 0.8, p.z * 3}, 3, 0xCA3u), 0.02, 0, 0};
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Branch)
            return (fbm(p * 2.5, 2, 0xCA4u) - 0.5) * 0.1;
        return featherRelief(bird_, p, 0.025);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.3 + 0.06 * fbm(V3{sx * 2, sy * 2, 0}, 2, 0xCA5u) + 0.05 * sx;
    }

private:
    // Common kingfisher: crown and moustache dark with fine pale bars, an orange patch before and
    // behind the eye, white throat and a white patch on the neck, bright back, wings speckled,
    // orange underneath.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        // Lower frequency along x than along y and z makes the grain twice as long in that
        // direction.
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0xCA6u);
        if (f.part == Wing) {
            const Cell c = cells(V3{f.p.x * 7, f.p.y * 7, f.p.z * 7}, 0xCA7u);
            // With the larger edge first, smoothstep falls: a speckle is full within 0.15 of its
            // cell's point and gone at 0.3. All speckles fade out by f.w.x = 0.6.
            return mix(0.2, 0.55, smoothstep(0.3, 0.15, c.distance) * smoothstep(0.6, 0.2, f.w.x)) + 0.04 * fine;
        }
        if (f.part == Tail)
            return 0.3;
        // Body points near the head take its pattern too, which carries the markings onto the
        // neck. The change at 1.35 is a hard edge, not a blend.
        if (f.part == Head || length(h) < 1.35) {
            // Nine bars per unit of h.x. The 40 keeps fmod's argument positive, since a negative
            // one would give a negative remainder. At h.x = 0 the remainder is 0 and the bar adds
            // its full 0.1; half a period on it adds nothing.
            const double crownBars = 0.1 * smoothstep(0.3, 0.5, std::abs(std::fmod(h.x * 9 + 40, 1.0) - 0.5) * 2);
            const double facePatch = band(h.y, -0.2, 0.3, 0.06) * smoothstep(0.4, 0.6, az) * band(h.x, -0.7, 1.0, 0.1);
            const double moustache =
                band(h.y, -0.45, -0.22, 0.05) * smoothstep(0.45, 0.6, az) * smoothstep(-0.4, 0.0, h.x);
            const double throat = smoothstep(-0.35, -0.6, h.y) * smoothstep(0.7, 0.3, az);
            const double neckPatch =
                band(h.y, -0.55, 0.05, 0.08) * band(h.x, -1.2, -0.6, 0.1) * smoothstep(0.5, 0.7, az);
            double a = 0.22 + crownBars + 0.03 * fine;
            // Later mixes cover earlier ones, so the order decides where soft edges overlap:
            // moustache over orange, white over both. The max keeps the white weight from
            // exceeding 1 where throat and neck patch meet.
            a = mix(a, 0.52, facePatch);
            a = mix(a, 0.2, moustache);
            return mix(a, 0.92, std::max(throat, neckPatch));
        }
        // Underside below f.b.y = 0.1, back above 0.4. Halfway, at 0.25 with fine at 0.5, the tone
        // is midway between 0.52 and 0.42, or 0.47.
        const double back = smoothstep(0.1, 0.4, f.b.y);
        return mix(0.5 + 0.04 * fine, 0.42, back);
    }

    Segments branch_;
};

} // namespace

std::unique_ptr<Scene> kingfisherScene() { return std::make_unique<KingfisherScene>(); }

} // namespace photo
