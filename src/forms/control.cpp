#include "control.h"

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
    widget_->setObjectName(QString::fromUtf8(desc.Name.data(), static_cast<qsizetype>(desc.Name.size())));
    ApplyGeometry();
    widget_->setVisible(visible_);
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
    widget_->setGeometry(x, y, ToPixels(left_ + width_) - x, ToPixels(top_ + height_) - y);
}

} // namespace forms
