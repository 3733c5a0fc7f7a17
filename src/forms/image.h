// An image: shows its picture at the picture's own size, opaque, and raises Click for a click
// anywhere on its square. With MousePointer 99 the pointer over it is its MouseIcon.
#pragma once

#include "control.h"
#include "picture.h"

#include <functional>
#include <optional>

namespace forms {

class Image : public Control {
public:
    Image(const ControlDesc &desc, QWidget *parent);

    const PictureData &Picture() const { return picture_; }
    const PictureData &MouseIcon() const { return mouseIcon_; }

    // Places the image from its container's inner top-left corner; a Top not passed stays.
    void Move(float left, std::optional<std::int16_t> top = std::nullopt);

    void OnClick(std::function<void()> handler);

    // The pointer's hot spot in a MouseIcon picture: the centre of the camera's lens.
    static constexpr int HotSpotX = 18;
    static constexpr int HotSpotY = 21;

private:
    PictureData picture_;
    PictureData mouseIcon_;
};

} // namespace forms
