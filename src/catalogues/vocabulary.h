#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <span>

// The game's own words: spells, items, hero classes and the weapons the rules
// single out. Each has an identifier the rules switch on and one row below
// holding its name as the files spell it, its price, cost, sound and whatever
// else the rules read. A name turns into an identifier where a file or a list
// is read and back into a name where one is written, so the files keep these
// Polish names whatever language the windows show.
namespace pel {

// The first ten are the spells of the shop's and the creation window's panel,
// in the order of SpellBought; CzarLeczniczy is the spell whose level is
// item counter 2.
enum class SpellId { Leczenie, Damage, BullShots, Boom, AntyLeczenie, PrzyzwaniePotwora, KlasaIIIA, KaczyFart,
                     Teleportacja, Autostart, CzarLeczniczy };

// In the order of SpecialBought.
enum class SpecialItemId { Mozdzierz, PasKnura, Zasysacz, Szperacz };

// The consumables the pre-fight window offers, each kept in a counter of
// HeroRecord.Items.
enum class PrefightItemId { ZatrutaRyba, RabarbarDeCur, Tabaka, KrzepiacyBaton, LampaTorBemliego, Niesmiertelnosc };

// What the fight's item list offers.
enum class FightItemId { Granat, Ammo };

// In the order of the creation window's class options.
enum class HeroClassId { Wojownik, Strzelec, Czarownik, Wiedzmin, Awanturnik, Satrapa, Berserker, Ryzykant,
                         ZabobonnyMnichZakonny, ZlotaRaczka };

// The ranged weapons that follow rules of their own.
enum class SpecialWeaponId { Dzialo, UltiGun };

struct SpellRow {
    SpellId id;
    const char* name;      // in the fight's and the pre-fight's lists and in the hero file
    const char* panelName; // the panel's spelling where it differs, else null
    qint16 price;          // development points, the same at creation and in the shop
    bool buyable;          // false: works on the game board only, never sold here
    qint16 moc;            // Moc a cast takes (for BullShots the least it takes)
    bool inFight;          // offered by the fight's list
    bool beforeFight;      // offered by the pre-fight's list
    const char* sound;     // played by a cast in the fight
};

struct SpecialItemRow {
    SpecialItemId id;
    const char* name;
    bool buyable;
    qint16 creationPrice;
    qint16 shopPrice;
};

struct PrefightItemRow {
    PrefightItemId id;
    const char* name;
    int counter; // entry of HeroRecord.Items
};

struct FightItemRow {
    FightItemId id;
    const char* name;
    const char* sound;
};

struct HeroClassRow {
    HeroClassId id;
    const char* name;
};

struct SpecialWeaponRow {
    SpecialWeaponId id;
    const char* name;
    int rangedIndex; // its place in the ranged list of bron.cfg
};

std::span<const SpellRow> spellRows();
std::span<const SpecialItemRow> specialItemRows();
std::span<const PrefightItemRow> prefightItemRows();
std::span<const FightItemRow> fightItemRows();
std::span<const HeroClassRow> heroClassRows();
std::span<const SpecialWeaponRow> specialWeaponRows();

const SpellRow& rowOf(SpellId id);
const SpecialItemRow& rowOf(SpecialItemId id);
const PrefightItemRow& rowOf(PrefightItemId id);
const FightItemRow& rowOf(FightItemId id);
const HeroClassRow& rowOf(HeroClassId id);
const SpecialWeaponRow& rowOf(SpecialWeaponId id);

// The name as a file holds it, for writing.
template <typename Id> QString fileName(Id id) { return QString::fromUtf8(rowOf(id).name); }

// The name a window shows: the file's name through the translation of the
// "Vocabulary" context.
QString shownName(SpellId id);
QString shownName(SpecialItemId id);
QString shownName(PrefightItemId id);
QString shownName(FightItemId id);
QString shownName(HeroClassId id);
QString shownName(SpecialWeaponId id);

// The spell's name on the shop's and the creation window's panel.
QString shownPanelName(SpellId id);

// The identifier of a name read from a file (exact, case-sensitive), or of a
// name picked in a list; none for a name the game does not know.
template <typename Id> std::optional<Id> fromFileName(QStringView name);
template <typename Id> std::optional<Id> fromShownName(QStringView name);

} // namespace pel
