#pragma once

#include <QString>

namespace pel {

// One sound at a time per window. play() returns at once and replaces what
// is still playing; the path is relative to the working directory and may use
// "\" between folders. A missing file or no audio device plays nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
};

} // namespace pel
