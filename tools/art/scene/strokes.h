// The marks of a hand: smooth paths through a few points, a slow seeded wobble on top of them,
// fills bounded by those paths, and a round brush whose radius drifts as it goes. Only +, *, /
// and sqrt are used, so every machine computes the same pixels.
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scene {

struct Pt {
    double x, y;
};
using Path = std::vector<Pt>;

// A knot of a tapering stroke: a place and the brush radius there.
struct Knot {
    double x, y, r;
};

// Smooth seeded noise along a line, in [0, 1): value noise with smoothstep between lattice points.
class Drift {
public:
    explicit Drift(std::uint64_t seed);
    double at(double t) const;

private:
    std::array<double, 1024> values_{};
};

// The same over the plane: patchiness of speckle and grass.
class Patches {
public:
    Patches(std::uint64_t seed, double cellSize);
    double at(double x, double y) const;

private:
    static constexpr int Cells = 64;
    double cell_;
    std::array<double, Cells * Cells> values_{};
};

// A path through the control points (centripetal Catmull-Rom), a point every half pixel or less.
Path through(const Path &controls);
std::vector<Knot> throughKnots(const std::vector<Knot> &controls);

// How a line strays from its course: a slow sway and a quicker tremor across it. The ends and the
// `holds` stay where they are, so lines that meet there still meet.
struct Wobble {
    std::uint64_t seed;
    double sway = 1.6;       // pixels
    double swayLength = 40;  // pixels along the line per lattice step
    double tremor = 0.5;
    double tremorLength = 7;
    std::vector<Pt> holds = {};
    double holdRadius = 18;
};
Path wobbled(const Path &path, const Wobble &w);

Path reversed(Path path);
void append(Path &to, const Path &from);
// The point `offset` pixels to the left of the path's direction at each point.
Path offsetPath(const Path &path, double offset);

// Pixels whose centres lie inside the closed polygon (even-odd).
void fill(Canvas &canvas, const Path &polygon, Ink ink);
void disc(Canvas &canvas, Pt centre, double radius, Ink ink);
// A round brush along the path, its radius drifting between rMin and rMax.
void brush(Canvas &canvas, const Path &path, double rMin, double rMax, std::uint64_t seed, Ink ink);
// A stroke whose radius follows its knots.
void taper(Canvas &canvas, const std::vector<Knot> &knots, Ink ink);

} // namespace scene
