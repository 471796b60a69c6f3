/*
 * Keeps a window's progress as one compact JSON object per file. load takes bytes that Progress
 * holds from a failed save ahead of the disk, and save hands bytes that failed to write back to
 * Progress. ProgressKeeper builds and saves a fresh ProgressFile after each action. Typed getters
 * check each value and throw DataError through fail.
 */
#include "shell/progressfile.h"

#include "datafiles/dataerror.h"
#include "datafiles/progress.h"
#include "datafiles/workdir.h"
#include "shell/formmodel.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdio>
#include <limits>

namespace pel {

std::optional<ProgressFile> ProgressFile::load(const QString& fileName)
{
    // Bytes that Progress holds as unsaved are read in place of the file on disk; only when it
    // holds none is the disk consulted.
    QByteArray bytes = Progress::unsaved(fileName);
    if (bytes.isEmpty()) {
        const QFileInfo info(fileName);
        // A dangling symlink still counts as present, so it goes on to readFile instead of passing
        // as no progress at all.
        if (!info.exists() && !info.isSymLink())
            return std::nullopt;
        bytes = WorkDir::readFile(fileName);
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw DataError(Files::tr("Plik %1 jest uszkodzony: to nie jest zapisany stan okna.").arg(fileName));
    return ProgressFile(fileName, doc.object());
}

void ProgressFile::save(QByteArray* lastWritten) const
{
    const QByteArray bytes = QJsonDocument(values_).toJson(QJsonDocument::Compact);
    // Equal bytes mean nothing changed since the last successful write, so the disk is left alone.
    if (lastWritten && *lastWritten == bytes)
        return;
    if (lastWritten)
        *lastWritten = bytes;
    try {
        // Not synced to the disk: after a power cut a torn file is refused
        // and the window opens as its step left it, which a power cut may do.
        WorkDir::replaceFile(fileName_, bytes, WorkDir::Keep::ForThisRun);
    } catch (const DataError&) {
        // Unchanged bytes are tried again with the next action.
        if (lastWritten)
            lastWritten->clear();
        // Handed to Progress as unsaved before the error goes on, and load looks at
        // Progress::unsaved before the disk.
        Progress::keepUnsaved(fileName_, bytes);
        throw;
    }
    Progress::saved(fileName_);
}

void ProgressFile::fail(const QString& key) const
{
    // Every missing or malformed value ends here, so the message names both the file and the key.
    throw DataError(Files::tr("Plik %1 jest uszkodzony: brak wartości %2 albo ma zły kształt.").arg(fileName_, key));
}

std::optional<ProgressFile> ProgressFile::loadFor(const QString& fileName, const QString& handOver,
                                                  QByteArray* handOverBytes)
{
    std::optional<ProgressFile> saved = load(fileName);
    if (!saved)
        return std::nullopt;
    *handOverBytes = WorkDir::readFile(handOver);
    // Progress kept for other contents of the hand-over (written since
    // without the step that removes it) is no progress of this window.
    if (saved->bytes(handOver) != *handOverBytes) {
        reportUnusable(fileName, QStringLiteral("it was kept for another %1").arg(handOver));
        return std::nullopt;
    }
    return saved;
}

void ProgressFile::reportUnusable(const QString& fileName, const QString& why)
{
    // The file name goes out as UTF-8, and the reason goes out in the local encoding with its
    // whitespace runs folded to single blanks, so the report stays on one line.
    std::fprintf(stderr, "Pelmorian: the progress kept in %s cannot be used: %s\n", qUtf8Printable(fileName),
                 why.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
}

void ProgressKeeper::save(FormModel& model, const std::function<void(ProgressFile&)>& fill)
{
    // A fresh object each time, so keys that fill no longer sets do not linger from an earlier
    // save.
    ProgressFile p(fileName_);
    try {
        fill(p);
        p.setControls(model);
        p.save(&last_);
        // Cleared only after a successful write; the catch alerts only while this is false, so a
        // run of failures alerts once.
        failed_ = false;
    } catch (const DataError& e) {
        // The window goes on; only coming back to this very moment is lost.
        if (!failed_)
            model.setAlert(e.message());
        failed_ = true;
    }
}

void ProgressFile::setControls(const FormModel& model) { values_[QStringLiteral("controls")] = model.controlsState(); }

void ProgressFile::restoreControls(FormModel& model) const
{
    const QJsonObject controls = object(QStringLiteral("controls"));
    try {
        model.restoreControls(controls);
    } catch (const DataError& e) {
        throw DataError(Files::tr("Plik %1 jest uszkodzony: %2.").arg(fileName_, e.message()));
    }
}

void ProgressFile::setBytes(const QString& key, const QByteArray& value)
{
    // Base64 carries arbitrary bytes as a JSON string; bytes() reverses it and refuses malformed
    // input.
    values_[key] = QString::fromLatin1(value.toBase64());
}

void ProgressFile::setNumberList(const QString& key, const qint16* values, std::size_t count)
{
    QJsonArray list;
    for (std::size_t i = 0; i < count; ++i)
        list.append(values[i]);
    values_[key] = list;
}

namespace {

bool isNumber16(const QJsonValue& v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // JSON numbers are doubles, so 3.5, 40000 or -32769 are refused before toInt could round or
    // wrap them, while 3.0 and -32768 pass.
    return d == double(qint64(d)) && d >= std::numeric_limits<qint16>::min() && d <= std::numeric_limits<qint16>::max();
}

} // namespace

qint16 ProgressFile::number(const QString& key) const
{
    const QJsonValue v = values_.value(key);
    if (!isNumber16(v))
        fail(key);
    return qint16(v.toInt());
}

bool ProgressFile::flag(const QString& key) const
{
    const QJsonValue v = values_.value(key);
    if (!v.isBool())
        fail(key);
    return v.toBool();
}

QString ProgressFile::text(const QString& key) const
{
    const QJsonValue v = values_.value(key);
    if (!v.isString())
        fail(key);
    return v.toString();
}

QByteArray ProgressFile::bytes(const QString& key) const
{
    const QByteArray encoded = text(key).toLatin1();
    // AbortOnBase64DecodingErrors makes a stray character fail the key rather than be skipped.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        fail(key);
    return *decoded;
}

QJsonObject ProgressFile::object(const QString& key) const
{
    const QJsonValue v = values_.value(key);
    if (!v.isObject())
        fail(key);
    return v.toObject();
}

void ProgressFile::numberList(const QString& key, qint16* values, std::size_t count) const
{
    const QJsonValue v = values_.value(key);
    // The length must match exactly: a list of 3 where 4 are asked for fails rather than leaving
    // the last value zero.
    if (!v.isArray() || std::size_t(v.toArray().size()) != count)
        fail(key);
    const QJsonArray list = v.toArray();
    for (std::size_t i = 0; i < count; ++i) {
        if (!isNumber16(list[qsizetype(i)]))
            fail(key);
        values[i] = qint16(list[qsizetype(i)].toInt());
    }
}

} // namespace pel
