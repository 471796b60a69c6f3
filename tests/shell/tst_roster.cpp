/*
 * Tests the roster window, MainModel, where players create heroes slot by slot and then start the
 * game, and also the start-up windows before it. Each test works in a WorkingDir, whose files the
 * relative names such as "hero1.boh" refer to. A RecordingWindowManager logs every window
 * operation as a string in ops, and ScriptedRandom, installed by ScopedGenerator, supplies the
 * draws and counts them. A "GraczM" click writes makehro.cfg and opens CTmhero. "Start" writes
 * gra.cfg and sklep.cfg and then moves on to the shop. Refusals and write failures go to alert()
 * and leave the files as they were. NewGame remembers the heroes saved in this run, so init()
 * clears it before every test.
 */
#include "datafiles/handover.h"
#include "heroes/herorecord.h"
#include "shell/mainmodel.h"
#include "shell/newgame.h"
#include "shell/pelmorianmodel.h"
#include "shell/startermodel.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <optional>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

// Lets the obstacle kind serve as a QTest data column.
Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// One character per slot, '+' for marked and '-' otherwise; for example, only slot 1 marked gives
// "+---".
QString marks(const MainModel& m)
{
    QString s;
    for (int i = 0; i < MainModel::SlotCount; ++i)
        s += m.isMarked(i) ? QLatin1Char('+') : QLatin1Char('-');
    return s;
}

// Marks the first slots as their creation does, with the hero saved.
void mark(MainModel& m, int count)
{
    for (int i = 0; i < count; ++i) {
        // The "+" in Czygra is the mark; this helper sets it directly instead of going through
        // "Stwórz".
        m.ctl(QStringLiteral("Czygra"), i).text = QStringLiteral("+");
        QFile hero(QStringLiteral("hero%1.boh").arg(i + 1));
        // Creates an empty hero file where none exists. A failing QVERIFY here returns only from
        // this helper, although the failure is still recorded.
        if (!hero.exists())
            QVERIFY(hero.open(QIODevice::WriteOnly));
        // As the creation window of this run saves him.
        NewGame::heroSaved(hero.fileName());
    }
}

} // namespace

class TestRoster : public QObject {
    Q_OBJECT

private slots:
    // Every test is a run of its own: no hero of an earlier one is saved.
    void init() { NewGame::forget(); }

    void initialControls()
    {
        RecordingWindowManager wm;
        MainModel m(wm);
        QCOMPARE(m.at(QStringLiteral("Label3")).text, QStringLiteral("Kliknij na nazwie pliku, aby stworzyć bohatera "));
        QCOMPARE(m.at(QStringLiteral("Label2")).text, QStringLiteral("Ile punktów startowych"));
        QCOMPARE(m.at(QStringLiteral("ile_punktow")).text, QStringLiteral("12"));
        for (int i = 0; i < MainModel::SlotCount; ++i) {
            QCOMPARE(m.at(QStringLiteral("GraczM"), i).text, QStringLiteral("Stwórz"));
            QCOMPARE(m.at(QStringLiteral("gracz"), i).text, QStringLiteral("hero%1.boh").arg(i + 1));
            // The hero file names start hidden, and the empty Czygra texts mean no slot is marked.
            QVERIFY(!m.at(QStringLiteral("gracz"), i).visible);
            QCOMPARE(m.at(QStringLiteral("Czygra"), i).text, QString());
        }
    }

    // Slots open only in order; a refused "Stwórz" writes nothing and opens nothing.
    void slotOrder_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("lastHero"); // empty: makehro.cfg never written

        QTest::newRow("slot 1") << QList<int>{0} << "+---" << "hero1.boh";
        // Slot 2 is refused while slot 1 is unmarked; rows with an empty lastHero expect no
        // makehro.cfg at all.
        QTest::newRow("slot 2 first") << QList<int>{1} << "----" << "";
        QTest::newRow("slot 4 with 1 and 2 unmarked") << QList<int>{3} << "----" << "";
        QTest::newRow("all in order") << QList<int>{0, 1, 2, 3} << "++++" << "hero4.boh";
        // Slot 3 is refused because slot 2 is still unmarked, so makehro.cfg keeps hero1.
        QTest::newRow("gap after slot 1") << QList<int>{0, 2} << "+---" << "hero1.boh";
        QTest::newRow("slot 1 twice") << QList<int>{0, 0} << "+---" << "hero1.boh";
        // Going back to an earlier slot is allowed; makehro.cfg then names the hero clicked last,
        // hero1.
        QTest::newRow("back to slot 1 later") << QList<int>{0, 1, 0} << "++--" << "hero1.boh";
    }
    void slotOrder()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, marks);
        QFETCH(QString, lastHero);
        WorkingDir dir;
        RecordingWindowManager wm;
        MainModel m(wm);
        // itemName builds the control name of an array item, such as "GraczM_0".
        for (int slot : clicks)
            m.click(FormModel::itemName(QStringLiteral("GraczM"), slot));
        // The leading "::" reaches the helper function, which the local QString "marks" hides.
        QCOMPARE(::marks(m), marks);
        if (lastHero.isEmpty()) {
            QVERIFY(!dir.exists(QStringLiteral("makehro.cfg")));
            // A refused click still records "unload CTmhero", and that is its only operation.
            QCOMPARE(wm.ops, QStringList{QStringLiteral("unload CTmhero")});
        } else {
            // makehro.cfg holds two lines: the hero file name, then the points, which default to
            // 12.
            QCOMPARE(dir.read(QStringLiteral("makehro.cfg")), crlf({lastHero, QStringLiteral("12")}));
        }
        QVERIFY(m.alert().isEmpty());
    }

    void createWindowOps()
    {
        WorkingDir dir;
        RecordingWindowManager wm;
        MainModel m(wm);
        m.click(QStringLiteral("GraczM_0"));
        m.click(QStringLiteral("GraczM_1"));
        const QStringList once{QStringLiteral("unload CTmhero"), QStringLiteral("hide Main"),
                               QStringLiteral("load CTmhero"), QStringLiteral("show CTmhero")};
        // Each accepted click logs the same four operations, so two clicks give the sequence
        // twice.
        QCOMPARE(wm.ops, once + once);
    }

    // The points go out exactly as typed; the creation window reads them as a number.
    void makehroBytes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("readBack");

        QTest::newRow("design value") << "12" << 12;
        QTest::newRow("leading blank") << " 7" << 7;
        QTest::newRow("word") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("negative") << "-5" << -5;
        // The creation window reads only the leading number: "15 punktów" reads back as 15, and
        // "abc" or "" as 0.
        QTest::newRow("number then word") << "15 punktów" << 15;
        QTest::newRow("highest") << "32767" << 32767;
        QTest::newRow("lowest") << "-32768" << -32768;
    }
    void makehroBytes()
    {
        QFETCH(QString, typed);
        QFETCH(int, readBack);
        WorkingDir dir;
        RecordingWindowManager wm;
        MainModel m(wm);
        m.edited(QStringLiteral("ile_punktow"), typed);
        m.click(QStringLiteral("GraczM_0"));
        // The file holds the typed bytes exactly, even when they are not a number.
        QCOMPARE(dir.read(QStringLiteral("makehro.cfg")), crlf({QStringLiteral("hero1.boh"), typed}));
        // The read-back is a qint16, which explains why the highest and lowest rows sit at 32767
        // and -32768.
        QCOMPARE(MakehroCfg::load().StartPoints, qint16(readBack));
        QVERIFY(m.isMarked(0));
    }

    void pointsPerCreation()
    {
        WorkingDir dir;
        RecordingWindowManager wm;
        MainModel m(wm);
        m.click(QStringLiteral("GraczM_0"));
        QCOMPARE(dir.read(QStringLiteral("makehro.cfg")), crlf({QStringLiteral("hero1.boh"), QStringLiteral("12")}));
        m.edited(QStringLiteral("ile_punktow"), QStringLiteral("20"));
        m.click(QStringLiteral("GraczM_1"));
        QCOMPARE(dir.read(QStringLiteral("makehro.cfg")), crlf({QStringLiteral("hero2.boh"), QStringLiteral("20")}));
    }

    // What makehro.cfg cannot carry is refused with a message: nothing is
    // written, nothing opens, no mark is set.
    void badPoints_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        // Values outside the qint16 range get this message.
        const QString range = QStringLiteral("Liczba punktów startowych musi leżeć między -32768 a 32767.");
        QTest::newRow("40000") << "40000" << range;
        QTest::newRow("-32769") << "-32769" << range;
        QTest::newRow("huge") << "99999999999" << range;
        QTest::newRow("exponent") << "1e5" << range;
        // A character that cannot be written gets a message naming the file and its second line
        // instead.
        QTest::newRow("not in code page") << "12ж" << "makehro.cfg, wiersz 2:";
    }
    void badPoints()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        WorkingDir dir;
        RecordingWindowManager wm;
        MainModel m(wm);
        // A first, valid creation writes makehro.cfg, so the check below can show that the refused
        // click left it as it was. The cleared ops then hold only the refused click's operations.
        m.click(QStringLiteral("GraczM_0"));
        wm.ops.clear();
        m.edited(QStringLiteral("ile_punktow"), typed);
        m.click(QStringLiteral("GraczM_1"));
        QVERIFY2(m.alert().contains(message), qPrintable(m.alert()));
        QCOMPARE(dir.read(QStringLiteral("makehro.cfg")), crlf({QStringLiteral("hero1.boh"), QStringLiteral("12")}));
        QCOMPARE(wm.ops, QStringList{QStringLiteral("unload CTmhero")});
        QCOMPARE(marks(m), QStringLiteral("+---"));
    }

    // The roster says why makehro.cfg could not be written, and the creation
    // window never opens on a file it would only find cut short.
    void makehroWriteFails_data()
    {
        QTest::addColumn<bool>("fullDisk"); // else a folder stands in its place
        QTest::addColumn<QString>("why");
        QTest::newRow("full disk") << true << u"brak miejsca na dysku"_s;
        QTest::newRow("folder in its place") << false << u"to nie jest zwykły plik"_s;
    }
    void makehroWriteFails()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, why);
        WorkingDir dir;
        const QByteArray old = crlf({u"hero2.boh"_s, u"7"_s});
        std::optional<ScopedWriteFailure> failure;
        if (fullDisk) {
            dir.write(u"makehro.cfg"_s, old);
            // The optional builds the failure only for the full-disk row, and it lives until the
            // test ends.
            failure.emplace(ENOSPC);
        } else {
            // A folder named makehro.cfg takes the file's place.
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("makehro.cfg")));
        }
        RecordingWindowManager wm;
        MainModel m(wm);
        m.click(QStringLiteral("GraczM_0"));
        QCOMPARE(m.alert(), u"Nie można zapisać pliku makehro.cfg: %1. Plik pozostał bez zmian."_s.arg(why));
        QCOMPARE(wm.ops, QStringList{QStringLiteral("unload CTmhero")});
        QVERIFY(!m.isMarked(0));
        if (fullDisk)
            QCOMPARE(dir.read(u"makehro.cfg"_s), old);
        // The folder holds nothing but makehro.cfg afterwards, so no temporary file was left
        // behind.
        QCOMPARE(entriesIn(dir.path()), QStringList{u"makehro.cfg"_s});
    }

    void start_data()
    {
        QTest::addColumn<int>("marked");
        QTest::addColumn<float>("draw");
        QTest::addColumn<QStringList>("gra");
        QTest::addColumn<QString>("offer");

        // These rows fit an offer of floor(draw × marked) + 1: for example, 0.5 × 2 + 1 = 2 and
        // 0.99 × 4 + 1 = 4.96, which gives 4.
        QTest::newRow("one hero, lowest draw") << 1 << 0.0f << QStringList{u" 1 "_s, u"hero1.boh"_s} << " 1 ";
        QTest::newRow("two heroes, half goes to even") << 2 << 0.5f << QStringList{u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}
                                                       << " 2 ";
        QTest::newRow("four heroes, top draw") << 4 << 0.99f
                                               << QStringList{u" 4 "_s, u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s, u"hero4.boh"_s}
                                               << " 4 ";
    }
    void start()
    {
        QFETCH(int, marked);
        QFETCH(float, draw);
        QFETCH(QStringList, gra);
        QFETCH(QString, offer);
        WorkingDir dir;
        ScriptedRandom dice({draw});
        ScopedGenerator scoped(dice);
        RecordingWindowManager wm;
        MainModel m(wm);
        mark(m, marked);
        m.click(QStringLiteral("Start"));
        QCOMPARE(dir.read(QStringLiteral("gra.cfg")), crlf(gra));
        QCOMPARE(dir.read(QStringLiteral("sklep.cfg")), crlf({QStringLiteral("hero1.boh"), offer}));
        // A start takes exactly one draw.
        QCOMPARE(dice.draws, 1);
        QCOMPARE(wm.ops, (QStringList{QStringLiteral("hide Main"), QStringLiteral("show CTsklep"),
                                      QStringLiteral("unload Main")}));
    }

    void startWithoutMarkDoesNothing()
    {
        WorkingDir dir;
        ScriptedRandom dice;
        ScopedGenerator scoped(dice);
        RecordingWindowManager wm;
        MainModel m(wm);
        m.click(QStringLiteral("Start"));
        // With no slot marked, the folder stays empty and no draw is taken.
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(wm.ops.isEmpty());
        QCOMPARE(dice.draws, 0);
    }

    // Creation closed by its frame leaves slot 2 marked with no hero saved
    // by this game: the start names him, writes nothing, and goes once he is
    // saved. A file an earlier game left under his name changes nothing.
    void startWithAnUnsavedHero_data()
    {
        QTest::addColumn<bool>("leftOver");
        QTest::newRow("no file") << false;
        QTest::newRow("a file of an earlier game") << true;
    }
    void startWithAnUnsavedHero()
    {
        QFETCH(bool, leftOver);
        WorkingDir dir;
        ScriptedRandom dice({0.0f});
        ScopedGenerator scoped(dice);
        RecordingWindowManager wm;
        MainModel m(wm);
        mark(m, 1);
        // This file exists, but NewGame was never told it was saved, so it still counts as
        // unsaved.
        if (leftOver)
            dir.write(u"hero2.boh"_s, heroFileBytes(HeroRecord{}, u"hero2.boh"_s));
        // Marks slot 2 without saving its hero, the way a creation window closed by its frame
        // leaves it.
        m.ctl(QStringLiteral("Czygra"), 1).text = QStringLiteral("+");
        m.click(QStringLiteral("Start"));
        QCOMPARE(m.alert(), u"Nie można zacząć gry: bohater gracza 2 (plik hero2.boh) nie został zapisany. "
                            "Kliknij „Stwórz” przy tym graczu i zapisz bohatera."_s);
        // The refused start neither writes nor removes any file.
        QCOMPARE(entriesIn(dir.path()), leftOver ? (QStringList{u"hero1.boh"_s, u"hero2.boh"_s})
                                                 : QStringList{u"hero1.boh"_s});
        QVERIFY(wm.ops.isEmpty());

        // Cleared so that the second start's alert is checked on its own.
        m.setAlert(QString());
        // Marks slot 1 again and this time saves hero2 through NewGame.
        mark(m, 2);
        m.click(QStringLiteral("Start"));
        QCOMPARE(m.alert(), QString());
        QCOMPARE(dir.read(QStringLiteral("gra.cfg")), crlf({u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}));
        QCOMPARE(wm.ops.last(), QStringLiteral("unload Main"));
    }

    void startWriteFails_data()
    {
        QTest::addColumn<int>("failing"); // 0 gra.cfg, 1 sklep.cfg
        QTest::addColumn<WriteObstacle::Kind>("kind");
        for (int failing = 0; failing < 2; ++failing) {
            // Four obstacle kinds for each of the two files give eight rows.
            for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                                    WriteObstacle::FolderAtRename})
                QTest::addRow("%s, %s", failing ? "sklep.cfg" : "gra.cfg", WriteObstacle::kindName(kind))
                    << failing << kind;
        }
    }
    // A start that cannot write both files keeps the roster with "Zacznij"
    // and says which file failed and what became of the other; the next
    // click, once the cause is gone, writes both with the offer rolled the
    // first time, and the shop opens.
    void startWriteFails()
    {
        QFETCH(int, failing);
        QFETCH(WriteObstacle::Kind, kind);
        WorkingDir dir;
        // The files of an earlier game.
        const QByteArray oldGra = crlf({u" 1 "_s, u"hero4.boh"_s}), oldSklep = crlf({u"hero4.boh"_s, u" 3 "_s});
        dir.write(u"gra.cfg"_s, oldGra);
        dir.write(u"sklep.cfg"_s, oldSklep);
        ScriptedRandom dice({0.0f});
        ScopedGenerator scoped(dice);
        RecordingWindowManager wm;
        MainModel m(wm);
        mark(m, 2);
        // The draw of 0.0 with two heroes gives an offer of " 1 ".
        const QByteArray gra = crlf({u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}), sklep = crlf({u"hero1.boh"_s, u" 1 "_s});

        const QString file = failing ? u"sklep.cfg"_s : u"gra.cfg"_s;
        {
            // The obstacle lasts only for this block, and it is removed before the retry.
            WriteObstacle obstacle(kind, file);
            m.click(QStringLiteral("Start"));
            const QString alert = m.alert();
            QVERIFY2(alert.startsWith(u"Nie można zapisać pliku %1: %2. "_s.arg(file, obstacle.why())),
                     qPrintable(alert));
            // Only a failure of sklep.cfg at its rename leaves gra.cfg already written. In every
            // other case both files keep the earlier game's bytes.
            const bool graWritten = obstacle.atRename() && failing == 1;
            QVERIFY2(alert.contains(graWritten ? u"Plik gra.cfg jest już zapisany, a plik sklep.cfg pozostał bez zmian"_s
                                               : u"Pliki gra.cfg i sklep.cfg pozostały bez zmian"_s),
                     qPrintable(alert));
            obstacle.remove();
            QVERIFY(wm.ops.isEmpty());
            // "Start" stays enabled, so the player can try again.
            QVERIFY(m.at(u"Start"_s).enabled);
            QCOMPARE(dir.read(u"gra.cfg"_s), graWritten ? gra : oldGra);
            QCOMPARE(dir.read(u"sklep.cfg"_s), oldSklep);
        }

        m.setAlert(QString());
        m.click(QStringLiteral("Start"));
        QCOMPARE(m.alert(), QString());
        QCOMPARE(wm.ops, (QStringList{u"hide Main"_s, u"show CTsklep"_s, u"unload Main"_s}));
        // Still one draw after two clicks: the retry reuses the offer rolled by the failed start.
        QCOMPARE(dice.draws, 1);
        QCOMPARE(dir.read(u"gra.cfg"_s), gra);
        QCOMPARE(dir.read(u"sklep.cfg"_s), sklep);
        // Only the expected files remain, so neither attempt left a temporary file behind.
        QCOMPARE(entriesIn(dir.path()), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"hero2.boh"_s, u"sklep.cfg"_s}));
    }

    void startUpSequence()
    {
        // The window sequence alone: the folder was settled before it
        // (tst_cleanup), and the start-up window touches no file.
        WorkingDir dir;
        // A leftover temporary file, which the start-up sequence must leave untouched.
        dir.write(u"hero1.boh.pelmorian-tmp-Ab12Cd"_s, "x");
        RecordingWindowManager wm;
        StarterModel starter(wm);
        // The starter shows the title and the roster windows, then unloads itself.
        starter.Form_Load();
        QCOMPARE(wm.ops, (QStringList{QStringLiteral("show Pelmorian"), QStringLiteral("show Main"),
                                      QStringLiteral("unload Starter")}));
        QCOMPARE(entriesIn(dir.path()), QStringList{u"hero1.boh.pelmorian-tmp-Ab12Cd"_s});

        wm.ops.clear();
        PelmorianModel title(wm);
        title.Form_Load();
        QCOMPARE(wm.ops, QStringList{QStringLiteral("show Main")});
        // Unloading the title window ends the program.
        title.Form_Unload();
        QCOMPARE(wm.ops.last(), QStringLiteral("quit"));
    }

    void rosterLoadReseedsOnce()
    {
        ScriptedRandom dice;
        ScopedGenerator scoped(dice);
        RecordingWindowManager wm;
        MainModel m(wm);
        // Loading the roster seeds the generator once and takes no draw.
        m.Form_Load();
        QCOMPARE(dice.seeds.size(), 1);
        QCOMPARE(dice.draws, 0);
        QVERIFY(wm.ops.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestRoster)
#include "tst_roster.moc"
