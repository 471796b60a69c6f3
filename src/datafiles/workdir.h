#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace pel::WorkDir {

// No file of the game comes near this; anything larger is not ours (a device,
// a link to a huge file) and would only eat memory.
inline constexpr qint64 kMaxDataFileBytes = 1024 * 1024;

// Our temporary files are "<file>.pelmorian-tmp-XXXXXX" beside the file they
// replace, so the start-up clean-up can tell them from anyone else's.
inline constexpr auto kTemporaryMark = ".pelmorian-tmp-";

// Turns a file name taken from a data file ("guit\hard2.wav", "hero1.boh")
// into the real path of that file inside the working directory. Absolute
// names, drive letters and ".." are refused, and so is a name whose real
// location, once every link on the way is followed, lies outside the working
// directory: a hand-edited file or a planted link must not reach outside the
// game folder. The file itself need not exist. Returns an empty string for a
// refused name.
QString resolve(const QString& name);

// Like resolve(), but throws DataError naming the source file and line.
QString resolveOrThrow(const QString& name, const QString& sourceFile, int line);

// resolve()'s check of the name's form alone (no absolute name, drive letter,
// "." or ".."), with resolveOrThrow()'s message. For the many file names of
// a catalogue, of which a window opens one or two: following each one's links
// at every load cost milliseconds, and the file is resolved again where it is
// opened (readFile, the sound player), which is what keeps it in the folder.
void checkFormOrThrow(const QString& name, const QString& sourceFile, int line);

// A system error code (errno) in words a player understands, for a read or
// a write, as the messages of readFile and replaceFile give it.
QString systemReason(int error, bool writing);

// True for an existing regular file (not a folder, pipe, device or socket).
bool isRegularFile(const QString& path);

// The checked open under readFile(), for a reader that streams a file
// instead of holding it whole (a sound): the name resolved as resolve() does,
// opened without following a link put in its place since, without waiting on
// a pipe, and found to be a regular file. Returns the open descriptor, which
// the caller closes; reading from it, never opening the name again, is what
// keeps a file swapped in meanwhile out. Throws DataError as readFile does.
int openFile(const QString& name);

// The whole content of a file of the working directory. Throws DataError
// naming the file when the name is refused (see resolve), when the file cannot
// be opened, is no regular file or is larger than maxBytes.
QByteArray readFile(const QString& name, qint64 maxBytes = kMaxDataFileBytes);

// How far a new file must have got before it takes the old one's place.
enum class Keep {
    // On the disk itself, so it outlasts a power cut: the hero files.
    AcrossPowerCuts,
    // Written and closed without an error: whole to every reader, also when
    // the program is killed, but a power cut may bring back the old file,
    // which is whole too. For the hand-over files, which only the running
    // game reads and a new run writes afresh before reading; a disk flush
    // for each of them cost more than the rest of the handler that wrote it.
    ForThisRun,
};

// Replaces a file of the working directory whole: the bytes go to a temporary
// file beside it, are written and closed without an error (and synced to the
// disk, for Keep::AcrossPowerCuts), and only then take the file's place by a
// rename. On any failure the old file is left byte for byte, the temporary
// file is removed, and DataError names the file and the cause in Polish.
void replaceFile(const QString& name, const QByteArray& bytes, Keep keep = Keep::AcrossPowerCuts);

// The same replacement for a file given by its full path, outside the
// working directory (the play folder, filled before the game enters it): no
// name check, and the cause of a failure, in the words of the messages above,
// is returned instead of thrown; empty when the file is in place.
QString replaceFileAt(const QString& path, const QByteArray& bytes, Keep keep);

// The files of one step of the game that changes more than one (the end of a
// fight: the hero file, gra.cfg, sklep.cfg and the record of the window in
// play). Every file is encoded before it is added, so data a format cannot
// hold is refused before anything is touched; commit() then checks every
// target and makes the step one commit: a kill or a power cut at any instant
// leaves the folder wholly as before the step or, once the next start has
// completed it (recoverInterruptedStep), wholly as after it.
//
// How: every new file is written in full beside its target and synced to the
// disk; a journal (kJournalName) naming those files and the files the step
// removes is saved and the folder synced; that is the step's commit. Then the
// files are renamed into place, the removed ones go, and so does the journal.
// A step of a single change needs no journal: one rename or one removal is
// all-or-nothing by itself.
//
// A failure before the commit leaves every file as it was. A rename can still
// fail after it (the target swapped for a folder at that very moment): the
// files before it are then new and the rest old, the journal goes, and
// committing the same batch again, once the cause is gone, completes the
// step, as the files already replaced get the same bytes again. The DataError
// says which file could not be written and why, which files are already
// written and which are not, and what the players can do about it.
class FileBatch {
public:
    // A second file of the same name takes the first one's place.
    void add(const QString& name, const QByteArray& bytes, Keep keep);
    // The file of the game folder itself (no folder in the name) goes with
    // the step; one that is not there is no change. A link goes, never what
    // it points at.
    void remove(const QString& name);
    // What add() put in for that name; empty when nothing (or a removal).
    std::optional<QByteArray> bytesOf(const QString& name) const;
    void commit() const;

private:
    struct Entry {
        QString name;
        QByteArray bytes;
        Keep keep;
        bool removal = false;
    };
    QList<Entry> entries_;
};

// The journal of the step under way; never there between steps.
inline constexpr auto kJournalName = "krok.cfg";

// Completes the step a killed program or a power cut left half done: every
// file its journal names that is still waiting beside its target takes the
// target's place, the files it removes go, and then the journal. Must run at
// start, while no other copy plays in the folder, before anything reads a
// game file and before removeStaleTemporaries(). Returns an empty string, or
// (in Polish) why the step could not be completed; the journal goes then
// too, so that the folder is never left waiting on it.
QString recoverInterruptedStep();

// Removes our temporary files ("<file>.pelmorian-tmp-XXXXXX", regular files
// only) that a killed program left in the working directory and its folders
// down to four levels. A link is never followed, entered or removed, and
// nothing is removed while another copy of the game holds the folder's lock
// (FolderLock): those files are its step under way. Returns how many.
int removeStaleTemporaries();

// Tests only: while non-zero, every write of replaceFile fails with this
// system error code (ENOSPC, EROFS, ...), as a full or broken disk would make
// it. 0 turns it off.
void injectWriteFailure(int errorCode);

// Tests only: like the above, but only the writes of the file of this name
// (as the game names it: "sklep.cfg") fail, so a test can fail the second or
// the third file of a step. An empty name fails every write.
void injectWriteFailure(int errorCode, const QString& onlyFile);

// Tests only: called with the file's name just before each rename that puts a
// new file in place (a step's journal too) and each removal of a step, after
// every check, so a test can swap the target for a folder at the last moment
// as another program might, or end the program there. An empty function ends
// it.
void setBeforeRenameHook(std::function<void(const QString& name)> hook);
// Tests only: called by the checked open (openFile, readFile) with the path
// resolve() found, just before it is opened: where a file or a folder on the
// way may be swapped for a link out. Empty turns it off.
void setBeforeOpenHookForTests(std::function<void(const QString&)> hook);

// Tests only: how many files replaceFile and FileBatch have synced to the
// disk so far.
int syncedFiles();

} // namespace pel::WorkDir
