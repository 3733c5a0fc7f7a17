// Scrolling: every way a player moves a bar slides the scene and the thirteen markers together,
// never past the scene's edges, and nothing moves while a thumb is dragged.
#include "game.h"

#include "support/scroll_bar_parts.h"

#include "forms/application.h"

#include <QApplication>
#include <QMouseEvent>

using korvix::BirdTable;
using testsupport::Game;
using testsupport::ScrollBarPart;

namespace {

enum class Bar { H, V };

forms::ScrollBar &BarOf(Game &game, Bar bar)
{
    return bar == Bar::H ? game.HScroll1() : game.VScroll1();
}

void Click(QScrollBar *bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, ScrollBarPart(bar, part).center());
}

void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, {});
    QApplication::sendEvent(widget, &event);
}

} // namespace

class ScrollingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::PrepareApplication(*qApp); }

    // One arrow click on each bar from the start, as a player makes it.
    void arrowSteps()
    {
        Game game;
        Click(game.Bar(game.HScroll1()), QStyle::SC_ScrollBarAddLine);
        QCOMPARE(game.HScroll1().Value(), -100);
        QCOMPARE(game.VScroll1().Value(), 0);
        QCOMPARE(game.Image1().Left(), -100.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Left(), 1100.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Top(), 1200.0f);
        game.VerifyLayoutRule();

        Click(game.Bar(game.VScroll1()), QStyle::SC_ScrollBarAddLine);
        QCOMPARE(game.VScroll1().Value(), -100);
        QCOMPARE(game.Image1().Top(), -100.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Left(), 1100.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Top(), 1100.0f);
        game.VerifyLayoutRule();
    }

    // Arrows, track clicks and keys, each from a middle value, on both bars: the step, its
    // direction, and the layout after it.
    void stepsByEveryAction_data()
    {
        QTest::addColumn<Bar>("bar");
        QTest::addColumn<int>("key");              // 0: a click on `part` instead
        QTest::addColumn<QStyle::SubControl>("part");
        QTest::addColumn<int>("step");
        const struct {
            const char *name;
            int key;
            QStyle::SubControl part;
            int step;
        } actions[] = {
            {"right or lower arrow", 0, QStyle::SC_ScrollBarAddLine, -100},
            {"left or upper arrow", 0, QStyle::SC_ScrollBarSubLine, 100},
            {"track beyond the thumb", 0, QStyle::SC_ScrollBarAddPage, -500},
            {"track before the thumb", 0, QStyle::SC_ScrollBarSubPage, 500},
            {"Right", Qt::Key_Right, QStyle::SC_None, -100},
            {"Left", Qt::Key_Left, QStyle::SC_None, 100},
            {"Down", Qt::Key_Down, QStyle::SC_None, -100},
            {"Up", Qt::Key_Up, QStyle::SC_None, 100},
            {"Page Down", Qt::Key_PageDown, QStyle::SC_None, -500},
            {"Page Up", Qt::Key_PageUp, QStyle::SC_None, 500},
        };
        for (Bar bar : {Bar::H, Bar::V})
            for (const auto &action : actions)
                QTest::addRow("%s %s", bar == Bar::H ? "HScroll1" : "VScroll1", action.name)
                    << bar << action.key << action.part << action.step;
    }
    void stepsByEveryAction()
    {
        QFETCH(Bar, bar);
        QFETCH(int, key);
        QFETCH(QStyle::SubControl, part);
        QFETCH(int, step);
        Game game;
        QScrollBar *qbar = game.Bar(BarOf(game, bar));
        qbar->setValue(3000); // a player's drag to the middle: the value -3000
        QCOMPARE(BarOf(game, bar).Value(), -3000);
        game.VerifyLayoutRule();

        if (key)
            QTest::keyClick(qbar, static_cast<Qt::Key>(key));
        else
            Click(qbar, part);
        QCOMPARE(BarOf(game, bar).Value(), -3000 + step);
        game.VerifyLayoutRule();
    }

    // A change of HScroll1 moves nothing up or down, and one of VScroll1 nothing sideways.
    void eachBarMovesOneWay()
    {
        Game game;
        QTest::keyClick(game.Bar(game.HScroll1()), Qt::Key_PageDown);
        QCOMPARE(game.Image1().Top(), 0.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Top(), 1200.0f);
        QTest::keyClick(game.Bar(game.VScroll1()), Qt::Key_PageDown);
        QCOMPARE(game.Image1().Left(), -500.0f);
        QCOMPARE(game.Marker(BirdTable[0]).Left(), 700.0f);
        game.VerifyLayoutRule();
    }

    // At Max the scene's far edges lie on the viewport's inner far edges; at 0 its near edges on
    // the near ones. Steps stop at both ends; the markers nearest the far edges are not cut.
    void endsMeetTheViewportEdges()
    {
        Game game;
        const QRect inner = game.Picture1().Inner()->rect();
        QTest::keyClick(game.Bar(game.HScroll1()), Qt::Key_End);
        QTest::keyClick(game.Bar(game.VScroll1()), Qt::Key_End);
        QCOMPARE(game.HScroll1().Value(), game.HScroll1().Max());
        QCOMPARE(game.VScroll1().Value(), game.VScroll1().Max());
        game.VerifyLayoutRule();
        QCOMPARE(game.Image1().Widget()->geometry().bottomRight(), inner.bottomRight());
        QStringList atFarCorner = game.MarkersInView();
        atFarCorner.sort();
        QCOMPARE(atFarCorner, (QStringList{"Image4", "Image7"}));

        // Further steps stop at the end.
        Click(game.Bar(game.HScroll1()), QStyle::SC_ScrollBarAddLine);
        QTest::keyClick(game.Bar(game.VScroll1()), Qt::Key_PageDown);
        QCOMPARE(game.HScroll1().Value(), game.HScroll1().Max());
        QCOMPARE(game.VScroll1().Value(), game.VScroll1().Max());

        // The bulbul, nearest the right edge, whole with HScroll1 at its end.
        game.Bar(game.VScroll1())->setValue(6500 - 1500);
        QVERIFY(inner.contains(game.Marker(BirdTable[10]).Widget()->geometry()));

        // The bush warbler, nearest the bottom edge, whole with VScroll1 at its end.
        QTest::keyClick(game.Bar(game.HScroll1()), Qt::Key_Home);
        QTest::keyClick(game.Bar(game.VScroll1()), Qt::Key_End);
        QVERIFY(inner.contains(game.Marker(BirdTable[6]).Widget()->geometry()));

        // Back at 0, a step toward 0 stops there and the scene's corner meets the inner corner.
        QTest::keyClick(game.Bar(game.VScroll1()), Qt::Key_Home);
        QTest::keyClick(game.Bar(game.HScroll1()), Qt::Key_Left);
        QCOMPARE(game.HScroll1().Value(), 0);
        QCOMPARE(game.Image1().Widget()->geometry().topLeft(), QPoint(0, 0));
        game.VerifyLayoutRule();
    }

    // A step of 500 near the end stops at Max, with the scene's edge on the viewport's edge.
    void stepNearAnEndStopsAtIt()
    {
        Game game;
        game.Bar(game.HScroll1())->setValue(5400);
        Click(game.Bar(game.HScroll1()), QStyle::SC_ScrollBarAddPage);
        QCOMPARE(game.HScroll1().Value(), -5565);
        QCOMPARE(game.Image1().Widget()->geometry().right(), game.Picture1().Inner()->rect().right());
    }

    // While a thumb is dragged nothing in the viewport moves; let go, scene and markers jump.
    void dragMovesOnRelease()
    {
        Game game;
        for (Bar which : {Bar::H, Bar::V}) {
            QScrollBar *bar = game.Bar(BarOf(game, which));
            const QPoint grip = ScrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
            const QPoint to = grip + (which == Bar::H ? QPoint(60, 0) : QPoint(0, 60));
            const float sceneBefore = which == Bar::H ? game.Image1().Left() : game.Image1().Top();

            SendMouse(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
            SendMouse(bar, QEvent::MouseMove, grip + (to - grip) / 2, Qt::LeftButton);
            SendMouse(bar, QEvent::MouseMove, to, Qt::LeftButton);
            QCOMPARE(which == Bar::H ? game.Image1().Left() : game.Image1().Top(), sceneBefore);
            QCOMPARE(BarOf(game, which).Value(), static_cast<std::int16_t>(sceneBefore));

            SendMouse(bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
            QVERIFY(BarOf(game, which).Value() < sceneBefore);
            game.VerifyLayoutRule();
        }
    }

    // Across many values the markers stay within a pixel of their spots in the scene.
    void markersKeepTheirSpotsWithinAPixel()
    {
        Game game;
        for (int h = 0; h <= 5565; h += 371)
            for (int v = 0; v <= 11325; v += 1133) {
                game.Bar(game.HScroll1())->setValue(h);
                game.Bar(game.VScroll1())->setValue(v);
                const QPoint scene = game.Image1().Widget()->pos();
                for (const korvix::BirdEntry &bird : BirdTable) {
                    const QPoint offset = game.Marker(bird).Widget()->pos() - scene;
                    QVERIFY(std::abs(offset.x() - bird.SceneX / 15) <= 1);
                    QVERIFY(std::abs(offset.y() - bird.SceneY / 15) <= 1);
                }
            }
    }
};

QTEST_MAIN(ScrollingTest)
#include "test_scrolling.moc"
