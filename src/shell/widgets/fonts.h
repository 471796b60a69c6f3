#pragma once

#include <QtGlobal>

class QColor;
class QFont;
class QString;
class QWidget;

namespace pel {

// The look the windows are designed with: the classic Windows widget style,
// and the fonts they name mapped to the free fonts the game installs, which
// carry every Polish letter.
void installLook();

// Whether the face the font resolves to has a glyph for every letter of the
// text (blanks and line ends aside), so no letter is borrowed from another face.
bool fontCovers(const QFont& font, const QString& text);

// The fonts the views lay out with, by the family the design names and a
// size in points; installLook maps each family to a free face.
QFont designFont(const QString& family, qreal points, bool bold = false, bool italic = false);
QFont sansSerif(qreal points, bool bold = false, bool italic = false); // MS Sans Serif
QFont garamond(qreal points, bool bold = false, bool italic = false);
QFont timesRoman(qreal points, bool bold = false, bool italic = false);

// The views' colours. fillColour paints a widget's ground (and has it
// filled); textColour sets the ink of its labels and boxes; colours sets
// both for every kind of control inside, buttons and boxes included.
void fillColour(QWidget* widget, const QColor& colour);
void textColour(QWidget* widget, const QColor& colour);
void colours(QWidget* widget, const QColor& text, const QColor& back);

} // namespace pel
