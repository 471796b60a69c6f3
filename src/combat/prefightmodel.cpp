/*
 * Runs the window where the hero prepares for a fight. The load either restores a saved
 * preparation or reads pref.cfg. It then draws a monster number in that range, loads the hero and
 * the monster catalogue, checks the draw and fills the monster, hero, spell and item panes. Using
 * items and casting change only the in-memory hero, the drawn monster and the initiative, tabaka
 * and immortality counters. Progress is saved after each outermost click and each edit made
 * outside a click. "Zakończ" puts the hero file and fight.cfg in one batch, hands it to the window
 * manager, and swaps this window for the fight window.
 */
#include "combat/prefightmodel.h"

#include "catalogues/datanames.h"
#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "dice/kosci.h"
#include "dice/numbers16.h"
#include "heroes/heroshow.h"
#include "heroes/prefcfg.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pel {
namespace {

// The hero file counts kills of monster numbers 1 to 45, and the fight
// raises the counter of the monster it was given.
constexpr int kKillCounters = 45;

// The fight window's name is passed with the batch to commitStep. It is also used to unload a
// fight window that is already loaded and to show a new one.
const QString kFight = windows::Fight;

// Average damage of one strike: the middle of one die made whole, a half
// going to the even neighbour, times the dice, plus the bonus.
int averageDamage(const DiceSpec& d)
{
    // Two dice of 1–6 with bonus 1 give (1+6)/2 = 3.5, which rounds to 4, so 4·2 + 1 = 9; for dice
    // of 1–4 the middle 2.5 rounds down to 2.
    const long middle = std::lrint((int(d.Low) + int(d.High)) / 2.0);
    return int(middle) * d.Count + d.Bonus;
}

} // namespace

PrefightModel::PrefightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> music)
    : FormModel(windows::Prefight), windows_(windows), music_(std::move(music))
{
    // Each onClick ties the click of the named control to its handler. layOut then sets every
    // control's starting text, so the window is complete before Form_Load runs.
    onClick(QStringLiteral("Zakoncz"), &PrefightModel::Zakoncz_Click);
    onClick(QStringLiteral("Heroshow"), &PrefightModel::Heroshow_Click);
    onClick(QStringLiteral("Uzyj"), &PrefightModel::Uzyj_Click);
    onClick(QStringLiteral("Czary"), &PrefightModel::Czary_Click);
    onClick(QStringLiteral("Rzuc"), &PrefightModel::Rzuc_Click);
    layOut();
}

PrefightModel::~PrefightModel() = default;

void PrefightModel::layOut()
{
    ctl(QStringLiteral("Label1")).text = tr("Przygotuj się przed walką !");
    ctl(QStringLiteral("Moname")).text = QString();
    // These four heads stand over Monstat 0 to 3, the same order ShowMonster writes speed, average
    // damage, endurance and armour in.
    const QStringList heads{tr("Szybkość"), tr("Średnie Obrażenia"),
                            tr("Wytrzymałość"), tr("Pancerz")};
    for (int i = 0; i < 4; ++i) {
        ctl(QStringLiteral("Label2"), i).text = heads[i];
        ctl(QStringLiteral("Monstat"), i).text = QStringLiteral("0");
    }
    // The first five rows stand beside stat 0 to 4, which show Hero.StatValue[0..4], so
    // StatValue[1] is armour and StatValue[3] speed. The sixth row labels Inic.
    const QStringList rows{tr("Wytrzymałość"), tr("Pancerz"),   tr("Moc"),
                           tr("Szybkość"),     tr("Regeneracja"),
                           tr("Twoja Inicjatywa")};
    for (int i = 0; i < 6; ++i)
        ctl(QStringLiteral("label4"), i).text = rows[i];
    for (int i = 0; i < 5; ++i)
        ctl(QStringLiteral("stat"), i).text = QStringLiteral("0");
    for (int i = 0; i < 2; ++i)
        ctl(QStringLiteral("cur"), i).text = QStringLiteral("0");
    Control& tabak = ctl(QStringLiteral("tabak"));
    tabak.text = QStringLiteral("0");
    // The tabak box stays hidden until Tabaka is used.
    tabak.visible = false;
    ctl(QStringLiteral("Inic")).text = QStringLiteral("0");
    ctl(QStringLiteral("Label3")).text = tr("Możliwe do rzucenia czary:");
    ctl(QStringLiteral("Czary"));
    ctl(QStringLiteral("Koszt")).text = QStringLiteral("0");
    ctl(QStringLiteral("KosztInfo"));
    ctl(QStringLiteral("Rzuc")).text = tr("Rzuć");
    ctl(QStringLiteral("Przedmioty"));
    ctl(QStringLiteral("Uzyj")).text = tr("Użyj");
    ctl(QStringLiteral("historia"));
    ctl(QStringLiteral("Zakoncz")).text = tr("Zakończ");
}

void PrefightModel::click(const QString& objectName)
{
    // busy_ counts the clicks under way. If a handler triggers another click or an edit, only one
    // save follows, made when the outermost click ends. Edits made inside a click wait for that
    // save.
    ++busy_;
    FormModel::click(objectName);
    if (--busy_ == 0)
        saveProgress();
}

void PrefightModel::edited(const QString& objectName, const QString& text)
{
    FormModel::edited(objectName, text);
    if (busy_ == 0)
        saveProgress();
}

void PrefightModel::Form_Load()
{
    // Music and the random seed are set before the restore, so both ways of loading get them.
    Music1().play(QLatin1String(Music));
    Kosci::Randomize();
    // A restored preparation brings its controls back through restoreControls, so the panes are
    // not refilled here and no new monster is drawn.
    if (restoreProgress()) {
        ready_ = true;
        return;
    }
    // Any file that cannot be read leaves the window without a monster or a
    // hero: the players are told which file, and "Zakończ" writes nothing.
    try {
        prefCfg_ = WorkDir::readFile(QLatin1String(PrefCfg::FileName));
        const PrefCfg cfg = PrefCfg::load();
        HeroFile = cfg.HeroFile;
        LowestMonster = cfg.LowestMonster;
        HighestMonster = cfg.HighestMonster;
        MonsterFile = cfg.MonsterFile;
        // The number is drawn before the catalogue is read; checkDrawnMonster tests it only once
        // MonsterCount is known.
        const int number = Kosci::RollRange(LowestMonster, HighestMonster);
        Hero = Player_Load(HeroFile);
        LoadMonsters();
        checkDrawnMonster(number);
        // The draw is 1-based and Monsters is 0-based, so number 7 is Monsters[6].
        MonsterIndex = qint16(number - 1);
    } catch (const DataError& e) {
        // ready_ stays false, so Uzyj, Rzuc, Zakończ and every save do nothing in this window.
        ctl(QStringLiteral("Zakoncz")).enabled = false;
        setAlert(e.message());
        return;
    }
    // ready_ is set before the panes are filled. FillItemList may spend the unnamed initiative
    // item, and the save below records that, so a restored preparation does not grant it a second
    // time.
    ready_ = true;
    ShowMonster();
    ShowHeroStats();
    FillSpellList();
    FillItemList();
    // The draw is kept: coming back never draws another group.
    saveProgress();
}

void PrefightModel::LoadMonsters()
{
    MonsterCatalogue catalogue = pel::readMonsters(MonsterFile, MonsterCatalogue::PrefightCapacity);
    MonsterCount = catalogue.MonsterCount;
    Monsters = std::move(catalogue.Monsters);
}

void PrefightModel::checkDrawnMonster(int number) const
{
    // The range text is built once and added to whichever of the three errors is thrown.
    const QString range = Files::tr("z zakresu %1–%2 (plik %3, wiersze 2 i 3)")
                              .arg(LowestMonster)
                              .arg(HighestMonster)
                              .arg(QLatin1String(PrefCfg::FileName));
    if (number < 1)
        throw DataError(Files::tr("Plik %1, wiersz 2: wylosowano potwora nr %2 %3, a numery potworów zaczynają "
                                       "się od 1.")
                            .arg(QLatin1String(PrefCfg::FileName))
                            .arg(number)
                            .arg(range));
    if (number > MonsterCount)
        throw DataError(Files::tr("Plik %1, wiersz 1: katalog ma %2 potworów, a wylosowano potwora nr %3 %4.")
                            .arg(MonsterFile)
                            .arg(MonsterCount)
                            .arg(number)
                            .arg(range));
    // With a range of 40–50, a catalogue of 60 and a draw of 47, the first two tests pass and this
    // one throws, because 47 is above 45.
    if (number > kKillCounters)
        throw DataError(Files::tr("Plik %1, wiersz 3: wylosowano potwora nr %2 %3, a plik bohatera liczy "
                                       "zabite potwory tylko do nr %4.")
                            .arg(QLatin1String(PrefCfg::FileName))
                            .arg(number)
                            .arg(range)
                            .arg(kKillCounters));
}

void PrefightModel::ShowMonster()
{
    const MonsterRecord& m = Monsters[MonsterIndex];
    ctl(QStringLiteral("Monstat"), 0).text = QString::number(m.Speed);
    ctl(QStringLiteral("Monstat"), 1).text = QString::number(averageDamage(m.Damage));
    ctl(QStringLiteral("Monstat"), 2).text = QString::number(m.Endurance);
    ctl(QStringLiteral("Monstat"), 3).text = QString::number(m.Armour);
    ctl(QStringLiteral("Moname")).text = shownDataName(m.Name);
    // The view loads the picture and says so when it cannot; with no file
    // named the box shows nothing at all.
    Control& picture = ctl(QStringLiteral("Potwór"));
    picture.picture = m.Picture;
    picture.visible = !m.Picture.isEmpty();
}

void PrefightModel::ShowHeroStats()
{
    for (int i = 0; i < 5; ++i)
        ctl(QStringLiteral("stat"), i).text = QString::number(Hero.StatValue[i]);
    ctl(QStringLiteral("cur"), 0).text = QString::number(Hero.CurEndurance);
    ctl(QStringLiteral("cur"), 1).text = QString::number(Hero.CurMagic);
    // Initiative is reset here to the hero's speed. ShowHeroStats must run before FillItemList,
    // whose item raise would otherwise be lost.
    Initiative = Hero.StatValue[3];
    showInitiative();
}

void PrefightModel::FillSpellList()
{
    Control& spells = ctl(QStringLiteral("Czary"));
    spells.items.clear();
    spells.currentRow = -1;
    // CzarLeczniczy is known by its level, an item counter.
    for (const SpellRow& spell : spellRows()) {
        const bool known =
            spell.id == SpellId::CzarLeczniczy ? Hero.Items[2] > 0 : Hero.SpellBought[int(spell.id)];
        // A spell is listed only if it may be cast before a fight and the hero knows it.
        if (spell.beforeFight && known)
            spells.items << shownName(spell.id);
    }
}

void PrefightModel::FillItemList()
{
    Control& items = ctl(QStringLiteral("Przedmioty"));
    items.items.clear();
    items.currentRow = -1;
    // Zatruta Ryba comes first in the list; the other items follow in the order of
    // prefightItemRows.
    if (Hero.Items[rowOf(PrefightItemId::ZatrutaRyba).counter] > 0)
        items.items << shownName(PrefightItemId::ZatrutaRyba);
    // The unnamed initiative item works by itself, once, whatever the count.
    if (Hero.Items[1] > 0) {
        // Because the counter is set to 0, the refills that Uzyj_Click triggers do not raise
        // initiative again.
        raiseInitiative(10000);
        Hero.Items[1] = 0;
    }
    for (const PrefightItemRow& item : prefightItemRows()) {
        if (item.id != PrefightItemId::ZatrutaRyba && Hero.Items[item.counter] > 0)
            items.items << shownName(item.id);
    }
}

void PrefightModel::Zakoncz_Click()
{
    if (!ready_)
        return;
    // The hero file and fight.cfg are one step: both are whole before either
    // replaces the old one, and a "Zakończ" that could not write them leaves
    // the preparation as it stands, to be ended again once the cause is gone.
    WorkDir::FileBatch files;
    try {
        // The hero file is kept across power cuts, while fight.cfg is kept only for this run. Any
        // DataError raised while building or committing the batch leaves the window as it is.
        files.add(HeroFile, heroFileBytes(Hero, HeroFile), WorkDir::Keep::AcrossPowerCuts);
        StartFight(files);
        windows_.commitStep(std::move(files), kFight);
    } catch (const DataError& e) {
        setAlert(e.message());
        return;
    }
    // The flag is set before anything is unloaded. click() saves after this handler returns, and
    // the flag makes that save do nothing.
    handedOver_ = true;
    windows_.hide(name());
    // A fight window already loaded is unloaded first, so the one shown is newly loaded.
    if (windows_.isLoaded(kFight))
        windows_.unload(kFight);
    windows_.show(kFight);
    windows_.unload(name());
}

void PrefightModel::StartFight(WorkDir::FileBatch& files)
{
    // The monster passed is the in-memory record, so endurance lost to Zatruta Ryba carries into
    // the fight.
    const FightCfg cfg =
        fightCfgFor(Initiative, HeroFile, TabakaBonus, ImmortalRounds, Monsters[MonsterIndex], MonsterIndex);
    files.add(QLatin1String(FightCfg::FileName), fightCfgBytes(cfg), WorkDir::Keep::ForThisRun);
}

void PrefightModel::Heroshow_Click() { openHeroSheet(windows_); }

// Items and spells.

QString PrefightModel::pickedText(const QString& list) const
{
    const Control& c = at(list);
    // A row of -1, or one past the list after a refill, gives an empty string, which matches no
    // name.
    return c.currentRow >= 0 && c.currentRow < c.items.size() ? c.items[c.currentRow] : QString();
}

void PrefightModel::log(const QString& entry) { ctl(QStringLiteral("historia")).text += entry; }

void PrefightModel::showInitiative() { ctl(QStringLiteral("Inic")).text = QString::number(Initiative); }

// Four raises of 10000 in one preparation would pass the 16-bit limit; the
// hero then simply has the highest initiative there is.
void PrefightModel::raiseInitiative(int by)
{
    // An initiative of 30000 raised by 10000 stops at 32767.
    Initiative = saturate16(Initiative + by);
    showInitiative();
}

void PrefightModel::Uzyj_Click()
{
    if (!ready_)
        return;
    const std::optional<PrefightItemId> item = fromShownName<PrefightItemId>(pickedText(QStringLiteral("Przedmioty")));
    // A name that matches no pre-fight item does nothing and spends nothing.
    if (!item)
        return;
    const int counter = rowOf(*item).counter;
    QString entry;
    switch (*item) {
    case PrefightItemId::ZatrutaRyba: {
        // Two dice of 1–6 give a loss of 2 to 12 endurance.
        const int roll = Kosci::RollDice(1, 6, 2);
        MonsterRecord& m = Monsters[MonsterIndex];
        // Only the in-memory monster changes. Its record is kept in the saved progress and passed
        // on to fight.cfg.
        m.Endurance = saturate16(m.Endurance - roll);
        ctl(QStringLiteral("Monstat"), 2).text = QString::number(m.Endurance);
        entry = tr("Podłożyłem zatrutą rybę(%1) ").arg(withSign(roll));
        break;
    }
    case PrefightItemId::RabarbarDeCur:
        Hero.CurEndurance = Hero.StatValue[0];
        ctl(QStringLiteral("cur"), 0).text = QString::number(Hero.CurEndurance);
        entry = tr("Spożyłem Rabarbar de'Cur");
        break;
    case PrefightItemId::Tabaka: {
        const int roll = Kosci::RollDice(1, 6, 2);
        TabakaBonus = saturate16(TabakaBonus + roll);
        Control& tabak = ctl(QStringLiteral("tabak"));
        tabak.visible = true;
        // The box shows armour plus the total tabaka bonus; with armour 3 and rolls of 4 and 7 it
        // reads 14.
        tabak.text = QString::number(int(Hero.StatValue[1]) + TabakaBonus);
        entry = tr("Spożyłem Tabakę(%1) ").arg(withSign(roll));
        break;
    }
    case PrefightItemId::KrzepiacyBaton:
        raiseInitiative(10000);
        entry = tr("Spożyłem Krzepiący Baton");
        break;
    case PrefightItemId::LampaTorBemliego:
        entry = tr("Wykorzystałem Lampę Tor Bemliego");
        break;
    case PrefightItemId::Niesmiertelnosc: {
        // Adds 1 to 6 rounds to ImmortalRounds, which is passed on to fight.cfg.
        const int roll = Kosci::RollRange(1, 6);
        ImmortalRounds = saturate16(ImmortalRounds + roll);
        entry = tr("Stałem się nieśmiertelny (rund:%1)").arg(withSign(roll));
        break;
    }
    }
    // The list holds only items the hero has, so a counter never goes below 0.
    --Hero.Items[counter];
    // When the last item of a kind is used, the list is rebuilt: the item drops out and the
    // selection is cleared.
    if (Hero.Items[counter] <= 0)
        FillItemList();
    log(entry);
}

namespace {

// The spells the pre-fight list offers, by the picked name; none for another.
std::optional<SpellId> castable(const QString& picked)
{
    const std::optional<SpellId> spell = fromShownName<SpellId>(picked);
    // A known spell that cannot be cast before a fight gives nothing, just like an unknown name.
    return spell && rowOf(*spell).beforeFight ? spell : std::nullopt;
}

} // namespace

void PrefightModel::Czary_Click()
{
    Control& cost = ctl(QStringLiteral("Koszt"));
    cost.text = QStringLiteral("0");
    // The cost field falls back to 0 when nothing castable is picked.
    if (const std::optional<SpellId> spell = castable(pickedText(QStringLiteral("Czary"))))
        cost.text = QString::number(rowOf(*spell).moc);
}

void PrefightModel::Rzuc_Click()
{
    if (!ready_)
        return;
    const std::optional<SpellId> spell = castable(pickedText(QStringLiteral("Czary")));
    // A cast the hero cannot pay for does nothing and spends nothing.
    if (!spell || Hero.CurMagic < rowOf(*spell).moc)
        return;
    Hero.CurMagic = qint16(Hero.CurMagic - rowOf(*spell).moc);
    int roll = 0;
    // The healing spell at level 3 rolls two dice of 1–6 plus 2·(3−1), so 6 to 16; at level 1 it
    // rolls the two dice alone. Every other spell rolls 1 to 6.
    if (spell == SpellId::CzarLeczniczy)
        roll = saturate16(Kosci::RollDice(1, 6, 2) + 2 * (int(Hero.Items[2]) - 1));
    else
        roll = Kosci::RollRange(1, 6);
    if (spell == SpellId::Autostart) {
        raiseInitiative(roll);
    } else {
        // Every spell other than Autostart heals, up to StatValue[0]. With endurance 18, a maximum
        // of 20 and a roll of 5, the result is 20.
        Hero.CurEndurance = saturate16(std::min(int(Hero.CurEndurance) + roll, int(Hero.StatValue[0])));
        ctl(QStringLiteral("cur"), 0).text = QString::number(Hero.CurEndurance);
    }
    ctl(QStringLiteral("cur"), 1).text = QString::number(Hero.CurMagic);
    //: the log of a cast: the spell, then the roll in brackets
    log(tr("Rzuciłem %1(%2) ").arg(shownName(*spell), withSign(roll)));
}

} // namespace pel
