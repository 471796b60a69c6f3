#include "shell/widgets/fonts.h"

#include <QFont>
#include <QStringList>

namespace pel {

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // Debian's bold EB Garamond carries no Polish letters; those are taken
    // from the next family in the list, a serif like it, not from whatever
    // sans serif the system would pick.
    QFont::insertSubstitutions(QStringLiteral("Garamond"),
                               QStringList{QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif")});
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Lucida Sans Unicode"), QStringLiteral("DejaVu Sans"));
}

} // namespace pel
