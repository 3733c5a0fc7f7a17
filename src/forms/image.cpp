#include "image.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace forms {
namespace {

// A click: the primary button pressed on the image and released over it. Pressing elsewhere and
// releasing over the image is no click.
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

class ImageWidget final : public QWidget {
public:
    explicit ImageWidget(QWidget *parent) : QWidget(parent) {}

    void SetPixmap(const QPixmap &picture)
    {
        pixmap = picture;
        // An opaque picture that covers the image draws every pixel: nothing behind need be
        // painted first.
        setAttribute(Qt::WA_OpaquePaintEvent, !pixmap.hasAlphaChannel() && pixmap.size() == size());
    }

    std::function<void()> click;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.drawPixmap(event->rect(), pixmap, event->rect());
    }
    void mousePressEvent(QMouseEvent *event) override { tracker_.Press(event); }
    void mouseReleaseEvent(QMouseEvent *event) override { tracker_.Release(this, event, click); }

private:
    QPixmap pixmap;
    ClickTracker tracker_;
};

} // namespace

Image::Image(const ControlDesc &desc, QWidget *parent)
    : Control(desc, new ImageWidget(parent))
{
    if (!desc.Picture.empty())
        picture_ = PictureData::Load(desc.Picture);
    static_cast<ImageWidget *>(Widget())->SetPixmap(picture_.Pixmap());
    if (!desc.MouseIcon.empty())
        mouseIcon_ = PictureData::Load(desc.MouseIcon);
    if (desc.MousePointer == MousePointerCustom && !mouseIcon_.IsEmpty())
        Widget()->setCursor(QCursor(mouseIcon_.Pixmap(), HotSpotX, HotSpotY));
}

void Image::Move(float left, std::optional<std::int16_t> top)
{
    Place(left, top ? static_cast<float>(*top) : Top());
}

void Image::OnClick(std::function<void()> handler)
{
    static_cast<ImageWidget *>(Widget())->click = std::move(handler);
}

} // namespace forms
