/*
 * Tests Kosci's dice helpers: RollRange, RollDice, DiceText, Randomize and the built-in generator.
 * Most tests install a scripted or grid source through ScopedGenerator so that each draw value is
 * known. The rows show that RollRange computes low + r·(high − low) and rounds halves to even,
 * that RollDice sums separately rounded dice and clamps the sum to the 16-bit range, and that
 * Randomize reseeds from the time of day. Two sample tests reseed the built-in generator with
 * fixed values and check shares and bounds over many draws.
 */
#include "dice/kosci.h"
#include "testsupport.h"

#include <QTest>
#include <QTime>

#include <cmath>
#include <map>

using namespace pel;
using pel::test::ScriptedRandom;

namespace {

// The largest value below 1 that a float can hold: the top of the generator.
const float kTop = std::nextafter(1.0f, 0.0f);

// Walks r through k / steps for k = 0 .. steps - 1, so counting the outcomes
// gives the exact odds of a draw over an even grid of generator values.
class GridRandom final : public RandomSource {
public:
    // Each k / steps is exact in a float while steps is a power of two no larger than 2^24, as the
    // 1 << 20 used below is. The last value is (steps − 1) / steps, never 1.
    explicit GridRandom(int steps) : steps_(steps) {}
    float next() override { return float(k_++) / float(steps_); }
    // Seeding has no effect on a fixed grid.
    void reseed(float) override {}

private:
    int steps_;
    int k_ = 0;
};

} // namespace

// Generator state is shared between tests, so each test either installs its own source or reseeds
// the built-in one before drawing.
class TestKosci : public QObject {
    Q_OBJECT

private slots:
    void rollRange_data();
    void rollRange();
    void rollRangeOdds_data();
    void rollRangeOdds();
    void rollRangeSample();
    void rollDice_data();
    void rollDice();
    void rollDiceStaysInRange();
    void diceText_data();
    void diceText();
    void builtInGeneratorBelowOne();
    void randomizeUsesTimeOfDay();
};

void TestKosci::rollRange_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("expected");

    QTest::newRow("r=0 gives low") << 1 << 6 << 0.0f << 1;
    QTest::newRow("r=0 reversed gives low") << 6 << 1 << 0.0f << 6;
    QTest::newRow("top of r gives high") << 1 << 6 << kTop << 6;
    QTest::newRow("top of r reversed gives high") << 6 << 1 << kTop << 1;
    // With r = 0.5 over 1..4, 1 + 0.5·3 = 2.5, which goes to the even 2, not up to 3.
    QTest::newRow("2.5 to even 2") << 1 << 4 << 0.5f << 2;
    QTest::newRow("3.5 to even 4") << 1 << 5 << 0.625f << 4;
    QTest::newRow("-2.5 to even -2") << -3 << -2 << 0.5f << -2;
    QTest::newRow("just below a half rounds down") << 1 << 4 << std::nextafter(0.5f, 0.0f) << 2;
    QTest::newRow("just above a half rounds up") << 1 << 4 << std::nextafter(0.5f, 1.0f) << 3;
    // 6 + 0.5·(1 − 6) = 3.5 goes to 4; the reversed span is not swapped to 1..6 first.
    QTest::newRow("reversed 3.5 to even 4") << 6 << 1 << 0.5f << 4;
    QTest::newRow("5,5 returns 5") << 5 << 5 << 0.7f << 5;
    // High − low is 65535, and kTop·65535 falls about 0.004 short of it, which still rounds to
    // 32767.
    QTest::newRow("widest span, r=0") << -32768 << 32767 << 0.0f << -32768;
    QTest::newRow("widest span, top of r") << -32768 << 32767 << kTop << 32767;
    QTest::newRow("widest span reversed, top of r") << 32767 << -32768 << kTop << -32768;
}

void TestKosci::rollRange()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(float, r);
    QFETCH(int, expected);

    // The script holds one value, and the draw count below shows RollRange used exactly that one.
    ScriptedRandom dice({r});
    ScopedGenerator scope(dice);
    QCOMPARE(Kosci::RollRange(low, high), expected);
    QCOMPARE(dice.draws, 1); // even when low == high
}

void TestKosci::rollRangeOdds_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    QTest::newRow("1k6") << 1 << 6;
    QTest::newRow("1k4, the shop offer") << 1 << 4;
    QTest::newRow("1k10") << 1 << 10;
    QTest::newRow("6 down to 1") << 6 << 1;
    QTest::newRow("-2..2") << -2 << 2;
}

// Over an even grid of r the two end values each get 1/(2d) of the draws and
// every inner value 1/d, up to a draw or two where a boundary falls between
// grid points.
void TestKosci::rollRangeOdds()
{
    QFETCH(int, low);
    QFETCH(int, high);

    // There are 2^20 grid points. For 1k6 (d = 5) the ends should get 104857.6 draws each and the
    // inner values 209715.2.
    constexpr int steps = 1 << 20;
    GridRandom grid(steps);
    ScopedGenerator scope(grid);
    std::map<int, int> seen;
    for (int k = 0; k < steps; ++k)
        ++seen[Kosci::RollRange(low, high)];

    const int from = std::min(low, high);
    const int to = std::max(low, high);
    const double d = to - from;
    // Every value in the span must turn up.
    QCOMPARE(int(seen.size()), to - from + 1);
    for (const auto& [value, count] : seen) {
        QVERIFY2(value >= from && value <= to, qPrintable(QString::number(value)));
        const bool end = value == from || value == to;
        const double expected = steps * (end ? 1.0 / (2 * d) : 1.0 / d);
        // The margin of two draws covers grid points that sit beside a rounding boundary.
        QVERIFY2(std::abs(count - expected) <= 2.0,
                 qPrintable(QStringLiteral("%1 came %2 times, expected %3").arg(value).arg(count).arg(expected)));
    }
}

// The built-in generator behind the same rounding: a seeded sample of 1k6
// shows 10 % ones and sixes and 20 % of each inner value.
void TestKosci::rollRangeSample()
{
    // With 60000 draws, the 0.008 margin is about five standard deviations of a 0.2 share and more
    // for a 0.1 share.
    Kosci::generator().reseed(4321.5f);
    constexpr int n = 60000;
    std::map<int, int> seen;
    for (int i = 0; i < n; ++i)
        ++seen[Kosci::RollRange(1, 6)];
    QCOMPARE(int(seen.size()), 6);
    for (const auto& [value, count] : seen) {
        const double share = double(count) / n;
        const double expected = value == 1 || value == 6 ? 0.1 : 0.2;
        QVERIFY2(std::abs(share - expected) < 0.008,
                 qPrintable(QStringLiteral("%1 came %2 of the time").arg(value).arg(share)));
    }
}

void TestKosci::rollDice_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<float>>("script");
    QTest::addColumn<int>("expected");

    QTest::newRow("count 0 draws nothing") << 1 << 6 << 0 << QVector<float>{} << 0;
    QTest::newRow("count -3 draws nothing") << 1 << 6 << -3 << QVector<float>{} << 0;
    QTest::newRow("2k30 lowest") << 1 << 30 << 2 << QVector<float>{0.0f, 0.0f} << 2;
    QTest::newRow("2k30 highest") << 1 << 30 << 2 << QVector<float>{kTop, kTop} << 60;
    // Each die lands on 2.5 and becomes 2, so the sum is 4. Rounding the unrounded sum of 5 would
    // give 5.
    QTest::newRow("each die rounds on its own") << 1 << 4 << 2 << QVector<float>{0.5f, 0.5f} << 4;
    // The middle die gives 1 + 0.5·5 = 3.5, which goes to the even 4.
    QTest::newRow("3k6") << 1 << 6 << 3 << QVector<float>{0.0f, 0.5f, kTop} << 1 + 4 + 6;
    // Three dice of 30000 sum to 90000, which is clamped to 32767.
    QTest::newRow("huge sum saturates high") << 1 << 30000 << 3 << QVector<float>{kTop, kTop, kTop} << 32767;
    // Low equals high, so each die is −30000 whatever r is, and −60000 clamps to −32768.
    QTest::newRow("huge negative sum saturates low") << -30000 << -30000 << 2 << QVector<float>{0.3f, 0.3f} << -32768;
}

void TestKosci::rollDice()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, count);
    QFETCH(QVector<float>, script);
    QFETCH(int, expected);

    ScriptedRandom dice(script);
    ScopedGenerator scope(dice);
    QCOMPARE(int(Kosci::RollDice(low, high, count)), expected);
    // Every scripted value is used and no more, so a count of zero or below draws nothing.
    QCOMPARE(dice.draws, int(script.size()));
}

void TestKosci::rollDiceStaysInRange()
{
    Kosci::generator().reseed(777.25f);
    // Both bounds start outside any possible sum, so the first roll sets them.
    int lowest = 1000;
    int highest = -1000;
    for (int i = 0; i < 20000; ++i) {
        const int sum = Kosci::RollDice(1, 30, 2);
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
    }
    // Each die shows 1 with odds 1/58, so a sum of 2 comes about once in 3364 rolls, near six
    // times in 20000. 3 and 59 are allowed in case the extremes never come up.
    QVERIFY(lowest >= 2 && lowest <= 3);
    QVERIFY(highest >= 59 && highest <= 60);
}

void TestKosci::diceText_data()
{
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<QString>("expected");

    // The five damage-modifier levels.
    QTest::newRow("level 1") << 1 << 4 << 1 << 0 << QStringLiteral(" 1k 4");
    QTest::newRow("level 2") << 1 << 6 << 1 << 0 << QStringLiteral(" 1k 6");
    QTest::newRow("level 3") << 1 << 6 << 1 << 2 << QStringLiteral("1k6+ 2");
    QTest::newRow("level 4") << 1 << 6 << 2 << 0 << QStringLiteral(" 2k 6");
    QTest::newRow("level 5") << 1 << 6 << 2 << 3 << QStringLiteral("2k6+ 3");
    // With a bonus: no blanks but the one after the plus.
    QTest::newRow("12k10+ 1") << 1 << 10 << 12 << 1 << QStringLiteral("12k10+ 1");
    QTest::newRow("bonus, negative high") << 1 << -6 << 1 << 4 << QStringLiteral("1k-6+ 4");
    // Without one: a blank or minus in front of each number, bonus hidden.
    QTest::newRow("negative bonus hidden") << 1 << 6 << 2 << -1 << QStringLiteral(" 2k 6");
    QTest::newRow("1k 30") << 1 << 30 << 1 << 0 << QStringLiteral(" 1k 30");
    QTest::newRow("negative high") << 1 << -6 << 1 << 0 << QStringLiteral(" 1k-6");
    // Only high and count reach the text; low plays no part.
    QTest::newRow("low ignored") << 9 << 6 << 1 << 0 << QStringLiteral(" 1k 6");
    // A count of zero or less gives an empty string whatever the bonus.
    QTest::newRow("count 0") << 1 << 6 << 0 << 5 << QString();
    QTest::newRow("count -1") << 1 << 6 << -1 << 5 << QString();
    // Both 16-bit extremes check the number widths and the minus sign.
    QTest::newRow("16-bit ends") << 1 << -32768 << 32767 << 0 << QStringLiteral(" 32767k-32768");
}

void TestKosci::diceText()
{
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, count);
    QFETCH(int, bonus);
    QFETCH(QString, expected);

    // The four-value form and the DiceSpec form must agree on every row.
    QCOMPARE(Kosci::DiceText(qint16(low), qint16(high), qint16(count), qint16(bonus)), expected);
    QCOMPARE(Kosci::DiceText(DiceSpec{qint16(low), qint16(high), qint16(count), qint16(bonus)}), expected);
}

// A draw of exactly 1 would push RollRange past its high end.
void TestKosci::builtInGeneratorBelowOne()
{
    RandomSource& source = Kosci::generator();
    float lowest = 1.0f;
    float highest = 0.0f;
    // The seeds span the seconds of a day, including just below 86400, the kind of value Randomize
    // passes.
    for (float seed : {0.0f, 1.0f, 86399.99f, 43200.5f}) {
        source.reseed(seed);
        for (int i = 0; i < 250000; ++i) {
            const float r = source.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            lowest = std::min(lowest, r);
            highest = std::max(highest, r);
        }
    }
    // ... and it still covers the whole interval.
    QVERIFY(lowest < 1e-4f);
    // About 100 of the million draws should fall in each 1e-4 strip at the ends of a uniform
    // source.
    QVERIFY(highest > 1.0f - 1e-4f);
}

void TestKosci::randomizeUsesTimeOfDay()
{
    // No script is needed, since Randomize should only reseed and never draw.
    ScriptedRandom dice;
    ScopedGenerator scope(dice);
    const double before = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    Kosci::Randomize();
    const double after = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
    // Times count seconds since midnight, so a wrap makes after smaller than before.
    if (after < before)
        QSKIP("midnight passed during the test");

    QCOMPARE(dice.seeds.size(), 1);
    QCOMPARE(dice.draws, 0);
    // Near 86400, neighbouring floats are 2^-7 ≈ 0.0078 s apart, so rounding moves the seed by at
    // most about 0.004 s, inside the 0.01 margin.
    const double seed = dice.seeds.first();
    // A float holds seconds of the day to within a few milliseconds.
    QVERIFY2(seed >= before - 0.01 && seed <= after + 0.01,
             qPrintable(QStringLiteral("seed %1 outside %2..%3").arg(seed).arg(before).arg(after)));
}

// No QApplication is created, since these tests need no event loop or widgets.
QTEST_APPLESS_MAIN(TestKosci)
#include "tst_kosci.moc"
