/*
 * Builds WAV files byte by byte for tests: little-endian integers, RIFF chunks with their pad
 * byte, format chunk bodies, the RIFF wrapper, and seeded noise to use as sample data.
 */
#include "wavfiles.h"

#include <random>

namespace pel::test {

QByteArray le16(quint16 v)
{
    QByteArray out(2, Qt::Uninitialized);
    // Low byte first, so le16(0x1234) gives 34 12.
    out[0] = char(v & 0xFF);
    out[1] = char(v >> 8);
    return out;
}

QByteArray le32(quint32 v)
{
    return le16(quint16(v & 0xFFFF)) + le16(quint16(v >> 16));
}

QByteArray chunk(const char (&id)[5], const QByteArray& body, std::optional<quint32> sizeField)
{
    // sizeField replaces only the header's number; the body written is always the real one, which
    // lets a test make the header lie.
    QByteArray out = QByteArray(id, 4) + le32(sizeField.value_or(quint32(body.size()))) + body;
    // The pad byte follows an odd body but is not counted in the size field.
    if (body.size() % 2)
        out += '\0';
    return out;
}

QByteArray fmtBody(quint16 tag, int channels, int rate, int bits, int blockAlign)
{
    // For example, 2 channels of 16 bits give align 4, and at 22050 Hz a byte rate of 88200.
    const int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
    return le16(tag) + le16(quint16(channels)) + le32(quint32(rate)) + le32(quint32(rate * align))
        + le16(quint16(align)) + le16(quint16(bits));
}

QByteArray extensibleBody(quint16 subTag, int channels, int rate, int bits)
{
    static const QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    // 22 counts the bytes after it: 2 for the valid bits, 4 for a zero channel mask, 2 for subTag
    // and 14 of guidTail.
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(quint16(bits)) + le32(0) + le16(subTag)
        + guidTail;
}

QByteArray riff(const QByteArray& chunks)
{
    // The 4 counts "WAVE", which the RIFF size includes.
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wav(const QByteArray& fmt, const QByteArray& data)
{
    return riff(chunk("fmt ", fmt) + chunk("data", data));
}

QByteArray noise(qsizetype bytes, quint32 seed)
{
    // A fixed seed gives the same bytes on every run and platform; each byte is the low 8 bits of
    // one draw.
    std::mt19937 engine(seed);
    QByteArray out(bytes, Qt::Uninitialized);
    for (char& c : out)
        c = char(engine());
    return out;
}

} // namespace pel::test
