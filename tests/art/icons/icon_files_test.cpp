// Every bird picture and camera pointer is a one-image 32x32 16-colour icon in exactly the layout
// the window holds, and Qt's icon reader, which the game loads them with, gives back its pixels.
#include "birds.h"
#include "icon_reading.h"

#include <QImage>
#include <QTest>

#include <string>
#include <vector>

using namespace icons;

namespace {

std::vector<std::string> iconPaths()
{
    std::vector<std::string> paths = {"camera-a.ico", "camera-b.ico"};
    for (const Bird &bird : Birds)
        paths.push_back(std::string("birds/") + bird.name + ".ico");
    return paths;
}

std::uint32_t le(const QByteArray &b, int at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

struct Field {
    const char *name;
    int at, size;
    std::uint32_t value;
};

// The file header, the one directory entry and the image's information header.
constexpr Field Fields[] = {
    {"reserved", 0, 2, 0},         {"type icon", 2, 2, 1},         {"one image", 4, 2, 1},
    {"width", 6, 1, 32},           {"height", 7, 1, 32},           {"colour count", 8, 1, 16},
    {"entry reserved", 9, 1, 0},   {"entry planes", 10, 2, 0},     {"entry bits", 12, 2, 0},
    {"image size", 14, 4, 744},    {"image offset", 18, 4, 22},    {"header size", 22, 4, 40},
    {"header width", 26, 4, 32},   {"header height", 30, 4, 64},   {"header planes", 34, 2, 1},
    {"header bits", 36, 2, 4},     {"compression", 38, 4, 0},      {"header image size", 42, 4, 640},
    {"x resolution", 46, 4, 0},    {"y resolution", 50, 4, 0},     {"colours used", 54, 4, 0},
    {"colours important", 58, 4, 0},
};

} // namespace

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void readsBackInQt_data() { layout_data(); }
    void readsBackInQt();
};

void IconFilesTest::layout_data()
{
    QTest::addColumn<QString>("path");
    for (const std::string &path : iconPaths())
        QTest::newRow(path.c_str()) << QString::fromStdString(path);
}

// 766 bytes: header and entry, the 40-byte header, the standard palette in order, 512 bytes of
// pixels and an all-zero mask; no pixel navy or lime.
void IconFilesTest::layout()
{
    QFETCH(QString, path);
    const QByteArray b = iconBytes(path.toLatin1().constData());
    QCOMPARE(b.size(), qsizetype{766});
    for (const Field &f : Fields) {
        const std::uint32_t value = le(b, f.at, f.size);
        if (value != f.value)
            QFAIL(qPrintable(QStringLiteral("%1 is %2, not %3").arg(QLatin1String(f.name)).arg(value).arg(f.value)));
    }
    for (int i = 0; i < 16; ++i)
        QCOMPARE(le(b, 62 + 4 * i, 4), Palette[static_cast<std::size_t>(i)] & 0xFFFFFFu); // B, G, R, 0
    for (int i = 638; i < 766; ++i)
        QCOMPARE(static_cast<int>(b[i]), 0);
    const std::array<int, 16> counts = countsOf(indicesOf(b));
    QCOMPARE(counts[Navy], 0);
    QCOMPARE(counts[Lime], 0);
}

// Qt decodes each to 32x32 pixels, every one opaque and of its palette colour.
void IconFilesTest::readsBackInQt()
{
    QFETCH(QString, path);
    const QImage image(QStringLiteral(KORVIX_ASSETS_DIR "/") + path);
    QCOMPARE(image.size(), QSize(32, 32));
    const Indices picture = indicesOf(iconBytes(path.toLatin1().constData()));
    for (int row = 0; row < 32; ++row)
        for (int col = 0; col < 32; ++col)
            if (const QRgb read = image.pixel(col, row); read != Palette[picture.at(col, row)])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 reads as %3").arg(col).arg(row).arg(read, 8, 16)));
}

QTEST_MAIN(IconFilesTest)
#include "icon_files_test.moc"
