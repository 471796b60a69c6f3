/*
 * Puts one fault at a time into a game folder and takes it out again. `inject` first calls
 * `remove`, then either makes every write fail (through the preload shim, or WorkDir's hook as a
 * fallback) or changes files of `play`. Each changed file has its original moved into `keep` under
 * a running number and is recorded as a `Swap`, with a folder, pipe, link or junk file put in its
 * place. `remove` walks the swaps backwards to bring the originals back. The constructor makes
 * bait files beside `play` and watches them with inotify, and `openedOutside` drains that watch.
 * `snapshotWorkingFiles` and `leftTemporaries` work on the current directory rather than on
 * `play_`.
 */
#include "faults.h"
#include "shimcontrol.h"

#include "datafiles/workdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pel::soak {
namespace {

const QStringList& handoverNames()
{
    // Built once on first use; both `handoversInPlay` and `snapshotWorkingFiles` take their names
    // from this list.
    static const QStringList names{
        QStringLiteral("makehro.cfg"), QStringLiteral("gra.cfg"),   QStringLiteral("sklep.cfg"),
        QStringLiteral("pref.cfg"),    QStringLiteral("fight.cfg"), QStringLiteral("hero1.boh"),
        QStringLiteral("hero2.boh"),   QStringLiteral("hero3.boh"), QStringLiteral("hero4.boh"),
    };
    return names;
}

// Files of the folder with one of the endings, folders below it included.
QStringList filesEndingIn(const QString& play, const QString& ending)
{
    QStringList found;
    // `QDir::Files` lists files only, so the folders below are walked but never returned
    // themselves.
    QDirIterator it(play, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A path carrying the temporary mark is never returned, so a half-written temporary is
        // never made a target. The relative name is what `swapOut` joins back onto `play_`.
        if (path.endsWith(ending, Qt::CaseInsensitive) && !path.contains(QLatin1String(WorkDir::kTemporaryMark)))
            found << QDir(play).relativeFilePath(path);
    }
    // Sorted so that the same `pick` result chooses the same file whatever order the directory
    // walk yields.
    found.sort();
    return found;
}

// The hand-over files a step may write next: those in play now, and the two
// written only on the way to a fight. A folder in place of one of them makes
// the second or third write of a step fail after the first succeeded.
QStringList handoversInPlay(const QString& play)
{
    // These two are listed even when absent; `swapOut` then moves nothing, `keptAs` stays empty,
    // and `remove` only deletes what the fault put there.
    QStringList names{QStringLiteral("pref.cfg"), QStringLiteral("fight.cfg")};
    for (const QString& name : handoverNames()) {
        if (!names.contains(name) && QFileInfo::exists(QDir(play).filePath(name)))
            names << name;
    }
    return names;
}

QStringList pictureNames(const QString& play) { return filesEndingIn(play, QStringLiteral(".bmp")); }
QStringList soundNames(const QString& play) { return filesEndingIn(play, QStringLiteral(".wav")); }

QStringList dataNames(const QString& play)
{
    QStringList names{QStringLiteral("bron.cfg"), QStringLiteral("monsters.cfg")};
    names << pictureNames(play) << soundNames(play);
    return names;
}

QByteArray svgNaming(const QString& outside)
{
    // The `image` element's `xlink:href` carries the given path as local 8-bit bytes.
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                             "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"240\" height=\"240\">\n"
                             "<rect width=\"240\" height=\"240\" fill=\"red\"/>\n<image xlink:href=\"")
           + QFile::encodeName(outside) + QByteArrayLiteral("\" width=\"240\" height=\"240\"/>\n</svg>\n");
}

QByteArray le32(quint32 v)
{
    // Least significant byte first: 54 (0x36) gives 36 00 00 00.
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xff);
    return b;
}

// Pictures that are not what their name says, or a bitmap that lies.
const char* const kJunkPictureNames[7] = {"text", "BMP of 60000 x 60000", "SVG", "XPM", "empty", "cut PNG", "cut JPEG"};

QByteArray junkPicture(int variant)
{
    // The remainder is the index into `kJunkPictureNames`, which `inject` uses to name the
    // variant.
    switch (variant % 7) {
    case 0:
        return QByteArrayLiteral("to nie jest obrazek\r\n");
    case 1: {
        // A bitmap header asking for 60000 x 60000 pixels: memory the reader
        // must refuse to take.
        QByteArray b("BM");
        // File size 70 is the 54-byte header plus the 16 pixel bytes appended below; pixel data at
        // offset 54, a 40-byte info header, then width and height of 60000 each.
        b += le32(54 + 16) + le32(0) + le32(54) + le32(40) + le32(60000) + le32(60000);
        // One plane, 24 bits a pixel, no compression, 16 bytes of image. The header still asks for
        // 60000 x 60000 x 3, about 10.8 GB.
        b += QByteArray("\x01\x00\x18\x00", 4) + le32(0) + le32(16) + le32(0) + le32(0) + le32(0) + le32(0);
        return b + QByteArray(16, '\x55');
    }
    case 2:
        return QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"240\">"
                                 "<circle cx=\"120\" cy=\"120\" r=\"100\" fill=\"blue\"/></svg>\n");
    case 3:
        return QByteArrayLiteral("/* XPM */\nstatic char *x[] = {\"2 2 1 1\", \"a c #FF0000\", \"aa\", \"aa\"};\n");
    case 4:
        return QByteArray();
    case 5:
        // The PNG signature and the start of an IHDR chunk of length 13, then 0xff bytes and no
        // further chunk.
        return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(40, '\xff');
    default:
        // The JPEG start marker and the start of a JFIF APP0 segment, then only spaces.
        return QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) + QByteArray(64, '\x20');
    }
}

QByteArray junkSound(int variant, const QString& outsideFifo)
{
    // `inject` passes `first + i`, so successive sounds cycle through the five kinds: with first 3
    // and three files, variants 3, 4 and 5 give SVG, no channels and text.
    switch (variant % 5) {
    case 0:
        return QByteArrayLiteral("to nie jest dźwięk\r\n");
    case 1: {
        // A header promising far more sound than there is.
        QByteArray b("RIFF");
        // The RIFF size 0xfffffff0 and the data size 0xffffff00 both far exceed the 64 sample
        // bytes that follow. The format is PCM, 2 channels, 44100 Hz, 176400 bytes a second, block
        // 4, 16 bits.
        b += le32(0xfffffff0u) + QByteArray("WAVEfmt ") + le32(16);
        b += QByteArray("\x01\x00\x02\x00", 4) + le32(44100) + le32(44100 * 4) + QByteArray("\x04\x00\x10\x00", 4);
        return b + QByteArray("data") + le32(0xffffff00u) + QByteArray(64, '\x10');
    }
    case 2:
        return QByteArray();
    case 3:
        return svgNaming(outsideFifo);
    default: {
        // No channels, no rate.
        QByteArray b("RIFF");
        // The 16 zero bytes make format, channels, rate and bit depth all 0; the data chunk then
        // declares 0 bytes.
        b += le32(36) + QByteArray("WAVEfmt ") + le32(16) + QByteArray(16, '\0');
        return b + QByteArray("data") + le32(0);
    }
    }
}

bool writeNew(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // `NewOnly` fails the open when anything already exists at the path, so nothing is
    // overwritten. True only when every byte is written and flushed.
    return f.open(QIODevice::WriteOnly | QIODevice::NewOnly) && f.write(bytes) == bytes.size() && f.flush();
}

bool lstatOf(const QString& path, struct stat& st)
{
    // `lstat` reports a link itself rather than its target, so a link that was swapped in is seen
    // as a link even when it points at the outside pipe.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString faultName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DiskFull:
        return QStringLiteral("full disk (every write fails, ENOSPC)");
    case FaultKind::ReadOnly:
        return QStringLiteral("read-only folder (every write fails, EROFS)");
    case FaultKind::FolderForHandover:
        return QStringLiteral("hand-over or hero file replaced by a folder");
    case FaultKind::FolderForData:
        return QStringLiteral("data file replaced by a folder");
    case FaultKind::FifoInFolder:
        return QStringLiteral("file replaced by a named pipe");
    case FaultKind::LinkToOutsideFile:
        return QStringLiteral("file replaced by a link to a file outside the folder");
    case FaultKind::LinkToOutsideFifo:
        return QStringLiteral("file replaced by a link to a named pipe outside the folder");
    case FaultKind::BrokenPictures:
        return QStringLiteral("monster pictures broken (text, SVG, XPM, cut JPEG or PNG, empty, huge BMP)");
    case FaultKind::SvgOutsideFile:
        return QStringLiteral("monster pictures are SVG naming a file outside the folder");
    case FaultKind::SvgOutsideFifo:
        return QStringLiteral("monster pictures are SVG naming a named pipe outside the folder");
    case FaultKind::BrokenSounds:
        return QStringLiteral("sounds broken (text, lying header, empty, SVG, no channels)");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("?");
}

FaultSite::FaultSite(const QString& root)
    : play_(QDir(root).filePath(QStringLiteral("play")))
    , bait_(QDir(root).filePath(QStringLiteral("bait")))
    , keep_(QDir(root).filePath(QStringLiteral("keep")))
{
    // On any failure the constructor returns with `inotify_` still -1, so `isValid` is false.
    if (!QDir().mkpath(bait_) || !QDir().mkpath(keep_))
        return;
    outsideFile_ = QDir(bait_).filePath(QStringLiteral("secret.png"));
    outsideFifo_ = QDir(bait_).filePath(QStringLiteral("pipe"));
    // Both fail when the bait already exists, for example a root left from an earlier run, which
    // leaves the site invalid.
    if (!writeNew(outsideFile_, QByteArrayLiteral("nothing of the game may read this\n"))
        || ::mkfifo(QFile::encodeName(outsideFifo_).constData(), 0600) != 0)
        return;
    // Made after the bait, so that only the game's opens are seen.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    // `IN_OPEN` and `IN_ACCESS` on the folder report opens and reads of its entries and of the
    // folder itself.
    if (::inotify_add_watch(fd, QFile::encodeName(bait_).constData(), IN_OPEN | IN_ACCESS) < 0) {
        ::close(fd);
        return;
    }
    inotify_ = fd;
}

FaultSite::~FaultSite()
{
    // Originals are put back before the watch is closed.
    remove();
    if (inotify_ >= 0)
        ::close(inotify_);
}

QStringList FaultSite::openedOutside()
{
    QStringList names;
    if (inotify_ < 0)
        return names;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // The descriptor is non-blocking, so once the queue is drained `read` returns -1 and the
        // loop ends. Only events since the last call are returned.
        const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            // Each event is a header followed by `len` bytes of padded name, so stepping by
            // `sizeof(inotify_event) + len` reaches the next one.
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // An event with `len` 0 concerns the watched folder itself.
            const QString name = e->len > 0 ? QString::fromLocal8Bit(e->name) : QStringLiteral("(the folder)");
            if (!names.contains(name))
                names << name;
            at += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
    return names;
}

// Moves the original (if any) aside; false when that cannot be done.
bool FaultSite::swapOut(const QString& name, Swap& swap)
{
    swap.name = QDir(play_).filePath(name);
    struct stat st;
    // `lstat`, so a dangling link or a pipe counts as an original too. Keep names come from one
    // counter: the third move goes to `keep/3`, so moves never collide, even for one name moved
    // twice.
    if (lstatOf(swap.name, st)) {
        swap.keptAs = QDir(keep_).filePath(QString::number(++keepCount_));
        // On a failed rename the caller records no swap and changes nothing.
        if (::rename(QFile::encodeName(swap.name).constData(), QFile::encodeName(swap.keptAs).constData()) != 0)
            return false;
    }
    return true;
}

QString FaultSite::replaceByFolder(const QString& name)
{
    Swap swap;
    if (!swapOut(name, swap))
        return QString();
    // Recorded before the folder is made, so `remove` brings the original back even if `mkdir`
    // fails.
    swaps_ << swap;
    QDir().mkdir(swap.name);
    return name;
}

QString FaultSite::replaceBySpecial(const QString& name, FaultKind kind)
{
    Swap swap;
    if (!swapOut(name, swap))
        return QString();
    swaps_ << swap;
    const QByteArray path = QFile::encodeName(swap.name);
    // `FifoInFolder` gets a pipe; the two link kinds get a link to the outside file or the outside
    // pipe.
    if (kind == FaultKind::FifoInFolder)
        ::mkfifo(path.constData(), 0600);
    else
        (void)::symlink(QFile::encodeName(kind == FaultKind::LinkToOutsideFile ? outsideFile_ : outsideFifo_).constData(),
                        path.constData());
    return name;
}

QString FaultSite::replaceEach(const QStringList& names, const std::function<QByteArray(int)>& content)
{
    for (int i = 0; i < names.size(); ++i) {
        Swap swap;
        if (!swapOut(names[i], swap))
            continue;
        // Marks the regular file as ours, so `remove` deletes it instead of keeping it as the
        // game's new version.
        swap.placedJunk = true;
        swaps_ << swap;
        // `content` receives the index in `names`, whether or not earlier moves succeeded.
        writeNew(swap.name, content(i));
    }
    return QStringLiteral("%1 files").arg(names.size());
}

QString FaultSite::inject(FaultKind kind, const std::function<int(int)>& pick)
{
    // Clears any earlier fault, so at most one is in place.
    remove();
    kind_ = kind;
    active_ = true;
    // An empty list gives an empty name without calling `pick`, so `pick` only ever sees n of at
    // least 1.
    auto oneOf = [&](const QStringList& names) { return names.isEmpty() ? QString() : names[pick(int(names.size()))]; };
    QString target;
    switch (kind) {
    // With the crash soak's library preloaded the disk fails at the system
    // calls, so a write that goes round the game's own hook fails as well.
    case FaultKind::DiskFull:
        // A negative result from the shim falls back to WorkDir's own write hook; `remove` clears
        // both.
        if (shimControl("fail", ENOSPC) < 0)
            WorkDir::injectWriteFailure(ENOSPC);
        break;
    case FaultKind::ReadOnly:
        if (shimControl("fail", EROFS) < 0)
            WorkDir::injectWriteFailure(EROFS);
        break;
    case FaultKind::FolderForHandover:
        target = replaceByFolder(oneOf(handoversInPlay(play_)));
        break;
    case FaultKind::FolderForData:
        target = replaceByFolder(oneOf(dataNames(play_)));
        break;
    case FaultKind::FifoInFolder:
    case FaultKind::LinkToOutsideFile:
    case FaultKind::LinkToOutsideFifo:
        // The first `pick(2)` chooses between the hand-over list and the data list; `oneOf` then
        // picks within it.
        target = replaceBySpecial(oneOf(pick(2) == 0 ? handoversInPlay(play_) : dataNames(play_)), kind);
        break;
    case FaultKind::BrokenPictures: {
        // Drawn once, so every picture gets the same junk, named at the next step through
        // `kJunkPictureNames`.
        const int variant = pick(7);
        target = replaceEach(pictureNames(play_), [variant](int) { return junkPicture(variant); });
        target += QStringLiteral(", each a ") + QLatin1String(kJunkPictureNames[variant]);
        break;
    }
    case FaultKind::SvgOutsideFile:
        target = replaceEach(pictureNames(play_), [this](int) { return svgNaming(outsideFile_); });
        break;
    case FaultKind::SvgOutsideFifo:
        target = replaceEach(pictureNames(play_), [this](int) { return svgNaming(outsideFifo_); });
        break;
    case FaultKind::BrokenSounds: {
        const int first = pick(5);
        target = replaceEach(soundNames(play_), [this, first](int i) { return junkSound(first + i, outsideFifo_); });
        break;
    }
    }
    // `DiskFull` and `ReadOnly` leave `target` empty and report the fault's name alone.
    return target.isEmpty() ? faultName(kind) : faultName(kind) + QStringLiteral(": ") + target;
}

void FaultSite::remove()
{
    // Returns at once when nothing is active, so the destructor and `inject` may always call it.
    if (!active_)
        return;
    active_ = false;
    // Both hooks are cleared, whichever of them `inject` used.
    WorkDir::injectWriteFailure(0);
    shimControl("fail", 0);
    // Backwards, so that a name swapped twice gets its first original back.
    for (auto it = swaps_.crbegin(); it != swaps_.crend(); ++it) {
        const Swap& swap = *it;
        const QByteArray name = QFile::encodeName(swap.name);
        struct stat st;
        const bool present = lstatOf(swap.name, st);
        if (present && S_ISDIR(st.st_mode)) {
            // The folder goes with anything the game wrote inside it.
            QDir(swap.name).removeRecursively();
        } else if (present && S_ISREG(st.st_mode) && !swap.placedJunk) {
            // A regular file where a folder, pipe or link was put is the
            // game's own new version: it stays, the original goes.
            if (!swap.keptAs.isEmpty())
                ::unlink(QFile::encodeName(swap.keptAs).constData());
            // Skips the restore below, so the game's file is left in place.
            continue;
        } else if (present) {
            ::unlink(name.constData());
        }
        // With `keptAs` empty there was no original, and only the removal above happens.
        if (!swap.keptAs.isEmpty())
            ::rename(QFile::encodeName(swap.keptAs).constData(), name.constData());
    }
    swaps_.clear();
}

QMap<QString, QByteArray> snapshotWorkingFiles()
{
    QMap<QString, QByteArray> files;
    // The record of the window in play is one of the step's files too.
    for (const QString& name : handoverNames() + QStringList{QStringLiteral("wznow.cfg")}) {
        QFile f(name);
        struct stat st;
        // Only regular files are read. A folder, link or pipe is skipped, and opening a pipe for
        // reading would block until a writer appears.
        if (lstatOf(name, st) && S_ISREG(st.st_mode) && f.open(QIODevice::ReadOnly))
            files.insert(name, f.readAll());
    }
    return files;
}

QStringList leftTemporaries()
{
    QStringList found;
    // `Hidden` and `System` make dot-files, pipes and sockets carrying the mark show as well.
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String(WorkDir::kTemporaryMark)))
            found << QDir::current().relativeFilePath(path);
    }
    return found;
}

} // namespace pel::soak
