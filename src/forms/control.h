// The base of every control: its name, its widget, and its place and size in twips inside its
// container. The run time keeps the twips as the truth and turns them into whole pixels with one
// rule (ToPixels), so reading a place back gives exactly what was set.
#pragma once

#include "description.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <string>

namespace forms {

class Control {
public:
    Control(const ControlDesc &desc, QWidget *widget);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const std::string &Name() const { return name_; }
    Kind Type() const { return type_; }
    std::optional<int> TabIndex() const { return tabIndex_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }

    QWidget *Widget() const { return widget_; }

    // Fills the widget's background with `color` before it draws anything else.
    static void SetBackground(QWidget *widget, const QColor &color);

protected:
    void Place(float left, float top);

private:
    void ApplyGeometry();

    std::string name_;
    Kind type_;
    std::optional<int> tabIndex_;
    float left_, top_, width_, height_;
    bool visible_;
    QPointer<QWidget> widget_;
};

} // namespace forms
