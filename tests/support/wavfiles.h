#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace pel::test {

// Pieces of hand-built WAV files, little-endian as the format wants.
QByteArray le16(quint16 v);
QByteArray le32(quint32 v);

// A chunk with its pad byte after an odd body; `sizeField` stands in for the
// body's size in the chunk header when a test needs a lying one.
QByteArray chunk(const char (&id)[5], const QByteArray& body, std::optional<quint32> sizeField = std::nullopt);

// The body of a "fmt " chunk; blockAlign < 0 puts the right one.
QByteArray fmtBody(quint16 tag, int channels, int rate, int bits, int blockAlign = -1);
// WAVE_FORMAT_EXTENSIBLE whose sub-format is the plain tag `subTag`.
QByteArray extensibleBody(quint16 subTag, int channels, int rate, int bits);

// "RIFF", a size, "WAVE" and the chunks.
QByteArray riff(const QByteArray& chunks);
// The common file: a format chunk and the data.
QByteArray wav(const QByteArray& fmt, const QByteArray& data);

// `bytes` bytes of sound that never repeat within a few hundred kilobytes,
// so a stream cut or shifted anywhere shows.
QByteArray noise(qsizetype bytes, quint32 seed = 1);

} // namespace pel::test
