#pragma once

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
// A missing file, an early end or a number beyond 16 bits throws DataError
// naming the file and the line.
class TextFileReader {
public:
    // Opens a bare file name of the working directory (see WorkDir::resolve).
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
};

// Collects the lines of one file and replaces the file whole and atomically
// (QSaveFile), so a crash or a full disk leaves the old file as it was.
class TextFileWriter {
public:
    void text(const QString& value);
    // A text that must come back exactly as written, such as a typed hero
    // name: a comma, a leading blank or a leading double quote would split or
    // trim it on reading (a comma shifts every later value), so bytes()
    // refuses the whole file instead.
    void exactText(const QString& value);
    void number(qint16 value);
    void flag(bool value);
    void empty();
    void dice(const DiceSpec& value);

    // The encoded bytes so far; throws DataError when a text has characters
    // code page 1250 cannot hold.
    QByteArray bytes(const QString& fileName) const;
    void commit(const QString& fileName) const;

    static QString numberForm(qint16 value); // " 12 ", "-3 "

private:
    void refuseLine(const QString& why);

    QString content_;
    int lines_ = 0;
    // The first line that would not read back (a line end inside a text
    // shifts every later value), and why; 0 while every line is sound.
    int badLine_ = 0;
    QString badWhy_;
};

} // namespace pel
