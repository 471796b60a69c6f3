/*
 * Drives a fight scene to the point where a fight ends, either through a won turn or through
 * closing the death pop-up, and checks what that end leaves behind: the hero file, the turn order
 * in gra.cfg, the shop hand-over in sklep.cfg and the window operations. The Ending fixture loads
 * the goblin fight and seeds a roster and an earlier sklep.cfg, so a file that was left alone can
 * be compared byte for byte. Each _data slot builds rows that its test slot fetches in column
 * order. The failed-write tests click once with a WriteObstacle in place, then remove it and click
 * the same button again, expecting the bytes an undisturbed ending writes.
 */
#include "fightscene.h"

#include <QDir>
#include <QMap>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

// Registering these types with Qt's metatype system lets QTest::addColumn and QFETCH carry them as
// row values.
Q_DECLARE_METATYPE(DiceSpec)
Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// The expected window operations, in order, when an ending hands over to the shop; it is compared
// as a whole list, so both the order and the count matter.
const QStringList kToShop{u"unload CTsklep"_s, u"hide Fight"_s, u"show CTsklep"_s, u"unload Fight"_s};

// Builds the bytes of a gra.cfg: a count line in the writer's number form, then one line per name,
// joined by crlf; heroes(2) gives the count 2 followed by hero1.boh and hero2.boh.
QByteArray graBytes(const QStringList& names)
{
    return crlf(QStringList{TextFileWriter::numberForm(qint16(names.size()))} + names);
}

// Returns hero1.boh up to heroN.boh; an n below 1 gives an empty list.
QStringList heroes(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << u"hero%1.boh"_s.arg(i);
    return names;
}

// The end of a fight as the turn or the death pop-up reaches it: hero1.boh
// has fought goblins() and the roster holds `roster`. A sklep.cfg of the
// previous hand-over is there, so a file left alone can be told apart.
struct Ending : FightScene {
    // The scene is loaded first, and only then are gra.cfg and sklep.cfg written into its folder.
    explicit Ending(const QStringList& roster = heroes(1), const HeroRecord& hero = fighter())
    {
        load(goblins(), hero);
        dir.write(u"gra.cfg"_s, graBytes(roster));
        // This is the same form the pending-end test expects after a roll of 2 that names
        // hero2.boh, so tests that expect no write compare against exactly these bytes.
        dir.write(u"sklep.cfg"_s, crlf({u"hero1.boh"_s, u" 2 "_s}));
    }
    // Reads the current bytes of a file in the scene's folder, so on-disk state can be compared
    // after a click.
    QByteArray file(const QString& name) const { return dir.read(name); }
};

} // namespace

class TestFightEnd : public QObject {
    Q_OBJECT

private slots:
    void reward_data();
    void reward();
    void winnerRecovers_data();
    void winnerRecovers();
    void handOver_data();
    void handOver();
    void kingBeatenEndsTheGame();
    void lastHerosLastLifeEndsTheGame();
    void brokenTurnOrder_data();
    void brokenTurnOrder();
    void failedWriteIsFinishedByTheSameButton_data();
    void failedWriteIsFinishedByTheSameButton();
    void pendingEndIgnoresTheRestOfTheFight();
    void sixteenBitCeilings_data();
    void sixteenBitCeilings();
};

// Each table row becomes three test rows, one per class, and the class picks its expected gain
// from gain[c]; every one of these rows starts from 0 points.
void TestFightEnd::reward_data()
{
    QTest::addColumn<QString>("klass");
    QTest::addColumn<DiceSpec>("damage");
    QTest::addColumn<int>("armour");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    const QString other = u"Wojownik"_s, brawler = u"Awanturnik"_s, gambler = u"Ryzykant"_s;
    // The damage bonus of 5 pays nothing.
    const DiceSpec d6{1, 6, 1, 5}, d4x6{1, 4, 6, 5}, d6x2{1, 6, 2, 5};
    // The order of the gain entries follows the classes array below: other, brawler, gambler.
    const struct {
        const char* row;
        DiceSpec dice;
        int armour, group;
        int gain[3];
    } table[] = {
        {"1k6, armour 0, one", d6, 0, 1, {1, 2, 4}},         // x = 1.35
        {"6 dice of 1 to 4, armour 0, one", d4x6, 0, 1, {2, 4, 8}}, // x = 2.5
        {"2k6, armour 2, three", d6x2, 2, 3, {2, 4, 7}},     // x = 2.494
        {"1k6, armour 0, twenty-six", d6, 0, 26, {4, 6, 13}}, // x = 4.2375
    };
    for (const auto& r : table) {
        const QString classes[] = {other, brawler, gambler};
        for (int c = 0; c < 3; ++c) {
            // Row names join the table label and the class, for example "1k6, armour 0, one,
            // Wojownik".
            QTest::addRow("%s, %s", r.row, qPrintable(classes[c]))
                << classes[c] << r.dice << r.armour << r.group << 0 << r.gain[c];
        }
    }
    // The same dice pay 2 from 0 points but take 1 point to 4, so 1 + 2.5 is rounded as a whole
    // rather than the gain being rounded on its own.
    QTest::newRow("the half point counts with the points held") << other << d4x6 << 0 << 1 << 1 << 4;
}

// Sets the class and starting points, shapes the monster's dice and group, and then wins the fight
// with a single NastTura click.
void TestFightEnd::reward()
{
    QFETCH(QString, klass);
    QFETCH(DiceSpec, damage);
    QFETCH(int, armour);
    QFETCH(int, group);
    QFETCH(int, before);
    QFETCH(int, after);

    HeroRecord hero = fighter();
    hero.HeroClass = klass;
    hero.Points = qint16(before);
    Ending s(heroes(1), hero);
    s->Monster.Damage = damage;
    s->Monster.GroupSize = qint16(group);
    s->Monster.Armour = 9; // what pays is member 0's armour as the fight left it
    s->MonArm[0] = qint16(armour);
    // Every won ending in this file sets the target index to -1 before it clicks NastTura.
    s->TargetIndex = -1;
    // The first value given to roll shows up as the mode in sklep.cfg, as handOver checks.
    s.roll(1, 1, 4);
    s->click(u"NastTura"_s);

    // The reward is checked both in memory and in the saved hero file.
    QCOMPARE(s->Hero.Points, after);
    QCOMPARE(Player_Load(u"hero1.boh"_s).Points, after);
}

void TestFightEnd::winnerRecovers_data()
{
    QTest::addColumn<QString>("klass");
    QTest::addColumn<int>("regeneration");
    QTest::addColumn<int>("endurance");
    QTest::addColumn<int>("magic");
    QTest::addColumn<int>("enduranceAfter");
    QTest::addColumn<int>("magicAfter");

    // Maximum Wytrzymałość 40, maximum Moc 20.
    QTest::newRow("regeneration 10, both capped") << u"Wojownik"_s << 10 << 35 << 2 << 40 << 12;
    // Worked example: regeneration 3 takes endurance from 10 to 13 and magic from 5 to 8; in the
    // row above, 35 + 10 and 2 + 10 stop at 40 and 12.
    QTest::newRow("regeneration 3") << u"Czarownik"_s << 3 << 10 << 5 << 13 << 8;
    // For the monk, a regeneration of 1 still ends at the maximum of both, 40 and 20.
    QTest::newRow("monk restored in full") << u"Zabobonny mnich zakonny"_s << 1 << 5 << 3 << 40 << 20;
}

void TestFightEnd::winnerRecovers()
{
    QFETCH(QString, klass);
    QFETCH(int, regeneration);
    QFETCH(int, endurance);
    QFETCH(int, magic);
    QFETCH(int, enduranceAfter);
    QFETCH(int, magicAfter);

    HeroRecord hero = fighter();
    hero.HeroClass = klass;
    // StatValue[4] carries the regeneration, and Kills[4] counts kills of the fight's monster,
    // which starts at 2 here.
    hero.StatValue[4] = qint16(regeneration);
    hero.Kills[4] = 2;
    hero.LastWeapon = u"Łuk"_s;
    // Two heroes are on the roster, so the win hands over to the shop instead of ending the game.
    Ending s(heroes(2), hero);
    s->Hero.CurEndurance = qint16(endurance);
    s->Hero.CurMagic = qint16(magic);
    s->TargetIndex = -1;
    s.roll(3, 1, 4);
    s->click(u"NastTura"_s);

    // The whole record: reward (1k6, armour 1, three monsters: 1.747 on top
    // of 3 points), one more kill of monster 5, the pick on screen.
    HeroRecord expected = hero;
    expected.CurEndurance = qint16(enduranceAfter);
    expected.CurMagic = qint16(magicAfter);
    expected.Points = 5;
    expected.Kills[4] = 3;
    // The whole file is compared, so a change to any field other than the four set above makes the
    // test fail.
    QCOMPARE(s.file(u"hero1.boh"_s), heroFileBytes(expected, u"hero1.boh"_s));
}

// The order column is the gra.cfg expected afterwards: a hero that is saved moves to the end, and
// one that loses its last life is dropped; next is the first name left, which sklep.cfg must name.
void TestFightEnd::handOver_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<bool>("won");
    QTest::addColumn<int>("lives");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("heroSaved");

    const QString h1 = u"hero1.boh"_s, h2 = u"hero2.boh"_s, h3 = u"hero3.boh"_s, h4 = u"hero4.boh"_s;
    QTest::newRow("three heroes, the first wins") << 3 << true << 2 << 1 << QStringList{h2, h3, h1} << h2 << true;
    QTest::newRow("a single hero wins") << 1 << true << 2 << 2 << QStringList{h1} << h1 << true;
    QTest::newRow("two heroes, the first dies with 3 lives") << 2 << false << 3 << 3 << QStringList{h2, h1} << h2
                                                             << true;
    QTest::newRow("a single hero dies with 2 lives") << 1 << false << 2 << 4 << QStringList{h1} << h1 << true;
    // With 1 life, dying removes hero1 from the order, and heroSaved false means the hero file is
    // not rewritten as a survivor.
    QTest::newRow("two heroes, the first loses its last life") << 2 << false << 1 << 4 << QStringList{h2} << h2
                                                               << false;
    QTest::newRow("four heroes, the first loses its last life") << 4 << false << 1 << 1 << QStringList{h2, h3, h4}
                                                                << h2 << false;
}

// A won row clicks NastTura; a lost row drives endurance below zero, shows the damage pop-up and
// closes it.
void TestFightEnd::handOver()
{
    QFETCH(int, players);
    QFETCH(bool, won);
    QFETCH(int, lives);
    QFETCH(int, mode);
    QFETCH(QStringList, order);
    QFETCH(QString, next);
    QFETCH(bool, heroSaved);

    HeroRecord hero = fighter();
    hero.Lives = qint16(lives);
    Ending s(heroes(players), hero);
    s.roll(mode, 1, 4);
    if (won) {
        s->TargetIndex = -1;
        s->click(u"NastTura"_s);
    } else {
        s->Hero.CurEndurance = -4;
        s->ctl(u"FDamage"_s).visible = true;
        s->click(u"CloseDMG"_s);
    }

    QCOMPARE(s.file(u"gra.cfg"_s), graBytes(order));
    // The second line of sklep.cfg is the roll's first value, written in the writer's number form.
    QCOMPARE(s.file(u"sklep.cfg"_s), crlf({next, TextFileWriter::numberForm(qint16(mode))}));
    QCOMPARE(s.windows.ops, kToShop);

    // Three outcomes are checked: removed heroes keep the pop-up's state, winners gain reward and
    // kill, and losers lose a life but are healed.
    const HeroRecord saved = Player_Load(u"hero1.boh"_s);
    if (!heroSaved) {
        // Removed from the game: the file keeps what the pop-up's close wrote.
        QCOMPARE(saved.Lives, 1);
        QCOMPARE(saved.CurEndurance, -4);
    } else if (won) {
        QCOMPARE(saved.Lives, lives);
        QCOMPARE(saved.Kills[4], 1);
        QCOMPARE(saved.Points, 5); // 1.747 on top of 3
    } else {
        // A life less, fully healed, nothing earned.
        QCOMPARE(saved.Lives, lives - 1);
        QCOMPARE(saved.CurEndurance, 40);
        QCOMPARE(saved.CurMagic, 20);
        QCOMPARE(saved.Points, 3);
        QCOMPARE(saved.Kills[4], 0);
    }
}

// Beating the final monster at index 44 only quits: no dice are drawn, no kill is counted and all
// three files stay byte for byte as seeded.
void TestFightEnd::kingBeatenEndsTheGame()
{
    FightScene s;
    FightCfg cfg = goblins();
    cfg.Monster.Name = QString::fromUtf8(kFinalMonster);
    cfg.MonsterIndex = 44;
    s.load(cfg);
    s.dir.write(u"gra.cfg"_s, graBytes(heroes(2)));
    s.dir.write(u"sklep.cfg"_s, crlf({u"hero1.boh"_s, u" 2 "_s}));
    // This snapshot is taken before the click, so the comparison after it proves that the hero
    // file was not rewritten.
    const QByteArray hero = s.dir.read(u"hero1.boh"_s);
    s->TargetIndex = -1;
    s->click(u"NastTura"_s);

    QCOMPARE(s.windows.ops, QStringList{u"quit"_s});
    QCOMPARE(s.dice.draws, 0);
    QCOMPARE(s->Hero.Kills[44], 0);
    QCOMPARE(s.dir.read(u"hero1.boh"_s), hero);
    QCOMPARE(s.dir.read(u"gra.cfg"_s), graBytes(heroes(2)));
    QCOMPARE(s.dir.read(u"sklep.cfg"_s), crlf({u"hero1.boh"_s, u" 2 "_s}));
}

// One hero with one life dies: the game quits and no dice are drawn.
void TestFightEnd::lastHerosLastLifeEndsTheGame()
{
    HeroRecord hero = fighter();
    hero.Lives = 1;
    Ending s(heroes(1), hero);
    s->Hero.CurEndurance = -7;
    s->ctl(u"FDamage"_s).visible = true;
    s->click(u"CloseDMG"_s);

    QCOMPARE(s.windows.ops, QStringList{u"quit"_s});
    QCOMPARE(s.dice.draws, 0);
    // The hero file holds the record with only the negative endurance changed, and its lives stay
    // at 1.
    HeroRecord saved = hero;
    saved.CurEndurance = -7;
    QCOMPARE(s.file(u"hero1.boh"_s), heroFileBytes(saved, u"hero1.boh"_s));
    QCOMPARE(s.file(u"gra.cfg"_s), graBytes(heroes(1)));
    QCOMPARE(s.file(u"sklep.cfg"_s), crlf({u"hero1.boh"_s, u" 2 "_s}));
}

void TestFightEnd::brokenTurnOrder_data()
{
    // The line column is 0 when the alert is not required to name a line; a non-zero value must
    // appear as "wiersz N".
    QTest::addColumn<QByteArray>("gra"); // empty: no gra.cfg at all
    QTest::addColumn<int>("line");

    QTest::newRow("missing") << QByteArray() << 0;
    QTest::newRow("five names") << graBytes(heroes(4) << u"hero5.boh"_s) << 1;
    QTest::newRow("no names") << crlf({u" 0 "_s}) << 1;
    QTest::newRow("short") << crlf({u" 3 "_s, u"hero1.boh"_s}) << 3;
    QTest::newRow("a name outside the game folder") << crlf({u" 2 "_s, u"hero1.boh"_s, u"../hero2.boh"_s}) << 3;
}

// The roster is spoiled after the fixture seeds it, then NastTura is clicked; nothing may change,
// and a retry after the repair must settle normally.
void TestFightEnd::brokenTurnOrder()
{
    QFETCH(QByteArray, gra);
    QFETCH(int, line);

    Ending s(heroes(2));
    if (gra.isEmpty())
        QVERIFY(QFile::remove(u"gra.cfg"_s));
    else
        s.dir.write(u"gra.cfg"_s, gra);
    const QByteArray hero = s.file(u"hero1.boh"_s);
    const HeroRecord before = s->Hero;
    s->TargetIndex = -1;
    s->click(u"NastTura"_s);

    QVERIFY2(s->alert().contains(u"gra.cfg"_s), qPrintable(s->alert()));
    if (line > 0)
        QVERIFY2(s->alert().contains(u"wiersz %1"_s.arg(line)), qPrintable(s->alert()));
    // The hero in memory, all three files, the window operations and the dice draws are all
    // unchanged.
    QVERIFY(s->Hero == before);
    QCOMPARE(s.file(u"hero1.boh"_s), hero);
    QCOMPARE(s.file(u"gra.cfg"_s), gra);
    QCOMPARE(s.file(u"sklep.cfg"_s), crlf({u"hero1.boh"_s, u" 2 "_s}));
    QVERIFY(s.windows.ops.isEmpty());
    QCOMPARE(s.dice.draws, 0);
    // Nothing was written, so the fight can be settled once the file is mended.
    QVERIFY(s->at(u"NastTura"_s).enabled);
    s.dir.write(u"gra.cfg"_s, graBytes(heroes(2)));
    s.roll(2, 1, 4);
    // The alert is cleared so that the isEmpty check refers only to the retry.
    s->setAlert(QString());
    s->click(u"NastTura"_s);
    QVERIFY(s->alert().isEmpty());
    // With two heroes, the winner moves behind hero2 and the kill is recorded once.
    QCOMPARE(s.file(u"gra.cfg"_s), graBytes({u"hero2.boh"_s, u"hero1.boh"_s}));
    QCOMPARE(Player_Load(u"hero1.boh"_s).Kills[4], 1);
}

namespace {

// The ways a fight ends that write files, with the roster they start from.
enum class Outcome { Won, DiedWithLivesLeft, LeftTheGame, LastHeroLastLife };

// Files lists what an ending writes, in its writing order, and the failing column indexes into it.
struct EndingCase {
    const char* name;
    Outcome outcome;
    int players;
    QStringList files; // what the ending writes, in its order
};

// Only the last hero's last life writes the hero file alone; left the game needs three players so
// that two names remain.
const EndingCase kEndings[] = {
    {"won", Outcome::Won, 2, {u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s}},
    {"died with lives left", Outcome::DiedWithLivesLeft, 2, {u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s}},
    {"left the game", Outcome::LeftTheGame, 3, {u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s}},
    {"last hero's last life", Outcome::LastHeroLastLife, 1, {u"hero1.boh"_s}},
};

// Brings the fight to its end and clicks what the player clicks there:
// "Następna Tura" after a won fight, the OK of the "DAMAGE!" pop-up after a
// death. Returns that button.
QString endTheFight(Ending& s, Outcome outcome)
{
    // A won fight also has every monster's HP zeroed before NastTura is returned.
    if (outcome == Outcome::Won) {
        s->TargetIndex = -1;
        s->MonHP.fill(0);
        return u"NastTura"_s;
    }
    // A death drives endurance below zero, shows the pop-up and disables Atak, Rzuc and Uzyj
    // before CloseDMG is returned.
    s->Hero.CurEndurance = -4;
    s->ctl(u"FDamage"_s).visible = true;
    for (const char* button : {"Atak", "Rzuc", "Uzyj"})
        s->ctl(QString::fromLatin1(button)).enabled = false;
    return u"CloseDMG"_s;
}

HeroRecord endingHero(Outcome outcome)
{
    HeroRecord hero = fighter();
    // Outcomes that lose the last life start with 1 life; the others start with 3, so a death with
    // lives left saves 2.
    hero.Lives = outcome == Outcome::LeftTheGame || outcome == Outcome::LastHeroLastLife ? 1 : 3;
    return hero;
}

} // namespace

void TestFightEnd::failedWriteIsFinishedByTheSameButton_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<int>("failing");
    QTest::addColumn<WriteObstacle::Kind>("kind");

    // There is one row per ending, per file it writes and per obstacle kind, which gives (3 + 3 +
    // 3 + 1) × 4 = 40 rows.
    for (int e = 0; e < int(std::size(kEndings)); ++e) {
        for (int f = 0; f < kEndings[e].files.size(); ++f) {
            for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                                    WriteObstacle::FolderAtRename})
                QTest::addRow("%s, %s, %s", kEndings[e].name, qPrintable(kEndings[e].files[f]),
                              WriteObstacle::kindName(kind))
                    << e << f << kind;
        }
    }
}

// Whichever file of the end of a fight cannot be written, the fight window
// stays with the button that was clicked still usable and a message naming
// the file and saying what became of the others; clicking it again once the
// cause is gone ends the fight exactly as an undisturbed ending would: the
// same bytes in every file, one reward, one life, one kill, one roll of the
// shop's offer, the turn passed once.
void TestFightEnd::failedWriteIsFinishedByTheSameButton()
{
    QFETCH(int, ending);
    QFETCH(int, failing);
    QFETCH(WriteObstacle::Kind, kind);
    const EndingCase& c = kEndings[ending];
    // An ending that ends the game never hands over to the shop, so it queues no roll and expects
    // no draw.
    const bool endsGame = c.outcome == Outcome::LastHeroLastLife;

    // The ending undisturbed, for the files it should leave.
    QMap<QString, QByteArray> clean;
    {
        Ending s(heroes(c.players), endingHero(c.outcome));
        s.roll(3, 1, 4);
        s->click(endTheFight(s, c.outcome));
        QCOMPARE(s->alert(), QString());
        for (const QString& f : c.files)
            clean[f] = s.file(f);
    }

    Ending s(heroes(c.players), endingHero(c.outcome));
    if (!endsGame)
        s.roll(3, 1, 4);
    const QString button = endTheFight(s, c.outcome);
    QMap<QString, QByteArray> before;
    // All three files are snapshotted, including ones the ending does not write, for the checks
    // after the retry.
    for (const QString& f : {u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s})
        before[f] = s.file(f);
    const HeroRecord heroBefore = s->Hero;
    const QString file = c.files[failing];
    // The turn order is read before anything is decided: a folder there stops
    // the ending at its first step, before a file is written.
    const bool unread = file == u"gra.cfg"_s && kind == WriteObstacle::Folder;
    {
        WriteObstacle obstacle(kind, file);
        s->click(button);

        const QString alert = s->alert();
        // Only an obstacle that strikes at the rename leaves earlier files replaced; for example,
        // failing = 2 at the rename means hero1.boh and gra.cfg already hold the clean bytes while
        // sklep.cfg keeps its old ones.
        const int replaced = obstacle.atRename() ? failing : 0;
        if (unread) {
            QCOMPARE(alert, u"Nie można odczytać pliku gra.cfg: to nie jest zwykły plik."_s);
        } else {
            // The message must name the file and the obstacle's reason, say either "już zapisan"
            // or "bez zmian" to match the replaced count, and ask for "spróbuj ponownie".
            QVERIFY2(alert.startsWith(u"Nie można zapisać pliku %1: %2. "_s.arg(file, obstacle.why())),
                     qPrintable(alert));
            if (replaced > 0)
                QVERIFY2(alert.contains(u"już zapisan"_s), qPrintable(alert));
            else
                QVERIFY2(alert.contains(u"bez zmian"_s) && !alert.contains(u"już"_s), qPrintable(alert));
            QVERIFY2(alert.contains(u"spróbuj ponownie"_s), qPrintable(alert));
        }
        // The obstacle is removed before the files are read, so each one can be read normally.
        obstacle.remove();
        for (int i = 0; i < c.files.size(); ++i)
            QCOMPARE(s.file(c.files[i]), i < replaced ? clean[c.files[i]] : before[c.files[i]]);
    }
    QVERIFY(s.windows.ops.isEmpty());
    // A gra.cfg that could not be read leaves nothing pending, because nothing was decided.
    QCOMPARE(s->settlementPending(), !unread);
    QVERIFY(s->Hero == heroBefore);
    // The damage pop-up must stay visible as well, so that its OK can be clicked again.
    QVERIFY(s->at(button).enabled);
    if (button == u"CloseDMG"_s)
        QVERIFY(s->at(u"FDamage"_s).visible);

    s->setAlert(QString());
    s->click(button);
    QCOMPARE(s->alert(), QString());
    QCOMPARE(s.windows.ops, endsGame ? QStringList{u"quit"_s} : kToShop);
    // Exactly one draw across both clicks: the failed attempt did not roll the shop's offer, or it
    // did not roll it again.
    QCOMPARE(s.dice.draws, endsGame ? 0 : 1);
    QVERIFY(!s->settlementPending());
    for (const QString& f : c.files)
        QCOMPARE(s.file(f), clean[f]);
    // A file outside this ending's list, such as gra.cfg when the last hero dies, keeps its seeded
    // bytes.
    for (const QString& f : {u"gra.cfg"_s, u"sklep.cfg"_s}) {
        if (!c.files.contains(f))
            QCOMPARE(s.file(f), before[f]);
    }
    // The exact listing of the folder means no temporary or partial file may be left behind.
    QCOMPARE(entriesIn(s.dir.path()),
             (QStringList{u"bron.cfg"_s, u"fight.cfg"_s, u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));

    // And what the files say: one reward, one life, one kill.
    const HeroRecord saved = Player_Load(u"hero1.boh"_s);
    // Each outcome is checked on disk: one reward, one lost life, one kill, and the expected turn
    // order.
    switch (c.outcome) {
    case Outcome::Won:
        QCOMPARE(saved.Points, 5); // 1.747 on top of 3
        QCOMPARE(saved.Kills[4], 1);
        QCOMPARE(saved.Lives, 3);
        QCOMPARE(s.file(u"gra.cfg"_s), graBytes({u"hero2.boh"_s, u"hero1.boh"_s}));
        break;
    case Outcome::DiedWithLivesLeft:
        QCOMPARE(saved.Lives, 2);
        QCOMPARE(saved.Points, 3);
        QCOMPARE(saved.Kills[4], 0);
        QCOMPARE(s.file(u"gra.cfg"_s), graBytes({u"hero2.boh"_s, u"hero1.boh"_s}));
        break;
    case Outcome::LeftTheGame:
        QCOMPARE(saved.Lives, 1);
        QCOMPARE(saved.CurEndurance, -4);
        // A hero who left the game is dropped, so hero2 and hero3 remain in their order.
        QCOMPARE(s.file(u"gra.cfg"_s), graBytes({u"hero2.boh"_s, u"hero3.boh"_s}));
        break;
    case Outcome::LastHeroLastLife:
        QCOMPARE(saved.CurEndurance, -4);
        break;
    }
}

// A pending end is what a second click writes, whatever is clicked: a fallen
// hero's "Następna Tura" does not bring the monsters back for more blows.
void TestFightEnd::pendingEndIgnoresTheRestOfTheFight()
{
    // The death's write fails on sklep.cfg, leaving the end pending; the player then clicks
    // NastTura instead of CloseDMG.
    Ending s(heroes(2), endingHero(Outcome::DiedWithLivesLeft));
    s.roll(2, 1, 4);
    endTheFight(s, Outcome::DiedWithLivesLeft);
    {
        WriteObstacle obstacle(WriteObstacle::NoSpace, u"sklep.cfg"_s);
        s->click(u"CloseDMG"_s);
        QVERIFY(s->settlementPending());
    }
    s->setAlert(QString());
    s->click(u"NastTura"_s);
    QCOMPARE(s->alert(), QString());
    QCOMPARE(s.windows.ops, kToShop);
    QCOMPARE(s.dice.draws, 1);
    // The pending end is written as it stood: 2 lives, the shop, one draw, and sklep.cfg naming
    // hero2.
    QCOMPARE(Player_Load(u"hero1.boh"_s).Lives, 2);
    QCOMPARE(s.file(u"sklep.cfg"_s), crlf({u"hero2.boh"_s, u" 2 "_s}));
}

void TestFightEnd::sixteenBitCeilings_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("kills");
    QTest::addColumn<int>("endurance");
    // This column is qint16 so that it matches the QFETCH below and the dice field it sets.
    QTest::addColumn<qint16>("high");
    QTest::addColumn<int>("pointsAfter");
    QTest::addColumn<int>("killsAfter");
    QTest::addColumn<int>("enduranceAfter");

    // The goblins pay 1.747.
    QTest::newRow("points at the ceiling") << 32767 << 0 << 30 << qint16(6) << 32767 << 1 << 31;
    // 32766 plus the goblins' 1.747 stops at the ceiling of 32767, and the kill counter still
    // rises to 1.
    QTest::newRow("points one below") << 32766 << 0 << 30 << qint16(6) << 32767 << 1 << 31;
    QTest::newRow("kill counter at the ceiling") << 0 << 32767 << 30 << qint16(6) << 2 << 32767 << 31;
    QTest::newRow("regeneration at the ceiling") << 0 << 0 << 32767 << qint16(6) << 2 << 1 << 32767;
    // (32767 / 2 x 1 + 1) / 10 x 1.66 + 1: a 16-bit sum of the dice ends.
    QTest::newRow("dice ends beyond 16 bits") << 0 << 0 << 30 << qint16(32000) << 2721 << 1 << 31;
}

void TestFightEnd::sixteenBitCeilings()
{
    QFETCH(int, points);
    QFETCH(int, kills);
    QFETCH(int, endurance);
    QFETCH(qint16, high);
    QFETCH(int, pointsAfter);
    QFETCH(int, killsAfter);
    QFETCH(int, enduranceAfter);

    HeroRecord hero = fighter();
    hero.Points = qint16(points);
    hero.Kills[4] = qint16(kills);
    hero.StatValue[0] = 32767;
    Ending s(heroes(1), hero);
    s->Hero.CurEndurance = qint16(endurance);
    // With high at 6 the low end is set back to 1, giving one die from 1 to 6; with 32000 the
    // range is 1000 to 32000, one die, no bonus.
    s->Monster.Damage = {1000, high, 1, 0};
    if (high == 6)
        s->Monster.Damage.Low = 1;
    s->TargetIndex = -1;
    s.roll(1, 1, 4);
    s->click(u"NastTura"_s);

    // Points, kills and endurance each stay within 16 bits, and the end still hands over to the
    // shop.
    QCOMPARE(s->Hero.Points, pointsAfter);
    QCOMPARE(s->Hero.Kills[4], killsAfter);
    QCOMPARE(s->Hero.CurEndurance, enduranceAfter);
    QCOMPARE(s.windows.ops, kToShop);
}

QTEST_GUILESS_MAIN(TestFightEnd)
#include "tst_fightend.moc"
