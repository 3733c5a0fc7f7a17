// What a photograph is made of: the shapes in front of the camera, how each surface looks, what
// lies beyond them, the light, the camera and its lens. Each bird's photograph is one Scene.
#pragma once

#include "sdf.h"
#include "vec.h"

namespace photo {

struct Camera {
    V3 eye;
    V3 target;          // the centre of the picture
    double frameHeight; // how much of the world the picture's height spans at the target, cm
    double focus = 0;   // distance to the sharp plane; 0 focuses on the target
    double blur = 8;    // circle of confusion, in pixels of radius, of something infinitely far
};

struct Light {
    V3 toKey{-0.5, 0.7, 0.5}; // direction towards the key light
    double key = 1.0;
    double spread = 0.25; // angular radius of the key light, radians: wider gives softer shadows
    double wrap = 0.35;   // how far the key wraps round a form, as light does through feathers
    double sky = 0.45;    // fill from the sky above
    double ground = 0.15; // light thrown back from below
};

// How a surface looks at one point.
struct Look {
    double albedo = 0.5;
    double gloss = 0; // strength of a sharp reflection of the key: wet eyes, a polished bill
    double sheen = 0; // the soft bright rim of fluffy feathers against the light
    double glow = 0;  // light of its own
};

class Scene {
public:
    virtual ~Scene() = default;

    // The nearest surface to p, in centimetres.
    virtual Surface field(V3 p) const = 0;
    virtual Look look(V3 p, V3 normal, int material) const = 0;
    // A fine height on the surface (feathers, bark, grain of snow), in cm, shading the normal.
    virtual double relief(V3 p, int material) const = 0;
    // The radiance seen along a ray that meets nothing; sx and sy run from 0 to 1 across the
    // picture, left to right and top to bottom.
    virtual double backdrop(V3 direction, double sx, double sy) const = 0;
    // Whether a material is the bird's own, for the check that the bird stays in the shown part.
    virtual bool isBird(int material) const = 0;

    Camera camera;
    Light light;
    double reach = 2000;       // rays that go further than this meet the backdrop
    double occlusionScale = 1; // the size of hollows that ambient occlusion darkens, cm
};

} // namespace photo
