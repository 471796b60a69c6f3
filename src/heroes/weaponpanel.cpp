/*
 * Drives the weapon purchase panel through a FormModel: the constructor wires the click handlers,
 * layOut sets placeholder captions, FillWeaponLists loads the weapon names, and pick, buy and sell
 * act on whichever half side() returns. Each Side holds references into state_, so a pick writes
 * the selected index into the state and buy and sell read it back from there. Points live on the
 * host, and a sale refunds exactly what the purchase charged.
 */
#include "heroes/weaponpanel.h"

#include "catalogues/datanames.h"
#include "catalogues/vocabulary.h"
#include "dice/kosci.h"
#include "shell/formmodel.h"

namespace pel {
namespace {

QString name(const char* objectName) { return QLatin1String(objectName); }

const char* const kSpellsNote = QT_TRANSLATE_NOOP("Panels", "Można rzucać czary i atakować tą bronią. ");
const char* const kOverkillNote = QT_TRANSLATE_NOOP("Panels", "Przenoszenie ognia. ");
const char* const kWholeGroupNote = QT_TRANSLATE_NOOP("Panels", "Zadaje wszystkim przeciwnikom. ");
const char* const kBackfireNote = QT_TRANSLATE_NOOP("Panels", "10 % szans na utratę 1 wytrzymałości na stałe");

} // namespace

// Builds the notes by appending one translated sentence per matching flag, in a fixed order; an
// empty result means the weapon has none. Melee weapons test Special1 for any nonzero value, while
// ranged ones test Special1 == 1 and Special2 == 2 separately. The backfire note is added only at
// creation, and only for the weapon whose file name maps to UltiGun.
QString WeaponPanel::notes(const WeaponRecord& w, bool melee, PanelVariant variant)
{
    QString notes;
    if (melee) {
        if (w.Special1 != 0)
            notes += tr(kSpellsNote);
    } else {
        if (w.Special1 == 1)
            notes += tr(kOverkillNote);
        if (w.Special2 == 2)
            notes += tr(kWholeGroupNote);
        if (variant == PanelVariant::Creation && fromFileName<SpecialWeaponId>(w.Name) == SpecialWeaponId::UltiGun)
            notes += tr(kBackfireNote);
    }
    return notes;
}

QString WeaponPanel::longestNotes(bool melee, PanelVariant variant)
{
    // A made-up record with every flag that notes() tests, so the result is the longest text for
    // that list and variant; for melee only the spells note applies.
    WeaponRecord all;
    all.Name = fileName(SpecialWeaponId::UltiGun);
    all.Special1 = 1;
    all.Special2 = 2;
    return notes(all, melee, variant);
}

WeaponPanel::WeaponPanel(FormModel& host, PurchaseState& state, PanelVariant variant)
    : host_(host), state_(state), variant_(variant)
{
    host_.onClick(QStringLiteral("LBronww"), [this] { LBronww_Click(); });
    host_.onClick(QStringLiteral("Lbronss"), [this] { Lbronss_Click(); });
    host_.onClick(QStringLiteral("Kupww"), [this] { Kupww_Click(); });
    host_.onClick(QStringLiteral("Kupss"), [this] { Kupss_Click(); });
    // Only creation sells back.
    if (variant_ == PanelVariant::Creation) {
        host_.onClick(QStringLiteral("Sprzedajww"), [this] { Sprzedajww_Click(); });
        host_.onClick(QStringLiteral("Sprzedajss"), [this] { Sprzedajss_Click(); });
    }
}

WeaponPanel::Side WeaponPanel::side(bool melee)
{
    if (melee)
        return {true, "LBronww", "BWnazwa", "BWdmg", "BWcena", "BWopis", state_.Weapons.WeaponsWW, state_.OwnedWW,
                state_.SelectedWW};
    return {false, "Lbronss", "BSnazwa", "BSdmg", "BScena", "BSopis", state_.Weapons.WeaponsSS, state_.OwnedSS,
            state_.SelectedSS};
}

void WeaponPanel::layOut()
{
    host_.ctl(QStringLiteral("Label3")).text = tr("Bronie");
    host_.ctl(QStringLiteral("Label7"), 0).text = tr("Broń do walki wręcz");
    host_.ctl(QStringLiteral("Label7"), 1).text = tr("Broń strzelecka");
    const QStringList heads{tr("Nazwa"), tr("Obrażenia"), tr("Cena"),
                            tr("Opis")};
    // The eight heading labels are mirrored: indices i and 7 - i get the same caption, so 0 and 7
    // both read the name heading and 3 and 4 both read the description heading.
    for (int i = 0; i < 4; ++i) {
        host_.ctl(QStringLiteral("Label6"), i).text = heads[i];
        host_.ctl(QStringLiteral("Label6"), 7 - i).text = heads[i];
    }
    for (bool melee : {true, false}) {
        const Side s = side(melee);
        Control& nazwa = host_.ctl(name(s.nazwa));
        //: the name shown before a weapon is picked
        nazwa.text = tr("bron1");
        nazwa.colour = Colour::black();
        host_.ctl(name(s.dmg)).text = QStringLiteral("0");
        host_.ctl(name(s.cena)).text = QStringLiteral("0");
        host_.ctl(name(s.opis)).text = tr("opis można rzucać czary");
        Control& list = host_.ctl(name(s.list));
        // Until FillWeaponLists runs, each list shows its own object name as its only item, with
        // nothing selected.
        list.items = QStringList{name(s.list)};
        list.currentRow = -1;
        host_.ctl(melee ? QStringLiteral("Kupww") : QStringLiteral("Kupss")).text = tr("Kup");
        if (variant_ == PanelVariant::Creation)
            host_.ctl(melee ? QStringLiteral("Sprzedajww") : QStringLiteral("Sprzedajss")).text =
                tr("Sprzedaj");
    }
}

void WeaponPanel::FillWeaponLists()
{
    for (bool melee : {true, false}) {
        const Side s = side(melee);
        // The number of entries filled comes from the read counts, not from the table's size.
        const int count = melee ? state_.Weapons.readWW : state_.Weapons.readSS;
        Control& list = host_.ctl(name(s.list));
        list.items.clear();
        for (int i = 0; i < count; ++i)
            list.items << shownDataName(s.table[i].Name);
        list.currentRow = -1;
    }
}

void WeaponPanel::pick(const Side& s)
{
    const Control& list = host_.at(name(s.list));
    const QString text =
        list.currentRow >= 0 && list.currentRow < list.items.size() ? list.items[list.currentRow] : QString();
    if (text.isEmpty())
        return;
    // Looks the row up by its shown name and takes the first table entry that matches; a name not
    // found in the table leaves everything unchanged.
    int index = -1;
    for (int i = 0; i < s.table.size(); ++i) {
        if (shownDataName(s.table[i].Name) == text) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    s.selected = qint16(index);
    const WeaponRecord& w = s.table[index];
    host_.ctl(name(s.nazwa)).text = shownDataName(w.Name);
    host_.ctl(name(s.dmg)).text = Kosci::DiceText(w.Damage);
    host_.ctl(name(s.cena)).text = QString::number(w.Price);
    host_.ctl(name(s.opis)).text = notes(w, s.melee, variant_);
    // Indices past the ownership array count as not owned, so those weapons show in the normal
    // colour.
    const bool owned = index < int(s.owned.size()) && s.owned[index];
    host_.ctl(name(s.nazwa)).colour = owned ? Colour::red() : Colour::buttonText();
}

void WeaponPanel::buy(const Side& s)
{
    // The hero file has ownership flags for the first ten weapons of a list
    // only: a further entry can be looked at but not bought.
    if (s.selected < 0 || s.selected >= int(s.owned.size()) || s.selected >= s.table.size() || s.owned[s.selected])
        return;
    // Buying needs points at least equal to the price: with 5 points and a price of 5 the purchase
    // goes through and leaves 0.
    const qint64 p = Points::read(host_);
    const qint16 price = s.table[s.selected].Price;
    if (p < price)
        return;
    Points::write(host_, p - price);
    s.owned[s.selected] = true;
    host_.ctl(name(s.nazwa)).colour = Colour::red();
}

void WeaponPanel::sell(const Side& s)
{
    if (variant_ != PanelVariant::Creation)
        return;
    // Selling needs a valid, owned selection and refunds the full price, which undoes buy exactly.
    if (s.selected < 0 || s.selected >= int(s.owned.size()) || s.selected >= s.table.size() || !s.owned[s.selected])
        return;
    Points::write(host_, Points::read(host_) + s.table[s.selected].Price);
    s.owned[s.selected] = false;
    host_.ctl(name(s.nazwa)).colour = Colour::buttonText();
}

} // namespace pel
