// An orthonormal frame: turns points between the world and a part's own axes (a bird's body, its
// head, a blossom), built from angles in degrees.
#pragma once

#include "fmath.h"
#include "vec.h"

namespace photo {

struct Frame {
    V3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

    V3 in(V3 v) const { return {dot(v, x), dot(v, y), dot(v, z)}; } // world to own axes
    V3 out(V3 v) const { return x * v.x + y * v.y + z * v.z; }      // own axes to world

    // Turned by `yaw` degrees about the vertical (x towards -z for positive yaw), then raised by
    // `pitch` degrees (x towards y), then rolled by `roll` degrees about the new x.
    static Frame turned(double yaw, double pitch, double roll = 0)
    {
        const double cy = cosr(rad(yaw)), sy = sinr(rad(yaw));
        const double cp = cosr(rad(pitch)), sp = sinr(rad(pitch));
        const double cr = cosr(rad(roll)), sr = sinr(rad(roll));
        const V3 x0{cy, 0, -sy}, z0{sy, 0, cy}, y0{0, 1, 0};
        const V3 x1 = x0 * cp + y0 * sp, y1 = y0 * cp - x0 * sp;
        return {x1, y1 * cr + z0 * sr, z0 * cr - y1 * sr};
    }

    // Any frame whose x is `axis`.
    static Frame along(V3 axis)
    {
        const V3 fx = normalize(axis);
        const V3 helper = std::abs(fx.y) < 0.9 ? V3{0, 1, 0} : V3{1, 0, 0};
        const V3 fz = normalize(cross(fx, helper));
        return {fx, cross(fz, fx), fz};
    }
};

} // namespace photo
