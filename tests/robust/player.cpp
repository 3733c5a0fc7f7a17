#include "player.h"

#include "support/scroll_bar_parts.h"

#include <QApplication>
#include <qtestspontaneevent.h>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace robust {
namespace {

using korvix::BirdTable;
using testsupport::ScrollBarPart;

// The places a press is aimed at; END is never among them.
enum Target { Marker, Scene, Arrow, Track, Thumb, Label, Frame, Display, Border, Background, Anywhere, TargetCount };

QString At(QPoint p)
{
    return QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
}

QString ButtonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? QStringLiteral("left") : button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("middle");
}

struct KeyPress {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
    bool pressesAButton; // Space and Enter would press END while it has the focus
};

constexpr std::array<KeyPress, 13> Keys = {{
    {Qt::Key_Tab, Qt::NoModifier, "Tab", false},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", false},
    {Qt::Key_Left, Qt::NoModifier, "Left", false},
    {Qt::Key_Right, Qt::NoModifier, "Right", false},
    {Qt::Key_Up, Qt::NoModifier, "Up", false},
    {Qt::Key_Down, Qt::NoModifier, "Down", false},
    {Qt::Key_PageUp, Qt::NoModifier, "Page Up", false},
    {Qt::Key_PageDown, Qt::NoModifier, "Page Down", false},
    {Qt::Key_Home, Qt::NoModifier, "Home", false},
    {Qt::Key_End, Qt::NoModifier, "End", false},
    {Qt::Key_Space, Qt::NoModifier, "Space", true},
    {Qt::Key_Return, Qt::NoModifier, "Return", true},
    {Qt::Key_Enter, Qt::KeypadModifier, "Enter", true},
}};

// All 64 bits of the seed go into the generator.
QRandomGenerator Generator(quint64 seed)
{
    const std::array<quint32, 2> words = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    return QRandomGenerator(words.data(), static_cast<qsizetype>(words.size()));
}

} // namespace

Player::Player(const testsupport::Game &game, quint64 seed) : game_(game), window_(game.Window()), rng_(Generator(seed))
{
    expect_.shown = {shown_};
}

QString Player::Step()
{
    expect_.shown = {shown_};
    if (queued_.empty())
        return held_ ? NextWhileHeld() : NextAction();
    const auto next = std::move(queued_.front());
    queued_.pop_front();
    return next();
}

QString Player::NextAction()
{
    const int roll = Below(100);
    if (roll < 28) {
        Click(false);
    } else if (roll < 33) {
        Click(true);
    } else if (roll < 43) {
        PressAndReleaseApart();
    } else if (roll < 48) {
        return Press(PressPoint(), AnyButton(80)) + QStringLiteral(", held");
    } else if (roll < 60) {
        DragThumb();
    } else if (roll < 65) {
        return Move(AnyPoint());
    } else if (roll < 75) {
        return Wheel(PressPoint());
    } else if (roll < 95) {
        return Key();
    } else {
        return ChangeWindow();
    }
    return Step();
}

// While a button is held: keys, the wheel and moves, until it is let go.
QString Player::NextWhileHeld()
{
    const int roll = Below(100);
    if (roll < 35)
        return Release(AnyPoint());
    if (roll < 60)
        return Move(AnyPoint());
    if (roll < 85)
        return Key();
    return Wheel(PressPoint());
}

void Player::Click(bool twice)
{
    const QPoint at = PressPoint();
    const Qt::MouseButton button = AnyButton(90);
    queued_.push_back([this, at, button] { return Press(at, button); });
    if (twice) {
        queued_.push_back([this, at] { return Release(at, 1); });
        queued_.push_back([this, at, button] { return Press(at, button) + QStringLiteral(", double"); });
    }
    queued_.push_back([this, at] { return Release(at); });
}

void Player::PressAndReleaseApart()
{
    const QPoint from = PressPoint();
    const QPoint to = AnyPoint();
    const Qt::MouseButton button = AnyButton(80);
    queued_.push_back([this, from, button] { return Press(from, button); });
    queued_.push_back([this, to] { return Move(to); });
    queued_.push_back([this, to] { return Release(to); });
}

// The thumb taken at its middle, moved in a few steps and let go inside the bar or anywhere
// outside it, beyond the window too. A thumb that the window's size has cut off is not taken.
void Player::DragThumb()
{
    forms::ScrollBar &bar = AnyBar();
    const QRect barRect = bar.Widget()->geometry();
    const QPoint from = InWindow(bar.Widget(), ScrollBarPart(game_.Bar(bar), QStyle::SC_ScrollBarSlider)).center();
    if (!window_->rect().contains(from)) {
        Click(false);
        return;
    }
    QPoint to = *In(barRect);
    if (Chance(50))
        for (int tries = 0; tries < 20 && barRect.contains(to); ++tries)
            to = *In(window_->rect().adjusted(-300, -300, 300, 300));
    const int moves = 1 + Below(4);

    queued_.push_back([this, &bar, from] {
        const QString what = Press(from, Qt::LeftButton) + QStringLiteral(" on the thumb of ") + bar.Widget()->objectName();
        expect_.dragged = &bar;
        expect_.draggedValue = bar.Value();
        return what;
    });
    for (int i = 1; i <= moves; ++i)
        queued_.push_back([this, from, to, i, moves] { return Move(from + (to - from) * i / moves); });
    queued_.push_back([this, to] {
        expect_.dragged = nullptr;
        return Release(to) + QStringLiteral(", the thumb let go");
    });
}

QString Player::Press(QPoint at, Qt::MouseButton button)
{
    held_ = Held{button, button == Qt::LeftButton ? MarkerAt(at) : std::nullopt};
    Deliver(at, button, QEvent::MouseButtonPress);
    QString what = QStringLiteral("press %1 at %2").arg(ButtonName(button), At(at));
    if (held_->marker)
        what += QStringLiteral(" on ") + QString::fromUtf8(BirdTable[*held_->marker].Marker.data());
    return what;
}

// A left press on a marker and its release over the marker's shown square is a find. Released
// over a part of its square that the viewport cuts off, either outcome is taken.
QString Player::Release(QPoint at, int gapAfter)
{
    const Held held = *held_;
    held_.reset();
    Deliver(at, held.button, QEvent::MouseButtonRelease);
    time_ += gapAfter;
    if (held.marker) {
        const QRect square = Square(*held.marker);
        if (square.intersected(Inner()).contains(at))
            expect_.shown = {held.marker};
        else if (square.contains(at))
            expect_.shown.push_back(held.marker);
    }
    return QStringLiteral("release %1 at %2").arg(ButtonName(held.button), At(at));
}

QString Player::Move(QPoint at)
{
    Deliver(at, Qt::NoButton, QEvent::MouseMove);
    return QStringLiteral("move to %1").arg(At(at));
}

void Player::Deliver(QPoint at, Qt::MouseButton button, QEvent::Type type)
{
    const Qt::MouseButtons state = type == QEvent::MouseButtonRelease ? Qt::NoButton : held_ ? held_->button : Qt::NoButton;
    qt_handleMouseEvent(window_->windowHandle(), at, window_->mapToGlobal(QPointF(at)), state, button, type, Qt::NoModifier, ++time_);
    QCoreApplication::processEvents();
}

// A notch or a part of one, up or down or sideways, at times with Shift or Ctrl, delivered to the
// widget under the pointer and passed up as the platform's wheel events are.
QString Player::Wheel(QPoint at)
{
    static constexpr int Deltas[] = {120, -120, 240, -240, 15, -15};
    const int delta = Deltas[Below(6)];
    const QPoint angle = Chance(75) ? QPoint(0, delta) : QPoint(delta, 0);
    const Qt::KeyboardModifiers modifiers = Chance(80) ? Qt::NoModifier : Chance(50) ? Qt::ShiftModifier : Qt::ControlModifier;
    QWidget *target = window_->childAt(at);
    if (!target)
        target = window_;
    const Qt::MouseButtons buttons = held_ ? held_->button : Qt::NoButton;
    QWheelEvent event(target->mapFrom(window_, QPointF(at)), window_->mapToGlobal(QPointF(at)), QPoint(), angle, buttons, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
    return QStringLiteral("wheel %1,%2 at %3").arg(angle.x()).arg(angle.y()).arg(At(at));
}

// A key to the focus widget, through the window; Space and Enter never while END has the focus.
QString Player::Key()
{
    const bool onButton = window_->focusWidget() == game_.Form().CommandButtonNamed("Command1").Widget();
    const KeyPress *key = &Keys[static_cast<std::size_t>(Below(static_cast<int>(Keys.size())))];
    while (onButton && key->pressesAButton)
        key = &Keys[static_cast<std::size_t>(Below(static_cast<int>(Keys.size())))];
    const QString focus = window_->focusWidget() ? window_->focusWidget()->objectName() : QStringLiteral("nothing");
    QTest::keyClick(window_->windowHandle(), key->key, key->modifiers);
    QCoreApplication::processEvents();
    return QStringLiteral("key %1 to %2").arg(QString::fromLatin1(key->name), focus);
}

QString Player::ChangeWindow()
{
    switch (Below(4)) {
    case 0:
        window_->showNormal();
        QCoreApplication::processEvents();
        return QStringLiteral("window restored");
    case 1: {
        const QSize size(120 + Below(900), 90 + Below(700));
        window_->showNormal();
        window_->resize(size);
        QCoreApplication::processEvents();
        return QStringLiteral("window resized to %1x%2").arg(size.width()).arg(size.height());
    }
    case 2:
        window_->showMinimized();
        QCoreApplication::processEvents();
        // A minimised window takes no input: it comes back before the next event.
        queued_.push_back([this] {
            const bool maximise = Chance(50);
            maximise ? window_->showMaximized() : window_->showNormal();
            QCoreApplication::processEvents();
            return maximise ? QStringLiteral("window maximised from minimised") : QStringLiteral("window restored from minimised");
        });
        return QStringLiteral("window minimised");
    default:
        window_->showMaximized();
        QCoreApplication::processEvents();
        return QStringLiteral("window maximised");
    }
}

// The left button mostly, else the right or the middle one.
Qt::MouseButton Player::AnyButton(int leftPercent)
{
    return Chance(leftPercent) ? Qt::LeftButton : Chance(50) ? Qt::RightButton : Qt::MiddleButton;
}

std::optional<QPoint> Player::In(QRect rect)
{
    if (rect.isEmpty())
        return std::nullopt;
    return QPoint(rect.x() + Below(rect.width()), rect.y() + Below(rect.height()));
}

forms::ScrollBar &Player::AnyBar()
{
    return Chance(50) ? game_.HScroll1() : game_.VScroll1();
}

std::optional<QPoint> Player::PointOn(int target)
{
    const forms::Form &form = game_.Form();
    const QRect display = form.PictureBoxNamed("Picture2").Widget()->geometry();
    switch (target) {
    case Marker: {
        std::vector<QRect> shown;
        for (std::size_t row = 0; row < BirdTable.size(); ++row)
            if (const QRect part = Square(row).intersected(Inner()); !part.isEmpty())
                shown.push_back(part);
        return shown.empty() ? In(Inner()) : In(shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))]);
    }
    case Scene: return In(Inner());
    case Arrow:
    case Track:
    case Thumb: {
        static constexpr QStyle::SubControl Parts[][2] = {{QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine},
                                                          {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage},
                                                          {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarSlider}};
        const forms::ScrollBar &bar = AnyBar();
        const QStyle::SubControl part = Parts[target - Arrow][Below(2)];
        return In(InWindow(bar.Widget(), ScrollBarPart(game_.Bar(bar), part)));
    }
    case Label: return In(form.LabelNamed(Chance(50) ? "Label1" : "Label2").Widget()->geometry());
    case Frame:
        for (int tries = 0; tries < 20; ++tries)
            if (const auto at = In(form.ShapeNamed("Shape1").Widget()->geometry()); at && !display.contains(*at))
                return at;
        return std::nullopt;
    case Display: return In(display);
    case Border: {
        const forms::PictureBox &box = Chance(50) ? game_.Picture1() : game_.Picture2();
        const QRect inner = InWindow(box.Inner(), box.Inner()->rect());
        for (int tries = 0; tries < 20; ++tries)
            if (const auto at = In(box.Widget()->geometry()); at && !inner.contains(*at))
                return at;
        return std::nullopt;
    }
    case Background:
        for (int tries = 0; tries < 20; ++tries)
            if (const auto at = In(window_->rect()); at && !window_->childAt(*at))
                return at;
        return std::nullopt;
    default: return In(window_->rect());
    }
}

// A point inside the window, on a target drawn at random, never on END.
QPoint Player::PressPoint()
{
    const QRect button = game_.Form().CommandButtonNamed("Command1").Widget()->geometry();
    for (int tries = 0; tries < 50; ++tries) {
        const int target = Below(TargetCount);
        if (const auto at = PointOn(target); at && window_->rect().contains(*at) && !button.contains(*at))
            return *at;
    }
    return QPoint(0, 0); // the window's own surface, at any size
}

// Where a release or a move may go: on a target, or anywhere about the window, outside it too.
QPoint Player::AnyPoint()
{
    if (Chance(70))
        return PressPoint();
    return *In(window_->rect().adjusted(-300, -300, 300, 300));
}

QRect Player::InWindow(const QWidget *widget, QRect rect) const
{
    return QRect(widget->mapTo(window_, rect.topLeft()), rect.size());
}

// The viewport's inner area: what shows of the scene and the markers.
QRect Player::Inner() const
{
    const QWidget *inner = game_.Picture1().Inner();
    return InWindow(inner, inner->rect());
}

// A marker's whole square, shown or not.
QRect Player::Square(std::size_t row) const
{
    const QWidget *marker = game_.Marker(BirdTable[row]).Widget();
    return InWindow(marker->parentWidget(), marker->geometry());
}

// The marker whose shown part lies under the point; markers never overlap.
std::optional<std::size_t> Player::MarkerAt(QPoint at) const
{
    if (!Inner().contains(at))
        return std::nullopt;
    for (std::size_t row = 0; row < BirdTable.size(); ++row)
        if (Square(row).contains(at))
            return row;
    return std::nullopt;
}

} // namespace robust
