#pragma once

#include "catalogues/weapons.h"
#include "dice/numbers16.h"
#include "shell/formmodel.h"

#include <QString>
#include <QVector>

// Small helpers of the fight's rules. Every game value is 16-bit: a value
// pushed past the limits (a long carry-over chain, armour typed into a
// catalogue by hand) sticks there through saturate16 (dice/numbers16.h).
namespace pel::fightcalc {

// "12", "-3"
inline QString plain(long long n) { return QString::number(n); }

// A catalogue record by index; a hole in a short list reads as an empty
// weapon (no sound, no dice, no powers).
inline const WeaponRecord& weaponAt(const QVector<WeaponRecord>& list, int index)
{
    static const WeaponRecord none;
    return index >= 0 && index < list.size() ? list[index] : none;
}

} // namespace pel::fightcalc
