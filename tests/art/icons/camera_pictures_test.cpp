// The two camera pointers pixel for pixel: B drawn here again from its parts (body outline, top
// band, hump, small box, lens, bar and dot), A as B with its wider hump and closed box.
#include "icon_reading.h"

#include <QTest>

#include <array>

using namespace icons;

namespace {

struct Canvas {
    Indices picture;
    void set(int col, int row, Colour c) { picture.pixels[static_cast<std::size_t>(row * 32 + col)] = c; }
    void span(int row, int from, int to, Colour c)
    {
        for (int col = from; col <= to; ++col)
            set(col, row, c);
    }
};

// Camera B from its parts, on black.
Indices cameraB()
{
    Canvas b;
    b.picture.pixels.fill(Black);
    for (int row = 11; row <= 30; ++row) { // body outline
        b.set(2, row, White);
        b.set(29, row, White);
    }
    b.span(30, 2, 29, White);
    b.span(11, 2, 6, White);
    b.span(11, 9, 11, White);
    b.span(11, 23, 29, White);
    for (int row = 13; row <= 16; ++row) // top band, less the lens's top and the gap around it
        b.span(row, 4, 27, Silver);
    b.span(15, 16, 20, Black);
    b.span(16, 15, 21, Black);
    b.set(17, 5, White); // hump: white slopes, a black line inside them, silver fill
    for (int i = 1; i <= 5; ++i) {
        b.set(17 - i, 5 + i, White);
        b.set(17 + i, 5 + i, White);
    }
    for (int i = 0; i <= 4; ++i)
        b.span(7 + i, 17 - i, 17 + i, Silver);
    b.span(9, 7, 9, White); // small box
    b.set(9, 10, White);
    b.span(10, 7, 8, Grey);
    b.span(11, 7, 8, Grey);
    constexpr std::array<int, 11> lensWidths = {5, 7, 9, 11, 11, 11, 11, 11, 9, 7, 5};
    for (int i = 0; i < 11; ++i) {
        const int row = 16 + i, half = lensWidths[static_cast<std::size_t>(i)] / 2;
        for (int col = 18 - half; col <= 18 + half; ++col)
            b.set(col, row, (col + row) % 2 == 0 ? Cyan : White);
    }
    for (int row = 22; row <= 25; ++row) // small bar
        b.span(row, 8, 9, Silver);
    b.set(25, 26, Silver); // dot
    return b.picture;
}

// Camera A: the box closed on its left, the hump one column wider at its right.
Indices cameraA()
{
    Canvas a{cameraB()};
    a.set(6, 9, White);
    a.set(6, 10, White);
    for (int row = 5; row <= 11; ++row)
        a.span(row, 18, 23, Black);
    a.set(18, 5, White);
    for (int i = 1; i <= 5; ++i)
        a.set(18 + i, 5 + i, White);
    for (int i = 1; i <= 4; ++i)
        a.span(7 + i, 17 - i, 18 + i, Silver);
    a.span(11, 24, 29, White);
    return a.picture;
}

Indices fileOf(const char *path) { return indicesOf(iconBytes(path)); }

} // namespace

class CameraPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Each file holds its camera exactly as its parts draw it.
    void pixelForPixel()
    {
        QCOMPARE(fileOf("camera-b.ico"), cameraB());
        QCOMPARE(fileOf("camera-a.ico"), cameraA());
    }

    // The colour counts of each.
    void counts()
    {
        struct Expect { const char *path; int black, silver, grey, cyan, white; };
        for (const Expect &e : {Expect{"camera-b.ico", 711, 118, 4, 52, 139},
                                Expect{"camera-a.ico", 705, 122, 4, 52, 141}}) {
            const std::array<int, 16> n = countsOf(fileOf(e.path));
            QCOMPARE(n[Black], e.black);
            QCOMPARE(n[Silver], e.silver);
            QCOMPARE(n[Grey], e.grey);
            QCOMPARE(n[Cyan], e.cyan);
            QCOMPARE(n[White], e.white);
        }
    }

    // A differs from B in 18 pixels, all in rows 5 to 11: two in column 6, sixteen in columns 18 to 23.
    void aDiffersFromBInTheHumpAndBox()
    {
        const Indices a = fileOf("camera-a.ico"), b = fileOf("camera-b.ico");
        int inColumn6 = 0, inHump = 0, elsewhere = 0;
        for (int row = 0; row < 32; ++row)
            for (int col = 0; col < 32; ++col) {
                if (a.at(col, row) == b.at(col, row))
                    continue;
                if (row < 5 || row > 11)
                    ++elsewhere;
                else if (col == 6)
                    ++inColumn6;
                else if (col >= 18 && col <= 23)
                    ++inHump;
                else
                    ++elsewhere;
            }
        QCOMPARE(inColumn6, 2);
        QCOMPARE(inHump, 16);
        QCOMPARE(elsewhere, 0);
    }
};

QTEST_MAIN(CameraPicturesTest)
#include "camera_pictures_test.moc"
