// Picture boxes: a 2-pixel sunken border, the inner size in twips, a picture shown unscaled from
// the inner top-left corner and clipped there, the background beyond it, and children clipped to
// the inner area.
#include "held_pictures.h"
#include "widgets.h"

#include "forms/image.h"
#include "forms/picture_box.h"

#include <QTest>

#include <algorithm>
#include <memory>

using forms::testing::FirstDifference;
using forms::testing::Grab;
using forms::testing::Pattern;

namespace {

constexpr forms::OleColor BackColor = 0x00336699;
constexpr int InnerWidth = 30; // pixels, inside the border
constexpr int InnerHeight = 20;
constexpr int Border = 2;

QRgb Background() { return forms::ToQColor(BackColor).rgb(); }

// A box of InnerWidth x InnerHeight pixels inside its border, showing `picture` if given.
std::unique_ptr<forms::PictureBox> Box(QWidget &host, std::string_view picture = {})
{
    const forms::ControlDesc desc{.Name = "Box", .Type = forms::Kind::PictureBox, .Container = "Host",
                                  .Left = 150, .Top = 150, .Width = (InnerWidth + 2 * Border) * 15,
                                  .Height = (InnerHeight + 2 * Border) * 15, .BackColor = BackColor, .Picture = picture};
    return std::make_unique<forms::PictureBox>(desc, &host);
}

QRect InnerArea() { return {Border, Border, InnerWidth, InnerHeight}; }

// What the inner area shows of a picture of `size` drawn from the inner top-left corner.
std::function<QRgb(QPoint)> Showing(QSize size)
{
    const QImage pattern = Pattern(std::max(size.width(), 1), std::max(size.height(), 1));
    return [size, pattern](QPoint at) {
        const QPoint p = at - QPoint(Border, Border);
        return QRect(QPoint(), size).contains(p) ? pattern.pixel(p) : Background();
    };
}

// The pixels of the border, all but the inner area.
bool OnBorder(QPoint at)
{
    return !InnerArea().contains(at);
}

// `image` has the border pixels of `reference` everywhere on the border.
QString BorderDifference(const QImage &image, const QImage &reference)
{
    return FirstDifference(image, image.rect(), [&](QPoint at) { return OnBorder(at) ? reference.pixel(at) : image.pixel(at); });
}

} // namespace

class PictureBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void scaleSize_data();
    // ScaleWidth and ScaleHeight are the box's size inside its 2-pixel border, in twips, the box's
    // edges rounded to pixels as every place is.
    void scaleSize();

    // The border is 2 pixels wide on every side and drawn in none of the background's colour; the
    // inner area is filled with the background.
    void border();

    void picture_data();
    // A picture shows at its own size from the inner top-left corner, cut off at the inner edges,
    // the background beyond it; the box keeps its size and its border.
    void picture();

    void replace_data();
    // A new picture replaces the old one whole: nothing of the old one shows beyond the new one.
    void replace();

    // Giving a box another box's picture shows it there and leaves the other box as it was.
    void pictureFromAnotherBox();

    void children_data();
    // A contained control shows only inside the inner area: the border is never drawn over.
    void children();

private:
    forms::testing::HeldPictures pictures_;
    QWidget host_;
    QImage reference_; // an empty box, for its border
};

void PictureBoxTest::initTestCase()
{
    forms::testing::PrepareOnce();
    host_.resize(200, 200);
    QVERIFY(forms::testing::ShowAndWait(host_));
    reference_ = Grab(*Box(host_)->Widget());
}

void PictureBoxTest::scaleSize_data()
{
    QTest::addColumn<QRect>("place"); // twips: Left, Top, Width, Height
    QTest::addColumn<QSizeF>("scale");
    QTest::newRow("whole pixels") << QRect(0, 0, 1500, 1200) << QSizeF(1440, 1140);
    QTest::newRow("the viewport's place") << QRect(360, 480, 3495, 3735) << QSizeF(3435, 3675);
    QTest::newRow("a size between pixels") << QRect(0, 0, 1000, 1000) << QSizeF(930, 930);
    QTest::newRow("edges between pixels") << QRect(10, 20, 1000, 1000) << QSizeF(945, 945);
}

void PictureBoxTest::scaleSize()
{
    QFETCH(QRect, place);
    QFETCH(QSizeF, scale);
    QWidget host;
    const forms::PictureBox box({.Name = "Box", .Type = forms::Kind::PictureBox, .Container = "Host", .Left = place.x(),
                                 .Top = place.y(), .Width = place.width(), .Height = place.height()},
                                &host);
    QCOMPARE(box.ScaleWidth(), scale.width());
    QCOMPARE(box.ScaleHeight(), scale.height());
}

void PictureBoxTest::border()
{
    const QSize whole(InnerWidth + 2 * Border, InnerHeight + 2 * Border);
    QCOMPARE(reference_.size(), whole);
    QString found = FirstDifference(reference_, InnerArea(), [](QPoint) { return Background(); });
    QVERIFY2(found.isEmpty(), qPrintable(found));
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (OnBorder({x, y}))
                QVERIFY2(reference_.pixel(x, y) != Background(), qPrintable(QStringLiteral("background on the border at %1, %2").arg(x).arg(y)));
}

void PictureBoxTest::picture_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller than the box") << QSize(10, 6);
    QTest::newRow("larger than the box") << QSize(45, 33);
    QTest::newRow("wider, not as high") << QSize(50, 8);
    QTest::newRow("higher, not as wide") << QSize(7, 40);
    QTest::newRow("the inner size exactly") << QSize(InnerWidth, InnerHeight);
}

void PictureBoxTest::picture()
{
    QFETCH(QSize, size);
    const auto box = Box(host_, pictures_.Write(QStringLiteral("picture.png"), Pattern(size.width(), size.height())));
    QCOMPARE(box->Picture().Pixmap().size(), size);
    const QImage shown = Grab(*box->Widget());
    QCOMPARE(shown.size(), reference_.size());
    QString found = FirstDifference(shown, InnerArea(), Showing(size));
    QVERIFY2(found.isEmpty(), qPrintable(found));
    found = BorderDifference(shown, reference_);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void PictureBoxTest::replace_data()
{
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second"); // empty: no picture
    QTest::newRow("a large one by a small one") << QSize(45, 33) << QSize(10, 6);
    QTest::newRow("a wide one by a high one") << QSize(50, 8) << QSize(7, 40);
    QTest::newRow("a small one by a large one") << QSize(10, 6) << QSize(45, 33);
    QTest::newRow("a picture by none") << QSize(45, 33) << QSize();
}

void PictureBoxTest::replace()
{
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    const auto box = Box(host_, pictures_.Write(QStringLiteral("first.png"), Pattern(first.width(), first.height())));
    QVERIFY(!Grab(*box->Widget()).isNull());
    const forms::PictureData next = second.isEmpty() ? forms::PictureData{}
                                                     : forms::PictureData::Load(pictures_.Write(QStringLiteral("second.png"), Pattern(second.width(), second.height())));
    box->SetPicture(next);
    QCOMPARE(box->Picture().Source(), next.Source());
    const QString found = FirstDifference(Grab(*box->Widget()), InnerArea(), Showing(second));
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void PictureBoxTest::pictureFromAnotherBox()
{
    const std::string_view path = pictures_.Write(QStringLiteral("held.png"), Pattern(12, 9));
    const auto holder = Box(host_, path);
    holder->Widget()->hide();
    const auto display = Box(host_);
    display->SetPicture(holder->Picture());
    QCOMPARE(holder->Picture().Source(), QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    QCOMPARE(display->Picture().Source(), holder->Picture().Source());
    QVERIFY(holder->Widget()->isHidden());
    const QString found = FirstDifference(Grab(*display->Widget()), InnerArea(), Showing({12, 9}));
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

void PictureBoxTest::children_data()
{
    QTest::addColumn<QPoint>("place"); // the child's Left and Top, twips
    QTest::newRow("over the top-left corner") << QPoint(-75, -60);
    QTest::newRow("over the bottom-right corner") << QPoint(375, 240);
    QTest::newRow("over the left edge, below the top") << QPoint(-300, 90);
    QTest::newRow("wholly inside") << QPoint(-15, 15);
    QTest::newRow("wholly outside") << QPoint(-600, -600);
}

void PictureBoxTest::children()
{
    QFETCH(QPoint, place);
    const auto box = Box(host_);
    const forms::Image child({.Name = "Child", .Type = forms::Kind::Image, .Container = "Box", .Left = place.x(), .Top = place.y(),
                              .Width = 480, .Height = 480, .Picture = pictures_.Write(QStringLiteral("child.png"), Pattern(32, 32))},
                             box->Inner());
    const QImage shown = Grab(*box->Widget());
    const QPoint at = place / 15; // every place in the table is a whole number of pixels
    const QImage pattern = Pattern(32, 32);
    QString found = FirstDifference(shown, InnerArea(), [&](QPoint p) {
        const QPoint inChild = p - QPoint(Border, Border) - at;
        return pattern.rect().contains(inChild) ? pattern.pixel(inChild) : Background();
    });
    QVERIFY2(found.isEmpty(), qPrintable(found));
    found = BorderDifference(shown, reference_);
    QVERIFY2(found.isEmpty(), qPrintable(found));
}

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
