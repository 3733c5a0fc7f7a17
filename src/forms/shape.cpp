#include "shape.h"

namespace forms {
namespace {

QWidget *MakeFilled(const ControlDesc &desc, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    // FillStyle 0 is solid; any other style leaves the shape transparent, its background unset.
    if (desc.FillStyle.value_or(1) == 0)
        Control::SetBackground(widget, ToQColor(desc.FillColor.value_or(0)));
    return widget;
}

} // namespace

Shape::Shape(const ControlDesc &desc, QWidget *parent) : Control(desc, MakeFilled(desc, parent)) {}

} // namespace forms
