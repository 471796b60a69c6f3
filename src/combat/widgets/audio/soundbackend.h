#pragma once

#include "combat/wavformat.h"

namespace pel {

// The audio half of QtSoundPlayer. It lives in a module of its own
// (libpel_sound.so, linked against ALSA's libasound) that the player loads at
// the first sound: linked into the program, libasound and its configuration
// would load at every start, before any window shows, and also in every
// window that never plays a sound.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Streams the frames `format` describes from the open file `fd`, ending
    // whatever this backend was playing. The backend owns and closes the
    // descriptor; it reads at given offsets, never from the file's position,
    // and never opens the file by its name. Returns at once; a file or device
    // that fails on the way plays nothing, or stops where it failed.
    virtual void play(int fd, const WavFormat& format) = 0;
    virtual void stop() = 0;
};

} // namespace pel

// The module's one entry: a new backend playing on the ALSA device named
// `device` ("default" in the game), owned by the caller. The entry's name
// changes with its signature or the backend's, so a module left next to the
// program by an older build is passed over instead of being called wrongly.
extern "C" pel::SoundBackend* pel_create_alsa_fd_backend(const char* device);
inline constexpr char kSoundModuleEntry[] = "pel_create_alsa_fd_backend";
using PelCreateSoundBackend = pel::SoundBackend* (*)(const char* device);
