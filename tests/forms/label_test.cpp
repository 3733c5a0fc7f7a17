// Labels: the caption wrapped at the label's width after runs of spaces and nowhere else, and the
// whole place filled with the BackColor.
#include "widgets.h"

#include "forms/fonts.h"
#include "forms/label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr forms::OleColor BackColor = 0x00004040;
constexpr forms::OleColor ForeColor = 0x0000C0C0;
constexpr forms::FontDesc NameFont{.Face = "ＤＦ行書体", .Size = 27.75, .Weight = 700, .Charset = 128};

const QString GreatTit = u"四十雀          ーシジュウカラー"_s;

// The rows of `image` in which some pixel is not the background.
QList<int> InkedRows(const QImage &image)
{
    const QRgb background = forms::ToQColor(BackColor).rgb();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                rows.append(y);
                break;
            }
    return rows;
}

} // namespace

class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::testing::PrepareOnce(); }

    void wrap_data();
    // Lines break only after a run of spaces, the spaces at a break are not drawn, a word too
    // long for a line runs on whole, and a caption that fits stays on one line.
    void wrap();

    // The label wraps its caption at its own width in its own font: the great tit's name breaks
    // after its spaces, its reading whole on the second line.
    void captionAtLabelWidth();

    // With no caption the label's whole place is its BackColor.
    void fillsBackColor();

    void linesDrawn_data();
    // The lines are drawn one under another from the top, over the BackColor.
    void linesDrawn();
};

void LabelTest::wrap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitting"); // the label's width is this text's width
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits exactly") << u"abc def"_s << u"abc def"_s << QStringList{u"abc def"_s};
    QTest::newRow("fits with room") << u"abc def"_s << u"abc def ghi"_s << QStringList{u"abc def"_s};
    QTest::newRow("breaks after a space") << u"abc def"_s << u"abc de"_s << QStringList{u"abc"_s, u"def"_s};
    QTest::newRow("a run of spaces at a break") << u"abc     def"_s << u"abc  "_s << QStringList{u"abc"_s, u"def"_s};
    QTest::newRow("spaces inside a line stay") << u"ab   cd ef"_s << u"ab   cd"_s << QStringList{u"ab   cd"_s, u"ef"_s};
    QTest::newRow("spaces at the end") << u"abc   "_s << u"abc"_s << QStringList{u"abc"_s};
    QTest::newRow("several lines") << u"aa bb cc dd ee"_s << u"aa bb"_s << QStringList{u"aa bb"_s, u"cc dd"_s, u"ee"_s};
    QTest::newRow("a word too long runs on") << u"abcdefghij kl"_s << u"abc"_s << QStringList{u"abcdefghij"_s, u"kl"_s};
    QTest::newRow("a long word alone") << u"abcdefghij"_s << u"abc"_s << QStringList{u"abcdefghij"_s};
    QTest::newRow("no break after a hyphen") << u"abc-def ghi"_s << u"abc-d"_s << QStringList{u"abc-def"_s, u"ghi"_s};
    QTest::newRow("no break between kana") << GreatTit << u"四十雀          ーシジュ"_s << QStringList{u"四十雀"_s, u"ーシジュウカラー"_s};
    QTest::newRow("the reading's width") << GreatTit << u"ーシジュウカラー"_s << QStringList{u"四十雀"_s, u"ーシジュウカラー"_s};
    QTest::newRow("the whole name fits") << GreatTit << GreatTit << QStringList{GreatTit};
    QTest::newRow("empty") << QString() << u"abc"_s << QStringList{};
}

void LabelTest::wrap()
{
    QFETCH(QString, text);
    QFETCH(QString, fitting);
    QFETCH(QStringList, lines);
    const QFont font = QApplication::font();
    QCOMPARE(forms::WrapAfterSpaces(text, font, QFontMetrics(font).horizontalAdvance(fitting)), lines);
}

void LabelTest::captionAtLabelWidth()
{
    const int width = QFontMetrics(forms::FontFor(NameFont)).horizontalAdvance(u"ーシジュウカラー"_s) + 2;
    QWidget host;
    forms::Label label({.Name = "Label", .Type = forms::Kind::Label, .Container = "Host", .Left = 0, .Top = 0,
                        .Width = width * 15, .Height = 1455, .BackColor = BackColor, .ForeColor = ForeColor, .Font = &NameFont},
                       &host);
    const QRect place = label.Widget()->geometry();
    QVERIFY(label.Caption().empty());
    QCOMPARE(label.Lines(), QStringList{});
    label.SetCaption(GreatTit.toStdU16String());
    QCOMPARE(label.Caption(), GreatTit.toStdU16String());
    QCOMPARE(label.Lines(), (QStringList{u"四十雀"_s, u"ーシジュウカラー"_s}));
    QCOMPARE(label.Widget()->geometry(), place);
}

void LabelTest::fillsBackColor()
{
    QWidget host;
    forms::Label label({.Name = "Label", .Type = forms::Kind::Label, .Container = "Host", .Left = 0, .Top = 0,
                        .Width = 1500, .Height = 600, .BackColor = BackColor, .ForeColor = ForeColor},
                       &host);
    QVERIFY(forms::testing::ShowAndWait(host));
    const QImage shown = forms::testing::Grab(*label.Widget());
    QCOMPARE(shown.size(), QSize(100, 40));
    const QString found = forms::testing::FirstDifference(shown, shown.rect(), [](QPoint) { return forms::ToQColor(BackColor).rgb(); });
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void LabelTest::linesDrawn_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");
    QTest::newRow("one line") << u"abc def"_s << 1;
    QTest::newRow("two lines") << u"abc def ghi jkl"_s << 2;
}

void LabelTest::linesDrawn()
{
    QFETCH(QString, caption);
    QFETCH(int, lines);
    const QFontMetrics metrics(QApplication::font());
    const int width = metrics.horizontalAdvance(u"abc def"_s) + 1;
    QWidget host;
    forms::Label label({.Name = "Label", .Type = forms::Kind::Label, .Container = "Host", .Left = 0, .Top = 0,
                        .Width = width * 15, .Height = 4 * metrics.lineSpacing() * 15, .BackColor = BackColor, .ForeColor = ForeColor},
                       &host);
    label.SetCaption(caption.toStdU16String());
    QCOMPARE(label.Lines().size(), lines);
    QVERIFY(forms::testing::ShowAndWait(host));
    const QList<int> rows = InkedRows(forms::testing::Grab(*label.Widget()));
    QVERIFY(!rows.isEmpty());
    for (int line = 0; line < 4; ++line) {
        const auto inLine = [&](int y) { return y / metrics.lineSpacing() == line; };
        QCOMPARE(std::any_of(rows.begin(), rows.end(), inLine), line < lines);
    }
}

QTEST_MAIN(LabelTest)
#include "label_test.moc"
