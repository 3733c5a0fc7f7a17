// Finding a bird: a click on a marker, wherever scrolling has put it, shows its holder's
// photograph and its name; a click anywhere else changes nothing; END ends the program.
#include "game.h"

#include "forms/application.h"

#include <QApplication>
#include <QRawFont>

using korvix::BirdEntry;
using korvix::BirdTable;
using testsupport::Game;

namespace {

// Scrolls so that the marker stands well inside the viewport, as a player would, and returns the
// widget that a click at its middle reaches: whatever the stacking puts on top there.
QWidget *ScrollToAndHit(Game &game, const BirdEntry &bird)
{
    game.Bar(game.HScroll1())->setValue(std::clamp(bird.SceneX - 1500, 0, 5565));
    game.Bar(game.VScroll1())->setValue(std::clamp(bird.SceneY - 1500, 0, 11325));
    QWidget *inner = game.Picture1().Inner();
    const QPoint middle = game.Marker(bird).Widget()->geometry().center();
    [&] { QVERIFY(inner->rect().contains(middle)); }();
    return inner->childAt(middle);
}

// What a find may change: the display's picture and the label's caption; with them, everything
// else a click could disturb.
struct Snapshot {
    std::int16_t h, v;
    std::vector<QRect> places;
    qint64 shown;
    std::u16string caption;

    static Snapshot Of(const Game &game)
    {
        Snapshot s{game.HScroll1().Value(), game.VScroll1().Value(), {}, game.Picture2().Picture().Pixmap().cacheKey(),
                   game.Label1().Caption()};
        for (const auto &control : game.Form().Controls())
            s.places.push_back(control->Widget()->geometry());
        return s;
    }
    bool operator==(const Snapshot &) const = default;
};

void VerifyHoldersUntouched(const Game &game)
{
    for (const BirdEntry &bird : BirdTable) {
        const forms::PictureBox &holder = game.Form().PictureBoxNamed(bird.Holder);
        QVERIFY(!holder.Widget()->isVisible());
        QVERIFY(!holder.Picture().IsEmpty());
    }
}

} // namespace

class FindingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::PrepareApplication(*qApp); }

    // Each marker, clicked where it shows, gives the display its holder's photograph and the label
    // its name; the scroll values, the places and the holders stay as they were.
    void clickShowsPhotographAndName_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < static_cast<int>(BirdTable.size()); ++row)
            QTest::newRow(BirdTable[static_cast<std::size_t>(row)].Marker.data()) << row;
    }
    void clickShowsPhotographAndName()
    {
        QFETCH(int, row);
        const BirdEntry &bird = BirdTable[static_cast<std::size_t>(row)];
        Game game;
        QWidget *hit = ScrollToAndHit(game, bird);
        QCOMPARE(hit, game.Marker(bird).Widget());
        const Snapshot before = Snapshot::Of(game);

        QTest::mouseClick(hit, Qt::LeftButton, {}, QPoint(3, 28)); // on its ground, off the bird
        const forms::PictureBox &holder = game.Form().PictureBoxNamed(bird.Holder);
        QCOMPARE(game.Picture2().Picture().Pixmap().cacheKey(), holder.Picture().Pixmap().cacheKey());
        QCOMPARE(game.Label1().Caption(), std::u16string(bird.BirdName));
        const Snapshot after = Snapshot::Of(game);
        QCOMPARE(after.h, before.h);
        QCOMPARE(after.v, before.v);
        QVERIFY(after.places == before.places);
        VerifyHoldersUntouched(game);
    }

    // The display shows the photograph unscaled from its inner top-left corner and cut at its
    // inner edges; a second bird replaces the first whole, and the first comes back unchanged.
    void displayShowsOnlyTheLatestFind()
    {
        Game game;
        const BirdEntry &lapwing = BirdTable[12];
        const BirdEntry &sparrow = BirdTable[1];
        QTest::mouseClick(ScrollToAndHit(game, lapwing), Qt::LeftButton);
        const QImage lapwingShot = game.Picture2().Inner()->grab().toImage();
        QTest::mouseClick(ScrollToAndHit(game, sparrow), Qt::LeftButton);
        QCOMPARE(game.Label1().Caption(), std::u16string(sparrow.BirdName));

        const QImage shown = game.Picture2().Inner()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage photo = game.Form().PictureBoxNamed(sparrow.Holder).Picture().Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(293, 189)); // the display's inner area, inside its 2-pixel edge
        QCOMPARE(shown, photo.copy(0, 0, 293, 189));

        QTest::mouseClick(ScrollToAndHit(game, lapwing), Qt::LeftButton);
        QCOMPARE(game.Picture2().Inner()->grab().toImage(), lapwingShot);
        QCOMPARE(game.Label1().Caption(), std::u16string(lapwing.BirdName));
    }

    // The great tit's name reaches the label whole, and breaks only after its ten spaces: its
    // kanji on one line, its reading on the next. Every other name fits on one line.
    void namesLayOutAfterSpacesOnly()
    {
        Game game;
        for (const BirdEntry &bird : BirdTable) {
            game.Label1().SetCaption(bird.BirdName);
            const QString name = QString::fromStdU16String(std::u16string(bird.BirdName));
            const QStringList expected = bird.Marker == "Image13" ? QStringList{"四十雀", "ーシジュウカラー"} : QStringList{name};
            QCOMPARE(game.Label1().Lines(), expected);
            QCOMPARE(game.Label1().Caption(), std::u16string(bird.BirdName));
        }
    }

    // Every character of every name is drawn by the brush-script stand-in itself, never a box.
    void everyNameCharacterHasAGlyph()
    {
        Game game;
        const QRawFont raw = QRawFont::fromFont(game.Label1().Widget()->font(), QFontDatabase::Japanese);
        QVERIFY(raw.familyName().startsWith(QStringLiteral("KouzanBrushFont")));
        for (const BirdEntry &bird : BirdTable)
            for (char16_t c : bird.BirdName)
                QVERIFY2(c == u' ' || raw.supportsCharacter(QChar(c)), qPrintable(QString(QChar(c))));
    }

    // A click on the scene, the display, the labels, the frame, the window or a scroll-free spot
    // changes nothing.
    void clickElsewhereChangesNothing()
    {
        Game game;
        QTest::mouseClick(ScrollToAndHit(game, BirdTable[5]), Qt::LeftButton); // something on show
        const Snapshot before = Snapshot::Of(game);
        QWidget *window = game.Window();
        const QPoint spots[] = {
            {40, 45},   // the scene, away from every marker
            {400, 150}, // the display
            {100, 380}, // the name label
            {100, 20},  // the heading
            {292, 200}, // the white frame
            {700, 500}, // the window's surface
        };
        for (QPoint spot : spots) {
            QWidget *target = window->childAt(spot);
            QWidget *receiver = target ? target : window;
            QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(window, spot));
            QVERIFY2(Snapshot::Of(game) == before, qPrintable(QStringLiteral("clicked at %1,%2").arg(spot.x()).arg(spot.y())));
        }
    }

    // The pointer is a camera over the markers alone: B over Image2 to Image8, A over Image9 to
    // Image14; the default over everything else.
    void pointerIsACameraOverMarkers()
    {
        Game game;
        for (std::size_t row = 0; row < BirdTable.size(); ++row) {
            const forms::Image &marker = game.Marker(BirdTable[row]);
            const QCursor cursor = marker.Widget()->cursor();
            QCOMPARE(cursor.shape(), Qt::BitmapCursor);
            QCOMPARE(marker.MouseIcon().Source(), row < 7 ? QStringLiteral(":/assets/camera-b.ico") : QStringLiteral(":/assets/camera-a.ico"));
            QCOMPARE(cursor.pixmap().toImage(), marker.MouseIcon().Pixmap().toImage());
            QCOMPARE(cursor.hotSpot(), QPoint(forms::Image::HotSpotX, forms::Image::HotSpotY));
        }
        for (const auto &control : game.Form().Controls())
            if (control->Type() != forms::Kind::Image || control->Name() == "Image1")
                QVERIFY2(!control->Widget()->testAttribute(Qt::WA_SetCursor), control->Name().c_str());
        QVERIFY(!game.Window()->testAttribute(Qt::WA_SetCursor));
    }
};

QTEST_MAIN(FindingTest)
#include "test_finding.moc"
