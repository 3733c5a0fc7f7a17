// The ground under the thirteen birds. Each bird's 32 x 32 picture hides only where the scene shows
// its ground colour under it, so the drawing keeps grass and snow off the plain squares, brings the
// mixed squares to their mix of colours, and checks every square before the picture is written.
#pragma once

#include "canvas.h"

#include <array>
#include <string>
#include <vector>

namespace scene {

// The kinds of ground cover, so that a square can let in one and keep out another. Detail is the
// finishing touches laid over the scene once the birds' pictures were matched to it: no square
// lets them in, so they never change the ground under a bird.
enum class Cover { Specks, Strokes, Snow, Detail };

enum class Kind {
    Open,  // far from every other colour: the square widened by 23 pixels is all ground
    Rim,   // at the rim of a feature: at least 97 in 100 pixels are ground
    Mixed, // among features that the bird's picture repeats around the bird
};

// How a colour that falls short under a square is made up: by growing the marks already there, or
// by scattering new single dots over part of the square (x0, y0, x1, y1 from its corner).
enum class Growth { Beside, Scatter };

struct Aim {
    Colour colour;
    int pixels;
    Growth growth = Growth::Beside;
    std::array<int, 4> area = {0, 0, 32, 32};
};

struct BirdGround {
    const char *bird;
    int sceneX, sceneY; // twips, 15 to the pixel
    Kind kind;
    Colour ground;
    std::vector<Aim> aims;   // the other colours under the square, at its place rounded down
    int clearing;            // pixels of bare ground kept around the square
    std::vector<Cover> lets; // cover that may enter the square and its clearing

    int left() const { return sceneX / 15; }
    int top() const { return sceneY / 15; }
    int groundPixels() const
    {
        int n = 32 * 32;
        for (const Aim &a : aims)
            n -= a.pixels;
        return n;
    }
};

const std::vector<BirdGround> &birdGrounds();

// Pixels of each colour in the 32 x 32 square whose top-left pixel is (left, top).
using ColourCounts = std::array<int, 32>;
ColourCounts coloursUnder(const Canvas &canvas, int left, int top);

// How much `cover` may fall at (x, y): 0 on a square that keeps it out, rising through the
// square's clearing to 1.
double openness(double x, double y, Cover cover);

// Brings the colours under each mixed or rim square to their aims, changing only pixels inside it.
void settleSquares(Canvas &canvas);

// Every broken ground rule, one line each; none means the birds can hide.
std::vector<std::string> groundBreaches(const Canvas &canvas);

} // namespace scene
