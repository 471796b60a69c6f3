/*
 * Tests the shop model CTsklepModel. sklep.cfg names a hero file and an offer mode, and Form_Load
 * reads both plus the weapon catalogue bron.cfg. Clicks and list picks, sent through run(), then
 * spend the hero's points. Nothing is written while shopping. Each destination button w1 to w12 is
 * expected to write pref.cfg with a monster range, rewrite the whole hero file, then hide the
 * shop, show Prefight and unload the shop. Every test gets a fresh WorkingDir from init(), dropped
 * in cleanup(), and builds hero files from exampleHero() edited by 1-based line number through
 * with().
 */
#include "heroes/shopmodel.h"
#include "panelhost.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace pel;
using namespace Qt::StringLiterals;
using pel::test::colourOf;
using pel::test::crlf;
using pel::test::RecordingWindowManager;
using pel::test::WorkingDir;
using pel::test::WriteObstacle;

// Lets WriteObstacle::Kind be stored in a QTest data column, as failedWrites_data does.
Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// The window calls of every successful departure, in order.
const QStringList kDeparted{u"hide CTsklep"_s, u"show Prefight"_s, u"unload CTsklep"_s};

// Numbers as the files hold them: a leading space for zero and positive values, none for
// negatives, and always one trailing space, so num(7) is " 7 " and num(-1) is "-1 ".
QString num(int v) { return (v >= 0 ? u" "_s : QString()) + QString::number(v) + u' '; }
QString flag(bool b) { return b ? u"True"_s : u"False"_s; }

// The hero of the shop's examples: 7 points, 14 of Wytrzymałość and 6 of Moc
// left, 3 lives, turn 4. Stored values the save must not pass on are off on
// purpose: maximum Wytrzymałość 17 at level 3 (table 18: one point lost for
// good), Pancerz 9 at level 4 (table 3), dice " 9  9  9  9 " at Modyfikator
// Obrażeń level 3. Every value passed on unchanged differs from its
// neighbours, so a shifted or swapped line shows.
QStringList exampleHero()
{
    QStringList l{u"Bożydar Żółćwąs"_s, num(7), u"Wiedźmin"_s, num(14), num(6)};
    l << num(3) << num(17) << num(4) << num(9) << num(2) << num(4) << num(1) << num(6) << num(2) << num(3);
    l << num(3) << u" 9  9  9  9 "_s << num(3) << num(3);
    for (int i = 0; i < 10; ++i)
        l << flag(i == 0 || i == 4) << num(40 + i) << num(i);
    for (int i = 0; i < 10; ++i)
        l << flag(i == 0) << num(50 + i) << num(-i);
    for (int i = 0; i < 10; ++i)
        l << flag(i == 0 || i == 6);
    l << num(2) << num(20);
    for (int i = 0; i < 4; ++i)
        l << flag(i == 2);
    for (int i = 0; i < 17; ++i)
        l << num(i % 3 == 0 ? 0 : i);
    l << num(4) << QString() << u"Leczenie"_s << u"Nóż"_s;
    for (int i = 0; i < 45; ++i)
        l << num((i * 7) % 11);
    return l;
}

// Lines by number (1-based) replaced in a hero's lines.
using Lines = QMap<int, QString>;
// Keys are 1-based line numbers and must lie within 1..lines.size(); for example, {2, num(40)}
// replaces index 1, the points line.
QStringList with(QStringList lines, const Lines& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        lines[it.key() - 1] = it.value();
    return lines;
}

// The four pref.cfg lines a departure is expected to write; the monster file is always
// monsters.cfg in these tests.
QStringList prefLines(const QString& hero, int lowest, int highest)
{
    return {hero, num(lowest), num(highest), u"monsters.cfg"_s};
}

// Decodes as Windows-1250 and splits on CR LF; the last element is dropped only when empty, so a
// file without a final line end keeps its last line.
QStringList decodedLines(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1250");
    QStringList lines = QString(decoder(bytes)).split(u"\r\n"_s);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "name=row" picks a row of a list through picked(), and anything else is a click; for example,
// "LBronww=2" picks row 2 and "Kupww" presses that button.
void run(CTsklepModel& m, const QStringList& actions)
{
    for (const QString& a : actions) {
        if (a.contains(u'='))
            m.picked(a.section(u'=', 0, 0), a.section(u'=', 1).toInt());
        else
            m.click(a);
    }
}

} // namespace

class TestShop : public QObject {
    Q_OBJECT

private slots:
    void init();
    // QTest calls init and cleanup around every data row, so rows never share files.
    void cleanup() { wd_.reset(); }

    void shopModes_data();
    void shopModes();
    void loadShowsTheHero();
    void enduranceShortfall_data();
    void enduranceShortfall();
    void departure_data();
    void departure();
    void everyDestination_data();
    void everyDestination();
    void prefightAlreadyLoaded();
    void heroSheet();
    void withoutCatalogue();
    void unreadableHero_data();
    void unreadableHero();
    void failedWrites_data();
    void failedWrites();

private:
    void sklep(const QString& file, const QString& mode) { wd_->write(u"sklep.cfg"_s, crlf({file, mode})); }
    std::unique_ptr<WorkingDir> wd_;
};

void TestShop::init()
{
    wd_.reset(new WorkingDir);
    // Every test starts with the test weapon catalogue present; withoutCatalogue deletes it.
    wd_->copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
}

void TestShop::shopModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("weapons");
    QTest::addColumn<bool>("statistics");
    QTest::addColumn<bool>("spells");

    QTest::newRow("1 everything") << u" 1 "_s << true << true << true;
    QTest::newRow("2 statistics") << u" 2 "_s << false << true << false;
    QTest::newRow("3 spells") << u" 3 "_s << false << false << true;
    QTest::newRow("4 weapons") << u" 4 "_s << true << false << false;
    // Modes outside 1 to 4 (0, 5 and -2 here) are expected to offer every panel, as mode 1 does.
    QTest::newRow("0") << u" 0 "_s << true << true << true;
    QTest::newRow("5") << u" 5 "_s << true << true << true;
    QTest::newRow("-2") << u"-2 "_s << true << true << true;
}

// What a visit offers; a panel not offered takes no purchase even when its
// handler is reached, while equipment and destinations are always there.
void TestShop::shopModes()
{
    QFETCH(QString, mode);
    QFETCH(bool, weapons);
    QFETCH(bool, statistics);
    QFETCH(bool, spells);

    // Points raised to 40 so every purchase in the run below is affordable in any mode.
    wd_->write(u"hero1.boh"_s, crlf(with(exampleHero(), {{2, num(40)}})));
    sklep(u"hero1.boh"_s, mode);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    QCOMPARE(m.at(u"fbron"_s).visible, weapons);
    QCOMPARE(m.at(u"fstat"_s).visible, statistics);
    QCOMPARE(m.at(u"fczar"_s).visible, spells);
    QCOMPARE(m.at(u"Frame4"_s).visible, true);
    QCOMPARE(m.at(u"Frame5"_s).visible, true);
    for (int i = 1; i <= 12; ++i) {
        QVERIFY(m.at(u"w%1"_s.arg(i)).visible);
        QVERIFY(m.at(u"w%1"_s.arg(i)).enabled);
    }

    // Szybkość 2 points, weapon 2 3, spell 3 4: each only where offered; a
    // grenade 1 and Moździerz 7 in every mode (Zasysacz is owned already).
    run(m, {u"PLUS_3"_s, u"LBronww=2"_s, u"Kupww"_s, u"Czarn_3"_s, u"PLUS_7"_s, u"Spec_2"_s, u"Spec_0"_s});
    // Expected spending per mode: mode 1 spends 2 + 3 + 4 + 1 + 7 = 17 and leaves 23; mode 2
    // spends 2 + 1 + 7 = 10 and leaves 30.
    const int spent = (statistics ? 2 : 0) + (weapons ? 3 : 0) + (spells ? 4 : 0) + 1 + 7;
    QCOMPARE(m.at(u"Ile_jeszcze"_s).text, QString::number(40 - spent));
    // Row 3 starts at level 1 in the example hero, so one purchase where offered makes it 2.
    QCOMPARE(m.state().StatLevel[3], qint16(statistics ? 2 : 1));
    QCOMPARE(m.state().OwnedWW[2], weapons);
    QCOMPARE(m.state().SpellBought[3], spells);
    // wyp_0 goes from 2 to 3 in every mode.
    QCOMPARE(m.at(u"wyp_0"_s).text, u"3"_s);
    // Spec_2 was owned already, so only Spec_0 is newly bought.
    QCOMPARE(m.state().SpecialBought[0], true);
}

void TestShop::loadShowsTheHero()
{
    wd_->write(u"hero3.boh"_s, crlf(exampleHero()));
    sklep(u"hero3.boh"_s, u" 1 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    // Before Form_Load the design-time texts are in place; Form_Load replaces them with the
    // hero's.
    QCOMPARE(m.at(u"Plik"_s).text, u"d:\\pm\\hero.boh"_s);
    QCOMPARE(m.at(u"Plik"_s).visible, false);
    QCOMPARE(m.at(u"Save"_s).text, u"Tak, Koniec"_s);
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    // Loading alone makes no window calls.
    QVERIFY(windows.ops.isEmpty());

    QCOMPARE(m.at(u"Plik"_s).text, u"hero3.boh"_s);
    QCOMPARE(m.at(u"Imie"_s).text, u"Bożydar Żółćwąs"_s);
    QCOMPARE(m.at(u"Ile_jeszcze"_s).text, u"7"_s);
    QCOMPARE(m.at(u"akt_0"_s).text, u"14"_s);
    QCOMPARE(m.at(u"akt_1"_s).text, u"6"_s);
    QCOMPARE(m.at(u"akt_2"_s).text, u"3"_s);
    QCOMPARE(m.at(u"Tura"_s).text, u"4"_s);
    QCOMPARE(m.at(u"wyp_0"_s).text, u"2"_s);
    QCOMPARE(m.at(u"wyp_1"_s).text, u"20"_s);
    QCOMPARE(m.HeroClass(), u"Wiedźmin"_s);
    // Stored maximum 17 against 18 in the table for level 3 gives a shortfall of 1.
    QCOMPARE(m.EnduranceShortfall(), qint16(1));
    QCOMPARE(m.state().StatLevel, (std::array<qint16, 7>{3, 4, 2, 1, 2, 3, 3}));
    // The level ceilings come from kStatMax, not from the file.
    QCOMPARE(m.state().StatMax, kStatMax);
    QCOMPARE(m.state().OwnedWW, (std::array<bool, 10>{true, false, false, false, true}));
    QCOMPARE(m.state().OwnedSS, (std::array<bool, 10>{true}));
    QCOMPARE(m.state().SelectedWW, qint16(0));
    QCOMPARE(m.at(u"LBronww"_s).items.size(), 10);
    QCOMPARE(m.at(u"Lbronss"_s).items.size(), 10);
    QCOMPARE(m.at(u"LBronww"_s).currentRow, -1);
    QCOMPARE(m.at(u"BWnazwa"_s).text, u"bron1"_s);

    // The current level of each row red; the other level-1 labels stay black.
    const std::array<int, 7> levels{3, 4, 2, 1, 2, 3, 3};
    // Checks every level label of each row against its ceiling in kStatMax.
    for (int row = 0; row < 7; ++row) {
        for (int k = 1; k <= kStatMax[row]; ++k) {
            const QString want = k == levels[row] ? u"red"_s : k == 1 ? u"black"_s : u"buttonText"_s;
            QCOMPARE(colourOf(m, StatsPanel::levelLabel(row, k)), want);
        }
    }
    for (int i = 0; i < 10; ++i)
        QCOMPARE(colourOf(m, FormModel::itemName(u"Czarn"_s, i)), i == 0 || i == 6 ? u"red"_s : u"buttonText"_s);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourOf(m, FormModel::itemName(u"Spec"_s, i)), i == 2 ? u"red"_s : u"buttonText"_s);

    // What was read is what is shown: a spell owned is not sold again, and
    // raising Wytrzymałość leaves the current value alone.
    run(m, {u"Czarn_0"_s, u"Spec_2"_s, u"PLUS_0"_s});
    // Spell 0 and special 2 are owned and cost nothing; PLUS_0 raises row 0 from level 3 to 4 for
    // 2 points, so 7 - 2 = 5.
    QCOMPARE(m.at(u"Ile_jeszcze"_s).text, u"5"_s);
    QCOMPARE(m.at(u"akt_0"_s).text, u"14"_s);
    QCOMPARE(colourOf(m, u"stat1_2"_s), u"buttonText"_s);
    QCOMPARE(colourOf(m, u"stat1_3"_s), u"red"_s);
}

void TestShop::enduranceShortfall_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shortfall");
    QTest::addColumn<int>("leaves"); // maximum after buying one level

    // With no loss, one bought level leaves a maximum of 21; each point lost at load is subtracted
    // from it, 21 - 1 = 20 and 21 - 8 = 13.
    QTest::newRow("stored 18, table 18") << 18 << 0 << 21;
    QTest::newRow("stored 17, table 18") << 17 << 1 << 20;
    QTest::newRow("stored 10, table 18") << 10 << 8 << 13;
}

// The loss found at load goes with the hero to a level bought, whatever the
// table says there.
void TestShop::enduranceShortfall()
{
    QFETCH(int, stored);
    QFETCH(int, shortfall);
    QFETCH(int, leaves);

    const QStringList hero = with(exampleHero(), {{7, num(stored)}});
    wd_->write(u"hero1.boh"_s, crlf(hero));
    sklep(u"hero1.boh"_s, u" 2 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QCOMPARE(m.EnduranceShortfall(), qint16(shortfall));
    // Mode 2 offers statistics: PLUS_0 buys one level, then w3 leaves and saves.
    run(m, {u"PLUS_0"_s, u"w3"_s});
    QCOMPARE(m.alert(), QString());
    QCOMPARE(decodedLines(wd_->read(u"hero1.boh"_s)),
             with(hero, {{2, num(5)}, {6, num(4)}, {7, num(leaves)}, {9, num(3)}, {11, num(4)}, {13, num(6)},
                         {15, num(3)}, {17, u" 1  6  1  2 "_s}, {113, num(5)}}));
}

void TestShop::departure_data()
{
    QTest::addColumn<Lines>("hero");    // changes to the example hero
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<Lines>("written"); // changes to that hero in the file written
    QTest::addColumn<QStringList>("pref");

    // Whatever the hero buys, the save rebuilds the statistics of his
    // levels, line 17 from the damage level, and counts the turn.
    const Lines rebuilt{{7, num(17)}, {9, num(3)}, {11, num(4)}, {13, num(6)},
                        {15, num(3)}, {17, u" 1  6  1  2 "_s}, {113, num(5)}};
    // Merges b over a, with b's entry winning for a shared line number.
    auto plus = [](Lines a, const Lines& b) {
        for (auto it = b.cbegin(); it != b.cend(); ++it)
            a[it.key()] = it.value();
        return a;
    };

    QTest::newRow("buys nothing, w1") << Lines{} << QStringList{u"w1"_s} << rebuilt
                                      << prefLines(u"hero1.boh"_s, 1, 5);
    QTest::newRow("w8") << Lines{} << QStringList{u"w8"_s} << rebuilt << prefLines(u"hero1.boh"_s, 27, 33);
    QTest::newRow("w11") << Lines{} << QStringList{u"w11"_s} << rebuilt << prefLines(u"hero1.boh"_s, 1, 45);
    QTest::newRow("w12") << Lines{} << QStringList{u"w12"_s} << rebuilt << prefLines(u"hero1.boh"_s, 42, 45);
    // For class "Ryzykant" the remaining 3 points are written as 0; the lowercase "ryzykant" row
    // keeps them, so the class match is case-sensitive.
    QTest::newRow("Ryzykant leaves his points") << Lines{{3, u"Ryzykant"_s}, {2, num(3)}} << QStringList{u"w2"_s}
                                                << plus(rebuilt, {{2, num(0)}}) << prefLines(u"hero1.boh"_s, 4, 9);
    QTest::newRow("ryzykant is another class") << Lines{{3, u"ryzykant"_s}, {2, num(3)}} << QStringList{u"w2"_s}
                                               << rebuilt << prefLines(u"hero1.boh"_s, 4, 9);
    QTest::newRow("Ryzykant after purchases")
        << Lines{{3, u"Ryzykant"_s}} << QStringList{u"PLUS_8"_s, u"w5"_s}
        << plus(rebuilt, {{2, num(0)}, {91, num(30)}}) << prefLines(u"hero1.boh"_s, 16, 21);
    QTest::newRow("every panel, w7")
        << Lines{{2, num(40)}}
        << QStringList{u"PLUS_0"_s, u"PLUS_1"_s, u"PLUS_2"_s, u"PLUS_3"_s, u"PLUS_4"_s, u"PLUS_5"_s, u"PLUS_7"_s,
                       u"PLUS_8"_s, u"LBronww=3"_s, u"Kupww"_s, u"Lbronss=1"_s, u"Kupss"_s, u"Czarn_9"_s,
                       u"Spec_0"_s, u"w7"_s}
        // 12 for six levels, 2 for the grenade and rounds, 5 + 3 for the
        // weapons, 2 + 7 for the spell and the mortar.
        << plus(rebuilt, {{2, num(40 - 12 - 2 - 5 - 3 - 2 - 7)},
                          {6, num(4)},  {7, num(20)},  {8, num(5)},  {9, num(4)},  {10, num(3)}, {11, num(6)},
                          {12, num(2)}, {13, num(9)},  {14, num(3)}, {15, num(5)}, {16, num(4)},
                          {17, u" 1  6  2  0 "_s}, {29, flag(true)}, {53, flag(true)}, {89, flag(true)},
                          {90, num(3)}, {91, num(30)}, {92, flag(true)}})
        << prefLines(u"hero1.boh"_s, 24, 29);
    // A turn at 32767 is not raised past the 16-bit maximum, while -1 is raised to 0 as usual.
    QTest::newRow("turn 32767 stays") << Lines{{113, num(32767)}} << QStringList{u"w9"_s}
                                      << plus(rebuilt, {{113, num(32767)}}) << prefLines(u"hero1.boh"_s, 32, 37);
    QTest::newRow("turn -1") << Lines{{113, num(-1)}} << QStringList{u"w10"_s} << plus(rebuilt, {{113, num(0)}})
                             << prefLines(u"hero1.boh"_s, 36, 41);
    QTest::newRow("highest levels") << Lines{{6, num(12)}, {7, num(49)}, {8, num(11)}, {10, num(8)}, {12, num(8)}, {14, num(5)},
                                             {16, num(5)}, {18, num(6)}}
                                    << QStringList{u"PLUS_0"_s, u"w4"_s}
                                    << plus(rebuilt, {{7, num(49)}, {9, num(10)}, {11, num(20)}, {13, num(34)},
                                                      {15, num(10)}, {17, u" 1  6  2  3 "_s}})
                                    << prefLines(u"hero1.boh"_s, 12, 17);
}

// pref.cfg and the whole hero file byte for byte, both on disk before the
// pre-fight window is asked for, and the shop gone after it.
void TestShop::departure()
{
    QFETCH(Lines, hero);
    QFETCH(QStringList, actions);
    QFETCH(Lines, written);
    QFETCH(QStringList, pref);

    const QStringList before = with(exampleHero(), hero);
    wd_->write(u"hero1.boh"_s, crlf(before));
    sklep(u"hero1.boh"_s, u" 1 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    // The last action is the destination; the purchases before it run first and must write
    // nothing.
    QStringList buying = actions;
    const QString destination = buying.takeLast();
    run(m, buying);
    QVERIFY(windows.ops.isEmpty());
    QVERIFY(!wd_->exists(u"pref.cfg"_s));
    QCOMPARE(wd_->read(u"hero1.boh"_s), crlf(before)); // nothing written while shopping

    m.click(destination);
    QCOMPARE(m.alert(), QString());
    QCOMPARE(windows.ops, kDeparted);
    const QStringList want = with(before, written);
    // Guards the expected data itself: exampleHero plus its edits must form a full hero file.
    QCOMPARE(want.size(), kHeroFileLines);
    const QByteArray got = wd_->read(u"hero1.boh"_s);
    QCOMPARE(decodedLines(got), want); // names the line on failure
    // The byte comparison also catches line-end or encoding differences that the decoded
    // comparison cannot see.
    QCOMPARE(got, crlf(want));
    QCOMPARE(wd_->read(u"pref.cfg"_s), crlf(pref));
}

void TestShop::everyDestination_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("mode"); // the shop's offer: the destinations are there in each
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");

    const struct {
        const char16_t* caption;
        int lowest, highest;
    } table[] = {
        {u"Jaskinia małych", 1, 5},       {u"Jama średnich", 4, 9},  {u"Pieczara niekiepych", 8, 13},
        {u"Galeria mocniejszych", 12, 17}, {u"Huta Zła", 16, 21},      {u"Niszczyciele", 20, 25},
        {u"Twardziele", 24, 29},          {u"Mocarze", 27, 33},      {u"Nadmocarze", 32, 37},
        {u"PonadNadMocarze", 36, 41},     {u"Pandoria", 1, 45},      {u"Tron Królów", 42, 45},
    };
    for (int i = 0; i < 12; ++i) {
        const QString button = u"w%1"_s.arg(i + 1);
        // Mode cycles 1, 2, 3, 4 across the twelve buttons, so each mode is used three times.
        QTest::newRow(qPrintable(button)) << button << i % 4 + 1 << QString::fromUtf16(table[i].caption)
                                          << table[i].lowest << table[i].highest;
    }
    // Names either side of the twelve lead nowhere.
    QTest::newRow("w0") << u"w0"_s << 1 << QString() << 0 << 0;
    QTest::newRow("w13") << u"w13"_s << 1 << QString() << 0 << 0;
}

// Each of the twelve buttons, in whichever offer of the shop, writes its own
// range of monster numbers to pref.cfg and leaves.
void TestShop::everyDestination()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(QString, caption);
    QFETCH(int, lowest);
    QFETCH(int, highest);

    wd_->write(u"hero2.boh"_s, crlf(exampleHero()));
    sklep(u"hero2.boh"_s, num(mode));
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    if (caption.isEmpty()) {
        // Names outside w1 to w12 are not controls of the form; clicking them does nothing and
        // writes nothing.
        QVERIFY(!m.has(button));
        m.click(button);
        QVERIFY(windows.ops.isEmpty());
        QVERIFY(!wd_->exists(u"pref.cfg"_s));
        return;
    }
    QCOMPARE(m.at(button).text, caption);
    QVERIFY(m.at(button).visible && m.at(button).enabled);
    m.click(button);
    QCOMPARE(m.alert(), QString());
    QCOMPARE(windows.ops, kDeparted);
    QCOMPARE(wd_->read(u"pref.cfg"_s), crlf(prefLines(u"hero2.boh"_s, lowest, highest)));
}

void TestShop::prefightAlreadyLoaded()
{
    wd_->write(u"hero2.boh"_s, crlf(exampleHero()));
    sklep(u"hero2.boh"_s, u" 3 "_s);
    RecordingWindowManager windows;
    // Prefight is marked loaded beforehand; the expected order then unloads it between hiding the
    // shop and showing Prefight.
    windows.loaded << windows::Prefight;
    CTsklepModel m(windows);
    m.Form_Load();
    // Calling the handler directly is expected to act like clicking w5: range 16 to 21.
    m.w5_Click();
    QCOMPARE(windows.ops,
             (QStringList{u"hide CTsklep"_s, u"unload Prefight"_s, u"show Prefight"_s, u"unload CTsklep"_s}));
    QCOMPARE(wd_->read(u"pref.cfg"_s), crlf(prefLines(u"hero2.boh"_s, 16, 21)));
}

void TestShop::heroSheet()
{
    wd_->write(u"hero1.boh"_s, crlf(exampleHero()));
    sklep(u"hero1.boh"_s, u" 1 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    m.click(u"Heroshow"_s);
    // The second click unloads the open sheet before loading it again.
    m.click(u"Heroshow"_s);
    QCOMPARE(windows.ops, (QStringList{u"load FHero"_s, u"show FHero"_s, u"unload FHero"_s, u"load FHero"_s,
                                       u"show FHero"_s}));
    // The sheet reads the file: the shop writes nothing for it.
    QVERIFY(!wd_->exists(u"pref.cfg"_s));
    QCOMPARE(wd_->read(u"hero1.boh"_s), crlf(exampleHero()));
}

// The hero is whole without the catalogue: the players are told, nothing
// can be bought from the empty lists, and he can still leave with the
// weapons his file lists.
void TestShop::withoutCatalogue()
{
    // The load must still succeed for the hero while reporting the missing catalogue.
    QVERIFY(QFile::remove(QDir(wd_->path()).filePath(u"bron.cfg"_s)));
    wd_->write(u"hero1.boh"_s, crlf(exampleHero()));
    sklep(u"hero1.boh"_s, u" 4 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QVERIFY2(m.alert().contains(u"bron.cfg"_s), qPrintable(m.alert()));
    QCOMPARE(m.at(u"LBronww"_s).items, QStringList());
    QCOMPARE(m.at(u"Lbronss"_s).items, QStringList());
    // Clears the load alert so the later check sees only what the departure raises.
    m.setAlert(QString());
    // Picking row 0 of an empty list and pressing both buy buttons spends nothing, so the points
    // stay 7.
    run(m, {u"LBronww=0"_s, u"Kupww"_s, u"Kupss"_s});
    QCOMPARE(m.at(u"Ile_jeszcze"_s).text, u"7"_s);
    m.w1_Click();
    QCOMPARE(m.alert(), QString());
    QCOMPARE(windows.ops, kDeparted);
    // Melee weapons 0 and 4, owned in the file, survive the save though the catalogue was absent.
    QCOMPARE(Player_Load(u"hero1.boh"_s).OwnedWW, (std::array<bool, 10>{true, false, false, false, true}));
}

void TestShop::unreadableHero_data()
{
    QTest::addColumn<QByteArray>("sklepCfg"); // empty: none
    QTest::addColumn<QByteArray>("heroFile"); // empty: none
    QTest::addColumn<QStringList>("alertHas");

    const QByteArray good = crlf(exampleHero());
    const QByteArray sklepCfg = crlf({u"hero1.boh"_s, u" 1 "_s});
    QTest::newRow("no sklep.cfg") << QByteArray() << good << QStringList{u"sklep.cfg"_s};
    QTest::newRow("short sklep.cfg") << crlf({u"hero1.boh"_s}) << good << QStringList{u"sklep.cfg"_s, u"wiersz 2"_s};
    // 40000 does not fit a qint16, so the mode line is refused.
    QTest::newRow("mode beyond 16 bits") << crlf({u"hero1.boh"_s, u" 40000 "_s}) << good
                                         << QStringList{u"sklep.cfg"_s, u"wiersz 2"_s};
    QTest::newRow("hero outside the folder") << crlf({u"..\\hero1.boh"_s, u" 1 "_s}) << good
                                             << QStringList{u"sklep.cfg"_s, u"wiersz 1"_s};
    QTest::newRow("no hero file") << sklepCfg << QByteArray() << QStringList{u"hero1.boh"_s};
    // 150 of the 161 lines: the message names the first missing line, 151.
    QTest::newRow("short hero file") << sklepCfg << crlf(exampleHero().mid(0, 150))
                                     << QStringList{u"hero1.boh"_s, u"wiersz 151"_s};
    // 32768 is one past the qint16 maximum.
    QTest::newRow("points beyond 16 bits") << sklepCfg << crlf(with(exampleHero(), {{2, u" 32768 "_s}}))
                                           << QStringList{u"hero1.boh"_s, u"wiersz 2"_s};
    QTest::newRow("Wytrzymałość level 13") << sklepCfg << crlf(with(exampleHero(), {{6, num(13)}}))
                                            << QStringList{u"hero1.boh"_s, u"wiersz 6"_s, u"Wytrzymałość"_s};
    QTest::newRow("Pancerz level 12") << sklepCfg << crlf(with(exampleHero(), {{8, num(12)}}))
                                      << QStringList{u"hero1.boh"_s, u"wiersz 8"_s, u"Pancerz"_s};
    QTest::newRow("Regeneracja level 0") << sklepCfg << crlf(with(exampleHero(), {{14, num(0)}}))
                                         << QStringList{u"hero1.boh"_s, u"wiersz 14"_s, u"Regeneracja"_s};
    QTest::newRow("damage level 6") << sklepCfg << crlf(with(exampleHero(), {{16, num(6)}}))
                                    << QStringList{u"hero1.boh"_s, u"wiersz 16"_s, u"Modyfikator Obrażeń"_s};
    QTest::newRow("Wcielenia level -1") << sklepCfg << crlf(with(exampleHero(), {{18, num(-1)}}))
                                        << QStringList{u"hero1.boh"_s, u"wiersz 18"_s, u"Wcielenia"_s};
    // A quoted name reads with its comma, which the file cannot carry back:
    // said at the door, not after the whole visit.
    QTest::newRow("name with a comma") << sklepCfg << crlf(with(exampleHero(), {{1, u"\"Kos,iarz\""_s}}))
                                       << QStringList{u"hero1.boh"_s, u"wiersz 1"_s, u"przecinek"_s};
}

// The players learn which file and line failed; the shop stays open but no
// destination can write a hero it could not read.
void TestShop::unreadableHero()
{
    QFETCH(QByteArray, sklepCfg);
    QFETCH(QByteArray, heroFile);
    QFETCH(QStringList, alertHas);

    if (!sklepCfg.isEmpty())
        wd_->write(u"sklep.cfg"_s, sklepCfg);
    if (!heroFile.isEmpty())
        wd_->write(u"hero1.boh"_s, heroFile);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    for (const QString& part : alertHas)
        QVERIFY2(m.alert().contains(part), qPrintable(m.alert()));
    // With no hero loaded, every destination button is disabled and the weapon list is emptied.
    QVERIFY(!m.heroLoaded());
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(m.at(u"w%1"_s.arg(i)).enabled, false);
    QCOMPARE(m.at(u"LBronww"_s).items, QStringList()); // no design item left behind

    m.setAlert(QString());
    // Every purchase and destination is tried, by click and by direct handler call, Save_Click
    // included; none may raise an alert, call a window or write a file.
    run(m, {u"PLUS_0"_s, u"Czarn_1"_s, u"LBronww=0"_s, u"Kupww"_s, u"w1"_s, u"w12"_s});
    m.w8_Click();
    m.Save_Click();
    QCOMPARE(m.alert(), QString());
    QVERIFY(windows.ops.isEmpty());
    QVERIFY(!wd_->exists(u"pref.cfg"_s));
    // The hero file keeps exactly the bytes the row gave it.
    QCOMPARE(wd_->read(u"hero1.boh"_s), heroFile);
}

void TestShop::failedWrites_data()
{
    QTest::addColumn<int>("failing"); // 0 pref.cfg, 1 the hero file
    QTest::addColumn<WriteObstacle::Kind>("kind");

    for (int failing = 0; failing < 2; ++failing) {
        // Eight rows: each of the four obstacle kinds against each of the two files.
        for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                                WriteObstacle::FolderAtRename})
            QTest::addRow("%s, %s", failing ? "hero file" : "pref.cfg", WriteObstacle::kindName(kind))
                << failing << kind;
    }
}

// A departure that cannot write both files keeps the shop open with the
// purchases of the visit and the destinations usable, names the file and
// says what became of the other one; the same destination, chosen again once
// the cause is gone, leaves with both files whole and the turn raised once.
void TestShop::failedWrites()
{
    QFETCH(int, failing);
    QFETCH(WriteObstacle::Kind, kind);

    const QByteArray before = crlf(exampleHero());
    wd_->write(u"hero1.boh"_s, before);
    sklep(u"hero1.boh"_s, u" 1 "_s);
    RecordingWindowManager windows;
    CTsklepModel m(windows);
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    // One grenade bought: points go from 7 to 6 and wyp_0 from 2 to 3, both checked again after
    // the failed departure.
    m.click(u"PLUS_7"_s);
    const QByteArray pref = crlf(prefLines(u"hero1.boh"_s, 20, 25));
    // buildRecord already holds the record as it will be saved: after leaving, the file must equal
    // these bytes and carry turn 5.
    const QByteArray hero = heroFileBytes(m.buildRecord(), u"hero1.boh"_s);

    const QString file = failing ? u"hero1.boh"_s : u"pref.cfg"_s;
    {
        // The obstacle stands only inside this block and is removed explicitly before the checks
        // of what stayed on disk.
        WriteObstacle obstacle(kind, file);
        m.click(u"w6"_s);
        const QString alert = m.alert();
        QVERIFY2(alert.startsWith(u"Nie można zapisać pliku %1: %2. "_s.arg(file, obstacle.why())), qPrintable(alert));
        // pref.cfg is expected to be written only when the hero file fails at its rename; every
        // other case expects neither file to change.
        const bool prefWritten = obstacle.atRename() && failing == 1;
        QVERIFY2(alert.contains(prefWritten ? u"Plik pref.cfg jest już zapisany, a plik hero1.boh pozostał bez zmian"_s
                                            : u"Pliki pref.cfg i hero1.boh pozostały bez zmian"_s),
                 qPrintable(alert));
        obstacle.remove();
        QVERIFY(windows.ops.isEmpty());
        QCOMPARE(m.at(u"Ile_jeszcze"_s).text, u"6"_s);
        QCOMPARE(m.at(u"wyp_0"_s).text, u"3"_s);
        QVERIFY(m.at(u"w6"_s).enabled);
        QCOMPARE(wd_->read(u"hero1.boh"_s), before);
        if (prefWritten)
            QCOMPARE(wd_->read(u"pref.cfg"_s), pref);
        else
            QVERIFY(!wd_->exists(u"pref.cfg"_s));
        QStringList files{u"bron.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s};
        if (prefWritten)
            files.insert(2, u"pref.cfg"_s);
        // No leftover files: the folder holds exactly these names, with pref.cfg sorting between
        // hero1.boh and sklep.cfg when present.
        QCOMPARE(pel::test::entriesIn(wd_->path()), files);
    }

    m.setAlert(QString());
    m.click(u"w6"_s);
    QCOMPARE(m.alert(), QString());
    QCOMPARE(windows.ops, kDeparted);
    QCOMPARE(wd_->read(u"pref.cfg"_s), pref);
    QCOMPARE(wd_->read(u"hero1.boh"_s), hero);
    // Two departure attempts, yet turn 4 is raised only once, to 5.
    QCOMPARE(Player_Load(u"hero1.boh"_s).TurnNumber, qint16(5));
    // The grenade bought before the failure is still saved on the retry.
    QCOMPARE(Player_Load(u"hero1.boh"_s).Grenades, qint16(3));
}

QTEST_GUILESS_MAIN(TestShop)
#include "tst_shop.moc"
