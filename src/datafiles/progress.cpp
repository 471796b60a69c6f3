/*
 * Holds unsaved progress bytes per file name in one process-wide hash. keepUnsaved replaces an
 * earlier entry for the same file, and unsaved yields an empty array when none is kept. forgetAll
 * drops both progress files from the step and from memory.
 */
#include "datafiles/progress.h"

#include <QHash>

namespace pel::Progress {
namespace {

QHash<QString, QByteArray>& kept()
{
    static QHash<QString, QByteArray> files;
    return files;
}

} // namespace

void keepUnsaved(const QString& file, const QByteArray& bytes) { kept().insert(file, bytes); }

QByteArray unsaved(const QString& file) { return kept().value(file); }

void saved(const QString& file) { kept().remove(file); }

void forgetUnsaved() { kept().clear(); }

void forgetAll(WorkDir::FileBatch& files)
{
    for (const char* name : {PrefightFile, FightFile}) {
        files.remove(QLatin1String(name));
        kept().remove(QLatin1String(name));
    }
}

} // namespace pel::Progress
