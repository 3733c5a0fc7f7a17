// A random player: clicks, presses and releases anywhere but on END, drags of both thumbs let go
// inside and outside their bar, wheel turns, keys to the focus widget, and the window restored,
// resized, minimised and maximised. Every event goes in through the window, as the platform
// delivers it, one event a step, so that the rules can be checked after each.
#pragma once

#include "korvix/game.h"

#include <QRandomGenerator>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace robust {

// A BirdTable row whose bird the display shows, or none.
using ShownBird = std::optional<std::size_t>;

// What the player may expect after a step.
struct Expectation {
    std::vector<ShownBird> shown;               // the display shows one of these
    const forms::ScrollBar *dragged = nullptr;   // a bar whose thumb is held...
    std::int16_t draggedValue = 0;               // ...keeps the value it had when it was taken
};

class Player {
public:
    Player(const testsupport::Game &game, quint64 seed);

    // Delivers the next event and says what it was.
    QString Step();

    const Expectation &Expect() const { return expect_; }

    // What the display was found to show after the step.
    void Settle(ShownBird shown) { shown_ = shown; }

private:
    struct Held {
        Qt::MouseButton button;
        std::optional<std::size_t> marker; // the row of a marker pressed with the left button
    };

    QString NextAction();
    QString NextWhileHeld();

    // Events.
    QString Press(QPoint at, Qt::MouseButton button);
    QString Release(QPoint at, int gapAfter = 1000);
    QString Move(QPoint at);
    QString Wheel(QPoint at);
    QString Key();
    QString ChangeWindow();

    // Sequences of events, queued to run one a step.
    void Click(bool twice);
    void PressAndReleaseApart();
    void DragThumb();

    // Where to put the pointer.
    std::optional<QPoint> PointOn(int target);
    QPoint PressPoint();
    QPoint AnyPoint();

    // Geometry in window coordinates.
    QRect InWindow(const QWidget *widget, QRect rect) const;
    QRect Inner() const;
    QRect Square(std::size_t row) const;
    std::optional<std::size_t> MarkerAt(QPoint at) const;
    forms::ScrollBar &AnyBar();

    // Random numbers.
    int Below(int n) { return static_cast<int>(rng_.bounded(static_cast<quint32>(n))); }
    bool Chance(int percent) { return Below(100) < percent; }
    Qt::MouseButton AnyButton(int leftPercent);
    std::optional<QPoint> In(QRect rect);

    void Deliver(QPoint at, Qt::MouseButton button, QEvent::Type type);

    const testsupport::Game &game_;
    QWidget *window_;
    QRandomGenerator rng_;
    std::deque<std::function<QString()>> queued_;
    std::optional<Held> held_;
    ShownBird shown_;
    Expectation expect_;
    int time_ = 0; // event timestamps in milliseconds; apart, so that no click turns double by chance
};

} // namespace robust
