// Scroll bars whose Value falls from 0 at the left (top) end to a negative Max at the other: keys,
// arrows, the track, the thumb and the wheel, each step stopping at the ends, and Change raised
// once for each change of Value and at no other time.
#include "widgets.h"

#include "support/scroll_bar_parts.h"

#include "forms/scroll_bar.h"

#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int TestMax = -1050; // not a whole number of either step, so a step must stop short
constexpr int Small = 100;
constexpr int Large = 500;

forms::ControlDesc BarDesc(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return {.Name = "HScroll", .Type = forms::Kind::HScrollBar, .Container = "Host", .Left = 0, .Top = 0, .Width = 3495, .Height = 255};
    return {.Name = "VScroll", .Type = forms::Kind::VScrollBar, .Container = "Host", .Left = 0, .Top = 0, .Width = 255, .Height = 3735};
}

// A shown bar with Max TestMax and steps Small and Large, recording the Value that each Change
// finds.
struct BarUnderTest {
    explicit BarUnderTest(Qt::Orientation orientation) : bar(BarDesc(orientation), &host)
    {
        host.resize(300, 300);
        bar.OnChange([this] { changes.append(bar.Value()); });
        bar.SetMax(TestMax);
        bar.SetSmallChange(Small);
        bar.SetLargeChange(Large);
    }

    QScrollBar &Widget() { return *static_cast<QScrollBar *>(bar.Widget()); }

    void Keys(const QList<int> &keys)
    {
        for (int key : keys)
            QTest::keyClick(&Widget(), static_cast<Qt::Key>(key));
    }

    // Shows the bar and puts its thumb in place with `keys`, forgetting the Changes that made.
    bool ShowAt(const QList<int> &keys)
    {
        if (!forms::testing::ShowAndWait(host))
            return false;
        Keys(keys);
        changes.clear();
        return true;
    }

    // Where the style puts `part` of the bar as it stands now.
    QRect Part(QStyle::SubControl part) { return testsupport::ScrollBarPart(&Widget(), part); }

    QWidget host;
    forms::ScrollBar bar;
    QList<int> changes;
};

// Adds the rows of a table once for each orientation, the orientation as the first column, which
// the caller adds first.
template <class AddRows> void ForBothOrientations(AddRows addRows)
{
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const char *name = orientation == Qt::Horizontal ? "horizontal" : "vertical";
        addRows([orientation, name](const char *row) -> QTestData & {
            return QTest::addRow("%s: %s", name, row) << orientation;
        });
    }
}

} // namespace

class ScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::testing::PrepareOnce(); }

    // A new bar has its minimum 0 at one end, Value 0 and Max 32767; a negative Max keeps Value 0
    // and raises no Change.
    void newBar();

    void setMax_data();
    // A new Max keeps Value where it lies inside the new range and stops it at the new end where
    // not, raising Change only then; later steps stop at the new end.
    void setMax();

    void keys_data();
    // Left and Up step toward 0, Right and Down toward Max, by SmallChange; Page Up and Page Down
    // by LargeChange; Home and End go to the ends; each stops at the end, raising one Change for
    // each change of Value and none where Value stays.
    void keys();

    void clicks_data();
    // A click on an arrow steps SmallChange toward it, a click on the track LargeChange toward that
    // side, stopping at the end, with one Change if Value changed and none if not.
    void clicks();

    void drag_data();
    // While the thumb is dragged Value stays and no Change comes; on release one Change comes,
    // with the value of the thumb's last place, or none if the thumb never left its place.
    void drag();

    void wheel_data();
    // The wheel steps toward Max when rolled toward the user and toward 0 when rolled away, the
    // platform's lines a notch of SmallChange each, stopping at the ends.
    void wheel();
};

void ScrollBarTest::newBar()
{
    QWidget host;
    forms::ScrollBar bar(BarDesc(Qt::Horizontal), &host);
    int changes = 0;
    bar.OnChange([&changes] { ++changes; });
    QCOMPARE(forms::ScrollBar::Min, 0);
    QCOMPARE(bar.Value(), 0);
    QCOMPARE(bar.Max(), 32767);
    bar.SetMax(-5565);
    QCOMPARE(bar.Max(), -5565);
    QCOMPARE(bar.Value(), 0);
    QCOMPARE(changes, 0);
}

void ScrollBarTest::setMax_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QList<int>>("keys"); // from Value 0 with Max TestMax
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    ForBothOrientations([](auto row) {
        row("at 0") << QList<int>{} << -5565 << 0;
        row("inside a shorter range") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << -500 << -300;
        row("on the new end") << QList<int>{Qt::Key_PageDown} << -500 << -500;
        row("beyond the new end") << QList<int>{Qt::Key_End} << -500 << -500;
        row("inside a longer range") << QList<int>{Qt::Key_End} << -5565 << TestMax;
    });
}

void ScrollBarTest::setMax()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QList<int>, keys);
    QFETCH(int, max);
    QFETCH(int, value);
    BarUnderTest t(orientation);
    QVERIFY(t.ShowAt(keys));
    const int before = t.bar.Value();

    t.bar.SetMax(static_cast<std::int16_t>(max));
    QCOMPARE(t.bar.Max(), max);
    QCOMPARE(t.bar.Value(), value);
    QCOMPARE(t.changes, value == before ? QList<int>{} : QList<int>{value});

    t.Keys({Qt::Key_End});
    QCOMPARE(t.bar.Value(), max);
    t.Keys({Qt::Key_Home});
    QCOMPARE(t.bar.Value(), 0);
}

void ScrollBarTest::keys_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QList<int>>("keys");   // from Value 0
    QTest::addColumn<QList<int>>("values"); // Value after each key
    ForBothOrientations([](auto row) {
        QList<int> towardMax(12, Qt::Key_Right);
        QList<int> down(12, Qt::Key_Down);
        const QList<int> smallToMax{-100, -200, -300, -400, -500, -600, -700, -800, -900, -1000, TestMax, TestMax};
        row("Right") << towardMax << smallToMax;
        row("Down") << down << smallToMax;
        QList<int> left(12, Qt::Key_Left);
        left.prepend(Qt::Key_End);
        QList<int> up(12, Qt::Key_Up);
        up.prepend(Qt::Key_End);
        const QList<int> smallToZero{TestMax, -950, -850, -750, -650, -550, -450, -350, -250, -150, -50, 0, 0};
        row("Left") << left << smallToZero;
        row("Up") << up << smallToZero;
        row("Left and Up at 0") << QList<int>{Qt::Key_Left, Qt::Key_Up} << QList<int>{0, 0};
        row("Page Down") << QList<int>(4, Qt::Key_PageDown) << QList<int>{-500, -1000, TestMax, TestMax};
        row("Page Up") << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp}
                       << QList<int>{TestMax, -550, -50, 0, 0};
        row("Home") << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Home, Qt::Key_Home} << QList<int>{-100, -200, 0, 0};
        row("End") << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_End} << QList<int>{-100, TestMax, TestMax};
        row("back and forth") << QList<int>{Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_PageUp}
                              << QList<int>{-500, -400, -500, -400, 0};
    });
}

void ScrollBarTest::keys()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, values);
    BarUnderTest t(orientation);
    QVERIFY(forms::testing::ShowAndWait(t.host));
    QList<int> expectedChanges;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const int before = t.bar.Value();
        t.Keys({keys[i]});
        if (values[i] != before)
            expectedChanges.append(values[i]);
        QVERIFY2(t.bar.Value() == values[i], qPrintable(QStringLiteral("key %1: Value %2, expected %3").arg(i).arg(t.bar.Value()).arg(values[i])));
        QCOMPARE(t.changes, expectedChanges);
    }
}

void ScrollBarTest::clicks_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QList<int>>("keys"); // from Value 0, to put the thumb in place
    QTest::addColumn<QStyle::SubControl>("part");
    QTest::addColumn<int>("value");
    ForBothOrientations([](auto row) {
        const QList<int> middle{Qt::Key_PageDown};
        row("the arrow at the 0 end") << middle << QStyle::SC_ScrollBarSubLine << -400;
        row("the arrow at the Max end") << middle << QStyle::SC_ScrollBarAddLine << -600;
        row("the track on the 0 side") << middle << QStyle::SC_ScrollBarSubPage << 0;
        row("the track on the Max side") << middle << QStyle::SC_ScrollBarAddPage << -1000;
        row("the arrow at the 0 end, at 0") << QList<int>{} << QStyle::SC_ScrollBarSubLine << 0;
        row("the arrow at the Max end, at Max") << QList<int>{Qt::Key_End} << QStyle::SC_ScrollBarAddLine << TestMax;
        row("the arrow at the 0 end, near 0") << QList<int>{Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageUp} << QStyle::SC_ScrollBarSubLine << 0;
        row("the track on the 0 side, near 0") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << QStyle::SC_ScrollBarSubPage << 0;
        row("the track on the Max side, near Max") << QList<int>{Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
                                                   << QStyle::SC_ScrollBarAddPage << TestMax;
    });
}

void ScrollBarTest::clicks()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QList<int>, keys);
    QFETCH(QStyle::SubControl, part);
    QFETCH(int, value);
    BarUnderTest t(orientation);
    QVERIFY(t.ShowAt(keys));
    const int before = t.bar.Value();

    const QRect rect = t.Part(part);
    QVERIFY(!rect.isEmpty());
    QTest::mouseClick(&t.Widget(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(t.bar.Value(), value);
    QCOMPARE(t.changes, value == before ? QList<int>{} : QList<int>{value});
}

void ScrollBarTest::drag_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QList<int>>("keys"); // from Value 0, to put the thumb in place
    QTest::addColumn<QList<int>>("moves"); // the thumb's moves in pixels, toward the Max end
    QTest::addColumn<bool>("changes");
    ForBothOrientations([](auto row) {
        row("toward Max") << QList<int>{} << QList<int>{10, 25, 40} << true;
        row("toward 0") << QList<int>{Qt::Key_End} << QList<int>{-10, -25, -40} << true;
        row("pressed and let go unmoved") << QList<int>{Qt::Key_PageDown} << QList<int>{} << false;
    });
}

void ScrollBarTest::drag()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, moves);
    QFETCH(bool, changes);
    BarUnderTest t(orientation);
    QVERIFY(t.ShowAt(keys));
    const int before = t.bar.Value();

    QScrollBar &widget = t.Widget();
    const QPoint grip = t.Part(QStyle::SC_ScrollBarSlider).center();
    const auto along = [orientation, grip](int pixels) {
        return grip + (orientation == Qt::Horizontal ? QPoint(pixels, 0) : QPoint(0, pixels));
    };
    QTest::mousePress(&widget, Qt::LeftButton, {}, grip);
    bool thumbMoved = false;
    for (int pixels : moves) {
        QTest::mouseMove(&widget, along(pixels));
        thumbMoved = thumbMoved || widget.sliderPosition() != widget.value();
        QCOMPARE(t.bar.Value(), before);
        QCOMPARE(t.changes, QList<int>{});
    }
    QCOMPARE(thumbMoved, changes);
    // The value of the thumb's last place, counted as the bar counts: down from 0.
    const int last = -widget.sliderPosition();
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, along(moves.isEmpty() ? 0 : moves.last()));
    QCOMPARE(t.bar.Value(), last);
    if (changes) {
        QVERIFY(last != before);
        QVERIFY(last < 0 && last > TestMax);
        QCOMPARE(t.changes, QList<int>{last});
    } else {
        QCOMPARE(last, before);
        QCOMPARE(t.changes, QList<int>{});
    }
}

void ScrollBarTest::wheel_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QList<int>>("keys"); // from Value 0, to put the thumb in place
    QTest::addColumn<int>("notches");     // positive: rolled toward the user
    ForBothOrientations([](auto row) {
        row("toward the user") << QList<int>{} << 1;
        row("two notches toward the user, one at a time") << QList<int>{} << 2;
        row("away from the user") << QList<int>{Qt::Key_End} << -1;
        row("away, near 0") << QList<int>{Qt::Key_Down} << -1;
        row("away, at 0") << QList<int>{} << -1;
        row("toward, at Max") << QList<int>{Qt::Key_End} << 1;
    });
}

void ScrollBarTest::wheel()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QList<int>, keys);
    QFETCH(int, notches);
    BarUnderTest t(orientation);
    QVERIFY(t.ShowAt(keys));
    const int before = t.bar.Value();

    QScrollBar &widget = t.Widget();
    const QPointF at = widget.rect().center();
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&widget, &event);
    }
    const int value = std::clamp(before - notches * QApplication::wheelScrollLines() * Small, TestMax, 0);
    QCOMPARE(t.bar.Value(), value);
    QCOMPARE(t.changes.size(), std::abs(value - before) / (QApplication::wheelScrollLines() * Small) + (std::abs(value - before) % (QApplication::wheelScrollLines() * Small) ? 1 : 0));
    if (value != before)
        QCOMPARE(t.changes.last(), value);
}

QTEST_MAIN(ScrollBarTest)
#include "scroll_bar_test.moc"
