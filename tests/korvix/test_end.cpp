// END ends the program. A suite of its own: once the program has been told to end, no later
// event loop in the process runs.
#include "game.h"

#include "forms/application.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

using testsupport::Game;

class EndTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::PrepareApplication(*qApp); }

    // END ends the program at once: the window closes and the event loop returns 0.
    void endEndsTheProgram()
    {
        Game game;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { QTest::mouseClick(game.Form().CommandButtonNamed("Command1").Widget(), Qt::LeftButton); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!game.Window()->isVisible());
        QVERIFY(game.Picture2().Picture().IsEmpty());
    }
};

QTEST_MAIN(EndTest)
#include "test_end.moc"
