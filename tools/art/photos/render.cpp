#include "render.h"

#include "fmath.h"
#include "rows.h"

#include <algorithm>

namespace photo {
namespace {

struct View {
    V3 eye, forward, right, up;
    double halfHeight; // tangent of half the vertical angle of view
    double aspect;

    View(const Camera &c, int width, int height)
        : eye(c.eye), forward(normalize(c.target - c.eye)),
          right(normalize(cross(forward, V3{0, 1, 0}))), up(cross(right, forward)),
          halfHeight(c.frameHeight / 2 / length(c.target - c.eye)),
          aspect(static_cast<double>(width) / height)
    {
    }

    V3 ray(double sx, double sy) const
    {
        return normalize(forward + right * ((2 * sx - 1) * halfHeight * aspect) + up * ((1 - 2 * sy) * halfHeight));
    }
};

class Tracer {
public:
    Tracer(const Scene &scene, double pixelAngle) : s_(scene), pixelAngle_(pixelAngle) {}

    // Marches from the eye; true with t and the surface on a hit.
    bool march(V3 eye, V3 dir, double &t, Surface &hit) const
    {
        t = 0;
        for (int i = 0; i < 300 && t < s_.reach; ++i) {
            hit = s_.field(eye + dir * t);
            if (hit.distance < t * pixelAngle_ * 0.2 + 1e-4)
                return true;
            t += hit.distance * 0.85; // the shapes' distances are bounds, not always exact
        }
        return false;
    }

    V3 normal(V3 p, double e) const
    {
        const V3 a{1, -1, -1}, b{-1, -1, 1}, c{-1, 1, -1}, d{1, 1, 1};
        return normalize(a * s_.field(p + a * e).distance + b * s_.field(p + b * e).distance +
                         c * s_.field(p + c * e).distance + d * s_.field(p + d * e).distance);
    }

    // Tilts the normal by the slope of the surface's fine relief, measured over a pixel.
    V3 relieved(V3 p, V3 n, int material, double e) const
    {
        const auto h = [&](V3 q) { return s_.relief(q, material); };
        const V3 g = V3{h(p + V3{e, 0, 0}) - h(p - V3{e, 0, 0}), h(p + V3{0, e, 0}) - h(p - V3{0, e, 0}),
                        h(p + V3{0, 0, e}) - h(p - V3{0, 0, e})} / (2 * e);
        return normalize(n - (g - n * dot(g, n)));
    }

    // How much of the key light reaches p, with soft edges where a shape nearly hides it.
    double shadow(V3 p, V3 toLight) const
    {
        const double k = s_.light.softness;
        double lit = 1, t = 0.02 * s_.occlusionScale;
        for (int i = 0; i < 48 && t < 400; ++i) {
            const double h = s_.field(p + toLight * t).distance;
            lit = std::min(lit, k * h / t);
            if (lit < 0.002)
                return 0;
            t += std::clamp(h, 0.02 * s_.occlusionScale, 20.0);
        }
        return smoothstep(0, 1, lit);
    }

    double occlusion(V3 p, V3 n) const
    {
        double occ = 0, weight = 1;
        for (int i = 1; i <= 5; ++i) {
            const double h = s_.occlusionScale * 0.12 * i;
            occ += (h - s_.field(p + n * h).distance) * weight;
            weight *= 0.7;
        }
        return clamp01(1 - 1.6 * occ / s_.occlusionScale);
    }

    double shade(V3 p, V3 dir, double t, int material) const
    {
        const Light &L = s_.light;
        const double e = std::max(1e-4, t * pixelAngle_ * 0.5);
        const V3 geometric = normal(p, e);
        const V3 n = relieved(p, geometric, material, std::max(1e-4, t * pixelAngle_));
        const Look look = s_.look(p, n, material);
        const V3 toKey = normalize(L.toKey);
        const V3 lifted = p + geometric * (e * 4);

        const double facing = std::max(0.0, (dot(n, toKey) + L.wrap) / (1 + L.wrap));
        const double lit = facing > 0 ? shadow(lifted, toKey) : 0;
        const double ao = occlusion(lifted, geometric);
        const double direct = L.key * facing * lit;
        const double fill = (L.sky * (0.5 + 0.5 * n.y) + L.ground * (0.5 - 0.5 * n.y)) * ao;

        const double grazing = 1 - std::max(0.0, -dot(n, dir));
        const double rim = look.sheen * grazing * grazing * grazing * (L.sky * ao + 0.5 * direct);
        const V3 mirror = dir - n * (2 * dot(dir, n));
        const double glint = look.gloss * (3 * L.key * lit * smoothstep(0.975, 0.993, dot(mirror, toKey)) +
                                           0.25 * L.sky * ao * smoothstep(-0.2, 1.0, mirror.y));
        return look.albedo * (direct + fill) + rim + glint + look.glow;
    }

private:
    const Scene &s_;
    double pixelAngle_;
};

} // namespace

Film render(const Scene &scene, int width, int height, int samples)
{
    Film film(width, height);
    const View view(scene.camera, width, height);
    const Tracer tracer(scene, 2 * view.halfHeight / height);
    const double share = 1.0 / (samples * samples);

    forEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            double radiance = 0, depth = FarDepth, bird = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const double sx = (x + (i + 0.5) / samples) / width;
                    const double sy = (y + (j + 0.5) / samples) / height;
                    const V3 dir = view.ray(sx, sy);
                    double t = 0;
                    Surface hit{};
                    if (tracer.march(view.eye, dir, t, hit)) {
                        radiance += tracer.shade(view.eye + dir * t, dir, t, hit.material) * share;
                        depth = std::min(depth, t * dot(dir, view.forward));
                        if (scene.isBird(hit.material))
                            bird += share;
                    } else {
                        radiance += scene.backdrop(dir, sx, sy) * share;
                    }
                }
            const std::size_t i = film.index(x, y);
            film.radiance[i] = radiance;
            film.depth[i] = depth;
            film.bird[i] = bird;
        }
    });
    return film;
}

} // namespace photo
