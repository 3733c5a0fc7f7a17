// The window as it opens: its layout, colours and fonts, the scroll ranges that Load sets, the
// scene and the markers at their places, the tab order and the first focus.
#include "game.h"

#include "forms/application.h"
#include "korvix/form1_description.h"

#include <QApplication>
#include <QFontInfo>

using korvix::BirdTable;
using testsupport::Game;

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::PrepareApplication(*qApp); }

    // Load fits both bars to a viewport with a 2-pixel sunken edge and leaves both values at 0.
    void loadSetsRangesAndSteps()
    {
        Game game;
        QCOMPARE(game.Picture1().ScaleWidth(), 3435.0f);
        QCOMPARE(game.Picture1().ScaleHeight(), 3675.0f);
        QCOMPARE(game.HScroll1().Max(), -5565);
        QCOMPARE(game.VScroll1().Max(), -11325);
        for (const forms::ScrollBar *bar : {&game.HScroll1(), &game.VScroll1()}) {
            QCOMPARE(bar->Min, 0);
            QCOMPARE(bar->Value(), 0);
            QCOMPARE(bar->LargeChange(), 500);
            QCOMPARE(bar->SmallChange(), 100);
        }
    }

    // After Load the scene stands at 0,0 and every marker at its scene place; only the owl shows,
    // and wholly; the display and the name label are empty.
    void loadPlacesSceneAndMarkers()
    {
        Game game;
        game.VerifyLayoutRule();
        QCOMPARE(game.MarkersInView(), QStringList{"Image2"});
        QVERIFY(game.Picture1().Inner()->rect().contains(game.Marker(BirdTable[0]).Widget()->geometry()));
        QVERIFY(game.Picture2().Picture().IsEmpty());
        QVERIFY(game.Label1().Caption().empty());
    }

    // Every control stands at its described place and size, in whole pixels at 15 twips to the
    // pixel; the holders are hidden and every other control shows.
    void controlsStandWhereDescribed()
    {
        Game game;
        QCOMPARE(game.Form().Controls().size(), std::size_t{35});
        for (const forms::ControlDesc &desc : korvix::Form1Description.Controls) {
            const auto &control = *std::find_if(game.Form().Controls().begin(), game.Form().Controls().end(),
                                                [&](const auto &c) { return c->Name() == desc.Name; });
            QCOMPARE(control->Widget()->isVisible(), desc.Visible);
            if (desc.Type == forms::Kind::Image)
                continue; // the markers have moved to their scene places
            QCOMPARE(control->Widget()->geometry(), QRect(desc.Left / 15, desc.Top / 15, desc.Width / 15, desc.Height / 15));
        }
    }

    // The window opens maximised with its caption and camera icon, in its colours and fonts.
    void windowOpensMaximised()
    {
        Game game;
        QWidget *window = game.Window();
        QVERIFY(window->isMaximized());
        QCOMPARE(window->windowTitle(), QStringLiteral("KORVIX"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(game.Form().Icon().Source(), QStringLiteral(":/assets/camera-b.ico"));
        QCOMPARE(window->normalGeometry().size(), QSize(644, 364));

        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.pixelColor(620, 200), QColor(0, 128, 128));     // the window's own surface
        QCOMPARE(shot.pixelColor(300, 40), QColor(255, 255, 255));     // the frame around the display
        QCOMPARE(shot.pixelColor(610, 250), QColor(255, 255, 255));
        QCOMPARE(shot.pixelColor(33, 337), QColor(64, 64, 0));         // the empty name label
        QCOMPARE(shot.pixelColor(500, 150), QColor(192, 192, 192));    // the empty display

        const QWidget *heading = game.Form().LabelNamed("Label2").Widget();
        QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(heading->font().pixelSize(), 21);
        QCOMPARE(game.Label1().Widget()->font().pixelSize(), 37);
        QCOMPARE(game.Form().CommandButtonNamed("Command1").Widget()->font().pixelSize(), 18);
        QVERIFY(heading->font().bold());
        QVERIFY(QFontInfo(game.Label1().Widget()->font()).family().startsWith(QStringLiteral("KouzanBrushFont")));
    }

    // The focus starts on VScroll1; Tab goes VScroll1, HScroll1, Picture1, Picture2, Command1 and
    // round again, Shift+Tab the other way; nothing else takes it.
    void tabOrderAndFirstFocus()
    {
        Game game;
        QApplication::setActiveWindow(game.Window());
        const QStringList order{"VScroll1", "HScroll1", "Picture1", "Picture2", "Command1", "VScroll1"};
        QCOMPARE(QApplication::focusWidget()->objectName(), order.front());
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
    }
};

QTEST_MAIN(StartTest)
#include "test_start.moc"
