// Driving a window in this process as a player does, and letting it paint what has changed.
#pragma once

#include "korvix/bird_table.h"
#include "korvix/form1.h"

#include <QPoint>
#include <QWidget>

namespace bench {

// Runs what has been posted, the repaint among it: the window paints and flushes what changed.
void Repaint();

// Waits until the window is on the screen and has painted its first frame.
void WaitShown(QWidget &window);

// A left click at `at`, in the window's coordinates, delivered through the window as the
// platform delivers it.
void Click(QWidget &window, QPoint at);

// Scrolls the game so that the bird's marker shows whole; returns its middle in the window.
QPoint ShowBird(korvix::Form1 &game, const korvix::BirdEntry &bird);

} // namespace bench
