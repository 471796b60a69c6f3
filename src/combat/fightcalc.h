#pragma once

#include "catalogues/weapons.h"
#include "combat/fightnumbers.h"
#include "shell/formmodel.h"

#include <QString>
#include <QVector>

#include <cmath>
#include <limits>

// Small arithmetic and text helpers of the fight's rules: every game value is
// 16-bit, and a value pushed past the limits (a long carry-over chain, a
// percent that keeps growing, armour typed into a catalogue by hand) sticks at
// the limit instead of wrapping round to the other sign.
namespace pel::fightcalc {

inline constexpr int kMin16 = std::numeric_limits<qint16>::min();
inline constexpr int kMax16 = std::numeric_limits<qint16>::max();

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4),
// held within 16 bits.
inline qint16 roundSat16(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // the default mode rounds halves to even
    return r < kMin16 ? qint16(kMin16) : r > kMax16 ? qint16(kMax16) : qint16(r);
}

// "12", "-3"
inline QString plain(long long n) { return QString::number(n); }

// " 12", "-3": a blank holds the place of the sign.
inline QString withSign(long long n)
{
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

// A catalogue record by index; a hole in a short list reads as an empty
// weapon (no sound, no dice, no powers).
inline const WeaponRecord& weaponAt(const QVector<WeaponRecord>& list, int index)
{
    static const WeaponRecord none;
    return index >= 0 && index < list.size() ? list[index] : none;
}

} // namespace pel::fightcalc
