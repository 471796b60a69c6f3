#include "combat/wavformat.h"

#include <QIODevice>

namespace pel {
namespace {

constexpr quint16 kTagPcm = 0x0001;
constexpr quint16 kTagFloat = 0x0003;
constexpr quint16 kTagExtensible = 0xFFFE;

// The sub-format of WAVE_FORMAT_EXTENSIBLE is a GUID whose first two bytes
// are the plain format tag and whose other fourteen are always these.
constexpr char kGuidTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";

quint16 u16(QByteArrayView b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

quint32 u32(QByteArrayView b, qsizetype at)
{
    return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16;
}

// The body of a "fmt " chunk, already known to lie whole in the header.
std::optional<WavFormat> readFmt(QByteArrayView fmt)
{
    if (fmt.size() < 16)
        return std::nullopt;
    quint16 tag = u16(fmt, 0);
    const int channels = u16(fmt, 2);
    const quint32 rate = u32(fmt, 4);
    const int blockAlign = u16(fmt, 12);
    const int bits = u16(fmt, 14);
    if (tag == kTagExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID. The
        // valid bits sit at the top of the container, so the container's
        // size is what is streamed.
        if (fmt.size() < 40 || fmt.sliced(26, 14) != QByteArrayView(kGuidTail, 14))
            return std::nullopt;
        tag = u16(fmt, 24);
    }
    WavFormat f;
    if (tag == kTagPcm && bits == 8)
        f.sample = WavFormat::Sample::U8;
    else if (tag == kTagPcm && bits == 16)
        f.sample = WavFormat::Sample::S16;
    else if (tag == kTagPcm && bits == 24)
        f.sample = WavFormat::Sample::S24;
    else if (tag == kTagPcm && bits == 32)
        f.sample = WavFormat::Sample::S32;
    else if (tag == kTagFloat && bits == 32)
        f.sample = WavFormat::Sample::F32;
    else
        return std::nullopt;
    if (channels < 1 || channels > kWavMaxChannels || rate < quint32(kWavMinRate) || rate > quint32(kWavMaxRate))
        return std::nullopt;
    f.channels = channels;
    f.rate = int(rate);
    if (blockAlign != f.bytesPerFrame())
        return std::nullopt;
    return f;
}

} // namespace

std::optional<WavFormat> parseWavHeader(QByteArrayView head, qint64 fileSize)
{
    head = head.first(qMin(head.size(), qMin(kWavHeaderWindow, qMax<qint64>(fileSize, 0))));
    if (head.size() < 12 || head.first(4) != "RIFF" || head.sliced(8, 4) != "WAVE")
        return std::nullopt;
    // The size in the RIFF header is often wrong (streamed recordings leave
    // it at 0 or 0xFFFFFFFF): the chunks themselves are walked instead.
    std::optional<WavFormat> format;
    qint64 dataAt = -1;
    quint32 dataSize = 0;
    qint64 at = 12;
    while (at + 8 <= head.size() && (!format || dataAt < 0)) {
        const QByteArrayView id = head.sliced(at, 4);
        const quint32 size = u32(head, at + 4);
        const qint64 body = at + 8;
        if (id == "fmt " && !format) {
            if (size > quint64(head.size() - body))
                return std::nullopt;
            format = readFmt(head.sliced(body, size));
            if (!format)
                return std::nullopt;
        } else if (id == "data" && dataAt < 0) {
            dataAt = body;
            dataSize = size;
        }
        // A chunk of odd size is followed by a pad byte.
        at = body + qint64(size) + (size & 1);
    }
    if (!format || dataAt < 0)
        return std::nullopt;
    const qint64 frame = format->bytesPerFrame();
    const qint64 bytes = qMin<qint64>(dataSize, fileSize - dataAt);
    format->dataOffset = dataAt;
    format->dataBytes = bytes - bytes % frame;
    if (format->dataBytes <= 0)
        return std::nullopt;
    return format;
}

std::optional<WavFormat> readWavFormat(QIODevice& file)
{
    if (!file.isOpen() || file.isSequential() || !file.seek(0))
        return std::nullopt;
    const QByteArray head = file.read(kWavHeaderWindow);
    return parseWavHeader(head, file.size());
}

} // namespace pel
