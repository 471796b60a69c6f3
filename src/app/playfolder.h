#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Where the game plays and where its data set comes from (Qt Core only).
//
// From the build tree the program plays in the folder it is started in, as
// `make run` has always had it (build/play). Installed, it plays in a folder
// of the player's own, $XDG_DATA_HOME/pelmorian, which it fills from the
// data set installed beside it (share/pelmorian, found from the program's own
// folder, so any prefix works). The two are told apart by a mark the build
// writes next to the program it builds and that is never installed: a program
// without it is an installed one, and an installed program without its data
// set is a broken install, never a reason to play somewhere else.
namespace pel::PlayFolder {

// The data set's stamp: its first line names the version and the content,
// the other lines list the data files. The play folder keeps a copy of the
// stamp it was last filled from.
inline constexpr auto kStampName = "pelmorian-data.stamp";
// Next to the program in the build tree only.
inline constexpr auto kBuildTreeMark = "pelmorian-build-tree";

struct Places {
    bool installed = false;
    // Installed: <prefix>/share/pelmorian; build tree: the generated data
    // set, <build>/gamedata.
    QString dataSet;
};
Places locate(const QString& programFolder);

// $XDG_DATA_HOME/pelmorian, ~/.local/share/pelmorian when that is not set.
QString defaultFolder();

// The data files a data set holds, from its stamp. Throws DataError, naming
// the folder and what is missing, when the stamp or a file it lists is not
// there (a broken install).
QStringList dataFiles(const QString& dataSet);

// Makes `folder` ready to play in: created with its parents, checked to be a
// folder the program can write in, and given every data file of `dataSet`
// that it lacks; every data file is copied afresh when the data set's stamp
// differs from the one the folder was last filled from. Only the files the
// stamp lists are ever written, so hero files, hand-over files and anything
// else a player put there stay as they are. A data file that is a link, a
// folder or anything but a regular file, or lies below such a thing, is left
// alone too: the game refuses it when it reads it, as it always has.
// Returns how many files were copied. Throws DataError with the message for
// the player, naming the folder and the cause.
int prepare(const QString& folder, const QString& dataSet);

// What main() does before any window: the options, and the folder to play in.
struct StartPlan {
    // Set when the program ends at once with this status (--help, --version,
    // a bad option).
    int exitStatus = -1;
    // The language the windows speak ("pl", "en"): --lang, else the
    // system's (Language::choose).
    QString language;
    // The folder to play in; empty: the current one, as started.
    QString folder;
    // The data set to fill `folder` from with prepare(); empty when the
    // folder is played in as it is.
    QString dataSet;
    // A message for the player instead of the game; the program then ends
    // with status 1.
    QString refusal;
    // Another copy of the game plays in `folder` (set then also when it is
    // the folder the program was started in): this one changes nothing
    // there, says so and ends with status 0.
    bool heldByAnotherCopy = false;
    // That copy's process as the kernel names it; 0 when unknown.
    qint64 otherCopy = 0;
};

// Reads the options (--folder DIR, --lang LANGUAGE, --help, --version) with QCommandLineParser,
// checks the data set and makes the play folder when it is missing, but
// writes nothing into it: whether another copy of the game plays there is
// known only once the folder exists, and such a copy's folder must stay as it
// is. prepare() fills it afterwards. Help and version go to standard output, a
// bad option's usage to standard error. Needs a QCoreApplication.
// `uiLanguages` are the system's (Language::systemLanguages()); an unknown
// --lang ends with status 2, naming the languages there are.
// `speak` is called with the language as soon as it is known, so that what
// the start says about the folder is said in it.
StartPlan planStart(const QStringList& arguments, const QString& programFolder, const QStringList& uiLanguages,
                    const std::function<void(const QString& language)>& speak = {});

} // namespace pel::PlayFolder
