// The things birds sit on and among: branches and twigs, plum blossoms, conifer shoots, grass
// blades and lumps of snow. Each answers only its distance; the scene says what it is made of.
#pragma once

#include "frame.h"
#include "sdf.h"

#include <cstdint>
#include <vector>

namespace photo {

// A point on a Catmull-Rom curve through `points`, t from 0 (the first) to 1 (the last).
V3 curvePoint(const std::vector<V3> &points, double t);

// Tapering segments joined end to end, in chains, each chain behind a bounding sphere so that
// far points cost one test.
class Segments {
public:
    // A chain along a curve through `points`, its radius falling from r0 to r1.
    void addCurve(const std::vector<V3> &points, double r0, double r1, int pieces);
    // Thin twigs growing from `root` towards `heading`, forking as they go.
    void addTwigs(V3 root, V3 heading, double length, double radius, int depth, std::uint64_t seed);

    double field(V3 p) const;
    bool empty() const { return chains_.empty(); }

private:
    struct Piece {
        V3 a, b;
        double ra, rb;
    };
    struct Chain {
        std::vector<Piece> pieces;
        V3 centre;
        double bound;
    };
    void close(Chain chain);

    std::vector<Chain> chains_;
    V3 low_{1e9, 1e9, 1e9}, high_{-1e9, -1e9, -1e9}; // a box round every chain
};

// A five-petalled blossom facing along `facing`, `radius` across half its width.
class Blossom {
public:
    Blossom(V3 centre, V3 facing, double radius, double turn = 0);
    double petals(V3 p) const;
    double heart(V3 p) const; // the stamens and their tips

private:
    V3 centre_;
    Frame frame_;
    double radius_;
    Frame petal_[5];
};

// A young conifer shoot: a stem along a curve set all round with needles leaning towards its tip.
class Shoot {
public:
    Shoot(const std::vector<V3> &stem, double stemRadius, double needleLength, int pieces);
    double field(V3 p) const;

private:
    struct Piece {
        V3 a, b;
        Frame frame;
        double length;
        double from; // length of stem before this piece
    };
    std::vector<Piece> pieces_;
    double stemRadius_, needle_, total_ = 0;
    V3 centre_;
    double bound_;
};

// Lumps of snow: blobs blended into one another, their surfaces lumpy with noise.
class Snow {
public:
    void add(V3 centre, V3 radii);
    double field(V3 p, double lumpiness, std::uint64_t seed) const;

private:
    struct Blob {
        V3 centre, radii;
    };
    std::vector<Blob> blobs_;
    V3 low_{1e9, 1e9, 1e9}, high_{-1e9, -1e9, -1e9}; // a box round every blob
};

} // namespace photo
