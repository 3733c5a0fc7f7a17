// A small bird built from smooth shapes: an egg of a body, a head blended into it, a tapering bill,
// glossy eyes, folded wings along the sides, a flat tail, thin legs and toes, and for some birds a
// crest. One form serves every species; each photograph sets the proportions and paints the
// bird's own marks from where a point lies on it.
#pragma once

#include "frame.h"
#include "sdf.h"

#include <vector>

namespace photo {

// The bird's parts double as its materials; a scene numbers its other materials from SceneMaterial.
enum Part : int { Body, Head, Wing, Tail, Bill, Eye, Leg, Crest, SceneMaterial };

// A crest feather: a tapering segment in the head's coordinates (head radii, x towards the bill).
struct Plume {
    V3 from, to;
    double rFrom, rTo;
};

// Proportions, in the bird's own units: x forward, y up, z to its right, the body's centre at 0.
struct BirdForm {
    V3 body{1.0, 0.62, 0.62}; // half length, height and width of the body
    double pitch = 15;        // degrees the body's long axis rises towards the front

    V3 head{0.95, 0.55, 0};
    V3 headRadii{0.46, 0.43, 0.42};
    double headYaw = 0, headPitch = 0; // turn of the head: positive yaw to the bird's left, pitch up
    double headRoll = 0;               // tilt of the head about the bill's line
    double neck = 0.4;                 // how broadly the head is blended into the body

    double billLength = 0.32; // beyond the front of the head
    double billBase = 0.12, billTip = 0.015;
    double billLevel = -0.1; // height of the bill's line on the head, in head radii
    double billDrop = 0;     // how far the tip falls below that line, in head radii

    double eyeRadius = 0.085;
    double eyeAngle = 60, eyeRise = 12; // degrees round from the bill and up from the bill's line

    V3 shoulder{0.5, 0.15, 0.42};
    V3 wingTip{-1.15, -0.05, 0.32};
    double wingHeight = 0.4, wingThick = 0.13;

    V3 tailRoot{-0.8, -0.05, 0};
    V3 tailTip{-2.0, -0.45, 0};
    double tailRootWidth = 0.2, tailTipWidth = 0.3, tailThick = 0.05;

    V3 hip{0.15, -0.35, 0.2};
    V3 foot{0.2, -0.95, 0.2};
    double legRadius = 0.05, toeLength = 0.3;

    std::vector<Plume> crest;
    double fluff = 0.035; // how ragged the outline is where the feathers stand loose
};

// Where a point lies on the bird, in the coordinates its marks are painted in.
struct Feather {
    Part part;
    Part neighbour; // the next nearest part, and how much nearer `part` is, for blending marks
    double margin;
    V3 p; // the bird's own coordinates
    V3 h; // the head's coordinates in head radii: x towards the bill, y up, z to the bird's right
    V3 b; // the body's coordinates in body radii, x along its long axis
    V3 w; // the wing's: x from shoulder (0) to tip (1), y from its lower edge (-1) to its upper (1)
};

class Bird {
public:
    // The bird stands with its own origin at `at`, turned by `yaw` degrees (0 faces +x, 90 faces -z),
    // `pitch` and `roll`, and `size` centimetres to one of its units.
    Bird(const BirdForm &form, V3 at, double yaw, double size, double pitch = 0, double roll = 0);

    Surface field(V3 world) const;
    Feather locate(V3 world) const;
    // A point of the bird's own coordinates in the world, to set perches and framing by.
    V3 place(V3 own) const { return at_ + turn_.out(own * size_); }
    double size() const { return size_; }
    // The bird's own coordinates of a world point.
    V3 own(V3 world) const { return turn_.in(world - at_) / size_; }

private:
    struct Parts {
        double d[SceneMaterial];
        int nearest() const;
    };
    Parts parts(V3 q) const;

    BirdForm f_;
    V3 at_;
    Frame turn_, bodyFrame_, headFrame_, wingFrame_, tailFrame_;
    V3 eye_[2];
    V3 billFrom_, billTo_;
    double wingLength_, tailLength_;
    double bound_;
    double size_;
};

} // namespace photo
