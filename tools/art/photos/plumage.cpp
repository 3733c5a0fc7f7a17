/*
 * Gives the parts of a bird their looks and its feathers a fine height from seeded noise.
 */
#include "plumage.h"

#include "noise.h"

namespace photo {

Look birdLook(Part part, double feathers, double bill, double legs)
{
    switch (part) {
    case Eye: return {0.025, 1.0, 0, 0};
    case Bill: return {bill, 0.25, 0, 0};
    case Leg: return {legs, 0.12, 0, 0};
    default: return {feathers, 0, 0.35, 0};
    }
}

double featherRelief(const Bird &bird, V3 world, double depth)
{
    const V3 q = bird.own(world);
    // Stretched along the bird's length, as its feathers lie.
    const double tracts = fbm(V3{q.x * 5, q.y * 12, q.z * 12}, 3, 0xFEA7u);
    // Centring the noise on zero gives heights from -depth/2 to depth/2, scaled by the bird's
    // size.
    return (tracts - 0.5) * depth * bird.size();
}

} // namespace photo
