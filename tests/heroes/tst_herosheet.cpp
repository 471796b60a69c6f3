/*
 * Tests the hero sheet model FHeroModel against files written into a scratch working folder. Each
 * case builds gra.cfg, bron.cfg, monsters.cfg and a saved hero through Table. It then constructs
 * the model over a RecordingWindowManager, calls Form_Load and reads controls back by name with
 * at(). The window manager logs load, show, hide and unload calls as strings, so tests check both
 * what the sheet displays and which window calls it made. A broken input is expected to show up
 * only as alert text, with an empty sheet and every file left byte for byte as it was.
 */
#include "heroes/herorecord.h"
#include "heroes/heroshow.h"
#include "heroes/herosheetmodel.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A hero of levels 4 (Wytrzymałość), 1, 3, 2, 1 and Modyfikator Obrażeń
// level 4, owning nothing and having beaten nothing yet.
HeroRecord plainHero()
{
    HeroRecord h;
    h.Imie = u"Żmija"_s;
    h.HeroClass = u"Wiedźmin"_s;
    // Seven levels but five values: index 5 is the damage level that DamageMod below is derived
    // from, and the five values are what the sheet shows in Pstat 0 to 4.
    h.StatLevel = {4, 1, 3, 2, 1, 4, 1};
    h.StatValue = {21, 0, 6, 9, 1};
    h.CurEndurance = 3;
    h.CurMagic = 1;
    // Derived from level 4 rather than typed in; showsTheFirstHeroOfTheGame then expects the sheet
    // to print it as " 2k 6" in Pstat 5.
    h.DamageMod = DamageModForLevel(4);
    h.Lives = 1;
    h.TurnNumber = 5;
    return h;
}

// The files the sheet reads: gra.cfg naming hero1.boh first, the test
// weapon catalogue and the game's 45 monsters.
struct Table {
    WorkingDir dir;
    RecordingWindowManager windows;
    explicit Table(const HeroRecord& hero = plainHero())
    {
        dir.write(u"gra.cfg"_s, crlf({u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}));
        dir.copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
        dir.copyGameData(u"monsters.cfg"_s);
        Player_Save(u"hero1.boh"_s, hero);
    }
    // Plain files only, sorted by name, so two calls compare equal exactly when no file was added
    // or removed.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

// The hero file's 161 lines, without their line ends.
QStringList heroLines(const HeroRecord& hero)
{
    // Hero files are Windows-1250 with CR LF line ends, matching what heroFileBytes produces.
    QStringDecoder decode("windows-1250");
    QStringList lines = QString(decode(heroFileBytes(hero, u"hero1.boh"_s))).split(u"\r\n"_s);
    // The split leaves one empty element after the final CR LF; dropping it makes index i hold
    // file line i + 1.
    lines.removeLast();
    return lines;
}

} // namespace

class TestHeroSheet : public QObject {
    Q_OBJECT

private slots:
    // Name, class, the five values and the damage modifier; a hero with no
    // weapon and no kill has two empty lists.
    void showsTheFirstHeroOfTheGame()
    {
        // Table saves hero1.boh; a differently named hero2.boh is added so that a sheet reading
        // the wrong name from gra.cfg would show "Drugi" and fail.
        Table t;
        HeroRecord other = plainHero();
        other.Imie = u"Drugi"_s;
        Player_Save(u"hero2.boh"_s, other);
        FHeroModel m(t.windows);
        m.Form_Load();
        // An empty alert means the load reported no error.
        QCOMPARE(m.alert(), QString());
        QCOMPARE(m.HeroFile(), u"hero1.boh"_s);
        QCOMPARE(m.at(u"Imie"_s).text, u"Żmija"_s);
        QCOMPARE(m.at(u"klasa"_s).text, u"Wiedźmin"_s);
        const QStringList values{u"21"_s, u"0"_s, u"6"_s, u"9"_s, u"1"_s, u" 2k 6"_s};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(m.at(u"Pstat"_s, i).text, values[i]);
        // Only the label beside the damage text is checked.
        QCOMPARE(m.at(u"pstatl"_s, 5).text, u"Modyfikator O."_s);
        QCOMPARE(m.at(u"Bron"_s).items, QStringList());
        QCOMPARE(m.at(u"Stwory"_s).items, QStringList());
        // Form_Load itself makes no window calls; loading and showing the form are openHeroSheet's
        // job, checked in openingAndClosing.
        QCOMPARE(t.windows.ops, QStringList());
    }

    // The entries of the two lists, in catalogue order: melee weapons, then
    // ranged ones, each with its percent bonus as it stands, negative too;
    // monsters by record with their counts.
    void entries_data()
    {
        // Each list is flattened into pairs, read two at a time in entries().
        QTest::addColumn<QList<int>>("melee");   // index, percent, ...
        QTest::addColumn<QList<int>>("ranged");  // index, percent, ...
        QTest::addColumn<QList<int>>("kills");   // record, count, ...
        QTest::addColumn<QStringList>("weapons");
        QTest::addColumn<QStringList>("monsters");
        QTest::newRow("warrior's knife") << QList<int>{0, 45} << QList<int>{} << QList<int>{}
                                         << QStringList{u"Nóż (+45%)"_s} << QStringList{};
        // -5 is expected as "+-5%": the plus is fixed text in front of the number, not a computed
        // sign, and a zero bonus still shows as "+0%".
        QTest::newRow("minus five and zero") << QList<int>{0, -5} << QList<int>{0, 0} << QList<int>{}
                                             << QStringList{u"Nóż (+-5%)"_s, u"Łuk (+0%)"_s} << QStringList{};
        // Pairs are given out of index order (9 before 1, 5 before 2), yet the expected list is in
        // index order, so the sheet must walk the catalogue rather than the hero's entries.
        QTest::newRow("melee before ranged, file order")
            << QList<int>{9, 3, 1, 0} << QList<int>{5, 55, 2, 12} << QList<int>{}
            << QStringList{u"Okuty kij (+0%)"_s, u"Oczożłop (+3%)"_s, u"Strzelba (+12%)"_s, u"Marker (+55%)"_s}
            << QStringList{};
        // Record 44 is the last of the 45; its name is written out here, not looked up.
        QTest::newRow("kills of record 44 only") << QList<int>{} << QList<int>{} << QList<int>{44, 3}
                                                 << QStringList{} << QStringList{u"Król Zagłady (3)"_s};
        // Counts 2 for record 7 and 1 for record 0 come out record 0 first; records with a zero
        // count are left out entirely.
        QTest::newRow("kills in record order") << QList<int>{} << QList<int>{} << QList<int>{7, 2, 0, 1}
                                               << QStringList{} << QStringList{u"@0 (1)"_s, u"@7 (2)"_s};
    }
    void entries()
    {
        QFETCH(QList<int>, melee);
        QFETCH(QList<int>, ranged);
        QFETCH(QList<int>, kills);
        QFETCH(QStringList, weapons);
        QFETCH(QStringList, monsters);
        HeroRecord hero = plainHero();
        // The i + 1 < size test drops a trailing unpaired element instead of reading past the end.
        for (int i = 0; i + 1 < melee.size(); i += 2) {
            hero.OwnedWW[melee[i]] = true;
            hero.PercentWW[melee[i]] = qint16(melee[i + 1]);
        }
        for (int i = 0; i + 1 < ranged.size(); i += 2) {
            hero.OwnedSS[ranged[i]] = true;
            hero.PercentSS[ranged[i]] = qint16(ranged[i + 1]);
        }
        for (int i = 0; i + 1 < kills.size(); i += 2)
            hero.Kills[kills[i]] = qint16(kills[i + 1]);
        Table t(hero);
        // "@i" stands for the name of record i of the game's catalogue.
        const MonsterCatalogue game = readMonsters(u"monsters.cfg"_s, MonsterCatalogue::SheetCapacity);
        // Each "@i (n)" is rewritten to the catalogue name of record i plus " (n)". For example,
        // "@7 (2)": mid(1, indexOf(' ') - 1) takes the digits "7", and mid(indexOf(' ')) keeps "
        // (2)".
        for (QString& entry : monsters) {
            if (entry.startsWith(u'@'))
                entry = game.Monsters[entry.mid(1, entry.indexOf(u' ') - 1).toInt()].Name
                    + entry.mid(entry.indexOf(u' '));
        }
        FHeroModel m(t.windows);
        m.Form_Load();
        QCOMPARE(m.alert(), QString());
        QCOMPARE(m.at(u"Bron"_s).items, weapons);
        QCOMPARE(m.at(u"Stwory"_s).items, monsters);
    }

    // Broken files: a message naming the file (and the line where there is
    // one), a sheet showing no hero, nothing written, and "Koniec" still works.
    void badInput_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes"); // empty: the file is removed
        QTest::addColumn<QString>("message");
        QTest::newRow("no gra.cfg") << u"gra.cfg"_s << QByteArray() << u"gra.cfg"_s;
        // The count promises one hero but no name line follows; only the file and the word for
        // line are required, not a line number.
        QTest::newRow("gra.cfg without a hero") << u"gra.cfg"_s << crlf({u" 1 "_s}) << u"gra.cfg, wiersz"_s;
        // A name reaching outside the folder is refused at its own line, 2.
        QTest::newRow("hero outside the folder")
            << u"gra.cfg"_s << crlf({u" 1 "_s, u"..\\hero1.boh"_s}) << u"gra.cfg, wiersz 2"_s;
        QTest::newRow("no hero file") << u"hero1.boh"_s << QByteArray() << u"hero1.boh"_s;
        QStringList lines = heroLines(plainHero());
        // Keeps 120 of the 161 lines, so the file ends early.
        QTest::newRow("short hero file") << u"hero1.boh"_s << crlf(lines.mid(0, 120)) << u"hero1.boh, wiersz"_s;
        lines = heroLines(plainHero());
        lines[5] = u" 0 "_s;
        QTest::newRow("level 0") << u"hero1.boh"_s << crlf(lines) << u"hero1.boh, wiersz 6"_s;
        lines = heroLines(plainHero());
        lines[15] = u" 6 "_s;
        QTest::newRow("modifier level 6") << u"hero1.boh"_s << crlf(lines) << u"hero1.boh, wiersz 16"_s;
        lines = heroLines(plainHero());
        lines[17] = u" 7 "_s;
        QTest::newRow("lives level 7") << u"hero1.boh"_s << crlf(lines) << u"hero1.boh, wiersz 18"_s;
        QTest::newRow("no weapon catalogue") << u"bron.cfg"_s << QByteArray() << u"bron.cfg"_s;
        QTest::newRow("no monsters") << u"monsters.cfg"_s << QByteArray() << u"monsters.cfg"_s;
        // A count line followed by ten lines per monster, ten monsters in all.
        QStringList monsters{u" 45 "_s};
        for (int i = 0; i < 10; ++i)
            monsters << u" 1 "_s << u"Szczur"_s << QString() << u" 5 "_s << u" 1 "_s << u" 4 "_s << u" 1 "_s
                     << u" 0 "_s << u" 6 "_s << u" 0 "_s;
        // Count 45 but only ten records: the file runs out, so no fixed line number is expected.
        QTest::newRow("short monster catalogue") << u"monsters.cfg"_s << crlf(monsters) << u"monsters.cfg, wiersz"_s;
        monsters[0] = u" 47 "_s;
        QTest::newRow("47 monsters") << u"monsters.cfg"_s << crlf(monsters) << u"monsters.cfg, wiersz 1"_s;
        monsters[0] = u" 10 "_s;
        QTest::newRow("10 monsters") << u"monsters.cfg"_s << crlf(monsters) << u"monsters.cfg, wiersz 1"_s;
    }
    void badInput()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        Table t;
        // An empty byte array means the fixture file is deleted rather than replaced with an empty
        // one.
        if (bytes.isEmpty())
            QVERIFY(QFile::remove(t.dir.path() + u'/' + file));
        else
            t.dir.write(file, bytes);
        // Snapshot of file names and concatenated contents taken before loading, compared
        // afterwards to prove the failed load wrote nothing.
        const QStringList files = t.files();
        QByteArray contents;
        for (const QString& f : files)
            contents += t.dir.read(f);

        FHeroModel m(t.windows);
        m.Form_Load();
        QVERIFY2(m.alert().contains(message), qPrintable(m.alert()));
        QCOMPARE(m.at(u"Imie"_s).text, QString());
        QCOMPARE(m.at(u"klasa"_s).text, QString());
        QCOMPARE(m.at(u"Pstat"_s, 0).text, QString());
        QCOMPARE(m.at(u"Bron"_s).items, QStringList());
        QCOMPARE(m.at(u"Stwory"_s).items, QStringList());
        QCOMPARE(t.files(), files);
        QByteArray after;
        for (const QString& f : files)
            after += t.dir.read(f);
        QCOMPARE(after, contents);

        // Closing must still work after a failed load.
        m.click(u"HeroClose"_s);
        QCOMPARE(t.windows.ops, (QStringList{u"hide FHero"_s, u"unload FHero"_s}));
    }

    // Every "Bohater" button: a sheet already open goes first, so the new
    // one reads the files afresh; "Koniec" hides and unloads it.
    void openingAndClosing()
    {
        // No Table is built: the sheet is only opened and closed here, never loaded.
        RecordingWindowManager windows;
        openHeroSheet(windows);
        QCOMPARE(windows.ops, (QStringList{u"load FHero"_s, u"show FHero"_s}));
        windows.ops.clear();
        openHeroSheet(windows);
        // A second open unloads the sheet already open before loading and showing it again.
        QCOMPARE(windows.ops, (QStringList{u"unload FHero"_s, u"load FHero"_s, u"show FHero"_s}));
        windows.ops.clear();
        FHeroModel m(windows);
        m.click(u"HeroClose"_s);
        QCOMPARE(windows.ops, (QStringList{u"hide FHero"_s, u"unload FHero"_s}));
    }
};

// QTEST_GUILESS_MAIN gives the tests a QCoreApplication, so no GUI is needed to run them.
QTEST_GUILESS_MAIN(TestHeroSheet)
#include "tst_herosheet.moc"
