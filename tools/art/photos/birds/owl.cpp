// An Ural owl's face seen from the front and close up, filling the frame: the round facial disc
// in two shallow bowls, a dark eye in each across the middle, the hooked bill at the bottom
// centre, a plain pale background only in the top corners.
#include "scenes.h"

#include "fmath.h"
#include "noise.h"

#include <cmath>

namespace photo {
namespace {

enum : int { Feathers, Eye, Bill, Backdrop };

constexpr V3 HeadCentre{0, -3.5, -4};
constexpr V3 EyeAt{4.1, 1.2, 8.1};

class OwlScene : public Scene {
public:
    OwlScene()
    {
        camera = {V3{-6, 10, 260}, V3{0.2, -1.2, 0}, 15.5, 0, 10};
        light = {V3{-0.5, 0.75, 0.7}, 0.75, 0.25, 0.5, 0.7, 0.3};
        occlusionScale = 3;
    }

    Surface field(V3 p) const override
    {
        const V3 m{std::abs(p.x), p.y, p.z};
        double head = sdEllipsoid(p - HeadCentre, V3{12.6, 11.6, 11});
        head = smin(head, sdEllipsoid(p - V3{0, -17, -9}, V3{17, 14, 12}), 6);
        // The facial disc: a shallow bowl round each eye, meeting in a ridge above the bill.
        const double bowl = -(length(m - V3{4.6, 0.8, 24.3}) - 15.8);
        head = smax(head, bowl, 2.2);
        if (head < 1.5)
            head += 0.25 * (fbm(V3{p.x * 0.9, p.y * 0.6, p.z * 0.9}, 2, 0x0F1u) - 0.5);
        const double eye = length(m - EyeAt) - 1.55;
        // The hooked bill: down and out from between the eyes, then curling back at the tip.
        const double bill = std::min(sdTaper(p, V3{0, -1.8, 9.0}, V3{0, -3.9, 10.5}, 1.0, 0.55),
                                     sdTaper(p, V3{0, -3.9, 10.5}, V3{0, -5.3, 9.9}, 0.55, 0.12));
        Surface s{head, Feathers};
        s = closer(s, {eye, Eye});
        return closer(s, {bill, Bill});
    }

    Look look(V3 p, V3, int m) const override
    {
        if (m == Eye)
            return {0.02, 1.0, 0, 0};
        if (m == Bill)
            return {0.38, 0.12, 0, 0};
        return {feathers(p), 0, 0.3, 0};
    }

    double relief(V3 p, int m) const override
    {
        if (m != Feathers)
            return 0;
        return 0.08 * fbm(V3{p.x * 1.5, p.y * 0.7, p.z * 1.5}, 3, 0x0F2u);
    }

    double backdrop(V3, double sx, double sy) const override { return 0.8 + 0.08 * sx - 0.05 * sy; }

    bool isBird(int m) const override { return m != Backdrop; }

private:
    // Ural owl: a plain grey-brown facial disc of fine lines radiating from the eyes, darker close
    // round each eye, a dark-edged rim, and pale crown and breast feathers with dark streaks.
    static double feathers(V3 p)
    {
        const V3 m{std::abs(p.x), p.y, p.z};
        const double fromEye = length(V3{m.x - EyeAt.x, m.y - EyeAt.y, 0});
        const double angle = atan2r(m.y - EyeAt.y, m.x - EyeAt.x);
        const double rays = 0.5 + 0.5 * sinr(angle * 52 + 6 * fbm(p * 0.6, 2, 0x0F3u));
        const double disc = smoothstep(9.8, 8.8, fromEye) * smoothstep(2.0, 6.0, p.z);
        const double rim = band(fromEye, 8.6, 10.0, 0.4) * smoothstep(0.0, 4.0, p.z) * smoothstep(-9, -4, p.y);
        const double ring = smoothstep(3.2, 1.9, fromEye);
        const double streaks = band(fbm(V3{p.x * 1.8, p.y * 0.3, p.z * 1.8}, 3, 0x0F4u), 0.64, 0.7, 0.03);
        const double brow = smoothstep(1.5, 0.4, std::abs(p.x)) * band(p.y, -3, 6, 1) * smoothstep(6, 9, p.z);
        double a = mix(0.62, 0.3, streaks);  // crown and breast
        a = mix(a, 0.6 - 0.07 * rays, disc); // the disc
        a = mix(a, 0.33, ring * disc);       // darker round the eye
        a = mix(a, 0.72, brow);              // pale ridge between the eyes
        return mix(a, 0.22, rim);            // the rim
    }
};

} // namespace

std::unique_ptr<Scene> owlScene() { return std::make_unique<OwlScene>(); }

} // namespace photo
