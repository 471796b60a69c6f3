#include "shell/filetexts.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace pel::FileTexts {
namespace {

// One way of turning texts: from each text of one language to the other's.
class Turning {
public:
    void clear()
    {
        exact_.clear();
        exactKeys_.clear();
        patterns_.clear();
    }
    bool isEmpty() const { return exact_.isEmpty() && patterns_.isEmpty(); }

    void add(const QString& from, const QString& to)
    {
        static const QRegularExpression marker(QStringLiteral("%(\\d)"));
        if (!from.contains(marker)) {
            exact_.insert(from, to);
            return;
        }
        Pattern p;
        p.to = to;
        QString start;
        qsizetype at = 0;
        for (auto it = marker.globalMatch(from); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            p.literals << from.mid(at, m.capturedStart() - at);
            start += QRegularExpression::escape(p.literals.constLast()) + QStringLiteral("(.+?)");
            p.places << m.captured(1).toInt();
            at = m.capturedEnd();
        }
        p.literals << from.mid(at);
        start += QRegularExpression::escape(p.literals.constLast());
        for (const QString& literal : std::as_const(p.literals))
            p.ownLetters += int(std::count_if(literal.cbegin(), literal.cend(), [](QChar c) { return c.isLetter(); }));
        p.start = QRegularExpression(QStringLiteral("\\G(?:") + start + QStringLiteral(")"));
        patterns_.append(p);
    }

    // Patterns with the most words of their own first: "%1 (%2)" only when
    // nothing more telling fits.
    void settle()
    {
        exactKeys_ = exact_.keys();
        std::sort(exactKeys_.begin(), exactKeys_.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        std::stable_sort(patterns_.begin(), patterns_.end(),
                         [](const Pattern& a, const Pattern& b) { return a.ownLetters > b.ownLetters; });
    }

    // The turned text, or a null string when it is none the table knows.
    QString turn(const QString& text, int depth = 0) const
    {
        if (const auto it = exact_.constFind(text); it != exact_.cend())
            return *it;
        if (depth > 4)
            return QString();
        for (const Pattern& p : patterns_) {
            QStringList parts;
            if (p.literals.constFirst().size() + p.literals.constLast().size() <= text.size()
                && text.startsWith(p.literals.constFirst()) && text.endsWith(p.literals.constLast())
                && fillPlaces(p, text, 0, p.literals.constFirst().size(), parts, depth))
                return fill(p, parts);
        }
        return depth == 0 ? oneAfterAnother(text) : QString();
    }

private:
    struct Pattern {
        QStringList literals; // around the places: one more than places
        QRegularExpression start;
        QString to;
        QList<int> places; // %n of each capture, in order
        int ownLetters = 0;
    };

    static bool isNumber(const QString& text)
    {
        static const QRegularExpression number(QStringLiteral("\\A\\s*[-+]?\\d+\\s*\\z"));
        return number.match(text).hasMatch();
    }

    // The parts of `text` in the places of `p` from place `place` on, which
    // starts at `at`: every way the literals between them can fall is
    // tried, so "2d6+ 3+5d12+ 8+ 0+ 45%" finds its dice in "%1+%2+%3+%4%".
    // A place with hardly a letter of its own around it ("%1d%2") fits any
    // text: there, only numbers, known texts and nothing count.
    bool fillPlaces(const Pattern& p, const QString& text, int place, qsizetype at, QStringList& parts,
                    int depth) const
    {
        const int places = int(p.places.size());
        const QString& next = p.literals[place + 1];
        const bool last = place + 1 == places;
        const qsizetype end = text.size() - p.literals.constLast().size();
        for (qsizetype stop = last ? end : text.indexOf(next, at); stop >= at && stop <= end;
             stop = text.indexOf(next, stop + 1)) {
            const QString part = text.mid(at, stop - at);
            const QString turned = part.isEmpty() ? part : turn(part, depth + 1);
            const bool loose = p.ownLetters < 4;
            if (!(turned.isNull() && loose && !isNumber(part))) {
                parts << (turned.isNull() ? part : turned);
                if (last) {
                    // Something of a loose pattern's own must be a part.
                    if (!loose || std::any_of(parts.cbegin(), parts.cend(), [](const QString& x) { return !x.isEmpty(); }))
                        return true;
                } else if (fillPlaces(p, text, place + 1, stop + next.size(), parts, depth)) {
                    return true;
                }
                parts.removeLast();
            }
            if (last || (next.isEmpty() && stop >= end))
                break;
        }
        return false;
    }

    static QString fill(const Pattern& p, const QStringList& parts)
    {
        QString out = p.to;
        // From %9 down, so %1 never eats the start of %10.
        for (int i = int(parts.size()) - 1; i >= 0; --i)
            out.replace(QStringLiteral("%%1").arg(p.places[i]), QStringLiteral("\u0001%1\u0001").arg(i));
        for (int i = 0; i < int(parts.size()); ++i)
            out.replace(QStringLiteral("\u0001%1\u0001").arg(i), parts[i]);
        return out;
    }

    // A log of entries one after another (the pre-fight's notes): each entry
    // known by itself, or the text is left as it is.
    QString oneAfterAnother(const QString& text) const
    {
        QString out;
        return split(text, 0, out, 0) ? out : QString();
    }

    bool split(const QString& text, qsizetype at, QString& out, int pieces) const
    {
        if (at == text.size())
            return pieces > 1;
        if (pieces > 64)
            return false;
        for (const QString& key : exactKeys_) {
            if (key.size() < 2 || !QStringView(text).mid(at).startsWith(key))
                continue;
            QString rest;
            if (split(text, at + key.size(), rest, pieces + 1)) {
                out = exact_.value(key) + rest;
                return true;
            }
        }
        for (const Pattern& p : patterns_) {
            if (p.ownLetters < 4)
                continue;
            const QRegularExpressionMatch m = p.start.match(text, at);
            if (!m.hasMatch() || m.capturedLength() == 0)
                continue;
            const QString piece = turn(m.captured(0), 1);
            QString rest;
            if (!piece.isNull() && split(text, m.capturedEnd(), rest, pieces + 1)) {
                out = piece + rest;
                return true;
            }
        }
        return false;
    }

    QHash<QString, QString> exact_;
    QStringList exactKeys_; // longest first, for one order in every run
    QList<Pattern> patterns_;
};

Turning& toFileTable()
{
    static Turning t;
    return t;
}

Turning& toShownTable()
{
    static Turning t;
    return t;
}

} // namespace

void use(const QList<std::pair<QString, QString>>& sourceAndShown)
{
    toFileTable().clear();
    toShownTable().clear();
    for (const auto& [source, shown] : sourceAndShown) {
        // A pattern the same in both languages still turns what fills it.
        static const QRegularExpression marker(QStringLiteral("%\\d"));
        if (source.isEmpty() || shown.isEmpty() || (source == shown && !source.contains(marker)))
            continue;
        toFileTable().add(shown, source);
        toShownTable().add(source, shown);
    }
    toFileTable().settle();
    toShownTable().settle();
}

std::optional<QList<TsMessage>> readTsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString source;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.append({source, xml.readElementText(), finished});
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return messages;
}

bool useTsFile(const QString& path)
{
    const std::optional<QList<TsMessage>> messages = readTsFile(path);
    if (!messages)
        return false;
    QList<std::pair<QString, QString>> pairs;
    for (const TsMessage& m : *messages) {
        if (m.finished)
            pairs.append({m.source, m.translation});
    }
    use(pairs);
    return true;
}

bool inUse() { return !toFileTable().isEmpty(); }

QString toFile(const QString& shown)
{
    if (shown.isEmpty() || !inUse())
        return shown;
    const QString turned = toFileTable().turn(shown);
    return turned.isNull() ? shown : turned;
}

QString toShown(const QString& written)
{
    if (written.isEmpty() || !inUse())
        return written;
    const QString turned = toShownTable().turn(written);
    return turned.isNull() ? written : turned;
}

} // namespace pel::FileTexts
