#include "shownwords.h"

#include "catalogues/datanames.h"
#include "catalogues/monsters.h"
#include "catalogues/vocabulary.h"
#include "catalogues/weapons.h"
#include "datafiles/dataerror.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>

namespace pel::drive {
namespace {

// Every run of blanks (no-break spaces and line breaks too) as one blank; the
// ends kept, for a place left empty at the start or end of a pattern.
QString words(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).replace(blanks, QStringLiteral(" "));
}

// The source as a pattern: each %n any text.
QString patternOf(const QString& source)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QString pattern;
    qsizetype from = 0;
    for (auto it = marker.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) + QStringLiteral("(.*)");
        from = m.capturedEnd();
    }
    return pattern + QRegularExpression::escape(source.mid(from));
}

bool hasLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The names of the rules' vocabulary as hero files and lists spell them.
// The names of the game's vocabulary as the windows show them, and the two
// names the windows show as the data set spells them.
QStringList vocabularyNames()
{
    QStringList names{QStringLiteral("10 x ammo +k6"), shownDataName(QString::fromUtf8(kFinalMonster))};
    for (const SpellRow& r : spellRows())
        names << shownName(r.id) << shownPanelName(r.id);
    for (const SpecialItemRow& r : specialItemRows())
        names << shownName(r.id);
    for (const PrefightItemRow& r : prefightItemRows())
        names << shownName(r.id);
    for (const FightItemRow& r : fightItemRows())
        names << shownName(r.id);
    for (const HeroClassRow& r : heroClassRows())
        names << shownName(r.id);
    for (const SpecialWeaponRow& r : specialWeaponRows())
        names << shownName(r.id);
    return names;
}

// Controls that show a name as a file or the player gave it. (The monster's
// name is shown through the translations, and held to them.)
bool showsAName(const QString& control)
{
    static const QSet<QString> named{QStringLiteral("Imie"), QStringLiteral("klasa"), QStringLiteral("Plik")};
    return named.contains(control);
}

} // namespace

ShownWords::ShownWords(const QString& tsFile)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    QString context;
    QHash<QString, QStringList> joined;
    // A translation's file holds what the windows show in its <translation>
    // elements; the source language's shows its sources.
    QString shownIn = QStringLiteral("source");
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS")) {
            const QString language = xml.attributes().value(QLatin1String("language")).toString();
            const QString source = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
            if (language.section(QLatin1Char('_'), 0, 0) != source.section(QLatin1Char('_'), 0, 0))
                shownIn = QStringLiteral("translation");
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == shownIn) {
            const QString source = words(xml.readElementText());
            ++count_;
            static const QRegularExpression marker(QStringLiteral("%\\d"));
            if (source.contains(marker)) {
                const QString own = QString(source).remove(marker);
                const auto letters = std::count_if(own.cbegin(), own.cend(), [](QChar c) { return c.isLetter(); });
                patterns_.append({QRegularExpression(QStringLiteral("\\A") + patternOf(source) + QStringLiteral("\\z")),
                                  letters < 4});
            } else {
                exact_.insert(source);
                exact_.insert(source.trimmed());
            }
            joined[context] << patternOf(source);
        }
    }
    valid_ = !xml.hasError() && count_ > 0;
    // The pre-fight's log is its entries one after another, a weapon's notes
    // its sentences.
    const auto oneAfterAnother = [&joined](const QString& context) {
        return QRegularExpression(
            QStringLiteral("\\A(?:\\s*(?:%1))+\\s*\\z").arg(joined.value(context).join(QLatin1Char('|'))));
    };
    joinedIn_.insert(QStringLiteral("historia"), oneAfterAnother(QStringLiteral("Prefight")));
    joinedIn_.insert(QStringLiteral("BWopis"), oneAfterAnother(QStringLiteral("Panels")));
    joinedIn_.insert(QStringLiteral("BSopis"), oneAfterAnother(QStringLiteral("Panels")));
}

void ShownWords::allowNames(const QStringList& names)
{
    for (const QString& n : names)
        names_.insert(words(n).trimmed());
}

bool ShownWords::allowGameNames()
{
    // As the windows show them: through the translations of the data set's
    // names.
    for (const QStringList& names : {meleeWeaponNames(), rangedWeaponNames()}) {
        for (const QString& name : names)
            allowNames({shownDataName(name)});
    }
    allowNames(vocabularyNames());
    allowNames({QStringLiteral("Pelmorian")}); // the program's name, the messages' title
    try {
        for (const MonsterRecord& m :
             readMonsters(QStringLiteral("monsters.cfg"), MonsterCatalogue::PrefightCapacity).Monsters)
            allowNames({shownDataName(m.Name)});
    } catch (const DataError&) {
        return false;
    }
    return true;
}

bool ShownWords::known(const QString& text) const { return known(text, QString()); }

bool ShownWords::known(const QString& text, const QString& control) const
{
    const QString w = words(text);
    const QString trimmed = w.trimmed();
    if (!hasLetter(w) || exact_.contains(w) || exact_.contains(trimmed) || names_.contains(trimmed))
        return true;
    if (const auto joined = joinedIn_.constFind(control);
        joined != joinedIn_.cend() && joined->match(w).hasMatch())
        return true;
    return std::any_of(patterns_.cbegin(), patterns_.cend(), [&](const Pattern& p) {
        QRegularExpressionMatch m = p.expression.match(w);
        if (!m.hasMatch())
            m = p.expression.match(trimmed);
        if (!m.hasMatch())
            return false;
        if (!p.loose)
            return true;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString part = m.captured(i);
            // Each filling is shorter than the text, so this ends.
            if (part.size() >= w.size() || !known(part, QString()))
                return false;
        }
        return true;
    });
}

QStringList ShownWords::missing(const QWidget* window) const
{
    QStringList found;
    const QString where = window->objectName();
    const auto check = [&](const QString& control, const QString& text) {
        if (!known(text, control))
            found << QStringLiteral("%1/%2: %3").arg(where, control, text);
    };
    if (window->isWindow())
        check(QStringLiteral("(title)"), window->windowTitle());
    if (const auto* box = qobject_cast<const QMessageBox*>(window)) {
        // The buttons are Qt's own, translated by Qt.
        check(QStringLiteral("(message)"), box->text());
        return found;
    }
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : std::as_const(widgets)) {
        // Its own windows (messages) are checked as windows; hidden controls show nothing.
        if (w->window() != window || !w->isVisibleTo(window) || (w == window && !w->isVisible()))
            continue;
        const QString name = w->objectName();
        if (!w->toolTip().isEmpty())
            check(name + QStringLiteral("(tip)"), w->toolTip());
        if (showsAName(name) || qobject_cast<const QLineEdit*>(w))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            check(name, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            check(name, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            check(name, group->title());
        else if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w))
            check(name, edit->toPlainText());
        else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                check(name, list->item(i)->text());
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                check(name, combo->itemText(i));
        }
    }
    return found;
}

} // namespace pel::drive
