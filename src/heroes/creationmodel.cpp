/*
 * Runs hero creation. The constructor wires the ten class options and Save, and lays out the
 * captions; three panels share state_ with the window for stats, weapons and spells. Form_Load
 * resets state_ and reads the hand-over configuration and the weapon catalogue. If either read
 * fails, saving is disabled and an alert is posted. Picking a class moves the Satrapa bonus on or
 * off the remaining points. Save_Click checks the points and the name, builds a HeroRecord from
 * the controls and state_, writes it, reports it to NewGame, and returns to the main window.
 */
#include "heroes/creationmodel.h"

#include "catalogues/vocabulary.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/textfile.h"
#include "dice/numbers16.h"
#include "shell/newgame.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

#include <QStringEncoder>

#include <algorithm>

namespace pel {
namespace {

// The index of Satrapa among the class options, which run in HeroClassId order from 0 to 9; the
// bonus is the four points its tip promises.
constexpr int kSatrapa = int(HeroClassId::Satrapa);
constexpr int kSatrapaPoints = 4;

// One tip per class option, in HeroClassId order, because layOut pairs tip i with option i; the
// list is built once, on first use.
const QStringList& classTips()
{
    static const QStringList tips{
        CTmheroModel::tr("Wojownik zaczyna posiadając 45% bonus do broni o zasięgu bezpośrednim"),
        CTmheroModel::tr("Strzelec zaczyna posiadając 55% bonus do broni strzeleckich"),
        CTmheroModel::tr("Czarownik regeneruje ilosć many (1-3) zależną od jego współczynnika regeneracji w każdej "
                       "rundzie walki"),
        CTmheroModel::tr("Wiedźmin zadaje w walce wręcz dodatkowe (1-10) zależne od jego szybkości"),
        CTmheroModel::tr("Awanturnik zdobywa o 45% więcej punktów za pokonane stwory"),
        CTmheroModel::tr("Satrapa rozpoczyna grę posiadając dodatkowe 4 punkty rozwoju"),
        CTmheroModel::tr("Berserker nie może rzucać czarów podczas walki. Brońmi do walki wręcz atakuje dwukrotnie "
                       "podczas walki"),
        CTmheroModel::tr("Uzyskujesz 3 razy więcej punktów rozwoju za zabite potory, jednak wszystkie niewydane "
                       "przepadają po wyjściu ze sklepu"),
        CTmheroModel::tr("Mnich odzyskuje maxa zycia i many po zakończeniu walki"),
        CTmheroModel::tr("Złota rączka uzyskuje bonus +5 do obrażeń zadawanych każdym typem broni"),
    };
    return tips;
}

} // namespace

CTmheroModel::CTmheroModel(WindowManager& windows)
    : FormModel(windows::CTmhero),
      windows_(windows),
      stats_(*this, state_, PanelVariant::Creation),
      weapons_(*this, state_, PanelVariant::Creation),
      spells_(*this, state_, PanelVariant::Creation)
{
    onClickEach(QStringLiteral("klasa"), &CTmheroModel::klasa_Click);
    onClick(QStringLiteral("Save"), &CTmheroModel::Save_Click);
    layOut();
}

void CTmheroModel::layOut()
{
    for (const char* frame : {"fstat", "fbron", "fczar", "Frame4", "Frame5", "Frame6"})
        ctl(QLatin1String(frame));
    ctl(QStringLiteral("Label1")).text = tr("Tworzenie bohatera");
    ctl(QStringLiteral("Label2")).text = tr("Pozostało punktów :");
    ctl(QStringLiteral("Ile_jeszcze")).text = QStringLiteral("16");
    ctl(QStringLiteral("Imie")).text = QStringLiteral("Kosiarz");
    ctl(QStringLiteral("Label14")).text = tr("Klasa bohatera");
    for (int i = 0; i < 10; ++i) {
        Control& option = ctl(QStringLiteral("klasa"), i);
        option.text = shownName(HeroClassId(i));
        option.toolTip = classTips()[i];
        // Option 0 starts checked, which agrees with selectedClass's fallback and with
        // satrapaBonus_ starting false.
        option.checked = i == 0;
    }
    ctl(QStringLiteral("Label15")).text = tr(
        "Ceny przy tworzeniu bohatera są zazwyczaj niższe od sklepowych. Cechy kosztują w sklepie 2 punkty, "
        "moździerz 7, zasysacz 9. Ceny broni i czarów nie zmieniają się. Po wybraniu klasy bohatera nie będziesz "
        "już mógł jej zmienić do końca gry. Wcielenia możesz kupić tylko teraz. W sklepie nie zawsze znajduje się "
        "to, czego potrzebujesz - często trzeba na to poczekać...");
    ctl(QStringLiteral("Label4"), 3).text = tr("Zapisywanie");
    Control& file = ctl(QStringLiteral("Plik"));
    // A placeholder name: Form_Load overwrites it from the hand-over file, and it stays if that
    // file cannot be read.
    file.text = QStringLiteral("hero.boh");
    file.visible = false;
    ctl(QStringLiteral("Save")).text = tr("Zapisz");
    stats_.layOut();
    weapons_.layOut();
    spells_.layOut();
}

void CTmheroModel::Form_Load()
{
    // Every load starts over: the bonus flag and all purchases are cleared, and then the first
    // weapon of each list is marked owned, which buildRecord copies into the hero.
    satrapaBonus_ = false;
    state_ = PurchaseState();
    state_.OwnedWW[0] = true;
    state_.OwnedSS[0] = true;
    // Empty tables of the window's size, so the panels stay safe even when
    // bron.cfg cannot be read.
    state_.Weapons.WeaponsWW.resize(weaponCapacity(WeaponReader::Creation));
    state_.Weapons.WeaponsSS.resize(weaponCapacity(WeaponReader::Creation));

    // Without the hand-over file there is no hero file to write, and without
    // the catalogue no weapon to buy: the players get told and cannot save.
    try {
        const MakehroCfg cfg = MakehroCfg::load();
        ctl(QStringLiteral("Plik")).text = cfg.HeroFile;
        // The balance is set from the file, not added to, so points left from an earlier pass do
        // not carry over.
        Points::write(*this, cfg.StartPoints);
        state_.Weapons = readWeapons(WeaponReader::Creation);
        weapons_.FillWeaponLists();
    } catch (const DataError& e) {
        // Save_Click tests this flag first, so a disabled Save writes nothing even if its handler
        // is reached.
        ctl(QStringLiteral("Save")).enabled = false;
        setAlert(e.message());
        // No phantom "LBronww" design items in the lists: whatever was read
        // (nothing, when the catalogue failed) is what they show.
        weapons_.FillWeaponLists();
    }
}

int CTmheroModel::selectedClass() const
{
    // The first checked option wins; with none checked, class 0 is assumed.
    for (int i = 0; i < 10; ++i) {
        if (at(QStringLiteral("klasa"), i).checked)
            return i;
    }
    return 0;
}

void CTmheroModel::klasa_Click(int Index)
{
    // An index out of range changes nothing, not even the check marks.
    if (Index < 0 || Index >= 10)
        return;
    // Radio behaviour is done by hand: only the clicked option ends up checked.
    for (int i = 0; i < 10; ++i)
        ctl(QStringLiteral("klasa"), i).checked = i == Index;
    // satrapaBonus_ makes sure the four points are added at most once. From 16 points, choosing
    // Satrapa gives 20, choosing it again leaves 20, and moving to Wojownik brings it back to 16.
    // Points already spent are not looked at, so the balance can drop below zero, which Save_Click
    // then refuses.
    if (Index == kSatrapa && !satrapaBonus_) {
        satrapaBonus_ = true;
        Points::write(*this, Points::read(*this) + kSatrapaPoints);
    } else if (Index != kSatrapa && satrapaBonus_) {
        satrapaBonus_ = false;
        Points::write(*this, Points::read(*this) - kSatrapaPoints);
    }
}

HeroRecord CTmheroModel::buildRecord() const
{
    HeroRecord h;
    const int klass = selectedClass();
    h.Imie = at(QStringLiteral("Imie")).text;
    h.Points = saturate16(Points::read(*this));
    h.HeroClass = fileName(HeroClassId(klass));
    // All seven levels are copied, but only the first five stats carry a value: level 5 yields
    // DamageMod and level 6 yields Lives.
    for (int s = 0; s < 7; ++s)
        h.StatLevel[s] = state_.StatLevel[s];
    for (int s = 0; s < 5; ++s)
        h.StatValue[s] = qint16(Points::captionNumber(*this, StatsPanel::levelLabel(s, state_.StatLevel[s])));
    // Current endurance and magic start full, at the values of stats 0 and 2.
    h.CurEndurance = h.StatValue[0];
    h.CurMagic = h.StatValue[2];
    h.DamageMod = DamageModForLevel(state_.StatLevel[5]);
    h.Lives = qint16(Points::captionNumber(*this, StatsPanel::levelLabel(6, state_.StatLevel[6])));
    // Class indices follow classTips: 0 is Wojownik, 1 Strzelec and 9 Złota rączka. Each bonus
    // goes into all ten slots of a list, owned or not: a warrior gets 45 in every PercentWW, a
    // shooter 55 in every PercentSS, and the handyman 5 in every flat bonus of both lists.
    const bool warrior = klass == 0, shooter = klass == 1, handyman = klass == 9;
    for (int i = 0; i < 10; ++i) {
        h.OwnedWW[i] = state_.OwnedWW[i];
        h.PercentWW[i] = warrior ? 45 : 0;
        h.FlatWW[i] = handyman ? 5 : 0;
        h.OwnedSS[i] = state_.OwnedSS[i];
        h.PercentSS[i] = shooter ? 55 : 0;
        h.FlatSS[i] = handyman ? 5 : 0;
    }
    h.SpellBought = state_.SpellBought;
    h.SpecialBought = state_.SpecialBought;
    // Counters 0 and 1 of the stats panel give grenades and ammunition rounds; Items, Kills and
    // the three Last texts keep their defaults.
    h.Grenades = qint16(StatsPanel::counter(*this, 0));
    h.AmmoRounds = qint16(StatsPanel::counter(*this, 1));
    h.TurnNumber = 1;
    return h;
}

QString CTmheroModel::whyNotSavable(qint64 points) const
{
    // The points are checked before the name, so this message comes first; for example, 40000
    // points is refused here with that figure in the text.
    if (points > 32767)
        return tr("Nie zapisano bohatera: %1 punktów rozwoju to więcej, niż mieści plik bohatera "
                              "(najwyżej 32767). Wydaj część punktów.")
            .arg(points);
    const QString name = at(QStringLiteral("Imie")).text;
    // The hero file reads a name up to the first comma, drops blanks in front
    // of it and reads a leading quote as a quoted text: such a name would not
    // come back as typed, and a comma would shift the whole file.
    if (name.contains(QLatin1Char(',')))
        return tr("Nie zapisano bohatera: imię nie może zawierać przecinka.");
    if (name.startsWith(QLatin1Char(' ')) || name.startsWith(QLatin1Char('\t')))
        return tr("Nie zapisano bohatera: imię nie może zaczynać się od spacji.");
    if (name.startsWith(QLatin1Char('"')))
        return tr("Nie zapisano bohatera: imię nie może zaczynać się od cudzysłowu.");
    // The encoder only converts when its result is taken, so keep the bytes.
    // Stateless, so half a surrogate pair at the end counts as an error.
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    const QByteArray encoded = encoder(name);
    // Line breaks encode fine in code page 1250, but they are refused here as well.
    if (encoder.hasError() || name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return tr("Nie zapisano bohatera: imię zawiera znaki, których nie da się zapisać w pliku "
                              "bohatera. Użyj liter polskiego alfabetu.");
    return QString();
}

void CTmheroModel::Save_Click()
{
    if (!at(QStringLiteral("Save")).enabled)
        return;
    const qint64 points = Points::read(*this);
    // A negative balance, meaning more was spent than was held, writes nothing and shows no
    // message.
    if (points < 0)
        return;
    const QString why = whyNotSavable(points);
    if (!why.isEmpty()) {
        setAlert(why);
        return;
    }
    try {
        // If the write fails, the window stays open with the alert and the roster is not told.
        Player_Save(at(QStringLiteral("Plik")).text, buildRecord());
    } catch (const DataError& e) {
        setAlert(e.message());
        return;
    }
    // Only once the file is written is the roster told; then this window hides, the main window
    // shows, and this one unloads last.
    NewGame::heroSaved(at(QStringLiteral("Plik")).text);
    windows_.hide(name());
    windows_.show(windows::Main);
    windows_.unload(name());
}

} // namespace pel
