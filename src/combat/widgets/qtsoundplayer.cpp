#include "combat/widgets/qtsoundplayer.h"

#include "combat/widgets/audio/soundbackend.h"
#include "datafiles/workdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QUrl>

namespace pel {
namespace {

// Looked for next to the program first, then where the build put it. The
// library stays loaded for the rest of the run.
PelCreateSoundBackend soundModule()
{
    static const PelCreateSoundBackend create = [] {
        const QStringList places{
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libpel_sound.so")),
            QStringLiteral(PEL_SOUND_MODULE),
        };
        for (const QString& place : places) {
            if (!QFileInfo::exists(place))
                continue;
            QLibrary library(place);
            if (auto f = reinterpret_cast<PelCreateSoundBackend>(library.resolve("pel_create_sound_backend")))
                return f;
        }
        qWarning("Pelmorian: no sound module (libpel_sound.so), the game stays silent");
        return PelCreateSoundBackend(nullptr);
    }();
    return create;
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : QObject(parent)
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    // A new request always ends the old sound, also when it brings none.
    if (backend_)
        backend_->stop();
    current_.clear();

    // resolve() follows links and turns away whatever lies outside the game
    // folder (a linked-out sound folder too); a pipe or device would only
    // hang the decoder.
    const QString file = WorkDir::resolve(path);
    if (!WorkDir::isRegularFile(file))
        return;
    if (!backend_) {
        if (PelCreateSoundBackend create = soundModule())
            backend_.reset(create());
    }
    current_ = file;
    if (backend_)
        backend_->play(QUrl::fromLocalFile(file));
}

} // namespace pel
