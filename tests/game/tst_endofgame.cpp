/*
 * Drives the models of the windows around a game against a RecordingWindowManager, whose ops list
 * holds each window operation as a string such as "show Fight", so each test compares that list
 * with what a click should do. endRows saves three hero files through Player_Save, hands
 * KoniecGryModel a GameEnd, and reads back the result line and one row per starting hero. question
 * gives WznowModel an optional InterruptedGame and checks which windows each control opens and
 * closes. wayBack checks that PelmorianModel's return button works only once it is offered, and
 * only once.
 */
#include "heroes/herorecord.h"
#include "game/koniecgrymodel.h"
#include "shell/pelmorianmodel.h"
#include "game/wznowmodel.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// Every hero gets the same stats and one life. Each entry of kills adds one to that kill slot, so
// {0, 0, 3} leaves Kills[0] at 2 and Kills[3] at 1, three kills in all.
HeroRecord hero(const QString& name, const QString& heroClass, qint16 turn, QList<int> kills)
{
    HeroRecord h;
    h.Imie = name;
    h.HeroClass = heroClass;
    h.StatLevel = {1, 1, 1, 1, 1, 1, 1};
    h.StatValue = {12, 0, 2, 6, 1};
    h.DamageMod = {1, 4, 1, 0};
    h.Lives = 1;
    h.TurnNumber = turn;
    for (const int k : kills)
        ++h.Kills[k];
    return h;
}

} // namespace

// The windows around a game: the question before it, the end after it and
// the title's way back, as their models decide them.
class TestEndOfGame : public QObject {
    Q_OBJECT

private slots:
    // Who won, and a row for every hero who started: the winner's last
    // fight counts though the hero file never holds it, a hero who left the
    // turn order is dead, and a file gone since is named, not fatal.
    void endRows_data()
    {
        QTest::addColumn<bool>("victory");
        QTest::addColumn<QString>("wynik");
        QTest::addColumn<QStringList>("rows");
        // Ala's file holds three kills, yet her victory row shows 4, while the all-fallen row
        // keeps her 3: the winning fight is added only for the winner of a won game. The no-break
        // space before "7" keeps "tura" and its number on one line.
        QTest::newRow("victory") << true << u"Król Zagłady pokonany! Zwycięzca: Ala, tura\u00A07"_s
                                 << QStringList{u"Ala (Strzelec): tura 7, pokonane potwory: 4, żyje"_s,
                                                u"Bolek (Berserker): tura 5, pokonane potwory: 1, nie żyje"_s,
                                                u"Cyryl (Satrapa): tura 6, pokonane potwory: 0, żyje"_s,
                                                u"hero4.boh: pliku bohatera nie da się odczytać"_s};
        // Ala and Cyryl still stand in heroesIn, yet every row reads dead: a lost game marks all
        // heroes dead, whatever the turn order holds.
        QTest::newRow("all fallen") << false << u"Wszyscy bohaterowie polegli."_s
                                    << QStringList{u"Ala (Strzelec): tura 7, pokonane potwory: 3, nie żyje"_s,
                                                   u"Bolek (Berserker): tura 5, pokonane potwory: 1, nie żyje"_s,
                                                   u"Cyryl (Satrapa): tura 6, pokonane potwory: 0, nie żyje"_s,
                                                   u"hero4.boh: pliku bohatera nie da się odczytać"_s};
    }
    void endRows()
    {
        QFETCH(bool, victory);
        QFETCH(QString, wynik);
        QFETCH(QStringList, rows);
        WorkingDir wd;
        // Only three of the four starting files are written; hero4.boh stays missing, which
        // produces the unreadable-file row instead of a failure.
        Player_Save(u"hero1.boh"_s, hero(u"Ala"_s, u"Strzelec"_s, 7, {0, 0, 3}));
        Player_Save(u"hero2.boh"_s, hero(u"Bolek"_s, u"Berserker"_s, 5, {8}));
        Player_Save(u"hero3.boh"_s, hero(u"Cyryl"_s, u"Satrapa"_s, 6, {}));
        GameEnd end;
        end.victory = victory;
        end.winnerFile = u"hero1.boh"_s;
        end.winnerName = u"Ala"_s;
        end.winnerTurn = 7;
        end.startingHeroes = {u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s, u"hero4.boh"_s};
        // heroesIn lists hero3 before hero1 and leaves out hero2, yet the rows follow
        // startingHeroes' order, and in the victory case only Bolek reads dead.
        end.heroesIn = {u"hero3.boh"_s, u"hero1.boh"_s};

        RecordingWindowManager wm;
        KoniecGryModel m(wm, end);
        m.Form_Load();
        QCOMPARE(m.at(u"Wynik"_s).text, wynik);
        QCOMPARE(m.at(u"Bohaterowie"_s).items, rows);
        QCOMPARE(m.at(u"Zamknij"_s).text, u"Zakończ grę"_s);
        // Loading the form must not touch any window; only the close button ends the program,
        // recorded as "quit".
        QCOMPARE(wm.ops, QStringList());
        m.click(u"Zamknij"_s);
        QCOMPARE(wm.ops, QStringList{u"quit"_s});
    }

    // "Kontynuuj" opens the window in play, "Nowa gra" and the close box the
    // roster; without a game only the roster is on offer.
    void question_data()
    {
        QTest::addColumn<bool>("game");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("ops");
        // Going to the roster hides Wznow, shows Main and unloads Wznow, in that order, since the
        // lists are compared in order.
        const QStringList toRoster{u"hide Wznow"_s, u"show Main"_s, u"unload Wznow"_s};
        QTest::newRow("Kontynuuj") << true << u"Kontynuuj"_s
                                   << QStringList{u"hide Wznow"_s, u"show Prefight"_s, u"unload Wznow"_s};
        QTest::newRow("Nowa gra") << true << u"NowaGra"_s << toRoster;
        QTest::newRow("close box") << true << QString() << toRoster;
        // Kontynuuj is disabled without a game, so clicking it records nothing.
        QTest::newRow("no game, Kontynuuj") << false << u"Kontynuuj"_s << QStringList();
        QTest::newRow("no game, close box") << false << QString() << toRoster;
    }
    void question()
    {
        QFETCH(bool, game);
        QFETCH(QString, control);
        QFETCH(QStringList, ops);
        std::optional<InterruptedGame> found;
        if (game) {
            found.emplace();
            // The record's window is Prefight, and that is the window Kontynuuj must show.
            found->record = WznowCfg{windows::Prefight, {u"hero1.boh"_s, u"hero2.boh"_s}};
            // heroesIn is not in file order, and the description repeats it exactly as given.
            found->heroesIn = {u"Bolek (Berserker)"_s, u"Ala (Strzelec)"_s};
            found->player = u"Bolek"_s;
        }
        RecordingWindowManager wm;
        WznowModel m(wm, found);
        m.Form_Load();
        QCOMPARE(m.at(u"Kontynuuj"_s).text, u"Kontynuuj grę"_s);
        QCOMPARE(m.at(u"NowaGra"_s).text, u"Nowa gra"_s);
        // Kontynuuj is enabled exactly when a game was found.
        QCOMPARE(m.at(u"Kontynuuj"_s).enabled, game);
        QCOMPARE(m.at(u"Opis"_s).text,
                 game ? u"Bohaterowie w grze: Bolek (Berserker), Ala (Strzelec).\nTeraz gra: Bolek, przed\u00A0walką."_s
                      : QString());
        // An empty control stands for the close box, driven through Form_Unload rather than a
        // click.
        if (control.isEmpty())
            m.Form_Unload();
        else
            m.click(control);
        QCOMPARE(wm.ops, ops);
    }

    // The way back shows only while offered, and is used once.
    void wayBack()
    {
        RecordingWindowManager wm;
        PelmorianModel m(wm);
        QCOMPARE(m.at(u"Powrot"_s).text, u"Wróć do gry"_s);
        QVERIFY(!m.at(u"Powrot"_s).visible);
        m.offerReturn(windows::Fight);
        QVERIFY(m.at(u"Powrot"_s).visible);
        m.click(u"Powrot"_s);
        QCOMPARE(wm.ops, QStringList{u"show Fight"_s});
        QVERIFY(!m.at(u"Powrot"_s).visible);
        // After the click the button is hidden, and calling the handler directly adds no second
        // "show Fight".
        m.Powrot_Click();
        QCOMPARE(wm.ops, QStringList{u"show Fight"_s});
    }
};

QTEST_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
