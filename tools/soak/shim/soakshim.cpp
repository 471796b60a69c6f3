// pel_soakshim: an LD_PRELOAD library for the crash soak. It stands between
// the program and the C library's file calls, so whatever writes a file
// (our checked save, Qt, anything else in the process) is seen and can be
// stopped, without the program's cooperation:
//
//   PEL_SHIM_FOLDER=DIR      only files inside DIR (an absolute path) count
//   PEL_SHIM_KILL_RENAME=N   SIGKILL just before the N-th rename into DIR
//   PEL_SHIM_KILL_ENTRY=N    SIGKILL just before the N-th rename into DIR or
//                            unlink in DIR: every change of a name in the
//                            folder, as a step's commit makes them
//   PEL_SHIM_KILL_CALL=N     SIGKILL just before the N-th call that changes
//                            a file of DIR (an open for writing, a write, a
//                            sync, a rename, an unlink): a kill at any instant
//   PEL_SHIM_FAIL=ENOSPC|EROFS  from the PEL_SHIM_FAIL_FROM-th such call on
//                            (1 by default), fail as a full disk or a
//                            read-only file system would
//   PEL_SHIM_LOG=FILE        one line per rename into DIR or unlink in it:
//                            "rename NAME", "unlink NAME"
//
// The soak in the same process steers it through pel_shim_control(), which
// it finds with dlsym() when the library is loaded.
//
// Which calls: the game's checked save uses open, write, fsync, close,
// rename and unlink; Qt (QFile, QSaveFile, QDir) reaches the same through
// their 64-bit names (open64, ...) and the *at forms. The C library's own
// stdio reaches the kernel without a way through here, but nothing of the
// game writes a file through stdio.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr int kMaxFd = 65536;

struct Settings {
    char folder[PATH_MAX] = {};
    size_t folderLength = 0;
    long killRename = 0;
    long killCall = 0;
    long killEntry = 0;
    int failError = 0;
    long failFrom = 1;
    int logFd = -1;
};

Settings g;
std::atomic<long> g_renames{0};
std::atomic<long> g_calls{0};
std::atomic<long> g_entries{0};
std::atomic<int> g_quiet{0};
// Descriptors opened for writing on a file inside the folder.
std::atomic<unsigned char> g_inFolder[kMaxFd];
std::atomic<bool> g_ready{false};

template <typename F>
F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

using OpenFn = int (*)(const char*, int, ...);
using OpenatFn = int (*)(int, const char*, int, ...);
using WriteFn = ssize_t (*)(int, const void*, size_t);
using PwriteFn = ssize_t (*)(int, const void*, size_t, off_t);
using WritevFn = ssize_t (*)(int, const struct iovec*, int);
using SyncFn = int (*)(int);
using CloseFn = int (*)(int);
using RenameFn = int (*)(const char*, const char*);
using RenameatFn = int (*)(int, const char*, int, const char*);
using Renameat2Fn = int (*)(int, const char*, int, const char*, unsigned int);
using UnlinkFn = int (*)(const char*);
using UnlinkatFn = int (*)(int, const char*, int);
using TruncateFn = int (*)(int, off_t);

void rawWrite(int fd, const char* text, size_t length)
{
    static WriteFn w = real<WriteFn>("write");
    while (length > 0) {
        const ssize_t n = w(fd, text, length);
        if (n <= 0)
            return;
        text += n;
        length -= size_t(n);
    }
}

void init()
{
    if (g_ready.load())
        return;
    if (const char* folder = std::getenv("PEL_SHIM_FOLDER"); folder && folder[0] == '/') {
        std::strncpy(g.folder, folder, sizeof g.folder - 2);
        g.folderLength = std::strlen(g.folder);
        while (g.folderLength > 1 && g.folder[g.folderLength - 1] == '/')
            g.folder[--g.folderLength] = 0;
    }
    if (const char* n = std::getenv("PEL_SHIM_KILL_RENAME"))
        g.killRename = std::atol(n);
    if (const char* n = std::getenv("PEL_SHIM_KILL_ENTRY"))
        g.killEntry = std::atol(n);
    if (const char* n = std::getenv("PEL_SHIM_KILL_CALL"))
        g.killCall = std::atol(n);
    if (const char* f = std::getenv("PEL_SHIM_FAIL")) {
        if (std::strcmp(f, "ENOSPC") == 0)
            g.failError = ENOSPC;
        else if (std::strcmp(f, "EROFS") == 0)
            g.failError = EROFS;
    }
    if (const char* n = std::getenv("PEL_SHIM_FAIL_FROM"))
        g.failFrom = std::max(1L, std::atol(n));
    if (const char* log = std::getenv("PEL_SHIM_LOG"); log && log[0]) {
        static OpenFn o = real<OpenFn>("open");
        g.logFd = o(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    g_ready.store(true);
}

__attribute__((constructor)) void onLoad() { init(); }

// Whether an absolute or relative path names something inside the folder.
// Relative names are taken from the current folder (the game's names are
// absolute or relative to its folder, which is the current one); links are
// not followed: the game's own resolution has done that before it writes.
bool inFolder(const char* path)
{
    if (!path || g.folderLength == 0)
        return false;
    char full[PATH_MAX * 2];
    if (path[0] == '/') {
        std::strncpy(full, path, sizeof full - 1);
        full[sizeof full - 1] = 0;
    } else {
        if (!getcwd(full, PATH_MAX))
            return false;
        const size_t n = std::strlen(full);
        full[n] = '/';
        std::strncpy(full + n + 1, path, sizeof full - n - 2);
        full[sizeof full - 1] = 0;
    }
    return std::strncmp(full, g.folder, g.folderLength) == 0 && full[g.folderLength] == '/';
}

bool inFolderAt(int dirfd, const char* path)
{
    if (!path)
        return false;
    if (path[0] == '/' || dirfd == AT_FDCWD)
        return inFolder(path);
    char link[64];
    char dir[PATH_MAX];
    std::strcpy(link, "/proc/self/fd/");
    char digits[16];
    int k = 0;
    for (int v = dirfd; v > 0 || k == 0; v /= 10)
        digits[k++] = char('0' + v % 10);
    size_t n = std::strlen(link);
    while (k > 0)
        link[n++] = digits[--k];
    link[n] = 0;
    static auto rl = real<ssize_t (*)(const char*, char*, size_t)>("readlink");
    const ssize_t got = rl(link, dir, sizeof dir - 1);
    if (got <= 0)
        return false;
    dir[got] = 0;
    char full[PATH_MAX * 2];
    std::strcpy(full, dir);
    std::strcat(full, "/");
    std::strncat(full, path, sizeof full - std::strlen(full) - 1);
    return inFolder(full);
}

bool fdInFolder(int fd) { return fd >= 0 && fd < kMaxFd && g_inFolder[fd].load() != 0; }

enum class Kind { Write, Rename, Unlink };

void logEntry(const char* verb, const char* path)
{
    if (g.logFd < 0 || !path)
        return;
    const char* name = std::strrchr(path, '/');
    name = name ? name + 1 : path;
    rawWrite(g.logFd, verb, std::strlen(verb));
    rawWrite(g.logFd, " ", 1);
    rawWrite(g.logFd, name, std::strlen(name));
    rawWrite(g.logFd, "\n", 1);
}

[[noreturn]] void die()
{
    if (g.logFd >= 0)
        rawWrite(g.logFd, "kill\n", 5);
    ::kill(getpid(), SIGKILL);
    _exit(137);
}

// One call that changes a file of the folder: counted, and killed or failed
// when its turn has come. Returns the error the call is to fail with, or 0.
int changing(Kind kind, const char* target)
{
    init();
    if (g_quiet.load() > 0)
        return 0;
    const long call = ++g_calls;
    if (kind != Kind::Write) {
        const long entry = ++g_entries;
        logEntry(kind == Kind::Rename ? "rename" : "unlink", target);
        if (g.killEntry > 0 && entry == g.killEntry)
            die();
    }
    if (kind == Kind::Rename) {
        const long rename = ++g_renames;
        if (g.killRename > 0 && rename == g.killRename)
            die();
    }
    if (g.killCall > 0 && call == g.killCall)
        die();
    if (g.failError != 0 && call >= g.failFrom)
        return g.failError;
    return 0;
}

bool writing(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

int openCommon(const char* path, int flags, mode_t mode, int dirfd, bool at, const char* which)
{
    init();
    const bool inside = writing(flags) && (at ? inFolderAt(dirfd, path) : inFolder(path));
    if (inside) {
        const int error = changing(Kind::Write, path);
        // A full disk still lets a file be made or emptied (which frees
        // room); a read-only one lets nothing be opened for writing.
        if (error == EROFS) {
            errno = error;
            return -1;
        }
    }
    int fd;
    if (at) {
        static OpenatFn f = real<OpenatFn>("openat");
        static OpenatFn f64 = real<OpenatFn>("openat64");
        fd = (std::strcmp(which, "openat64") == 0 && f64 ? f64 : f)(dirfd, path, flags, mode);
    } else {
        static OpenFn f = real<OpenFn>("open");
        static OpenFn f64 = real<OpenFn>("open64");
        fd = (std::strcmp(which, "open64") == 0 && f64 ? f64 : f)(path, flags, mode);
    }
    if (fd >= 0 && fd < kMaxFd)
        g_inFolder[fd].store(inside ? 1 : 0);
    return fd;
}

mode_t modeOf(int flags, va_list& args)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

template <typename Call>
ssize_t writeCommon(int fd, Call call)
{
    if (fdInFolder(fd)) {
        if (const int error = changing(Kind::Write, nullptr)) {
            errno = error;
            return -1;
        }
    }
    return call();
}

} // namespace

extern "C" {

// The soak's handle: "quiet" 1/0 suspends counting and failing (for the
// soak's own file work in the folder), "fail" sets the error (0 ends it)
// from the next call on, "calls", "renames" and "entries" (renames and
// unlinks) return the counts so far.
__attribute__((visibility("default"))) long pel_shim_control(const char* key, long value)
{
    init();
    if (std::strcmp(key, "quiet") == 0) {
        g_quiet.fetch_add(value ? 1 : -1);
        return g_quiet.load();
    }
    if (std::strcmp(key, "fail") == 0) {
        g.failError = int(value);
        g.failFrom = g_calls.load() + 1;
        return 0;
    }
    if (std::strcmp(key, "calls") == 0)
        return g_calls.load();
    if (std::strcmp(key, "renames") == 0)
        return g_renames.load();
    if (std::strcmp(key, "entries") == 0)
        return g_entries.load();
    if (std::strcmp(key, "killcall") == 0) {
        g.killCall = value > 0 ? g_calls.load() + value : 0;
        return 0;
    }
    if (std::strcmp(key, "killrename") == 0) {
        g.killRename = value > 0 ? g_renames.load() + value : 0;
        return 0;
    }
    return -1;
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(path, flags, mode, AT_FDCWD, false, "open");
}

__attribute__((visibility("default"))) int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(path, flags, mode, AT_FDCWD, false, "open64");
}

__attribute__((visibility("default"))) int __open_2(const char* path, int flags)
{
    return openCommon(path, flags, 0, AT_FDCWD, false, "open");
}

__attribute__((visibility("default"))) int __open64_2(const char* path, int flags)
{
    return openCommon(path, flags, 0, AT_FDCWD, false, "open64");
}

__attribute__((visibility("default"))) int openat(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(path, flags, mode, dirfd, true, "openat");
}

__attribute__((visibility("default"))) int openat64(int dirfd, const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeOf(flags, args);
    va_end(args);
    return openCommon(path, flags, mode, dirfd, true, "openat64");
}

__attribute__((visibility("default"))) int creat(const char* path, mode_t mode)
{
    return openCommon(path, O_CREAT | O_WRONLY | O_TRUNC, mode, AT_FDCWD, false, "open");
}

__attribute__((visibility("default"))) int creat64(const char* path, mode_t mode)
{
    return openCommon(path, O_CREAT | O_WRONLY | O_TRUNC, mode, AT_FDCWD, false, "open64");
}

__attribute__((visibility("default"))) int close(int fd)
{
    static CloseFn f = real<CloseFn>("close");
    if (fd >= 0 && fd < kMaxFd)
        g_inFolder[fd].store(0);
    return f(fd);
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* buf, size_t n)
{
    static WriteFn f = real<WriteFn>("write");
    return writeCommon(fd, [&] { return f(fd, buf, n); });
}

__attribute__((visibility("default"))) ssize_t pwrite(int fd, const void* buf, size_t n, off_t offset)
{
    static PwriteFn f = real<PwriteFn>("pwrite");
    return writeCommon(fd, [&] { return f(fd, buf, n, offset); });
}

__attribute__((visibility("default"))) ssize_t pwrite64(int fd, const void* buf, size_t n, off_t offset)
{
    static PwriteFn f = real<PwriteFn>("pwrite64");
    return writeCommon(fd, [&] { return f(fd, buf, n, offset); });
}

__attribute__((visibility("default"))) ssize_t writev(int fd, const struct iovec* iov, int count)
{
    static WritevFn f = real<WritevFn>("writev");
    return writeCommon(fd, [&] { return f(fd, iov, count); });
}

__attribute__((visibility("default"))) int ftruncate(int fd, off_t length)
{
    static TruncateFn f = real<TruncateFn>("ftruncate");
    return int(writeCommon(fd, [&] { return ssize_t(f(fd, length)); }));
}

__attribute__((visibility("default"))) int ftruncate64(int fd, off_t length)
{
    static TruncateFn f = real<TruncateFn>("ftruncate64");
    return int(writeCommon(fd, [&] { return ssize_t(f(fd, length)); }));
}

__attribute__((visibility("default"))) int fsync(int fd)
{
    static SyncFn f = real<SyncFn>("fsync");
    return int(writeCommon(fd, [&] { return ssize_t(f(fd)); }));
}

__attribute__((visibility("default"))) int fdatasync(int fd)
{
    static SyncFn f = real<SyncFn>("fdatasync");
    return int(writeCommon(fd, [&] { return ssize_t(f(fd)); }));
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to)
{
    init();
    static RenameFn f = real<RenameFn>("rename");
    if (inFolder(to) || inFolder(from)) {
        if (const int error = changing(inFolder(to) ? Kind::Rename : Kind::Write, to)) {
            errno = error;
            return -1;
        }
    }
    return f(from, to);
}

__attribute__((visibility("default"))) int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    init();
    static RenameatFn f = real<RenameatFn>("renameat");
    const bool target = inFolderAt(toDir, to);
    if (target || inFolderAt(fromDir, from)) {
        if (const int error = changing(target ? Kind::Rename : Kind::Write, to)) {
            errno = error;
            return -1;
        }
    }
    return f(fromDir, from, toDir, to);
}

__attribute__((visibility("default"))) int renameat2(int fromDir, const char* from, int toDir, const char* to,
                                                     unsigned int flags)
{
    init();
    static Renameat2Fn f = real<Renameat2Fn>("renameat2");
    const bool target = inFolderAt(toDir, to);
    if (target || inFolderAt(fromDir, from)) {
        if (const int error = changing(target ? Kind::Rename : Kind::Write, to)) {
            errno = error;
            return -1;
        }
    }
    return f(fromDir, from, toDir, to, flags);
}

__attribute__((visibility("default"))) int unlink(const char* path)
{
    init();
    static UnlinkFn f = real<UnlinkFn>("unlink");
    if (inFolder(path)) {
        if (const int error = changing(Kind::Unlink, path); error == EROFS) {
            errno = error;
            return -1;
        }
    }
    return f(path);
}

__attribute__((visibility("default"))) int unlinkat(int dirfd, const char* path, int flags)
{
    init();
    static UnlinkatFn f = real<UnlinkatFn>("unlinkat");
    if (inFolderAt(dirfd, path)) {
        if (const int error = changing(Kind::Unlink, path); error == EROFS) {
            errno = error;
            return -1;
        }
    }
    return f(dirfd, path, flags);
}

} // extern "C"
