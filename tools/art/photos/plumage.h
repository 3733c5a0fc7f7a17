// What every bird shares between species: wet dark eyes with a catchlight, a bill and legs with a
// little shine, feathers with a soft sheen at the rim, and the fine relief of feather tips.
#pragma once

#include "bird.h"
#include "scene.h"

namespace photo {

// The look of a point of the bird given its feathers' albedo there.
Look birdLook(Part part, double feathers, double bill, double legs);

// The feathers' fine relief, in cm: short overlapping tracts running back along the bird.
double featherRelief(const Bird &bird, V3 world, double depth = 0.03);

} // namespace photo
