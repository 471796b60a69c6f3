#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pel::gamedata {

struct SoundFile {
    QString path; // relative to the data folder, '/' between folders
    QByteArray wav;
};

// Every sound the fight and the pre-fight play: the named weapon sounds, the
// spell and item sounds, the victory fanfare and the pre-fight music. Throws
// std::runtime_error when a weapon names a sound nobody knows how to make.
QVector<SoundFile> makeSounds(const QStringList& weaponSounds);

// 16-bit PCM, mono, 22050 Hz.
QByteArray wavBytes(const QVector<float>& samples);
inline constexpr int kSampleRate = 22050;

} // namespace pel::gamedata
