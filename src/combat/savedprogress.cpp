/*
 * Turns one monster record into the catalogue's text lines and back, using the progress file's
 * name for both the writer and the reader.
 */
#include "combat/savedprogress.h"

#include "datafiles/textfile.h"

namespace pel::SavedProgress {

QByteArray monsterBytes(const QString& progressFile, const MonsterRecord& m)
{
    TextFileWriter w;
    writeMonster(w, m);
    return w.bytes(progressFile);
}

MonsterRecord monsterFrom(const QString& progressFile, const QByteArray& bytes)
{
    TextFileReader r(progressFile, bytes);
    return readMonster(r);
}

} // namespace pel::SavedProgress
