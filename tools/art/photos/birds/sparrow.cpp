// A tree sparrow on the round end of a roof tile that comes in from the lower right, its head
// turned to the left; a curled ridge ornament far behind at the top right; soft grey beyond.
#include "scenes.h"

#include "noise.h"
#include "plumage.h"
#include "props.h"

#include <cmath>

namespace photo {
namespace {

enum : int { Tile = SceneMaterial, Ornament };

BirdForm sparrowForm()
{
    BirdForm f;
    f.body = {1.05, 0.68, 0.66};
    f.pitch = 16;
    f.head = {0.95, 0.6, 0};
    f.headRadii = {0.47, 0.44, 0.43};
    f.headYaw = -48;
    f.headPitch = 4;
    f.neck = 0.5;
    f.billLength = 0.22;
    f.billBase = 0.14;
    f.billTip = 0.02;
    f.billLevel = -0.1;
    f.billDrop = 0.06;
    f.eyeRadius = 0.08;
    f.shoulder = {0.5, 0.22, 0.44};
    f.wingTip = {-1.2, 0.0, 0.34};
    f.wingHeight = 0.42;
    f.tailRoot = {-0.9, -0.02, 0};
    f.tailTip = {-2.0, -0.42, 0};
    f.tailRootWidth = 0.22;
    f.tailTipWidth = 0.3;
    f.hip = {0.2, -0.4, 0.22};
    f.foot = {0.25, -0.92, 0.22};
    return f;
}

double length2(double a, double b) { return std::sqrt(a * a + b * b); }

class SparrowScene : public BirdScene {
public:
    SparrowScene() : BirdScene(Bird(sparrowForm(), V3{-4.5, 0, 0}, 240, 3.1), 0.05, 0.4)
    {
        camera = {V3{0, 14, 320}, V3{0.5, -1.5, 0}, 16.5, 0, 11};
        light = {V3{-0.6, 0.8, 0.7}, 0.75, 0.25, 0.5, 0.7, 0.32};
        occlusionScale = 2.5;
        tileAxis_ = Frame::along(V3{1, -0.32, -0.5});
        tileEnd_ = bird_.place(V3{0.25, -0.95, 0}) - V3{0, TileRadius, 0} - tileAxis_.x * 3.0;
        // The three commas standing out of the tile's round face.
        for (int k = 0; k < 3; ++k) {
            std::vector<V3> comma;
            for (int i = 0; i <= 4; ++i) {
                const double a = rad(120.0 * k + 50.0 * i);
                const double r = 1.0 + 0.8 * i;
                comma.push_back(V3{-0.2, r * cosr(a), r * sinr(a)});
            }
            face_.addCurve(comma, 0.55, 0.15, 8);
        }
        // The ridge ornament far behind: the ridge comes in from the right and curls up over itself.
        std::vector<V3> curl{{34, -2, -160}, {22, -2, -160}, {15, -1.5, -160}};
        for (int i = 1; i <= 9; ++i) {
            const double a = rad(-90.0 - 40.0 * i);
            const double r = 3.6 - 0.28 * i;
            curl.push_back(V3{13 + r * cosr(a), 1.6 + r * sinr(a), -160});
        }
        ornament_.addCurve(curl, 2.0, 0.7, 36);
    }

    Surface field(V3 p) const override
    {
        return closer(closer(bird_.field(p), {roof(p), Tile}), {ornament_.field(p), Ornament});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Tile) {
            const double mottle = fbm(p * 0.5, 4, 0x711Eu);
            return {0.2 + 0.1 * mottle, 0.08, 0, 0};
        }
        if (m == Ornament)
            return {0.2, 0.06, 0, 0};
        return birdLookAt(p);
    }

    double relief(V3 p, int m) const override
    {
        if (m == Tile || m == Ornament)
            return (fbm(p * 2.5, 2, 0x7u) - 0.5) * 0.03;
        return featherRelief(bird_, p);
    }

    double backdrop(V3, double sx, double sy) const override
    {
        return 0.42 + 0.05 * sy - 0.03 * sx + 0.04 * fbm(V3{sx * 2.5, sy * 2.5, 0}, 3, 0xB6u);
    }

private:
    static constexpr double TileRadius = 6.5;

    // A line of round tiles ending in a round face under the sparrow.
    double roof(V3 p) const
    {
        const V3 q = tileAxis_.in(p - tileEnd_);
        double tube = sdCylinderX(q - V3{2.5, 0, 0}, 200, TileRadius - 0.4);
        // Each tile's front lip stands a little proud of the one it overlaps.
        tube -= 0.35 * smoothstep(2.0, 0.0, std::fmod(q.x + 600, 32.0));
        double d = std::min(tube, sdCylinderX(q, 2.8, TileRadius));
        // The face is sunk inside a raised rim, the commas standing out of it.
        const double hollow = std::max(std::abs(q.x) - 0.5, length2(q.y, q.z) - (TileRadius - 1.0));
        d = smax(d, -hollow, 0.25);
        return std::min(d, face_.field(q));
    }

    // Tree sparrow: chestnut crown and nape, white cheek with a black spot, black chin and bib,
    // white half-collar, streaked brown back, wings with two thin white bars, grey-buff below.
    double plumage(const Feather &f) const override
    {
        const V3 h = f.h;
        const double az = std::abs(h.z);
        const double fine = fbm(V3{f.p.x * 7, f.p.y * 14, f.p.z * 14}, 3, 0x5A7u);
        if (f.part == Wing) {
            const double bars =
                std::max(band(f.w.x, 0.12, 0.17, 0.02), band(f.w.x, 0.3, 0.34, 0.02)) * smoothstep(0.1, 0.5, f.w.y);
            const double centres = smoothstep(0.45, 0.62, fbm(V3{f.p.x * 5, f.p.y * 9, 0}, 2, 0x3Bu));
            const double primaries = smoothstep(0.55, 0.75, f.w.x) * smoothstep(0.2, -0.3, f.w.y);
            return mix(mix(mix(0.4, 0.09, centres), 0.85, bars), 0.12, primaries);
        }
        if (f.part == Tail)
            return 0.2 + 0.05 * fine;
        if (f.part == Body && length(h) > 1.6) {
            // The back streaked brown and black, the underside pale grey-buff.
            const double back = smoothstep(-0.15, 0.35, f.b.y);
            const double streaks = smoothstep(0.52, 0.66, fbm(V3{f.p.x * 3, f.p.z * 11, f.p.y * 2}, 3, 0x9Cu));
            return mix(0.64 + 0.06 * fine, mix(0.42, 0.08, streaks), back);
        }
        const double crown = smoothstep(0.05, 0.2, h.y - 0.12 * h.x + 0.1 * smoothstep(0.0, -0.8, h.x));
        const double cheek = smoothstep(0.15, 0.3, az) * (1 - crown);
        const double spot = 1 - smoothstep(0.14, 0.22, length(V3{h.x + 0.25, h.y + 0.22, (az - 0.92) * 0.6}));
        const double lore = band(h.x, 0.5, 1.5, 0.07) * band(h.y, -0.25, 0.2, 0.06);
        const double bib = smoothstep(0.1, 0.35, h.x) * smoothstep(-0.3, -0.5, h.y) * smoothstep(0.7, 0.4, az);
        const double collar =
            smoothstep(-0.2, -0.6, h.x) * band(h.y, -0.7, -0.05, 0.1) * smoothstep(1.25, 1.05, length(h));
        double a = mix(0.7, 0.3 + 0.06 * fine, crown);
        a = mix(a, 0.86, std::max(cheek, collar * (1 - crown)));
        a = mix(a, 0.05, std::max({spot, lore, bib}));
        // Below the head the throat and breast fade to the underside.
        return mix(a, 0.64 + 0.06 * fine, smoothstep(1.15, 1.6, length(h)));
    }

    Frame tileAxis_;
    V3 tileEnd_;
    Segments face_, ornament_;
};

} // namespace

std::unique_ptr<Scene> sparrowScene() { return std::make_unique<SparrowScene>(); }

} // namespace photo
