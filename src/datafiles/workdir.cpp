#include "datafiles/workdir.h"

#include "datafiles/dataerror.h"

#include <QDir>

namespace pel::WorkDir {

QString resolve(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(':'))
        || path.contains(QChar(0)))
        return QString();
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String("."))
            return QString();
    }
    return QDir::current().filePath(path);
}

QString resolveOrThrow(const QString& name, const QString& sourceFile, int line)
{
    QString path = resolve(name);
    if (path.isEmpty())
        throw DataError(QStringLiteral("Plik %1, wiersz %2: nazwa pliku \"%3\" musi wskazywać plik w folderze gry.")
                            .arg(sourceFile)
                            .arg(line)
                            .arg(name));
    return path;
}

} // namespace pel::WorkDir
