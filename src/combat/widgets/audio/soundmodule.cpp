#include "combat/widgets/audio/soundbackend.h"

#include <QSoundEffect>
#include <QUrl>

namespace pel {
namespace {

class SoundEffectBackend final : public SoundBackend {
public:
    void play(const QUrl& file) override
    {
        if (effect_.source() != file)
            effect_.setSource(file); // loads in the background; play() waits for it
        effect_.play();
    }
    void stop() override { effect_.stop(); }

private:
    QSoundEffect effect_;
};

} // namespace
} // namespace pel

extern "C" Q_DECL_EXPORT pel::SoundBackend* pel_create_sound_backend() { return new pel::SoundEffectBackend; }
