#include "shell/widgets/fonts.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>
#include <QRawFont>
#include <QStringList>

namespace pel {

QFont designFont(const QString& family, qreal points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont sansSerif(qreal points, bool bold, bool italic)
{
    return designFont(QStringLiteral("MS Sans Serif"), points, bold, italic);
}

QFont garamond(qreal points, bool bold, bool italic)
{
    return designFont(QStringLiteral("Garamond"), points, bold, italic);
}

QFont timesRoman(qreal points, bool bold, bool italic)
{
    return designFont(QStringLiteral("Times New Roman"), points, bold, italic);
}

void fillColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void textColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

void colours(QWidget* widget, const QColor& text, const QColor& back)
{
    QPalette pal = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, text);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void installLook()
{
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // Garamond's stand-in is Linux Libertine: an old-style serif close to
    // Garamond in look and width, with every Polish letter in its bold cut too
    // and lining figures by default. EB Garamond, the nearer look, draws
    // old-style figures ("0" reads as "o", "11" as "II") and its bold lacks
    // the Polish letters. A missing letter comes from a serif like it, not
    // from whatever sans serif the system would pick.
    QFont::insertSubstitutions(QStringLiteral("Garamond"),
                               QStringList{QStringLiteral("Linux Libertine O"), QStringLiteral("Liberation Serif")});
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
