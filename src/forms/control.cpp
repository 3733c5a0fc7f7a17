/*
 * Keeps a control's place in twips and derives the widget's pixel rectangle from it, both at
 * construction and after Place.
 */
#include "control.h"

#include "text.h"
#include "twips.h"

namespace forms {

Control::Control(const ControlDesc &desc, QWidget *widget)
    : name_(desc.Name),
      type_(desc.Type),
      tabIndex_(desc.TabIndex),
      left_(static_cast<float>(desc.Left)),
      top_(static_cast<float>(desc.Top)),
      width_(static_cast<float>(desc.Width)),
      height_(static_cast<float>(desc.Height)),
      visible_(desc.Visible),
      widget_(widget)
{
    widget_->setObjectName(ToQString(desc.Name));
    ApplyGeometry();
    // Qt reports a child as not visible until its window shows, so Visible() answers from visible_
    // instead.
    widget_->setVisible(visible_);
}

void Control::SetBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void Control::Place(float left, float top)
{
    left_ = left;
    top_ = top;
    ApplyGeometry();
}

void Control::ApplyGeometry()
{
    // The far edges are rounded like the near ones, so neighbours that meet in twips meet in pixels.
    const int x = ToPixels(left_);
    const int y = ToPixels(top_);
    // The size is the difference of two rounded edges, so the same width_ can come out a pixel
    // wider or narrower as the control moves.
    widget_->setGeometry(x, y, ToPixels(left_ + width_) - x, ToPixels(top_ + height_) - y);
}

} // namespace forms
