// In this process, on the offscreen platform: a scroll step (one Change of a bar, its handler and
// the repaint) and a find (one marker Click, its handler and the repaint of the display and the
// name label), each beside the same visible change made by bare Qt widgets.
#pragma once

namespace bench {

void RegisterSteps();

} // namespace bench
