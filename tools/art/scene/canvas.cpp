/*
 * Fills a picture with one colour, then paints it by points, testing the bounds before reading
 * what lies there.
 */
#include "canvas.h"

namespace scene {

Canvas::Canvas(Colour fill)
    : image_{Width, Height, std::vector<std::uint8_t>(static_cast<std::size_t>(Width * Height), fill)}
{
}

void Canvas::plot(int x, int y, Ink ink)
{
    if (inside(x, y) && (ink.over & only(at(x, y))))
        set(x, y, ink.colour);
}

} // namespace scene
