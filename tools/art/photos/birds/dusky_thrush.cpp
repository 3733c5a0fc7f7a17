// A dusky thrush standing upright on bare ground, left of centre and facing right, before a low
// bank of grass that the lens leaves soft.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"

#include <algorithm>

namespace photo {
namespace {

enum : int { Soil = SceneMaterial, Bank };

BirdForm thrushForm()
{
    BirdForm f;
    f.body = {1.05, 0.62, 0.6};
    // Tilts only the body's egg and the coordinates its marks are painted in. Head, wings, tail
    // and legs are set in the bird's own axes and stay put, so they need adjusting by hand if this
    // changes.
    f.pitch = 32;
    f.head = {1.0, 0.75, 0};
    f.headRadii = {0.44, 0.4, 0.38};
    f.headYaw = 6;
    f.headPitch = -12;
    f.neck = 0.45;
    f.billLength = 0.36;
    f.billBase = 0.1;
    f.billTip = 0.02;
    f.billLevel = -0.1;
    f.billDrop = 0.05;
    f.eyeRadius = 0.08;
    f.shoulder = {0.5, 0.25, 0.42};
    f.wingTip = {-1.25, -0.1, 0.32};
    f.wingHeight = 0.42;
    f.tailRoot = {-0.9, -0.15, 0};
    f.tailTip = {-2.2, -0.8, 0};
    f.tailRootWidth = 0.2;
    f.tailTipWidth = 0.3;
    f.hip = {0.15, -0.4, 0.2};
    // Before the bird's slight pitch the foot comes to 6.6 - 1.25 * 5.2 = 0.1, about ground level.
    // Change this, the size or the bird's height together, or it floats or sinks.
    f.foot = {0.45, -1.25, 0.22};
    f.legRadius = 0.055;
    f.toeLength = 0.35;
    return f;
}

class ThrushScene : public BirdScene {
public:
    // The bird's feet on the ground at height 0.
    ThrushScene() : BirdScene(Bird(thrushForm(), V3{-4.5, 6.6, 0}, -28, 5.2, 4), 0.12, 0.45)
    {
        camera = {V3{0, 26, 520}, V3{2, 8.5, 0}, 26, 0, 34};
        light = {V3{-0.5, 0.75, 0.6}, 0.75, 0.25, 0.45, 0.7, 0.3};
        occlusionScale = 3;
    }

    Surface field(V3 p) const override
    {
        // Height is left out of the noise, so the ground has a single level at each x and z.
        const double ground = p.y - 0.6 * fbm(V3{p.x * 0.3, 0, p.z * 0.3}, 3, 0x6Eu);
        // The bank is a wide ellipsoid far behind the bird, its top at -8 + 34 = 26, blended into
        // the ground; tufts are added only beyond z = -100.
        const double bank = smin(ground, sdEllipsoid(p - V3{-20, -8, -170}, V3{220, 34, 40}), 18) -
                            (p.z < -100 ? 2.5 * fbm(p * 0.1, 2, 0x6Fu) : 0);
        const double soil = ground - (ground < 1 ? 0.4 * pebbles(p) : 0);
        // The bank's distance includes the ground, so away from the ellipsoid the two nearly
        // agree. The 0.01 margin gives such ties to the soil.
        return closer(bird_.field(p), bank < soil - 0.01 ? Surface{bank, Bank} : Surface{soil, Soil});
    }

    Look look(V3 p, V3, int m) const override
    {
        // Uses the same pebbles as the field, so the paler patches fall exactly on the raised
        // stones.
        if (m == Soil)
            return {0.3 + 0.14 * fbm(p * 0.8, 3, 0x70u) + 0.12 * pebbles(p), 0, 0, 0};
        if (m == Bank) {
            const double tufts = fbm(V3{p.x * 0.15, p.y * 0.1, p.z * 0.15}, 3, 0x71u);
            return {0.22 + 0.2 * tufts, 0, 0.3, 0};
        }
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Soil)
            return 0.3 * fbm(p * 2, 2, 0x72u);
        // Noise changing five times more slowly in height than sideways draws the bank's grain out
        // upright, like blades.
        if (m == Bank)
            return 0.1 * fbm(V3{p.x * 2, p.y * 0.4, p.z * 2}, 2, 0x73u);
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.35 + 0.15 * fbm(V3{sx * 3, sy * 3, 0}, 3, 0x74u) - 0.1 * sy;
    }

private:
    // Small stones and crumbs of earth, standing slightly out of the ground.
    static double pebbles(V3 p)
    {
        // Height is fixed at 0 here too, so a stone's shape and tone agree wherever the column is
        // sampled.
        const Cell c = cells(V3{p.x * 0.7, 0, p.z * 0.7}, 0x75u);
        return smoothstep(0.45, 0.2, c.distance) * c.id;
    }

    // Dusky thrush: a broad creamy stripe over the eye, blackish cheek, white throat with a dark
    // stripe beside it, a breast band of black spots, spotted flanks, white belly, dark brown
    // back and rufous wings.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 6, f.p.y * 12, f.p.z * 12}, 3, 0x7A8u);
        if (f.part == Wing) {
            const double edges = smoothstep(0.4, 0.7, fbm(V3{f.p.x * 7, f.p.y * 3, 0}, 2, 0x7A9u));
            return mix(0.42, 0.22, edges) + 0.04 * fine;
        }
        if (f.part == Tail)
            return 0.15 + 0.04 * fine;
        const Cell spots = cells(V3{f.p.x * 5, f.p.y * 7, f.p.z * 5}, 0x7AAu);
        const double spot = smoothstep(0.42, 0.3, spots.distance);
        // Reaches past the head to 1.35 radii so that its marks run on over the blended neck.
        if (f.part == Head || length(h) < 1.35) {
            const double brow = band(h.y, 0.28, 0.52, 0.06) * smoothstep(0.1, 0.3, az) * smoothstep(-0.9, -0.5, h.x);
            const double cheek = band(h.y, -0.35, 0.25, 0.08) * smoothstep(0.35, 0.6, az) * band(h.x, -0.7, 0.45, 0.12);
            const double throat = smoothstep(-0.25, -0.5, h.y) * smoothstep(0.6, 0.2, az);
            const double malar = band(az, 0.45, 0.62, 0.05) * smoothstep(-0.3, -0.5, h.y);
            double a = 0.2 + 0.05 * fine;
            a = mix(a, 0.85, brow);
            // Held back by the brow, so the soft edge where they meet does not darken the pale
            // stripe.
            a = mix(a, 0.06, cheek * (1 - brow));
            a = mix(a, 0.88, throat);
            // The malar stripe is placed by distance from the midline, along the throat's fading
            // edge, and goes on after the throat so as not to be whitened.
            return mix(a, 0.08, malar);
        }
        const double back = smoothstep(0.05, 0.4, f.b.y);
        const double breast = band(f.b.x, 0.15, 0.75, 0.15) * smoothstep(0.5, 0.1, f.b.y);
        const double flank = smoothstep(0.3, -0.4, f.b.x) * band(f.b.y, -0.6, 0.2, 0.2);
        double a = 0.86 + 0.05 * fine;
        // Spots cover breast and flanks, then the breast alone gets a dark wash. Leaving out the
        // fine noise, full breast between spots goes from 0.86 to 0.43, while a spot stays at
        // 0.08; a flank spot reaches about 0.24.
        a = mix(a, 0.08, spot * std::max(breast, flank * 0.8));
        a = mix(a, 0.08, breast * 0.55);
        return mix(a, 0.2 + 0.05 * fine, back);
    }
};

} // namespace

std::unique_ptr<Scene> duskyThrushScene() { return std::make_unique<ThrushScene>(); }

} // namespace photo
