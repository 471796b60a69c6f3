#include "datafiles/workdir.h"

#include "datafiles/dataerror.h"
#include "datafiles/folderlock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <functional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pel::WorkDir {
namespace {

int injectedWriteError = 0;
QString injectedWriteFile;
std::function<void(const QString&)> beforeRename;
std::function<void(const QString&)> beforeOpen;
int syncs = 0;

// Links may point at links; the kernel gives up after 40 as well.
constexpr int kMaxLinks = 40;
// Our writers only ever write into the game folder or a folder or two below.
constexpr int kCleanUpDepth = 4;

enum class Access { Read, Write };

// The system's reason in words a player understands; the usual ones in
// Polish, anything rarer as the system puts it.
QString reason(int error, Access access)
{
    switch (error) {
    case ENOSPC:
        return Files::tr("brak miejsca na dysku");
    case EDQUOT:
        return Files::tr("wyczerpany przydział miejsca na dysku");
    case EROFS:
        return Files::tr("system plików jest tylko do odczytu");
    case EACCES:
    case EPERM:
        return access == Access::Write ? Files::tr("brak uprawnień do zapisu")
                                       : Files::tr("brak uprawnień do odczytu");
    case ENOENT:
        return access == Access::Write ? Files::tr("folder nie istnieje")
                                       : Files::tr("plik nie istnieje");
    case EISDIR:
        return Files::tr("to jest folder, a nie plik");
    case EIO:
        return Files::tr("błąd wejścia/wyjścia dysku");
    default:
        return Files::tr("błąd systemu: %1").arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString outsideMessage(const QString& name)
{
    return Files::tr("Nazwa pliku \"%1\" musi wskazywać plik w folderze gry.").arg(name);
}

QString notRegularReason() { return Files::tr("to nie jest zwykły plik"); }

[[noreturn]] void failRead(const QString& name, const QString& why)
{
    throw DataError(Files::tr("Nie można odczytać pliku %1: %2.").arg(name, why));
}

// Follows every link of base/relative the way the kernel would, component by
// component, so a link target such as "sub/../x" is judged by where it really
// leads and not by its text. Components that do not exist are taken as they
// stand: nothing below them can be a link. Empty for a loop of links.
QString physicalPath(const QString& base, const QString& relative)
{
    QStringList pending = relative.split(QLatin1Char('/'));
    QString current = base;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
            current = slash <= 0 ? QStringLiteral("/") : current.left(slash);
            continue;
        }
        const QString next = current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part;
        const QByteArray encoded = QFile::encodeName(next);
        struct stat st;
        if (::lstat(encoded.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks)
                return QString();
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t n = ::readlink(encoded.constData(), target.data(), size_t(target.size()));
            if (n <= 0 || n >= target.size())
                return QString();
            target.truncate(n);
            if (target.startsWith('/'))
                current = QStringLiteral("/");
            pending = QFile::decodeName(target).split(QLatin1Char('/')) + pending;
            continue;
        }
        current = next;
    }
    return current;
}

QString workingDirectory() { return QDir::current().canonicalPath(); }

bool isInside(const QString& base, const QString& path)
{
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    return path.size() > prefix.size() && path.startsWith(prefix);
}

// Where an open descriptor really leads, from /proc; true when that cannot
// be told (no /proc), as the checks before the open have passed.
bool openedInside(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return true;
    target.truncate(n);
    const QString base = workingDirectory();
    return base.isEmpty() || isInside(base, QFile::decodeName(target));
}

QByteArray temporarySuffix()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof(kLetters) - 1))];
    return suffix;
}

// The six letters or digits temporarySuffix() makes.
bool isOurSuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix) {
        if (c.unicode() >= 128 || !c.isLetterOrNumber())
            return false;
    }
    return true;
}

bool isOurTemporary(const QString& fileName)
{
    const qsizetype mark = fileName.lastIndexOf(QLatin1String(kTemporaryMark));
    return mark > 0 && isOurSuffix(QStringView(fileName).mid(mark + qsizetype(std::strlen(kTemporaryMark))));
}

// Works on descriptors all the way down, never on paths: a folder swapped
// for a link while the clean-up runs is not entered (O_NOFOLLOW), and
// unlinkat() removes a name itself, never what a link of that name points at.
// Links are never entered and never removed: the game makes none. Takes
// `folderFd` over.
int removeTemporariesIn(int folderFd, int depth)
{
    DIR* folder = ::fdopendir(folderFd);
    if (!folder) {
        ::close(folderFd);
        return 0;
    }
    const int fd = ::dirfd(folder);
    int removed = 0;
    QList<QByteArray> below;
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st;
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth > 0)
                below << name;
        } else if (S_ISREG(st.st_mode) && isOurTemporary(QFile::decodeName(name))
                   && ::unlinkat(fd, entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    for (const QByteArray& name : std::as_const(below)) {
        const int sub = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (sub >= 0)
            removed += removeTemporariesIn(sub, depth - 1);
    }
    ::closedir(folder);
    return removed;
}

// write() until every byte is out; false with errno set on a failure.
bool writeAll(int fd, const QByteArray& bytes, bool injectFailure)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        ssize_t n;
        if (injectFailure) {
            errno = injectedWriteError;
            n = -1;
        } else {
            n = ::write(fd, p, size_t(left));
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

namespace {

// The name with "/" between folders, or an empty string when its form alone
// could lead outside the folder: absolute, a drive letter, "." or "..".
QString relativeForm(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':'))
        || path.contains(QChar(0)))
        return QString();
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return QString();
    }
    return path;
}

[[noreturn]] void throwOutside(const QString& name, const QString& sourceFile, int line)
{
    throw DataError(Files::tr("Plik %1, wiersz %2: nazwa pliku \"%3\" musi wskazywać plik w folderze gry.")
                        .arg(sourceFile)
                        .arg(line)
                        .arg(name));
}

} // namespace

QString resolve(const QString& name)
{
    const QString path = relativeForm(name);
    if (path.isEmpty())
        return QString();
    const QString base = workingDirectory();
    if (base.isEmpty())
        return QString();
    const QString real = physicalPath(base, path);
    if (real.isEmpty() || !isInside(base, real))
        return QString();
    return real;
}

QString resolveOrThrow(const QString& name, const QString& sourceFile, int line)
{
    QString path = resolve(name);
    if (path.isEmpty())
        throwOutside(name, sourceFile, line);
    return path;
}

void checkFormOrThrow(const QString& name, const QString& sourceFile, int line)
{
    if (relativeForm(name).isEmpty())
        throwOutside(name, sourceFile, line);
}

QString systemReason(int error, bool writing) { return reason(error, writing ? Access::Write : Access::Read); }

bool isRegularFile(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int openFile(const QString& name)
{
    const QString path = resolve(name);
    if (path.isEmpty())
        throw DataError(outsideMessage(name));
    if (beforeOpen)
        beforeOpen(path);
    // Without O_NONBLOCK a named pipe would hold the program at open() until
    // someone writes into it; the type check below then turns it away.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP) // a link put in place after resolve() looked
            throw DataError(outsideMessage(name));
        throw DataError(Files::tr("Nie można otworzyć pliku %1: %2.").arg(name, reason(error, Access::Read)));
    }
    struct stat st;
    const bool statted = ::fstat(fd, &st) == 0;
    const int error = errno;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(fd);
        failRead(name, statted ? notRegularReason() : reason(error, Access::Read));
    }
    // O_NOFOLLOW guards the last step of the name only: a folder on the way
    // swapped for a link since resolve() looked would still lead out. The
    // kernel says where the descriptor really ended up.
    if (!openedInside(fd)) {
        ::close(fd);
        throw DataError(outsideMessage(name));
    }
    return fd;
}

QByteArray readFile(const QString& name, qint64 maxBytes)
{
    const int fd = openFile(name);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st;
    if (::fstat(fd, &st) != 0)
        failRead(name, reason(errno, Access::Read));
    const QString tooLarge = Files::tr("plik ma ponad %1 MB, więcej niż może mieć plik gry")
                                 .arg(double(maxBytes) / (1024 * 1024));
    if (st.st_size > maxBytes)
        failRead(name, tooLarge);

    // Read to the cap and one byte past it: a file that grows while it is
    // read is caught as well.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                failRead(name, tooLarge);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, qsizetype(maxBytes) + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failRead(name, reason(errno, Access::Read));
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes)
        failRead(name, tooLarge);
    bytes.truncate(got);
    return bytes;
}

namespace {

// A file of a save on its way: where it goes, the temporary file that holds
// it until the rename, and why it failed if it did.
struct Staged {
    QString name;
    QByteArray target;
    QByteArray temporary;
    // Open while the file's bytes are on their way to the disk (see stage()).
    int fd = -1;
};

struct WriteFailure {
    QString name;
    int error = 0; // 0: the target is no regular file
};

QString whyFailed(const WriteFailure& f) { return f.error ? reason(f.error, Access::Write) : notRegularReason(); }

// What the players can do once a save failed, by its cause.
QString remedy(const WriteFailure& f)
{
    switch (f.error) {
    case 0:
    case EISDIR:
        return Files::tr("usuń to, co zajmuje miejsce pliku %1, i spróbuj ponownie").arg(f.name);
    case ENOSPC:
    case EDQUOT:
        return Files::tr("spróbuj ponownie, gdy zwolni się miejsce na dysku");
    case EROFS:
        return Files::tr("spróbuj ponownie, gdy folder gry będzie znów zapisywalny");
    case EACCES:
    case EPERM:
        return Files::tr("spróbuj ponownie po nadaniu uprawnień do zapisu w folderze gry");
    default:
        return Files::tr("spróbuj ponownie, gdy przyczyna zostanie usunięta");
    }
}

// "a", "a i b", "a, b i c".
QString listed(const QStringList& names)
{
    if (names.size() <= 1)
        return names.value(0);
    //: joins the last file name to the list of those before it: "a, b i c"
    return Files::tr("%1 i %2").arg(QStringList(names.mid(0, names.size() - 1)).join(QStringLiteral(", ")),
                                    names.last());
}

// "Plik a jest ...", "pliki a i b są ...": the verb follows the number.
// "Plik a jest już zapisany", "pliki a i b pozostały bez zmian": the phrase
// of a batch's message saying what is true of the files it names.
enum class FilesState { Written, Unchanged };
QString filesAre(const QStringList& names, FilesState state, bool capital)
{
    const bool one = names.size() == 1;
    QString text;
    if (state == FilesState::Written)
        text = one ? Files::tr("plik %1 jest już zapisany") : Files::tr("pliki %1 są już zapisane");
    else
        text = one ? Files::tr("plik %1 pozostał bez zmian") : Files::tr("pliki %1 pozostały bez zmian");
    text = text.arg(listed(names));
    if (capital && !text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Whether a regular file or nothing stands at the target; its permissions,
// which a replacing file keeps, or the usual ones for a new file.
std::optional<WriteFailure> checkTarget(const QString& name, const QByteArray& target, mode_t* mode)
{
    struct stat st;
    if (::stat(target.constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return WriteFailure{name, 0};
        if (mode)
            *mode = st.st_mode & 07777;
        return std::nullopt;
    }
    if (errno != ENOENT)
        return WriteFailure{name, errno};
    if (mode)
        *mode = 0666;
    return std::nullopt;
}

// Waits until a staged file is on the disk (when stage() sent it there) and
// closes it; on a failure, or when writing it failed already (`failed`, an
// errno), the temporary file goes.
std::optional<WriteFailure> settle(Staged& s, bool sync = true, int failed = 0)
{
    if (s.fd < 0)
        return std::nullopt;
    bool ok = failed == 0;
    int error = failed;
    if (ok && sync) {
        ok = ::fsync(s.fd) == 0 || errno == EINVAL;
        ++syncs;
        error = ok ? 0 : errno;
    }
    if (::close(s.fd) != 0 && ok && errno != EINTR) {
        ok = false;
        error = errno;
    }
    s.fd = -1;
    if (!ok) {
        ::unlink(s.temporary.constData());
        s.temporary.clear();
        return WriteFailure{s.name, error};
    }
    return std::nullopt;
}

// Writes the bytes into a new temporary file beside the target. Every step
// must succeed before a rename may follow: a full disk may only show at
// fsync() or close(), and a rename after a failed write would put an empty or
// cut file in place of a good one. (EINVAL from fsync() is a file system that
// cannot sync at all; the bytes were written, so that one passes, or the game
// could never save there.)
//
// A file kept across power cuts is only sent on its way here, and stays open
// for settle() to wait for it: a step of several files starts every file's
// writing before it waits for any, and the disk then takes them in one
// flush, where syncing each in turn cost a flush per file (four files: 1.3
// against 2.1 to 4.6 ms here).
std::optional<WriteFailure> stage(Staged& s, const QByteArray& bytes, Keep keep)
{
    mode_t mode = 0666;
    if (auto bad = checkTarget(s.name, s.target, &mode))
        return bad;

    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        s.temporary = s.target + kTemporaryMark + temporarySuffix();
        fd = ::open(s.temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) {
            const int error = errno;
            s.temporary.clear();
            return WriteFailure{s.name, error};
        }
    }

    const bool injected =
        injectedWriteError != 0 && (injectedWriteFile.isEmpty() || injectedWriteFile == s.name);
    const bool written = writeAll(fd, bytes, injected);
    const int failed = written ? 0 : errno;
    s.fd = fd;
    if (written && keep == Keep::AcrossPowerCuts) {
        // Only a start: whether the bytes got there is settle()'s to learn.
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        return std::nullopt;
    }
    return settle(s, false, failed);
}


std::optional<WriteFailure> putInPlace(Staged& s)
{
    if (beforeRename)
        beforeRename(s.name);
    if (::rename(s.temporary.constData(), s.target.constData()) != 0) {
        const int error = errno;
        ::unlink(s.temporary.constData());
        s.temporary.clear();
        return WriteFailure{s.name, error};
    }
    s.temporary.clear();
    return std::nullopt;
}

// A staged file that will not be put in place: closed, and its temporary gone.
void drop(Staged& s)
{
    if (s.fd >= 0)
        ::close(s.fd);
    s.fd = -1;
    if (!s.temporary.isEmpty())
        ::unlink(s.temporary.constData());
    s.temporary.clear();
}

void discard(QList<Staged>& staged)
{
    for (Staged& s : staged)
        drop(s);
}

[[noreturn]] void failWrite(const WriteFailure& f)
{
    throw DataError(Files::tr("Nie można zapisać pliku %1: %2. Plik pozostał bez zmian.").arg(f.name, whyFailed(f)));
}

// The message of a batch: the file that failed and why, then what is true of
// every file of the step, then what to do.
[[noreturn]] void failBatch(const WriteFailure& f, const QStringList& written, const QStringList& unchanged)
{
    QString state;
    if (!written.isEmpty())
        //: a batch's files: those already written, then those left as they were
        state = Files::tr("%1, a %2").arg(filesAre(written, FilesState::Written, true),
                                          filesAre(unchanged, FilesState::Unchanged, false));
    else if (unchanged.size() == 1)
        state = Files::tr("Plik pozostał bez zmian");
    else
        state = filesAre(unchanged, FilesState::Unchanged, true);
    const QString text =
        Files::tr("Nie można zapisać pliku %1: %2. %3; %4.").arg(f.name, whyFailed(f), state, remedy(f));
    throw DataError(text);
}

} // namespace

void replaceFile(const QString& name, const QByteArray& bytes, Keep keep)
{
    const QString path = resolve(name);
    if (path.isEmpty())
        throw DataError(outsideMessage(name));
    Staged s{name, QFile::encodeName(path), {}};
    std::optional<WriteFailure> bad = stage(s, bytes, keep);
    if (!bad)
        bad = settle(s);
    if (bad)
        failWrite(*bad);
    if (auto bad = putInPlace(s))
        failWrite(*bad);
    // The folder is not synced as well: a power cut may then undo the rename
    // and leave the old file, which is whole too, and every save stays one
    // disk flush long.
}

QString replaceFileAt(const QString& path, const QByteArray& bytes, Keep keep)
{
    Staged s{path, QFile::encodeName(path), {}};
    std::optional<WriteFailure> bad = stage(s, bytes, keep);
    if (!bad)
        bad = settle(s);
    if (!bad)
        bad = putInPlace(s);
    return bad ? whyFailed(*bad) : QString();
}

void FileBatch::add(const QString& name, const QByteArray& bytes, Keep keep)
{
    for (Entry& e : entries_) {
        if (e.name == name) {
            e = Entry{name, bytes, keep, false};
            return;
        }
    }
    entries_.append(Entry{name, bytes, keep, false});
}

void FileBatch::remove(const QString& name)
{
    for (Entry& e : entries_) {
        if (e.name == name) {
            e = Entry{name, {}, Keep::ForThisRun, true};
            return;
        }
    }
    entries_.append(Entry{name, {}, Keep::ForThisRun, true});
}

std::optional<QByteArray> FileBatch::bytesOf(const QString& name) const
{
    for (const Entry& e : entries_) {
        if (e.name == name && !e.removal)
            return e.bytes;
    }
    return std::nullopt;
}

namespace {

// A removal names a file of the game folder itself: its entry, a link
// itself rather than what it points at. Empty for any other name.
QByteArray entryOfFolder(const QString& name)
{
    if (relativeForm(name).isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QByteArray();
    const QString base = workingDirectory();
    return base.isEmpty() ? QByteArray() : QFile::encodeName(base + QLatin1Char('/') + name);
}

// Whether something stands at a removal's entry that must go; a folder or a
// pipe in its place is no file of ours to remove.
std::optional<WriteFailure> checkRemoval(const QString& name, const QByteArray& entry, bool* present)
{
    struct stat st;
    if (::lstat(entry.constData(), &st) != 0) {
        *present = false;
        return errno == ENOENT ? std::nullopt : std::optional<WriteFailure>(WriteFailure{name, errno});
    }
    *present = true;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return WriteFailure{name, 0};
    return std::nullopt;
}

// Makes the names of a folder's entries outlast a power cut.
bool syncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    ++syncs;
    return ok;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

bool syncFolders(const QList<QByteArray>& paths)
{
    QList<QByteArray> done;
    for (const QByteArray& path : paths) {
        const QByteArray folder = folderOf(path);
        if (done.contains(folder))
            continue;
        done << folder;
        if (!syncFolder(folder))
            return false;
    }
    return true;
}

constexpr auto kJournalHead = "Pelmorian krok";

QString journalName() { return QLatin1String(kJournalName); }

QByteArray journalEntry()
{
    const QString base = workingDirectory();
    return base.isEmpty() ? QByteArray() : QFile::encodeName(base + QLatin1Char('/') + journalName());
}

// The suffix of a staged file: what follows the mark in its name.
QString suffixOf(const Staged& s)
{
    return QFile::decodeName(s.temporary.mid(s.target.size() + qsizetype(std::strlen(kTemporaryMark))));
}

// The journal's lines: its head, the files waiting beside their targets (the
// target's name as the game names it and the temporary's suffix), then the
// files the step removes. Names only: the files themselves are on the disk
// already, and a name that is not waiting any more was put in place.
QByteArray journalBytes(const QList<Staged>& staged, const QStringList& removals)
{
    QByteArray out = QByteArray(kJournalHead) + "\r\n" + QByteArray::number(staged.size()) + "\r\n";
    for (const Staged& s : staged)
        out += s.name.toUtf8() + "\r\n" + suffixOf(s).toUtf8() + "\r\n";
    out += QByteArray::number(removals.size()) + "\r\n";
    for (const QString& name : removals)
        out += name.toUtf8() + "\r\n";
    return out;
}

} // namespace

void FileBatch::commit() const
{
    // The files the players hear of: those the step writes. What it removes
    // is the game's own bookkeeping.
    QStringList all;
    for (const Entry& e : entries_) {
        if (!e.removal)
            all << e.name;
    }
    QList<Staged> staged;
    QList<const Entry*> writes;
    QStringList removals;
    QList<QByteArray> removed;
    for (const Entry& e : entries_) {
        if (e.removal) {
            const QByteArray entry = entryOfFolder(e.name);
            if (entry.isEmpty())
                throw DataError(outsideMessage(e.name));
            bool present = false;
            if (auto bad = checkRemoval(e.name, entry, &present))
                failBatch(*bad, {}, all);
            if (present) {
                removals << e.name;
                removed << entry;
            }
            continue;
        }
        const QString path = resolve(e.name);
        if (path.isEmpty())
            throw DataError(outsideMessage(e.name));
        staged.append(Staged{e.name, QFile::encodeName(path), {}});
        writes << &e;
    }
    // A target that is a folder or a pipe is found before a byte is written.
    for (const Staged& s : staged) {
        if (auto bad = checkTarget(s.name, s.target, nullptr))
            failBatch(*bad, {}, all);
    }
    const bool journaled = staged.size() + removals.size() > 1;
    for (int i = 0; i < staged.size(); ++i) {
        // Every file of a journaled step must be on the disk before the
        // journal says the step is made: a power cut after it completes the
        // step from these files.
        const Keep keep = journaled ? Keep::AcrossPowerCuts : writes[i]->keep;
        if (auto bad = stage(staged[i], writes[i]->bytes, keep)) {
            discard(staged);
            failBatch(*bad, {}, all);
        }
    }
    // The journal goes on its way with the files, so the disk takes them all
    // in one flush. It is put in place only once every one of them is there.
    Staged journal{journalName(), journalEntry(), {}};
    std::optional<WriteFailure> journalBad;
    if (journaled) {
        journalBad = checkTarget(journal.name, journal.target, nullptr);
        if (!journalBad)
            journalBad = stage(journal, journalBytes(staged, removals), Keep::AcrossPowerCuts);
    }
    for (Staged& s : staged) {
        if (auto bad = settle(s)) {
            drop(journal);
            discard(staged);
            failBatch(*bad, {}, all);
        }
    }
    // Writing took a while; a target swapped meanwhile still stops the step
    // before anything is replaced.
    for (const Staged& s : staged) {
        if (auto bad = checkTarget(s.name, s.target, nullptr)) {
            drop(journal);
            discard(staged);
            failBatch(*bad, {}, all);
        }
    }

    if (journaled) {
        QList<QByteArray> targets{journal.target};
        for (const Staged& s : staged)
            targets << s.target;
        std::optional<WriteFailure> bad = journalBad;
        if (!bad)
            bad = settle(journal);
        if (!bad && beforeRename)
            beforeRename(journal.name);
        if (!bad && ::rename(journal.temporary.constData(), journal.target.constData()) != 0)
            bad = WriteFailure{journal.name, errno};
        if (!bad && !syncFolders(targets))
            bad = WriteFailure{journal.name, errno};
        if (bad) {
            drop(journal);
            ::unlink(journal.target.constData());
            discard(staged);
            failBatch(*bad, {}, all);
        }
    }

    for (int i = 0; i < staged.size(); ++i) {
        if (auto bad = putInPlace(staged[i])) {
            discard(staged);
            if (journaled)
                ::unlink(journal.target.constData());
            failBatch(*bad, all.mid(0, i), all.mid(i));
        }
    }
    for (int i = 0; i < removals.size(); ++i) {
        if (beforeRename)
            beforeRename(removals[i]);
        if (::unlink(removed[i].constData()) != 0 && errno != ENOENT) {
            const int error = errno;
            if (journaled)
                ::unlink(journal.target.constData());
            QStringList written;
            for (const Staged& s : staged)
                written << s.name;
            failBatch(WriteFailure{removals[i], error}, written + removals.mid(0, i), removals.mid(i));
        }
    }
    if (journaled) {
        ::unlink(journal.target.constData());
        // Without this a power cut could bring the journal back after later
        // saves, and its removals would take their files again.
        syncFolder(folderOf(journal.target));
    }
}

QString recoverInterruptedStep()
{
    const QByteArray journal = journalEntry();
    struct stat st;
    if (journal.isEmpty() || ::lstat(journal.constData(), &st) != 0)
        return QString();
    QString why;
    QList<QByteArray> touched{journal};
    try {
        if (!S_ISREG(st.st_mode))
            failRead(journalName(), notRegularReason());
        const QList<QByteArray> lines = readFile(journalName()).split('\n');
        int at = 0;
        const auto next = [&]() -> QString {
            if (at >= lines.size() || !lines[at].endsWith('\r'))
                failRead(journalName(), Files::tr("dziennik kroku gry jest niepełny"));
            const QByteArray& line = lines[at++];
            return QString::fromUtf8(line.left(line.size() - 1));
        };
        const auto count = [&]() {
            bool ok = false;
            const int n = next().toInt(&ok);
            if (!ok || n < 0 || n > 64)
                failRead(journalName(), Files::tr("dziennik kroku gry jest uszkodzony"));
            return n;
        };
        if (next() != QLatin1String(kJournalHead))
            failRead(journalName(), Files::tr("to nie jest dziennik kroku gry"));
        QList<std::pair<QByteArray, QByteArray>> renames;
        for (int i = count(); i > 0; --i) {
            const QString name = next();
            const QString suffix = next();
            const QString path = resolve(name);
            if (path.isEmpty())
                throw DataError(outsideMessage(name));
            if (!isOurSuffix(suffix))
                failRead(journalName(), Files::tr("dziennik kroku gry jest uszkodzony"));
            const QByteArray target = QFile::encodeName(path);
            renames.append({target + kTemporaryMark + QFile::encodeName(suffix), target});
        }
        QList<QByteArray> removals;
        for (int i = count(); i > 0; --i) {
            const QString name = next();
            const QByteArray entry = entryOfFolder(name);
            if (entry.isEmpty() || name == journalName())
                throw DataError(outsideMessage(name));
            removals << entry;
        }
        // A file still waiting was not put in place yet; one that is gone
        // was. Its own temporary, a regular file, never a link put there.
        for (const auto& [temporary, target] : renames) {
            struct stat ts;
            if (::lstat(temporary.constData(), &ts) != 0 || !S_ISREG(ts.st_mode))
                continue;
            if (beforeRename)
                beforeRename(QFile::decodeName(target));
            if (::rename(temporary.constData(), target.constData()) != 0)
                throw DataError(Files::tr("Nie można zapisać pliku %1: %2.")
                                    .arg(QFile::decodeName(target), reason(errno, Access::Write)));
            touched << target;
        }
        for (const QByteArray& entry : removals) {
            if (::unlink(entry.constData()) != 0 && errno != ENOENT)
                throw DataError(Files::tr("Nie usunięto pliku %1: %2.")
                                    .arg(QFile::decodeName(entry), reason(errno, Access::Write)));
        }
        syncFolders(touched);
    } catch (const DataError& e) {
        why = e.message();
    }
    ::unlink(journal.constData());
    syncFolder(folderOf(journal));
    return why;
}

int removeStaleTemporaries()
{
    const QString base = workingDirectory();
    // The temporary files of a copy that plays here now are its step half
    // done, not left-overs.
    if (base.isEmpty() || FolderLock::heldElsewhere(base))
        return 0;
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    return fd < 0 ? 0 : removeTemporariesIn(fd, kCleanUpDepth);
}

void injectWriteFailure(int errorCode) { injectWriteFailure(errorCode, QString()); }

void injectWriteFailure(int errorCode, const QString& onlyFile)
{
    injectedWriteError = errorCode;
    injectedWriteFile = onlyFile;
}

void setBeforeRenameHook(std::function<void(const QString& name)> hook) { beforeRename = std::move(hook); }

void setBeforeOpenHookForTests(std::function<void(const QString&)> hook) { beforeOpen = std::move(hook); }

int syncedFiles() { return syncs; }

} // namespace pel::WorkDir
