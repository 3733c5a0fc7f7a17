// Driving real widgets on the offscreen platform.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

namespace forms::testing {

// The run time's set-up (style, palette, font stand-ins), once per test program.
void PrepareOnce();

// Shows the top-level `window` and waits until it is exposed; false if it never is.
[[nodiscard]] bool ShowAndWait(QWidget &window);

// What `widget` draws, its children included, one image pixel a widget pixel.
QImage Grab(QWidget &widget);

// The first pixel of `area` in `image` whose colour is not `expected` of its place, described,
// or an empty text if there is none.
QString FirstDifference(const QImage &image, QRect area, const std::function<QRgb(QPoint)> &expected);

// A mouse button (the left unless told) pressed or released at `at` in `widget`, delivered to its window as the
// platform delivers it: the widget under the pointer at a press takes the release too.
void PressAt(QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void ReleaseAt(QWidget &widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);

} // namespace forms::testing
