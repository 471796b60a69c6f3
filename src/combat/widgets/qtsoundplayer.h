#pragma once

#include "combat/soundplayer.h"

#include <QObject>

#include <memory>

namespace pel {

class SoundBackend;

// Plays a WAV file of the working directory. The audio stack (Qt Multimedia,
// in the module libpel_sound.so) is loaded at the first request that has a
// file to play, so a run loads it only once a sound is due, and a window
// that stays silent never opens the audio device. Without the module, or
// without an audio device, nothing plays and nothing stops.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& path) override;

    // The file of the last request that could be played; empty after a
    // request for a missing or refused file.
    QString current() const { return current_; }

private:
    std::unique_ptr<SoundBackend> backend_;
    QString current_;
};

} // namespace pel
