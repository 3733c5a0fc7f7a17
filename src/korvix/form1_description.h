// The window description of Form1: the window and its 35 controls, with their places, sizes,
// colours, fonts, captions and pictures.
#pragma once

#include "forms/description.h"

namespace korvix {

extern const forms::FormDesc Form1Description;

} // namespace korvix
