#include "datafiles/folderlock.h"

#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pel::FolderLock {
namespace {

// The descriptor the lock is held on; open until the process ends.
int heldFd = -1;

// A second start races the first one's end at most a few times.
constexpr int kAttempts = 3;

QByteArray lockPath(const QString& folder)
{
    return QFile::encodeName(QDir(folder).filePath(QLatin1String(kFileName)));
}

// The lock of the whole file, as asked for (F_WRLCK) or as the kernel
// reports it (F_GETLK).
struct flock wholeFile(short type)
{
    struct flock fl{};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return fl;
}

// Who holds a lock that conflicts with ours: -1 for nobody, 0 for a holder
// the kernel cannot name.
qint64 holderOf(int fd)
{
    struct flock fl = wholeFile(F_WRLCK);
    if (::fcntl(fd, F_GETLK, &fl) != 0 || fl.l_type == F_UNLCK)
        return -1;
    return fl.l_pid > 0 ? qint64(fl.l_pid) : 0;
}

Outcome refused(const QString& folder, const QString& why)
{
    return {Result::Refused, 0,
            Files::tr("Nie można zablokować folderu gry %1: %2. Usuń %3 z tego folderu i uruchom grę ponownie.")
                .arg(QDir::toNativeSeparators(folder), why, QLatin1String(kFileName))};
}

Outcome unguarded(const QString& folder, int error)
{
    return {Result::Unguarded, 0,
            Files::tr("folder %1 nie został zablokowany przed drugą kopią gry: %2")
                .arg(QDir::toNativeSeparators(folder), WorkDir::systemReason(error, true))};
}

// Opens the lock file without following a link in its place and without
// waiting on a pipe; -1 with errno set, ENOTSUP for anything but a regular
// file.
int openLockFile(const QByteArray& path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = ENOTSUP;
        return -1;
    }
    return fd;
}

bool isOurLockFile(const QByteArray& path)
{
    struct stat ours;
    struct stat named;
    return heldFd >= 0 && ::fstat(heldFd, &ours) == 0 && ::lstat(path.constData(), &named) == 0
        && ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

} // namespace

Outcome take(const QString& folder)
{
    const QByteArray path = lockPath(folder);
    if (isOurLockFile(path))
        return {Result::Taken, 0, QString()};
    const QString file = QLatin1String(kFileName);
    int fd = openLockFile(path, O_RDWR | O_CREAT);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP)
            return refused(folder, Files::tr("plik %1 jest dowiązaniem").arg(file));
        if (error == EISDIR)
            return refused(folder, Files::tr("%1 jest folderem").arg(file));
        if (error == ENOTSUP)
            return refused(folder, Files::tr("%1 nie jest zwykłym plikiem").arg(file));
        // A folder this user cannot write in (or a lock file of another
        // user's): a copy that holds it can still be told.
        fd = openLockFile(path, O_RDONLY);
        if (fd < 0)
            return unguarded(folder, error);
        const qint64 holder = holderOf(fd);
        ::close(fd);
        if (holder >= 0)
            return {Result::HeldElsewhere, holder, QString()};
        return unguarded(folder, error);
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct flock fl = wholeFile(F_WRLCK);
        if (::fcntl(fd, F_SETLK, &fl) == 0) {
            heldFd = fd;
            return {Result::Taken, 0, QString()};
        }
        if (errno != EACCES && errno != EAGAIN) {
            const int error = errno;
            ::close(fd);
            return unguarded(folder, error);
        }
        const qint64 holder = holderOf(fd);
        if (holder >= 0) {
            ::close(fd);
            return {Result::HeldElsewhere, holder, QString()};
        }
        // The holder ended between the two questions: ask again.
    }
    ::close(fd);
    return {Result::HeldElsewhere, 0, QString()};
}

bool heldElsewhere(const QString& folder)
{
    const QByteArray path = lockPath(folder);
    // Never open our own lock file here: closing that descriptor would give
    // the lock away.
    if (isOurLockFile(path))
        return false;
    const int fd = openLockFile(path, O_RDONLY);
    if (fd < 0)
        return false;
    const qint64 holder = holderOf(fd);
    ::close(fd);
    return holder >= 0;
}

} // namespace pel::FolderLock
