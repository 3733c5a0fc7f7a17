// A great tit in the centre, facing left, on a branch across the lower part with a lump of snow on
// it at the left; a background of dark and bright patches far out of focus.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

#include <algorithm>
#include <cmath>

namespace photo {
namespace {

enum : int { Branch = SceneMaterial, SnowLump };

BirdForm greatTitForm()
{
    BirdForm f;
    f.body = {1.0, 0.62, 0.6};
    f.pitch = 22;
    f.head = {0.95, 0.6, 0};
    f.headRadii = {0.48, 0.45, 0.44};
    f.headYaw = -52;
    f.headPitch = 2;
    f.neck = 0.45;
    f.billLength = 0.2;
    f.billBase = 0.1;
    f.billTip = 0.02;
    f.billLevel = -0.1;
    f.eyeRadius = 0.08;
    f.shoulder = {0.5, 0.2, 0.43};
    f.wingTip = {-1.15, -0.02, 0.33};
    f.wingHeight = 0.42;
    f.tailRoot = {-0.85, -0.06, 0};
    f.tailTip = {-2.3, -0.6, 0};
    f.tailRootWidth = 0.2;
    f.tailTipWidth = 0.28;
    f.hip = {0.2, -0.4, 0.2};
    f.foot = {0.25, -0.92, 0.2};
    return f;
}

class GreatTitScene : public BirdScene {
public:
    GreatTitScene() : BirdScene(Bird(greatTitForm(), V3{0.8, 0.8, 0}, 244, 3.7, 6), 0.06, 0.3)
    {
        camera = {V3{0, 4, 420}, V3{0, 1.8, 0}, 22, 0, 20};
        light = {V3{-0.2, 0.7, 0.8}, 0.8, 0.25, 0.45, 0.5, 0.3};
        occlusionScale = 2.5;
        const V3 foot = bird_.place(V3{0.3, -0.97, 0});
        const std::vector<V3> line{{-22, foot.y + 1.5, -2},
                                   {-8, foot.y + 0.4, -1},
                                   foot - V3{0, 0.55, 0},
                                   {10, foot.y - 1.2, 1},
                                   {24, foot.y - 1.6, 2}};
        branch_.addCurve(line, 0.75, 0.5, 20);
        branch_.addTwigs(curvePoint(line, 0.75), V3{0.4, -1, 0.3}, 5, 0.25, 1, 0x6A1u);
        const V3 lump = curvePoint(line, 0.2);
        snow_.add(lump + V3{0, 1.2, 0}, V3{2.6, 1.5, 1.5});
        snow_.add(lump + V3{1.8, 0.9, 0.2}, V3{1.6, 1.0, 1.1});
        snow_.add(lump + V3{-3.5, 0.8, 0}, V3{1.5, 0.8, 1.0});
    }

    Surface field(V3 p) const override
    {
        return closer(closer(bird_.field(p), {branch_.field(p), Branch}), {snow_.field(p, 0.12, 0x6A2u), SnowLump});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Branch)
            return {0.1 + 0.12 * fbm(V3{p.x * 0.8, p.y * 2, p.z * 2}, 3, 0x6A3u), 0.02, 0, 0};
        if (m == SnowLump)
            return {0.92, 0.05, 0.2, 0.05};
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Branch)
            return (fbm(p * 3, 2, 0x6A4u) - 0.5) * 0.08;
        if (m == SnowLump)
            return 0.03 * fbm(p * 4, 2, 0x6A5u);
        return featherRelief(bird_, p);
    }

    // Woods in winter sun: soft dark masses and bright openings.
    double backdrop(V3, double sx, double sy) const override
    {
        const double patches = smoothstep(0.45, 0.7, fbm(V3{sx * 5, sy * 5, 0}, 3, 0x6A6u));
        const Cell c = cells(V3{sx * 7, sy * 7, 0}, 0x6A7u);
        const double glints = smoothstep(0.4, 0.3, c.distance) * smoothstep(0.55, 0.75, c.id);
        // A paler opening behind the head, so that the black cap stands out against it.
        const double behind = smoothstep(0.2, 0.05, length(V3{(sx - 0.4) * 1.4, sy - 0.36, 0}));
        return mix(0.03, 0.5, std::max({patches, glints, 0.6 * behind}));
    }

private:
    // Japanese tit: glossy black head and throat, a white cheek, a black stripe down the middle of
    // the grey-white breast, an olive-grey back, blue-grey wings with a white bar, black tail.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x6A8u);
        if (f.part == Wing) {
            const double bar = band(f.w.x, 0.2, 0.27, 0.02) * smoothstep(0.0, 0.4, f.w.y);
            const double edges = smoothstep(0.6, 0.8, f.w.x) * 0.1;
            return mix(0.28 + edges + 0.04 * fine, 0.88, bar);
        }
        if (f.part == Tail)
            return 0.1;
        // The cheek a rounded white oval under the eye, from the bill's gape back to the ear.
        const double oval = length(V3{(h.x + 0.15) / 0.72, (h.y + 0.3) / 0.45, 0});
        const double cheek = smoothstep(1.0, 0.85, oval) * smoothstep(0.15, 0.35, az);
        const double nape = band(h.y, 0.0, 0.4, 0.1) * smoothstep(-0.75, -0.95, h.x) * smoothstep(0.45, 0.2, az);
        const double head = mix(0.04 + 0.03 * fine, 0.9, std::max(cheek, nape * 0.8));
        if (f.part == Head)
            return head;
        const double back = smoothstep(0.05, 0.4, f.b.y);
        // The stripe keeps its share of the breast's width as the breast narrows to the front.
        const double across = std::abs(f.b.z) / std::sqrt(std::max(0.04, 1 - f.b.x * f.b.x));
        const double stripe =
            smoothstep(0.3, 0.18, across) * smoothstep(0.15, -0.15, f.b.y) * smoothstep(-0.8, 0.0, f.b.x);
        double a = 0.72 + 0.05 * fine;
        a = mix(a, 0.05, stripe);
        a = mix(a, 0.4 + 0.04 * fine, back);
        // The black of the head runs a little way down the neck, as a collar joining the stripe.
        return mix(a, head, smoothstep(1.25, 1.0, length(h)));
    }

    Segments branch_;
    Snow snow_;
};

} // namespace

std::unique_ptr<Scene> greatTitScene() { return std::make_unique<GreatTitScene>(); }

} // namespace photo
