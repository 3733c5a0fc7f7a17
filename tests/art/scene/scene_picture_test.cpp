// The scene the birds hide in, read back from assets/scene.bmp: the file's layout byte for byte,
// its nine colours, the ground under each of the thirteen bird squares wherever the platform's
// rounding puts the square, and its agreement with the coarse map.
#include "coarse_map.h"

#include <QFile>
#include <QImage>
#include <QtTest>

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int W = 600, H = 1000, PixelStart = 1078;

// Colour indices of the scene's palette.
enum : std::uint8_t { Black = 0, Grey = 1, Olive = 3, Green = 4, White = 14, Silver = 15, Cyan = 19, Magenta = 21, Sky = 24 };

struct Entry {
    std::uint8_t index, r, g, b;
    const char *name;
};
constexpr Entry Palette[] = {{Black, 0, 0, 0, "black"},          {Grey, 128, 128, 128, "grey"},
                             {Olive, 128, 128, 0, "olive"},      {Green, 0, 128, 0, "green"},
                             {White, 255, 255, 255, "white"},    {Silver, 192, 192, 192, "silver"},
                             {Cyan, 0, 255, 255, "cyan"},        {Magenta, 255, 0, 255, "magenta"},
                             {Sky, 128, 255, 255, "light cyan"}};

const char *nameOf(std::uint8_t index)
{
    for (const Entry &e : Palette)
        if (e.index == index)
            return e.name;
    return "?";
}

enum class Kind { Open, Rim, Mixed };

// A part of the square that must hold some of a colour: a rim feature or a mixed square's mark.
struct Feature {
    std::uint8_t colour;
    int x0, y0, x1, y1; // from the square's top-left pixel, end exclusive
};

struct Bird {
    const char *name;
    int sceneX, sceneY; // twips
    Kind kind;
    std::uint8_t ground;
    std::vector<Feature> features;
    std::vector<std::uint8_t> others; // colours besides the ground that may lie under the square
};

const std::vector<Bird> &birds()
{
    static const std::vector<Bird> table = {
        {"owl", 1200, 1200, Kind::Open, Green, {}, {}},
        {"sparrow", 8000, 10000, Kind::Rim, Silver, {{Green, 0, 0, 16, 16}}, {Green}},
        {"white-eye", 7400, 13200, Kind::Mixed, Silver,
         {{Olive, 0, 16, 32, 32}, {Magenta, 0, 0, 32, 32}, {Green, 0, 0, 32, 32}}, {Olive, Magenta, Green}},
        {"long-tailed tit", 8000, 3400, Kind::Rim, Green, {{Black, 0, 0, 4, 4}, {White, 0, 0, 32, 32}},
         {White, Black, Sky}},
        {"dusky thrush", 8000, 7000, Kind::Rim, Silver, {}, {Green}},
        {"bull-headed shrike", 7000, 12000, Kind::Mixed, Silver, {{Olive, 0, 31, 32, 32}, {Green, 0, 0, 32, 32}},
         {Green, Olive}},
        {"bush warbler", 1400, 14000, Kind::Mixed, Silver, {{White, 0, 0, 32, 32}, {Green, 0, 0, 32, 32}},
         {White, Green}},
        {"pygmy woodpecker", 3500, 4000, Kind::Open, Green, {}, {}},
        {"kingfisher", 3800, 8000, Kind::Open, Cyan, {}, {}},
        {"crested kingfisher", 1800, 10000, Kind::Open, Cyan, {}, {}},
        {"brown-eared bulbul", 8500, 6500, Kind::Rim, Silver, {{White, 0, 0, 32, 2}}, {White, Green}},
        {"great tit", 700, 6000, Kind::Open, Green, {}, {}},
        {"lapwing", 3000, 11000, Kind::Rim, Silver, {{Black, 0, 0, 4, 4}}, {Black}},
    };
    return table;
}

// The colours under the square at the bird's place, rounded down: the counts the ground must meet.
struct Counts {
    const char *name;
    std::vector<std::pair<std::uint8_t, int>> pixels;
};
const std::vector<Counts> &aimedCounts()
{
    static const std::vector<Counts> table = {
        {"white-eye", {{Silver, 534}, {Olive, 285}, {Magenta, 160}, {Green, 45}}},
        {"bull-headed shrike", {{Silver, 761}, {Green, 155}, {Olive, 108}}},
        {"bush warbler", {{Silver, 726}, {White, 200}, {Green, 98}}},
    };
    return table;
}

std::uint32_t u32(const QByteArray &b, int at)
{
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at]))
           | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8
           | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 2])) << 16
           | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}

} // namespace

class ScenePictureTest : public QObject {
    Q_OBJECT

    QByteArray file_;
    art::IndexedImage image_; // top row first

    std::uint8_t at(int x, int y) const { return image_.at(x, y); }
    std::array<int, 256> under(int left, int top) const
    {
        std::array<int, 256> n{};
        for (int y = top; y < top + 32; ++y)
            for (int x = left; x < left + 32; ++x)
                ++n[at(x, y)];
        return n;
    }

private slots:
    void initTestCase()
    {
        QFile f(QStringLiteral(KORVIX_ASSETS_DIR "/scene.bmp"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        file_ = f.readAll();
        QCOMPARE(file_.size(), 601078);
        image_ = {W, H, std::vector<std::uint8_t>(static_cast<std::size_t>(W * H))};
        for (int y = 0; y < H; ++y) // stored bottom row first
            for (int x = 0; x < W; ++x)
                image_.at(x, y) = static_cast<std::uint8_t>(file_[PixelStart + (H - 1 - y) * W + x]);
    }

    // The two headers, field by field.
    void headers_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<quint32>("value");
        const struct {
            const char *field;
            int offset, width;
            std::uint32_t value;
        } fields[] = {
            {"signature", 0, 2, 0x4D42},  {"file size", 2, 4, 601078}, {"reserved", 6, 4, 0},
            {"pixel offset", 10, 4, 1078}, {"info size", 14, 4, 40},    {"width", 18, 4, 600},
            {"height, bottom-up", 22, 4, 1000}, {"planes", 26, 2, 1},   {"bits a pixel", 28, 2, 8},
            {"no compression", 30, 4, 0},  {"image size", 34, 4, 600000}, {"colours used", 46, 4, 0},
            {"important colours", 50, 4, 0},
        };
        for (const auto &f : fields)
            QTest::newRow(f.field) << f.offset << f.width << quint32{f.value};
    }
    void headers()
    {
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(quint32, value);
        const std::uint32_t read = u32(file_, offset) & (width == 2 ? 0xFFFFu : 0xFFFFFFFFu);
        QCOMPARE(read, value);
    }

    // The nine palette entries hold their exact values (blue, green, red, 0) at their indices.
    void paletteEntries()
    {
        for (const Entry &e : Palette) {
            const int at = 54 + 4 * e.index;
            const QByteArray want{reinterpret_cast<const char *>(std::array<std::uint8_t, 4>{e.b, e.g, e.r, 0}.data()), 4};
            QCOMPARE(file_.mid(at, 4).toHex(), want.toHex());
        }
    }

    // No pixel uses any index outside the nine.
    void onlyNineColours()
    {
        std::array<bool, 256> known{};
        for (const Entry &e : Palette)
            known[e.index] = true;
        for (std::uint8_t p : image_.pixels)
            QVERIFY2(known[p], qPrintable(QStringLiteral("index %1").arg(p)));
    }

    // Qt, which shows the scene in the game, reads it as the same 600 x 1000 indexed picture.
    void qtReadsTheSamePicture()
    {
        QImage read(QStringLiteral(KORVIX_ASSETS_DIR "/scene.bmp"));
        QCOMPARE(read.size(), QSize(W, H));
        QCOMPARE(read.format(), QImage::Format_Indexed8);
        for (const Entry &e : Palette)
            QCOMPARE(read.color(e.index), qRgb(e.r, e.g, e.b));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (read.pixelIndex(x, y) != at(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 reads differently").arg(x).arg(y)));
        QVERIFY(read.convertToFormat(QImage::Format_RGB32).save(QStringLiteral(KORVIX_SCENE_PREVIEW)));
    }

    // The ground under each bird holds wherever its square lands: at its place rounded down or one
    // pixel further right, down or both.
    void groundUnderBirds_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < birds().size(); ++i)
            for (int d = 0; d < 4; ++d)
                QTest::addRow("%s +%d,+%d", birds()[i].name, d & 1, d >> 1) << static_cast<int>(i * 4 + static_cast<std::size_t>(d));
    }
    void groundUnderBirds()
    {
        QFETCH(int, row);
        const Bird &b = birds()[static_cast<std::size_t>(row / 4)];
        const int left = b.sceneX / 15 + (row & 1), top = b.sceneY / 15 + ((row >> 1) & 1);
        const auto n = under(left, top);
        QVERIFY2(n[Sky] <= 1, "more than one pixel of sky");

        if (b.kind == Kind::Open) {
            // open ground: the square widened by 23 pixels is all of its colour
            for (int y = top - 23; y < top + 32 + 23; ++y)
                for (int x = left - 23; x < left + 32 + 23; ++x)
                    QVERIFY2(x >= 0 && y >= 0 && x < W && y < H && at(x, y) == b.ground,
                             qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            return;
        }
        int listed = n[b.ground];
        for (std::uint8_t c : b.others)
            listed += n[c];
        QCOMPARE(listed, 1024);
        if (b.kind == Kind::Rim)
            QVERIFY2(n[b.ground] * 100 >= 97 * 1024, qPrintable(QStringLiteral("%1 ground").arg(n[b.ground])));
        // a rim feature touches the square at its place rounded down; a mixed square keeps its marks
        // wherever it lands
        if (b.kind == Kind::Rim && row % 4 != 0)
            return;
        for (const Feature &f : b.features) {
            int found = 0;
            for (int y = top + f.y0; y < top + f.y1; ++y)
                for (int x = left + f.x0; x < left + f.x1; ++x)
                    found += at(x, y) == f.colour;
            QVERIFY2(found > 0, qPrintable(QStringLiteral("no %1 where the feature lies").arg(QLatin1String(nameOf(f.colour)))));
        }
    }

    // The mixed squares come near the counts the bird pictures were drawn against.
    void mixedSquaresKeepTheirMix()
    {
        for (const Counts &c : aimedCounts()) {
            const auto &b = *std::find_if(birds().begin(), birds().end(),
                                          [&](const Bird &r) { return QByteArray(r.name) == c.name; });
            const auto n = under(b.sceneX / 15, b.sceneY / 15);
            QString line = QString::fromLatin1(c.name) + QLatin1Char(':');
            for (const auto &[colour, pixels] : c.pixels) {
                line += QStringLiteral(" %1 %2/%3").arg(QLatin1String(nameOf(colour))).arg(n[colour]).arg(pixels);
                QVERIFY2(std::abs(n[colour] - pixels) * 10 <= pixels, qPrintable(line));
            }
            qInfo("%s", qPrintable(line));
        }
    }

    // Cell for cell, the scene keeps to the coarse map.
    void coarseMap()
    {
        int agree = 0;
        QString differ;
        for (int r = 0; r < scene::MapRows; ++r)
            for (int c = 0; c < scene::MapColumns; ++c) {
                const char want = scene::CoarseMap[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                const char drawn = scene::cellLetter(image_, c, r);
                if (drawn == want)
                    ++agree;
                else
                    differ += QStringLiteral(" (%1,%2)%3->%4").arg(c * 25).arg(r * 25).arg(want).arg(drawn);
            }
        qInfo("coarse map: %d of %d cells agree;%s", agree, scene::MapRows * scene::MapColumns, qPrintable(differ));
        QVERIFY(agree * 100 >= 97 * scene::MapRows * scene::MapColumns);
    }
};

QTEST_GUILESS_MAIN(ScenePictureTest)
#include "scene_picture_test.moc"
