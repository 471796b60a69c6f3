#include "app/language.h"

#include "shell/filetexts.h"

#include <QDir>
#include <QLocale>
#include <QTranslator>

namespace pel::Language {

QStringList available() { return {QStringLiteral("pl"), QStringLiteral("en")}; }

QString fromSystem(const QStringList& uiLanguages)
{
    const QStringList ours = available();
    for (const QString& tag : uiLanguages) {
        // Under LANG=C (or POSIX) Qt reports the C locale as "C" or as
        // American English; neither is a language anyone picked.
        if (tag.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
            || tag.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
            return ours.constFirst();
        const QString language = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (ours.contains(language))
            return language;
    }
    return ours.constFirst();
}

QStringList systemLanguages()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return {QStringLiteral("C")};
    return system.uiLanguages();
}

QString choose(const QString& requested, const QStringList& uiLanguages)
{
    if (requested.isNull())
        return fromSystem(uiLanguages);
    const QString language = requested.trimmed().toLower();
    return available().contains(language) ? language : QString();
}

std::unique_ptr<QTranslator> load(const QString& language, const QString& folder, const QString& tsFolder)
{
    FileTexts::use({});
    if (language.isEmpty() || language == available().constFirst())
        return nullptr;
    const QString name = QStringLiteral("pelmorian_") + language;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || translator->isEmpty())
        return nullptr;
    // Without the pairs a window's saved state would keep the shown
    // language and the files would differ between languages: no English
    // then rather than English that changes the files.
    if (!FileTexts::useTsFile(QDir(tsFolder).filePath(name + QStringLiteral(".ts"))))
        return nullptr;
    return translator;
}

} // namespace pel::Language
