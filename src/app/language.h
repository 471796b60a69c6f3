#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The language the windows speak. The texts are written in Polish, so Polish
// needs no translation; every other language is a translation compiled into
// the program (translations/pelmorian_<language>.ts). Files never depend on
// it: the game writes the same bytes in every language.
namespace pel::Language {

// Every language the game has, Polish first.
QStringList available();

// The first of the system's interface languages ("en-GB", "pl-PL", ...) that
// the game has; Polish when none is one of them, and under the C and POSIX
// locales, whose "language" is no choice of the player's.
QString fromSystem(const QStringList& uiLanguages);

// The system's interface languages as fromSystem takes them: just "C" under
// the C and POSIX locales, whatever LANGUAGE says, as the C library has it.
QStringList systemLanguages();

// `requested` when it names a language the game has (as --lang gives it,
// "en" or "EN"), else an empty string; with nothing requested, the system's
// choice (fromSystem).
QString choose(const QString& requested, const QStringList& uiLanguages);

// The translation of `language` from `folder` (the program's resource by
// default: pelmorian_<language>.qm, and the .ts it was made from, whose pairs
// keep the windows' saved texts in Polish, shell/filetexts.h), or none for
// Polish, which the sources are written in. Null too when the translation
// cannot be loaded: the game then plays in Polish rather than not at all.
std::unique_ptr<QTranslator> load(const QString& language, const QString& folder = QStringLiteral(":/i18n"),
                                  const QString& tsFolder = QStringLiteral(":/i18n"));

} // namespace pel::Language
