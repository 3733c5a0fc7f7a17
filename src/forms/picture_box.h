// A picture box: a framed box that shows its picture unscaled from its inner top-left corner and
// contains other controls, clipped to its inner area. Its border is the platform's default, a
// 2-pixel sunken edge, so the inner area is 4 pixels smaller than the box both ways.
#pragma once

#include "control.h"
#include "picture.h"

namespace forms {

class PictureBox : public Control {
public:
    PictureBox(const ControlDesc &desc, QWidget *parent);

    // The inner width and height, inside the border, in twips.
    float ScaleWidth() const;
    float ScaleHeight() const;

    const PictureData &Picture() const { return picture_; }
    // Replaces the shown picture whole; where it ends short of an inner edge the background shows.
    void SetPicture(const PictureData &picture);

    // The inner area: the parent of the controls that this box contains.
    QWidget *Inner() const { return inner_; }

private:
    PictureData picture_;
    QWidget *inner_;
};

} // namespace forms
