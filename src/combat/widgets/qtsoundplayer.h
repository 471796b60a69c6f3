#pragma once

#include "combat/soundplayer.h"

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

namespace pel {

class SoundBackend;

// Plays a WAV file of the working directory. The file's header is read here;
// the frames are streamed to ALSA by the module libpel_sound.so, which is
// loaded at the first request that has a playable file, so a run loads the
// audio stack only once a sound is due, and a window that stays silent never
// opens the audio device. Without the module, without an audio device, or
// with a file that is no plain WAV, nothing plays and nothing stops.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    // Plays on the ALSA device of that name instead of "default" (tests use
    // "null" and "file:...").
    explicit QtSoundPlayer(const QByteArray& device, QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    void play(const QString& path) override;

    // Tests only: called in play() with the file's path once the file has
    // been checked, opened and its header read, and before the sound is
    // handed to the module: where a file swapped on the disk meanwhile would
    // be met by anything that opened the name again. Empty turns it off.
    static void setCheckedHookForTests(std::function<void(const QString&)> hook);

    // The file of the last request that could be played; empty after a
    // request for a missing, refused or unplayable file.
    QString current() const { return current_; }

private:
    QByteArray device_;
    std::unique_ptr<SoundBackend> backend_;
    QString current_;
};

} // namespace pel
