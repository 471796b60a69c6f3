/*
 * Builds the hero sheet: a fixed 620 x 276 teal window with the hero's name and a close button
 * along the top, a column of six labelled values under a class heading, and two yellow-on-green
 * lists with their heads. Every control gets an object name and is placed from the layout
 * constants, not by a layout manager. The close button's face is painted by paintCloseFace and
 * kept in a RenderedPicture, its caption comes from closeCaption, and Escape clicks it.
 */
#include "heroes/widgets/herosheetview.h"

#include "heroes/herosheetmodel.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/renderedpicture.h"
#include "shell/widgets/windowframe.h"

#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QShortcut>

namespace pel {
namespace {

// The window's fixed size; the lists' height is derived from it: 276 - 8 - 76 = 192 px.
constexpr int kWidth = 620, kHeight = 276;
const QColor kTeal(0x00, 0x40, 0x40);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGreen(0x00, 0xFF, 0x00);
const QColor kListGreen(0x00, 0x80, 0x00);

// Three columns under the name: the values on the left, the weapons in the
// middle, the beaten monsters on the right.
constexpr int kMargin = 8;
constexpr int kValuesLeft = kMargin, kValuesWidth = 190;
constexpr int kWeaponsLeft = 206, kListWidth = 198;
// 206 + 198 + 8 = 412, so the monster list ends at 610, ten pixels inside the 620-wide window.
constexpr int kMonstersLeft = kWeaponsLeft + kListWidth + 8;
constexpr int kHeadsTop = 48, kHeadHeight = 24, kListTop = kHeadsTop + kHeadHeight + 4;
// Six rows 31 px apart from y 80: the last starts at 235 and, 24 px high, ends at 259, above the
// bottom margin.
constexpr int kRowsTop = 80, kRowPitch = 31;

// makeLabel with a text colour applied, so every caption on the sheet is made in one call.
QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font, const QColor& colour,
              Qt::Alignment align = Qt::AlignCenter)
{
    QLabel* l = makeLabel(parent, name, geometry, font, align);
    textColour(l, colour);
    return l;
}

// Only the Active and Inactive palette groups are recoloured; the Disabled group keeps the
// inherited colours.
QListWidget* list(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(garamond(9.75));
    QPalette pal = l->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Base, kListGreen);
        pal.setColor(group, QPalette::Text, kYellow);
    }
    l->setPalette(pal);
    // Nothing on the sheet can be picked: it only shows.
    l->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus the lists are skipped by Tab, so the keyboard only ever reaches the close
    // button.
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

} // namespace

namespace {

// Paints the close plaque into a 103 x 30 image at the given ratio: a three-stop vertical
// gradient, then a one-pixel bevel on the half-pixel rectangle so each antialiased line covers
// whole pixels instead of smearing over two.
QPixmap paintCloseFace(qreal dpr)
{
    const QSize size(103, 30);
    QImage image = canvas(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plaque(0, 0, 0, size.height());
    plaque.setColorAt(0.0, QColor(0xFF, 0xD8, 0x4A));
    plaque.setColorAt(0.55, QColor(0xFB, 0xB0, 0x1E));
    plaque.setColorAt(1.0, QColor(0xE0, 0x84, 0x08));
    p.fillRect(QRectF(QPointF(0, 0), size), plaque);
    // A raised edge: light along the top and left, dark along the others.
    const QRectF edge(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(0xFF, 0xF2, 0xB8), 1.0));
    p.drawLine(edge.bottomLeft(), edge.topLeft());
    p.drawLine(edge.topLeft(), edge.topRight());
    p.setPen(QPen(QColor(0x8A, 0x4A, 0x00), 1.0));
    p.drawLine(edge.topRight(), edge.bottomRight());
    p.drawLine(edge.bottomRight(), edge.bottomLeft());
    // The painter must be ended before the image is turned into a pixmap, or the conversion would
    // read an image still being painted.
    p.end();
    return QPixmap::fromImage(image);
}

// The sheet opens again and again: its face is painted once, at build time.
const RenderedPicture kCloseFace("sheet-close-face", paintCloseFace);

} // namespace

// Hands out the cached plaque rather than painting it again.
QPixmap FHeroView::closeFace() { return kCloseFace.pixmap(); }

// A pixel size, not a point size, so the caption keeps its size against the fixed 30 px plaque
// whatever the screen's resolution.
FaceCaption FHeroView::closeCaption()
{
    QFont font(QStringLiteral("Garamond"));
    font.setPixelSize(21);
    font.setBold(true);
    return {.text = FHeroModel::tr("Koniec"), .font = font, .ink = QColor(0x3A, 0x1C, 0x04), .shadow = QColor(0xFF, 0xEC, 0xA0)};
}

FHeroView::FHeroView(WindowManager& windows, QWidget* parent) : FormView(std::make_unique<FHeroModel>(windows), parent)
{
    setWindowTitle(FHeroModel::tr("Bohater"));
    setWindowFlags(kOwnedFrame);
    setWindowIcon(noIcon());
    setFixedSize(kWidth, kHeight);
    setFont(garamond(12));
    fillColour(this, kTeal);

    // The name along the top with the close button at its right.
    const QPixmap face = closeFace();
    // The button is anchored to the right margin: with a face shown 103 px wide its left edge is
    // 620 - 8 - 103 = 509.
    const QRect closeRect(QPoint(kWidth - kMargin - shownSize(face).width(), 9), shownSize(face));
    // The name takes everything from the left margin to one margin short of the button.
    label(this, QStringLiteral("Imie"), QRect(kMargin, 4, closeRect.left() - 2 * kMargin, 40), garamond(21.75, true),
          kYellow);
    auto* close = new PictureButton(face, closeCaption(), this);
    close->setObjectName(QStringLiteral("HeroClose"));
    close->setGeometry(closeRect);
    close->setToolTip(FHeroModel::tr("Koniec"));
    // Escape closes the sheet as "Koniec" does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button's click, so whatever is connected to the button also runs for
    // Escape.
    connect(escape, &QShortcut::activated, close, &QAbstractButton::click);

    // The class above the six values, each value beside its head.
    label(this, QStringLiteral("klasa"), QRect(kValuesLeft, kHeadsTop, kValuesWidth, kHeadHeight), garamond(12, true),
          kRed);
    // Each row gives 124 px to the head and the remaining 66 of the 190 to the value.
    constexpr int headWidth = 124;
    for (int i = 0; i < 6; ++i) {
        const int y = kRowsTop + i * kRowPitch;
        // The heads and the values are paired by index i in their arrays "pstatl" and "Pstat".
        label(this, FormModel::itemName(QStringLiteral("pstatl"), i), QRect(kValuesLeft, y, headWidth, kHeadHeight),
              garamond(12), kGreen, Qt::AlignLeft | Qt::AlignVCenter);
        label(this, FormModel::itemName(QStringLiteral("Pstat"), i),
              QRect(kValuesLeft + headWidth, y, kValuesWidth - headWidth, kHeadHeight), garamond(11.25, true),
              kYellow);
    }

    // The two lists, each under its head.
    const int listHeight = kHeight - kMargin - kListTop;
    label(this, QStringLiteral("Label1"), QRect(kWeaponsLeft, kHeadsTop, kListWidth, kHeadHeight), garamond(12, true),
          kYellow);
    list(this, QStringLiteral("Bron"), QRect(kWeaponsLeft, kListTop, kListWidth, listHeight));
    label(this, QStringLiteral("Label2"), QRect(kMonstersLeft, kHeadsTop, kListWidth, kHeadHeight), garamond(12, true),
          kYellow);
    list(this, QStringLiteral("Stwory"), QRect(kMonstersLeft, kListTop, kListWidth, listHeight));
    // Names the close button as where focus starts, the only control on the sheet that can take
    // focus.
    setFocusPlan({.first = QStringLiteral("HeroClose")});

    centreOnScreen();
    finishLayout();
}

} // namespace pel
