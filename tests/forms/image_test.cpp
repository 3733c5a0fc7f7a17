// Images: placed by Move in twips, drawn opaque at their picture's size, raising Click for a press
// and release on them, and showing their MouseIcon as the pointer with MousePointer 99.
#include "held_pictures.h"
#include "widgets.h"

#include "forms/image.h"

#include <QTest>

using forms::testing::Pattern;

namespace {

constexpr forms::ControlDesc ImageDesc{.Name = "Image", .Type = forms::Kind::Image, .Container = "Host",
                                       .Left = 120, .Top = 60, .Width = 480, .Height = 480};

} // namespace

class ImageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void move_data();
    // Move places the image from its container's inner top-left corner, negative places too; a
    // Top not passed stays; the size never changes.
    void move();

    void click_data();
    // A click is the left button pressed on the image and released on it; a press that began
    // elsewhere, a release elsewhere or another button is none.
    void click();

    void pointer_data();
    // With MousePointer 99 and a MouseIcon the pointer over the image is that picture, its hot
    // spot on the camera's lens; otherwise the image sets no pointer of its own.
    void pointer();

    // The image draws every pixel of its picture over whatever lies behind it.
    void opaque();

private:
    forms::testing::HeldPictures pictures_;
    std::string_view picture_;
};

void ImageTest::initTestCase()
{
    forms::testing::PrepareOnce();
    picture_ = pictures_.Write(QStringLiteral("marker.png"), Pattern(32, 32));
}

void ImageTest::move_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<bool>("withTop");
    QTest::addColumn<int>("top");
    QTest::addColumn<QPointF>("place"); // twips, after the move
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("left and top") << 300.0f << true << 150 << QPointF(300, 150) << QPoint(20, 10);
    QTest::newRow("left only: the top stays") << 300.0f << false << 0 << QPointF(300, 60) << QPoint(20, 4);
    QTest::newRow("negative left and top") << -100.0f << true << -200 << QPointF(-100, -200) << QPoint(-7, -14);
    QTest::newRow("a far negative place") << -8500.0f << true << -15000 << QPointF(-8500, -15000) << QPoint(-567, -1000);
    QTest::newRow("negative left only") << -5565.0f << false << 0 << QPointF(-5565, 60) << QPoint(-371, 4);
    QTest::newRow("to 0, 0") << 0.0f << true << 0 << QPointF(0, 0) << QPoint(0, 0);
}

void ImageTest::move()
{
    QFETCH(float, left);
    QFETCH(bool, withTop);
    QFETCH(int, top);
    QFETCH(QPointF, place);
    QFETCH(QPoint, pixels);
    QWidget host;
    forms::Image image(ImageDesc, &host);
    if (withTop)
        image.Move(left, static_cast<std::int16_t>(top));
    else
        image.Move(left);
    QCOMPARE(QPointF(image.Left(), image.Top()), place);
    QCOMPARE(image.Width(), 480.0f);
    QCOMPARE(image.Height(), 480.0f);
    QCOMPARE(image.Widget()->geometry(), QRect(pixels, QSize(32, 32)));
}

void ImageTest::click_data()
{
    QTest::addColumn<QPoint>("press"); // in the image's pixels; outside its 32 x 32 square lies its container
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("pressed and released on it") << QPoint(10, 10) << QPoint(20, 25) << Qt::LeftButton << 1;
    QTest::newRow("at its top-left and bottom-right pixels") << QPoint(0, 0) << QPoint(31, 31) << Qt::LeftButton << 1;
    QTest::newRow("pressed outside, released on it") << QPoint(-5, 10) << QPoint(10, 10) << Qt::LeftButton << 0;
    QTest::newRow("pressed on it, released outside") << QPoint(10, 10) << QPoint(40, 10) << Qt::LeftButton << 0;
    QTest::newRow("pressed and released outside") << QPoint(-5, -5) << QPoint(-3, -3) << Qt::LeftButton << 0;
    QTest::newRow("the right button") << QPoint(10, 10) << QPoint(10, 10) << Qt::RightButton << 0;
}

void ImageTest::click()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, clicks);
    QWidget host;
    host.resize(100, 100);
    forms::Image image(ImageDesc, &host);
    int clicked = 0;
    image.OnClick([&clicked] { ++clicked; });
    QVERIFY(forms::testing::ShowAndWait(host));
    forms::testing::PressAt(*image.Widget(), press, button);
    forms::testing::ReleaseAt(*image.Widget(), release, button);
    QCOMPARE(clicked, clicks);
}

void ImageTest::pointer_data()
{
    QTest::addColumn<int>("mousePointer");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("custom");
    QTest::newRow("99 with a MouseIcon") << 99 << true << true;
    QTest::newRow("99 without a MouseIcon") << 99 << false << false;
    QTest::newRow("the default with a MouseIcon") << 0 << true << false;
    QTest::newRow("the default without") << 0 << false << false;
}

void ImageTest::pointer()
{
    QFETCH(int, mousePointer);
    QFETCH(bool, withIcon);
    QFETCH(bool, custom);
    const QImage icon = Pattern(32, 32).mirrored(true, false);
    forms::ControlDesc desc = ImageDesc;
    desc.MousePointer = mousePointer;
    if (withIcon)
        desc.MouseIcon = pictures_.Write(QStringLiteral("camera.png"), icon);
    QWidget host;
    forms::Image image(desc, &host);
    QWidget &widget = *image.Widget();
    QCOMPARE(widget.testAttribute(Qt::WA_SetCursor), custom);
    QVERIFY(!host.testAttribute(Qt::WA_SetCursor));
    if (!custom) {
        QCOMPARE(widget.cursor().shape(), Qt::ArrowCursor);
        return;
    }
    const QCursor cursor = widget.cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.hotSpot(), QPoint(forms::Image::HotSpotX, forms::Image::HotSpotY));
    QCOMPARE(cursor.hotSpot(), QPoint(18, 21));
    QCOMPARE(cursor.pixmap().toImage().convertToFormat(QImage::Format_RGB32), icon);
}

void ImageTest::opaque()
{
    QWidget host;
    host.resize(60, 60);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, Qt::red);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    forms::ControlDesc desc = ImageDesc;
    desc.Picture = picture_;
    forms::Image image(desc, &host);
    QVERIFY(forms::testing::ShowAndWait(host));
    const QImage shown = forms::testing::Grab(host);
    const QImage pattern = Pattern(32, 32);
    const QPoint at = image.Widget()->pos();
    const QString found = forms::testing::FirstDifference(shown, QRect(at, QSize(32, 32)), [&](QPoint p) { return pattern.pixel(p - at); });
    QVERIFY2(found.isEmpty(), qPrintable(found));
    QCOMPARE(shown.pixel(at + QPoint(32, 32)), QColor(Qt::red).rgb());
}

QTEST_MAIN(ImageTest)
#include "image_test.moc"
