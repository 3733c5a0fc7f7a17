#include "scroll_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

namespace forms {
namespace {

// Each key steps the bar toward its own end whatever the orientation: Left and Up toward the
// minimum end, Right and Down toward the other, Page Up and Page Down by a page, Home and End to
// the ends. (Qt's own handling steps a horizontal bar the wrong way for Left and Right.)
class KeyedScrollBar final : public QScrollBar {
public:
    KeyedScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setContextMenuPolicy(Qt::NoContextMenu);
        setTracking(false); // while dragging the value stays put; it changes when the thumb is let go
        // The track's pattern mixes in the background colour: keep the classic grey, not the
        // colour of the window it stands on.
        QPalette classic = palette();
        classic.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        setPalette(classic);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const SliderAction action = ActionFor(event->key());
        if (action == SliderNoAction) {
            QScrollBar::keyPressEvent(event);
            return;
        }
        triggerAction(action);
        event->accept();
    }

private:
    static SliderAction ActionFor(int key)
    {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up: return SliderSingleStepSub;
        case Qt::Key_Right:
        case Qt::Key_Down: return SliderSingleStepAdd;
        case Qt::Key_PageUp: return SliderPageStepSub;
        case Qt::Key_PageDown: return SliderPageStepAdd;
        case Qt::Key_Home: return SliderToMinimum;
        case Qt::Key_End: return SliderToMaximum;
        default: return SliderNoAction;
        }
    }
};

} // namespace

ScrollBar::ScrollBar(const ControlDesc &desc, QWidget *parent)
    : Control(desc, new KeyedScrollBar(desc.Type == Kind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent))
{
    Bar()->setRange(0, max_);
    Bar()->setSingleStep(1);
    Bar()->setPageStep(1);
}

QScrollBar *ScrollBar::Bar() const
{
    return static_cast<QScrollBar *>(Widget());
}

void ScrollBar::SetMax(std::int16_t max)
{
    const std::int16_t value = Value();
    max_ = max;
    const int distance = std::abs(max_ - Min);
    {
        // Qt would report the clamp of the range and the move to the new place apart: report
        // the change of Value once, if there is one.
        const QSignalBlocker quiet(Bar());
        Bar()->setRange(0, distance);
        Bar()->setValue(std::clamp((value - Min) * Direction(), 0, distance));
    }
    if (Value() != value)
        emit Bar()->valueChanged(Bar()->value());
}

std::int16_t ScrollBar::Value() const
{
    return static_cast<std::int16_t>(Min + Direction() * Bar()->value());
}

std::int16_t ScrollBar::SmallChange() const
{
    return static_cast<std::int16_t>(Bar()->singleStep());
}

void ScrollBar::SetSmallChange(std::int16_t step)
{
    Bar()->setSingleStep(step);
}

std::int16_t ScrollBar::LargeChange() const
{
    return static_cast<std::int16_t>(Bar()->pageStep());
}

void ScrollBar::SetLargeChange(std::int16_t step)
{
    Bar()->setPageStep(step);
}

void ScrollBar::OnChange(std::function<void()> handler)
{
    QObject::connect(Bar(), &QAbstractSlider::valueChanged, Widget(), [handler = std::move(handler)](int) { handler(); });
}

} // namespace forms
