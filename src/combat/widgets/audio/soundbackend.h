#pragma once

class QUrl;

namespace pel {

// The audio half of QtSoundPlayer. It lives in a module of its own
// (libpel_sound.so, linked against Qt Multimedia) that the player loads at
// the first sound: linked into the program, Qt Multimedia and the audio
// system's libraries would load at every start, before any window shows.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Plays a local WAV file, ending whatever this backend was playing.
    virtual void play(const QUrl& file) = 0;
    virtual void stop() = 0;
};

} // namespace pel

// The module's one entry: a new backend, owned by the caller.
extern "C" pel::SoundBackend* pel_create_sound_backend();
using PelCreateSoundBackend = pel::SoundBackend* (*)();
