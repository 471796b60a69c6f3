#include "shell/nobreak.h"

#include <QStringList>

namespace pel {
namespace {

constexpr QChar kNoBreak(0x00A0);

// "7", "-3", "+12", "3k6", "8)", "32767.": a token that opens with a digit,
// after a sign at most.
bool isNumber(QStringView token)
{
    if (token.startsWith(u'+') || token.startsWith(u'-'))
        token = token.mid(1);
    return !token.isEmpty() && token.front().isDigit();
}

// "tura", "potwory:", "Tabakę(": letters and no digit.
bool isWord(QStringView token)
{
    bool letter = false;
    for (const QChar c : token) {
        if (c.isDigit())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

bool endsPhrase(QStringView token, QStringView marks) { return !token.isEmpty() && marks.contains(token.back()); }

} // namespace

QString unbroken(const QString& text)
{
    QString joined = text;
    joined.replace(QLatin1Char(' '), kNoBreak);
    return joined;
}

QString keepNumbersWithWords(const QString& text)
{
    if (!text.contains(QLatin1Char(' ')))
        return text;
    // The tokens between blanks, and whether a single blank follows each:
    // a run of blanks is left alone, so a deliberate gap still breaks.
    struct Token {
        QStringView text;
        qsizetype blankAfter = -1; // the position of the single blank after it
    };
    QList<Token> tokens;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        Token t{QStringView(text).mid(i, end - i)};
        const bool single = end < text.size() && text[end] == QLatin1Char(' ') &&
            (end + 1 >= text.size() || !text[end + 1].isSpace());
        if (single && end > i)
            t.blankAfter = end;
        tokens << t;
        i = end;
        while (i < text.size() && text[i].isSpace())
            ++i;
    }

    QString out = text;
    const auto join = [&](qsizetype at) {
        if (at >= 0)
            out[at] = kNoBreak;
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (!isNumber(t.text))
            continue;
        const Token* next = t.blankAfter >= 0 && i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        const Token* previous = i > 0 && tokens[i - 1].blankAfter >= 0 ? &tokens[i - 1] : nullptr;
        // "10 %": a sign of a unit is part of the number.
        if (next && next->text == u"%") {
            join(t.blankAfter);
            continue;
        }
        // A quantity: "2 punkty", "1 wytrzymałości".
        if (next && isWord(next->text) && !next->text.startsWith(u'(') && !endsPhrase(t.text, u",.;:!?)")) {
            join(t.blankAfter);
            continue;
        }
        // A number that ends its phrase belongs to the word before it:
        // "tura 7", "gracza 1 (plik ...)", "zasysacz 9.", "Tabakę( 8)".
        if (previous && isWord(previous->text) && !endsPhrase(previous->text, u",.;!?"))
            join(previous->blankAfter);
    }
    return out;
}

} // namespace pel
