/*
 * Plays a scripted session of the game, or opens the bare window for any other `which`, then tells
 * the process's peak memory. The QApplication is made first because the widgets need it, and the
 * telling comes last so that the peak covers the whole session.
 */
#include "session.h"

#include "driving.h"
#include "peak_memory.h"

#include "forms/application.h"

#include <QApplication>
#include <QScrollBar>

#include <cstring>

namespace bench {
namespace {

void PlayGame(QApplication &app)
{
    forms::PrepareApplication(app);
    korvix::Form1 game;
    game.Show();
    WaitShown(*game.Form().Window());
    for (const char *name : {"HScroll1", "VScroll1"}) {
        auto *bar = static_cast<QScrollBar *>(game.Form().ScrollBarNamed(name).Widget());
        // Each single step is repainted before the next, so the sweep draws every position it
        // stops at.
        while (bar->value() < bar->maximum()) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            Repaint();
        }
    }
    for (const korvix::BirdEntry &bird : korvix::BirdTable) {
        Click(*game.Form().Window(), ShowBird(game, bird));
        Repaint();
    }
}

void OpenBare()
{
    QWidget window;
    window.resize(644, 364);
    window.showMaximized();
    WaitShown(window);
}

} // namespace

int RunSession(int argc, char *argv[], const char *which)
{
    QApplication app(argc, argv);
    if (std::strcmp(which, "game") == 0)
        PlayGame(app);
    else
        OpenBare();
    // The 0 says that no first frame was timed.
    TellMeasurer(0);
    return 0;
}

} // namespace bench
