#include "shell/pictureheader.h"

#include <QtGlobal>

namespace pel {
namespace {

// The compressions Qt's reader knows.
constexpr quint32 kRgb = 0;
constexpr quint32 kRle8 = 1;
constexpr quint32 kRle4 = 2;
constexpr quint32 kBitFields = 3;

// Little-endian fields of the headers; 0 past the end (the callers check the
// header's length first).
quint32 field(QByteArrayView b, qsizetype at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | (at + i < b.size() ? quint8(b[at + i]) : 0u);
    return v;
}

// Walks a run-length code from `at` and tells whether it gives every one of
// `pixels` pixels before the file or the picture ends. Runs, and pixels
// written one by one, are what gives a pixel; the moves (the end of a line,
// a jump) give none, so a file that skips its way over a huge picture holds
// nothing of it.
bool runsCover(QByteArrayView b, qsizetype at, qint64 pixels, bool fourBits)
{
    qint64 given = 0;
    while (given < pixels) {
        if (at + 2 > b.size())
            return false;
        const int count = quint8(b[at]);
        const int code = quint8(b[at + 1]);
        at += 2;
        if (count > 0) {
            given += count;
        } else if (code == 0) {
            continue; // end of a line
        } else if (code == 1) {
            return false; // end of the picture, before all was given
        } else if (code == 2) {
            at += 2; // a jump
        } else {
            // `code` pixels one by one, padded to a whole 16-bit word.
            qsizetype bytes = fourBits ? (code + 1) / 2 : code;
            bytes += bytes % 2;
            if (at + bytes > b.size())
                return false;
            at += bytes;
            given += code;
        }
    }
    return true;
}

} // namespace

bool holdsAllItsPixels(QByteArrayView b)
{
    if (!b.startsWith("BM"))
        return true;
    constexpr qsizetype kFileHeader = 14;
    if (b.size() < kFileHeader + 4)
        return false;
    const qint64 dataAt = field(b, 10, 4);
    const quint32 infoSize = field(b, kFileHeader, 4);
    qint64 width = 0;
    qint64 height = 0;
    quint32 bits = 0;
    quint32 compression = kRgb;
    if (infoSize == 12) {
        // The old OS/2 header: 16-bit sizes, never compressed.
        if (b.size() < kFileHeader + 12)
            return false;
        width = field(b, kFileHeader + 4, 2);
        height = field(b, kFileHeader + 6, 2);
        bits = field(b, kFileHeader + 10, 2);
    } else if (infoSize >= 40) {
        if (b.size() < kFileHeader + 40)
            return false;
        width = qint32(field(b, kFileHeader + 4, 4));
        height = qint32(field(b, kFileHeader + 8, 4));
        bits = field(b, kFileHeader + 14, 2);
        compression = field(b, kFileHeader + 16, 4);
    } else {
        return false;
    }
    // Rows from the top down are told by a negative height.
    if (height < 0)
        height = -height;
    if (width <= 0 || height == 0 || dataAt > b.size())
        return false;
    const qint64 pixels = width * height;
    switch (compression) {
    case kRgb:
    case kBitFields: {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        // Every row is padded to a whole 32-bit word.
        const qint64 row = (width * bits + 31) / 32 * 4;
        // Divided, not multiplied: both may come near 2^32.
        return height <= (b.size() - dataAt) / row;
    }
    case kRle8:
        return bits == 8 && runsCover(b, dataAt, pixels, false);
    case kRle4:
        return bits == 4 && runsCover(b, dataAt, pixels, true);
    default:
        return false;
    }
}

} // namespace pel
