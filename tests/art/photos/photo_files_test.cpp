// The thirteen photographs as files: the exact bitmap layout and grey palette the window holds,
// each bird's size, and how each uses the grey range, printed beside the range it aims at.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Photo {
    const char *bird;
    int width, height;
    // The aim: lowest and highest level, middle 90 % band, mean, distinct levels, share of white.
    int lowest, highest, low5, high95, mean, levels;
    double white;
};

constexpr std::array<Photo, 13> Photos = {{
    {"owl", 293, 221, 28, 255, 69, 197, 130, 114, 0},
    {"sparrow", 302, 219, 43, 249, 87, 205, 142, 127, 0},
    {"white-eye", 304, 197, 24, 255, 69, 194, 99, 123, 0},
    {"long-tailed-tit", 316, 209, 0, 255, 56, 254, 110, 249, 0},
    {"dusky-thrush", 295, 214, 1, 255, 97, 209, 141, 243, 0},
    {"bull-headed-shrike", 304, 209, 0, 255, 60, 110, 82, 256, 0},
    {"bush-warbler", 319, 214, 0, 255, 41, 240, 114, 256, 0},
    {"pygmy-woodpecker", 325, 211, 0, 255, 42, 231, 158, 256, 0},
    {"kingfisher", 311, 224, 0, 255, 72, 167, 133, 256, 0},
    {"crested-kingfisher", 314, 212, 40, 255, 60, 190, 90, 216, 0},
    {"brown-eared-bulbul", 303, 214, 35, 255, 70, 255, 140, 221, 0.21},
    {"great-tit", 302, 220, 17, 255, 43, 183, 95, 239, 0},
    {"lapwing", 296, 207, 1, 255, 120, 192, 157, 224, 0},
}};

QByteArray bytesOf(const char *bird)
{
    QFile file(QStringLiteral(KORVIX_ASSETS_DIR "/photos/%1.bmp").arg(QLatin1String(bird)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t le(const QByteArray &b, int at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

int stride(int width) { return (width + 3) / 4 * 4; }

// The grey levels, top row first, read from the stored bottom-up rows.
std::vector<int> levelsOf(const QByteArray &b, const Photo &p)
{
    std::vector<int> v;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            v.push_back(static_cast<std::uint8_t>(b[1078 + (p.height - 1 - y) * stride(p.width) + x]));
    return v;
}

struct Range {
    int lowest, highest, low5, high95;
    double mean;
    int levels;
};

Range rangeOf(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))]; };
    double sum = 0;
    for (int x : v)
        sum += x;
    const auto distinct = std::unique(v.begin(), v.end()) - v.begin();
    return {v.front(), v.back(), at(0.05), at(0.95), sum / static_cast<double>(v.size()), static_cast<int>(distinct)};
}

} // namespace

class PhotoFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void greyRange_data() { layout_data(); }
    void greyRange();
};

// A sheet of the thirteen, the shown part of each outlined, for a person to judge them by.
void PhotoFilesTest::initTestCase()
{
    constexpr int Cell = 340, Row = 250;
    QImage sheet(4 * Cell, 4 * Row, QImage::Format_RGB32);
    sheet.fill(QColor(60, 60, 60));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < Photos.size(); ++i) {
        const QPoint at(static_cast<int>(i % 4) * Cell + 8, static_cast<int>(i / 4) * Row + 6);
        const QImage photo = QImage::fromData(bytesOf(Photos[i].bird));
        painter.drawImage(at, photo);
        painter.setPen(QColor(255, 80, 80));
        painter.drawRect(QRect(at, QSize(293, 189)).adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::white);
        painter.drawText(at + QPoint(0, photo.height() + 14), QLatin1String(Photos[i].bird));
    }
    painter.end();
    QVERIFY(sheet.save(QStringLiteral(KORVIX_CONTACT_SHEET)));
}

void PhotoFilesTest::layout_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < Photos.size(); ++i)
        QTest::newRow(Photos[i].bird) << static_cast<int>(i);
}

// Every photograph is the 8-bit grey bitmap the window holds, at its bird's size.
void PhotoFilesTest::layout()
{
    QFETCH(int, row);
    const Photo &p = Photos[static_cast<std::size_t>(row)];
    const QByteArray b = bytesOf(p.bird);
    const auto imageSize = static_cast<std::uint32_t>(stride(p.width) * p.height);
    QCOMPARE(b.size(), static_cast<qsizetype>(1078 + imageSize));
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(le(b, 2, 4), 1078 + imageSize); // file size
    QCOMPARE(le(b, 6, 4), 0u);               // reserved
    QCOMPARE(le(b, 10, 4), 1078u);           // pixels begin after the 256-entry palette
    QCOMPARE(le(b, 14, 4), 40u);             // information header
    QCOMPARE(le(b, 18, 4), static_cast<std::uint32_t>(p.width));
    QCOMPARE(le(b, 22, 4), static_cast<std::uint32_t>(p.height)); // positive: bottom-up
    QCOMPARE(le(b, 26, 2), 1u);                                   // planes
    QCOMPARE(le(b, 28, 2), 8u);                                   // bits a pixel
    QCOMPARE(le(b, 30, 4), 0u);                                   // no compression
    QCOMPARE(le(b, 34, 4), imageSize);
    QCOMPARE(le(b, 38, 4), 0u); // resolution
    QCOMPARE(le(b, 42, 4), 0u);
    QCOMPARE(le(b, 46, 4), 256u); // colours used
    QCOMPARE(le(b, 50, 4), 256u); // important colours
    for (std::uint32_t i = 0; i < 256; ++i)
        QCOMPARE(le(b, 54 + 4 * static_cast<int>(i), 4), i | i << 8 | i << 16);
    for (int y = 0; y < p.height; ++y)
        for (int x = p.width; x < stride(p.width); ++x)
            QCOMPARE(static_cast<int>(b[1078 + y * stride(p.width) + x]), 0); // row padding

    // And it reads back so in the picture library: top row first, each level its own grey.
    const QImage image = QImage::fromData(b, "BMP");
    QCOMPARE(image.size(), QSize(p.width, p.height));
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorCount(), 256);
    for (int i = 0; i < 256; ++i)
        QCOMPARE(image.color(i), qRgb(i, i, i));
    const std::vector<int> levels = levelsOf(b, p);
    for (int y = 0; y < p.height; y += 7)
        for (int x = 0; x < p.width; x += 5)
            QCOMPARE(image.pixelIndex(x, y), levels[static_cast<std::size_t>(y * p.width + x)]);
}

// Each photograph uses the grey range near the one it aims at: its statistics are printed beside
// the aim, and only a loose nearness is required, as of two prints of one negative.
void PhotoFilesTest::greyRange()
{
    QFETCH(int, row);
    const Photo &p = Photos[static_cast<std::size_t>(row)];
    const QByteArray b = bytesOf(p.bird);
    QVERIFY(!b.isEmpty());
    const std::vector<int> v = levelsOf(b, p);
    const Range r = rangeOf(v);
    const double white = static_cast<double>(std::count(v.begin(), v.end(), 255)) / static_cast<double>(v.size());
    qInfo("%-19s lowest %3d/%3d highest %3d/%3d middle %3d-%3d/%3d-%3d mean %5.1f/%3d levels %3d/%3d white %4.1f/%4.1f "
          "%%",
          p.bird, r.lowest, p.lowest, r.highest, p.highest, r.low5, r.high95, p.low5, p.high95, r.mean, p.mean,
          r.levels, p.levels, 100 * white, 100 * p.white);
    QVERIFY(std::abs(r.lowest - p.lowest) <= 12);
    QVERIFY(std::abs(r.highest - p.highest) <= 12);
    QVERIFY(std::abs(r.low5 - p.low5) <= 12);
    QVERIFY(std::abs(r.high95 - p.high95) <= 12);
    QVERIFY(std::abs(r.mean - p.mean) <= 8);
    QVERIFY(std::abs(r.levels - p.levels) <= 30);
    QVERIFY(std::abs(white - p.white) <= 0.05);
}

QTEST_MAIN(PhotoFilesTest)
#include "photo_files_test.moc"
