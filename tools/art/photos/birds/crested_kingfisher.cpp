// A crested kingfisher with its spiky crest raised, facing right, on a thick gnarled branch that
// runs from the left edge to the lower right; a dark background.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

#include <cmath>

namespace photo {
namespace {

// Numbered on from the bird's own parts, so a material that is not Branch belongs to the bird;
// look and relief rely on that, and a new material needs its own case in both.
enum : int { Branch = SceneMaterial };

BirdForm crestedForm()
{
    BirdForm f;
    f.body = {1.0, 0.62, 0.6};
    f.pitch = 30;
    f.head = {0.95, 0.72, 0};
    f.headRadii = {0.55, 0.5, 0.47};
    f.headYaw = -6;
    f.headPitch = -10;
    f.neck = 0.5;
    f.billLength = 0.85;
    f.billBase = 0.15;
    f.billTip = 0.02;
    // Level and drop count in head radii: with a radius of 0.5 the bill's line starts at -0.06 and
    // its tip falls to -0.08.
    f.billLevel = -0.12;
    f.billDrop = 0.04;
    f.eyeRadius = 0.08;
    f.eyeAngle = 52;
    f.eyeRise = 14;
    f.shoulder = {0.5, 0.22, 0.44};
    f.wingTip = {-1.2, -0.15, 0.32};
    f.wingHeight = 0.44;
    f.tailRoot = {-0.9, -0.2, 0};
    f.tailTip = {-2.1, -0.7, 0};
    f.tailRootWidth = 0.2;
    f.tailTipWidth = 0.26;
    f.hip = {0.2, -0.42, 0.2};
    f.foot = {0.3, -0.85, 0.18};
    f.toeLength = 0.25;
    f.fluff = 0.05;
    // The shaggy crest: plumes fanning up and back from the crown, the longest behind.
    for (int i = 0; i < 11; ++i) {
        // The angle runs from 70 degrees, up and slightly forward, to 180, straight back, while
        // the reach grows from 1.25 to 1.65 head radii.
        const double a = rad(70.0 + 11.0 * i);
        const double reach = 1.25 + 0.08 * i - 0.004 * i * i;
        // Sides cycle through -0.12, 0 and 0.12. The crest is not mirrored as the wings and legs
        // are, so both sides of the crown have to be filled here.
        const double side = 0.12 * ((i % 3) - 1);
        const V3 root{0.35 - 0.08 * i, 0.78, side};
        f.crest.push_back({root, root + V3{reach * cosr(a), reach * sinr(a) * 0.85, side * 1.5}, 0.2, 0.03});
    }
    return f;
}

class CrestedScene : public BirdScene {
public:
    CrestedScene() : BirdScene(Bird(crestedForm(), V3{-2.0, 0.5, 0}, -22, 8.3, 2), 0.08, 0.2)
    {
        camera = {V3{0, 5, 600}, V3{0, 2.5, 0}, 48, 0, 16};
        light = {V3{-0.5, 0.8, 0.6}, 0.8, 0.25, 0.45, 0.45, 0.18};
        occlusionScale = 5;
        // Taken from the placed bird, so this one point of the branch follows when the bird is
        // moved or resized; the other points are fixed in the scene.
        const V3 foot = bird_.place(V3{0.35, -0.9, 0});
        const std::vector<V3> line{{-45, 5, -4}, {-25, 0, -1}, foot - V3{2, 1.8, 0}, {15, -12, 2}, {40, -28, 5}};
        branch_.addCurve(line, 3.2, 2.4, 30);
        // A side limb, with its points measured from one spot on the main curve so that it stays
        // attached if that curve changes.
        branch_.addCurve(
            {curvePoint(line, 0.15), curvePoint(line, 0.15) + V3{-3, 9, -2}, curvePoint(line, 0.15) + V3{-8, 17, -4}},
            1.4, 0.6, 8);
    }

    Surface field(V3 p) const override
    {
        double branch = branch_.field(p);
        // Bark is worked out only near the branch. The coarse noise swells it; the fine noise,
        // subtracted inside the subtraction, is added to the distance and cuts back in. Scaling by
        // 0.8 below shortens the steps, as the noise makes the distance change faster than a true
        // one.
        if (branch < 3)
            branch -= 1.1 * fbm(p * 0.15, 3, 0xCB1u) - 0.3 * fbm(V3{p.x * 0.8, p.y * 0.8, p.z * 0.8}, 2, 0xCB2u);
        return closer(bird_.field(p), {branch * 0.8, Branch});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Branch)
            return {0.14 + 0.2 * fbm(V3{p.x * 0.4, p.y * 0.4, p.z * 1.2}, 4, 0xCB3u), 0.02, 0, 0};
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Branch)
            return 0.5 * fbm(p * 0.9, 3, 0xCB4u);
        return featherRelief(bird_, p, 0.04);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.05 + 0.06 * fbm(V3{sx * 2.5, sy * 2.5, 0}, 3, 0xCB5u) + 0.03 * sx;
    }

private:
    // Crested kingfisher: slate black finely spotted and barred with white above and on the
    // crest, a white collar and throat, a dark moustache, a spotted grey band across the breast,
    // white underneath.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0xCB6u);
        const Cell c = cells(V3{f.p.x * 9, f.p.y * 9, f.p.z * 9}, 0xCB7u);
        // The edges are given high to low, so a spot is full up to 0.2 and gone from 0.32.
        const double spots = smoothstep(0.32, 0.2, c.distance);
        // Six bars to a unit of length. The 40 keeps the sum positive: std::fmod keeps the sign,
        // and a negative remainder would lie 0.5 or more from the middle, turning the bars solid
        // white.
        const double bars = smoothstep(0.25, 0.4, std::abs(std::fmod(f.p.x * 6 + f.p.y * 2 + 40, 1.0) - 0.5));
        if (f.part == Crest || f.part == Wing || f.part == Tail)
            return mix(0.1, 0.85, std::max(spots * 0.9, bars * 0.55 * (f.part == Crest ? 0.3 : 1.0)));
        // The limit of 1.4 head radii carries the head's marks onto the neck, where the collar
        // lies. Crest, wings and tail have already returned, so they keep their own pattern even
        // this close.
        if (f.part == Head || length(h) < 1.4) {
            const double collar = band(h.y, -0.75, 0.0, 0.1) * band(h.x, -1.3, -0.3, 0.15);
            const double throat = smoothstep(-0.25, -0.5, h.y) * smoothstep(0.8, 0.4, az);
            const double moustache =
                band(h.y, -0.4, -0.2, 0.05) * smoothstep(0.45, 0.65, az) * smoothstep(-0.6, -0.1, h.x);
            const double lore = band(h.y, 0.05, 0.3, 0.06) * smoothstep(0.6, 0.9, h.x);
            double a = mix(0.12, 0.85, spots * 0.8);
            a = mix(a, 0.9, std::max({collar, throat, lore}));
            // Laid on last, so the moustache stays dark where it crosses the throat and collar.
            return mix(a, 0.1, moustache);
        }
        const double back = smoothstep(0.0, 0.35, f.b.y);
        const double breast = band(f.b.x, 0.3, 0.85, 0.15) * smoothstep(0.3, 0.0, f.b.y);
        double a = 0.9 + 0.04 * fine;
        a = mix(a, mix(0.4, 0.12, spots), breast);
        // The back goes over the breast band, whose upper edge fades out across the same heights
        // where the back fades in.
        return mix(a, mix(0.12, 0.85, spots * 0.85), back);
    }

    Segments branch_;
};

} // namespace

std::unique_ptr<Scene> crestedKingfisherScene() { return std::make_unique<CrestedScene>(); }

} // namespace photo
