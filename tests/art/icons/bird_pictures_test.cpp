// The thirteen bird pictures against the scene they hide in: each holds exactly its bird's
// colours, no two are alike, and each one's ground lies over the scene's own colours at every
// pixel place its marker can take. Writes a sheet of each bird beside its ground.
#include "birds.h"
#include "icon_reading.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <set>
#include <string>
#include <vector>

using namespace icons;

namespace {

const QImage &scene()
{
    static const QImage image(QStringLiteral(KORVIX_ASSETS_DIR "/scene.bmp"));
    return image;
}

Indices pictureOf(const Bird &bird)
{
    return indicesOf(iconBytes(("birds/" + std::string(bird.name) + ".ico").c_str()));
}

// A place in twips that is not a whole pixel shows its marker on the pixel below it or the next.
std::vector<int> pixelPlaces(int twips)
{
    if (twips % 15 == 0)
        return {twips / 15};
    return {twips / 15, twips / 15 + 1};
}

std::vector<QPoint> placesOf(const Bird &bird)
{
    std::vector<QPoint> places;
    for (int y : pixelPlaces(bird.sceneY))
        for (int x : pixelPlaces(bird.sceneX))
            places.emplace_back(x, y);
    return places;
}

// Of the picture's pixels of one colour, how many lie over that same colour in the scene at place.
struct Over {
    int pixels = 0, same = 0;
    double share() const { return pixels == 0 ? 0 : static_cast<double>(same) / pixels; }
};

Over over(const Indices &picture, Colour colour, QPoint place)
{
    Over o;
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col)
            if (picture.at(col, row) == colour) {
                ++o.pixels;
                o.same += scene().pixel(place.x() + col, place.y() + row) == Palette[colour];
            }
    return o;
}

QImage imageOf(const Indices &picture)
{
    QImage image(32, 32, QImage::Format_RGB32);
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col)
            image.setPixel(col, row, Palette[picture.at(col, row)]);
    return image;
}

} // namespace

class BirdPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void colours_data();
    void colours();
    void allDifferent();
    void ground_data() { colours_data(); }
    void ground();
};

// The sheet: each bird enlarged, the scene's square at its place, and the bird set into the scene
// around that square; then the two cameras.
void BirdPicturesTest::initTestCase()
{
    QVERIFY2(scene().size() == QSize(600, 1000), "assets/scene.bmp is not a 600x1000 picture");
    constexpr int Zoom = 6, Side = 32 * Zoom, Gap = 8, Cell = 3 * (Side + Gap) + 3 * Gap;
    QImage sheet(2 * Cell, 7 * (Side + Gap) + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    const auto cellAt = [&](std::size_t i, int panel) {
        return QPoint(static_cast<int>(i % 2) * Cell + Gap + panel * (Side + Gap),
                      static_cast<int>(i / 2) * (Side + Gap) + Gap);
    };
    for (std::size_t i = 0; i < Birds.size(); ++i) {
        const QPoint place = placesOf(Birds[i]).front();
        const QImage bird = imageOf(pictureOf(Birds[i]));
        painter.drawImage(QRect(cellAt(i, 0), QSize(Side, Side)), bird);
        painter.drawImage(QRect(cellAt(i, 1), QSize(Side, Side)), scene().copy(QRect(place, QSize(32, 32))));
        QImage around = scene().copy(QRect(place - QPoint(16, 16), QSize(64, 64)));
        around = around.convertToFormat(QImage::Format_RGB32);
        QPainter(&around).drawImage(16, 16, bird);
        painter.drawImage(QRect(cellAt(i, 2), QSize(Side, Side)), around);
    }
    painter.drawImage(QRect(cellAt(13, 0), QSize(Side, Side)), imageOf(indicesOf(iconBytes("camera-b.ico"))));
    painter.drawImage(QRect(cellAt(13, 1), QSize(Side, Side)), imageOf(indicesOf(iconBytes("camera-a.ico"))));
    painter.end();
    QVERIFY(sheet.save(QStringLiteral(KORVIX_BIRDS_SHEET)));
}

void BirdPicturesTest::colours_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < Birds.size(); ++i)
        QTest::newRow(Birds[i].name) << static_cast<int>(i);
}

// Each picture uses exactly its bird's colours, every one of them.
void BirdPicturesTest::colours()
{
    QFETCH(int, row);
    const Bird &bird = Birds[static_cast<std::size_t>(row)];
    const std::array<int, 16> counts = countsOf(pictureOf(bird));
    std::uint16_t used = 0;
    for (int i = 0; i < 16; ++i)
        if (counts[static_cast<std::size_t>(i)] > 0)
            used = static_cast<std::uint16_t>(used | 1u << i);
    QCOMPARE(used, bird.colours);
}

// Thirteen pictures, no two alike.
void BirdPicturesTest::allDifferent()
{
    std::set<std::array<std::uint8_t, 1024>> seen;
    for (const Bird &bird : Birds)
        seen.insert(pictureOf(bird).pixels);
    QCOMPARE(seen.size(), Birds.size());
}

// At each pixel place of the marker: a plain ground lies wholly (or but for the scene's few specks)
// over its own colour; drawn-in surroundings keep 66 to 77 % of the silver over silver.
void BirdPicturesTest::ground()
{
    QFETCH(int, row);
    const Bird &bird = Birds[static_cast<std::size_t>(row)];
    const Indices picture = pictureOf(bird);
    for (QPoint place : placesOf(bird)) {
        const Over o = over(picture, bird.ground, place);
        qInfo("%-19s at %3d,%3d: %4d of %4d ground pixels over the same colour (%5.1f %%)", bird.name, place.x(),
              place.y(), o.same, o.pixels, 100 * o.share());
        switch (bird.rule) {
        case GroundRule::Exact:
            QCOMPARE(o.same, o.pixels);
            break;
        case GroundRule::Covered:
            QVERIFY(o.pixels - o.same <= 0.032 * o.pixels);
            break;
        case GroundRule::Mixed:
            QVERIFY(o.share() >= 0.66 && o.share() <= 0.77);
            break;
        }
    }
}

QTEST_MAIN(BirdPicturesTest)
#include "bird_pictures_test.moc"
