/*
 * Checks saturate16, which clamps whole numbers of any width and doubles into the qint16 range,
 * and withSign, which writes a number with a leading blank or minus sign. Each slot calls them
 * directly. The fraction cases run as a data table, one row per edge.
 */
#include "dice/numbers16.h"

#include <QTest>

#include <limits>

using namespace pel;

// The one 16-bit saturation and the one sign formatter every subsystem uses:
// the edges where the old copies could have differed.
class TestNumbers16 : public QObject {
    Q_OBJECT

private slots:
    void wholeNumbers()
    {
        QCOMPARE(saturate16(0), qint16(0));
        QCOMPARE(saturate16(32767), qint16(32767));
        QCOMPARE(saturate16(32768), qint16(32767));
        QCOMPARE(saturate16(-32768), qint16(-32768));
        QCOMPARE(saturate16(-32769), qint16(-32768));
        QCOMPARE(saturate16(std::numeric_limits<qint64>::max()), qint16(32767));
        QCOMPARE(saturate16(std::numeric_limits<qint64>::min()), qint16(-32768));
        // An unsigned value is never taken for a negative one.
        QCOMPARE(saturate16(std::numeric_limits<quint64>::max()), qint16(32767));
        // 65535 read as a signed 16-bit pattern would be -1, so getting 32767 shows the value is
        // taken as unsigned before clamping.
        QCOMPARE(saturate16(65535u), qint16(32767));
    }

    void fractions_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("half down to even") << 2.5 << 2;
        QTest::newRow("half up to even") << 3.5 << 4;
        QTest::newRow("negative half to even") << -2.5 << -2;
        QTest::newRow("below a half") << 7.49 << 7;
        QTest::newRow("top") << 32767.4 << 32767;
        // 32767.5 rounds to even, giving 32768, one past the top, so it clamps back to 32767.
        QTest::newRow("rounds past the top") << 32767.5 << 32767;
        QTest::newRow("bottom half to even") << -32768.5 << -32768;
        QTest::newRow("far below") << -1e300 << -32768;
        QTest::newRow("infinity") << inf << 32767;
        QTest::newRow("minus infinity") << -inf << -32768;
        // NaN goes to neither end of the range but to 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }
    void fractions()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(saturate16(value), qint16(expected));
    }

    void signs()
    {
        // A non-negative value gets a blank where the minus would stand, so " 3" and "-3" are the
        // same width.
        QCOMPARE(withSign(0), QStringLiteral(" 0"));
        QCOMPARE(withSign(12), QStringLiteral(" 12"));
        QCOMPARE(withSign(-3), QStringLiteral("-3"));
        QCOMPARE(withSign(32767), QStringLiteral(" 32767"));
        QCOMPARE(withSign(-32768), QStringLiteral("-32768"));
        // withSign also takes qint64 and does not clamp, so -40000 is printed whole.
        QCOMPARE(withSign(qint64(-40000)), QStringLiteral("-40000"));
    }
};

// Runs the slots without constructing an application object.
QTEST_APPLESS_MAIN(TestNumbers16)
#include "tst_numbers16.moc"
