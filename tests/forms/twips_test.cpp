// Twips and the 16-bit arithmetic of the handlers: turning places into pixels, converting to a
// 16-bit integer, and adding two 16-bit values.
#include "forms/twips.h"

#include <QTest>

#include <limits>
#include <stdexcept>

// Each test slot runs once for every row that its _data slot adds, so a new case is a new row.
// None of the slots needs an application object, which is why the main macro is the one that
// creates none.
class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    void toPixels_data();
    // A place in twips becomes whole pixels at 15 to the pixel, rounded down, negatives too.
    void toPixels();

    void cIntRounds_data();
    // Conversion to 16 bits goes to the nearest integer, a tie to the even one.
    void cIntRounds();

    void cIntOverflows_data();
    // A value that rounds outside -32768..32767 is an overflow, not a wrapped number.
    void cIntOverflows();

    void add16_data();
    // A 16-bit sum is exact inside the range and an overflow outside it.
    void add16();
};

void TwipsTest::toPixels_data()
{
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("just short of a pixel") << 14.0 << 0;
    QTest::newRow("one pixel") << 15.0 << 1;
    QTest::newRow("a third past") << 20.0 << 1;
    QTest::newRow("two thirds past") << 25.0 << 1;
    QTest::newRow("a fraction of a twip") << 14.9 << 0;
    // 100 / 15 is 6.67, rounded down to 6. The same step below zero, -6.67, goes down to -7, so
    // places on the two sides of 0 are not mirror images; a conversion that cut toward zero would
    // give -6 and fail there.
    QTest::newRow("an arrow step") << 100.0 << 6;
    QTest::newRow("a track step") << 500.0 << 33;
    QTest::newRow("a twip below zero") << -1.0 << -1;
    QTest::newRow("minus one pixel") << -15.0 << -1;
    QTest::newRow("just past minus one pixel") << -16.0 << -2;
    QTest::newRow("minus an arrow step") << -100.0 << -7;
    QTest::newRow("minus a track step") << -500.0 << -34;
    QTest::newRow("a whole negative place") << -5565.0 << -371;
    // -11320 / 15 is -754.67, which goes down to -755, while -5565 in the row above divides
    // exactly and must stay at -371.
    QTest::newRow("a negative place with a remainder") << -11320.0 << -755;
    QTest::newRow("the scene's height") << 15000.0 << 1000;
}

void TwipsTest::toPixels()
{
    QFETCH(double, twips);
    QFETCH(int, pixels);
    QCOMPARE(forms::ToPixels(twips), pixels);
}

void TwipsTest::cIntRounds_data()
{
    // The ties are exact in a float, even at the ends: 32767.5 needs only 16 of its 24 significant
    // bits. No tie is therefore lost before the conversion sees it.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("result");
    QTest::newRow("0.5 to 0") << 0.5f << 0;
    QTest::newRow("1.5 to 2") << 1.5f << 2;
    QTest::newRow("2.5 to 2") << 2.5f << 2;
    QTest::newRow("3.5 to 4") << 3.5f << 4;
    QTest::newRow("-0.5 to 0") << -0.5f << 0;
    QTest::newRow("-2.5 to -2") << -2.5f << -2;
    QTest::newRow("-3.5 to -4") << -3.5f << -4;
    QTest::newRow("below a half") << 2.49f << 2;
    QTest::newRow("above a half") << 2.51f << 3;
    QTest::newRow("negative, above a half") << -2.51f << -3;
    QTest::newRow("a whole negative value") << -5565.0f << -5565;
    QTest::newRow("another whole negative value") << -11325.0f << -11325;
    QTest::newRow("the top of the range") << 32767.0f << 32767;
    QTest::newRow("just under a tie at the top") << 32767.25f << 32767;
    QTest::newRow("the bottom of the range") << -32768.0f << -32768;
    // Halfway between -32769 and -32768 the even neighbour is -32768, still in range. The range
    // therefore has to be judged after rounding: a check on the raw value would refuse this row.
    QTest::newRow("a tie at the bottom goes to the even end") << -32768.5f << -32768;
}

void TwipsTest::cIntRounds()
{
    QFETCH(float, value);
    QFETCH(int, result);
    // The braces allow only a widening to int, which QCOMPARE needs to match the type of the
    // expected value.
    QCOMPARE(int{forms::CInt(value)}, result);
}

void TwipsTest::cIntOverflows_data()
{
    QTest::addColumn<float>("value");
    // The neighbours are 32767 and 32768, and the even one is out of range, unlike the tie at the
    // bottom, which is accepted.
    QTest::newRow("a tie at the top goes up, past the range") << 32767.5f;
    QTest::newRow("one past the top") << 32768.0f;
    QTest::newRow("one past the bottom") << -32769.0f;
    QTest::newRow("far below") << -100000.0f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    // NaN compares false with both limits, so a test for "too low or too high" alone would let it
    // through.
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void TwipsTest::cIntOverflows()
{
    QFETCH(float, value);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, forms::CInt(value));
}

void TwipsTest::add16_data()
{
    // The operands are held as int so that the expected sum can be formed without 16-bit wrapping.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("a scroll value and an offset") << -5565 << 1200 << false;
    QTest::newRow("the lowest sum the game makes") << -15000 << 1200 << false;
    QTest::newRow("up to the top") << 32000 << 767 << false;
    QTest::newRow("down to the bottom") << -32000 << -768 << false;
    QTest::newRow("ends that cancel") << -32768 << 32767 << false;
    QTest::newRow("one past the top") << 32767 << 1 << true;
    QTest::newRow("one past the bottom") << -32768 << -1 << true;
    // The sum is 40000, which would wrap to -25536 in 16 bits.
    QTest::newRow("two large values") << 20000 << 20000 << true;
}

void TwipsTest::add16()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, overflows);
    // Every operand in the table fits 16 bits, so these casts change nothing; a row outside that
    // range would test other numbers than it shows.
    const auto a16 = static_cast<std::int16_t>(a);
    const auto b16 = static_cast<std::int16_t>(b);
    if (overflows)
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, forms::Add16(a16, b16));
    else
        QCOMPARE(int{forms::Add16(a16, b16)}, a + b);
}

QTEST_APPLESS_MAIN(TwipsTest)
#include "twips_test.moc"
