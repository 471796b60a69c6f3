#pragma once

class QFont;
class QString;

namespace pel {

// The look the windows are designed with: the classic Windows widget style,
// and the fonts they name mapped to the free fonts the game installs, which
// carry every Polish letter.
void installLook();

// Whether the face the font resolves to has a glyph for every letter of the
// text (blanks and line ends aside), so no letter is borrowed from another face.
bool fontCovers(const QFont& font, const QString& text);

} // namespace pel
