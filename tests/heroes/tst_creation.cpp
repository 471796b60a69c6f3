/*
 * Tests the hero-creation window model by driving it with clicks, list picks and name edits, then
 * checking its captions, its state and the file that "Save" writes. init gives each slot a fresh
 * working directory holding the weapon catalogue. makehro writes the hand-over file that Form_Load
 * reads for the target hero file name and the starting points. A RecordingWindowManager collects
 * window operations, so a save that goes through shows up as the kSaved sequence and a refused one
 * as none. heroLines builds the expected hero file from a HeroLines description, and savedFile
 * compares it with the written file line by line and then byte for byte.
 */
#include "heroes/creationmodel.h"
#include "panelhost.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

#include <cerrno>

using namespace pel;
using namespace Qt::StringLiterals;
using pel::test::colourOf;
using pel::test::crlf;
using pel::test::entriesIn;
using pel::test::RecordingWindowManager;
using pel::test::ScopedWriteFailure;
using pel::test::WorkingDir;

namespace {

// The window operations a save that goes through records, in this order; tests treat an empty
// record as the window still being open.
const QStringList kSaved{u"hide CTmhero"_s, u"show Main"_s, u"unload CTmhero"_s};

// What a creation save must write, field by field; the defaults are a hero
// saved straight after the load.
struct HeroLines {
    QString name = u"Kosiarz"_s;
    int points = 0;
    QString klass = u"Wojownik"_s;
    std::array<int, 5> levels{1, 1, 1, 1, 1};
    // The five statistic values; values[0] and values[2] are also written on their own, right
    // after the class, as the current figures.
    std::array<int, 5> values{12, 0, 2, 6, 1};
    int modLevel = 1;
    // The dice line exactly as written: four numbers, each padded with blanks.
    QString modDice = u" 1  4  1  0 "_s;
    int livesLevel = 1;
    int lives = 1;
    // Brace initialisation sets only element 0, so weapon 0 is owned and the other nine are not.
    std::array<bool, 10> ownedWW{true};
    std::array<bool, 10> ownedSS{true};
    // One percent and one flat bonus per weapon kind; heroLines repeats them on all ten weapons of
    // that kind.
    int percentWW = 0, flatWW = 0, percentSS = 0, flatSS = 0;
    std::array<bool, 10> spells{};
    int grenades = 0, ammo = 0;
    std::array<bool, 4> specials{};
};

// Matches the file's number format: a leading blank for non-negative values and a trailing blank
// always, e.g. 12 gives " 12 " and -4 gives "-4 ".
QString num(int v) { return (v >= 0 ? u" "_s : QString()) + QString::number(v) + u' '; }
// Flags are spelled with a capital first letter, the only spelling the loader reads as true.
QString flag(bool b) { return b ? u"True"_s : u"False"_s; }

// Emits lines in file order: 3 header lines, 2 current values, 10 level/value lines, 4 damage-mod
// and lives lines, 30 melee, 30 ranged, 10 spells, 2 ammunition, 4 specials, then a fixed tail of
// 17 + 1 + 3 + 45, which makes 161 lines in all.
QStringList heroLines(const HeroLines& e)
{
    QStringList l{e.name, num(e.points), e.klass, num(e.values[0]), num(e.values[2])};
    for (int s = 0; s < 5; ++s)
        l << num(e.levels[s]) << num(e.values[s]);
    l << num(e.modLevel) << e.modDice << num(e.livesLevel) << num(e.lives);
    for (int i = 0; i < 10; ++i)
        l << flag(e.ownedWW[i]) << num(e.percentWW) << num(e.flatWW);
    for (int i = 0; i < 10; ++i)
        l << flag(e.ownedSS[i]) << num(e.percentSS) << num(e.flatSS);
    for (bool b : e.spells)
        l << flag(b);
    l << num(e.grenades) << num(e.ammo);
    for (bool b : e.specials)
        l << flag(b);
    // The tail is the same for every created hero: 17 zeros, a 1, three empty texts, then 45
    // zeros.
    for (int i = 0; i < 17; ++i)
        l << num(0);
    l << num(1) << QString() << QString() << QString();
    for (int i = 0; i < 45; ++i)
        l << num(0);
    return l;
}

// Drives the window as the view would: "PLUS_0" clicks, "Lbronss=3" picks
// row 3 of a list, "Imie:text" types a name.
void run(CTmheroModel& m, const QStringList& actions)
{
    // The "Imie:" test comes first so that a typed name containing '=' is not taken as a list
    // pick.
    for (const QString& a : actions) {
        if (a.startsWith(u"Imie:"_s))
            m.edited(u"Imie"_s, a.mid(5));
        else if (a.contains(u'='))
            m.picked(a.section(u'=', 0, 0), a.section(u'=', 1).toInt());
        else
            m.click(a);
    }
}

// Returns an empty list when times is zero or negative.
QStringList repeated(const QString& action, int times)
{
    QStringList actions;
    for (int i = 0; i < times; ++i)
        actions << action;
    return actions;
}

// Returns the remaining-points caption as text, so a non-number typed into makehro.cfg can be
// compared with what the window shows.
QString points(const CTmheroModel& m) { return m.at(u"Ile_jeszcze"_s).text; }

} // namespace

// Registers HeroLines so savedFile_data can use it as a data column.
Q_DECLARE_METATYPE(HeroLines)

class TestCreation : public QObject {
    Q_OBJECT

private slots:
    void init();
    // Destroys the slot's WorkingDir, so the next init starts with a new one.
    void cleanup() { wd_.reset(); }

    void formLoad_data();
    void formLoad();
    void satrapaCountedOnce();
    void satrapaSpentThenLeft();
    void everyShowingStartsAfresh();
    void savedFile_data();
    void savedFile();
    void refusedSave_data();
    void refusedSave();
    void unreadableFiles_data();
    void unreadableFiles();
    void diskFullSave();

private:
    // Writes makehro.cfg as two CRLF lines, the hero file name and then the points text, taken
    // verbatim so malformed numbers can be tested.
    void makehro(const QString& points, const QString& file = u"hero1.boh"_s)
    {
        wd_->write(u"makehro.cfg"_s, crlf({file, points}));
    }
    std::unique_ptr<WorkingDir> wd_;
};

// Form_Load needs bron.cfg to fill the weapon lists; unreadableFiles deletes or replaces this copy
// to make it fail.
void TestCreation::init()
{
    wd_.reset(new WorkingDir);
    wd_->copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
}

// Typed starting points against the caption after loading: negatives are kept, surrounding blanks
// are dropped, and text that is not a number, or is empty, shows 0.
void TestCreation::formLoad_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12") << u"12"_s << u"12"_s;
    QTest::newRow("-3") << u"-3"_s << u"-3"_s;
    QTest::newRow("abc") << u"abc"_s << u"0"_s;
    QTest::newRow("empty") << QString() << u"0"_s;
    QTest::newRow("blanks around") << u" 7 "_s << u"7"_s;
}

void TestCreation::formLoad()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    makehro(typed, u"hero3.boh"_s);
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    QCOMPARE(points(m), u"16"_s); // the design caption until the load
    // Loading replaces the design caption with the parsed points and fills Plik with the file name
    // from makehro.cfg, though Plik stays hidden.
    m.Form_Load();
    QCOMPARE(m.alert(), QString());
    QCOMPARE(points(m), shown);
    QCOMPARE(m.at(u"Plik"_s).text, u"hero3.boh"_s);
    QCOMPARE(m.at(u"Plik"_s).visible, false);
    QCOMPARE(m.at(u"Save"_s).enabled, true);
    QCOMPARE(m.at(u"Imie"_s).text, u"Kosiarz"_s);
    QCOMPARE(m.at(u"klasa_0"_s).checked, true);
    QCOMPARE(m.SatrapaBonus(), false);
    // All seven statistic levels start at 1, and only weapon 0 of each list is owned.
    QCOMPARE(m.state().StatLevel, (std::array<qint16, 7>{1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(m.state().StatMax, kStatMax);
    QCOMPARE(m.state().OwnedWW, (std::array<bool, 10>{true}));
    QCOMPARE(m.state().OwnedSS, (std::array<bool, 10>{true}));
    QCOMPARE(m.at(u"LBronww"_s).items.size(), 10);
    QCOMPARE(m.at(u"Lbronss"_s).items.size(), 10);
    // Loading alone must not hide, show or unload any window.
    QVERIFY(windows.ops.isEmpty());
}

// The klasa_5 bonus is added once, whatever the order of clicks: 12 becomes 16, another click on
// klasa_5 keeps 16, and any other class brings it back to 12, including a move from klasa_6 to
// klasa_2.
void TestCreation::satrapaCountedOnce()
{
    makehro(u"12"_s);
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    const QList<std::pair<QString, QString>> steps{
        {u"klasa_5"_s, u"16"_s}, {u"klasa_5"_s, u"16"_s}, {u"klasa_6"_s, u"12"_s},
        {u"klasa_2"_s, u"12"_s}, {u"klasa_5"_s, u"16"_s}, {u"klasa_9"_s, u"12"_s},
    };
    for (const auto& [click, shown] : steps) {
        m.click(click);
        QCOMPARE(points(m), shown);
        QCOMPARE(m.SatrapaBonus(), click == u"klasa_5"_s);
        // "klasa_5".mid(6) is "5"; the checks below then require that exactly that one class
        // button is checked.
        const int chosen = click.mid(6).toInt();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(m.at(u"klasa"_s, i).checked, i == chosen);
    }
}

// The 4 points come back off even when spent; "Zapisz" waits silently until
// purchases are handed back.
void TestCreation::satrapaSpentThenLeft()
{
    makehro(u"12"_s);
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    // These purchases spend the 16 points down to exactly 0; leaving class 5 then takes the 4
    // bonus points back, giving -4.
    run(m, {u"klasa_5"_s, u"PLUS_0"_s, u"PLUS_0"_s, u"PLUS_1"_s, u"PLUS_6"_s, u"Czarn_3"_s, u"Czarn_7"_s,
            u"PLUS_7"_s, u"PLUS_7"_s, u"PLUS_8"_s, u"PLUS_8"_s, u"Spec_2"_s});
    QCOMPARE(points(m), u"0"_s);
    m.click(u"klasa_0"_s);
    QCOMPARE(points(m), u"-4"_s);

    // While the points are negative, Save writes nothing, shows no alert and leaves the window
    // open; each refund follows a refused attempt.
    for (const QString& refund : {u"MINUS_0"_s, u"MINUS_7"_s, u"MINUS_8"_s}) {
        m.click(u"Save"_s);
        QCOMPARE(m.alert(), QString());
        QVERIFY(!wd_->exists(u"hero1.boh"_s));
        QVERIFY(windows.ops.isEmpty());
        m.click(refund);
    }
    // The three refunds give back 3 points in all, from -4 to -1, which is still not enough to
    // save.
    QCOMPARE(points(m), u"-1"_s);
    m.click(u"Save"_s);
    QVERIFY(!wd_->exists(u"hero1.boh"_s));
    m.click(u"MINUS_6"_s); // Wcielenia: 2 back
    QCOMPARE(points(m), u"1"_s);
    // At 1 point the save goes through, and the recorded operations show the window closing.
    m.click(u"Save"_s);
    QCOMPARE(m.alert(), QString());
    QVERIFY(wd_->exists(u"hero1.boh"_s));
    QCOMPARE(windows.ops, kSaved);
}

// Each showing is a new window object loaded from scratch: nothing bought in
// an earlier one shows through.
void TestCreation::everyShowingStartsAfresh()
{
    // Both windows share one recorder; the first window is destroyed when its block ends, before
    // the second is built.
    RecordingWindowManager windows;
    makehro(u"30"_s);
    {
        CTmheroModel first(windows);
        first.Form_Load();
        run(first, {u"Imie:Pierwszy"_s, u"klasa_5"_s, u"PLUS_0"_s, u"PLUS_3"_s, u"PLUS_6"_s, u"PLUS_7"_s,
                    u"PLUS_8"_s, u"LBronww=4"_s, u"Kupww"_s, u"Lbronss=2"_s, u"Kupss"_s, u"Czarn_0"_s,
                    u"Spec_0"_s});
        QCOMPARE(first.state().SpellBought[0], true);
        QCOMPARE(first.state().OwnedWW[4], true);
        run(first, {u"Save"_s});
        QCOMPARE(windows.ops, kSaved);
    }

    // The second hand-over names a different file and fewer points, so stale values from the first
    // window would be caught.
    makehro(u"7"_s, u"hero2.boh"_s);
    CTmheroModel second(windows);
    second.Form_Load();
    QCOMPARE(points(second), u"7"_s);
    QCOMPARE(second.at(u"Plik"_s).text, u"hero2.boh"_s);
    QCOMPARE(second.at(u"Imie"_s).text, u"Kosiarz"_s);
    QCOMPARE(second.SatrapaBonus(), false);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(second.at(u"klasa"_s, i).checked, i == 0);
    QCOMPARE(second.state().StatLevel, (std::array<qint16, 7>{1, 1, 1, 1, 1, 1, 1}));
    // For each statistic, the level-1 label is red and every higher label up to kStatMax[row] is
    // in the normal button colour.
    for (int row = 0; row < 7; ++row) {
        for (int k = 1; k <= kStatMax[row]; ++k)
            QCOMPARE(colourOf(second, StatsPanel::levelLabel(row, k)), k == 1 ? u"red"_s : u"buttonText"_s);
    }
    QCOMPARE(second.at(u"wyp_0"_s).text, u"0"_s);
    QCOMPARE(second.at(u"wyp_1"_s).text, u"0"_s);
    QCOMPARE(second.state().OwnedWW, (std::array<bool, 10>{true}));
    QCOMPARE(second.state().OwnedSS, (std::array<bool, 10>{true}));
    QCOMPARE(second.state().SpellBought, (std::array<bool, 10>{}));
    QCOMPARE(second.state().SpecialBought, (std::array<bool, 4>{}));
    for (int i = 0; i < 10; ++i)
        QCOMPARE(colourOf(second, FormModel::itemName(u"Czarn"_s, i)), u"buttonText"_s);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourOf(second, FormModel::itemName(u"Spec"_s, i)), u"buttonText"_s);
    QCOMPARE(second.state().SelectedWW, qint16(0));
    QCOMPARE(second.state().SelectedSS, qint16(0));
    // No list row is selected, although SelectedWW is 0, and the weapon detail shows the first
    // catalogue name in black.
    QCOMPARE(second.at(u"LBronww"_s).currentRow, -1);
    QCOMPARE(second.at(u"BWnazwa"_s).text, u"bron1"_s);
    QCOMPARE(colourOf(second, u"BWnazwa"_s), u"black"_s);
    QCOMPARE(second.at(u"LBronww"_s).items.size(), 10);
}

// Each row gives the starting points text, the actions to run and the HeroLines the save must
// produce.
void TestCreation::savedFile_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<HeroLines>("expected");

    {
        HeroLines e;
        e.points = 12;
        e.percentWW = 45;
        // Nothing bought: the 12 points stay, and Wojownik carries 45 percent on every melee
        // weapon.
        QTest::newRow("Wojownik, nothing bought") << u"12"_s << QStringList{} << e;
    }
    {
        // Sprzedajss sells ranged weapon 0, so ownedSS[0] is cleared; each PLUS_7 adds one
        // grenade, giving 3.
        HeroLines e;
        e.points = 27;
        e.levels = {12, 1, 1, 1, 5};
        e.values = {50, 0, 2, 6, 10};
        e.modLevel = 5;
        e.modDice = u" 1  6  2  3 "_s;
        e.livesLevel = 6;
        e.lives = 12;
        e.ownedWW[1] = true;
        e.ownedSS[0] = false;
        e.percentWW = 45;
        e.grenades = 3;
        // One click more than each statistic has levels: the last is refused for free.
        QTest::newRow("Wojownik at the highest levels")
            << u"60"_s
            << repeated(u"PLUS_0"_s, 12) + repeated(u"PLUS_4"_s, 5) + repeated(u"PLUS_5"_s, 5) +
                   repeated(u"PLUS_6"_s, 6) + QStringList{u"Sprzedajss"_s, u"LBronww=1"_s, u"Kupww"_s} +
                   repeated(u"PLUS_7"_s, 3)
            << e;
    }
    {
        // PLUS_1 twice then MINUS_1 leaves level 2; the second Czarn_3 gives that spell back, so
        // only spells[1] stays bought; each PLUS_8 adds 10 rounds, giving 20.
        HeroLines e;
        e.klass = u"Strzelec"_s;
        e.points = 11;
        e.levels = {3, 2, 2, 2, 2};
        e.values = {18, 1, 4, 9, 3};
        e.modLevel = 3;
        e.modDice = u" 1  6  1  2 "_s;
        e.livesLevel = 4;
        e.lives = 5;
        e.ownedWW[2] = true;
        e.ownedSS[3] = true;
        e.percentSS = 55;
        e.spells[1] = true;
        e.specials[2] = true;
        e.grenades = 1;
        e.ammo = 20;
        QTest::newRow("Strzelec with purchases")
            << u"40"_s
            << QStringList{u"klasa_1"_s, u"PLUS_0"_s,  u"PLUS_0"_s,    u"PLUS_2"_s,    u"PLUS_6"_s, u"PLUS_6"_s,
                           u"PLUS_6"_s,  u"PLUS_5"_s,  u"PLUS_5"_s,    u"PLUS_1"_s,    u"PLUS_1"_s, u"MINUS_1"_s,
                           u"PLUS_3"_s,  u"PLUS_4"_s,  u"Lbronss=3"_s, u"Kupss"_s,     u"LBronww=2"_s,
                           u"Kupww"_s,   u"Czarn_1"_s, u"Czarn_3"_s,   u"Czarn_3"_s,   u"Spec_2"_s, u"PLUS_8"_s,
                           u"PLUS_8"_s,  u"PLUS_7"_s}
            << e;
    }
    {
        // klasa_5 then klasa_9 grants the Satrapa bonus and takes it away again; the class gives 5
        // flat on both weapon kinds, and Czarn_9 clicked three times ends bought.
        HeroLines e;
        e.name = u"Złotko Żółć"_s;
        e.klass = u"Złota rączka"_s;
        e.points = 1;
        e.ownedWW = {false, false, false, false, false, false, false, false, false, true};
        e.flatWW = 5;
        e.flatSS = 5;
        e.specials[0] = true;
        e.spells[9] = true;
        QTest::newRow("Złota rączka with purchases")
            << u"23"_s
            << QStringList{u"Imie:Złotko Żółć"_s, u"klasa_5"_s, u"klasa_9"_s, u"Sprzedajww"_s, u"LBronww=9"_s,
                           u"Kupww"_s, u"Spec_0"_s, u"Czarn_9"_s, u"Czarn_9"_s, u"Czarn_9"_s, u"Czarn_4"_s}
            << e;
    }
}

void TestCreation::savedFile()
{
    QFETCH(QString, start);
    QFETCH(QStringList, actions);
    QFETCH(HeroLines, expected);

    makehro(start, u"hero2.boh"_s);
    // The older file must be replaced completely, not extended.
    wd_->write(u"hero2.boh"_s, crlf({u"an older hero"_s})); // a second creation replaces the file
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    run(m, actions);
    // No action in any row closes the window before Save.
    QVERIFY(windows.ops.isEmpty());
    m.click(u"Save"_s);
    QCOMPARE(m.alert(), QString());

    const QStringList want = heroLines(expected);
    // Guards the expected data itself: a miscounted heroLines would otherwise make the line
    // comparison point at the wrong lines.
    QCOMPARE(want.size(), kHeroFileLines);
    const QByteArray got = wd_->read(u"hero2.boh"_s);
    // Line by line first, so a failure names the line; then every byte.
    QStringDecoder decoder("windows-1250");
    // Decoding with windows-1250 and splitting on CR LF leaves an empty last piece when the file
    // ends with a line end.
    QStringList gotLines = QString(decoder(got)).split(u"\r\n"_s);
    QCOMPARE(gotLines.takeLast(), QString()); // the last line is ended too
    QCOMPARE(gotLines, want);
    // The byte comparison also covers encoding and line ends, which the decoded comparison could
    // hide.
    QCOMPARE(got, crlf(want));
    QCOMPARE(windows.ops, kSaved);
}

// alertHas is the part the alert must contain; mend lists actions that make the same window
// savable.
void TestCreation::refusedSave_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("alertHas"); // empty: refused silently
    QTest::addColumn<QStringList>("mend");

    const QStringList rename{u"Imie:Kosiarz"_s};
    QTest::newRow("comma") << u"12"_s << QStringList{u"Imie:Kos,iarz"_s} << u"przecinka"_s << rename;
    QTest::newRow("leading blank") << u"12"_s << QStringList{u"Imie: Kosiarz"_s} << u"spacji"_s << rename;
    QTest::newRow("leading quote") << u"12"_s << QStringList{u"Imie:\"Kosiarz\""_s} << u"cudzysłowu"_s << rename;
    // Characters outside code page 1250, an emoji, or a lone high surrogate cannot be written, so
    // the name is refused with "znaki".
    QTest::newRow("Cyrillic") << u"12"_s << QStringList{u"Imie:Кощей"_s} << u"znaki"_s << rename;
    QTest::newRow("emoji") << u"12"_s << QStringList{u"Imie:Kosiarz 😀"_s} << u"znaki"_s << rename;
    QTest::newRow("half an emoji") << u"12"_s << QStringList{u"Imie:Kosiarz "_s + QChar(0xD83D)} << u"znaki"_s
                                   << rename;
    // 32767 plus the 4 bonus points is 32771, past a 16-bit value; the alert names the number, and
    // leaving class 5 brings it back to 32767.
    QTest::newRow("points past 16 bits") << u"32767"_s << QStringList{u"klasa_5"_s} << u"32771"_s
                                         << QStringList{u"klasa_0"_s};
    // A negative start is refused silently; the class 5 bonus turns -3 into 1.
    QTest::newRow("negative start") << u"-3"_s << QStringList{} << QString() << QStringList{u"klasa_5"_s};
    // Leaving class 5 after spending takes 4 points back and leaves a negative total; two refunds
    // mend it.
    QTest::newRow("negative after purchases") << u"2"_s << QStringList{u"klasa_5"_s, u"PLUS_6"_s, u"PLUS_6"_s,
                                                                       u"PLUS_6"_s, u"klasa_0"_s}
                                              << QString() << QStringList{u"MINUS_6"_s, u"MINUS_6"_s};
}

// A refused "Zapisz" writes nothing, leaves an existing hero file alone and
// keeps the window open; once mended, the same window saves.
void TestCreation::refusedSave()
{
    QFETCH(QString, start);
    QFETCH(QStringList, actions);
    QFETCH(QString, alertHas);
    QFETCH(QStringList, mend);

    makehro(start);
    const QByteArray older = crlf({u"an older hero"_s});
    wd_->write(u"hero1.boh"_s, older);
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    run(m, actions);
    m.click(u"Save"_s);
    if (alertHas.isEmpty()) {
        QCOMPARE(m.alert(), QString());
    } else {
        QVERIFY2(m.alert().contains(alertHas), qPrintable(m.alert()));
        QVERIFY2(m.alert().startsWith(u"Nie zapisano bohatera"_s), qPrintable(m.alert()));
    }
    // A refusal must leave the earlier hero file byte for byte.
    QCOMPARE(wd_->read(u"hero1.boh"_s), older);
    QVERIFY(windows.ops.isEmpty());
    // Only the three known files may remain, so a refused save leaves no extra or temporary file
    // behind.
    QStringList leftovers = QDir(wd_->path()).entryList(QDir::Files);
    leftovers.sort();
    QCOMPARE(leftovers, (QStringList{u"bron.cfg"_s, u"hero1.boh"_s, u"makehro.cfg"_s}));

    m.setAlert(QString()); // the window shows it and clears it
    // The same window saves once mended; no reload is needed.
    run(m, mend);
    m.click(u"Save"_s);
    QCOMPARE(m.alert(), QString());
    QVERIFY(wd_->read(u"hero1.boh"_s) != older);
    QCOMPARE(windows.ops, kSaved);
}

// withMakehro controls whether the hand-over file exists; bron is the catalogue content, and plik
// is the name Plik must show.
void TestCreation::unreadableFiles_data()
{
    QTest::addColumn<bool>("withMakehro");
    QTest::addColumn<QByteArray>("bron"); // empty: no bron.cfg at all
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("plik");

    // A catalogue that stops after a few lines, too short to fill the weapon lists.
    const QByteArray shortCatalogue = crlf({u" 2 "_s, u"Nóż"_s, u"noz.wav"_s, u" 1 "_s});
    // "keep" leaves the copied catalogue in place; without makehro.cfg, Plik keeps "hero.boh"
    // instead of a name from the hand-over.
    QTest::newRow("no makehro.cfg") << false << QByteArray("keep") << u"makehro.cfg"_s << u"hero.boh"_s;
    QTest::newRow("no bron.cfg") << true << QByteArray() << u"bron.cfg"_s << u"hero1.boh"_s;
    QTest::newRow("short bron.cfg") << true << shortCatalogue << u"bron.cfg"_s << u"hero1.boh"_s;
}

// Without the hand-over file or the catalogue the window says which file
// failed and cannot save.
void TestCreation::unreadableFiles()
{
    QFETCH(bool, withMakehro);
    QFETCH(QByteArray, bron);
    QFETCH(QString, named);
    QFETCH(QString, plik);

    if (withMakehro)
        makehro(u"12"_s);
    // An empty value deletes the catalogue, "keep" leaves it, and any other bytes replace it.
    if (bron.isEmpty())
        QVERIFY(QFile::remove(QDir(wd_->path()).filePath(u"bron.cfg"_s)));
    else if (bron != "keep")
        wd_->write(u"bron.cfg"_s, bron);

    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    // The alert names the file that failed, and Save is disabled.
    QVERIFY2(m.alert().contains(named), qPrintable(m.alert()));
    QCOMPARE(m.at(u"Save"_s).enabled, false);
    QCOMPARE(m.at(u"Plik"_s).text, plik);
    // No design-time item is left in either list.
    QCOMPARE(m.at(u"LBronww"_s).items, QStringList());
    QCOMPARE(m.at(u"Lbronss"_s).items, QStringList());

    // The panels still answer clicks safely; nothing can be written.
    m.setAlert(QString());
    // After a failed load, picks, purchases, sales and Save raise no alert and write no hero file.
    run(m, {u"LBronww=0"_s, u"Kupww"_s, u"Sprzedajss"_s, u"PLUS_0"_s, u"Czarn_0"_s, u"Save"_s});
    QCOMPARE(m.alert(), QString());
    QVERIFY(!wd_->exists(plik));
    QVERIFY(windows.ops.isEmpty());
}

// A save the disk cannot take keeps the window open with the cause, the old
// hero file whole and no temporary file; with room again the same window
// saves.
void TestCreation::diskFullSave()
{
    makehro(u"12"_s);
    const QByteArray older = crlf({u"an older hero"_s});
    wd_->write(u"hero1.boh"_s, older);
    RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    {
        // Write failures with ENOSPC last only while this object is in scope, so the retry below
        // runs with normal writes.
        ScopedWriteFailure full(ENOSPC);
        m.click(u"Save"_s);
    }
    // The exact text names the file, the cause and that the old file is unchanged.
    QCOMPARE(m.alert(), u"Nie można zapisać pliku hero1.boh: brak miejsca na dysku. Plik pozostał bez zmian."_s);
    QVERIFY(windows.ops.isEmpty());
    QCOMPARE(wd_->read(u"hero1.boh"_s), older);
    // entriesIn shows that no temporary file was left after the failed write.
    QCOMPARE(entriesIn(wd_->path()), (QStringList{u"bron.cfg"_s, u"hero1.boh"_s, u"makehro.cfg"_s}));

    m.setAlert(QString());
    m.click(u"Save"_s);
    QCOMPARE(m.alert(), QString());
    QCOMPARE(windows.ops, kSaved);
    // The retry writes the default Wojownik file: 12 points and 45 percent on melee weapons.
    HeroLines saved;
    saved.points = 12;
    saved.percentWW = 45;
    QCOMPARE(wd_->read(u"hero1.boh"_s), crlf(heroLines(saved)));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCreation)
#include "tst_creation.moc"
