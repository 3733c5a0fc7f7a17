// A command button: shows its Caption in its font and raises Click when pressed, by the mouse or,
// while it has the focus, by the space bar.
#pragma once

#include "control.h"

#include <functional>

namespace forms {

class CommandButton : public Control {
public:
    CommandButton(const ControlDesc &desc, QWidget *parent);

    void OnClick(std::function<void()> handler);
};

} // namespace forms
