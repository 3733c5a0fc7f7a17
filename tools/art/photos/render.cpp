#include "render.h"

#include "fmath.h"
#include "frame.h"
#include "rows.h"

#include <algorithm>

namespace photo {
namespace {

struct View {
    V3 eye, forward, right, up;
    double halfHeight; // tangent of half the vertical angle of view
    double aspect;

    View(const Camera &c, int width, int height)
        : eye(c.eye), forward(normalize(c.target - c.eye)), right(normalize(cross(forward, V3{0, 1, 0}))),
          up(cross(right, forward)), halfHeight(c.frameHeight / 2 / length(c.target - c.eye)),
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
    Tracer(const Scene &scene, double pixelAngle)
        : s_(scene), pixelAngle_(pixelAngle),
          focus_(scene.camera.focus > 0 ? scene.camera.focus : length(scene.camera.target - scene.camera.eye))
    {
    }

    // How far a pixel's cone can go from the eye before it nears any surface: no ray inside the
    // pixel meets anything sooner, so its rays may all start there.
    double approach(V3 eye, V3 centre) const
    {
        double t = 0;
        for (int i = 0; i < 300 && t < s_.reach; ++i) {
            const double gap = s_.field(eye + centre * t).distance - t * pixelAngle_ * 0.75;
            if (gap < closeEnough(t))
                return t;
            t += gap * 0.85;
        }
        return t;
    }

    // Marches from `t` on; true with t and the surface on a hit.
    bool march(V3 eye, V3 dir, double &t, Surface &hit) const
    {
        for (int i = 0; i < 300 && t < s_.reach; ++i) {
            hit = s_.field(eye + dir * t);
            if (hit.distance < closeEnough(t))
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
                        h(p + V3{0, 0, e}) - h(p - V3{0, 0, e})} /
                     (2 * e);
        return normalize(n - (g - n * dot(g, n)));
    }

    // How much of the key light reaches p. The light is a disc `spread` wide, sampled by a ray to
    // its centre and three round its edge, so that a thin twig dims it only as much as it hides.
    double shadow(V3 p, V3 toLight) const
    {
        const double spread = s_.light.spread;
        const Frame around = Frame::along(toLight);
        double sum = visible(p, toLight, 1.5 / spread);
        for (int i = 0; i < 3; ++i) {
            const double a = rad(120.0 * i + 30);
            const V3 edge = normalize(toLight + (around.y * cosr(a) + around.z * sinr(a)) * (spread * 0.7));
            sum += visible(p, edge, 1.5 / spread);
        }
        return sum / 4;
    }

    // One ray's share of light, with a soft edge of sharpness k where a shape nearly hides it.
    double visible(V3 p, V3 dir, double k) const
    {
        double lit = 1, t = 0.12 * s_.occlusionScale; // clear of the fine roughness of feathers
        for (int i = 0; i < 40 && t < 150; ++i) {
            const double h = s_.field(p + dir * t).distance;
            lit = std::min(lit, k * h / t);
            if (lit < 0.002)
                return 0;
            t += std::clamp(h, 0.03 * s_.occlusionScale, 20.0);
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
    // A fifth of a pixel, or more where the lens blurs so much that no one could tell.
    double closeEnough(double t) const
    {
        const double blur = s_.camera.blur * std::abs(t - focus_) / std::max(t, 1.0);
        return t * pixelAngle_ * 0.2 * (1 + blur) + 1e-4;
    }

    const Scene &s_;
    double pixelAngle_;
    double focus_;
};

} // namespace

Film render(const Scene &scene, int width, int height, int samples)
{
    samples = std::clamp(samples, 1, MaxSamples);
    Film film(width, height);
    const View view(scene.camera, width, height);
    const Tracer tracer(scene, 2 * view.halfHeight / height);
    const double share = 1.0 / (samples * samples);

    forEachRow(height, [&](int y) {
        for (int x = 0; x < width; ++x) {
            struct Ray {
                V3 dir;
                double t;
                Surface hit;
                bool met;
            };
            Ray rays[MaxSamples * MaxSamples];
            const int count = samples * samples;
            const V3 centre = view.ray((x + 0.5) / width, (y + 0.5) / height);
            const double start = tracer.approach(view.eye, centre);
            bool alike = true;
            for (int k = 0; k < count; ++k) {
                Ray &r = rays[k];
                r.dir =
                    view.ray((x + (k % samples + 0.5) / samples) / width, (y + (k / samples + 0.5) / samples) / height);
                r.t = start;
                r.met = tracer.march(view.eye, r.dir, r.t, r.hit);
                alike = alike && r.met && r.hit.material == rays[0].hit.material &&
                        std::abs(r.t - rays[0].t) < 0.01 * rays[0].t;
            }
            double radiance = 0, depth = FarDepth, bird = 0;
            for (int k = 0; k < count; ++k) {
                const Ray &r = rays[k];
                if (r.met) {
                    depth = std::min(depth, r.t * dot(r.dir, view.forward));
                    if (scene.isBird(r.hit.material))
                        bird += share;
                }
            }
            if (alike) {
                // All the rays meet one smooth surface: light it once, at the pixel's centre.
                double t = start;
                Surface hit{};
                radiance = tracer.march(view.eye, centre, t, hit)
                               ? tracer.shade(view.eye + centre * t, centre, t, hit.material)
                               : tracer.shade(view.eye + rays[0].dir * rays[0].t, rays[0].dir, rays[0].t,
                                              rays[0].hit.material);
            } else {
                for (int k = 0; k < count; ++k) {
                    const Ray &r = rays[k];
                    const double sx = (x + (k % samples + 0.5) / samples) / width;
                    const double sy = (y + (k / samples + 0.5) / samples) / height;
                    radiance += share * (r.met ? tracer.shade(view.eye + r.dir * r.t, r.dir, r.t, r.hit.material)
                                               : scene.backdrop(r.dir, sx, sy));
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
