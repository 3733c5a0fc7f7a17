// A click, as the controls raise it: the primary button pressed on the control and released over
// it. Pressing elsewhere and releasing over the control is no click.
#pragma once

#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace forms {

class ClickTracker {
public:
    void Press(const QMouseEvent *event)
    {
        pressed_ = event->button() == Qt::LeftButton;
    }

    // Raises `click` if this release ends a press that began on `widget` and lies over it.
    void Release(const QWidget *widget, const QMouseEvent *event, const std::function<void()> &click)
    {
        const bool wasPressed = pressed_ && event->button() == Qt::LeftButton;
        if (event->button() == Qt::LeftButton)
            pressed_ = false;
        if (wasPressed && widget->rect().contains(event->position().toPoint()) && click)
            click();
    }

private:
    bool pressed_ = false;
};

} // namespace forms
