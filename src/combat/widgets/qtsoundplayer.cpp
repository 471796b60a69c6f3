#include "combat/widgets/qtsoundplayer.h"

#include "combat/wavformat.h"
#include "combat/widgets/audio/soundbackend.h"
#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QScopeGuard>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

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
            if (auto f = reinterpret_cast<PelCreateSoundBackend>(library.resolve(kSoundModuleEntry)))
                return f;
        }
        qWarning("Pelmorian: no sound module (libpel_sound.so), the game stays silent");
        return PelCreateSoundBackend(nullptr);
    }();
    return create;
}

std::function<void(const QString&)>& checkedHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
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

void QtSoundPlayer::setCheckedHookForTests(std::function<void(const QString&)> hook)
{
    checkedHook() = std::move(hook);
}

void QtSoundPlayer::play(const QString& path)
{
    // A new request always ends the old sound, also when it brings none.
    if (backend_)
        backend_->stop();
    current_.clear();

    // The checked open turns away a name leading outside the game folder and
    // anything but a regular file, without waiting on a pipe. The sound is
    // then played from this very descriptor: opening the name again would
    // take whatever lies there by then, a link out of the folder or a pipe
    // that holds the sound thread for good.
    int fd;
    try {
        fd = WorkDir::openFile(path);
    } catch (const DataError&) {
        return;
    }
    auto closer = qScopeGuard([&fd] {
        if (fd >= 0)
            ::close(fd);
    });
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return;
    QByteArray head(qsizetype(qMin<qint64>(st.st_size, kWavHeaderWindow)), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < head.size()) {
        const ssize_t n = ::pread(fd, head.data() + got, size_t(head.size() - got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    head.truncate(got);
    const std::optional<WavFormat> format = parseWavHeader(head, qint64(st.st_size));
    if (!format)
        return;
    const QString file = WorkDir::resolve(path);
    if (checkedHook())
        checkedHook()(file);
    if (!backend_) {
        if (PelCreateSoundBackend create = soundModule())
            backend_.reset(create(device_.constData()));
    }
    current_ = file;
    if (backend_) {
        backend_->play(fd, *format);
        fd = -1; // the backend's now
    }
}

} // namespace pel
