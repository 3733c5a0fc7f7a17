#include "picture_box.h"

#include "twips.h"

#include <QFrame>
#include <QPainter>

namespace forms {
namespace {

// The inner area paints the box's background and then its picture, one picture pixel to one
// screen pixel; the widget's own bounds clip it and every child.
class InnerArea final : public QWidget {
public:
    explicit InnerArea(QWidget *parent) : QWidget(parent) {}

    PictureData picture;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (picture.IsEmpty())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture.Pixmap());
    }
};

QFrame *MakeFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken); // always 2 pixels wide
    // Tab stops on a picture box, as it does on the scroll bars and the button.
    frame->setFocusPolicy(Qt::StrongFocus);
    return frame;
}

} // namespace

PictureBox::PictureBox(const ControlDesc &desc, QWidget *parent)
    : Control(desc, MakeFrame(parent)), inner_(new InnerArea(Widget()))
{
    SetBackground(inner_, ToQColor(desc.BackColor.value_or(ButtonFace)));
    inner_->setGeometry(static_cast<QFrame *>(Widget())->contentsRect());
    inner_->show(); // a child made after its window is shown stays hidden until told otherwise
    if (!desc.Picture.empty())
        SetPicture(PictureData::Load(desc.Picture));
}

float PictureBox::ScaleWidth() const
{
    return ToTwips(inner_->width());
}

float PictureBox::ScaleHeight() const
{
    return ToTwips(inner_->height());
}

void PictureBox::SetPicture(const PictureData &picture)
{
    picture_ = picture;
    static_cast<InnerArea *>(inner_)->picture = picture;
    inner_->update();
}

} // namespace forms
