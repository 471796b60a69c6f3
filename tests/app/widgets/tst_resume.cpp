#include "combat/fightcfg.h"
#include "combat/fightmodel.h"
#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"

#include "gamedriver.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTemporaryFile>

#include <optional>

#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// What the program prints on stderr while the object lives, line by line.
class CapturedStderr {
public:
    CapturedStderr()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~CapturedStderr() { restore(); }
    QStringList lines()
    {
        restore();
        QFile in(file_.fileName());
        in.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

const QString kOpisShop =
    u"Bohaterowie w grze: Ala\u00A0(Strzelec), Bolek\u00A0(Berserker).\nTeraz gra: Ala, w\u00A0sklepie."_s;

// Two heroes told apart on every window: Ala with Pancerz 2, Bolek with 0.
// "Zacznij" then opens the shop for Ala with spells only on offer.
bool startTwoHeroes(Game& g)
{
    if (!(g.click(u"GraczM_0"_s) && g.play({u"klasa_1"_s, u"PLUS_1"_s, u"PLUS_1"_s}) && g.type(u"Imie"_s, u"Ala"_s)
          && g.click(u"Save"_s)))
        return false;
    if (!(g.click(u"GraczM_1"_s) && g.click(u"klasa_6"_s) && g.type(u"Imie"_s, u"Bolek"_s) && g.click(u"Save"_s)))
        return false;
    g.roll(3, 1, 4);
    return g.click(u"Start"_s) && g.shown() == QStringList{windows::CTsklep};
}

// From the shop to the window named: the rats of monster number 1, who are
// slower than Ala, so the fight opens without a roll.
bool playOnTo(Game& g, const QString& window)
{
    if (window == windows::CTsklep)
        return true;
    g.roll(1, 1, 5);
    if (!g.click(u"w1"_s))
        return false;
    return window == windows::Prefight || g.click(u"Zakoncz"_s);
}

// The title's close box: the program ends at once.
bool closeTitle(Game& g)
{
    g.view(windows::Pelmorian)->close();
    Game::settle();
    return g.windows.quitRequested() && !g.view(windows::Pelmorian);
}

bool closeByFrame(Game& g, const QString& window)
{
    FormView* v = g.view(window);
    if (!v || !v->isVisible())
        return false;
    v->close();
    Game::settle();
    return !g.view(window);
}

// The window's whole state as its model holds it, and the fight's own
// values: what a reopened window must give back exactly.
QJsonObject stateOf(Game& g, const QString& window)
{
    FormView* v = g.view(window);
    if (!v)
        return {};
    QJsonObject state = v->model().controlsState();
    if (const auto* fight = dynamic_cast<const FightModel*>(&v->model())) {
        state[u"hero"_s] = QString::fromLatin1(heroFileBytes(fight->Hero, fight->HeroFile));
        QJsonArray hp;
        for (const qint16 h : fight->MonHP)
            hp.append(h);
        state[u"MonHP"_s] = hp;
        state[u"TargetIndex"_s] = fight->TargetIndex;
        state[u"turn"_s] = QJsonArray{fight->CanCast, fight->CanShoot, fight->CanStrike, fight->WeaponKind,
                                      fight->WeaponIndex};
    }
    return state;
}

// Kosiarz alone, stung to death by the wasps as the fight opens: "Śmierć!"
// is up when the fight window shows.
bool playToDeath(Game& g)
{
    if (!(g.click(u"GraczM_0"_s) && g.click(u"klasa_5"_s) && g.click(u"Save"_s)))
        return false;
    g.roll(2, 1, 4);
    if (!g.click(u"Start"_s))
        return false;
    g.roll(9, 4, 9);
    if (!g.click(u"w2"_s))
        return false;
    g.rolls({3, 3, 3, 3, 2, 1}, 1, 3);
    return g.click(u"Zakoncz"_s) && g.text(u"OpisDMG"_s) == u"Śmierć!"_s;
}

// Takes the window in play up again: by the title's "Wróć do gry" after its
// close box, or as after a kill, in a new run by "Kontynuuj" (the title's
// close writes nothing: as good as a kill). The game it goes on in, or
// nullptr when a step failed.
Game* comeBack(Game& g, const QString& window, bool killed, std::optional<Game>& next)
{
    if (!killed)
        return closeByFrame(g, window) && g.click(u"Powrot"_s) ? &g : nullptr;
    if (!closeTitle(g))
        return nullptr;
    next.emplace(g);
    return next->shown() == QStringList{windows::Wznow} && next->click(u"Kontynuuj"_s) ? &*next : nullptr;
}

QString place(const QString& window)
{
    // The place never breaks over two lines.
    return window == windows::CTsklep ? u"w\u00A0sklepie"_s : window == windows::Prefight ? u"przed\u00A0walką"_s
                                                                                 : u"w\u00A0walce"_s;
}

} // namespace

class TestResume : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // The program closed in the shop, before a fight or in it: the next start
    // asks, and "Kontynuuj" opens that window for the same hero without the
    // roster, from the files as they were left.
    void quitAndContinue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("shop") << QString(windows::CTsklep);
        QTest::newRow("pre-fight") << QString(windows::Prefight);
        QTest::newRow("fight") << QString(windows::Fight);
    }
    void quitAndContinue()
    {
        QFETCH(QString, window);
        Game g;
        QVERIFY(startTwoHeroes(g));
        QVERIFY(playOnTo(g, window));
        QCOMPARE(g.shown(), QStringList{window});
        QCOMPARE(g.file(u"wznow.cfg"_s), crlf({window, u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}));
        const QStringList files{u"hero1.boh"_s, u"hero2.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s, u"wznow.cfg"_s};
        QMap<QString, QByteArray> before;
        for (const QString& f : files)
            before[f] = g.file(f);
        QVERIFY(closeTitle(g));

        Game next(g);
        QCOMPARE(next.shown(), QStringList{windows::Wznow});
        QVERIFY(!next.view(windows::Main));
        QCOMPARE(next.view(windows::Wznow)->windowTitle(), u"Przerwana gra"_s);
        QCOMPARE(next.text(u"Opis"_s), u"Bohaterowie w grze: Ala\u00A0(Strzelec), Bolek\u00A0(Berserker).\nTeraz gra: Ala, "_s
                                           + place(window) + u'.');
        QCOMPARE(next.text(u"Kontynuuj"_s), u"Kontynuuj grę"_s);
        QCOMPARE(next.text(u"NowaGra"_s), u"Nowa gra"_s);
        QVERIFY(next.view(windows::Pelmorian)->isVisible());

        QVERIFY(next.click(u"Kontynuuj"_s));
        QCOMPARE(next.shown(), QStringList{window});
        QVERIFY(!next.view(windows::Wznow));
        QVERIFY(!next.view(windows::Main));
        QCOMPARE(next.dice.left(), 0);
        if (window == windows::CTsklep) {
            QCOMPARE(next.text(u"Imie"_s), u"Ala"_s);
            // The same offer: spells only.
            QVERIFY(next.visible(u"fczar"_s) && !next.visible(u"fstat"_s) && !next.visible(u"fbron"_s));
        } else if (window == windows::Prefight) {
            QCOMPARE(next.text(u"stat_1"_s), u"2"_s);
            // The group that was drawn, not another.
            QCOMPARE(next.text(u"Moname"_s),
                     readMonsters(u"monsters.cfg"_s, MonsterCatalogue::PrefightCapacity).Monsters.value(0).Name);
        } else {
            QCOMPARE(next.text(u"Pstat_1"_s), u"2"_s);
            QCOMPARE(next.text(u"Pstat_0"_s), u"12"_s);
            QVERIFY(!next.visible(u"FDamage"_s));
        }
        for (const QString& f : files)
            QVERIFY2(next.file(f) == before[f], qPrintable(f));
        QCOMPARE(Game::alerts(), QStringList());
    }

    // "Nowa gra" leads to the roster; the old game stays on offer until a
    // hero of the new one is saved over its files.
    void newGameKeepsTheOldUntilAHeroIsSaved()
    {
        Game g;
        QVERIFY(startTwoHeroes(g));
        QVERIFY(closeTitle(g));

        Game second(g);
        QCOMPARE(second.shown(), QStringList{windows::Wznow});
        QVERIFY(second.click(u"NowaGra"_s));
        QCOMPARE(second.shown(), QStringList{windows::Main});
        QCOMPARE(second.text(u"Czygra_0"_s), QString());
        QVERIFY(second.click(u"GraczM_0"_s)); // opened, not saved
        QVERIFY(closeTitle(second));

        // Its frame's close box answers the same.
        Game third(g);
        QCOMPARE(third.shown(), QStringList{windows::Wznow});
        QCOMPARE(third.text(u"Opis"_s), kOpisShop);
        QVERIFY(closeByFrame(third, windows::Wznow));
        QCOMPARE(third.shown(), QStringList{windows::Main});
        QVERIFY(third.click(u"GraczM_0"_s));
        QVERIFY(third.click(u"Save"_s));
        QVERIFY(!third.dir.exists(u"wznow.cfg"_s));
        QVERIFY(closeTitle(third));

        Game fourth(g);
        QCOMPARE(fourth.shown(), QStringList{windows::Main});
        QCOMPARE(Game::alerts(), QStringList());
    }

    // A window given up by its close box leaves the title with the way back.
    void wayBackFromAClosedWindow_data()
    {
        QTest::addColumn<QString>("closed");
        QTest::addColumn<QString>("back");
        QTest::newRow("roster") << QString(windows::Main) << QString(windows::Main);
        QTest::newRow("creation") << QString(windows::CTmhero) << QString(windows::Main);
        QTest::newRow("shop") << QString(windows::CTsklep) << QString(windows::CTsklep);
        QTest::newRow("pre-fight") << QString(windows::Prefight) << QString(windows::Prefight);
        QTest::newRow("fight") << QString(windows::Fight) << QString(windows::Fight);
    }
    void wayBackFromAClosedWindow()
    {
        QFETCH(QString, closed);
        QFETCH(QString, back);
        Game g;
        auto* powrot = g.view(windows::Pelmorian)->findChild<QPushButton*>(u"Powrot"_s);
        QVERIFY(powrot);
        QCOMPARE(powrot->text(), u"Wróć do gry"_s);
        // A saved hero, so the roster has a mark a fresh roster lacks.
        QVERIFY(g.click(u"GraczM_0"_s));
        if (closed != windows::CTmhero) {
            QVERIFY(g.click(u"Save"_s));
            if (closed != windows::Main) {
                g.roll(2, 1, 4);
                QVERIFY(g.click(u"Start"_s));
                QVERIFY(playOnTo(g, closed));
            }
        }
        QCOMPARE(g.shown(), QStringList{closed});
        QVERIFY(!powrot->isVisible());

        QVERIFY(closeByFrame(g, closed));
        QCOMPARE(g.shown(), QStringList());
        QVERIFY(powrot->isVisible());
        // In the middle of the title.
        QCOMPARE(powrot->geometry().center(), g.view(windows::Pelmorian)->rect().center());

        QVERIFY(g.click(u"Powrot"_s));
        QCOMPARE(g.shown(), QStringList{back});
        QVERIFY(!powrot->isVisible());
        QCOMPARE(g.dice.left(), 0);
        if (closed == windows::Main)
            QCOMPARE(g.text(u"Czygra_0"_s), QString()); // a new roster
        if (closed == windows::CTmhero)
            QCOMPARE(g.text(u"Czygra_0"_s), u"+"_s); // the one left hidden
        if (closed == windows::CTsklep)
            QCOMPARE(g.text(u"Imie"_s), u"Kosiarz"_s);
        QCOMPARE(Game::alerts(), QStringList());
    }

    // Coming back to a fight gains nothing and loses nothing: closed by its
    // frame after "Śmierć!" and reopened by the title, or the program killed
    // there and the game continued, the fight is as it was left, nothing
    // rolled again; the death then ends the game as it would have.
    void deathComesBack_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("closed by its frame") << false;
        QTest::newRow("program killed") << true;
    }
    void deathComesBack()
    {
        QFETCH(bool, killed);
        Game g;
        QVERIFY(playToDeath(g));
        const QJsonObject before = stateOf(g, windows::Fight);
        const int draws = g.dice.draws;
        std::optional<Game> next;
        Game* on = comeBack(g, windows::Fight, killed, next);
        QVERIFY(on);
        QCOMPARE(on->shown(), QStringList{windows::Fight});
        QVERIFY(on->visible(u"FDamage"_s));
        QCOMPARE(on->text(u"OpisDMG"_s), u"Śmierć!"_s);
        QCOMPARE(on->text(u"IleDMG"_s), u"3 3 3 3 2 1 "_s);
        QCOMPARE(on->text(u"Pstat_0"_s), u"-3"_s);
        QCOMPARE(stateOf(*on, windows::Fight), before);
        QCOMPARE(g.dice.draws, draws);
        if (next)
            QCOMPARE(next->dice.draws, 0);
        QVERIFY(on->click(u"CloseDMG"_s));
        QCOMPARE(on->shown(), QStringList{windows::KoniecGry});
        QCOMPARE(on->text(u"Wynik"_s), u"Wszyscy bohaterowie polegli."_s);
        QVERIFY(!g.dir.exists(u"wznow.cfg"_s));
        QVERIFY(!g.dir.exists(u"walka.cfg"_s));
        QCOMPARE(Game::alerts(), QStringList());
    }

    // A fight left in its third turn goes on in its third turn, with every
    // value of the hero and of each monster, after a close box or a kill;
    // the pre-fight window comes back with the group it drew.
    void fightAndPreparationComeBack_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("killed");
        QTest::newRow("pre-fight, closed by its frame") << QString(windows::Prefight) << false;
        QTest::newRow("pre-fight, program killed") << QString(windows::Prefight) << true;
        QTest::newRow("fight, closed by its frame") << QString(windows::Fight) << false;
        QTest::newRow("fight, program killed") << QString(windows::Fight) << true;
    }
    void fightAndPreparationComeBack()
    {
        QFETCH(QString, window);
        QFETCH(bool, killed);
        Game g;
        QVERIFY(startTwoHeroes(g));
        QVERIFY(playOnTo(g, window));
        // The lowest roll of every die from here on: the rats barely hurt.
        for (int i = 0; i < 400; ++i)
            g.dice.push(0.0f);
        if (window == windows::Fight) {
            for (int turn = 1; turn < 3; ++turn) {
                QVERIFY(g.click(u"NastTura"_s));
                if (g.visible(u"FDamage"_s))
                    QVERIFY(g.click(u"CloseDMG"_s));
            }
            QVERIFY(g.pick(u"Bron"_s, u"Nóż"_s));
        }
        const QJsonObject before = stateOf(g, window);
        const int draws = g.dice.draws;
        std::optional<Game> next;
        Game* on = comeBack(g, window, killed, next);
        QVERIFY(on);
        QCOMPARE(on->shown(), QStringList{window});
        QCOMPARE(stateOf(*on, window), before);
        QCOMPARE(g.dice.draws, draws);
        if (next)
            QCOMPARE(next->dice.draws, 0);
        QCOMPARE(Game::alerts(), QStringList());
    }

    // A hero file a finished game left behind never joins a new game: a
    // player whose creation was closed unsaved is refused, whatever the file
    // of his slot holds.
    void heroOfAnEarlierGameStaysOut()
    {
        Game g;
        QVERIFY(playToDeath(g));
        QVERIFY(g.click(u"CloseDMG"_s));
        QCOMPARE(g.clickToExit(u"Zamknij"_s), 0);
        const QByteArray gra = g.file(u"gra.cfg"_s);

        Game next(g);
        QCOMPARE(next.shown(), QStringList{windows::Main});
        QVERIFY(next.click(u"GraczM_0"_s));
        QVERIFY(closeByFrame(next, windows::CTmhero));
        QVERIFY(next.click(u"Powrot"_s));
        QVERIFY(next.click(u"Start"_s));
        QCOMPARE(next.shown(), QStringList{windows::Main});
        QCOMPARE(Game::alerts(), QStringList{u"Nie można zacząć gry: bohater gracza\u00A01 (plik hero1.boh) nie "
                                             "został zapisany. Kliknij „Stwórz” przy tym graczu i zapisz bohatera."_s});
        QCOMPARE(next.file(u"gra.cfg"_s), gra);
    }

    // A record that cannot be taken up never stops the start: the roster
    // comes as in an empty folder, and one line on stderr says why.
    void brokenRecordStartsAtTheRoster_data()
    {
        QTest::addColumn<QString>("broken");
        QTest::newRow("sound") << QString();
        QTest::newRow("hero file missing") << u"hero1.boh"_s;
        QTest::newRow("hero file short") << u"hero1.boh short"_s;
        QTest::newRow("starting hero missing") << u"hero2.boh"_s;
        QTest::newRow("hand-over missing") << u"sklep.cfg"_s;
        QTest::newRow("turn order disagrees") << u"sklep.cfg hero2"_s;
        QTest::newRow("record unreadable") << u"wznow.cfg"_s;
        QTest::newRow("record names the roster") << u"wznow.cfg Main"_s;
        QTest::newRow("record leads out of the folder") << u"wznow.cfg .."_s;
    }
    void brokenRecordStartsAtTheRoster()
    {
        QFETCH(QString, broken);
        Game setup;
        WorkingDir& dir = setup.dir;
        dir.write(u"hero1.boh"_s, heroFileBytes(created(u"Ala"_s, u"Strzelec"_s, 12), u"hero1.boh"_s));
        dir.write(u"gra.cfg"_s, crlf({u" 1 "_s, u"hero1.boh"_s}));
        dir.write(u"sklep.cfg"_s, crlf({u"hero1.boh"_s, u" 1 "_s}));
        dir.write(u"wznow.cfg"_s, crlf({u"CTsklep"_s, u" 1 "_s, u"hero1.boh"_s}));
        if (broken == u"hero1.boh"_s || broken == u"sklep.cfg"_s)
            QVERIFY(QFile::remove(dir.path() + u'/' + broken));
        if (broken == u"hero1.boh short"_s)
            dir.write(u"hero1.boh"_s, dir.read(u"hero1.boh"_s).left(200));
        if (broken == u"hero2.boh"_s)
            dir.write(u"wznow.cfg"_s, crlf({u"CTsklep"_s, u" 2 "_s, u"hero1.boh"_s, u"hero2.boh"_s}));
        if (broken == u"sklep.cfg hero2"_s) {
            dir.write(u"hero2.boh"_s, heroFileBytes(created(u"Bolek"_s, u"Berserker"_s, 12), u"hero2.boh"_s));
            dir.write(u"sklep.cfg"_s, crlf({u"hero2.boh"_s, u" 1 "_s}));
        }
        if (broken == u"wznow.cfg"_s)
            dir.write(u"wznow.cfg"_s, QByteArray("CTsklep\r\n 9"));
        if (broken == u"wznow.cfg Main"_s)
            dir.write(u"wznow.cfg"_s, crlf({u"Main"_s, u" 1 "_s, u"hero1.boh"_s}));
        if (broken == u"wznow.cfg .."_s)
            dir.write(u"wznow.cfg"_s, crlf({u"CTsklep"_s, u" 1 "_s, u"../hero1.boh"_s}));

        std::optional<Game> next;
        QStringList printed;
        {
            CapturedStderr err;
            next.emplace(setup);
            printed = err.lines();
        }
        if (broken.isEmpty()) {
            QCOMPARE(next->shown(), QStringList{windows::Wznow});
            QCOMPARE(printed, QStringList());
            return;
        }
        QCOMPARE(next->shown(), QStringList{windows::Main});
        QVERIFY(!next->view(windows::Wznow));
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed[0].startsWith(u"Pelmorian: the interrupted game cannot be taken up: "_s), qPrintable(printed[0]));
        QCOMPARE(Game::alerts(), QStringList());
    }

    // The record is part of the step it belongs to: when it cannot be
    // saved, the step is not made, the players are told as for any failed
    // save, and the same button goes on once the cause is gone.
    void recordSaveFailureStopsItsStep()
    {
        Game g;
        QVERIFY(g.click(u"GraczM_0"_s));
        QVERIFY(g.click(u"Save"_s));
        // A folder where the record belongs: no file can take its place.
        QVERIFY(QDir(g.dir.path()).mkdir(u"wznow.cfg"_s));
        g.roll(1, 1, 4);
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.shown(), QStringList{windows::Main});
        const QStringList alerts = Game::alerts();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts[0].startsWith(u"Nie można zapisać pliku wznow.cfg"_s), qPrintable(alerts[0]));
        QVERIFY(!g.dir.exists(u"gra.cfg"_s) && !g.dir.exists(u"sklep.cfg"_s));
        for (QWidget* w : QApplication::allWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                box->close();
        }
        QVERIFY(QDir(g.dir.path()).rmdir(u"wznow.cfg"_s));
        QVERIFY(g.click(u"Start"_s));
        QCOMPARE(g.shown(), QStringList{windows::CTsklep});
        QCOMPARE(g.text(u"Imie"_s), u"Kosiarz"_s);
        QVERIFY(g.dir.exists(u"wznow.cfg"_s));
        g.roll(1, 1, 5);
        QVERIFY(g.click(u"w1"_s));
        QCOMPARE(g.shown(), QStringList{windows::Prefight});
    }
};

QTEST_MAIN(TestResume)
#include "tst_resume.moc"
