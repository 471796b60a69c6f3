#include "combat/widgets/qtsoundplayer.h"

#include "combat/wavformat.h"
#include "combat/widgets/audio/soundbackend.h"
#include "datafiles/workdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

namespace pel {
namespace {

// Looked for next to the program first, then where an installed program
// keeps it (lib/pelmorian/modules beside its bin), then where the build put
// it. The library stays loaded for the rest of the run.
PelCreateSoundBackend soundModule()
{
    static const PelCreateSoundBackend create = [] {
        const QStringList places{
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libpel_sound.so")),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/pelmorian/modules/libpel_sound.so")),
            QStringLiteral(PEL_SOUND_MODULE),
        };
        for (const QString& place : places) {
            if (!QFileInfo::exists(place))
                continue;
            QLibrary library(place);
            if (auto f = reinterpret_cast<PelCreateSoundBackend>(library.resolve("pel_create_alsa_backend")))
                return f;
        }
        qWarning("Pelmorian: no sound module (libpel_sound.so), the game stays silent");
        return PelCreateSoundBackend(nullptr);
    }();
    return create;
}

} // namespace

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : QtSoundPlayer(QByteArrayLiteral("default"), parent)
{
}

QtSoundPlayer::QtSoundPlayer(const QByteArray& device, QObject* parent)
    : QObject(parent)
    , device_(device)
{
}

// The backend's destructor ends the sound and its worker thread.
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    // A new request always ends the old sound, also when it brings none.
    if (backend_)
        backend_->stop();
    current_.clear();

    // resolve() follows links and turns away whatever lies outside the game
    // folder (a linked-out sound folder too); a pipe or device would only
    // hang the reader.
    const QString file = WorkDir::resolve(path);
    if (!WorkDir::isRegularFile(file))
        return;
    QFile wav(file);
    if (!wav.open(QIODevice::ReadOnly))
        return;
    const std::optional<WavFormat> format = readWavFormat(wav);
    if (!format)
        return;
    if (!backend_) {
        if (PelCreateSoundBackend create = soundModule())
            backend_.reset(create(device_.constData()));
    }
    current_ = file;
    if (backend_)
        backend_->play(file, *format);
}

} // namespace pel
