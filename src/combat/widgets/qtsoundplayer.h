#pragma once

#include "combat/soundplayer.h"

#include <QObject>

class QSoundEffect;

namespace pel {

// Plays a WAV file of the working directory on one QSoundEffect. The effect
// is made on the first request, so a window that stays silent never opens
// the audio device.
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
    QSoundEffect* effect_ = nullptr;
    QString current_;
};

} // namespace pel
