#include "driving.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace bench {

void Repaint()
{
    QCoreApplication::sendPostedEvents();
}

void WaitShown(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window never showed");
    Repaint();
}

void Click(QWidget &window, QPoint at)
{
    static int time = 0; // a second apart, so that no two clicks make a double click
    time += 1000;
    QWindow *handle = window.windowHandle();
    const QPointF global = window.mapToGlobal(QPointF(at));
    qt_handleMouseEvent(handle, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, time);
    qt_handleMouseEvent(handle, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, time + 1);
}

QPoint ShowBird(korvix::Form1 &game, const korvix::BirdEntry &bird)
{
    forms::Form &form = game.Form();
    // The Qt bars count up from 0 where the values count down: a distance of d is the value -d.
    const auto scrollTo = [](forms::ScrollBar &bar, int distance) {
        auto *qbar = static_cast<QScrollBar *>(bar.Widget());
        qbar->setValue(std::clamp(distance, qbar->minimum(), qbar->maximum()));
    };
    scrollTo(form.ScrollBarNamed("HScroll1"), bird.SceneX - 1500);
    scrollTo(form.ScrollBarNamed("VScroll1"), bird.SceneY - 1500);
    Repaint();
    const QWidget *marker = form.ImageNamed(bird.Marker).Widget();
    return marker->parentWidget()->mapTo(form.Window(), marker->geometry().center());
}

} // namespace bench
