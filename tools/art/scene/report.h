// What the drawing came to, printed as it is written: the colours against their shares, the
// colours under each bird against their aims, and the cells that differ from the coarse map.
#pragma once

#include "canvas.h"

namespace scene {

void printReport(const Canvas &canvas);

} // namespace scene
