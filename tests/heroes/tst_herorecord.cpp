/*
 * Tests the hero file record: loading and saving a fixture without changing a byte, the exact
 * lines a freshly created hero produces, flag spelling, damage dice per level in their record,
 * written and shown forms, and the DataError raised by bad input on load or on save. The files are
 * windows-1250 text with CR LF line ends; linesOf decodes and splits them, and crlf joins lines
 * back for writing. Each test that touches files works in its own WorkingDir.
 */
#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "heroes/herorecord.h"
#include "testsupport.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace pel;
using pel::test::crlf;
using pel::test::WorkingDir;

// Lets DiceSpec be a QTest data column in damageModForLevel_data.
Q_DECLARE_METATYPE(pel::DiceSpec)

namespace {

// Path under the fixtures directory; it is copied into working directories and also read directly
// as the expected bytes.
const QString kFixture = QStringLiteral("heroes/zlota_raczka.boh");

// Reads the fixture straight from PEL_FIXTURES and stops the whole run with qFatal if it cannot be
// opened.
QByteArray fixtureBytes()
{
    QFile f(QStringLiteral(PEL_FIXTURES "/") + kFixture);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("hero fixture missing");
    return f.readAll();
}

// The file's lines without their CR LF (the last, empty piece dropped).
QStringList linesOf(const QByteArray& bytes)
{
    // removeLast drops the piece after the final CR LF; if the bytes did not end with a line end,
    // it would drop a real line, which is why creationLines checks endsWith first.
    QStringDecoder dec("windows-1250");
    QStringList lines = QString(dec(bytes)).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

// A hero as the creation window saves him with nothing bought: every level 1,
// the level-1 values 12 0 2 6 1, full Wytrzymałość and Moc, weapon 0 of each
// list, the class bonuses on all ten weapons of a kind, turn 1.
HeroRecord createdHero(const QString& name, const QString& heroClass, qint16 points)
{
    // Current endurance and magic start at the full values 12 and 2; damage-mod level 1 gives the
    // dice {1, 4, 1, 0} listed in damageModForLevel_data.
    HeroRecord h;
    h.Imie = name;
    h.Points = points;
    h.HeroClass = heroClass;
    h.StatLevel = {1, 1, 1, 1, 1, 1, 1};
    h.StatValue = {12, 0, 2, 6, 1};
    h.CurEndurance = h.StatValue[0];
    h.CurMagic = h.StatValue[2];
    h.DamageMod = DamageModForLevel(h.StatLevel[5]);
    h.Lives = 1;
    const bool handyman = heroClass == QStringLiteral("Złota rączka");
    for (int i = 0; i < 10; ++i) {
        h.OwnedWW[i] = h.OwnedSS[i] = i == 0;
        // Class bonuses go on all ten weapons of a kind: Wojownik 45 percent melee, Strzelec 55
        // percent ranged, Złota rączka 5 flat on both.
        h.PercentWW[i] = heroClass == QLatin1String("Wojownik") ? 45 : 0;
        h.PercentSS[i] = heroClass == QLatin1String("Strzelec") ? 55 : 0;
        h.FlatWW[i] = h.FlatSS[i] = handyman ? 5 : 0;
    }
    h.TurnNumber = 1;
    return h;
}

} // namespace

class TestHeroRecord : public QObject {
    Q_OBJECT

private slots:
    void fixtureRoundTrip();
    void creationLines_data();
    void creationLines();
    void flagCase_data();
    void flagCase();
    void damageModForLevel_data();
    void damageModForLevel();
    void loadErrors_data();
    void loadErrors();
    void saveRefusal_data();
    void saveRefusal();

private:
    // Filled by the first creationLines row and reused by the rest, so the file is saved once for
    // all 161 rows.
    QStringList creationFile_;
};

// Load, then save under a new name and over the source file; both writes must reproduce the
// fixture bytes.
void TestHeroRecord::fixtureRoundTrip()
{
    WorkingDir wd;
    wd.copyFixture(kFixture, QStringLiteral("hero3.boh"));
    const HeroRecord h = Player_Load(QStringLiteral("hero3.boh"));

    QCOMPARE(h.Imie, QStringLiteral("Bożydar Żółćwąs"));
    QCOMPARE(h.Points, qint16(7));
    QCOMPARE(h.HeroClass, QStringLiteral("Złota rączka"));
    QCOMPARE(h.CurEndurance, qint16(17));
    QCOMPARE(h.StatLevel, (std::array<qint16, 7>{3, 2, 2, 1, 1, 5, 2}));
    QCOMPARE(h.StatValue, (std::array<qint16, 5>{18, 1, 4, 6, 1}));
    // The fixture's StatLevel[5] is 5, and level 5 gives the dice {1, 6, 2, 3}, matching the
    // damageModForLevel table.
    QCOMPARE(h.DamageMod, (DiceSpec{1, 6, 2, 3}));
    QCOMPARE(h.Lives, qint16(2));
    QCOMPARE(h.OwnedWW, (std::array<bool, 10>{true, false, false, true, false, false, false, false, false, false}));
    QCOMPARE(h.PercentWW[9], qint16(27));
    QCOMPARE(h.FlatWW[9], qint16(5));
    QCOMPARE(h.OwnedSS, (std::array<bool, 10>{true, false, false, false, false, false, false, false, false, true}));
    // Negative percentages are read as given.
    QCOMPARE(h.PercentSS[4], qint16(-2));
    QCOMPARE(h.SpellBought, (std::array<bool, 10>{true, false, true, false, false, false, false, true, false, false}));
    QCOMPARE(h.Grenades, qint16(2));
    QCOMPARE(h.AmmoRounds, qint16(10));
    QCOMPARE(h.SpecialBought, (std::array<bool, 4>{true, false, true, false}));
    QCOMPARE(h.Items[3], qint16(1));
    QCOMPARE(h.Items[5], qint16(2));
    QCOMPARE(h.TurnNumber, qint16(4));
    QCOMPARE(h.LastSpell, QString());
    QCOMPARE(h.LastItem, QStringLiteral("Krzepiący Baton"));
    QCOMPARE(h.LastWeapon, QStringLiteral("Oczożłop"));
    QCOMPARE(h.Kills[1], qint16(1));
    QCOMPARE(h.Kills[44], qint16(1));

    Player_Save(QStringLiteral("hero4.boh"), h);
    QCOMPARE(wd.read(QStringLiteral("hero4.boh")), fixtureBytes());
    // Written over the file it came from, too.
    Player_Save(QStringLiteral("hero3.boh"), h);
    QCOMPARE(wd.read(QStringLiteral("hero3.boh")), fixtureBytes());
}

// One row per file line, named "line N", holding the text that line must have; the trailing
// comments give the line ranges.
void TestHeroRecord::creationLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    const QString zero = QStringLiteral(" 0 ");
    const QString one = QStringLiteral(" 1 ");
    QStringList e;
    e << QStringLiteral("Kosiarz") << QStringLiteral(" 12 ") << QStringLiteral("Wojownik");
    e << QStringLiteral(" 12 ") << QStringLiteral(" 2 ");                   // 4-5 full Wytrzymałość, Moc
    e << one << QStringLiteral(" 12 ") << one << zero << one << QStringLiteral(" 2 ") << one
      << QStringLiteral(" 6 ") << one << one;                               // 6-15
    e << one << QStringLiteral(" 1  4  1  0 ") << one << one;               // 16-19
    for (int i = 0; i < 10; ++i)                                            // 20-49
        e << (i == 0 ? QStringLiteral("True") : QStringLiteral("False")) << QStringLiteral(" 45 ") << zero;
    for (int i = 0; i < 10; ++i)                                            // 50-79
        e << (i == 0 ? QStringLiteral("True") : QStringLiteral("False")) << zero << zero;
    for (int i = 0; i < 10; ++i)                                            // 80-89
        e << QStringLiteral("False");
    e << zero << zero;                                                      // 90-91
    for (int i = 0; i < 4; ++i)                                             // 92-95
        e << QStringLiteral("False");
    for (int i = 0; i < 17; ++i)                                            // 96-112
        e << zero;
    e << one << QString() << QString() << QString();                        // 113-116
    for (int i = 0; i < 45; ++i)                                            // 117-161
        e << zero;
    // Guards the table: a miscount would shift every later expected line.
    QCOMPARE(e.size(), kHeroFileLines);

    for (int i = 0; i < e.size(); ++i)
        QTest::addRow("line %d", i + 1) << i + 1 << e[i];
}

// A "Wojownik" saved by creation with 12 points and no purchase.
void TestHeroRecord::creationLines()
{
    QFETCH(int, line);
    QFETCH(QString, expected);

    // The first row saves and splits the file; later rows only index creationFile_.
    if (creationFile_.isEmpty()) {
        WorkingDir wd;
        Player_Save(QStringLiteral("hero1.boh"),
                    createdHero(QStringLiteral("Kosiarz"), QStringLiteral("Wojownik"), 12));
        const QByteArray bytes = wd.read(QStringLiteral("hero1.boh"));
        // Confirms the final line end, so the piece linesOf drops is the empty one.
        QVERIFY(bytes.endsWith("\r\n"));
        creationFile_ = linesOf(bytes);
        QCOMPARE(creationFile_.size(), kHeroFileLines);
    }
    QCOMPARE(creationFile_[line - 1], expected);
}

// Only the exact spelling "True" counts as owned; other casings and an empty line read as false.
void TestHeroRecord::flagCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("owned");

    QTest::newRow("True") << QStringLiteral("True") << true;
    QTest::newRow("TRUE") << QStringLiteral("TRUE") << false;
    QTest::newRow("true") << QStringLiteral("true") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestHeroRecord::flagCase()
{
    QFETCH(QString, text);
    QFETCH(bool, owned);

    WorkingDir wd;
    QStringList lines = linesOf(fixtureBytes());
    lines[20 - 1] = text; // melee weapon 0 owned
    wd.write(QStringLiteral("hero1.boh"), crlf(lines));
    QCOMPARE(Player_Load(QStringLiteral("hero1.boh")).OwnedWW[0], owned);
}

// For each level: the DiceSpec, the line TextFileWriter writes for it, and the text DiceText
// shows.
void TestHeroRecord::damageModForLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<DiceSpec>("dice");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("shown");

    QTest::newRow("1") << 1 << DiceSpec{1, 4, 1, 0} << QByteArray(" 1  4  1  0 \r\n") << QStringLiteral(" 1k 4");
    QTest::newRow("2") << 2 << DiceSpec{1, 6, 1, 0} << QByteArray(" 1  6  1  0 \r\n") << QStringLiteral(" 1k 6");
    // Level 3 gives {1, 6, 1, 2}, which is written as " 1  6  1  2 " and shown as "1k6+ 2".
    QTest::newRow("3") << 3 << DiceSpec{1, 6, 1, 2} << QByteArray(" 1  6  1  2 \r\n") << QStringLiteral("1k6+ 2");
    QTest::newRow("4") << 4 << DiceSpec{1, 6, 2, 0} << QByteArray(" 1  6  2  0 \r\n") << QStringLiteral(" 2k 6");
    QTest::newRow("5") << 5 << DiceSpec{1, 6, 2, 3} << QByteArray(" 1  6  2  3 \r\n") << QStringLiteral("2k6+ 3");
}

void TestHeroRecord::damageModForLevel()
{
    QFETCH(int, level);
    QFETCH(DiceSpec, dice);
    QFETCH(QByteArray, line);
    QFETCH(QString, shown);

    QCOMPARE(DamageModForLevel(level), dice);
    TextFileWriter w;
    // Exercises the same writer call Player_Save relies on for the dice line, so the format
    // checked here is the one in hero files.
    w.dice(DamageModForLevel(level));
    QCOMPARE(w.bytes(QStringLiteral("x")), line);
    QCOMPARE(Kosci::DiceText(DamageModForLevel(level)), shown);
}

void TestHeroRecord::loadErrors_data()
{
    // The message must contain "wiersz N" for the given line; 0 writes no file, so the load fails
    // on a missing file.
    QTest::addColumn<int>("line");        // the line the message names, 0 for none
    QTest::addColumn<QString>("replace"); // new text of that line
    QTest::addColumn<QString>("says");    // part of the message

    QTest::newRow("missing file") << 0 << QString() << QStringLiteral("plik nie istnieje");
    // 161 drops the last line, so the file ends one line too early.
    QTest::newRow("160 lines") << 161 << QString() << QStringLiteral("za wcześnie");
    // 40000 and -32769 lie outside the 16-bit range, and the message repeats the text it read.
    QTest::newRow("40000 grenades") << 90 << QStringLiteral("40000") << QStringLiteral("40000");
    QTest::newRow("-32769 points") << 2 << QStringLiteral("-32769") << QStringLiteral("-32769");
    QTest::newRow("dice beyond 16 bits") << 17 << QStringLiteral(" 1  6  2  32768 ") << QStringLiteral("32768");
    // Texts that load but that Player_Save would refuse: better said now
    // than after a whole visit to the shop.
    const QString never = QStringLiteral("więc bohatera nie dałoby się potem zapisać");
    QTest::newRow("quoted comma in the name") << 1 << QStringLiteral("\"Kosiarz, Wielki\"") << never;
    QTest::newRow("quoted leading blank in the class") << 3 << QStringLiteral("\" Wojownik\"") << never;
    QTest::newRow("quoted comma in the last spell") << 114 << QStringLiteral("\"Ogień, Lód\"") << never;
    // A CR that is not followed by LF inside a line is reported as a bad line end.
    QTest::newRow("lone CR in the last weapon") << 116 << QStringLiteral("Miecz\rTasak")
                                                << QStringLiteral("zły koniec wiersza");
}

void TestHeroRecord::loadErrors()
{
    QFETCH(int, line);
    QFETCH(QString, replace);
    QFETCH(QString, says);

    WorkingDir wd;
    if (line != 0) {
        QStringList lines = linesOf(fixtureBytes());
        if (line == 161)
            lines.removeLast();
        else
            lines[line - 1] = replace;
        wd.write(QStringLiteral("hero2.boh"), crlf(lines));
    }
    // Reaching QFAIL means the load did not throw; the catch checks that the message names the
    // file, the line when one is given, and the cause.
    try {
        Player_Load(QStringLiteral("hero2.boh"));
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("hero2.boh")), qPrintable(e.message()));
        if (line != 0)
            QVERIFY2(e.message().contains(QStringLiteral("wiersz %1").arg(line)), qPrintable(e.message()));
        QVERIFY2(e.message().contains(says), qPrintable(e.message()));
    }
}

// The name and last weapon to save, and the line the refusal must name: 1 for the name, 116 for
// the last weapon.
void TestHeroRecord::saveRefusal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lastWeapon");
    QTest::addColumn<int>("line");

    QTest::newRow("name not in code page 1250") << QStringLiteral("Жора") << QString() << 1;
    QTest::newRow("name ending in half a surrogate pair") << QStringLiteral("Kosiarz") + QChar(0xD83D) << QString()
                                                          << 1;
    QTest::newRow("name with a comma") << QStringLiteral("Kosiarz, Wielki") << QString() << 1;
    QTest::newRow("name with a leading blank") << QStringLiteral(" Kosiarz") << QString() << 1;
    QTest::newRow("name with a leading quote") << QStringLiteral("\"Kosiarz\"") << QString() << 1;
    // A CR LF inside the name is refused, since it would split one line into two.
    QTest::newRow("name with a line end") << QStringLiteral("Kosi\r\narz") << QString() << 1;
    QTest::newRow("weapon not in code page 1250") << QStringLiteral("Kosiarz") << QStringLiteral("Miecz ☠") << 116;
}

// A record the file cannot carry leaves the old hero file as it was.
void TestHeroRecord::saveRefusal()
{
    QFETCH(QString, name);
    QFETCH(QString, lastWeapon);
    QFETCH(int, line);

    WorkingDir wd;
    wd.copyFixture(kFixture, QStringLiteral("hero1.boh"));
    // Zero points keeps every other line valid, so only the name or the weapon can cause the
    // refusal.
    HeroRecord h = createdHero(name, QStringLiteral("Wojownik"), 0);
    h.LastWeapon = lastWeapon;
    try {
        Player_Save(QStringLiteral("hero1.boh"), h);
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("hero1.boh")), qPrintable(e.message()));
        // The line number is followed by a colon in the message, which the check relies on.
        QVERIFY2(e.message().contains(QStringLiteral("wiersz %1:").arg(line)), qPrintable(e.message()));
    }
    // The refused save must leave the copied fixture exactly as it was.
    QCOMPARE(wd.read(QStringLiteral("hero1.boh")), fixtureBytes());
}

// These tests need no application object.
QTEST_APPLESS_MAIN(TestHeroRecord)
#include "tst_herorecord.moc"
