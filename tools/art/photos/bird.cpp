#include "bird.h"

#include "noise.h"

#include <algorithm>
#include <cmath>

namespace photo {
namespace {

// The form is the same on both sides: points on the left are measured as their mirror images.
V3 mirrored(V3 q) { return {q.x, q.y, std::abs(q.z)}; }

// A flat tail: a slab of half-thickness `thick` whose half-width grows from w0 at its root to w1 at
// its tip, rounded by its thickness. q is in the tail's frame, x from 0 to `length`.
double tailSlab(V3 q, double length, double w0, double w1, double thick)
{
    const double halfWidth = w0 + (w1 - w0) * std::clamp(q.x / length, 0.0, 1.0);
    const double qx = std::abs(q.x - length / 2) - length / 2;
    const double qz = std::abs(q.z) - halfWidth;
    const double outside = std::sqrt(std::max(qx, 0.0) * std::max(qx, 0.0) + std::max(qz, 0.0) * std::max(qz, 0.0));
    const double across = outside + std::min(std::max(qx, qz), 0.0);
    const double flat = std::abs(q.y) - thick;
    const double a = std::max(across, 0.0), b = std::max(flat, 0.0);
    return std::sqrt(a * a + b * b) + std::min(std::max(across, flat), 0.0) - thick * 0.5;
}

} // namespace

Bird::Bird(const BirdForm &form, V3 at, double yaw, double size, double pitch, double roll)
    : f_(form), at_(at), turn_(Frame::turned(yaw, pitch, roll)), bodyFrame_(Frame::turned(0, form.pitch)),
      headFrame_(Frame::turned(form.headYaw, form.headPitch, form.headRoll)),
      wingFrame_(Frame::along(form.wingTip - form.shoulder)), tailFrame_(Frame::along(form.tailTip - form.tailRoot)),
      size_(size)
{
    // The eye sits on the head's surface, sunk by half its radius.
    const double a = rad(f_.eyeAngle), e = rad(f_.eyeRise);
    const V3 u{cosr(a) * cosr(e), sinr(e), sinr(a) * cosr(e)};
    const V3 onSurface = u / length(u / f_.headRadii);
    eye_[0] = onSurface - u * (f_.eyeRadius * 0.5);
    eye_[1] = {eye_[0].x, eye_[0].y, -eye_[0].z};

    billFrom_ = V3{f_.headRadii.x * 0.5, f_.billLevel * f_.headRadii.y, 0};
    billTo_ = V3{f_.headRadii.x + f_.billLength, (f_.billLevel - f_.billDrop) * f_.headRadii.y, 0};
    wingLength_ = length(f_.wingTip - f_.shoulder);
    tailLength_ = length(f_.tailTip - f_.tailRoot);

    const double headReach = length(f_.head) + f_.headRadii.x + f_.billLength + 0.3;
    bound_ = std::max({headReach, std::max({f_.body.x, f_.body.y, f_.body.z}), length(f_.tailTip) + f_.tailTipWidth,
                       length(f_.foot) + f_.toeLength, length(f_.wingTip) + f_.wingHeight});
    for (const Plume &c : f_.crest)
        bound_ = std::max(bound_, length(f_.head) + length(c.to) * f_.headRadii.y + c.rTo);
    bound_ += 0.2;
}

Bird::Parts Bird::parts(V3 q) const
{
    Parts s{};
    const V3 qm = mirrored(q);
    const V3 hq = headFrame_.in(q - f_.head);
    const V3 hqm = mirrored(hq);

    s.d[Body] = sdEllipsoid(bodyFrame_.in(q), f_.body);
    s.d[Head] = sdEllipsoid(hq, f_.headRadii);
    const V3 wingMid = (f_.shoulder + f_.wingTip) / 2;
    s.d[Wing] = sdEllipsoid(wingFrame_.in(qm - wingMid), V3{wingLength_ / 2, f_.wingHeight, f_.wingThick});
    s.d[Tail] = tailSlab(tailFrame_.in(q - f_.tailRoot), tailLength_, f_.tailRootWidth, f_.tailTipWidth, f_.tailThick);
    s.d[Bill] = sdTaper(hq, billFrom_, billTo_, f_.billBase, f_.billTip);
    s.d[Eye] = length(hqm - eye_[0]) - f_.eyeRadius;

    const double toe = f_.legRadius * 0.8;
    double leg = sdCapsule(qm, f_.hip, f_.foot, f_.legRadius);
    leg = std::min(leg, sdCapsule(qm, f_.foot, f_.foot + V3{f_.toeLength, -0.02, 0.04}, toe));
    leg = std::min(leg, sdCapsule(qm, f_.foot, f_.foot + V3{-f_.toeLength * 0.7, -0.02, 0}, toe));
    leg = std::min(leg, sdCapsule(qm, f_.foot, f_.foot + V3{f_.toeLength * 0.6, -0.02, f_.toeLength * 0.45}, toe));
    s.d[Leg] = leg;

    double crest = 1e9;
    const double r = f_.headRadii.y;
    for (const Plume &c : f_.crest)
        crest = std::min(crest, sdTaper(hq, c.from * r, c.to * r, c.rFrom * r, c.rTo * r));
    s.d[Crest] = crest;
    return s;
}

int Bird::Parts::nearest() const
{
    int n = Body;
    for (int i = Head; i < SceneMaterial; ++i)
        if (d[i] < d[n])
            n = i;
    return n;
}

Surface Bird::field(V3 world) const
{
    const V3 q = own(world);
    const double far = length(q) - bound_;
    // Well away from the bird its bounding sphere stands in for it. The margin is wide, so that a
    // soft shadow's ray grazing the sphere finds it too far off to dim the light, and draws no ring.
    if (far > 1.0)
        return {far * size_, Body};
    const Parts s = parts(q);
    double d = smin(s.d[Body], s.d[Head], f_.neck);
    d = smin(d, s.d[Wing], 0.06);
    d = smin(d, s.d[Tail], 0.08);
    d = smin(d, s.d[Bill], 0.05);
    d = std::min(d, s.d[Eye]);
    d = smin(d, s.d[Leg], 0.06);
    d = smin(d, s.d[Crest], 0.06);
    // Loose feathers roughen the outline, but not the eyes, the bill or the legs.
    if (d < 0.2) {
        const double feathered = smoothstep(0.0, 0.08, std::min({s.d[Eye], s.d[Bill], s.d[Leg]}));
        d += f_.fluff * feathered * (fbm(q * 9, 2, 0xF1FFu) - 0.5) * 2;
    }
    return {d * size_, s.nearest()};
}

Feather Bird::locate(V3 world) const
{
    const V3 q = own(world);
    const Parts s = parts(q);
    const int nearest = s.nearest();
    int next = nearest == Body ? Head : Body;
    for (int i = Body; i < SceneMaterial; ++i)
        if (i != nearest && s.d[i] < s.d[next])
            next = i;
    const V3 wq = wingFrame_.in(mirrored(q) - f_.shoulder);
    return {static_cast<Part>(nearest),
            static_cast<Part>(next),
            s.d[next] - s.d[nearest],
            q,
            headFrame_.in(q - f_.head) / f_.headRadii,
            bodyFrame_.in(q) / f_.body,
            V3{wq.x / wingLength_, wq.y / f_.wingHeight, wq.z}};
}

} // namespace photo
