#pragma once

#include "combat/soundplayer.h"
#include "dice/kosci.h"
#include "shell/windowmanager.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

namespace pel::test {

// Plays back a fixed list of generator values and counts the draws.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QVector<float> values = {}) : values_(std::move(values)) {}
    float next() override;
    void reseed(float seed) override { seeds << seed; }
    void push(float v) { values_ << v; }
    // Values pushed and not drawn yet.
    int left() const { return int(values_.size()) - draws; }
    int draws = 0;
    QVector<float> seeds;

private:
    QVector<float> values_;
};

// Records window operations as "show CTmhero", "unload Main", ...
class RecordingWindowManager final : public WindowManager {
public:
    void load(const QString& w) override;
    void show(const QString& w) override;
    void hide(const QString& w) override;
    void unload(const QString& w) override;
    bool isLoaded(const QString& w) const override { return loaded.contains(w); }
    void quit() override { ops << QStringLiteral("quit"); }
    QStringList ops;
    QStringList loaded;
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    QStringList played;
};

// A fresh temporary working directory for the life of the object; the old
// one comes back afterwards.
class WorkingDir {
public:
    WorkingDir();
    ~WorkingDir();
    QString path() const { return dir_.path(); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // Copies a file of tests/fixtures or of the generated game data in.
    void copyFixture(const QString& name, const QString& as = QString()) const;
    void copyGameData(const QString& name) const;
    // The whole generated data set: catalogues, pictures and sounds.
    void copyGameDataSet() const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Makes every write of the data-file writer fail with a system error code
// (ENOSPC, EROFS, ...) for the life of the object.
class ScopedWriteFailure {
public:
    explicit ScopedWriteFailure(int errorCode);
    ~ScopedWriteFailure();
    ScopedWriteFailure(const ScopedWriteFailure&) = delete;
    ScopedWriteFailure& operator=(const ScopedWriteFailure&) = delete;
};

// One cause that keeps a file of a step from being written, put in the way
// of one file of the working directory and taken away again:
// - NoSpace, InputOutput: every write of that file fails (ENOSPC, EIO), as
//   when the disk fills or fails between two files of a step;
// - Folder: a folder stands where the file should be (its old content is
//   kept aside and comes back with remove());
// - FolderAtRename: the same folder appears at the last moment, after every
//   check, just before the new file would take the old one's place.
class WriteObstacle {
public:
    enum Kind { NoSpace, InputOutput, Folder, FolderAtRename };
    static const char* kindName(Kind kind);

    WriteObstacle(Kind kind, const QString& file);
    ~WriteObstacle();
    WriteObstacle(const WriteObstacle&) = delete;
    WriteObstacle& operator=(const WriteObstacle&) = delete;

    // The cause goes; the old file, if there was one, is back in place.
    void remove();
    // The words the message gives for the cause.
    QString why() const;
    // Whether the cause stops a step only after the files before it in the
    // step are in place.
    bool atRename() const { return kind_ == FolderAtRename; }

private:
    void block();
    Kind kind_;
    QString file_;
    bool blocked_ = false;
    bool active_ = true;
};

// The names in a folder (files, folders, links, hidden ones too), sorted.
QStringList entriesIn(const QString& folder);

// "a|b|" style: joins lines with CR LF, each line ended, encoded in cp1250.
QByteArray crlf(const QStringList& lines);

} // namespace pel::test
