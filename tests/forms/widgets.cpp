/*
 * Sets up the application, shows windows, sends them mouse buttons and reads back their pixels.
 * Both button functions go through the native window, so the widget's window has to be shown
 * first: before that it may have no handle.
 */
#include "widgets.h"

#include "forms/application.h"

#include <QApplication>
#include <QTest>

namespace forms::testing {
namespace {

QWindow *WindowOf(QWidget &widget)
{
    return widget.window()->windowHandle();
}

QPoint InWindow(QWidget &widget, QPoint at)
{
    return widget.mapTo(widget.window(), at);
}

} // namespace

void PrepareOnce()
{
    static bool prepared = false;
    if (!prepared)
        PrepareApplication(*qApp);
    prepared = true;
}

bool ShowAndWait(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

QImage Grab(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString FirstDifference(const QImage &image, QRect area, const std::function<QRgb(QPoint)> &expected)
{
    // bottom() and right() are the last row and column inside the area, hence <=. An empty area
    // runs no pass and counts as equal.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // Forces full alpha, as RGB32 pixels read back, so callers may give a colour without
            // it.
            const QRgb want = expected({x, y}) | 0xFF000000u;
            const QRgb got = image.pixel(x, y);
            if (got != want)
                return QStringLiteral("at %1, %2: %3, expected %4")
                    .arg(x).arg(y).arg(QColor(got).name(), QColor(want).name());
        }
    return {};
}

void PressAt(QWidget &widget, QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(WindowOf(widget), button, {}, InWindow(widget, at));
}

void ReleaseAt(QWidget &widget, QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(WindowOf(widget), button, {}, InWindow(widget, at));
}

} // namespace forms::testing
