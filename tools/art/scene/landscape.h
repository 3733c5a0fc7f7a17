// The parts of the landscape, each drawn over what came before: the land and the river with their
// outlines, then the clouds and the snow, then the grass, then the flowering tree.
#pragma once

#include "canvas.h"

namespace scene {

void drawLand(Canvas &canvas);  // sky, mountainsides, peak, river, banks and their black outlines
void drawWhite(Canvas &canvas); // clouds, snow specks on the mountainside and the banks
void drawGrass(Canvas &canvas); // specks, speckled bands, upright strokes and a few black stalks
void drawTree(Canvas &canvas);  // the olive tree with its blossom and leaves

} // namespace scene
