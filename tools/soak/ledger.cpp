/*
 * Records successive looks at a game folder and checks each change against the single steps the
 * game can take. observeFolder enters the folder, keeps the raw bytes of each game file it can
 * read, and parses them, collecting parse errors. judge compares a new look with the ledger's last
 * one and names the step: start, departure, end of preparation, end of a fight, or end of game. It
 * lists every rule the change broke, and on every return it stores the new look as the ledger's
 * last. Ledger::save and Ledger::load persist the ledger in numbered generation folders, chosen by
 * a pointer file.
 */
#include "ledger.h"

#include "catalogues/monsters.h"
#include "datafiles/dataerror.h"
#include "datafiles/windownames.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pel::soak {
namespace {

// Window names as the wznow record stores them; judge and checkInPlay compare the record's Window
// against these to tell which screen the game is on.
const QString kShop = pel::windows::CTsklep;
const QString kPrefight = pel::windows::Prefight;
const QString kFight = pel::windows::Fight;

// Turns the C-string FileName of a cfg type into the QString key used in Observed::bytes.
QString nameOf(const char* file) { return QLatin1String(file); }

// Total kills over all monsters, the sum of the per-monster counters.
int killsOf(const HeroRecord& h)
{
    int sum = 0;
    for (qint16 k : h.Kills)
        sum += k;
    return sum;
}

// Fights a hero has finished since the game started: each win counts a kill
// (but the last, which ends the game), each loss takes a life.
int fightsDone(const HeroRecord& h, const HeroStart& b) { return (killsOf(h) - b.kills) + (b.lives - h.Lives); }

// The reward of a won fight as the fight pays it, for a monster armour
// `armour` at its end.
qint16 rewarded(const HeroRecord& hero, const MonsterRecord& m, int armour)
{
    // Group factor: a lone monster gives 1.0, a group of four gives 3 × 0.33 + 1 = 1.99.
    const double f = double(qint16(m.GroupSize - 1)) * 0.33 + 1.0;
    // Low and high damage are summed and clamped to the 16-bit range before halving. Example: Low
    // 2, High 6, Count 1, armour 0, group 1 gives 8/2 = 4, then 4, then 4, then 0.4, then 0.4,
    // then 1.4.
    double x = double(std::clamp(int(m.Damage.Low) + int(m.Damage.High), -32768, 32767));
    x = x / 2.0;
    x = x * double(m.Damage.Count);
    x = x + double(armour);
    x = x / 10.0;
    x = x * f;
    x = x + 1.0;
    // Class bonus. Awanturnik scales by 1.45 and rounds: 1.4 becomes 2.03, which rounds to 2.
    // Ryzykant triples without rounding here: 1.4 becomes 4.2. Other classes keep x unchanged.
    if (hero.HeroClass == QLatin1String("Awanturnik"))
        x = std::nearbyint(x * 1.45);
    else if (hero.HeroClass == QLatin1String("Ryzykant"))
        x = x * 3.0;
    // The new total is clamped to ±40000 and rounded to nearest, then clamped to the qint16 range
    // so the cast cannot wrap. With 10 points and x = 1.4, the reward is 11.
    const double points = std::nearbyint(std::clamp(double(hero.Points) + x, -40000.0, 40000.0));
    return qint16(std::clamp(points, -32768.0, 32767.0));
}

// Joins the names for a finding's trailer, or gives "none" for an empty list.
QString listed(const QStringList& names) { return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", ")); }

// One-line summary of a hero, used when the game ends with a hero still able to play.
QString heroLine(const HeroRecord& h)
{
    return QStringLiteral("points %1, lives %2, endurance %3, turn %4, kills %5")
        .arg(h.Points)
        .arg(h.Lives)
        .arg(h.CurEndurance)
        .arg(h.TurnNumber)
        .arg(killsOf(h));
}

// Files changed between two looks, and whether they lie within `allowed`.
QStringList changedFiles(const Observed& a, const Observed& b)
{
    QStringList changed;
    for (const QString& name : gameFileNames()) {
        // A file counts as changed if it appeared, vanished, or its bytes differ. A file missing
        // from both looks yields an empty value on each side, so it counts as unchanged.
        if (a.bytes.contains(name) != b.bytes.contains(name) || a.bytes.value(name) != b.bytes.value(name))
            changed << name;
    }
    return changed;
}

// Names in `changed` that `allowed` does not list, kept in `changed`'s order.
QStringList outside(const QStringList& changed, const QStringList& allowed)
{
    QStringList extra;
    for (const QString& name : changed) {
        if (!allowed.contains(name))
            extra << name;
    }
    return extra;
}

// What must hold of one look at a game in play, whatever came before.
void checkInPlay(const Ledger& l, const Observed& now, QStringList& findings)
{
    // Without the record or gra.cfg nothing else can be checked, so one finding is given and the
    // check stops.
    if (!now.wznow) {
        findings << QStringLiteral("the game in play has no record (wznow.cfg is missing)");
        return;
    }
    if (!now.gra) {
        findings << QStringLiteral("the game in play has no gra.cfg");
        return;
    }
    const QStringList& order = now.gra->HeroFiles;
    // An empty order leaves no hero whose turn it is, so nothing more is checked.
    if (order.isEmpty())
        return;
    const QString first = order.first();
    QString visitor;
    // The visitor is the hero named by the cfg of the window the record opens. If that cfg was not
    // read, visitor stays empty and the mismatch reports "nobody".
    if (now.wznow->Window == kShop && now.sklep)
        visitor = now.sklep->HeroFile;
    else if (now.wznow->Window == kPrefight && now.pref)
        visitor = now.pref->HeroFile;
    else if (now.wznow->Window == kFight && now.fight)
        visitor = now.fight->HeroFile;
    if (visitor != first)
        findings << QStringLiteral("the files disagree: the record opens %1 for %2, but gra.cfg gives the turn to %3")
                        .arg(now.wznow->Window, visitor.isEmpty() ? QStringLiteral("nobody") : visitor, first);
    // Every hero in the order must be among the starting heroes and must not have fallen earlier.
    for (const QString& h : order) {
        if (l.fallen.contains(h))
            findings << QStringLiteral("%1 fell for good, and gra.cfg has him play again").arg(h);
        if (!l.starting.contains(h))
            findings << QStringLiteral("%1 plays, and he did not start this game").arg(h);
    }
    // Turns: each destination raises a hero's turn number once, each fight
    // ends in a kill or a lost life; the one on his way to a fight is a
    // turn ahead. Who played more goes later in the order, by one fight at most.
    const bool onTheWay = now.wznow->Window == kPrefight || now.wznow->Window == kFight;
    // `previous` holds the most fights done by any hero earlier in the order. `least` and `most`
    // start beyond any real count, so the first hero counted sets both.
    int previous = -1;
    int least = 1 << 30, most = -1;
    for (const QString& h : order) {
        // Heroes whose file did not parse, or who have no start record, are left out of the turn
        // checks.
        if (!now.heroes.contains(h) || !l.base.contains(h))
            continue;
        const HeroRecord& hero = now.heroes[h];
        const HeroStart& b = l.base[h];
        const int done = fightsDone(hero, b);
        // Example: a hero started at turn 3 with 3 lives and 0 kills, and now has 2 kills and 2
        // lives, so done is 3. As the first hero in prefight or fight, he is expected at 3 + 3 + 1
        // = 7.
        const int expected = b.turn + done + (onTheWay && h == first ? 1 : 0);
        if (hero.TurnNumber != expected)
            findings << QStringLiteral("%1: turn number %2, but %3 fights finished since his turn %4 at the start%5")
                            .arg(h)
                            .arg(hero.TurnNumber)
                            .arg(done)
                            .arg(b.turn)
                            .arg(onTheWay && h == first ? QStringLiteral(" and one under way") : QString());
        // Along gra.cfg's order, the fights done must never decrease.
        if (done < previous)
            findings << QStringLiteral("the turn order is broken: %1 has finished %2 fights, fewer than the hero before "
                                       "him in gra.cfg (%3)")
                            .arg(h)
                            .arg(done)
                            .arg(previous);
        previous = std::max(previous, done);
        least = std::min(least, done);
        most = std::max(most, done);
    }
    // A spread over one fight means someone was passed over. For example, counts 2, 2, 4 are
    // reported.
    if (most - least > 1)
        findings << QStringLiteral("a hero's turn was skipped: the heroes in play have finished between %1 and %2 fights")
                        .arg(least)
                        .arg(most);
}

// Points and turn number are compared only when asked. Lives and kills are always compared. Kills
// are compared per monster but reported as totals.
void compareHero(const QString& h, const HeroRecord& a, const HeroRecord& b, bool points, bool turn, QStringList& bad)
{
    if (points && a.Points != b.Points)
        bad << QStringLiteral("%1's points went from %2 to %3").arg(h).arg(a.Points).arg(b.Points);
    if (turn && a.TurnNumber != b.TurnNumber)
        bad << QStringLiteral("%1's turn number went from %2 to %3").arg(h).arg(a.TurnNumber).arg(b.TurnNumber);
    if (a.Lives != b.Lives)
        bad << QStringLiteral("%1's lives went from %2 to %3").arg(h).arg(a.Lives).arg(b.Lives);
    if (a.Kills != b.Kills)
        bad << QStringLiteral("%1's kills went from %2 to %3").arg(h).arg(killsOf(a)).arg(killsOf(b));
}

// Leaving the shop for the preparation: pref.cfg must name the hero, his turn rises by exactly
// one, and his lives and kills stay put. Points are not checked here.
void judgeDestination(const Observed& a, const Observed& b, const QString& h, QStringList& bad)
{
    if (!b.pref || b.pref->HeroFile != h)
        bad << QStringLiteral("pref.cfg does not name %1, who left the shop").arg(h);
    const HeroRecord& ha = a.heroes[h];
    const HeroRecord& hb = b.heroes[h];
    if (hb.TurnNumber != ha.TurnNumber + 1)
        bad << QStringLiteral("%1's turn number went from %2 to %3 on one departure").arg(h).arg(ha.TurnNumber).arg(hb.TurnNumber);
    compareHero(h, ha, hb, false, false, bad);
}

void judgeZakoncz(const Observed& a, const Observed& b, const QString& h, const QString& monsterFile, QStringList& bad)
{
    // The rest reads fight.cfg, so the check stops when it is missing or names someone else.
    if (!b.fight || b.fight->HeroFile != h) {
        bad << QStringLiteral("fight.cfg does not name %1, who ended the preparation").arg(h);
        return;
    }
    const HeroRecord& ha = a.heroes[h];
    const HeroRecord& hb = b.heroes[h];
    // Points and turn number must not move while preparing.
    compareHero(h, ha, hb, true, true, bad);
    // Items can only be used up. The drop in an item's count is the number of uses checked below.
    for (int i = 0; i < int(ha.Items.size()); ++i) {
        if (hb.Items[i] > ha.Items[i])
            bad << QStringLiteral("%1's item %2 went up from %3 to %4 in the preparation").arg(h).arg(i).arg(ha.Items[i]).arg(hb.Items[i]);
    }
    // Each item used shows in the fight once: snuff's armour bonus is two
    // dice of 1 to 6 a use, immortality 1 to 6 rounds, the poisoned fish two
    // dice of the monster's endurance.
    auto within = [&](const QString& what, int value, int uses, int low, int high) {
        // The allowed range scales with uses, so zero uses demands exactly zero. Two uses of snuff
        // allow 4 to 24.
        if (value < low * uses || value > high * uses)
            bad << QStringLiteral("%1 is %2 after %3 use(s) of the item (expected %4 to %5)")
                       .arg(what)
                       .arg(value)
                       .arg(uses)
                       .arg(low * uses)
                       .arg(high * uses);
    };
    // Slot 4 is counted as snuff and slot 7 as immortality, each against the value fight.cfg
    // holds.
    within(QStringLiteral("fight.cfg's snuff bonus"), b.fight->TabakaBonus, ha.Items[4] - hb.Items[4], 2, 12);
    within(QStringLiteral("fight.cfg's immortal rounds"), b.fight->ImmortalRounds, ha.Items[7] - hb.Items[7], 1, 6);
    try {
        // The catalogue gives the drawn monster's full endurance, so the fish's harm is that minus
        // the endurance fight.cfg holds. If the catalogue fails to read, the name and fish checks
        // are skipped without a finding.
        const MonsterCatalogue catalogue = readMonsters(monsterFile, MonsterCatalogue::PrefightCapacity);
        const int index = b.fight->MonsterIndex;
        // An index outside the catalogue skips both checks.
        if (index >= 0 && index < catalogue.Monsters.size()) {
            const MonsterRecord& drawn = catalogue.Monsters[index];
            if (drawn.Name != b.fight->Monster.Name)
                bad << QStringLiteral("fight.cfg names monster %1 as %2, the catalogue as %3")
                           .arg(index)
                           .arg(b.fight->Monster.Name, drawn.Name);
            else
                within(QStringLiteral("the poisoned fish's harm"), drawn.Endurance - b.fight->Monster.Endurance,
                       ha.Items[0] - hb.Items[0], 2, 12);
        }
    } catch (const DataError&) {
    }
}

// The end of a fight that hands over to the shop: a win, a lost life, or
// the last life lost while others play on.
QString judgeFightEnd(Ledger& l, const Observed& a, const Observed& b, const QString& h, QStringList& bad)
{
    const HeroRecord& ha = a.heroes[h];
    const HeroRecord& hb = b.heroes[h];
    const QStringList& order = a.gra->HeroFiles;
    const int count = int(order.size());
    // The winner or survivor moves from the front to the back: A B C with A fighting becomes B C
    // A.
    QStringList rotated = order.mid(1);
    rotated << h;
    // The shop that follows must hold the new order in gra.cfg and name its first hero in
    // sklep.cfg, with a shop mode from 1 to 4.
    auto expectShop = [&](const QStringList& newOrder) {
        if (!b.gra || b.gra->HeroFiles != newOrder)
            bad << QStringLiteral("gra.cfg holds %1 instead of %2")
                       .arg(b.gra ? b.gra->HeroFiles.join(QLatin1Char(' ')) : QStringLiteral("nothing"),
                            newOrder.join(QLatin1Char(' ')));
        if (!b.sklep || b.sklep->HeroFile != newOrder.value(0))
            bad << QStringLiteral("sklep.cfg does not name %1, the next to play").arg(newOrder.value(0));
        else if (b.sklep->ShopMode < 1 || b.sklep->ShopMode > 4)
            bad << QStringLiteral("sklep.cfg offers %1").arg(b.sklep->ShopMode);
    };
    // Missing from the new gra.cfg, or with no gra.cfg at all, the hero has fallen for good.
    if (!b.gra || !b.gra->HeroFiles.contains(h)) {
        // Out of the game: his last life, and others play on.
        if (count < 2)
            bad << QStringLiteral("the last hero left gra.cfg, and the game goes on");
        // Reported only when he had other than one life before and his lives count also changed.
        if (ha.Lives != 1 && hb.Lives != ha.Lives)
            bad << QStringLiteral("%1 left the game with %2 lives").arg(h).arg(ha.Lives);
        if (hb.CurEndurance > 0)
            bad << QStringLiteral("%1 left the game with endurance %2").arg(h).arg(hb.CurEndurance);
        // The order without him: A B C with A fallen becomes B C, and B is expected in the shop.
        QStringList rest = order;
        rest.removeAll(h);
        expectShop(rest);
        // Marked fallen so that checkInPlay reports him if he is ever scheduled again.
        l.fallen << h;
        return step::Fell;
    }
    expectShop(rotated);
    const int idx = a.fight->MonsterIndex;
    // A lost life leaves points and kills alone and refills endurance to StatValue[0].
    if (hb.Lives == ha.Lives - 1) {
        if (hb.Points != ha.Points)
            bad << QStringLiteral("%1 lost a life and his points went from %2 to %3").arg(h).arg(ha.Points).arg(hb.Points);
        if (hb.Kills != ha.Kills)
            bad << QStringLiteral("%1 lost a life and a kill was counted").arg(h);
        if (hb.CurEndurance != hb.StatValue[0])
            bad << QStringLiteral("%1 lost a life and goes on with endurance %2 of %3").arg(h).arg(hb.CurEndurance).arg(hb.StatValue[0]);
        return step::Death;
    }
    // Any other change of lives is reported, and the step is still counted as a win.
    if (hb.Lives != ha.Lives) {
        bad << QStringLiteral("%1's lives went from %2 to %3 in one fight").arg(h).arg(ha.Lives).arg(hb.Lives);
        return step::Won;
    }
    // Won: one kill of the monster fought, and its reward once.
    std::array<qint16, 45> kills = ha.Kills;
    // An index outside 0 to 44 leaves the expected kills as they were, so any kill counted is
    // reported.
    if (idx >= 0 && idx < 45)
        ++kills[idx];
    if (hb.Kills != kills)
        bad << QStringLiteral("%1 won, and his kills went from %2 to %3 (one kill of monster %4 expected)")
                   .arg(h)
                   .arg(killsOf(ha))
                   .arg(killsOf(hb))
                   .arg(idx + 1);
    // The monster's armour at the end of the fight is not kept. Every armour between 0 and its
    // starting armour is therefore tried: armour 3 tries 0 to 3, armour -2 tries -2 to 0.
    const MonsterRecord& m = a.fight->Monster;
    QList<int> possible;
    for (int armour = std::min<int>(m.Armour, 0); armour <= std::max<int>(m.Armour, 0); ++armour) {
        const int p = rewarded(ha, m, armour);
        if (!possible.contains(p))
            possible << p;
    }
    // Rewards never fall as armour rises, so `possible` runs from lowest to highest and the
    // message can give its first and last as a range.
    if (!possible.contains(hb.Points))
        bad << QStringLiteral("%1 won against %2 and his points went from %3 to %4; the reward allows %5")
                   .arg(h, m.Name)
                   .arg(ha.Points)
                   .arg(hb.Points)
                   .arg(possible.size() == 1 ? QString::number(possible.first())
                                             : QStringLiteral("%1 to %2").arg(possible.first()).arg(possible.last()));
    // A fight does not change the turn number; only a departure does.
    if (hb.TurnNumber != ha.TurnNumber)
        bad << QStringLiteral("%1's turn number went from %2 to %3 in the fight").arg(h).arg(ha.TurnNumber).arg(hb.TurnNumber);
    return step::Won;
}

} // namespace

// Fixed list of the folder's files. Its order is the order of comparing, reading and saving.
const QStringList& gameFileNames()
{
    static const QStringList names{
        QStringLiteral("hero1.boh"), QStringLiteral("hero2.boh"), QStringLiteral("hero3.boh"),
        QStringLiteral("hero4.boh"), QStringLiteral("makehro.cfg"), QStringLiteral("gra.cfg"),
        QStringLiteral("sklep.cfg"), QStringLiteral("pref.cfg"), QStringLiteral("fight.cfg"),
        QStringLiteral("wznow.cfg"),
    };
    return names;
}

Observed observeFolder(const QString& folder)
{
    Observed o;
    // The loaders read by bare file name, so the folder becomes the current directory, which is
    // restored before returning.
    const QString previous = QDir::currentPath();
    // If the folder cannot be entered, the look has no files, and only the reason is recorded.
    if (!QDir::setCurrent(folder)) {
        o.unreadable << QStringLiteral("%1: cannot be entered").arg(folder);
        return o;
    }
    for (const QString& name : gameFileNames()) {
        QFile f(name);
        // A file that is absent or cannot be opened gets no entry in bytes, which changedFiles
        // sees as a change if it was there before.
        if (f.exists() && f.open(QIODevice::ReadOnly))
            o.bytes.insert(name, f.readAll());
    }
    // Parses a cfg only if its bytes were read. A DataError becomes a line in `unreadable` and
    // leaves that field empty.
    auto read = [&](const char* file, const std::function<void()>& load) {
        if (!o.bytes.contains(nameOf(file)))
            return;
        try {
            load();
        } catch (const DataError& e) {
            o.unreadable << QStringLiteral("%1: %2").arg(nameOf(file), e.message());
        }
    };
    // Hero slots 1 to 4 are parsed under their file names, which are the names gra.cfg uses.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("hero%1.boh").arg(i);
        if (!o.bytes.contains(name))
            continue;
        try {
            o.heroes.insert(name, Player_Load(name));
        } catch (const DataError& e) {
            o.unreadable << QStringLiteral("%1: %2").arg(name, e.message());
        }
    }
    // Each optional stays empty when its file is absent or fails to parse.
    read(GraCfg::FileName, [&] { o.gra = GraCfg::load(); });
    read(SklepCfg::FileName, [&] { o.sklep = SklepCfg::load(); });
    read(PrefCfg::FileName, [&] { o.pref = PrefCfg::load(); });
    read(FightCfg::FileName, [&] { o.fight = readFightCfg(); });
    read(WznowCfg::FileName, [&] { o.wznow = WznowCfg::load(); });
    QDir::setCurrent(previous);
    return o;
}

Verdict judge(Ledger& l, const Observed& now, const QString& monsterFile)
{
    Verdict v;
    // A copy is needed, because moveOn overwrites l.last before the checks are reported.
    const Observed a = l.last;
    for (const QString& u : now.unreadable)
        v.findings << QStringLiteral("a file of the game does not read back: %1").arg(u);
    const QStringList changed = changedFiles(a, now);
    auto moveOn = [&] { l.last = now; };

    // Once the game has ended, the only check is that no record of it comes back.
    if (l.over) {
        if (now.wznow)
            v.findings << QStringLiteral("the finished game (%1) is in the folder again: wznow.cfg names %2")
                              .arg(l.overHow, now.wznow->Window);
        moveOn();
        return v;
    }

    if (!l.started) {
        for (const QString& name : changed) {
            // Hero files saved while no game runs are noted, so each starting hero can be checked
            // for a fresh save.
            if (name.endsWith(QLatin1String(".boh")) && now.bytes.contains(name) && !l.createdBeforeStart.contains(name))
                l.createdBeforeStart << name;
        }
        // A start is seen when a record exists and either wznow.cfg or gra.cfg has changed.
        const bool started = now.wznow && (changed.contains(QStringLiteral("wznow.cfg")) || changed.contains(QStringLiteral("gra.cfg")));
        if (started) {
            v.step = step::Start;
            if (now.wznow->Window != kShop)
                v.findings << QStringLiteral("the game started at %1 instead of the shop").arg(now.wznow->Window);
            if (!now.gra || now.wznow->StartingHeroes != now.gra->HeroFiles)
                v.findings << QStringLiteral("the record's starting heroes (%1) are not gra.cfg's (%2)")
                                  .arg(now.wznow->StartingHeroes.join(QLatin1Char(' ')),
                                       now.gra ? now.gra->HeroFiles.join(QLatin1Char(' ')) : QStringLiteral("none"));
            // A start may touch only gra.cfg, sklep.cfg and wznow.cfg.
            const QStringList extra = outside(changed, {QStringLiteral("gra.cfg"), QStringLiteral("sklep.cfg"),
                                                        QStringLiteral("wznow.cfg")});
            if (!extra.isEmpty())
                v.findings << QStringLiteral("the start changed %1 as well").arg(extra.join(QStringLiteral(", ")));
            l.started = true;
            l.starting = now.wznow->StartingHeroes;
            for (const QString& h : l.starting) {
                if (!l.createdBeforeStart.contains(h))
                    v.findings << QStringLiteral("%1 joined the game, and no hero was saved in that file since the "
                                                 "folder's last game")
                                      .arg(h);
                const HeroRecord hero = now.heroes.value(h);
                // Each starting hero's turn, lives and kills at the start become the base for
                // fightsDone. A hero not read gives a default record.
                l.base.insert(h, HeroStart{hero.TurnNumber, hero.Lives, killsOf(hero)});
            }
            ++l.steps[v.step];
            checkInPlay(l, now, v.findings);
        } else if (changed.contains(QStringLiteral("gra.cfg")) || changed.contains(QStringLiteral("sklep.cfg"))) {
            v.findings << QStringLiteral("the start is torn: %1 changed, and no game is recorded")
                              .arg(changed.join(QStringLiteral(", ")));
        }
        moveOn();
        return v;
    }

    // With nothing changed, only the look's own consistency is checked.
    if (changed.isEmpty()) {
        checkInPlay(l, now, v.findings);
        moveOn();
        return v;
    }
    const QString wa = a.wznow ? a.wznow->Window : QString();
    const QString wb = now.wznow ? now.wznow->Window : QString();
    // The hero whose step this is comes first in the previous look's gra.cfg.
    const QString h = a.gra && !a.gra->HeroFiles.isEmpty() ? a.gra->HeroFiles.first() : QString();
    const QString what = QStringLiteral(" (changed: %1; record %2 -> %3)")
                             .arg(listed(changed), wa.isEmpty() ? QStringLiteral("none") : wa,
                                  wb.isEmpty() ? QStringLiteral("none") : wb);
    // Reported when the previous look lacks him (also when h is empty), or when his file is
    // present now but failed to parse.
    if (!a.heroes.contains(h) || (now.heroes.contains(h) == false && now.bytes.contains(h))) {
        v.findings << QStringLiteral("the hero in play %1 cannot be read").arg(h) + what;
        moveOn();
        return v;
    }
    QStringList bad;
    auto allowOnly = [&](const QStringList& allowed) {
        const QStringList extra = outside(changed, allowed);
        if (!extra.isEmpty())
            bad << QStringLiteral("it changed %1 as well").arg(extra.join(QStringLiteral(", ")));
    };
    const QString hw = QStringLiteral("wznow.cfg");
    // The record has vanished, which can only follow a fight.
    if (wb.isEmpty()) {
        // The end of the game: the final monster beaten, or the last hero's
        // last life gone.
        if (wa != kFight) {
            bad << QStringLiteral("the record of the game in play is gone");
        } else if (a.fight && a.fight->Monster.Name == QString::fromUtf8(kFinalMonster) && !changed.contains(h)) {
            v.step = step::Final;
            allowOnly({hw});
            l.overHow = QStringLiteral("won against Król Zagłady");
        } else {
            // The last hero's last life gone: his file may change as well.
            v.step = step::LastDeath;
            allowOnly({hw, h});
            const HeroRecord hb = now.heroes.value(h);
            if (a.gra->HeroFiles.size() != 1)
                bad << QStringLiteral("the game ended with %1 heroes in gra.cfg").arg(a.gra->HeroFiles.size());
            if (hb.CurEndurance > 0 || hb.Lives > 1)
                bad << QStringLiteral("the game ended, and %1 is %2").arg(h, heroLine(hb));
            l.fallen << h;
            l.overHow = QStringLiteral("all heroes dead");
        }
        l.over = true;
    } else if (wa == wb) {
        bad << QStringLiteral("files changed between two steps");
    } else if (wa == kShop && wb == kPrefight) {
        v.step = step::Destination;
        allowOnly({hw, h, QStringLiteral("pref.cfg")});
        if (now.heroes.contains(h))
            judgeDestination(a, now, h, bad);
    } else if (wa == kPrefight && wb == kFight) {
        v.step = step::Zakoncz;
        allowOnly({hw, h, QStringLiteral("fight.cfg")});
        if (now.heroes.contains(h))
            judgeZakoncz(a, now, h, monsterFile, bad);
    } else if (wa == kFight && wb == kShop && a.gra && a.fight) {
        allowOnly({hw, h, QStringLiteral("gra.cfg"), QStringLiteral("sklep.cfg")});
        if (now.heroes.contains(h))
            v.step = judgeFightEnd(l, a, now, h, bad);
    } else {
        bad << QStringLiteral("no single step leads there");
    }
    // Other heroes do not change in another's step.
    for (const QString& other : changed) {
        if (other.endsWith(QLatin1String(".boh")) && other != h)
            bad << QStringLiteral("%1 changed in %2's step").arg(other, h);
    }
    for (const QString& b : bad)
        v.findings << (v.step.isEmpty() ? QString() : v.step + QStringLiteral(": ")) + b + what;
    if (!v.step.isEmpty())
        ++l.steps[v.step];
    // After the game ends the record is gone, so there is nothing in play to check.
    if (!l.over)
        checkInPlay(l, now, v.findings);
    moveOn();
    return v;
}

// --- Keeping the ledger ---------------------------------------------------

namespace {

// The file in root that holds the number of the current ledger generation.
QString currentPointer(const QString& root) { return QDir(root).filePath(QStringLiteral("ledger.current")); }

} // namespace

bool Ledger::save(const QString& root) const
{
    QFile pointer(currentPointer(root));
    // A missing or garbled pointer gives generation 0.
    int generation = 0;
    if (pointer.open(QIODevice::ReadOnly))
        generation = pointer.readAll().trimmed().toInt();
    pointer.close();
    const QString old = QDir(root).filePath(QStringLiteral("ledger-%1").arg(generation));
    const QString dir = QDir(root).filePath(QStringLiteral("ledger-%1").arg(generation + 1));
    // Clears any next folder left over from an earlier save that stopped before committing.
    QDir(dir).removeRecursively();
    if (!QDir().mkpath(dir))
        return false;
    // The last look's raw files are written out so that load can observe them again.
    for (auto it = last.bytes.cbegin(); it != last.bytes.cend(); ++it) {
        QFile f(QDir(dir).filePath(it.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    QFile facts(QDir(dir).filePath(QStringLiteral("facts")));
    if (!facts.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&facts);
    // Field order here must match Ledger::load exactly.
    out << started << over << overHow << starting << fallen << steps << window << controls << createdBeforeStart;
    out << qint32(base.size());
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        out << it.key() << qint32(it->turn) << qint32(it->lives) << qint32(it->kills);
    facts.close();
    // The pointer changes only on commit, after the new folder is complete. The old folder is
    // removed only after that.
    QSaveFile next(currentPointer(root));
    if (!next.open(QIODevice::WriteOnly))
        return false;
    next.write(QByteArray::number(generation + 1));
    if (!next.commit())
        return false;
    QDir(old).removeRecursively();
    return true;
}

bool Ledger::load(const QString& root)
{
    QFile pointer(currentPointer(root));
    if (!pointer.open(QIODevice::ReadOnly))
        return false;
    // Opens the generation the pointer names. A garbled pointer reads as generation 0.
    const QString dir = QDir(root).filePath(QStringLiteral("ledger-%1").arg(pointer.readAll().trimmed().toInt()));
    QFile facts(QDir(dir).filePath(QStringLiteral("facts")));
    if (!facts.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&facts);
    in >> started >> over >> overHow >> starting >> fallen >> steps >> window >> controls >> createdBeforeStart;
    qint32 n = 0;
    in >> n;
    // The base map is cleared before refilling, since it is rebuilt entry by entry.
    base.clear();
    for (int i = 0; i < n; ++i) {
        QString name;
        qint32 turn = 0, lives = 0, kills = 0;
        in >> name >> turn >> lives >> kills;
        base.insert(name, HeroStart{turn, lives, kills});
    }
    // The last look is rebuilt by observing the saved folder as if it were a game folder.
    last = observeFolder(dir);
    // Success is judged by the stream's status. Fields read before a failure, and the last look,
    // are kept even then.
    return in.status() == QDataStream::Ok;
}

} // namespace pel::soak
