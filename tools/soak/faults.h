#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace pel::soak {

// What can go wrong around the game while it plays: the disk, the folder,
// a file someone swapped, a picture or sound that is not what its name says.
enum class FaultKind {
    DiskFull,          // every write fails with ENOSPC
    ReadOnly,          // every write fails with EROFS
    FolderForHandover, // a hand-over or hero file is a folder
    FolderForData,     // a catalogue, picture or sound is a folder
    FifoInFolder,      // a file of the folder is a named pipe
    LinkToOutsideFile, // a file of the folder is a link to a file outside it
    LinkToOutsideFifo, // ... to a named pipe outside it
    BrokenPictures,    // every monster picture is junk of some kind
    SvgOutsideFile,    // every monster picture is an SVG naming an outside file
    SvgOutsideFifo,    // ... naming an outside named pipe
    BrokenSounds,      // every sound is junk of some kind
};
inline constexpr int kFaultKinds = int(FaultKind::BrokenSounds) + 1;
QString faultName(FaultKind kind);

// The fault of one action, put in place in the game folder before it and
// taken away after it. Lives next to the game folder: `bait` holds the files
// outside the folder that the faults point at (watched, so that opening any
// of them is seen), `keep` the originals a fault moved aside.
class FaultSite {
public:
    // `root` holds the game folder `play`; `bait` and `keep` are made beside it.
    explicit FaultSite(const QString& root);
    ~FaultSite();
    bool isValid() const { return inotify_ >= 0; }

    // Puts a fault of `kind` in place, choosing its target with `pick(n)`
    // (0 <= result < n). Returns what was done, for the trace and findings.
    QString inject(FaultKind kind, const std::function<int(int)>& pick);
    // Takes the fault away: the originals come back unless the game replaced
    // the swapped file with a new one of its own.
    void remove();
    bool active() const { return active_; }
    FaultKind kind() const { return kind_; }
    // True for the faults under which no write can succeed.
    bool writesFail() const { return active_ && (kind_ == FaultKind::DiskFull || kind_ == FaultKind::ReadOnly); }
    bool picturesBroken() const
    {
        return active_
               && (kind_ == FaultKind::BrokenPictures || kind_ == FaultKind::SvgOutsideFile
                   || kind_ == FaultKind::SvgOutsideFifo);
    }

    // True when only sound files are touched: a sound the game cannot play
    // stays silent by design, with no message.
    bool soundsOnly() const
    {
        if (!active_ || swaps_.isEmpty())
            return false;
        for (const Swap& s : swaps_) {
            if (!s.name.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
                return false;
        }
        return true;
    }

    // Names of the files outside the game folder that were opened since the
    // last call (none may ever be).
    QStringList openedOutside();

    const QString& outsideFile() const { return outsideFile_; }
    const QString& outsideFifo() const { return outsideFifo_; }

private:
    struct Swap {
        QString name;     // path inside the game folder
        QString keptAs;   // where the original waits, empty when there was none
        bool placedJunk = false; // a regular file of ours, not the game's
    };
    bool swapOut(const QString& name, Swap& swap);
    QString replaceByFolder(const QString& name);
    QString replaceBySpecial(const QString& name, FaultKind kind);
    QString replaceEach(const QStringList& names, const std::function<QByteArray(int)>& content);

    QString play_;
    QString bait_;
    QString keep_;
    QString outsideFile_;
    QString outsideFifo_;
    int inotify_ = -1;
    int keepCount_ = 0;
    bool active_ = false;
    FaultKind kind_ = FaultKind::DiskFull;
    QList<Swap> swaps_;
};

// Bytes of every hand-over and hero file of the game folder, by name.
QMap<QString, QByteArray> snapshotWorkingFiles();

// Our temporary files left anywhere in the game folder (none may be).
QStringList leftTemporaries();

} // namespace pel::soak
