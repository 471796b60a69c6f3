#include "combat/fightmodel.h"

#include "combat/fightnumbers.h"
#include "datafiles/dataerror.h"
#include "heroes/heroshow.h"
#include "shell/windowmanager.h"

namespace pel {
namespace {

// A number with room for a sign: " 12", "-3".
QString signedText(qint16 value)
{
    return value >= 0 ? QLatin1Char(' ') + QString::number(value) : QString::number(value);
}

// The Moc each fight spell costs, in the order the picks are compared.
struct SpellCost {
    const char16_t* name;
    const char16_t* cost;
};
constexpr SpellCost kSpellCosts[] = {
    {u"Leczenie", u"1"},    {u"Damage!", u"2"},    {u"BullShots", u"2"},     {u"BOOM!", u"4"},
    {u"Klasa III A", u"2"}, {u"Kaczy Fart", u"4"}, {u"Czar Leczniczy", u"2"},
};

} // namespace

FightModel::FightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> sound)
    : FormModel(QStringLiteral("Fight")), windows_(windows), sound_(std::move(sound))
{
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
    for (int i = 0; i < 5; ++i) {
        ctl(QStringLiteral("Label2"), i).text = heroHeads[i];
        ctl(QStringLiteral("Label2"), 5 + i).text = monsterHeads[i];
    }
    for (int i = 0; i < 4; ++i) {
        const QString value = i < 3 ? QStringLiteral("0") : QString();
        ctl(QStringLiteral("Pstat"), i).text = value;
        ctl(QStringLiteral("Mstat"), i).text = value;
    }
}

void FightModel::click(const QString& objectName)
{
    ++busy_;
    if (objectName == QLatin1String("Atak"))
        Atak_Click();
    else if (objectName == QLatin1String("NastTura"))
        NastTura_Click();
    else if (objectName == QLatin1String("Rzuc"))
        Rzuc_Click();
    else if (objectName == QLatin1String("Uzyj"))
        Uzyj_Click();
    else if (objectName == QLatin1String("Heroshow"))
        Heroshow_Click();
    else if (objectName == QLatin1String("CloseDMG"))
        CloseDMG_Click();
    else if (objectName == QLatin1String("CloseZad"))
        CloseZad_Click();
    if (--busy_ == 0)
        saveProgress();
}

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
    if (objectName == QLatin1String("Bron"))
        Bron_Click();
    else if (objectName == QLatin1String("Czar"))
        Czar_Click();
    if (--busy_ == 0)
        saveProgress();
}

QString FightModel::shownText(const QString& list) const
{
    const Control& c = at(list);
    return c.currentRow >= 0 && c.currentRow < c.items.size() ? c.items[c.currentRow] : QString();
}

void FightModel::Form_Load()
{
    Kosci::Randomize();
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

    try {
        fightCfg_ = WorkDir::readFile(QLatin1String(FightCfg::FileName));
        LoadFightCfg();
        Player_Load();
        LoadWeapons();
    } catch (const DataError& e) {
        refuseFight(e.message());
        return;
    }
    ++busy_;
    FillOwnedWeapons();
    FillSpellList();
    FillItemList();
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
    const FightCfg cfg = pel::LoadFightCfg();
    MonsterFirst = cfg.MonsterFirst;
    HeroFile = cfg.HeroFile;
    TabakaBonus = cfg.TabakaBonus;
    Monster = cfg.Monster;
    MonHP.fill(0);
    MonArm.fill(0);
    MonHP[0] = cfg.Monster.Endurance;
    MonArm[0] = cfg.Monster.Armour;
    MonsterIndex = cfg.MonsterIndex;
    TargetIndex = qint16(Monster.GroupSize - 1);
    for (int i = 1; i < Monster.GroupSize; ++i) {
        MonHP[i] = MonHP[0];
        MonArm[i] = MonArm[0];
    }
}

void FightModel::Player_Load() { Hero = pel::Player_Load(HeroFile); }

void FightModel::LoadWeapons()
{
    const WeaponCatalogue c = pel::LoadWeapons(WeaponReader::Fight);
    WeaponsWW = c.WeaponsWW;
    WeaponsSS = c.WeaponsSS;
    CountWW = qint16(c.CountWW);
    CountSS = qint16(c.CountSS);
}

void FightModel::FillOwnedWeapons()
{
    QStringList& items = ctl(QStringLiteral("Bron")).items;
    for (int i = 0; i < 10; ++i) {
        if (Hero.OwnedWW[i])
            items << WeaponsWW.value(i).Name;
    }
    for (int i = 0; i < 10; ++i) {
        if (Hero.OwnedSS[i])
            items << WeaponsSS.value(i).Name;
    }
}

void FightModel::FillSpellList()
{
    QStringList& items = ctl(QStringLiteral("Czar")).items;
    // Spells 4, 5, 8 and 9 belong to the shop and the pre-fight only.
    const std::pair<int, const char16_t*> offered[] = {
        {0, u"Leczenie"}, {1, u"Damage!"}, {2, u"BullShots"}, {3, u"BOOM!"}, {6, u"Klasa III A"}, {7, u"Kaczy Fart"},
    };
    for (const auto& [spell, name] : offered) {
        if (Hero.SpellBought[spell])
            items << QString::fromUtf16(name);
    }
    if (Hero.Items[2] > 0)
        items << QStringLiteral("Czar Leczniczy");
}

void FightModel::FillItemList()
{
    Control& list = ctl(QStringLiteral("Przedmiot"));
    list.items.clear();
    if (Hero.Grenades > 0)
        list.items << QStringLiteral("Granat");
    if (Hero.AmmoRounds > 0)
        list.items << QStringLiteral("Ammo");
    list.currentRow = -1;
}

void FightModel::pickByText(const QString& list, const QString& text)
{
    const QStringList items = at(list).items;
    int row = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i] == text)
            row = i;
    }
    if (row >= 0)
        picked(list, row);
}

void FightModel::SelectDefaults()
{
    pickByText(QStringLiteral("Bron"), Hero.LastWeapon);
    pickByText(QStringLiteral("Czar"), Hero.LastSpell);
    pickByText(QStringLiteral("Przedmiot"), Hero.LastItem);
}

HeroRecord FightModel::withPicks(HeroRecord hero) const
{
    hero.LastSpell = shownText(QStringLiteral("Czar"));
    hero.LastItem = shownText(QStringLiteral("Przedmiot"));
    hero.LastWeapon = shownText(QStringLiteral("Bron"));
    return hero;
}

// The picks on screen go to the file; the record keeps what it read.
void FightModel::Player_Save() { pel::Player_Save(HeroFile, withPicks(Hero)); }

QString FightModel::weaponDamageText() const
{
    const int i = qBound(0, int(WeaponIndex), 9);
    if (WeaponKind == QLatin1String("w")) {
        return Kosci::DiceText(Hero.DamageMod) + QLatin1Char('+') + Kosci::DiceText(WeaponDice) + QLatin1Char('+')
            + signedText(Hero.FlatWW[i]) + QLatin1Char('+') + signedText(Hero.PercentWW[i]) + QLatin1Char('%');
    }
    return Kosci::DiceText(WeaponDice) + QLatin1Char('+') + signedText(Hero.FlatSS[i]) + QLatin1Char('+')
        + signedText(Hero.PercentSS[i]) + QLatin1Char('%');
}

void FightModel::RefreshStats()
{
    ctl(QStringLiteral("LIle")).text = QString::number(TargetIndex + 1);
    ctl(QStringLiteral("Odl")).text = tr("BLISKA");
    ctl(QStringLiteral("Pstat"), 0).text = QString::number(Hero.CurEndurance);
    ctl(QStringLiteral("Pstat"), 1).text =
        QString::number(saturate16(qint64(Hero.StatValue[1]) + TabakaBonus + ArmourBonus));
    ctl(QStringLiteral("Pstat"), 2).text = QString::number(Hero.CurMagic);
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
    const QString text = shownText(QStringLiteral("Bron"));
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
    WeaponDice = list.value(WeaponIndex).Damage;
    if (!text.isEmpty())
        ctl(QStringLiteral("Pstat"), 3).text = weaponDamageText();
}

void FightModel::Czar_Click()
{
    const QString text = shownText(QStringLiteral("Czar"));
    for (const SpellCost& spell : kSpellCosts) {
        if (text == QString::fromUtf16(spell.name)) {
            ctl(QStringLiteral("mana")).text = QString::fromUtf16(spell.cost);
            break;
        }
    }
    ctl(QStringLiteral("mana")).enabled = text == QLatin1String("BullShots");
}

void FightModel::Heroshow_Click() { openHeroSheet(windows_); }

} // namespace pel
