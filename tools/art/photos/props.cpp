/*
 * Builds perches and plants from simple distance shapes and answers how far a point is from them.
 * A prop is filled first, by its constructor or its add calls, which also grow bounds round the
 * shapes. A query tests those bounds, returns a cheap distance when the point is far off, and
 * otherwise takes the nearest of the shapes. Queries change no state, so the rendering threads can
 * share a finished prop.
 */
#include "props.h"

#include "noise.h"
#include "rng.h"

#include <algorithm>
#include <cmath>

namespace photo {

// Needs at least one point. With four points and t = 0.5, u is 1.5, so the result lies halfway
// between points 1 and 2.
V3 curvePoint(const std::vector<V3> &points, double t)
{
    const int last = static_cast<int>(points.size()) - 1;
    const double u = std::clamp(t, 0.0, 1.0) * last;
    // At t = 1 the floor would start a span past the end; held to the last span, s becomes 1 and
    // the curve lands on the last point.
    const int i = std::min(static_cast<int>(std::floor(u)), last - 1);
    const double s = u - i;
    // The end spans lack an outer neighbour, so the end point is repeated in its place.
    const auto at = [&](int k) { return points[static_cast<std::size_t>(std::clamp(k, 0, last))]; };
    const V3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    return 0.5 * (2 * p1 + (p2 - p0) * s + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (s * s) +
                  (3 * p1 - p0 - 3 * p2 + p3) * (s * s * s));
}

// The distance from p to the box from low to high, 0 inside it.
static double boxDistance(V3 p, V3 low, V3 high)
{
    // An axis adds nothing while p is between its two faces. For a box from 0 to 1, the point (4,
    // 5, 0.5) has gaps 3, 4 and 0, so the distance is 5.
    return length(V3{std::max({low.x - p.x, p.x - high.x, 0.0}), std::max({low.y - p.y, p.y - high.y, 0.0}),
                     std::max({low.z - p.z, p.z - high.z, 0.0})});
}

// Takes a chain with at least one piece, since the centre is an average over the pieces' ends.
void Segments::close(Chain chain)
{
    V3 sum{};
    for (const Piece &s : chain.pieces)
        sum = sum + s.a + s.b;
    chain.centre = sum / (2.0 * static_cast<double>(chain.pieces.size()));
    chain.bound = 0;
    // Each end counts with its own thickness; a sphere that holds both round ends holds the taper
    // between them too.
    for (const Piece &s : chain.pieces)
        chain.bound = std::max({chain.bound, length(s.a - chain.centre) + s.ra, length(s.b - chain.centre) + s.rb});
    const V3 r{chain.bound, chain.bound, chain.bound};
    const V3 lo = chain.centre - r, hi = chain.centre + r;
    low_ = {std::min(low_.x, lo.x), std::min(low_.y, lo.y), std::min(low_.z, lo.z)};
    high_ = {std::max(high_.x, hi.x), std::max(high_.y, hi.y), std::max(high_.z, hi.z)};
    chains_.push_back(std::move(chain));
}

void Segments::addCurve(const std::vector<V3> &points, double r0, double r1, int pieces)
{
    Chain chain;
    for (int i = 0; i < pieces; ++i) {
        // Neighbouring pieces share an end and its radius, so the chain has no gap or step. From
        // r0 = 2 to r1 = 1 in four pieces, the second runs from 1.75 to 1.5.
        const double t0 = static_cast<double>(i) / pieces, t1 = static_cast<double>(i + 1) / pieces;
        chain.pieces.push_back(
            {curvePoint(points, t0), curvePoint(points, t1), r0 + (r1 - r0) * t0, r0 + (r1 - r0) * t1});
    }
    close(std::move(chain));
}

// Adds one chain and, while depth is above 0, two smaller twigs that do the same: depth 2 gives 1
// + 2 + 4 = 7 chains.
void Segments::addTwigs(V3 root, V3 heading, double length, double radius, int depth, std::uint64_t seed)
{
    art::Rng rng(seed);
    const auto wobble = [&](double amount) {
        // Braces fix the order of the three draws as x, y, z, which parentheses would not.
        return V3{rng.uniform(-amount, amount), rng.uniform(-amount, amount), rng.uniform(-amount, amount)};
    };
    Chain chain;
    V3 at = root, dir = normalize(heading);
    constexpr int Steps = 4;
    for (int i = 0; i < Steps; ++i) {
        dir = normalize(dir + wobble(0.35));
        const V3 next = at + dir * (length / Steps);
        // The radius ends at 0.55 of its start, the very thickness with which the twig continuing
        // from the tip begins.
        const double ra = radius * (1 - 0.45 * i / Steps), rb = radius * (1 - 0.45 * (i + 1) / Steps);
        chain.pieces.push_back({at, next, ra, rb});
        at = next;
    }
    // The halfway joint, where the side twig forks off, has to be read before the chain is moved
    // away.
    const V3 mid = chain.pieces[1].b;
    close(std::move(chain));
    if (depth <= 0)
        return;
    addTwigs(at, dir + wobble(0.9), length * 0.7, radius * 0.55, depth - 1, rng.next());
    addTwigs(mid, dir + wobble(1.3), length * 0.55, radius * 0.5, depth - 1, rng.next());
}

double Segments::field(V3 p) const
{
    // Far from the box round every chain, the distance to the box will do.
    const double outside = boxDistance(p, low_, high_);
    // With no chains the box is inside out and the distance enormous, so an empty prop is never
    // hit.
    if (outside > 1)
        return outside;
    double best = 1e9;
    for (const Chain &c : chains_) {
        // Nothing in the chain is nearer than its sphere, so it cannot improve on best.
        if (length(p - c.centre) - c.bound > best)
            continue;
        for (const Piece &s : c.pieces)
            best = std::min(best, sdTaper(p, s.a, s.b, s.ra, s.rb));
    }
    return best;
}

Blossom::Blossom(V3 centre, V3 facing, double radius, double turn)
    : centre_(centre), frame_(Frame::along(facing)), radius_(radius)
{
    for (int k = 0; k < 5; ++k) {
        const double a = rad(turn + 72.0 * k);
        const V3 out = frame_.y * cosr(a) + frame_.z * sinr(a);
        const V3 y = normalize(out + frame_.x * 0.35); // petals cup forward
        // Taking out the part of the facing direction that lies along y leaves x square to the
        // petal's length, as its thin axis.
        const V3 x = normalize(frame_.x - y * dot(frame_.x, y));
        petal_[k] = {x, y, cross(x, y)};
    }
}

double Blossom::petals(V3 p) const
{
    // Petals end at radius_ from the centre, so the sphere of 1.1 radii encloses them and this
    // distance is at least 0.2 radii.
    if (length(p - centre_) > radius_ * 1.3)
        return length(p - centre_) - radius_ * 1.1;
    double d = 1e9;
    // Moved out by half a radius with a half-length of 0.5, each petal runs from the centre to
    // radius_.
    for (const Frame &f : petal_)
        d = std::min(d, sdEllipsoid(f.in(p - centre_ - f.y * (radius_ * 0.5)), V3{0.06, 0.5, 0.43} * radius_));
    return d;
}

double Blossom::heart(V3 p) const
{
    const double r = radius_;
    // The stamens' tips reach about 0.56 r from the centre, within the 0.7 r sphere used here.
    if (length(p - centre_) > r * 0.9)
        return length(p - centre_) - r * 0.7;
    double d = sdSphere(p, centre_ + frame_.x * (0.04 * r), 0.14 * r);
    for (int k = 0; k < 12; ++k) {
        const double a = rad(17.0 + 30.0 * k);
        // Long and short stamens alternate, 30 degrees apart.
        const double reach = (k % 2 == 0 ? 0.42 : 0.32) * r;
        const V3 tip = centre_ + frame_.x * (0.3 * r) + (frame_.y * cosr(a) + frame_.z * sinr(a)) * reach;
        d = std::min({d, sdCapsule(p, centre_, tip, 0.012 * r), sdSphere(p, tip, 0.04 * r)});
    }
    return d;
}

Shoot::Shoot(const std::vector<V3> &stem, double stemRadius, double needleLength, int pieces)
    : stemRadius_(stemRadius), needle_(needleLength)
{
    V3 sum{};
    double from = 0;
    for (int i = 0; i < pieces; ++i) {
        const V3 a = curvePoint(stem, static_cast<double>(i) / pieces);
        const V3 b = curvePoint(stem, static_cast<double>(i + 1) / pieces);
        pieces_.push_back({a, b, Frame::along(b - a), length(b - a), from});
        from += length(b - a);
        sum = sum + a + b;
    }
    total_ = from;
    centre_ = sum / (2.0 * pieces);
    bound_ = 0;
    for (const Piece &s : pieces_)
        bound_ = std::max({bound_, length(s.a - centre_), length(s.b - centre_)});
    // A needle is at most 1.1 times needle_ long, plus its tip's small radius, so 1.2 covers it.
    bound_ += needle_ * 1.2;
}

double Shoot::field(V3 p) const
{
    if (length(p - centre_) - bound_ > 0.5)
        return length(p - centre_) - bound_;
    constexpr int Ring = 8;
    constexpr double Step = 2 * Pi / Ring;
    const double spacing = needle_ * 0.14;
    const double lean = rad(60);
    const double slope = cosr(lean) / sinr(lean);
    double d = 1e9;
    for (const Piece &s : pieces_) {
        // No needle reaches further than this from the stem: well clear of it, that bound will
        // do; nearer, it can only rule the piece out.
        const double clear = sdCapsule(p, s.a, s.b, 0) - needle_ * 1.05;
        if (clear > 0.3) {
            d = std::min(d, clear);
            continue;
        }
        if (clear > d)
            continue;
        const V3 q = s.frame.in(p - s.a);
        // Measured from the start of the whole shoot, so ring numbers run on from piece to piece.
        const double along = s.from + q.x;
        // Needles and stem shrink over the last five needle lengths, needles to 0.3 of their size
        // at the tip and the stem to 0.72.
        const double taper = 0.3 + 0.7 * smoothstep(0, needle_ * 5, total_ - along);
        d = std::min(d, sdCapsule(q, V3{}, V3{s.length, 0, 0}, stemRadius_ * (0.6 + 0.4 * taper)));
        // The rings whose needles, leaning towards the tip, pass nearest the point.
        const double out = std::sqrt(q.y * q.y + q.z * q.z);
        const double phi = atan2r(q.z, q.y);
        // A leaning needle passes the point ahead of its base, by out * slope. With needle_ = 1,
        // along = 2 and out = 0.5, the base is near 1.71 and the spacing 0.14, so rings 11 to 13
        // are tried.
        const double ring0 = std::floor((along - out * slope) / spacing);
        for (double ring = ring0 - 1; ring <= ring0 + 1; ++ring) {
            const auto r = static_cast<std::int64_t>(ring);
            // The shift is at most 0.35 of a spacing either way, so neighbouring rings cannot swap
            // places. A ring falling outside this piece is left to the piece that holds it.
            const double x = (ring + 0.7 * (latticeValue(r, 1, 0, 0x5402u) - 0.5)) * spacing - s.from;
            if (x < 0 || x > s.length)
                continue;
            // Each ring turned by its own amount, so the needles stand in no visible rows.
            const double offset = Step * latticeValue(r, 0, 0, 0x5400u);
            const double j0 = std::floor((phi - offset) / Step);
            // Only the two needles on either side of the point's angle are tried.
            for (double j = j0; j <= j0 + 1; ++j) {
                const double a = offset + j * Step;
                const double own = latticeValue(r, static_cast<std::int64_t>(j), 0, 0x5401u);
                // One value sets both tilt, 50 to 70 degrees, and length, so needles standing
                // further out are longer.
                const double tilt = lean + rad(20) * (own - 0.5);
                const V3 dir{cosr(tilt), sinr(tilt) * cosr(a), sinr(tilt) * sinr(a)};
                const V3 base{x, 0, 0};
                const double reach = needle_ * (0.75 + 0.35 * own) * taper;
                d = std::min(d, sdTaper(q, base, base + dir * reach, needle_ * 0.03, needle_ * 0.012));
            }
        }
    }
    return d;
}

void Snow::add(V3 centre, V3 radii)
{
    blobs_.push_back({centre, radii});
    // The largest radius is used on every axis, which makes the box roomy for flat blobs.
    const double r = std::max({radii.x, radii.y, radii.z});
    low_ = {std::min(low_.x, centre.x - r), std::min(low_.y, centre.y - r), std::min(low_.z, centre.z - r)};
    high_ = {std::max(high_.x, centre.x + r), std::max(high_.y, centre.y + r), std::max(high_.z, centre.z + r)};
}

double Snow::field(V3 p, double lumpiness, std::uint64_t seed) const
{
    const double outside = boxDistance(p, low_, high_);
    // Noise can raise the surface by at most lumpiness, hence the amount taken off.
    if (outside > lumpiness * 3 + 1)
        return outside - lumpiness;
    double d = 1e9;
    for (const Blob &b : blobs_) {
        const double e = sdEllipsoid(p - b.centre, b.radii);
        // The fillet follows the thinnest radius of the blob being added: radii 5, 2 and 4 give
        // 0.8. The first blob meets 1e9 and is left unblended.
        d = smin(d, e, 0.4 * std::min({b.radii.x, b.radii.y, b.radii.z}));
    }
    if (d > lumpiness * 3)
        return d;
    // Maps noise from [0, 1] to a shift of up to lumpiness in or out, with bumps about five times
    // as wide. The division needs lumpiness above zero.
    return d - lumpiness * (fbm(p / (lumpiness * 5), 3, seed) - 0.5) * 2;
}

} // namespace photo
