#include "app/playfolder.h"

#include "app/language.h"
#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pel::PlayFolder {
namespace {

// The names the game writes itself. A data set never holds them; should a
// damaged one list them, the player's files still win.
bool isPlayersFile(const QString& name)
{
    static const QStringList handOvers{QStringLiteral("makehro.cfg"), QStringLiteral("gra.cfg"),
                                       QStringLiteral("sklep.cfg"), QStringLiteral("pref.cfg"),
                                       QStringLiteral("fight.cfg")};
    return name.endsWith(QLatin1String(".boh"), Qt::CaseInsensitive) || handOvers.contains(name, Qt::CaseInsensitive);
}

bool isPlainRelative(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)))
        return false;
    for (const QString& part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

QString stampName() { return QLatin1String(kStampName); }

[[noreturn]] void brokenInstall(const QString& dataSet, const QString& why)
{
    throw DataError(QCoreApplication::translate("Startup", "Brak danych gry w folderze %1: %2. Zainstaluj program ponownie.")
                        .arg(QDir::toNativeSeparators(dataSet), why));
}

// A data file is copied whole through memory. The sounds are played from
// their files as they stream, so a data set may carry a longer one than the
// game's files read whole (WorkDir::kMaxDataFileBytes); still, a file of
// gigabytes, or a device in a file's place, must not be read into memory
// before the title shows.
constexpr qint64 kMaxCopiedFileBytes = 64 * 1024 * 1024;

enum class Read { Whole, Failed, TooLarge };

// Whole file or nothing: a regular file (opened without waiting on a pipe)
// of at most maxBytes.
Read readWhole(const QString& path, QByteArray& bytes, qint64 maxBytes)
{
    bytes.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Read::Failed;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Read::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return Read::Failed;
    if (st.st_size > maxBytes)
        return Read::TooLarge;
    // Read no further than the limit, should the file grow meanwhile.
    bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return Read::Failed;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return Read::TooLarge;
    }
    return Read::Whole;
}

Read readStamp(const QString& path, QByteArray& bytes) { return readWhole(path, bytes, WorkDir::kMaxDataFileBytes); }

QByteArray firstLine(const QByteArray& stamp)
{
    const qsizetype end = stamp.indexOf('\n');
    return (end < 0 ? stamp : stamp.left(end)).trimmed();
}

struct stat lstatOf(const QString& path, int& error)
{
    struct stat st{};
    error = ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? 0 : errno;
    return st;
}

[[noreturn]] void cannotCreate(const QString& folder, const QString& why)
{
    throw DataError(QCoreApplication::translate("Startup", "Nie można utworzyć folderu gry %1: %2.")
                        .arg(QDir::toNativeSeparators(folder), why));
}

[[noreturn]] void cannotWrite(const QString& folder, const QString& why)
{
    throw DataError(
        QCoreApplication::translate("Startup", "Nie można zapisywać w folderze gry %1: %2.")
            .arg(QDir::toNativeSeparators(folder), why));
}

QString notAFolder(const QString& path)
{
    return QCoreApplication::translate("Startup", "%1 nie jest folderem").arg(QDir::toNativeSeparators(path));
}

// mkdir -p that keeps the system's reason. A link to a folder on the way is
// followed, as `cd` would follow it.
void makeFolder(const QString& folder)
{
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                cannotCreate(folder, notAFolder(path));
            continue;
        }
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            cannotCreate(folder, error == ENOTDIR ? notAFolder(QFileInfo(path).path()) : WorkDir::systemReason(error, true));
        }
    }
}

// The folder exists and is one, made with its parents when missing.
void ensureFolder(const QString& folder)
{
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            cannotWrite(folder, WorkDir::systemReason(errno, false));
        makeFolder(folder);
    } else if (!S_ISDIR(st.st_mode)) {
        throw DataError(QCoreApplication::translate("Startup", "Nie można grać w folderze %1: to nie jest folder, a plik.")
                            .arg(QDir::toNativeSeparators(folder)));
    }
}

// The folder exists and is one, and a file can be made in it: the game
// saves its heroes there.
void checkWritable(const QString& folder)
{
    ensureFolder(folder);
    // Named like the game's own temporary files, so a kill right here leaves
    // nothing the next start would not clean up.
    const QByteArray probe = QFile::encodeName(folder) + "/zapis" + WorkDir::kTemporaryMark
                             + QByteArray::number(QRandomGenerator::global()->bounded(100000, 999999));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        cannotWrite(folder, WorkDir::systemReason(errno, true));
    ::close(fd);
    ::unlink(probe.constData());
}

// Writes a new file beside `target` and renames it into place: never into
// the old file, and never through a link.
void placeFile(const QString& folder, const QString& name, const QString& target, const QByteArray& bytes)
{
    const QString why = WorkDir::replaceFileAt(target, bytes, WorkDir::Keep::ForThisRun);
    if (!why.isEmpty())
        cannotWrite(folder, QCoreApplication::translate("Startup", "plik %1: %2").arg(name, why));
}

// Copies one data file into the play folder when it is missing there, or
// when `refresh` and it is a regular file. Anything else in its place, or on
// the way to it, is left as it is. True when copied.
bool placeDataFile(const QString& folder, const QString& dataSet, const QString& name, bool refresh)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    QString path = folder;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        int error = 0;
        const struct stat st = lstatOf(path, error);
        if (error == ENOENT) {
            if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
                cannotWrite(folder, QCoreApplication::translate("Startup", "folder %1: %2")
                                        .arg(QStringList(parts.mid(0, i + 1)).join(QLatin1Char('/')),
                                             WorkDir::systemReason(errno, true)));
        } else if (error != 0 || !S_ISDIR(st.st_mode)) {
            return false;
        }
    }
    const QString target = folder + QLatin1Char('/') + name;
    int error = 0;
    const struct stat st = lstatOf(target, error);
    if (error == 0 && (!S_ISREG(st.st_mode) || !refresh))
        return false;
    if (error != 0 && error != ENOENT)
        return false;
    QByteArray bytes;
    switch (readWhole(dataSet + QLatin1Char('/') + name, bytes, kMaxCopiedFileBytes)) {
    case Read::Whole:
        break;
    case Read::Failed:
        brokenInstall(dataSet, QCoreApplication::translate("Startup", "nie można odczytać pliku %1").arg(name));
    case Read::TooLarge:
        brokenInstall(dataSet, QCoreApplication::translate("Startup", "plik %1 jest za duży").arg(name));
    }
    placeFile(folder, name, target, bytes);
    return true;
}

} // namespace

Places locate(const QString& programFolder)
{
    const QDir here(programFolder);
    if (QFileInfo::exists(here.filePath(QLatin1String(kBuildTreeMark))))
        return {false, here.filePath(QStringLiteral("gamedata"))};
    return {true, QDir::cleanPath(here.filePath(QStringLiteral("../share/pelmorian")))};
}

QString defaultFolder()
{
    // GenericDataLocation is $XDG_DATA_HOME itself (~/.local/share); the
    // per-application locations would add an organisation's folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("pelmorian"));
}

QStringList dataFiles(const QString& dataSet)
{
    QByteArray stamp;
    switch (readStamp(dataSet + QLatin1Char('/') + stampName(), stamp)) {
    case Read::Whole:
        break;
    case Read::Failed:
        brokenInstall(dataSet, QCoreApplication::translate("Startup", "brak pliku %1").arg(stampName()));
    case Read::TooLarge:
        brokenInstall(dataSet, QCoreApplication::translate("Startup", "plik %1 jest za duży").arg(stampName()));
    }
    QStringList names;
    const QList<QByteArray> lines = stamp.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString name = QString::fromUtf8(lines[i].trimmed());
        if (name.isEmpty())
            continue;
        if (!isPlainRelative(name) || name == stampName())
            brokenInstall(dataSet,
                          QCoreApplication::translate("Startup", "plik %1 wymienia nazwę \"%2\"").arg(stampName(), name));
        if (isPlayersFile(name))
            continue;
        if (!WorkDir::isRegularFile(dataSet + QLatin1Char('/') + name))
            brokenInstall(dataSet, QCoreApplication::translate("Startup", "brak pliku %1").arg(name));
        names << name;
    }
    if (firstLine(stamp).isEmpty() || names.isEmpty())
        brokenInstall(dataSet, QCoreApplication::translate("Startup", "plik %1 jest pusty").arg(stampName()));
    return names;
}

int prepare(const QString& folderName, const QString& dataSet)
{
    const QStringList names = dataFiles(dataSet);
    const QString folder = QDir::cleanPath(QFileInfo(folderName).absoluteFilePath());
    checkWritable(folder);

    QByteArray installed;
    readStamp(dataSet + QLatin1Char('/') + stampName(), installed);
    const QString ownStamp = folder + QLatin1Char('/') + stampName();
    int error = 0;
    const struct stat st = lstatOf(ownStamp, error);
    QByteArray own;
    // One that cannot be read (or is absurdly large) is as good as none:
    // the data files go in afresh, and a right stamp takes its place.
    if (error == 0 && S_ISREG(st.st_mode))
        readStamp(ownStamp, own);
    // Another data set than the one the folder was filled from: a new
    // version, or an older one going back. Its data files go in whole.
    const bool refresh = firstLine(own) != firstLine(installed);

    int copied = 0;
    for (const QString& name : names)
        copied += placeDataFile(folder, dataSet, name, refresh) ? 1 : 0;
    // Last, so a start cut short fills the folder again next time.
    if (refresh && (error == ENOENT || (error == 0 && S_ISREG(st.st_mode))))
        placeFile(folder, stampName(), ownStamp, installed);
    return copied;
}

StartPlan planStart(const QStringList& arguments, const QString& programFolder, const QStringList& uiLanguages,
                    const std::function<void(const QString& language)>& speak)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pelmorian: a companion program for a fantasy board game for up to four players.\n"
                       "Installed, it plays in $XDG_DATA_HOME/pelmorian (~/.local/share/pelmorian),\n"
                       "where the heroes are kept."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption folderOption(QStringLiteral("folder"),
                                          QStringLiteral("Play in <folder>; it is created and given the game's data "
                                                         "files when it lacks them."),
                                          QStringLiteral("folder"));
    parser.addOption(folderOption);
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QStringLiteral("Play in <language>: %1. Without it the game speaks the first of the desktop's languages "
                       "it has, else Polish.")
            .arg(Language::available().join(QStringLiteral(", "))),
        QStringLiteral("language"));
    parser.addOption(languageOption);
    // Qt's own options, which the windows' application takes up later
    // ("-platform offscreen", "-style fusion"): read here only so they are
    // not turned away as unknown.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "display", "geometry", "style", "stylesheet", "session"}) {
        QCommandLineOption qt(QLatin1String(name), QString(), QStringLiteral("value"));
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption qt{QString::fromLatin1(name)};
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    StartPlan plan;
    QString wrong;
    if (!parser.parse(arguments))
        wrong = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        wrong = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    else if (parser.isSet(folderOption) && parser.value(folderOption).isEmpty())
        wrong = QStringLiteral("The folder of --folder is empty.");
    else {
        plan.language = Language::choose(parser.isSet(languageOption) ? parser.value(languageOption) : QString(),
                                         uiLanguages);
        if (plan.language.isEmpty())
            wrong = QStringLiteral("Unknown language '%1'; the game speaks %2.")
                        .arg(parser.value(languageOption), Language::available().join(QStringLiteral(", ")));
    }
    if (!wrong.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n\n%s", qUtf8Printable(QCoreApplication::applicationName()),
                     qUtf8Printable(wrong), qUtf8Printable(parser.helpText()));
        plan.exitStatus = 2;
        return plan;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        plan.exitStatus = 0;
        return plan;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                    qUtf8Printable(QCoreApplication::applicationVersion()));
        plan.exitStatus = 0;
        return plan;
    }

    if (speak)
        speak(plan.language);
    const Places places = locate(programFolder);
    QString folder = parser.value(folderOption);
    if (folder.isEmpty() && !places.installed)
        return plan;
    if (folder.isEmpty())
        folder = defaultFolder();
    try {
        // A broken install is told before a folder is made for it.
        dataFiles(places.dataSet);
        plan.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        ensureFolder(plan.folder);
        plan.dataSet = places.dataSet;
    } catch (const DataError& e) {
        plan.folder.clear();
        plan.refusal = e.message();
    }
    return plan;
}

} // namespace pel::PlayFolder
