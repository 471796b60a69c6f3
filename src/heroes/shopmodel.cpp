#include "heroes/shopmodel.h"

#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/workdir.h"
#include "dice/numbers16.h"
#include "heroes/heroshow.h"
#include "heroes/prefcfg.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

#include <algorithm>

namespace pel {
namespace {

// Lines of the hero file holding the seven levels, in row order.
constexpr int kLevelLine[7] = {6, 8, 10, 12, 14, 16, 18};

QString plain(qint64 v) { return QString::number(v); }

} // namespace

const std::array<CTsklepModel::Destination, 12>& CTsklepModel::destinations()
{
    static const std::array<Destination, 12> table{{
        {QT_TRANSLATE_NOOP("Shop", "Jaskinia małych"), 1, 5},
        {QT_TRANSLATE_NOOP("Shop", "Jama średnich"), 4, 9},
        {QT_TRANSLATE_NOOP("Shop", "Pieczara niekiepych"), 8, 13},
        {QT_TRANSLATE_NOOP("Shop", "Galeria mocniejszych"), 12, 17},
        {QT_TRANSLATE_NOOP("Shop", "Huta Zła"), 16, 21},
        {QT_TRANSLATE_NOOP("Shop", "Niszczyciele"), 20, 25},
        {QT_TRANSLATE_NOOP("Shop", "Twardziele"), 24, 29},
        {QT_TRANSLATE_NOOP("Shop", "Mocarze"), 27, 33},
        {QT_TRANSLATE_NOOP("Shop", "Nadmocarze"), 32, 37},
        {QT_TRANSLATE_NOOP("Shop", "PonadNadMocarze"), 36, 41},
        {QT_TRANSLATE_NOOP("Shop", "Pandoria"), 1, 45},
        {QT_TRANSLATE_NOOP("Shop", "Tron Królów"), 42, 45},
    }};
    return table;
}

CTsklepModel::CTsklepModel(WindowManager& windows)
    : FormModel(windows::CTsklep),
      windows_(windows),
      stats_(*this, state_, PanelVariant::Shop),
      weapons_(*this, state_, PanelVariant::Shop),
      spells_(*this, state_, PanelVariant::Shop)
{
    onClick(QStringLiteral("Heroshow"), &CTsklepModel::Heroshow_Click);
    using Handler = void (CTsklepModel::*)();
    static constexpr Handler destinations[12] = {
        &CTsklepModel::w1_Click, &CTsklepModel::w2_Click,  &CTsklepModel::w3_Click,  &CTsklepModel::w4_Click,
        &CTsklepModel::w5_Click, &CTsklepModel::w6_Click,  &CTsklepModel::w7_Click,  &CTsklepModel::w8_Click,
        &CTsklepModel::w9_Click, &CTsklepModel::w10_Click, &CTsklepModel::w11_Click, &CTsklepModel::w12_Click,
    };
    for (int n = 1; n <= 12; ++n)
        onClick(QStringLiteral("w%1").arg(n), destinations[n - 1]);
    layOut();
}

void CTsklepModel::layOut()
{
    for (const char* frame : {"fstat", "fbron", "fczar", "Frame4", "Frame5"})
        ctl(QLatin1String(frame));
    ctl(QStringLiteral("Label1")).text = tr("Sklep");
    ctl(QStringLiteral("Label2")).text = tr("Pozostało punktów :");
    ctl(QStringLiteral("Ile_jeszcze")).text = QStringLiteral("16");
    ctl(QStringLiteral("Label15")).text = tr("Tura numer:");
    ctl(QStringLiteral("Tura")).text = QStringLiteral("1");
    ctl(QStringLiteral("Imie")).text = QStringLiteral("Kosiarz");
    ctl(QStringLiteral("Label14")).text = tr("Towar raz kupiony nie podlega zwrotowi !!!");
    ctl(QStringLiteral("Heroshow"));
    Control& file = ctl(QStringLiteral("Plik"));
    file.text = QStringLiteral("d:\\pm\\hero.boh");
    file.visible = false;
    // Only its operation matters: the destinations run it.
    Control& save = ctl(QStringLiteral("Save"));
    save.text = tr("Tak, Koniec");
    save.visible = false;
    save.enabled = false;
    for (int i = 0; i < 12; ++i)
        ctl(QStringLiteral("w%1").arg(i + 1)).text = tr(destinations()[i].caption);
    stats_.layOut();
    weapons_.layOut();
    spells_.layOut();
}

void CTsklepModel::Form_Load()
{
    state_ = PurchaseState();
    state_.StatMax = kStatMax;
    heroLoaded_ = false;
    // Empty tables of the shop's size keep the weapon panel safe even when
    // the catalogue cannot be read.
    state_.Weapons.WeaponsWW.resize(weaponCapacity(WeaponReader::Shop));
    state_.Weapons.WeaponsSS.resize(weaponCapacity(WeaponReader::Shop));

    // Without the hero nothing may be written: a departure would replace a
    // good hero file with the window's design values.
    try {
        Player_Load();
        heroLoaded_ = true;
    } catch (const DataError& e) {
        setAlert(e.message());
        for (int i = 0; i < 12; ++i)
            ctl(QStringLiteral("w%1").arg(i + 1)).enabled = false;
        weapons_.FillWeaponLists();
        return;
    }

    // The hero is read whole by now; without the catalogue he can still buy
    // everything else and leave, his weapons kept as the file had them.
    try {
        state_.Weapons = readWeapons(WeaponReader::Shop);
    } catch (const DataError& e) {
        setAlert(e.message());
    }
    weapons_.FillWeaponLists();
}

void CTsklepModel::Player_Load()
{
    const SklepCfg cfg = SklepCfg::load();
    ctl(QStringLiteral("Plik")).text = cfg.HeroFile;
    const int mode = cfg.ShopMode;
    if (mode >= 1 && mode <= 4) {
        ctl(QStringLiteral("fbron")).visible = offersWeapons(mode);
        ctl(QStringLiteral("fstat")).visible = offersStatistics(mode);
        ctl(QStringLiteral("fczar")).visible = offersSpells(mode);
    }

    const HeroRecord hero = pel::Player_Load(cfg.HeroFile);
    // The load marks the label of each level: a level the row does not have
    // is a broken file, not something to guess about.
    for (int row = 0; row < 7; ++row) {
        const qint16 level = hero.StatLevel[row];
        if (level < 1 || level > state_.StatMax[row])
            throw DataError(Files::tr("Plik %1, wiersz %2: poziom %3 statystyki %4 leży poza zakresem od 1 do %5.")
                                .arg(cfg.HeroFile)
                                .arg(kLevelLine[row])
                                .arg(level)
                                .arg(at(QStringLiteral("Label5"), row).text)
                                .arg(state_.StatMax[row]));
    }
    readHero(hero);
}

void CTsklepModel::readHero(const HeroRecord& hero)
{
    ctl(QStringLiteral("Imie")).text = hero.Imie;
    Points::write(*this, hero.Points);
    heroClass_ = hero.HeroClass;
    ctl(QStringLiteral("akt"), 0).text = plain(hero.CurEndurance);
    ctl(QStringLiteral("akt"), 1).text = plain(hero.CurMagic);
    state_.StatLevel = hero.StatLevel;
    // The stored maximum may lie below the table after a backfire in a
    // fight; the save keeps that loss whatever level is bought.
    const qint64 table = Points::captionNumber(*this, StatsPanel::levelLabel(0, state_.StatLevel[0]));
    enduranceShortfall_ = saturate16(table - hero.StatValue[0]);
    for (int row = 0; row < 7; ++row)
        ctl(StatsPanel::levelLabel(row, state_.StatLevel[row])).colour = Colour::red();
    ctl(QStringLiteral("akt"), 2).text = plain(hero.Lives);
    state_.OwnedWW = hero.OwnedWW;
    state_.OwnedSS = hero.OwnedSS;
    state_.SpellBought = hero.SpellBought;
    for (int i = 0; i < 10; ++i)
        ctl(QStringLiteral("Czarn"), i).colour = hero.SpellBought[i] ? Colour::red() : Colour::buttonText();
    ctl(QStringLiteral("wyp"), 0).text = plain(hero.Grenades);
    ctl(QStringLiteral("wyp"), 1).text = plain(hero.AmmoRounds);
    state_.SpecialBought = hero.SpecialBought;
    for (int i = 0; i < 4; ++i)
        ctl(QStringLiteral("Spec"), i).colour = hero.SpecialBought[i] ? Colour::red() : Colour::buttonText();
    ctl(QStringLiteral("Tura")).text = plain(hero.TurnNumber);

    // What lives elsewhere in the window is dropped from the copy, so the
    // save cannot pass on a value read instead of the one shown.
    kept_ = hero;
    kept_.Imie.clear();
    kept_.Points = 0;
    kept_.HeroClass.clear();
    kept_.StatLevel = {};
    kept_.StatValue = {};
    kept_.DamageMod = {};
    kept_.OwnedWW = {};
    kept_.OwnedSS = {};
    kept_.SpellBought = {};
    kept_.Grenades = 0;
    kept_.AmmoRounds = 0;
    kept_.SpecialBought = {};
}

void CTsklepModel::Heroshow_Click() { openHeroSheet(windows_); }

bool CTsklepModel::inHiddenPanel(const QString& array) const
{
    const char* frame = nullptr;
    if (array == QLatin1String("PLUS"))
        frame = "fstat";
    else if (array == QLatin1String("LBronww") || array == QLatin1String("Lbronss") || array == QLatin1String("Kupww")
             || array == QLatin1String("Kupss"))
        frame = "fbron";
    else if (array == QLatin1String("Czarn"))
        frame = "fczar";
    return frame && !at(QLatin1String(frame)).visible;
}

void CTsklepModel::click(const QString& objectName)
{
    const auto [array, index] = splitName(objectName);
    // The grenade and ammunition "+" stand in the equipment panel, which
    // every visit offers.
    if (!(array == QLatin1String("PLUS") && index >= 7) && inHiddenPanel(array))
        return;
    FormModel::click(objectName);
}

HeroRecord CTsklepModel::buildRecord() const
{
    HeroRecord h = kept_;
    h.Imie = at(QStringLiteral("Imie")).text;
    // A Ryzykant loses whatever he leaves unspent.
    h.Points = fromFileName<HeroClassId>(heroClass_) == HeroClassId::Ryzykant ? qint16(0) : saturate16(Points::read(*this));
    h.HeroClass = heroClass_;
    h.StatLevel = state_.StatLevel;
    for (int s = 0; s < 5; ++s) {
        qint64 value = Points::captionNumber(*this, StatsPanel::levelLabel(s, state_.StatLevel[s]));
        if (s == 0)
            value -= enduranceShortfall_;
        h.StatValue[s] = saturate16(value);
    }
    h.DamageMod = DamageModForLevel(state_.StatLevel[5]);
    h.OwnedWW = state_.OwnedWW;
    h.OwnedSS = state_.OwnedSS;
    h.SpellBought = state_.SpellBought;
    h.Grenades = saturate16(StatsPanel::counter(*this, 0));
    h.AmmoRounds = saturate16(StatsPanel::counter(*this, 1));
    h.SpecialBought = state_.SpecialBought;
    // The hero file holds the turn in 16 bits: the last turn it can count
    // stays the turn after it.
    h.TurnNumber = saturate16(qint64(kept_.TurnNumber) + 1);
    return h;
}

void CTsklepModel::depart(qint16 lowest, qint16 highest)
{
    if (!heroLoaded_)
        return;
    PrefCfg pref;
    pref.HeroFile = at(QStringLiteral("Plik")).text;
    pref.LowestMonster = lowest;
    pref.HighestMonster = highest;
    leave(&pref);
}

void CTsklepModel::Save_Click() { leave(nullptr); }

void CTsklepModel::leave(const PrefCfg* pref)
{
    if (!heroLoaded_)
        return;
    const QString file = at(QStringLiteral("Plik")).text;
    try {
        // Both files are encoded before either is touched, and whole before
        // either replaces the old one: a hero the file cannot carry, a full
        // disk or a file in the way stops the departure with the shop open
        // and its purchases kept, and the same destination leaves once the
        // cause is gone. The turn number comes from the hero as read, so it
        // goes up by one however often that takes.
        WorkDir::FileBatch files;
        if (pref)
            files.add(QLatin1String(PrefCfg::FileName), pref->bytes(), WorkDir::Keep::ForThisRun);
        files.add(file, heroFileBytes(buildRecord(), file), WorkDir::Keep::AcrossPowerCuts);
        windows_.commitStep(std::move(files), windows::Prefight);
    } catch (const DataError& e) {
        // The pre-fight window is not opened: it would read a hero without
        // this visit's purchases.
        setAlert(e.message());
        return;
    }
    if (fromFileName<HeroClassId>(heroClass_) == HeroClassId::Ryzykant)
        Points::write(*this, 0);
    // Copies: the window manager is told to destroy the owner of name().
    const QString self = name();
    WindowManager& windows = windows_;
    windows.hide(self);
    const QString prefight = windows::Prefight;
    if (windows.isLoaded(prefight))
        windows.unload(prefight);
    windows.show(prefight);
    // This window is gone after the next call: nothing of it may run after.
    windows.unload(self);
}

} // namespace pel
