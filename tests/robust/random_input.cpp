// Random input: thousands of a player's events, drawn from a seed, go through the real window;
// after each, every rule that holds between events is checked. The seed is printed first.
//   KORVIX_SEED=<seed>   replays that run; KORVIX_SEED=random draws a fresh one (a fixed seed
//                        otherwise, so that every run of the suite sends the same events)
//   KORVIX_STEPS=<n>     the number of events (10000 otherwise)
#include "invariants.h"
#include "player.h"

#include "forms/application.h"

#include <QApplication>

#include <deque>

using robust::Invariants;
using robust::Player;
using testsupport::Game;

namespace {

quint64 Seed()
{
    const QString asked = qEnvironmentVariable("KORVIX_SEED");
    if (asked == QStringLiteral("random"))
        return QRandomGenerator::system()->generate64();
    bool given = false;
    const quint64 seed = asked.toULongLong(&given);
    return given ? seed : 20261220;
}

int Steps()
{
    bool given = false;
    const int steps = qEnvironmentVariableIntValue("KORVIX_STEPS", &given);
    return given ? steps : 10000;
}

} // namespace

class RandomInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::PrepareApplication(*qApp); }

    // Whatever the player does, short of END and the close box, the rules hold after every event.
    void rulesHoldAfterEveryEvent()
    {
        const quint64 seed = Seed();
        const int steps = Steps();
        qInfo("seed %llu, %d events; replay with KORVIX_SEED=%llu", seed, steps, seed);

        Game game;
        QApplication::setActiveWindow(game.Window());
        const Invariants invariants(game);
        Player player(game, seed);
        std::deque<QString> recent; // the last events, told when a rule breaks
        for (int step = 1; step <= steps; ++step) {
            recent.push_back(player.Step());
            if (recent.size() > 25)
                recent.pop_front();
            robust::ShownBird shown;
            invariants.Verify(player.Expect(), shown);
            if (QTest::currentTestFailed()) {
                for (const QString &event : recent)
                    qInfo("  %s", qPrintable(event));
                qInfo("broken after event %d of seed %llu (the last %zu events above)", step, seed, recent.size());
                return;
            }
            player.Settle(shown);
        }
    }
};

QTEST_MAIN(RandomInputTest)
#include "random_input.moc"
