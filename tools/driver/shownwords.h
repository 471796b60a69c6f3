#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace pel::drive {

// Whether every text a window shows comes from the translations
// (translations/pelmorian_pl.ts, or a translation's file such as
// pelmorian_en.ts, whose translations are then what the windows show): a
// text set from a literal that does not go through tr() is missing there,
// and would stay Polish in any other language. A source with %1, %2... stands for the text with something in
// their places: anything where the source has words of its own ("Plik %1,
// wiersz %2: %3"); where it is little more than its places ("%1 (%2)",
// "%1k%2"), only what the check takes as shown rightly itself (a number, a
// name, another source filled in), or such a pattern would pass any
// sentence with a bracket or a "k" in it. Blanks count as one, so a no-break
// space or a wrap changes nothing.
//
// Not held to it: texts with no letter (numbers, "+", "--"), what a player
// types (text boxes), and the names the program takes from its files:
// weapons, monsters, and the spells, items and classes hero files name, as
// the translations of the data set and the vocabulary show them.
class ShownWords {
public:
    // Reads the sources of a .ts file; isValid() says whether it could.
    explicit ShownWords(const QString& tsFile);
    bool isValid() const { return valid_; }
    int sourceCount() const { return count_; }

    // Names shown as files give them.
    void allowNames(const QStringList& names);
    // The weapon names, the monsters of monsters.cfg in the working folder,
    // and the rules' vocabulary, as the language in use shows them. False when the catalogue did not read (a
    // broken one shows no monster names; ask again later).
    bool allowGameNames();

    bool known(const QString& text) const;
    // "window/control: text" for each text of the window (shown widgets,
    // their tooltips, the title) that the translations do not hold.
    QStringList missing(const QWidget* window) const;

private:
    bool known(const QString& text, const QString& control) const;

    bool valid_ = false;
    int count_ = 0;
    QSet<QString> exact_;
    struct Pattern {
        QRegularExpression expression;
        bool loose = false; // fewer letters of its own than a word
    };
    QList<Pattern> patterns_;
    QSet<QString> names_;
    // Controls whose text is sources of one context one after another.
    QHash<QString, QRegularExpression> joinedIn_;
};

} // namespace pel::drive
