#include "combat/savedprogress.h"

#include "datafiles/textfile.h"

#include <cstdio>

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

void reportUnusable(const char* what, const QString& why)
{
    std::fprintf(stderr, "Pelmorian: the %s's saved progress cannot be used: %s\n", what,
                 why.simplified().toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace pel::SavedProgress
