/*
 * Holds the game's fixed vocabulary tables: spells, special items, pre-fight items, fight items,
 * hero classes and special weapons. In each table a row's id enum value equals its index, and a
 * compile-time check holds every table to that. Names are kept in their source spelling and marked
 * for lupdate under "Vocabulary". shownName translates a name, fromFileName matches the spelling
 * files keep, and fromShownName matches the translated one. rowsOf ties each id type to its table
 * so that a single generic find serves them all; the lookup templates are instantiated explicitly
 * at the end for each id type.
 */
#include "catalogues/vocabulary.h"

#include <QCoreApplication>

#include <array>

namespace pel {
namespace {

// This must be the same context string that every QT_TRANSLATE_NOOP below uses, or translate finds
// no entries and every name shows untranslated.
constexpr const char* kContext = "Vocabulary";

// The fight and the pre-fight write two spells with a "!" straight after the
// word; the purchase panel puts a blank before it. Both spellings stay.
constexpr std::array<SpellRow, 11> kSpells{{
    // id, name, panel's spelling, price, buyable, Moc, in the fight, before it, sound
    {SpellId::Leczenie, QT_TRANSLATE_NOOP("Vocabulary", "Leczenie"), nullptr, 1, true, 1, true, true, "czar.wav"},
    {SpellId::Damage, QT_TRANSLATE_NOOP("Vocabulary", "Damage!"), QT_TRANSLATE_NOOP("Vocabulary", "Damage !"), 1,
     true, 2, true, false, "czaramg.wav"},
    {SpellId::BullShots, QT_TRANSLATE_NOOP("Vocabulary", "BullShots"), nullptr, 3, true, 2, true, false,
     "czarbul.wav"},
    {SpellId::Boom, QT_TRANSLATE_NOOP("Vocabulary", "BOOM!"), QT_TRANSLATE_NOOP("Vocabulary", "BOOM !"), 4, true, 4,
     true, false, "czarboom.wav"},
    {SpellId::AntyLeczenie, QT_TRANSLATE_NOOP("Vocabulary", "AntyLeczenie"), nullptr, 2, false, 0, false, false, ""},
    {SpellId::PrzyzwaniePotwora, QT_TRANSLATE_NOOP("Vocabulary", "Przyzwanie potwora"), nullptr, 3, false, 0, false,
     false, ""},
    {SpellId::KlasaIIIA, QT_TRANSLATE_NOOP("Vocabulary", "Klasa III A"), nullptr, 1, true, 2, true, false,
     "czar3a.wav"},
    {SpellId::KaczyFart, QT_TRANSLATE_NOOP("Vocabulary", "Kaczy Fart"), nullptr, 3, true, 4, true, false,
     "czarkac.wav"},
    {SpellId::Teleportacja, QT_TRANSLATE_NOOP("Vocabulary", "Teleportacja"), nullptr, 3, false, 0, false, false, ""},
    {SpellId::Autostart, QT_TRANSLATE_NOOP("Vocabulary", "Autostart"), nullptr, 2, true, 3, false, true, ""},
    // Not sold on the panel: its level is an item counter.
    {SpellId::CzarLeczniczy, QT_TRANSLATE_NOOP("Vocabulary", "Czar Leczniczy"), nullptr, 0, false, 2, true, true,
     "czar.wav"},
}};

// Prices are given twice: Mozdzierz costs 1 at creation and 7 in the shop.
constexpr std::array<SpecialItemRow, 4> kSpecialItems{{
    // id, name, buyable, price at creation, in the shop
    {SpecialItemId::Mozdzierz, QT_TRANSLATE_NOOP("Vocabulary", "Moździerz"), true, 1, 7},
    {SpecialItemId::PasKnura, QT_TRANSLATE_NOOP("Vocabulary", "Pas Knura"), false, 1, 1},
    {SpecialItemId::Zasysacz, QT_TRANSLATE_NOOP("Vocabulary", "Zasysacz"), true, 1, 9},
    {SpecialItemId::Szperacz, QT_TRANSLATE_NOOP("Vocabulary", "Szperacz"), false, 2, 2},
}};

// Counter 1 is an initiative item without a name and counter 2 the level of
// the healing spell CzarLeczniczy: neither is listed.
constexpr std::array<PrefightItemRow, 6> kPrefightItems{{
    {PrefightItemId::ZatrutaRyba, QT_TRANSLATE_NOOP("Vocabulary", "Zatruta Ryba"), 0},
    {PrefightItemId::RabarbarDeCur, QT_TRANSLATE_NOOP("Vocabulary", "Rabarbar de'Cur"), 3},
    {PrefightItemId::Tabaka, QT_TRANSLATE_NOOP("Vocabulary", "Tabaka"), 4},
    {PrefightItemId::KrzepiacyBaton, QT_TRANSLATE_NOOP("Vocabulary", "Krzepiący Baton"), 5},
    {PrefightItemId::LampaTorBemliego, QT_TRANSLATE_NOOP("Vocabulary", "Lampa Tor Bemliego"), 6},
    {PrefightItemId::Niesmiertelnosc, QT_TRANSLATE_NOOP("Vocabulary", "Nieśmiertelność"), 7},
}};

// Each row carries the sound file played when the item is used in the fight.
constexpr std::array<FightItemRow, 2> kFightItems{{
    {FightItemId::Granat, QT_TRANSLATE_NOOP("Vocabulary", "Granat"), "specgran.wav"},
    {FightItemId::Ammo, QT_TRANSLATE_NOOP("Vocabulary", "Ammo"), "specammo.wav"},
}};

// The order must follow HeroClassId's values, because a class is looked up by indexing with its
// id.
constexpr std::array<HeroClassRow, 10> kHeroClasses{{
    {HeroClassId::Wojownik, QT_TRANSLATE_NOOP("Vocabulary", "Wojownik")},
    {HeroClassId::Strzelec, QT_TRANSLATE_NOOP("Vocabulary", "Strzelec")},
    {HeroClassId::Czarownik, QT_TRANSLATE_NOOP("Vocabulary", "Czarownik")},
    {HeroClassId::Wiedzmin, QT_TRANSLATE_NOOP("Vocabulary", "Wiedźmin")},
    {HeroClassId::Awanturnik, QT_TRANSLATE_NOOP("Vocabulary", "Awanturnik")},
    {HeroClassId::Satrapa, QT_TRANSLATE_NOOP("Vocabulary", "Satrapa")},
    {HeroClassId::Berserker, QT_TRANSLATE_NOOP("Vocabulary", "Berserker")},
    {HeroClassId::Ryzykant, QT_TRANSLATE_NOOP("Vocabulary", "Ryzykant")},
    {HeroClassId::ZabobonnyMnichZakonny, QT_TRANSLATE_NOOP("Vocabulary", "Zabobonny mnich zakonny")},
    {HeroClassId::ZlotaRaczka, QT_TRANSLATE_NOOP("Vocabulary", "Złota rączka")},
}};

// The numbers here are kept as data; the comments after them say how each weapon fires.
constexpr std::array<SpecialWeaponRow, 2> kSpecialWeapons{{
    {SpecialWeaponId::Dzialo, QT_TRANSLATE_NOOP("Vocabulary", "Działo"), 4},    // fires on every other attack
    {SpecialWeaponId::UltiGun, QT_TRANSLATE_NOOP("Vocabulary", "UltiGun"), 9}, // may cost the shooter his health
}};

// Every table lists its identifiers in order, so an identifier is its row's
// index; the compiler holds the tables to that.
template <typename Rows> constexpr bool inOrder(const Rows& rows)
{
    // Compares each row's id, cast to an index, with its position. Example: kHeroClasses[3].id
    // must be Wiedzmin with the value 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::size_t(rows[i].id) != i)
            return false;
    }
    return true;
}
// Evaluated by the compiler, so moving a row, or adding an enum value without a row at its place,
// fails the build instead of making rowOf return another entry's data.
static_assert(inOrder(kSpells) && inOrder(kSpecialItems) && inOrder(kPrefightItems) && inOrder(kFightItems)
              && inOrder(kHeroClasses) && inOrder(kSpecialWeapons));

// Only declared: the return type is worked out from the rowOf overload for Id, in an unevaluated
// decltype. An id type without one of the specialisations below cannot be used with find.
template <typename Id> std::span<const std::remove_cvref_t<decltype(rowOf(Id{}))>> rowsOf();
template <> std::span<const SpellRow> rowsOf<SpellId>() { return kSpells; }
template <> std::span<const SpecialItemRow> rowsOf<SpecialItemId>() { return kSpecialItems; }
template <> std::span<const PrefightItemRow> rowsOf<PrefightItemId>() { return kPrefightItems; }
template <> std::span<const FightItemRow> rowsOf<FightItemId>() { return kFightItems; }
template <> std::span<const HeroClassRow> rowsOf<HeroClassId>() { return kHeroClasses; }
template <> std::span<const SpecialWeaponRow> rowsOf<SpecialWeaponId>() { return kSpecialWeapons; }

// A name that the translators do not hold returns in its source spelling.
QString translated(const char* name) { return QCoreApplication::translate(kContext, name); }

// Searches linearly and returns the first row whose name, as nameOf spells it, equals the given
// name; returns std::nullopt when no row matches.
template <typename Id, typename NameOf> std::optional<Id> find(QStringView name, NameOf nameOf)
{
    for (const auto& row : rowsOf<Id>()) {
        if (name == nameOf(row))
            return row.id;
    }
    return std::nullopt;
}

} // namespace

// Spans over the static tables, valid for the whole run.
std::span<const SpellRow> spellRows() { return kSpells; }
std::span<const SpecialItemRow> specialItemRows() { return kSpecialItems; }
std::span<const PrefightItemRow> prefightItemRows() { return kPrefightItems; }
std::span<const FightItemRow> fightItemRows() { return kFightItems; }
std::span<const HeroClassRow> heroClassRows() { return kHeroClasses; }
std::span<const SpecialWeaponRow> specialWeaponRows() { return kSpecialWeapons; }

// Indexes the table directly, relying on the order check above; the id must be one of the enum's
// listed values.
const SpellRow& rowOf(SpellId id) { return kSpells[std::size_t(id)]; }
const SpecialItemRow& rowOf(SpecialItemId id) { return kSpecialItems[std::size_t(id)]; }
const PrefightItemRow& rowOf(PrefightItemId id) { return kPrefightItems[std::size_t(id)]; }
const FightItemRow& rowOf(FightItemId id) { return kFightItems[std::size_t(id)]; }
const HeroClassRow& rowOf(HeroClassId id) { return kHeroClasses[std::size_t(id)]; }
const SpecialWeaponRow& rowOf(SpecialWeaponId id) { return kSpecialWeapons[std::size_t(id)]; }

QString shownName(SpellId id) { return translated(rowOf(id).name); }
QString shownName(SpecialItemId id) { return translated(rowOf(id).name); }
QString shownName(PrefightItemId id) { return translated(rowOf(id).name); }
QString shownName(FightItemId id) { return translated(rowOf(id).name); }
QString shownName(HeroClassId id) { return translated(rowOf(id).name); }
QString shownName(SpecialWeaponId id) { return translated(rowOf(id).name); }

// panelName is null for most spells, and those fall back to the row's name. Example: Damage shows
// "Damage !" on the purchase panel and "Damage!" elsewhere.
QString shownPanelName(SpellId id)
{
    const SpellRow& row = rowOf(id);
    return translated(row.panelName ? row.panelName : row.name);
}

// Matches the source spelling whatever language is loaded, so names read from files resolve in any
// language.
template <typename Id> std::optional<Id> fromFileName(QStringView name)
{
    return find<Id>(name, [](const auto& row) { return QString::fromUtf8(row.name); });
}

// The result depends on the translators installed at the time of the call; with none installed, it
// gives the same result as fromFileName.
template <typename Id> std::optional<Id> fromShownName(QStringView name)
{
    return find<Id>(name, [](const auto& row) { return shownName(row.id); });
}

// The templates are defined only in this file, so callers elsewhere link against these
// instantiations. A new id type needs both of its lines here as well as a rowsOf specialisation.
template std::optional<SpellId> fromFileName<SpellId>(QStringView);
template std::optional<SpecialItemId> fromFileName<SpecialItemId>(QStringView);
template std::optional<PrefightItemId> fromFileName<PrefightItemId>(QStringView);
template std::optional<FightItemId> fromFileName<FightItemId>(QStringView);
template std::optional<HeroClassId> fromFileName<HeroClassId>(QStringView);
template std::optional<SpecialWeaponId> fromFileName<SpecialWeaponId>(QStringView);
template std::optional<SpellId> fromShownName<SpellId>(QStringView);
template std::optional<SpecialItemId> fromShownName<SpecialItemId>(QStringView);
template std::optional<PrefightItemId> fromShownName<PrefightItemId>(QStringView);
template std::optional<FightItemId> fromShownName<FightItemId>(QStringView);
template std::optional<HeroClassId> fromShownName<HeroClassId>(QStringView);
template std::optional<SpecialWeaponId> fromShownName<SpecialWeaponId>(QStringView);

} // namespace pel
