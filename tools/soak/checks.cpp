#include "checks.h"

#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/wznowcfg.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/filetexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace pel::soak {
namespace {

QString lineShape(const QByteArray& bytes)
{
    if (!bytes.endsWith("\r\n"))
        return QStringLiteral("does not end with CR LF");
    const QList<QByteArray> lines = bytes.split('\n');
    // The last line end leaves an empty piece behind it.
    const qsizetype count = lines.size() - 1;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray& line = lines[i];
        if (!line.endsWith('\r') || line.indexOf('\r') != line.size() - 1)
            return QStringLiteral("line %1 is not ended by one CR LF").arg(i + 1);
    }
    if (count != kHeroFileLines)
        return QStringLiteral("has %1 lines instead of %2").arg(count).arg(kHeroFileLines);
    return QString();
}

void checkHero(const QString& name, QStringList& broken)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        broken << QStringLiteral("%1: cannot be opened").arg(name);
        return;
    }
    const QString shape = lineShape(file.readAll());
    if (!shape.isEmpty())
        broken << QStringLiteral("%1: %2").arg(name, shape);
    try {
        const HeroRecord hero = Player_Load(name);
        for (int row = 0; row < int(kStatMax.size()); ++row) {
            const int level = hero.StatLevel[row];
            if (level < 1 || level > kStatMax[row])
                broken << QStringLiteral("%1: level %2 of row %3 lies outside 1..%4")
                              .arg(name)
                              .arg(level)
                              .arg(row)
                              .arg(kStatMax[row]);
        }
    } catch (const DataError& e) {
        broken << QStringLiteral("%1: does not read back: %2").arg(name, e.message());
    }
}

// Messages that random play on the shipped data set may cause, each for a
// reason of its own; any other message in a run without faults is a finding.
// The random player types awkward text on purpose (see textPieces), so the
// game's refusals of typed text are expected:
const QList<QRegularExpression>& allowedMessages()
{
    static const QList<QRegularExpression> allowed{
        // starting points typed past 16 bits ("99999999999999999999999")
        QRegularExpression(QStringLiteral("^Liczba punktów startowych musi leżeć między -32768 a 32767\\.$")),
        // hero names typed with a comma, with letters the code page lacks
        // (emoji, Greek, Cyrillic, ...), or otherwise unfit for the hero file
        QRegularExpression(QStringLiteral("^Nie zapisano bohatera: imię ")),
        // starting points typed with such letters or a line break: line 2 of
        // makehro.cfg carries the typed text as it stands
        QRegularExpression(QStringLiteral("^Nie zapisano pliku makehro\\.cfg, wiersz 2: tekst zawiera ")),
        // starting points typed at the 16-bit top, and then "Satrapa"'s 4
        // points or a purchase taken back on top of them
        QRegularExpression(QStringLiteral("^Nie zapisano bohatera: \\d+ punktów rozwoju to więcej, niż mieści plik "
                                          "bohatera")),
        // creation closed by its frame before the hero was saved, the
        // roster brought back by the title's way back, then "Zacznij"
        QRegularExpression(QStringLiteral("^Nie można zacząć gry: bohater gracza \\d \\(plik hero\\d\\.boh\\) nie został "
                                          "zapisany\\. ")),
    };
    return allowed;
}

// Warnings of Qt (and the game's own) that random play may cause.
const QList<QRegularExpression>& allowedWarnings()
{
    static const QList<QRegularExpression> allowed{
        // the soak plays offscreen, mostly on machines without sound
        QRegularExpression(QStringLiteral("^Pelmorian: no audio device, the game stays silent$")),
    };
    return allowed;
}

bool matchesAny(const QList<QRegularExpression>& patterns, const QString& text)
{
    for (const QRegularExpression& p : patterns) {
        if (p.match(text).hasMatch())
            return true;
    }
    return false;
}

} // namespace

bool messageAllowed(const QString& text)
{
    // A message keeps a number with its word by a no-break space; the words
    // are what counts here.
    QString words = text;
    words.replace(QChar(0x00A0), QLatin1Char(' '));
    // Judged in Polish whatever the language shown.
    return matchesAny(allowedMessages(), words) || matchesAny(allowedMessages(), FileTexts::toFile(words));
}

bool warningAllowed(const QString& text) { return matchesAny(allowedWarnings(), text); }

QStringList checkWorkingFiles()
{
    QStringList broken;
    const QDir here = QDir::current();
    const QStringList heroes = here.entryList({QStringLiteral("*.boh")}, QDir::Files, QDir::Name);
    for (const QString& name : heroes)
        checkHero(name, broken);

    // Every hand-over present was written by the program, so it must read.
    const std::pair<const char*, std::function<void()>> handovers[] = {
        {MakehroCfg::FileName, [] { MakehroCfg::load(); }},
        {GraCfg::FileName, [] { GraCfg::load(); }},
        {SklepCfg::FileName, [] { SklepCfg::load(); }},
        {PrefCfg::FileName, [] { PrefCfg::load(); }},
        {FightCfg::FileName, [] { readFightCfg(); }},
        {WznowCfg::FileName, [] { WznowCfg::load(); }},
    };
    for (const auto& [name, load] : handovers) {
        if (!here.exists(QLatin1String(name)))
            continue;
        try {
            load();
        } catch (const DataError& e) {
            broken << QStringLiteral("%1: does not read back: %2").arg(QLatin1String(name), e.message());
        }
    }
    return broken;
}

} // namespace pel::soak
