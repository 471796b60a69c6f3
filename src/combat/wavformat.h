#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

class QIODevice;

namespace pel {

// Where the sound of a WAV file lies and how its frames are laid out: what
// the audio module needs to stream the frames straight from the file. The
// module links none of the program's libraries, so this struct is whole in
// its header.
struct WavFormat {
    // Little-endian samples: unsigned 8-bit, signed 16-, 24- (three bytes
    // each) and 32-bit integers, and 32-bit floats.
    enum class Sample : quint8 { U8, S16, S24, S32, F32 };

    Sample sample = Sample::S16;
    int channels = 0;
    int rate = 0;          // frames a second
    qint64 dataOffset = 0; // from the start of the file
    qint64 dataBytes = 0;  // whole frames, all inside the file

    int bytesPerSample() const
    {
        switch (sample) {
        case Sample::U8: return 1;
        case Sample::S16: return 2;
        case Sample::S24: return 3;
        case Sample::S32:
        case Sample::F32: return 4;
        }
        return 0;
    }
    int bytesPerFrame() const { return channels * bytesPerSample(); }
    bool operator==(const WavFormat&) const = default;
};

// The "fmt " and "data" chunks must begin within this many bytes of the
// start; the frames themselves may run on to the end of the file.
inline constexpr qsizetype kWavHeaderWindow = 64 * 1024;

inline constexpr int kWavMinRate = 1000;
inline constexpr int kWavMaxRate = 192000;
inline constexpr int kWavMaxChannels = 8;

// Reads the header from `head`, the first bytes of a file of `fileSize`
// bytes. A data chunk said to run past the end of the file is cut to the
// whole frames the file holds. Anything but plain integer or float samples
// (compressed sound, a cut-off header, sizes that do not add up) gives
// nothing: such a file cannot be played.
std::optional<WavFormat> parseWavHeader(QByteArrayView head, qint64 fileSize);

// The same for an open file, from its first kWavHeaderWindow bytes.
std::optional<WavFormat> readWavFormat(QIODevice& file);

} // namespace pel
