#pragma once

#include "datafiles/workdir.h"
#include "dice/kosci.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pel {

// The number at the start of a text, read the way the data files read it:
// "12" is 12, " 7" is 7, "-3" is -3, "2.5" is 2.5, a word or nothing is 0.
double numberValue(const QString& text);

// Reads the game's line files (code page 1250, CR LF) by the rules every
// reader shares: a comma ends a text and starts the next value on the same
// line, a leading double quote reads to the next one, numbers end at a blank,
// a comma or the line end, and an empty or wordy number line reads as 0.
// A missing file, an early end, a CR without its LF or a number beyond 16 bits
// throws DataError naming the file and the line.
class TextFileReader {
public:
    // Reads a file of the working directory (see WorkDir::readFile: inside
    // the folder, a regular file, at most 1 MB).
    explicit TextFileReader(const QString& fileName);
    // Reads from bytes already in memory; fileName only names them in errors.
    TextFileReader(const QString& fileName, const QByteArray& bytes);

    QString readText();
    qint16 readNumber();
    // A number that may carry a fraction or exceed 16 bits ("any form").
    double readReal();
    bool readFlag(); // true exactly for "True"
    DiceSpec readDice();

    // 1-based line of the value read last (for messages of the callers).
    int lastLine() const { return lastLine_; }
    // The number read last as it stands in the file ("1e309", "2.5"), so a
    // message can quote what the players wrote rather than what it became.
    const QString& lastNumberText() const { return numberText_; }
    const QString& fileName() const { return fileName_; }
    [[noreturn]] void fail(const QString& what) const;

private:
    void parse(const QByteArray& bytes);
    void startValue(); // moves to the next line when the current one is used up
    QString numberToken();
    void finishField(); // after a value: skip blanks, eat a comma or the line end

    QString fileName_;
    QStringList lines_;
    int line_ = 0; // index into lines_
    int col_ = 0;
    bool midLine_ = false;
    int lastLine_ = 0;
    QString numberText_;
};

// Collects the lines of one file and replaces the file whole and atomically
// (WorkDir::replaceFile), so a crash or a full disk leaves the old file as it
// was. Every value comes back from its reader as written, or the file is
// refused with a message naming the line: never a value shifted.
class TextFileWriter {
public:
    // A text as it is; one with a comma or a leading blank goes in double
    // quotes so that it reads back whole. One of those that also holds a
    // double quote cannot be carried and is refused.
    void text(const QString& value);
    // A text that must come back exactly as written, such as a typed hero
    // name, in the plain line form with no quotes: a comma, a leading blank
    // or a leading double quote would split or trim it on reading (a comma
    // shifts every later value), so bytes() refuses the whole file instead.
    void exactText(const QString& value);
    // Why exactText() would refuse a text, or an empty string.
    static QString whyNotExact(const QString& value);
    // Typed text that its reader takes as a number (the starting points of
    // makehro.cfg): written exactly as typed, so the number reads as it did
    // on screen.
    void numberText(const QString& typed);
    void number(qint16 value);
    void flag(bool value);
    void empty();
    void dice(const DiceSpec& value);

    // The encoded bytes so far; throws DataError when a text has characters
    // code page 1250 cannot hold.
    QByteArray bytes(const QString& fileName) const;
    void commit(const QString& fileName, WorkDir::Keep keep = WorkDir::Keep::AcrossPowerCuts) const;

    static QString numberForm(qint16 value); // " 12 ", "-3 "

private:
    void line(const QString& value); // one line as given
    void refuseLine(const QString& why);

    QString content_;
    int lines_ = 0;
    // The first line that would not read back (a line end inside a text
    // shifts every later value), and why; 0 while every line is sound.
    int badLine_ = 0;
    QString badWhy_;
};

} // namespace pel
