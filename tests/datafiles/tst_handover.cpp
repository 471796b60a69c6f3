/*
 * Saves each hand-over config (makehro.cfg, gra.cfg, sklep.cfg and others) and checks the exact
 * bytes on disk. Each line ends in CRLF and the expected bytes are built with crlf(). Each test
 * then loads the file back and compares the fields. Every test first creates a WorkingDir, so it
 * reads and writes in a fresh folder of its own. Loads that must fail are checked for a DataError
 * whose message names the file and the line as "wiersz N". A refused save must leave the old file
 * unchanged. The last test counts disk syncs through WorkDir::syncedFiles to show that only a hero
 * save waits for the disk.
 */
#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "testsupport.h"

#include <QTest>

#include <functional>

using namespace pel;
using pel::test::crlf;
using pel::test::WorkingDir;

namespace {

// Turns a Latin-1 C string, such as a FileName constant or a literal file name, into a QString for
// wd.read and for the config fields.
QString file(const char* name) { return QLatin1String(name); }

} // namespace

class TestHandover : public QObject {
    Q_OBJECT

private slots:
    void makehroRoundTrip();
    void startPoints_data();
    void startPoints();
    void startPointsBeyond16Bits_data();
    void startPointsBeyond16Bits();
    void graRoundTrip_data();
    void graRoundTrip();
    void sklepRoundTrip();
    void commaRoundTrip();
    void graSaveRefusals_data();
    void graSaveRefusals();
    void refusals_data();
    void refusals();
    void onlyHeroFilesWaitForTheDisk();
};

void TestHandover::makehroRoundTrip()
{
    WorkingDir wd;
    MakehroCfg cfg;
    cfg.HeroFile = QStringLiteral("hero2.boh");
    cfg.StartPointsText = QStringLiteral("12");
    cfg.save();
    QCOMPARE(wd.read(file(MakehroCfg::FileName)), QByteArray("hero2.boh\r\n12\r\n"));

    const MakehroCfg back = MakehroCfg::load();
    QCOMPARE(back.HeroFile, QStringLiteral("hero2.boh"));
    QCOMPARE(back.StartPoints, qint16(12));
}

// The points column is the value load() parses from the typed text. A word or an empty box gives
// 0, a leading blank is skipped, and parsing stops at the first blank after the digits, so "8
// punktów" gives 8.
void TestHandover::startPoints_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("points");

    QTest::newRow("12") << QStringLiteral("12") << 12;
    QTest::newRow("abc") << QStringLiteral("abc") << 0;
    QTest::newRow("empty box") << QString() << 0;
    QTest::newRow("leading blank") << QStringLiteral(" 7") << 7;
    QTest::newRow("negative") << QStringLiteral("-5") << -5;
    QTest::newRow("digits then a word") << QStringLiteral("8 punktów") << 8;
}

// The typed text goes out as text and comes back as a number.
void TestHandover::startPoints()
{
    QFETCH(QString, typed);
    QFETCH(int, points);

    WorkingDir wd;
    MakehroCfg cfg;
    cfg.HeroFile = QStringLiteral("hero1.boh");
    cfg.StartPointsText = typed;
    cfg.save();
    // The text is written exactly as typed, not in the number form, so " 7" and "abc" reach the
    // file unchanged. Only load() turns the text into a number.
    QCOMPARE(wd.read(file(MakehroCfg::FileName)), crlf({QStringLiteral("hero1.boh"), typed}));
    QCOMPARE(int(MakehroCfg::load().StartPoints), points);
}

void TestHandover::startPointsBeyond16Bits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("40000") << QStringLiteral("40000");
    QTest::newRow("-32769") << QStringLiteral("-32769");
}

void TestHandover::startPointsBeyond16Bits()
{
    QFETCH(QString, typed);

    WorkingDir wd;
    MakehroCfg cfg;
    cfg.HeroFile = QStringLiteral("hero1.boh");
    cfg.StartPointsText = typed;
    cfg.save();
    try {
        MakehroCfg::load();
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("makehro.cfg")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("wiersz 2")), qPrintable(e.message()));
    }
}

// One row has a rotated order, so a passing test shows that load() keeps the hero files in file
// order and does not sort them.
void TestHandover::graRoundTrip_data()
{
    QTest::addColumn<QStringList>("heroes");

    QTest::newRow("slot 1 only") << QStringList{QStringLiteral("hero1.boh")};
    QTest::newRow("three, rotated")
        << QStringList{QStringLiteral("hero2.boh"), QStringLiteral("hero3.boh"), QStringLiteral("hero1.boh")};
    QTest::newRow("four") << QStringList{QStringLiteral("hero1.boh"), QStringLiteral("hero2.boh"),
                                         QStringLiteral("hero3.boh"), QStringLiteral("hero4.boh")};
}

void TestHandover::graRoundTrip()
{
    QFETCH(QStringList, heroes);

    WorkingDir wd;
    GraCfg cfg;
    cfg.PlayerCount = qint16(heroes.size());
    cfg.HeroFiles = heroes;
    cfg.save();
    // The first line is the player count in the number form (a blank, the digits, a blank, e.g. "
    // 3 "). One hero file follows per line, in the order given.
    QCOMPARE(wd.read(file(GraCfg::FileName)),
             crlf(QStringList{QLatin1Char(' ') + QString::number(heroes.size()) + QLatin1Char(' ')} + heroes));

    const GraCfg back = GraCfg::load();
    QCOMPARE(back.PlayerCount, qint16(heroes.size()));
    QCOMPARE(back.HeroFiles, heroes);
}

// Every mode is saved in the same WorkingDir, so each save replaces the previous sklep.cfg. The
// mode line must equal TextFileWriter::numberForm(mode), so -1 goes out as "-1 ".
void TestHandover::sklepRoundTrip()
{
    WorkingDir wd;
    // Outside 1 to 4 the shop offers everything, so any 16-bit mode goes.
    for (qint16 mode : {1, 2, 3, 4, 0, 5, -1, 32767, -32768}) {
        SklepCfg cfg;
        cfg.HeroFile = QStringLiteral("hero2.boh");
        cfg.ShopMode = mode;
        cfg.save();
        QCOMPARE(wd.read(file(SklepCfg::FileName)),
                 crlf({QStringLiteral("hero2.boh"), TextFileWriter::numberForm(mode)}));
        const SklepCfg back = SklepCfg::load();
        QCOMPARE(back.HeroFile, cfg.HeroFile);
        QCOMPARE(back.ShopMode, mode);
    }
}

// A file name with a comma goes out in quotes and comes back whole; the
// names after it keep their places.
void TestHandover::commaRoundTrip()
{
    WorkingDir wd;
    const QString odd = QStringLiteral("hero1.boh,kopia");
    // The expected line is the name in double quotes, which is how text() writes a value that
    // contains a comma.
    const QString quoted = QLatin1Char('"') + odd + QLatin1Char('"');

    MakehroCfg makehro;
    makehro.HeroFile = odd;
    makehro.StartPointsText = QStringLiteral("12");
    makehro.save();
    QCOMPARE(wd.read(file(MakehroCfg::FileName)), crlf({quoted, QStringLiteral("12")}));
    QCOMPARE(MakehroCfg::load().HeroFile, odd);

    GraCfg gra;
    gra.PlayerCount = 2;
    gra.HeroFiles = QStringList{odd, QStringLiteral("hero2.boh")};
    gra.save();
    // Only the name that contains the comma is quoted; hero2.boh goes out plain on the next line.
    QCOMPARE(wd.read(file(GraCfg::FileName)), crlf({QStringLiteral(" 2 "), quoted, QStringLiteral("hero2.boh")}));
    QCOMPARE(GraCfg::load().HeroFiles, gra.HeroFiles);

    SklepCfg sklep;
    sklep.HeroFile = odd;
    sklep.ShopMode = 3;
    sklep.save();
    // Here sklep.cfg is checked only by loading it back. By the reading rules an unquoted comma
    // would end the name and leave "kopia" to be read as the shop mode.
    const SklepCfg back = SklepCfg::load();
    QCOMPARE(back.HeroFile, odd);
    QCOMPARE(back.ShopMode, qint16(3));
}

// The message column is the text after "Nie zapisano pliku gra.cfg: ". The counts 0 and 5 fall
// outside 1 to 4, and 3 players with only 2 hero files has too few names.
void TestHandover::graSaveRefusals_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("message");

    QTest::newRow("no players") << 0 << 0 << QStringLiteral("liczba graczy 0 musi leżeć między 1 a 4.");
    QTest::newRow("five players") << 5 << 5 << QStringLiteral("liczba graczy 5 musi leżeć między 1 a 4.");
    QTest::newRow("fewer names than players") << 3 << 2 << QStringLiteral("graczy jest 3, a plików bohaterów tylko 2.");
}

// gra.cfg is never written in a form its reader refuses; the old file stays.
void TestHandover::graSaveRefusals()
{
    QFETCH(int, count);
    QFETCH(int, names);
    QFETCH(QString, message);

    WorkingDir wd;
    // A valid one-player gra.cfg is written first, so the final comparison proves the refused save
    // did not touch it.
    const QByteArray old = crlf({QStringLiteral(" 1 "), QStringLiteral("hero1.boh")});
    wd.write(file(GraCfg::FileName), old);
    GraCfg cfg;
    cfg.PlayerCount = qint16(count);
    for (int i = 0; i < names; ++i)
        cfg.HeroFiles << QStringLiteral("hero%1.boh").arg(i + 1);
    try {
        cfg.save();
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QCOMPARE(e.message(), QStringLiteral("Nie zapisano pliku gra.cfg: ") + message);
    }
    QCOMPARE(wd.read(file(GraCfg::FileName)), old);
}

// Each row gives the file, its lines, and the 1-based line the error must name. Names that reach
// outside the folder are refused on load: a parent step, an absolute path, a drive letter, or a
// backslash parent step.
void TestHandover::refusals_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");

    QTest::newRow("gra.cfg ../x.boh") << QStringLiteral("gra.cfg")
                                      << QStringList{QStringLiteral(" 2 "), QStringLiteral("hero1.boh"),
                                                     QStringLiteral("../x.boh")}
                                      << 3;
    QTest::newRow("gra.cfg /etc/passwd")
        << QStringLiteral("gra.cfg") << QStringList{QStringLiteral(" 1 "), QStringLiteral("/etc/passwd")} << 2;
    QTest::newRow("gra.cfg drive letter")
        << QStringLiteral("gra.cfg") << QStringList{QStringLiteral(" 1 "), QStringLiteral("C:\\hero1.boh")} << 2;
    QTest::newRow("sklep.cfg ..\\hero1.boh")
        << QStringLiteral("sklep.cfg") << QStringList{QStringLiteral("..\\hero1.boh"), QStringLiteral(" 1 ")} << 1;
    QTest::newRow("makehro.cfg /tmp/h.boh")
        << QStringLiteral("makehro.cfg") << QStringList{QStringLiteral("/tmp/h.boh"), QStringLiteral("12")} << 1;
    // Not a name outside the folder, but past the four slots of the roster.
    QTest::newRow("gra.cfg five players")
        << QStringLiteral("gra.cfg") << QStringList{QStringLiteral(" 5 ")} << 1;
    // A game without a hero has no turn to hand on.
    QTest::newRow("gra.cfg no players")
        << QStringLiteral("gra.cfg") << QStringList{QStringLiteral(" 0 "), QStringLiteral("hero1.boh")} << 1;
    QTest::newRow("gra.cfg -1 players")
        << QStringLiteral("gra.cfg") << QStringList{QStringLiteral("-1 "), QStringLiteral("hero1.boh")} << 1;
    QTest::newRow("sklep.cfg mode past 16 bits")
        << QStringLiteral("sklep.cfg") << QStringList{QStringLiteral("hero1.boh"), QStringLiteral("40000")} << 2;
}

// The loader is chosen by file name. Any name other than gra.cfg or sklep.cfg goes to
// MakehroCfg::load, so the makehro rows need no branch of their own.
void TestHandover::refusals()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, lines);
    QFETCH(int, line);

    WorkingDir wd;
    wd.write(fileName, crlf(lines));
    try {
        if (fileName == QLatin1String(GraCfg::FileName))
            GraCfg::load();
        else if (fileName == QLatin1String(SklepCfg::FileName))
            SklepCfg::load();
        else
            MakehroCfg::load();
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(fileName), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("wiersz %1").arg(line)), qPrintable(e.message()));
    }
}

// The macro only needs the class to be declared. The slot defined below it is still a member and
// runs with the other slots.
QTEST_APPLESS_MAIN(TestHandover)
// A hero file is flushed to the disk before it replaces the old one. The
// hand-over files, rewritten by every run before they are read, are not: a
// flush each cost more than the rest of the handler that wrote it.
void TestHandover::onlyHeroFilesWaitForTheDisk()
{
    WorkingDir wd;
    // Only the difference in WorkDir::syncedFiles across one save is counted, so syncs from
    // earlier saves in the same test do not show up.
    const auto syncsOf = [](const std::function<void()>& save) {
        const int before = WorkDir::syncedFiles();
        save();
        return WorkDir::syncedFiles() - before;
    };
    // A hero save counts exactly one synced file.
    QCOMPARE(syncsOf([] { Player_Save(file("hero1.boh"), HeroRecord{}); }), 1);
    QCOMPARE(syncsOf([] { MakehroCfg{file("hero1.boh"), file("12")}.save(); }), 0);
    QCOMPARE(syncsOf([] { GraCfg{1, {file("hero1.boh")}}.save(); }), 0);
    QCOMPARE(syncsOf([] { SklepCfg{file("hero1.boh"), 2}.save(); }), 0);
    QCOMPARE(syncsOf([] { PrefCfg{file("hero1.boh"), 1, 5}.save(); }), 0);
    QCOMPARE(syncsOf([] {
                 FightCfg fight;
                 fight.HeroFile = file("hero1.boh");
                 saveFightCfg(fight);
             }),
             0);
    // Whatever the sync, the file is whole on disk when the save returns.
    QCOMPARE(GraCfg::load().HeroFiles, QStringList{file("hero1.boh")});
}

#include "tst_handover.moc"
