/*
 * Lays out the fight window, loads a fight from fight.cfg, the hero file and the weapon catalogue,
 * and keeps the on-screen read-outs in step with the public fight variables. The constructor maps
 * control names to handlers and sets every control's design state. Form_Load then either resumes
 * from saved progress or runs the load steps in a fixed order: config, hero, weapons, the three
 * pick lists, the monsters' opening blow when they go first, the remembered picks and the
 * read-outs. click, picked and edited wrap the base dispatch so progress is written once, when the
 * outermost handler ends. A weapon pick is held as a kind, "w" or "s", plus an index into that
 * kind's table.
 */
#include "combat/fightmodel.h"

#include "catalogues/datanames.h"
#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "dice/numbers16.h"
#include "heroes/heroshow.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

namespace pel {

FightModel::FightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> sound)
    : FormModel(windows::Fight), windows_(windows), sound_(std::move(sound))
{
    // Each name is a control's object name; a click on that control runs the handler registered
    // here.
    onClick(QStringLiteral("Atak"), &FightModel::Atak_Click);
    onClick(QStringLiteral("NastTura"), &FightModel::NastTura_Click);
    onClick(QStringLiteral("Rzuc"), &FightModel::Rzuc_Click);
    onClick(QStringLiteral("Uzyj"), &FightModel::Uzyj_Click);
    onClick(QStringLiteral("Heroshow"), &FightModel::Heroshow_Click);
    onClick(QStringLiteral("CloseDMG"), &FightModel::CloseDMG_Click);
    onClick(QStringLiteral("CloseZad"), &FightModel::CloseZad_Click);
    // A pick from a list comes through click() too (FormModel::picked).
    onClick(QStringLiteral("Bron"), &FightModel::Bron_Click);
    onClick(QStringLiteral("Czar"), &FightModel::Czar_Click);
    layOut();
}

FightModel::~FightModel() = default;

void FightModel::layOut()
{
    ctl(QStringLiteral("Potwór"));
    ctl(QStringLiteral("LIle")).text = QStringLiteral("1");

    Control& damage = ctl(QStringLiteral("FDamage"));
    damage.text = tr("DAMAGE!");
    damage.visible = false;
    ctl(QStringLiteral("Label3")).text = tr("Otrzymałeś :");
    ctl(QStringLiteral("IleDMG"));
    ctl(QStringLiteral("OpisDMG"));
    ctl(QStringLiteral("CloseDMG"));

    ctl(QStringLiteral("FZad")).visible = false;
    ctl(QStringLiteral("Label4")).text = tr("Zadałeś :");
    ctl(QStringLiteral("IleZad"));
    ctl(QStringLiteral("OpisZad"));
    ctl(QStringLiteral("CloseZad"));

    ctl(QStringLiteral("Uwaga")).visible = false;

    ctl(QStringLiteral("Label1")).text = tr("Odległość :");
    ctl(QStringLiteral("Odl")).text = tr("DALEKA");
    ctl(QStringLiteral("Rzuc")).text = tr("Rzuć");
    ctl(QStringLiteral("Czar"));
    Control& mana = ctl(QStringLiteral("mana"));
    mana.text = QStringLiteral("0");
    mana.enabled = false;
    ctl(QStringLiteral("Uzyj")).text = tr("Użyj");
    ctl(QStringLiteral("Przedmiot"));
    ctl(QStringLiteral("Atak")).text = tr("Atakuj !");
    ctl(QStringLiteral("Bron"));
    ctl(QStringLiteral("Heroshow"));
    ctl(QStringLiteral("NastTura")).text = tr("Następna Tura");

    const QStringList heroHeads{
        tr("Twoje statystyki:"), tr("Wytrzymałość"), tr("Pancerz"),
        tr("Punkty Magii"),      tr("DAMAGE :"),
    };
    const QStringList monsterHeads{
        tr("Statystyki Potwora:"), tr("Wytrzymałość"), tr("Pancerz"),
        tr("Szybkość"),            tr("DAMAGE :"),
    };
    // Label2 holds ten captions, 0 to 4 for the hero column and 5 to 9 for the monster column;
    // both lists have exactly five entries, so i stays inside them.
    for (int i = 0; i < 5; ++i) {
        ctl(QStringLiteral("Label2"), i).text = heroHeads[i];
        ctl(QStringLiteral("Label2"), 5 + i).text = monsterHeads[i];
    }
    // Pstat and Mstat each have four slots: the three numeric ones start at "0" and the damage
    // slot, which later holds dice text, starts empty.
    for (int i = 0; i < 4; ++i) {
        const QString value = i < 3 ? QStringLiteral("0") : QString();
        ctl(QStringLiteral("Pstat"), i).text = value;
        ctl(QStringLiteral("Mstat"), i).text = value;
    }
}

// busy_ counts handlers under way. A handler that picks in a list calls picked, which raises the
// count again: click takes it to 1, the nested pick to 2 and back to 1 with no save, and only the
// return to 0 saves.
void FightModel::click(const QString& objectName)
{
    ++busy_;
    FormModel::click(objectName);
    if (--busy_ == 0)
        saveProgress();
}

// Does not raise busy_, so text typed while a handler runs is saved when that handler ends, and
// text typed alone is saved at once.
void FightModel::edited(const QString& objectName, const QString& text)
{
    FormModel::edited(objectName, text);
    if (busy_ == 0)
        saveProgress();
}

void FightModel::picked(const QString& objectName, int row)
{
    ++busy_;
    FormModel::picked(objectName, row);
    if (--busy_ == 0)
        saveProgress();
}

QString FightModel::shownText(const QString& list) const
{
    const Control& c = at(list);
    // Empty when the list has no pick (currentRow -1, as FillItemList leaves it) or the row is
    // outside the items.
    return c.currentRow >= 0 && c.currentRow < c.items.size() ? c.items[c.currentRow] : QString();
}

// Melee names come first, so a shown text that matches in both tables resolves to the melee name.
QString FightModel::pickedWeapon() const
{
    QStringList names;
    for (const WeaponRecord& w : WeaponsWW)
        names << w.Name;
    for (const WeaponRecord& w : WeaponsSS)
        names << w.Name;
    return dataNameShownAs(shownText(QStringLiteral("Bron")), names);
}

void FightModel::Form_Load()
{
    // Seeds the dice before either branch, so a resumed fight does not replay the rolls of an
    // earlier run.
    Kosci::Randomize();
    // A restored fight already holds its turn state, lists and picks, so the fresh defaults and
    // load steps below are skipped.
    if (restoreProgress()) {
        inPlay_ = true;
        return;
    }

    CanCast = true;
    CanShoot = true;
    CanStrike = true;
    BerserkerBlow = true;
    AmmoLoaded = false;
    ReloadNeeded = false;
    ArmourBonus = 0;
    ArmourBonusTurns = 0;
    LuckCharges = 0;
    WeaponKind.clear();
    WeaponIndex = 0;
    WeaponDice = DiceSpec();
    AttackDamage = 0;
    HeroSurvived = true;

    // The order matters: LoadFightCfg sets HeroFile, which Player_Load reads, and the catalogue
    // has to be loaded before FillOwnedWeapons names the owned weapons.
    try {
        fightCfg_ = WorkDir::readFile(QLatin1String(FightCfg::FileName));
        LoadFightCfg();
        Player_Load();
        LoadWeapons();
    } catch (const DataError& e) {
        refuseFight(e.message());
        return;
    }
    // Holds saves off while the lists fill and SelectDefaults picks through picked, which would
    // otherwise try to save after each pick.
    ++busy_;
    FillOwnedWeapons();
    FillSpellList();
    FillItemList();
    // A MonsterFirst of 1 makes the monsters strike before the hero's first turn, and their blows
    // are shown as the window opens.
    if (MonsterFirst == 1)
        MonstersAttack();
    SelectDefaults();
    RefreshStats();
    --busy_;
    // What the monsters did first is kept with the rest.
    inPlay_ = true;
    saveProgress();
}

void FightModel::refuseFight(const QString& message)
{
    setAlert(message);
    // Without the group, the hero or the weapons there is nothing to strike
    // with or at, and ending the turn would settle a fight that never ran.
    for (const char* button : {"Atak", "Rzuc", "Uzyj", "NastTura"})
        ctl(QLatin1String(button)).enabled = false;
}

void FightModel::LoadFightCfg()
{
    // The reader refuses a group outside 1 to 26 and a monster number outside
    // the 45 kill counters, so every index below stays inside the tables.
    const FightCfg cfg = pel::readFightCfg();
    MonsterFirst = cfg.MonsterFirst;
    HeroFile = cfg.HeroFile;
    TabakaBonus = cfg.TabakaBonus;
    Monster = cfg.Monster;
    // Zeroing both tables first leaves every slot past the group at 0; each slot inside the group
    // then copies the first monster's values.
    MonHP.fill(0);
    MonArm.fill(0);
    MonHP[0] = cfg.Monster.Endurance;
    MonArm[0] = cfg.Monster.Armour;
    MonsterIndex = cfg.MonsterIndex;
    // The target is the last live monster: a group of 3 gives TargetIndex 2, and RefreshStats
    // shows 3 left.
    TargetIndex = qint16(Monster.GroupSize - 1);
    for (int i = 1; i < Monster.GroupSize; ++i) {
        MonHP[i] = MonHP[0];
        MonArm[i] = MonArm[0];
    }
}

void FightModel::Player_Load() { Hero = pel::Player_Load(HeroFile); }

void FightModel::LoadWeapons()
{
    const WeaponCatalogue c = pel::readWeapons(WeaponReader::Fight);
    WeaponsWW = c.WeaponsWW;
    WeaponsSS = c.WeaponsSS;
    CountWW = qint16(c.CountWW);
    CountSS = qint16(c.CountSS);
}

void FightModel::FillOwnedWeapons()
{
    QStringList& items = ctl(QStringLiteral("Bron")).items;
    // Only the first ten owned flags of each kind are read; value() gives an empty record for a
    // slot past the catalogue, so its name is empty. Entries are appended to what the list already
    // holds.
    for (int i = 0; i < 10; ++i) {
        if (Hero.OwnedWW[i])
            items << shownDataName(WeaponsWW.value(i).Name);
    }
    for (int i = 0; i < 10; ++i) {
        if (Hero.OwnedSS[i])
            items << shownDataName(WeaponsSS.value(i).Name);
    }
}

void FightModel::FillSpellList()
{
    QStringList& items = ctl(QStringLiteral("Czar")).items;
    // CzarLeczniczy is known by its level, an item counter; the others are
    // bought on the panel.
    for (const SpellRow& spell : spellRows()) {
        // A spell is listed only when it is usable in a fight and known to the hero.
        const bool known =
            spell.id == SpellId::CzarLeczniczy ? Hero.Items[2] > 0 : Hero.SpellBought[int(spell.id)];
        if (spell.inFight && known)
            items << shownName(spell.id);
    }
}

void FightModel::FillItemList()
{
    Control& list = ctl(QStringLiteral("Przedmiot"));
    // Rebuilt from scratch, so an item whose count has reached 0 drops out of the list.
    list.items.clear();
    if (Hero.Grenades > 0)
        list.items << shownName(FightItemId::Granat);
    if (Hero.AmmoRounds > 0)
        list.items << shownName(FightItemId::Ammo);
    // No pick after a rebuild: shownText returns empty until the player or SelectDefaults picks
    // again.
    list.currentRow = -1;
}

void FightModel::pickByText(const QString& list, const QString& text)
{
    const QStringList items = at(list).items;
    int row = -1;
    // The last matching row wins; with no match the list's pick stays as it was.
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == text)
            row = i;
    }
    if (row >= 0)
        picked(list, row);
}

void FightModel::SelectDefaults()
{
    // The hero file names the last weapon as bron.cfg does.
    pickByText(QStringLiteral("Bron"), shownDataName(Hero.LastWeapon));
    // The hero file names the last spell and item as files spell them.
    const std::optional<SpellId> spell = fromFileName<SpellId>(Hero.LastSpell);
    pickByText(QStringLiteral("Czar"), spell ? shownName(*spell) : Hero.LastSpell);
    const std::optional<FightItemId> item = fromFileName<FightItemId>(Hero.LastItem);
    pickByText(QStringLiteral("Przedmiot"), item ? shownName(*item) : Hero.LastItem);
}

// Works on a copy, so Hero keeps the names it read while the file gets the ones on screen.
HeroRecord FightModel::withPicks(HeroRecord hero) const
{
    const QString spell = shownText(QStringLiteral("Czar"));
    const std::optional<SpellId> spellId = fromShownName<SpellId>(spell);
    // A name the vocabulary does not know is written as it is shown.
    hero.LastSpell = spellId ? fileName(*spellId) : spell;
    const QString item = shownText(QStringLiteral("Przedmiot"));
    const std::optional<FightItemId> itemId = fromShownName<FightItemId>(item);
    hero.LastItem = itemId ? fileName(*itemId) : item;
    hero.LastWeapon = pickedWeapon();
    return hero;
}

// The picks on screen go to the file; the record keeps what it read.
void FightModel::Player_Save() { pel::Player_Save(HeroFile, withPicks(Hero)); }

QString FightModel::weaponDamageText() const
{
    // Clamped to 0 to 9, the slots the per-weapon flat and percent bonuses are read from.
    const int i = qBound(0, int(WeaponIndex), 9);
    // One pattern, not pieces run together, so the read-out turns back into
    // the dice as files spell them (shell/filetexts.h).
    if (WeaponKind == QLatin1String("w")) {
        //: damage of a melee weapon: the hero's modifier, the weapon's dice, flat and percent bonus
        return tr("%1+%2+%3+%4%")
            .arg(Kosci::DiceText(Hero.DamageMod), Kosci::DiceText(WeaponDice), withSign(Hero.FlatWW[i]),
                 withSign(Hero.PercentWW[i]));
    }
    //: damage of a ranged weapon: its dice, flat and percent bonus
    return tr("%1+%2+%3%")
        .arg(Kosci::DiceText(WeaponDice), withSign(Hero.FlatSS[i]), withSign(Hero.PercentSS[i]));
}

void FightModel::RefreshStats()
{
    ctl(QStringLiteral("LIle")).text = QString::number(TargetIndex + 1);
    // The distance read-out becomes BLISKA on the first refresh and stays so.
    ctl(QStringLiteral("Odl")).text = tr("BLISKA");
    ctl(QStringLiteral("Pstat"), 0).text = QString::number(Hero.CurEndurance);
    ctl(QStringLiteral("Pstat"), 1).text =
        QString::number(saturate16(qint64(Hero.StatValue[1]) + TabakaBonus + ArmourBonus));
    ctl(QStringLiteral("Pstat"), 2).text = QString::number(Hero.CurMagic);
    // With no weapon picked the read-out is the hero's bare damage modifier; with a pick but an
    // empty WeaponKind the previous text is left in place.
    if (shownText(QStringLiteral("Bron")).isEmpty())
        ctl(QStringLiteral("Pstat"), 3).text = Kosci::DiceText(Hero.DamageMod);
    else if (WeaponKind == QLatin1String("w") || WeaponKind == QLatin1String("s"))
        ctl(QStringLiteral("Pstat"), 3).text = weaponDamageText();

    // With the group beaten the last monster's values and picture stay up.
    if (TargetIndex >= 0 && TargetIndex < MaxGroup) {
        ctl(QStringLiteral("Mstat"), 0).text = QString::number(MonHP[TargetIndex]);
        ctl(QStringLiteral("Mstat"), 1).text = QString::number(MonArm[TargetIndex]);
        ctl(QStringLiteral("Mstat"), 2).text = QString::number(Monster.Speed);
        ctl(QStringLiteral("Mstat"), 3).text = Kosci::DiceText(Monster.Damage);
        // The view loads the file; with none named the box shows nothing
        // rather than the layout's placeholder.
        Control& picture = ctl(QStringLiteral("Potwór"));
        picture.picture = Monster.Picture;
        picture.visible = !Monster.Picture.isEmpty();
    }
}

void FightModel::Bron_Click()
{
    const QString text = pickedWeapon();
    const QStringList& melee = meleeWeaponNames();
    const QStringList& ranged = rangedWeaponNames();
    // A name outside the table keeps the index of the previous pick.
    if (const int m = int(melee.indexOf(text)); m >= 0)
        WeaponIndex = qint16(m);
    else if (const int r = int(ranged.indexOf(text)); r >= 0)
        WeaponIndex = qint16(10 + r);

    if (WeaponIndex >= 10) {
        WeaponKind = QStringLiteral("s");
        WeaponIndex = qint16(WeaponIndex - 10);
    } else {
        WeaponKind = QStringLiteral("w");
    }
    const QVector<WeaponRecord>& list = WeaponKind == QLatin1String("w") ? WeaponsWW : WeaponsSS;
    // value() gives a default record past the table's end, so the dice fall back to a default
    // DiceSpec.
    WeaponDice = list.value(WeaponIndex).Damage;
    if (!text.isEmpty())
        ctl(QStringLiteral("Pstat"), 3).text = weaponDamageText();
}

// The mana box shows the picked fight spell's cost and is editable only for BullShots, whose typed
// amount Rzuc_Click then spends.
void FightModel::Czar_Click()
{
    const std::optional<SpellId> spell = fromShownName<SpellId>(shownText(QStringLiteral("Czar")));
    if (spell && rowOf(*spell).inFight)
        ctl(QStringLiteral("mana")).text = QString::number(rowOf(*spell).moc);
    ctl(QStringLiteral("mana")).enabled = spell == SpellId::BullShots;
}

void FightModel::Heroshow_Click() { openHeroSheet(windows_); }

} // namespace pel
