/*
 * Drives PrefightModel, the window between the shop and the fight, through Form_Load and clicks,
 * with scripted generator values so every roll is known. Scene writes the three input files:
 * pref.cfg naming the hero file, the lowest and highest monster number and the catalogue; the hero
 * file; and monsters.cfg. Window wires the model to a recording window manager and sound player,
 * so opened windows and played music can be checked. Tests read the model's controls by name and
 * index and, after "Zakoncz", the hero file and fight.cfg it writes. Bad input must end in an
 * alert naming the file, and a failed write in an alert saying which file changed.
 */
#include "catalogues/monsters.h"
#include "combat/prefightmodel.h"
#include "datafiles/textfile.h"
#include "heroes/herorecord.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QStringDecoder>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

// Lets QTest data columns and QFETCH carry the obstacle kind.
Q_DECLARE_METATYPE(pel::test::WriteObstacle::Kind)

namespace {

// A hero whose every field differs from its neighbours, so a line written
// in the wrong place shows.
HeroRecord sampleHero()
{
    HeroRecord h;
    h.Imie = u"Bożydar Żółć"_s;
    h.Points = 7;
    h.HeroClass = u"Czarownik"_s;
    h.CurEndurance = 18;
    h.CurMagic = 6;
    h.StatLevel = {6, 5, 3, 3, 2, 3, 2};
    // Maximum Wytrzymałość 20, Pancerz 4, Moc 6, Szybkość 12 and Regeneracja 3, in the order the
    // window shows them; Szybkość 12 becomes the starting initiative.
    h.StatValue = {20, 4, 6, 12, 3};
    h.DamageMod = {1, 6, 1, 2};
    h.Lives = 3;
    h.OwnedWW[0] = true;
    h.PercentWW[0] = 45;
    h.FlatWW[3] = 5;
    h.OwnedSS[2] = true;
    h.PercentSS[2] = 55;
    h.SpellBought[0] = true;
    h.SpellBought[9] = true;
    h.Grenades = 2;
    h.AmmoRounds = 20;
    h.SpecialBought[1] = true;
    h.Items[2] = 3; // the level of "Czar Leczniczy"
    h.TurnNumber = 5;
    h.LastSpell = u"Leczenie"_s;
    h.LastWeapon = u"Nóż"_s;
    // Counters 0 and 44 are the first and the last of the kill counters.
    h.Kills[0] = 2;
    h.Kills[44] = 1;
    return h;
}

// Speed 12 equals the hero's Szybkość, so by default the monsters strike first; Damage 2k6+3 shows
// an average of 11.
MonsterRecord beast(const QString& name = u"Ropuch Błotny"_s)
{
    MonsterRecord m;
    m.GroupSize = 3;
    m.Name = name;
    m.Picture = u"potwory\\07.bmp"_s;
    m.Speed = 12;
    m.Damage = {1, 6, 2, 3};
    m.Endurance = 12;
    m.Armour = 2;
    return m;
}

// announced is separate from the records, so a catalogue can announce more records than it holds.
QByteArray catalogueBytes(const QVector<MonsterRecord>& monsters, int announced)
{
    TextFileWriter w;
    w.number(qint16(announced));
    for (const MonsterRecord& m : monsters)
        writeMonster(w, m);
    return w.bytes(u"monsters.cfg"_s);
}

// Numbers go through the writer's own form, so pref.cfg lines look as the game writes them.
QString num(int v) { return TextFileWriter::numberForm(qint16(v)); }

// The files the shop leaves behind for the pre-fight window.
struct Scene {
    HeroRecord hero = sampleHero();
    QVector<MonsterRecord> monsters{beast()};
    // The inclusive range of one-based monster numbers to draw from.
    int lowest = 1, highest = 1;

    void write(const WorkingDir& wd) const
    {
        wd.write(u"pref.cfg"_s, crlf({u"hero1.boh"_s, num(lowest), num(highest), u"monsters.cfg"_s}));
        wd.write(u"hero1.boh"_s, heroFileBytes(hero, u"hero1.boh"_s));
        // The game's catalogue holds a monster for each of the 45 kill
        // counters; the records a test does not name are plain beasts.
        QVector<MonsterRecord> all = monsters;
        while (all.size() < MonsterCatalogue::MinimumCount)
            all << beast(u"Zapas %1"_s.arg(all.size() + 1));
        wd.write(u"monsters.cfg"_s, catalogueBytes(all, int(all.size())));
    }
};

// The generator value that makes RollRange(low, high) come out as `value`.
float face(int low, int high, int value) { return high == low ? 0.0f : float(value - low) / float(high - low); }
// Worked values: d6(4) = (4 - 1) / 5 = 0.6 and face(4, 9, 7) = 3 / 5 = 0.6; a one-number range
// gives 0.
float d6(int value) { return face(1, 6, value); }

struct Window {
    RecordingWindowManager windows;
    RecordingSoundPlayer* music = new RecordingSoundPlayer;
    // Members are built in declaration order, so windows and music exist before m takes them; m
    // owns the player through unique_ptr, while music stays a raw pointer for reading what was
    // played.
    PrefightModel m{windows, std::unique_ptr<SoundPlayer>(music)};
};

// Selects by text rather than by row, because rows shift as items run out; fails naming the text
// if it is not listed.
void pick(PrefightModel& m, const QString& list, const QString& text)
{
    const int row = int(m.at(list).items.indexOf(text));
    QVERIFY2(row >= 0, qPrintable(text));
    m.picked(list, row);
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringDecoder dec("windows-1250");
    QStringList lines = QString(dec(bytes)).split(u"\r\n"_s);
    lines.removeLast();
    return lines;
}

QString text(const PrefightModel& m, const QString& name) { return m.at(name).text; }

} // namespace

Q_DECLARE_METATYPE(pel::DiceSpec)

class TestPrefight : public QObject {
    Q_OBJECT

private slots:
    void load();
    void drawnMonster_data();
    void drawnMonster();
    void averageDamage_data();
    void averageDamage();
    void noPicture();
    void lists_data();
    void lists();
    void items_data();
    void items();
    void twoFish();
    void tabakaAndRabarbar();
    void lastBaton();
    void initiativeSaturates();
    void spells_data();
    void spells();
    void firstStrike_data();
    void firstStrike();
    void zakonczWritesHeroThenFight();
    void untouchedHeroRoundTrips();
    void heroSheet();
    void badInput_data();
    void badInput();
    void failedWrites_data();
    void failedWrites();
};

void TestPrefight::load()
{
    WorkingDir wd;
    Scene s;
    s.write(wd);
    // The single value is used up by the monster draw; with lowest = highest = 1 only number 1 can
    // come out.
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    // The tabak read-out already holds 0 before Form_Load.
    QCOMPARE(text(w.m, u"tabak"_s), u"0"_s);
    w.m.Form_Load();

    QCOMPARE(w.m.alert(), QString());
    QCOMPARE(w.music->played, QStringList{u"guit\\hard2.wav"_s});
    // Form_Load seeds the generator once and draws only for the monster.
    QCOMPARE(dice.seeds.size(), 1);
    QCOMPARE(dice.draws, 1);
    QCOMPARE(w.m.HeroFile, u"hero1.boh"_s);
    QCOMPARE(w.m.MonsterFile, u"monsters.cfg"_s);
    QCOMPARE(w.m.Hero, s.hero);

    QCOMPARE(text(w.m, u"Moname"_s), u"Ropuch Błotny"_s);
    const QStringList monstat{u"12"_s, u"11"_s, u"12"_s, u"2"_s}; // 2k6+3 averages 11
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.m.at(u"Monstat"_s, i).text, monstat[i]);
    QCOMPARE(w.m.at(u"Potwór"_s).picture, u"potwory\\07.bmp"_s);
    QVERIFY(w.m.at(u"Potwór"_s).visible);

    // The heads of the hero's values: five statistics, then the initiative.
    const QStringList heads{u"Wytrzymałość"_s, u"Pancerz"_s,     u"Moc"_s,
                            u"Szybkość"_s,     u"Regeneracja"_s, u"Twoja Inicjatywa"_s};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.m.at(u"label4"_s, i).text, heads[i]);
    // There are exactly six heads.
    QVERIFY(!w.m.has(u"label4_6"_s));
    const QStringList stats{u"20"_s, u"4"_s, u"6"_s, u"12"_s, u"3"_s};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(w.m.at(u"stat"_s, i).text, stats[i]);
    QCOMPARE(w.m.at(u"cur"_s, 0).text, u"18"_s);
    QCOMPARE(w.m.at(u"cur"_s, 1).text, u"6"_s);
    // The initiative starts at Szybkość 12 when the hero has no initiative item.
    QCOMPARE(text(w.m, u"Inic"_s), u"12"_s);
    QCOMPARE(w.m.Initiative, qint16(12));

    // The initial state of every showing.
    QCOMPARE(text(w.m, u"historia"_s), QString());
    QVERIFY(!w.m.at(u"tabak"_s).visible);
    QCOMPARE(text(w.m, u"Koszt"_s), u"0"_s);
    QCOMPARE(w.m.at(u"Czary"_s).currentRow, -1);
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, -1);
    QCOMPARE(w.m.TabakaBonus, qint16(0));
    QCOMPARE(w.m.ImmortalRounds, qint16(0));
    QVERIFY(w.m.at(u"Zakoncz"_s).enabled);
    // Loading opens no window and writes no fight.cfg.
    QVERIFY(w.windows.ops.isEmpty());
    QVERIFY(!wd.exists(u"fight.cfg"_s));
}

void TestPrefight::drawnMonster_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("number");

    // Both ends of each range can be drawn; 45 is the catalogue's last record.
    QTest::newRow("1 to 5, low end") << 1 << 5 << 1;
    QTest::newRow("1 to 5, high end") << 1 << 5 << 5;
    QTest::newRow("27 to 33, inside") << 27 << 33 << 30;
    QTest::newRow("42 to 45, last record") << 42 << 45 << 45;
}

void TestPrefight::drawnMonster()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, number);

    WorkingDir wd;
    Scene s;
    s.monsters.clear();
    for (int i = 0; i < 45; ++i)
        s.monsters << beast(u"Stwór %1"_s.arg(i + 1));
    s.lowest = lowest;
    s.highest = highest;
    s.write(wd);
    ScriptedRandom dice({face(lowest, highest, number)});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    QCOMPARE(w.m.alert(), QString());
    // MonsterIndex is zero-based: number 30 gives index 29.
    QCOMPARE(w.m.MonsterIndex, qint16(number - 1));
    QCOMPARE(text(w.m, u"Moname"_s), u"Stwór %1"_s.arg(number));
    QCOMPARE(w.m.MonsterCount, qint16(45));
}

void TestPrefight::averageDamage_data()
{
    QTest::addColumn<DiceSpec>("damage");
    QTest::addColumn<QString>("shown");

    // The middle of a die goes to the even neighbour on a half.
    QTest::newRow("1k6: 3.5 gives 4") << DiceSpec{1, 6, 1, 0} << u"4"_s;
    QTest::newRow("1k4: 2.5 gives 2") << DiceSpec{1, 4, 1, 0} << u"2"_s;
    QTest::newRow("1k8: 4.5 gives 4") << DiceSpec{1, 8, 1, 0} << u"4"_s;
    QTest::newRow("1k10: 5.5 gives 6") << DiceSpec{1, 10, 1, 0} << u"6"_s;
    // Each die's average is rounded on its own, then multiplied by the count and the bonus added:
    // 2k6+3 gives 4 × 2 + 3 = 11, and 3k8-2 gives 4 × 3 - 2 = 10.
    QTest::newRow("2k6+3") << DiceSpec{1, 6, 2, 3} << u"11"_s;
    QTest::newRow("3k8-2") << DiceSpec{1, 8, 3, -2} << u"10"_s;
    // With no dice only the bonus shows.
    QTest::newRow("2 to 7, no dice") << DiceSpec{2, 7, 0, 5} << u"5"_s;
    // low + high is 65534, beyond qint16, yet the average 32767 must show.
    QTest::newRow("sum past 16 bits") << DiceSpec{32767, 32767, 1, 0} << u"32767"_s;
}

void TestPrefight::averageDamage()
{
    QFETCH(DiceSpec, damage);
    QFETCH(QString, shown);

    WorkingDir wd;
    Scene s;
    s.monsters[0].Damage = damage;
    s.write(wd);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    QCOMPARE(w.m.at(u"Monstat"_s, 1).text, shown);
}

// A monster without a picture file leaves the picture box empty rather
// than showing the placeholder as if it were the monster.
void TestPrefight::noPicture()
{
    WorkingDir wd;
    Scene s;
    s.monsters[0].Picture.clear();
    s.write(wd);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    QCOMPARE(w.m.alert(), QString());
    // An empty picture hides the Potwór box.
    QVERIFY(!w.m.at(u"Potwór"_s).visible);
}

void TestPrefight::lists_data()
{
    QTest::addColumn<QVector<int>>("spells");  // owned spell numbers
    QTest::addColumn<QVector<int>>("counters"); // Items 0 to 16
    QTest::addColumn<QStringList>("spellList");
    QTest::addColumn<QStringList>("itemList");
    QTest::addColumn<QString>("initiative");

    const QVector<int> none(17, 0);
    // With nothing owned, both lists are empty and the initiative is Szybkość 12.
    QTest::newRow("nothing") << QVector<int>{} << none << QStringList{} << QStringList{} << u"12"_s;
    // Spells appear in a fixed order whatever order they come in. Items[1] of 3 is not listed and
    // raises the initiative once by 10000, to 10012. Items[2] lists Czar Leczniczy.
    QTest::newRow("everything, several of each")
        << QVector<int>{9, 0, 3} << QVector<int>{2, 3, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1}
        << QStringList{u"Leczenie"_s, u"Autostart"_s, u"Czar Leczniczy"_s}
        << QStringList{u"Zatruta Ryba"_s,    u"Rabarbar de'Cur"_s,    u"Tabaka"_s,
                       u"Krzepiący Baton"_s, u"Lampa Tor Bemliego"_s, u"Nieśmiertelność"_s}
        << u"10012"_s;
    // Spells 1, 2 and 8 list nothing, counters 8 to 16 name no item, and Czar Leczniczy at level
    // -1 is not listed.
    QVector<int> unlisted(17, 1);
    unlisted[0] = unlisted[1] = unlisted[3] = unlisted[4] = unlisted[5] = unlisted[6] = unlisted[7] = 0;
    unlisted[2] = -1;
    QTest::newRow("counters of no item, level below 1") << QVector<int>{1, 2, 8} << unlisted << QStringList{}
                                                      << QStringList{} << u"12"_s;
    QVector<int> some = none;
    some[4] = 1;
    // A counter of 32767 still lists Nieśmiertelność.
    some[7] = 32767;
    QTest::newRow("Autostart, Tabaka and Nieśmiertelność")
        << QVector<int>{9} << some << QStringList{u"Autostart"_s} << QStringList{u"Tabaka"_s, u"Nieśmiertelność"_s}
        << u"12"_s;
}

void TestPrefight::lists()
{
    QFETCH(QVector<int>, spells);
    QFETCH(QVector<int>, counters);
    QFETCH(QStringList, spellList);
    QFETCH(QStringList, itemList);
    QFETCH(QString, initiative);

    WorkingDir wd;
    Scene s;
    s.hero.SpellBought = {};
    for (int spell : spells)
        s.hero.SpellBought[spell] = true;
    for (int i = 0; i < 17; ++i)
        s.hero.Items[i] = qint16(counters[i]);
    s.write(wd);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    QCOMPARE(w.m.at(u"Czary"_s).items, spellList);
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, itemList);
    QCOMPARE(text(w.m, u"Inic"_s), initiative);
    QCOMPARE(w.m.Hero.Items[1], qint16(0)); // the initiative item is used up at once
}

void TestPrefight::items_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QVector<int>>("faces");
    QTest::addColumn<QString>("shown"); // control that shows the effect, empty for none
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("log");

    // The hero: Wytrzymałość 18 of 20, Pancerz 4, Szybkość 12; the monster's Wytrzymałość 12.
    QTest::newRow("Zatruta Ryba") << u"Zatruta Ryba"_s << 0 << QVector<int>{3, 4} << u"Monstat_2"_s << u"5"_s
                                  << u"Podłożyłem zatrutą rybę( 7) "_s;
    // Rabarbar draws nothing and restores the current Wytrzymałość, 18, to the maximum of 20.
    QTest::newRow("Rabarbar de'Cur") << u"Rabarbar de'Cur"_s << 3 << QVector<int>{} << u"cur_0"_s << u"20"_s
                                     << u"Spożyłem Rabarbar de'Cur"_s;
    // 4 + 4 = 8 bonus; tabak shows Pancerz 4 + 8 = 12.
    QTest::newRow("Tabaka") << u"Tabaka"_s << 4 << QVector<int>{4, 4} << u"tabak"_s << u"12"_s
                            << u"Spożyłem Tabakę( 8) "_s;
    // The Baton raises the initiative by 10000, from 12 to 10012.
    QTest::newRow("Krzepiący Baton") << u"Krzepiący Baton"_s << 5 << QVector<int>{} << u"Inic"_s << u"10012"_s
                                     << u"Spożyłem Krzepiący Baton"_s;
    // The Lampa changes no read-out, only the log.
    QTest::newRow("Lampa Tor Bemliego") << u"Lampa Tor Bemliego"_s << 6 << QVector<int>{} << QString() << QString()
                                        << u"Wykorzystałem Lampę Tor Bemliego"_s;
    // One d6 face gives the immortal rounds, here 3.
    QTest::newRow("Nieśmiertelność") << u"Nieśmiertelność"_s << 7 << QVector<int>{3} << QString() << QString()
                                     << u"Stałem się nieśmiertelny (rund: 3)"_s;
}

// One use out of two: the effect, the log entry, and the item stays picked.
void TestPrefight::items()
{
    QFETCH(QString, item);
    QFETCH(int, counter);
    QFETCH(QVector<int>, faces);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    QFETCH(QString, log);

    WorkingDir wd;
    Scene s;
    s.hero.Items[counter] = 2;
    s.write(wd);
    // The first value goes to the monster draw; the item's faces follow.
    ScriptedRandom dice({0.0f});
    for (int f : faces)
        dice.push(d6(f));
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    const QMap<QString, Control> before = w.m.controls();
    pick(w.m, u"Przedmioty"_s, item);
    const int row = w.m.at(u"Przedmioty"_s).currentRow;
    w.m.click(u"Uzyj"_s);

    // Each item draws exactly as many values as its row lists.
    QCOMPARE(dice.draws, 1 + int(faces.size()));
    QCOMPARE(text(w.m, u"historia"_s), log);
    // A counter of 2 drops to 1, so the item stays listed and selected.
    QCOMPARE(w.m.Hero.Items[counter], qint16(1));
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, QStringList{item});
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, row);
    // Only the named read-out changes (and the log, and tabak's visibility).
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString name = it.key();
        if (name == shown || name == u"historia"_s || name == u"Przedmioty"_s)
            continue;
        QCOMPARE(w.m.at(name).text, it->text);
    }
    if (!shown.isEmpty()) {
        QCOMPARE(text(w.m, shown), value);
        QVERIFY(w.m.at(shown).visible);
    }
    QCOMPARE(w.m.TabakaBonus, qint16(item == u"Tabaka"_s ? 8 : 0));
    QCOMPARE(w.m.ImmortalRounds, qint16(item == u"Nieśmiertelność"_s ? 3 : 0));
}

void TestPrefight::twoFish()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[0] = 2;
    s.write(wd);
    const QByteArray catalogue = wd.read(u"monsters.cfg"_s);
    // Values in order: the monster, the first fish 3 + 4, the second fish 4 + 5.
    ScriptedRandom dice({0.0f, d6(3), d6(4), d6(4), d6(5)});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Zatruta Ryba"_s);
    w.m.click(u"Uzyj"_s);
    QCOMPARE(w.m.at(u"Monstat"_s, 2).text, u"5"_s);
    w.m.click(u"Uzyj"_s);
    // 5 - 9 = -4; the Wytrzymałość goes below zero without a floor.
    QCOMPARE(w.m.at(u"Monstat"_s, 2).text, u"-4"_s);
    QCOMPARE(text(w.m, u"historia"_s), u"Podłożyłem zatrutą rybę( 7) Podłożyłem zatrutą rybę( 9) "_s);
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, QStringList{});
    // The last fish removes the item and clears the selection.
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, -1);

    w.m.click(u"Zakoncz"_s);
    QCOMPARE(linesOf(wd.read(u"fight.cfg"_s)).value(12), u"-4 "_s);
    // The poison lives only in fight.cfg; the catalogue file is not touched.
    QCOMPARE(wd.read(u"monsters.cfg"_s), catalogue);
}

void TestPrefight::tabakaAndRabarbar()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[3] = 1;
    s.hero.Items[4] = 3;
    s.hero.CurEndurance = 5;
    s.write(wd);
    // After the monster, Rabarbar draws nothing, and the two Tabaka uses roll 2 + 3 = 5 and 3 + 3
    // = 6.
    ScriptedRandom dice({0.0f, d6(2), d6(3), d6(3), d6(3)});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Rabarbar de'Cur"_s);
    w.m.click(u"Uzyj"_s);
    // Current Wytrzymałość 5 is raised straight to the maximum 20.
    QCOMPARE(w.m.at(u"cur"_s, 0).text, u"20"_s);
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, QStringList{u"Tabaka"_s});
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, -1);

    pick(w.m, u"Przedmioty"_s, u"Tabaka"_s);
    w.m.click(u"Uzyj"_s);
    // Pancerz 4 + 5 = 9; after the second use, 4 + 5 + 6 = 15.
    QCOMPARE(text(w.m, u"tabak"_s), u"9"_s);
    w.m.click(u"Uzyj"_s);
    QCOMPARE(text(w.m, u"tabak"_s), u"15"_s);
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, QStringList{u"Tabaka"_s});
    // A Tabaka left over keeps its row selected.
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, 0);
    QCOMPARE(w.m.Hero.Items[4], qint16(1));
    // Rabarbar's entry has no trailing space, so the next entry follows it directly.
    QCOMPARE(text(w.m, u"historia"_s), u"Spożyłem Rabarbar de'CurSpożyłem Tabakę( 5) Spożyłem Tabakę( 6) "_s);
}

void TestPrefight::lastBaton()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[5] = 1;
    s.write(wd);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Krzepiący Baton"_s);
    w.m.click(u"Uzyj"_s);
    QCOMPARE(text(w.m, u"Inic"_s), u"10012"_s);
    QCOMPARE(w.m.at(u"Przedmioty"_s).items, QStringList{});
    QCOMPARE(w.m.at(u"Przedmioty"_s).currentRow, -1);
    // With nothing selected, Uzyj changes nothing: no raise, no count change, no log.
    w.m.click(u"Uzyj"_s);
    QCOMPARE(w.m.Initiative, qint16(10012));
    QCOMPARE(w.m.Hero.Items[5], qint16(0));
    QCOMPARE(text(w.m, u"historia"_s), u"Spożyłem Krzepiący Baton"_s);
}

// Four raises of 10000 would pass the 16-bit limit: the initiative stays at
// the highest value there is.
void TestPrefight::initiativeSaturates()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[1] = 1;
    s.hero.Items[5] = 3;
    s.monsters[0].Speed = 32767;
    s.write(wd);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Krzepiący Baton"_s);
    // 10012, 20012 and 30012, then 40012 is held at 32767.
    const QStringList shown{u"20012"_s, u"30012"_s, u"32767"_s};
    for (const QString& expected : shown) {
        w.m.click(u"Uzyj"_s);
        QCOMPARE(text(w.m, u"Inic"_s), expected);
    }
    QCOMPARE(w.m.Initiative, qint16(32767));
    w.m.click(u"Zakoncz"_s);
    // 32767 against Speed 32767 is a tie.
    QCOMPARE(linesOf(wd.read(u"fight.cfg"_s)).value(0), u" 1 "_s); // a tie: the monsters strike first
}

void TestPrefight::spells_data()
{
    QTest::addColumn<QString>("spell"); // empty: nothing picked
    QTest::addColumn<int>("magic");
    QTest::addColumn<int>("endurance");
    QTest::addColumn<QVector<int>>("faces");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("cur0");
    QTest::addColumn<QString>("cur1");
    QTest::addColumn<QString>("initiative");
    QTest::addColumn<QString>("log");

    // The hero: maximum Wytrzymałość 20, Szybkość 12, "Czar Leczniczy" at level 3.
    QTest::newRow("Leczenie up to the maximum")
        << u"Leczenie"_s << 6 << 18 << QVector<int>{5} << u"1"_s << u"20"_s << u"5"_s << u"12"_s
        << u"Rzuciłem Leczenie( 5) "_s;
    // 5 + 2 + 3 + 4 = 14; Moc drops from 6 to 4.
    QTest::newRow("Czar Leczniczy at level 3: 2k6 + 4")
        << u"Czar Leczniczy"_s << 6 << 5 << QVector<int>{2, 3} << u"2"_s << u"14"_s << u"4"_s << u"12"_s
        << u"Rzuciłem Czar Leczniczy( 9) "_s;
    // 10 + 6 + 6 + 4 = 26, capped at 20; Moc equal to the cost of 2 is enough and falls to 0.
    QTest::newRow("Czar Leczniczy with exactly its cost")
        << u"Czar Leczniczy"_s << 2 << 10 << QVector<int>{6, 6} << u"2"_s << u"20"_s << u"0"_s << u"12"_s
        << u"Rzuciłem Czar Leczniczy( 16) "_s;
    // Cost 3; a d6 of 4 raises the initiative from 12 to 16.
    QTest::newRow("Autostart") << u"Autostart"_s << 6 << 18 << QVector<int>{4} << u"3"_s << u"18"_s << u"3"_s
                               << u"16"_s << u"Rzuciłem Autostart( 4) "_s;
    // Moc below the cost: no draw, no change and no log, though Koszt still shows the cost.
    QTest::newRow("Autostart with 2 Moc") << u"Autostart"_s << 2 << 18 << QVector<int>{} << u"3"_s << u"18"_s
                                          << u"2"_s << u"12"_s << QString();
    QTest::newRow("Leczenie without Moc") << u"Leczenie"_s << 0 << 18 << QVector<int>{} << u"1"_s << u"18"_s
                                          << u"0"_s << u"12"_s << QString();
    // With no spell picked, Koszt shows 0 and Rzuc does nothing.
    QTest::newRow("nothing picked") << QString() << 6 << 18 << QVector<int>{} << u"0"_s << u"18"_s << u"6"_s
                                    << u"12"_s << QString();
}

void TestPrefight::spells()
{
    QFETCH(QString, spell);
    QFETCH(int, magic);
    QFETCH(int, endurance);
    QFETCH(QVector<int>, faces);
    QFETCH(QString, cost);
    QFETCH(QString, cur0);
    QFETCH(QString, cur1);
    QFETCH(QString, initiative);
    QFETCH(QString, log);

    WorkingDir wd;
    Scene s;
    s.hero.CurMagic = qint16(magic);
    s.hero.CurEndurance = qint16(endurance);
    s.write(wd);
    // The first value goes to the monster draw; the spell's faces follow.
    ScriptedRandom dice({0.0f});
    for (int f : faces)
        dice.push(d6(f));
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    QCOMPARE(w.m.at(u"Czary"_s).items, (QStringList{u"Leczenie"_s, u"Autostart"_s, u"Czar Leczniczy"_s}));
    if (!spell.isEmpty())
        pick(w.m, u"Czary"_s, spell);
    // Koszt is updated as soon as a spell is picked, before any cast.
    QCOMPARE(text(w.m, u"Koszt"_s), cost);
    w.m.click(u"Rzuc"_s);
    // A refused cast draws nothing.
    QCOMPARE(dice.draws, 1 + int(faces.size()));
    QCOMPARE(w.m.at(u"cur"_s, 0).text, cur0);
    QCOMPARE(w.m.at(u"cur"_s, 1).text, cur1);
    QCOMPARE(text(w.m, u"Inic"_s), initiative);
    QCOMPARE(text(w.m, u"historia"_s), log);
    QCOMPARE(w.m.Hero.CurMagic, qint16(cur1.toInt()));
}

void TestPrefight::firstStrike_data()
{
    QTest::addColumn<int>("speed"); // the hero's Szybkość
    QTest::addColumn<int>("monsterSpeed");
    QTest::addColumn<int>("autostart"); // 0: not cast
    QTest::addColumn<QString>("line1");

    // The hero strikes first only when the initiative exceeds the monster's Speed.
    QTest::newRow("a tie: the monsters") << 12 << 12 << 0 << u" 1 "_s;
    QTest::newRow("one above: the hero") << 13 << 12 << 0 << u" 0 "_s;
    QTest::newRow("one below: the monsters") << 11 << 12 << 0 << u" 1 "_s;
    // Autostart rolling 1 makes the initiative 13 against 12.
    QTest::newRow("a tie broken by Autostart 1") << 12 << 12 << 1 << u" 0 "_s;
}

void TestPrefight::firstStrike()
{
    QFETCH(int, speed);
    QFETCH(int, monsterSpeed);
    QFETCH(int, autostart);
    QFETCH(QString, line1);

    WorkingDir wd;
    Scene s;
    s.hero.StatValue[3] = qint16(speed);
    s.monsters[0].Speed = qint16(monsterSpeed);
    s.write(wd);
    ScriptedRandom dice({0.0f});
    if (autostart > 0)
        dice.push(d6(autostart));
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    if (autostart > 0) {
        pick(w.m, u"Czary"_s, u"Autostart"_s);
        w.m.click(u"Rzuc"_s);
    }
    w.m.click(u"Zakoncz"_s);
    QCOMPARE(linesOf(wd.read(u"fight.cfg"_s)).value(0), line1);
}

// "Zakończ" after a preparation: the hero file carries exactly the used
// items, the spent Moc and the healing; fight.cfg the monster as poisoned.
void TestPrefight::zakonczWritesHeroThenFight()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[0] = 1; // Zatruta Ryba
    s.hero.Items[1] = 3; // the initiative item
    s.hero.Items[4] = 2; // Tabaka
    s.hero.Items[7] = 1; // Nieśmiertelność
    s.hero.Items[12] = 9; // no item: kept as read
    s.monsters.clear();
    for (int i = 0; i < 9; ++i)
        s.monsters << beast(u"Stwór %1"_s.arg(i + 1));
    // Monster 7's Speed 10013 is one above the hero's 10012.
    s.monsters[6].Speed = 10013;
    s.lowest = 4;
    s.highest = 9;
    s.write(wd);
    const QStringList heroBefore = linesOf(wd.read(u"hero1.boh"_s));
    // Monster number 7 (index 6); fish 3 + 4 = 7 leaves Wytrzymałość 5; Tabaka 4 + 4 = 8;
    // Nieśmiertelność 3 rounds; Leczenie 1 heals 18 to 19. fight.cfg must carry 8, 3, 5 and index
    // 6.
    ScriptedRandom dice({face(4, 9, 7), d6(3), d6(4), d6(4), d6(4), d6(3), d6(1)});
    ScopedGenerator g(dice);
    Window w;
    w.windows.loaded << windows::Fight; // a fight window left over is started afresh
    w.m.Form_Load();
    for (const QString& item : {u"Zatruta Ryba"_s, u"Tabaka"_s, u"Nieśmiertelność"_s}) {
        pick(w.m, u"Przedmioty"_s, item);
        w.m.click(u"Uzyj"_s);
    }
    pick(w.m, u"Czary"_s, u"Leczenie"_s);
    w.m.click(u"Rzuc"_s);
    // 1 + 2 + 2 + 1 + 1 = 7 values used.
    QCOMPARE(dice.draws, 7);
    w.m.click(u"Zakoncz"_s);

    QCOMPARE(w.m.alert(), QString());
    // The Fight window loaded beforehand is unloaded before being shown.
    QCOMPARE(w.windows.ops,
             (QStringList{u"hide Prefight"_s, u"unload Fight"_s, u"show Fight"_s, u"unload Prefight"_s}));
    QStringList hero = heroBefore;
    // Items counter n sits at list index 95 + n; Tabaka goes from 2 to 1, and Items[12] keeps its
    // 9.
    hero[3] = u" 19 "_s;  // Wytrzymałość 18 + 1
    hero[4] = u" 5 "_s;   // Moc 6 - 1
    hero[95] = u" 0 "_s;  // Zatruta Ryba
    hero[96] = u" 0 "_s;  // the initiative item
    hero[99] = u" 1 "_s;  // Tabaka
    hero[102] = u" 0 "_s; // Nieśmiertelność
    QCOMPARE(linesOf(wd.read(u"hero1.boh"_s)), hero);
    // Besides the lines, the bytes must match, so the CRLF endings are kept exactly.
    QCOMPARE(wd.read(u"hero1.boh"_s), crlf(hero));
    // Initiative 12 + 10000 against Speed 10013: the monsters strike first.
    QCOMPARE(wd.read(u"fight.cfg"_s),
             crlf({u" 1 "_s, u"hero1.boh"_s, u" 8 "_s, u" 3 "_s, u" 3 "_s, u"Stwór 7"_s, u"potwory\\07.bmp"_s,
                   u" 10013 "_s, u" 1 "_s, u" 6 "_s, u" 2 "_s, u" 3 "_s, u" 5 "_s, u" 2 "_s, u" 6 "_s}));
}

// Without any action, and with no initiative item, the hero file comes back
// byte for byte.
void TestPrefight::untouchedHeroRoundTrips()
{
    WorkingDir wd;
    Scene s;
    s.write(wd);
    const QByteArray before = wd.read(u"hero1.boh"_s);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    w.m.click(u"Zakoncz"_s);
    QCOMPARE(wd.read(u"hero1.boh"_s), before);
    // No Fight window was loaded, so none is unloaded.
    QCOMPARE(w.windows.ops, (QStringList{u"hide Prefight"_s, u"show Fight"_s, u"unload Prefight"_s}));
    QCOMPARE(linesOf(wd.read(u"fight.cfg"_s)).mid(2, 2), (QStringList{u" 0 "_s, u" 0 "_s}));
}

void TestPrefight::heroSheet()
{
    WorkingDir wd;
    Scene s;
    s.hero.Items[5] = 1;
    s.write(wd);
    const QByteArray before = wd.read(u"hero1.boh"_s);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Krzepiący Baton"_s);
    w.m.click(u"Uzyj"_s);
    // The second click unloads the open sheet before loading it again.
    w.m.click(u"Heroshow"_s);
    w.m.click(u"Heroshow"_s);
    QCOMPARE(w.windows.ops,
             (QStringList{u"load FHero"_s, u"show FHero"_s, u"unload FHero"_s, u"load FHero"_s, u"show FHero"_s}));
    QCOMPARE(wd.read(u"hero1.boh"_s), before); // the sheet reads what the shop saved
}

void TestPrefight::badInput_data()
{
    QTest::addColumn<QString>("file");     // the file to spoil
    QTest::addColumn<QByteArray>("bytes"); // its content; empty: missing
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QString>("named"); // the file the message names
    QTest::addColumn<int>("line");      // and its line, 0 for none

    const QByteArray hero = heroFileBytes(sampleHero(), u"hero1.boh"_s);
    QVector<MonsterRecord> three(3, beast());
    QVector<MonsterRecord> all(45, beast());
    QVector<MonsterRecord> many(46, beast());

    QTest::newRow("pref.cfg missing") << u"pref.cfg"_s << QByteArray() << 1 << 1 << u"pref.cfg"_s << 0;
    QTest::newRow("pref.cfg short") << u"pref.cfg"_s << crlf({u"hero1.boh"_s, u" 1 "_s}) << 1 << 1 << u"pref.cfg"_s
                                    << 3;
    QTest::newRow("hero file missing") << u"hero1.boh"_s << QByteArray() << 1 << 1 << u"hero1.boh"_s << 0;
    QTest::newRow("hero file short") << u"hero1.boh"_s << crlf(linesOf(hero).mid(0, 100)) << 1 << 1
                                     << u"hero1.boh"_s << 101;
    QTest::newRow("catalogue missing") << u"monsters.cfg"_s << QByteArray() << 1 << 1 << u"monsters.cfg"_s << 0;
    QTest::newRow("catalogue short") << u"monsters.cfg"_s << catalogueBytes(three, 45) << 1 << 1
                                     << u"monsters.cfg"_s << 32;
    // A count of 3 is below the 45 required, which is refused at the count line.
    QTest::newRow("fewer than 45 monsters") << u"monsters.cfg"_s << catalogueBytes(three, 3) << 1 << 1
                                            << u"monsters.cfg"_s << 1;
    // Number 46 of a 45-record catalogue is blamed on the catalogue's count line.
    QTest::newRow("drawn beyond the catalogue") << u"monsters.cfg"_s << catalogueBytes(all, 45) << 46 << 46
                                                << u"monsters.cfg"_s << 1;
    QTest::newRow("drawn number 0") << u"monsters.cfg"_s << catalogueBytes(all, 45) << 0 << 0 << u"pref.cfg"_s
                                    << 2;
    QTest::newRow("drawn beyond the kill counters") << u"monsters.cfg"_s << catalogueBytes(many, 46) << 46 << 46
                                                    << u"pref.cfg"_s << 3;
}

// The players are told which file is at fault, and the window writes nothing
// and opens nothing whatever is clicked.
void TestPrefight::badInput()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QString, named);
    QFETCH(int, line);

    WorkingDir wd;
    Scene s;
    // Gives Uzyj and Rzuc something they could act on, so their clicks being ignored means
    // something.
    s.hero.Items[5] = 2;
    s.hero.SpellBought[0] = true;
    s.lowest = lowest;
    s.highest = highest;
    s.write(wd);
    // The file is removed first and rewritten only for non-empty bytes, so an empty entry leaves
    // it missing.
    QDir(wd.path()).remove(file);
    if (!bytes.isEmpty())
        wd.write(file, bytes);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();

    const QString alert = w.m.alert();
    QVERIFY2(alert.contains(named), qPrintable(alert));
    if (line > 0)
        QVERIFY2(alert.contains(u"wiersz %1"_s.arg(line)), qPrintable(alert));
    QVERIFY(!w.m.at(u"Zakoncz"_s).enabled);
    // The music plays even when loading fails.
    QCOMPARE(w.music->played, QStringList{u"guit\\hard2.wav"_s});

    const QByteArray heroBefore = wd.read(u"hero1.boh"_s);
    w.m.click(u"Uzyj"_s);
    w.m.click(u"Rzuc"_s);
    w.m.click(u"Zakoncz"_s);
    // After a failed load, the three clicks open nothing and write nothing.
    QVERIFY(w.windows.ops.isEmpty());
    QVERIFY(!wd.exists(u"fight.cfg"_s));
    QCOMPARE(wd.read(u"hero1.boh"_s), heroBefore);
}

void TestPrefight::failedWrites_data()
{
    QTest::addColumn<int>("failing"); // 0 the hero file, 1 fight.cfg
    QTest::addColumn<WriteObstacle::Kind>("kind");

    // Eight rows: each obstacle kind against each of the two files.
    for (int failing = 0; failing < 2; ++failing) {
        for (const auto kind : {WriteObstacle::NoSpace, WriteObstacle::InputOutput, WriteObstacle::Folder,
                                WriteObstacle::FolderAtRename})
            QTest::addRow("%s, %s", failing ? "fight.cfg" : "hero file", WriteObstacle::kindName(kind))
                << failing << kind;
    }
}

// A "Zakończ" that cannot write both files leaves the window open with the
// preparation as it stands and the message naming the file; clicked again
// once the cause is gone it writes both whole and goes on to the fight. An
// item used before is spent once.
void TestPrefight::failedWrites()
{
    QFETCH(int, failing);
    QFETCH(WriteObstacle::Kind, kind);

    WorkingDir wd;
    Scene s;
    s.hero.Items[5] = 1;
    s.write(wd);
    const QByteArray oldHero = wd.read(u"hero1.boh"_s);
    const QByteArray oldFight = crlf({u"an earlier fight"_s});
    wd.write(u"fight.cfg"_s, oldFight);
    ScriptedRandom dice({0.0f});
    ScopedGenerator g(dice);
    Window w;
    w.m.Form_Load();
    pick(w.m, u"Przedmioty"_s, u"Krzepiący Baton"_s);
    w.m.click(u"Uzyj"_s);
    // After two clicks the expected files show the Baton spent once, Items[5] at 0, and the
    // initiative at 10012.
    HeroRecord spent = s.hero;
    spent.Items[5] = 0;
    const QByteArray hero = heroFileBytes(spent, u"hero1.boh"_s);
    const QByteArray fight = fightCfgBytes(fightCfgFor(10012, u"hero1.boh"_s, 0, 0, beast(), 0));

    const QString file = failing ? u"fight.cfg"_s : u"hero1.boh"_s;
    {
        WriteObstacle obstacle(kind, file);
        w.m.click(u"Zakoncz"_s);
        const QString alert = w.m.alert();
        QVERIFY2(alert.startsWith(u"Nie można zapisać pliku %1: %2. "_s.arg(file, obstacle.why())), qPrintable(alert));
        // hero1.boh is already written only when the obstacle is on fight.cfg and strikes at
        // rename; in every other row both files stay as they were.
        const bool heroWritten = obstacle.atRename() && failing == 1;
        QVERIFY2(alert.contains(heroWritten ? u"Plik hero1.boh jest już zapisany, a plik fight.cfg pozostał bez zmian"_s
                                            : u"Pliki hero1.boh i fight.cfg pozostały bez zmian"_s),
                 qPrintable(alert));
        obstacle.remove();
        QVERIFY(w.windows.ops.isEmpty());
        QVERIFY(w.m.at(u"Zakoncz"_s).enabled);
        QCOMPARE(wd.read(u"hero1.boh"_s), heroWritten ? hero : oldHero);
        QCOMPARE(wd.read(u"fight.cfg"_s), oldFight);
    }

    // The alert is cleared so the retry's alert is checked on its own.
    w.m.setAlert(QString());
    w.m.click(u"Zakoncz"_s);
    QCOMPARE(w.m.alert(), QString());
    QCOMPARE(w.windows.ops, (QStringList{u"hide Prefight"_s, u"show Fight"_s, u"unload Prefight"_s}));
    QCOMPARE(wd.read(u"hero1.boh"_s), hero);
    QCOMPARE(wd.read(u"fight.cfg"_s), fight);
    // The folder holds only the four files, with nothing else left behind by the failed attempt.
    QCOMPARE(entriesIn(wd.path()), (QStringList{u"fight.cfg"_s, u"hero1.boh"_s, u"monsters.cfg"_s, u"pref.cfg"_s}));
}

QTEST_GUILESS_MAIN(TestPrefight)
#include "tst_prefight.moc"
