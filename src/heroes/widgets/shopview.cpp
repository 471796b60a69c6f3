#include "heroes/widgets/shopview.h"

#include "heroes/shopmodel.h"
#include "heroes/widgets/creatures.h"
#include "heroes/widgets/panelviews.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/renderedpicture.h"
#include "shell/widgets/windowframe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace pel {
namespace {

constexpr int kWidth = 796, kHeight = 585;
// Statistics and spells on the left, weapons and equipment in the middle,
// the decorations and the destinations on the right; the top strip runs
// over the first two columns.
constexpr int kGap = 5;
constexpr int kLeftColumn = kGap, kLeftWidth = 380;
constexpr int kMiddleColumn = kLeftColumn + kLeftWidth + kGap, kMiddleWidth = 214;
constexpr int kRightColumn = kMiddleColumn + kMiddleWidth + kGap, kRightWidth = kWidth - kRightColumn - kGap;
constexpr int kPanelsTop = 91;

const QColor kWindowGreen(0x00, 0x80, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kBrown(0x80, 0x40, 0x00);

// A decoration box: red behind the drawing, deaf to the mouse.
QLabel* picture(QWidget* parent, int index, const QPixmap& pixmap, QPoint topLeft)
{
    auto* pic = new QLabel(parent);
    pic->setObjectName(FormModel::itemName(QStringLiteral("pics"), index));
    fillColour(pic, QColor(0xFF, 0x00, 0x00));
    pic->setPixmap(pixmap);
    pic->setGeometry(QRect(topLeft, shownSize(pixmap)));
    pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pic;
}

// The face of the hero-sheet button: the window's green inside a brown
// border, for "Bohater" written over it in brown. A pale edge round the
// letters keeps the dark brown readable on the green.
QPixmap paintHeroButtonFace(qreal dpr)
{
    QImage pix = canvas(QSize(103, 30), dpr, QImage::Format_RGB32, kWindowGreen);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kBrown, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5, 1.5, 100, 27), 5, 5);
    p.setPen(QPen(kBrown, 0.8));
    p.drawRoundedRect(QRectF(4.5, 4.5, 94, 21), 3, 3);
    p.end();
    return QPixmap::fromImage(pix);
}

const RenderedPicture kHeroButtonFace("shop-hero-face", paintHeroButtonFace);

QPixmap heroButtonFace() { return kHeroButtonFace.pixmap(); }

} // namespace

FaceCaption CTsklepView::sheetButtonCaption()
{
    return {.text = CTsklepModel::tr("Bohater"),
            .font = garamond(15, true, true),
            .ink = kBrown,
            .halo = QColor(0xF0, 0xE0, 0xA0),
            .haloWidth = 2.4};
}

CTsklepView::CTsklepView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<CTsklepModel>(windows), parent)
{
    setWindowTitle(CTsklepModel::tr("Sklep "));
    setWindowFlags(kOwnedFrame);
    setWindowIcon(noIcon());
    setFixedSize(kWidth, kHeight);
    setFont(garamond(9.75));
    fillColour(this, kWindowGreen);
    textColour(this, Qt::black);

    // The top strip: title and name, points and turn, the notice; the hero
    // sheet's button at the right of the name.
    makeLabel(this, QStringLiteral("Label1"), QRect(10, 4, 62, 36),
              sansSerif(13.5, true));
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Imie"));
    name->setGeometry(76, 4, 196, 36);
    name->setFont(garamond(18, true, true));
    name->setReadOnly(true);
    name->setFocusPolicy(Qt::NoFocus);
    {
        QPalette pal = name->palette();
        pal.setColor(QPalette::Base, kWindowGreen);
        pal.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0x00));
        name->setPalette(pal);
    }
    auto* sheet = makeButton(this, QStringLiteral("Heroshow"), QRect(280, 7, 103, 30), font());
    sheet->setIcon(QIcon(captionedFace(heroButtonFace(), sheetButtonCaption())));
    sheet->setIconSize(QSize(103, 30));
    sheet->setFlat(true);
    sheet->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; background: transparent; }"
                                        "QPushButton:pressed { padding-left: 2px; padding-top: 2px; }"));
    sheet->setCursor(Qt::PointingHandCursor);

    makeLabel(this, QStringLiteral("Label2"), QRect(4, 45, 110, 20), garamond(9.75));
    makeLabel(this, QStringLiteral("Ile_jeszcze"), QRect(114, 44, 44, 22), garamond(12));
    makeLabel(this, QStringLiteral("Label15"), QRect(176, 45, 76, 20), garamond(11.25));
    QLabel* turn = makeLabel(this, QStringLiteral("Tura"), QRect(252, 44, 48, 22), garamond(12), Qt::AlignCenter);
    textColour(turn, kYellow);
    QLabel* notice = makeLabel(this, QStringLiteral("Label14"), QRect(10, 67, 370, 22),
                               timesRoman(12, false, true));
    textColour(notice, kYellow);

    const PanelVariant shop = PanelVariant::Shop;
    QFrame* stats = panels::buildStatsFrame(this, shop, QPoint(kLeftColumn, kPanelsTop));
    panels::buildSpellsFrame(this, shop, QPoint(kLeftColumn, stats->geometry().bottom() + 1 + 4), model());

    QFrame* weapons = panels::buildWeaponFrame(this, shop, QPoint(kMiddleColumn, kPanelsTop), kMiddleWidth);
    QFrame* equipment = panels::buildEquipmentFrame(this, shop, QPoint(kMiddleColumn, 0), kMiddleWidth);
    // The equipment sits at the foot of the column, level with the spells.
    equipment->move(kMiddleColumn, qMax(weapons->geometry().bottom() + 1 + 6, kHeight - kGap - equipment->height()));

    // The lizard basks above the weapons; the other four creatures share
    // the right column above the destinations.
    const QPixmap lizard = lizardPicture(QColor(0xFF, 0x00, 0x00));
    const QSize lizardSize = shownSize(lizard);
    picture(this, 1, lizard,
            QPoint(kMiddleColumn + (kMiddleWidth - lizardSize.width()) / 2, (kPanelsTop - lizardSize.height()) / 2));

    constexpr int destinationPitch = 22, destinationHeight = 21, destinationsPadding = 7;
    const int destinationsHeight = 12 * destinationPitch - 1 + 2 * destinationsPadding;
    auto* destinations = new QFrame(this);
    destinations->setObjectName(QStringLiteral("Frame5"));
    destinations->setGeometry(kRightColumn, kHeight - kGap - destinationsHeight, kRightWidth, destinationsHeight);
    destinations->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillColour(destinations, panels::kPanelGrey);
    for (int i = 0; i < 12; ++i) {
        makeButton(destinations, QStringLiteral("w%1").arg(i + 1),
                   QRect(8, destinationsPadding + i * destinationPitch, kRightWidth - 16, destinationHeight),
                   garamond(9.75));
    }
    auto* file = new QLineEdit(destinations);
    file->setObjectName(QStringLiteral("Plik"));
    file->setGeometry(8, 8, 100, 22);
    file->setReadOnly(true);
    file->hide();
    auto* save = makeButton(destinations, QStringLiteral("Save"), QRect(8, 8, 100, 22), panels::toolkitFont());
    save->hide();
    save->setEnabled(false);

    // Two rows of two in the space above the destinations.
    const QPixmap goblin = goblinPicture(), owl = owlPicture(), serpent = risingSerpentPicture();
    const QPixmap bat = bigBatPicture();
    const QSize goblinSize = shownSize(goblin), owlSize = shownSize(owl), batSize = shownSize(bat);
    const int room = destinations->y() - kGap;
    const int rowGap = qMax(0, (room - 2 * goblinSize.height()) / 3);
    const int columnGap = (kRightWidth - 2 * goblinSize.width()) / 3;
    const int firstRow = kGap + rowGap / 2, secondRow = firstRow + goblinSize.height() + rowGap;
    picture(this, 0, serpent, QPoint(kRightColumn + columnGap, firstRow));
    picture(this, 2, goblin, QPoint(kRightColumn + 2 * columnGap + goblinSize.width(), firstRow));
    const int pairGap = (kRightWidth - owlSize.width() - batSize.width()) / 3;
    picture(this, 4, bat, QPoint(kRightColumn + pairGap, secondRow + (owlSize.height() - batSize.height()) / 2));
    picture(this, 3, owl, QPoint(kRightColumn + 2 * pairGap + batSize.width(), secondRow));

    // The purchases panel by panel, then the way on; the hero sheet last.
    setFocusPlan({.first = QStringLiteral("PLUS_0"),
                  .order = {QStringLiteral("fstat"), QStringLiteral("fbron"), QStringLiteral("fczar"),
                            QStringLiteral("Frame4"), QStringLiteral("Frame5"), QStringLiteral("Heroshow")}});

    centreOnScreen();
    finishLayout();
}

} // namespace pel
