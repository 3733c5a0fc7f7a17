// The bird table binds the markers, the scene places, the holders and the names: every marker
// and every holder once, paired by number, every square inside the scene and apart from the
// others, every name made as the game writes it.
#include "korvix/bird_table.h"

#include <QTest>

#include <set>
#include <string>

using korvix::BirdTable;

namespace {

int Number(std::string_view name, std::string_view kind)
{
    return std::stoi(std::string(name.substr(kind.size())));
}

} // namespace

class BirdTableTest : public QObject {
    Q_OBJECT

private slots:
    // Thirteen rows, Image2 first and Image14 last, each marker and holder once, Image N with
    // Picture N+1.
    void markersAndHoldersPairByNumber()
    {
        QCOMPARE(BirdTable.size(), std::size_t{13});
        std::set<std::string_view> holders;
        for (std::size_t row = 0; row < BirdTable.size(); ++row) {
            QCOMPARE(Number(BirdTable[row].Marker, "Image"), static_cast<int>(row) + 2);
            QCOMPARE(Number(BirdTable[row].Holder, "Picture"), static_cast<int>(row) + 3);
            holders.insert(BirdTable[row].Holder);
        }
        QCOMPARE(holders.size(), std::size_t{13});
    }

    // Every square lies inside the 9000 x 15000 twip scene, so every scroll sum fits 16 bits.
    void squaresInsideTheScene()
    {
        for (const auto &bird : BirdTable) {
            QVERIFY(bird.SceneX >= 0 && bird.SceneX + 480 <= 9000);
            QVERIFY(bird.SceneY >= 0 && bird.SceneY + 480 <= 15000);
        }
    }

    // No two squares overlap or touch, whatever the scroll values: they move together.
    void squaresApart()
    {
        for (std::size_t a = 0; a < BirdTable.size(); ++a)
            for (std::size_t b = a + 1; b < BirdTable.size(); ++b)
                QVERIFY(std::abs(BirdTable[a].SceneX - BirdTable[b].SceneX) > 480 ||
                        std::abs(BirdTable[a].SceneY - BirdTable[b].SceneY) > 480);
    }

    // Kanji, U+30FC, the katakana reading, U+30FC at the end: never a hyphen-minus, exactly two
    // long-vowel marks, spaces only in the great tit's name (ten of them).
    void namesAreMadeAlike()
    {
        for (const auto &bird : BirdTable) {
            const std::u16string_view name = bird.BirdName;
            QVERIFY(name.find(u'-') == std::u16string_view::npos);
            QCOMPARE(name.back(), u'ー');
            QCOMPARE(std::count(name.begin(), name.end(), u'\u30FC'), 2);
            const auto spaces = std::count(name.begin(), name.end(), u' ');
            QCOMPARE(spaces, bird.Marker == "Image13" ? 10 : 0);
            QVERIFY(name.size() >= 6 && name.size() <= 21);
        }
    }
};

QTEST_APPLESS_MAIN(BirdTableTest)
#include "test_bird_table.moc"
