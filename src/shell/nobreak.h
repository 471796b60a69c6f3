#pragma once

#include <QString>

namespace pel {

// Texts that wrap on the screen keep together what a reader takes as one:
// a hero's name, a number with its word. Only shown texts get the no-break
// space (U+00A0); files keep their plain blanks.

// A name whose blanks never break a line ("Zofia Świętoń").
QString unbroken(const QString& text);

// The text with a number kept on one line with its word: a quantity with
// the word after it ("2 punkty", "1 wytrzymałości", "10 %"), and a number
// that ends its phrase with the word before it ("tura 7", "zasysacz 9.",
// "gracza 1 (plik ...)"). Numbers side by side ("5 7 12") still break
// between them, and so does a run of blanks.
QString keepNumbersWithWords(const QString& text);

} // namespace pel
