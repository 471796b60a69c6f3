#pragma once

#include "dice/kosci.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace pel {

// One entry of bron.cfg. For a melee weapon Special1 is the "spells may be
// cast" flag, stored as 1 or 0; for a ranged one it is the overkill value.
struct WeaponRecord {
    QString Name;
    QString SoundFile;
    DiceSpec Damage;
    qint16 Special1 = 0;
    qint16 Special2 = 0;
    qint16 Price = 0;

    friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};

// The four windows that read bron.cfg each read it their own way.
enum class WeaponReader {
    Creation, // 11 entries a list, counts of any number form
    Shop,     // 11 entries a list, 16-bit counts
    Sheet,    // 11 entries a list, 16-bit counts
    Fight,    // 101 entries a list, 16-bit counts
};

struct WeaponCatalogue {
    static constexpr auto FileName = "bron.cfg";

    QVector<WeaponRecord> WeaponsWW; // always the reader's capacity long
    QVector<WeaponRecord> WeaponsSS;
    double CountWW = 0; // as announced by the file
    double CountSS = 0;
    int readWW = 0;     // entries actually read: the list box lengths
    int readSS = 0;
};

// Reads bron.cfg from the working directory. A missing or short file, a
// number beyond 16 bits, more entries than the window holds, or a sound file
// outside the game folder throws DataError naming the file and line.
WeaponCatalogue readWeapons(WeaponReader reader);
WeaponCatalogue readWeapons(WeaponReader reader, const QString& fileName);

int weaponCapacity(WeaponReader reader);

// The ten melee and ten ranged weapons the game's catalogue holds, in order:
// the fight tells a picked weapon by these names.
const QStringList& meleeWeaponNames();
const QStringList& rangedWeaponNames();

} // namespace pel
