/*
 * Implements the test helpers declared in testsupport.h. These are a scripted random source, a
 * window manager that only records calls, and a temporary working directory the process switches
 * into while the object lives. It also provides two ways to make the data-file writer fail.
 * WriteObstacle either arms WorkDir's injected error for one file or puts a folder where that file
 * stands, moving the old file to a ".aside" name; remove() or the destructor undoes what was set
 * up. The free helpers list a folder's entries sorted and build CR LF text encoded as
 * windows-1250.
 */
#include "testsupport.h"

#include "datafiles/workdir.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QStringEncoder>
#include <QTest>

#include <cerrno>

namespace pel::test {

float ScriptedRandom::next()
{
    // Running past the script aborts the test instead of inventing a value, so a test that draws
    // more than it planned fails loudly; draws is also the count tests read afterwards.
    if (draws >= values_.size())
        qFatal("ScriptedRandom: script used up after %d draws", draws);
    return values_[draws++];
}

void RecordingWindowManager::load(const QString& w)
{
    // Both load and show mark the window loaded, without duplicates, so isLoaded answers true
    // after either; ops keeps every call in order, repeats included.
    ops << QStringLiteral("load ") + w;
    if (!loaded.contains(w))
        loaded << w;
}

void RecordingWindowManager::show(const QString& w)
{
    ops << QStringLiteral("show ") + w;
    if (!loaded.contains(w))
        loaded << w;
}

void RecordingWindowManager::hide(const QString& w) { ops << QStringLiteral("hide ") + w; }

void RecordingWindowManager::unload(const QString& w)
{
    ops << QStringLiteral("unload ") + w;
    // Unloading a window that was never loaded only adds a line to ops.
    loaded.removeAll(w);
}

WorkingDir::WorkingDir()
    : previous_(QDir::currentPath())
{
    // previous_ is taken in the initializer list before the switch, so the destructor can go back;
    // files the code opens by bare name then land in the temporary folder.
    QDir::setCurrent(dir_.path());
}

WorkingDir::~WorkingDir() { QDir::setCurrent(previous_); }

void WorkingDir::write(const QString& name, const QByteArray& bytes) const
{
    const QString p = QDir(dir_.path()).filePath(name);
    // mkpath lets name carry subfolders, so "guit/x.wav" creates guit first.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    // A short write counts as a failure, just as a failed open does.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

QByteArray WorkingDir::read(const QString& name) const
{
    QFile f(QDir(dir_.path()).filePath(name));
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool WorkingDir::exists(const QString& name) const { return QFile::exists(QDir(dir_.path()).filePath(name)); }

static void copyInto(const QString& from, const QString& to)
{
    // The old target is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(to);
    QDir().mkpath(QFileInfo(to).path());
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s", qPrintable(from));
}

void WorkingDir::copyFixture(const QString& name, const QString& as) const
{
    // An empty `as` keeps the fixture's own name.
    copyInto(QStringLiteral(PEL_FIXTURES "/") + name, QDir(dir_.path()).filePath(as.isEmpty() ? name : as));
}

void WorkingDir::copyGameData(const QString& name) const
{
    copyInto(QStringLiteral(PEL_GAMEDATA "/") + name, QDir(dir_.path()).filePath(name));
}

void WorkingDir::copyGameDataSet() const
{
    const QDir from(QStringLiteral(PEL_GAMEDATA));
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // relativeFilePath keeps the data set's subfolder layout inside the working directory.
        copyInto(file, QDir(dir_.path()).filePath(from.relativeFilePath(file)));
    }
}

ScopedWriteFailure::ScopedWriteFailure(int errorCode) { WorkDir::injectWriteFailure(errorCode); }

// Zero clears the injected failure when the scope ends.
ScopedWriteFailure::~ScopedWriteFailure() { WorkDir::injectWriteFailure(0); }

namespace {

QString aside(const QString& file) { return file + QStringLiteral(".aside"); }

} // namespace

const char* WriteObstacle::kindName(Kind kind)
{
    switch (kind) {
    case NoSpace:
        return "disk full";
    case InputOutput:
        return "I/O error";
    case Folder:
        return "a folder in its place";
    case FolderAtRename:
        return "a folder in its place at the rename";
    }
    // Reached only for a value outside the enum.
    return "?";
}

WriteObstacle::WriteObstacle(Kind kind, const QString& file)
    : kind_(kind), file_(file)
{
    switch (kind_) {
    case NoSpace:
        WorkDir::injectWriteFailure(ENOSPC, file_);
        break;
    case InputOutput:
        WorkDir::injectWriteFailure(EIO, file_);
        break;
    case Folder:
        block();
        break;
    case FolderAtRename:
        // FolderAtRename waits until the writer is about to rename onto file_, then puts the
        // folder in place; blocked_ keeps a second rename of the same file from blocking again.
        WorkDir::setBeforeRenameHook([this](const QString& name) {
            if (name == file_ && !blocked_)
                block();
        });
        break;
    }
}

WriteObstacle::~WriteObstacle()
{
    // remove() clears active_, so calling remove() by hand and then destroying the object undoes
    // things only once.
    if (active_)
        remove();
}

void WriteObstacle::block()
{
    QDir dir;
    // An existing file is moved aside first, since mkdir fails where a file stands; a missing file
    // needs no move.
    if (QFileInfo(file_).isFile() && !dir.rename(file_, aside(file_)))
        qFatal("cannot move %s aside", qPrintable(file_));
    if (!dir.mkdir(file_))
        qFatal("cannot put a folder in place of %s", qPrintable(file_));
    blocked_ = true;
}

void WriteObstacle::remove()
{
    active_ = false;
    // Both the injected error and the rename hook are cleared whatever the kind, so one remove()
    // serves every kind.
    WorkDir::injectWriteFailure(0);
    WorkDir::setBeforeRenameHook({});
    // Only Folder, or FolderAtRename after its hook fired, leaves a folder to take away.
    if (!blocked_)
        return;
    QDir dir;
    // rmdir succeeds only on an empty folder, so anything written into it aborts the test here.
    if (!dir.rmdir(file_))
        qFatal("cannot take the folder %s away", qPrintable(file_));
    if (QFileInfo(aside(file_)).isFile() && !dir.rename(aside(file_), file_))
        qFatal("cannot put %s back", qPrintable(file_));
    blocked_ = false;
}

QString WriteObstacle::why() const
{
    switch (kind_) {
    case NoSpace:
        return QStringLiteral("brak miejsca na dysku");
    case InputOutput:
        return QStringLiteral("błąd wejścia/wyjścia dysku");
    case Folder:
        return QStringLiteral("to nie jest zwykły plik");
    case FolderAtRename:
        return QStringLiteral("to jest folder, a nie plik");
    }
    return QString();
}

QStringList entriesIn(const QString& folder)
{
    // Hidden and system entries are included so leftovers show, and sorting makes the list
    // comparable whatever order the file system gives.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

QByteArray crlf(const QStringList& lines)
{
    QString all;
    for (const QString& l : lines)
        all += l + QStringLiteral("\r\n");
    // windows-1250 takes one byte per character, so a letter such as ł becomes a single byte.
    QStringEncoder enc("windows-1250");
    return enc(all);
}

} // namespace pel::test
