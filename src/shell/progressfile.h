#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace pel {

class FormModel;

// A window's saved progress: one JSON object in a file of the game folder,
// written after every action of the window and read when it opens again.
// Every value read is checked; a missing or malformed one throws DataError
// naming the file, so a torn or edited file is refused whole.
class ProgressFile {
public:
    explicit ProgressFile(QString fileName, QJsonObject values = {})
        : fileName_(std::move(fileName)), values_(std::move(values))
    {
    }

    // The progress in the folder; empty when there is none. Throws DataError
    // for a file that is there but cannot be read or is not ours.
    static std::optional<ProgressFile> load(const QString& fileName);
    // The same, for the window that hand-over file `handOver` opened: empty
    // (and said on stderr) when the progress was kept for other contents of
    // it. `handOverBytes` gets the hand-over as it is now.
    static std::optional<ProgressFile> loadFor(const QString& fileName, const QString& handOver,
                                               QByteArray* handOverBytes);
    // Progress that cannot be used: the window opens as its step left it,
    // and the one who started the program from a terminal learns why.
    static void reportUnusable(const QString& fileName, const QString& why);
    // Replaces the file whole. With `lastWritten`, bytes equal to it are not
    // written again, and it gets the bytes written. Throws DataError.
    void save(QByteArray* lastWritten = nullptr) const;

    const QJsonObject& values() const { return values_; }
    QJsonObject& values() { return values_; }

    void setNumber(const QString& key, qint16 value) { values_[key] = value; }
    void setFlag(const QString& key, bool value) { values_[key] = value; }
    void setText(const QString& key, const QString& value) { values_[key] = value; }
    // Bytes of another file kept as they are (a hero file, a hand-over).
    void setBytes(const QString& key, const QByteArray& value);
    template <std::size_t N>
    void setNumbers(const QString& key, const std::array<qint16, N>& values);

    qint16 number(const QString& key) const;
    bool flag(const QString& key) const;
    QString text(const QString& key) const;
    QByteArray bytes(const QString& key) const;
    QJsonObject object(const QString& key) const;
    template <std::size_t N>
    std::array<qint16, N> numbers(const QString& key) const;

    // The window's controls as saved under "controls": all or none; a
    // broken one throws DataError naming the file.
    void setControls(const FormModel& model);
    void restoreControls(FormModel& model) const;

    [[noreturn]] void fail(const QString& key) const;

private:
    void setNumberList(const QString& key, const qint16* values, std::size_t count);
    void numberList(const QString& key, qint16* values, std::size_t count) const;

    QString fileName_;
    QJsonObject values_;
};

// What a window keeps between its saves of progress: the bytes last written
// (unchanged ones are not written again) and whether the last try failed,
// which is said once, not at every action of a window on a full disk.
class ProgressKeeper {
public:
    explicit ProgressKeeper(QString fileName) : fileName_(std::move(fileName)) {}
    // Fills a fresh progress with `fill`, adds the window's controls and
    // saves it; a failure goes to the window's alert.
    void save(FormModel& model, const std::function<void(ProgressFile&)>& fill);
    // Taken up from the file: the next save writes whatever it holds.
    void restored() { last_.clear(); }

private:
    QString fileName_;
    QByteArray last_;
    bool failed_ = false;
};

template <std::size_t N>
void ProgressFile::setNumbers(const QString& key, const std::array<qint16, N>& values)
{
    setNumberList(key, values.data(), N);
}

template <std::size_t N>
std::array<qint16, N> ProgressFile::numbers(const QString& key) const
{
    std::array<qint16, N> out{};
    numberList(key, out.data(), N);
    return out;
}

} // namespace pel
