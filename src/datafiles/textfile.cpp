#include "datafiles/textfile.h"

#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"
#include "dice/numbers16.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cmath>

namespace pel {
namespace {

constexpr auto kCodePage = "windows-1250";

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// The leading number of a token, the way the game's files were always read:
// "12" is 12, "-3" is -3, "2.5" is 2.5, and a word is 0.
double leadingNumber(const QString& token)
{
    int i = 0;
    const int n = int(token.size());
    if (i < n && (token[i] == QLatin1Char('-') || token[i] == QLatin1Char('+')))
        ++i;
    const int digitsFrom = i;
    while (i < n && token[i].isDigit() && token[i].unicode() < 128)
        ++i;
    if (i < n && token[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && token[i].isDigit() && token[i].unicode() < 128)
            ++i;
    }
    if (i == digitsFrom || (i == digitsFrom + 1 && token[digitsFrom] == QLatin1Char('.')))
        return 0.0;
    if (i < n && (token[i] == QLatin1Char('e') || token[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (token[j] == QLatin1Char('-') || token[j] == QLatin1Char('+')))
            ++j;
        if (j < n && token[j].isDigit()) {
            while (j < n && token[j].isDigit() && token[j].unicode() < 128)
                ++j;
            i = j;
        }
    }
    bool ok = false;
    const double value = token.left(i).toDouble(&ok);
    // A run of digits too long for a double comes back infinite: keep it, so
    // the 16-bit check refuses it instead of reading it as 0.
    if (std::isinf(value))
        return value;
    return ok ? value : 0.0;
}

} // namespace

double numberValue(const QString& text)
{
    int i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    int end = i;
    while (end < text.size() && !isBlank(text[end]) && text[end] != QLatin1Char(','))
        ++end;
    return leadingNumber(text.mid(i, end - i));
}

TextFileReader::TextFileReader(const QString& fileName)
    : fileName_(fileName)
{
    parse(WorkDir::readFile(fileName));
}

TextFileReader::TextFileReader(const QString& fileName, const QByteArray& bytes)
    : fileName_(fileName)
{
    parse(bytes);
}

void TextFileReader::parse(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid())
        throw DataError(Files::tr("Brak obsługi strony kodowej 1250 (plik %1).").arg(fileName_));
    const QString content = decoder(bytes);
    lines_ = content.split(QLatin1Char('\n'));
    // The line end of the last line leaves one empty piece behind it.
    if (!lines_.isEmpty() && lines_.last().isEmpty())
        lines_.removeLast();
    for (QString& line : lines_) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
}

void TextFileReader::fail(const QString& what) const
{
    throw DataError(Files::tr("Plik %1, wiersz %2: %3").arg(fileName_).arg(lastLine_).arg(what));
}

void TextFileReader::startValue()
{
    if (!midLine_) {
        if (line_ >= lines_.size()) {
            lastLine_ = int(line_) + 1;
            fail(Files::tr("plik kończy się za wcześnie, brak dalszych wartości."));
        }
        // A CR without its LF is a line end of another system (or a stray
        // byte): the file would read as one long line and end "early".
        if (lines_[line_].contains(QLatin1Char('\r'))) {
            lastLine_ = int(line_) + 1;
            fail(Files::tr("zły koniec wiersza (znak CR bez LF); wiersze plików gry kończą się parą znaków "
                                "CR LF."));
        }
        col_ = 0;
        midLine_ = true;
    }
    lastLine_ = line_ + 1;
}

void TextFileReader::finishField()
{
    const QString& line = lines_[line_];
    while (col_ < line.size() && isBlank(line[col_]))
        ++col_;
    if (col_ >= line.size()) {
        ++line_;
        midLine_ = false;
    } else if (line[col_] == QLatin1Char(',')) {
        ++col_;
    }
}

QString TextFileReader::readText()
{
    startValue();
    const QString& line = lines_[line_];
    while (col_ < line.size() && isBlank(line[col_]))
        ++col_;
    QString value;
    if (col_ < line.size() && line[col_] == QLatin1Char('"')) {
        const int close = int(line.indexOf(QLatin1Char('"'), col_ + 1));
        const int end = close < 0 ? int(line.size()) : close;
        value = line.mid(col_ + 1, end - col_ - 1);
        col_ = close < 0 ? int(line.size()) : close + 1;
        // Whatever stands between the closing quote and the next comma is dropped.
        while (col_ < line.size() && line[col_] != QLatin1Char(','))
            ++col_;
    } else {
        const int comma = int(line.indexOf(QLatin1Char(','), col_));
        const int end = comma < 0 ? int(line.size()) : comma;
        value = line.mid(col_, end - col_);
        col_ = end;
    }
    if (col_ < line.size()) {
        ++col_; // the comma: the next value starts right after it
    } else {
        ++line_;
        midLine_ = false;
    }
    return value;
}

QString TextFileReader::numberToken()
{
    startValue();
    const QString& line = lines_[line_];
    while (col_ < line.size() && isBlank(line[col_]))
        ++col_;
    const int from = col_;
    while (col_ < line.size() && !isBlank(line[col_]) && line[col_] != QLatin1Char(','))
        ++col_;
    numberText_ = line.mid(from, col_ - from);
    finishField();
    return numberText_;
}

double TextFileReader::readReal() { return leadingNumber(numberToken()); }

qint16 TextFileReader::readNumber()
{
    const QString token = numberToken();
    const double rounded = std::nearbyint(leadingNumber(token));
    if (rounded < -32768.0 || rounded > 32767.0)
        fail(Files::tr("liczba %1 wykracza poza zakres od -32768 do 32767.").arg(token));
    return qint16(rounded);
}

bool TextFileReader::readFlag() { return readText() == QLatin1String("True"); }

DiceSpec TextFileReader::readDice()
{
    DiceSpec d;
    d.Low = readNumber();
    d.High = readNumber();
    d.Count = readNumber();
    d.Bonus = readNumber();
    return d;
}

QString TextFileWriter::numberForm(qint16 value)
{
    return withSign(value) + QLatin1Char(' ');
}

void TextFileWriter::refuseLine(const QString& why)
{
    if (badLine_ == 0) {
        badLine_ = lines_;
        badWhy_ = why;
    }
}

void TextFileWriter::line(const QString& value)
{
    ++lines_;
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        refuseLine(Files::tr("tekst zawiera znak końca wiersza"));
    content_ += value;
    content_ += QLatin1String("\r\n");
}

void TextFileWriter::text(const QString& value)
{
    // A comma would end the text early and shift every later value, and
    // leading blanks would be dropped: such a text goes in double quotes,
    // which every reader takes whole. Only a quote of its own cannot be
    // carried then.
    const bool needsQuotes = value.contains(QLatin1Char(',')) || (!value.isEmpty() && isBlank(value.front()))
        || value.startsWith(QLatin1Char('"'));
    if (!needsQuotes) {
        line(value);
        return;
    }
    if (value.contains(QLatin1Char('"'))) {
        line(value);
        refuseLine(Files::tr("tekst %1 ma w sobie cudzysłów, a zarazem przecinek albo odstęp lub cudzysłów na "
                                  "początku, więc nie wróciłby z pliku bez zmian")
                       .arg(value));
        return;
    }
    line(QLatin1Char('"') + value + QLatin1Char('"'));
}

void TextFileWriter::numberText(const QString& typed) { line(typed); }

QString TextFileWriter::whyNotExact(const QString& value)
{
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')))
        return Files::tr("tekst zawiera znak końca wiersza");
    if (value.contains(QLatin1Char(',')))
        return Files::tr("tekst \"%1\" zawiera przecinek").arg(value);
    if (!value.isEmpty() && isBlank(value.front()))
        return Files::tr("tekst \"%1\" zaczyna się od odstępu").arg(value);
    if (value.startsWith(QLatin1Char('"')))
        return Files::tr("tekst %1 zaczyna się od cudzysłowu").arg(value);
    return QString();
}

void TextFileWriter::exactText(const QString& value)
{
    line(value);
    const QString why = whyNotExact(value);
    if (!why.isEmpty())
        refuseLine(why);
}

void TextFileWriter::number(qint16 value) { line(numberForm(value)); }

void TextFileWriter::flag(bool value) { line(value ? QStringLiteral("True") : QStringLiteral("False")); }

void TextFileWriter::empty() { line(QString()); }

void TextFileWriter::dice(const DiceSpec& value)
{
    line(numberForm(value.Low) + numberForm(value.High) + numberForm(value.Count) + numberForm(value.Bonus));
}

QByteArray TextFileWriter::bytes(const QString& fileName) const
{
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid())
        throw DataError(Files::tr("Brak obsługi strony kodowej 1250 (plik %1).").arg(fileName));
    if (badLine_ != 0)
        throw DataError(Files::tr("Nie zapisano pliku %1, wiersz %2: %3.").arg(fileName).arg(badLine_).arg(badWhy_));
    QByteArray out = encoder(content_);
    if (encoder.hasError()) {
        // Name the first line that cannot be held, so the message points at
        // the typed text rather than at the whole file.
        const QStringList lines = content_.split(QLatin1String("\r\n"));
        int line = 1;
        while (line < lines.size()) {
            // Stateless: half a surrogate pair at a line's end is an error
            // of that line, not a character still to come.
            QStringEncoder probe(kCodePage, QStringConverter::Flag::Stateless);
            const QByteArray encoded = probe(lines[line - 1]); // encodes on conversion
            if (probe.hasError())
                break;
            ++line;
        }
        throw DataError(Files::tr("Nie zapisano pliku %1, wiersz %2: tekst zawiera znaki, których nie da się "
                                       "zapisać w stronie kodowej 1250.")
                            .arg(fileName)
                            .arg(line));
    }
    return out;
}

void TextFileWriter::commit(const QString& fileName, WorkDir::Keep keep) const
{
    WorkDir::replaceFile(fileName, bytes(fileName), keep);
}

} // namespace pel
