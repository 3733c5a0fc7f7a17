// What every bird shares between species: wet dark eyes with a catchlight, a bill and legs with a
// little shine, feathers with a soft sheen at the rim, and the fine relief of feather tips.
#pragma once

#include "bird.h"
#include "scene.h"

namespace photo {

// The look of a point of the bird given its feathers' albedo there.
Look birdLook(Part part, double feathers, double bill, double legs);

// A scene whose subject is one bird: its parts are its materials, painted by the species' marks.
class BirdScene : public Scene {
public:
    bool isBird(int material) const override { return material < SceneMaterial; }

protected:
    explicit BirdScene(const Bird &bird, double bill, double legs) : bird_(bird), bill_(bill), legs_(legs) {}

    // The feathers' albedo at a point of the bird.
    virtual double plumage(const Feather &f) const = 0;

    // Where two feathered parts meet (a wing lying on the body), their marks are blended, so the
    // seam is as soft as the feathers' own.
    Look birdLookAt(V3 p) const
    {
        const Feather f = bird_.locate(p);
        double feathers = plumage(f);
        const auto feathered = [](Part part) {
            return part == Body || part == Head || part == Wing || part == Tail || part == Crest;
        };
        constexpr double Seam = 0.05;
        if (f.margin < Seam && feathered(f.part) && feathered(f.neighbour)) {
            Feather other = f;
            other.part = f.neighbour;
            feathers = mix(plumage(other), feathers, 0.5 + 0.5 * f.margin / Seam);
        }
        return birdLook(f.part, feathers, bill_, legs_);
    }

    Bird bird_;
    double bill_, legs_;
};

// The feathers' fine relief, in cm: short overlapping tracts running back along the bird.
double featherRelief(const Bird &bird, V3 world, double depth = 0.03);

} // namespace photo
