#pragma once

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace pel {

// Fight values are 16-bit. Where a sum can run past that (a dead hero who
// keeps taking blows, a long run of rewards), it stops at the limit instead
// of wrapping round to the other sign.
inline qint16 saturate16(qint64 value)
{
    return qint16(std::clamp<qint64>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

} // namespace pel
