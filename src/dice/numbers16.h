#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

// The game's values are 16-bit. Where a sum can run past that (a dead hero
// who keeps taking blows, a long run of rewards, a percent that keeps
// growing), it stops at the limit instead of wrapping round to the other sign.
namespace pel {

// A whole number held within 16 bits.
template <std::integral T> constexpr qint16 saturate16(T value)
{
    constexpr qint16 lo = std::numeric_limits<qint16>::min();
    constexpr qint16 hi = std::numeric_limits<qint16>::max();
    if (std::cmp_less(value, lo))
        return lo;
    if (std::cmp_greater(value, hi))
        return hi;
    return qint16(value);
}

// A fraction made whole first: the nearest whole number, halves to the even
// neighbour (2.5 -> 2, 3.5 -> 4), then held within 16 bits. Not a number
// counts as 0.
template <std::floating_point T> qint16 saturate16(T value)
{
    if (std::isnan(value))
        return 0;
    const double r = std::nearbyint(double(value)); // the default mode rounds halves to even
    if (r < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (r > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return qint16(r);
}

// " 12", "-3": a blank holds the place of the sign.
inline QString withSign(qint64 n)
{
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

} // namespace pel
