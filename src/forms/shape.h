// A shape: a rectangle filled with its FillColor over its whole place. No outline is drawn, so the
// fill covers the whole place.
#pragma once

#include "control.h"

namespace forms {

class Shape : public Control {
public:
    Shape(const ControlDesc &desc, QWidget *parent);
};

} // namespace forms
