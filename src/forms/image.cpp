#include "image.h"

#include "clickable.h"

#include <QCursor>
#include <QPainter>

namespace forms {
namespace {

class ImageWidget final : public QWidget {
public:
    explicit ImageWidget(QWidget *parent) : QWidget(parent)
    {
        // Every pixel is drawn: nothing behind shows through and nothing need be painted first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QPixmap pixmap;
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
    ClickTracker tracker_;
};

} // namespace

Image::Image(const ControlDesc &desc, QWidget *parent)
    : Control(desc, new ImageWidget(parent)), mousePointer_(desc.MousePointer)
{
    if (!desc.Picture.empty())
        picture_ = PictureData::Load(desc.Picture);
    static_cast<ImageWidget *>(Widget())->pixmap = picture_.Pixmap();
    if (!desc.MouseIcon.empty())
        mouseIcon_ = PictureData::Load(desc.MouseIcon);
    if (mousePointer_ == MousePointerCustom && !mouseIcon_.IsEmpty())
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
