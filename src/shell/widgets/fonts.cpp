#include "shell/widgets/fonts.h"

#include <QApplication>
#include <QFont>
#include <QRawFont>
#include <QStringList>

namespace pel {

void installLook()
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
    // The windows were designed with the classic Windows controls. The same
    // style on every desktop also keeps their fixed layouts as tested, and
    // it paints a window about a quarter faster than Qt's default Fusion.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setStyle(QStringLiteral("Windows"));
}

bool fontCovers(const QFont& font, const QString& text)
{
    QRawFont face;
    for (int i = 0; i < text.size(); ++i) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
            ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
            : text.at(i).unicode();
        if (c > 0xFFFF)
            ++i;
        // Plain ASCII is in every face the game uses; only look further on.
        if (c < 0x80 || QChar::isSpace(c))
            continue;
        if (!face.isValid())
            face = QRawFont::fromFont(font);
        if (!face.supportsCharacter(c))
            return false;
    }
    return true;
}

} // namespace pel
