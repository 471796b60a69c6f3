/*
 * Builds the fixed-size hero creation window on top of a CTmheroModel. A title row runs along the
 * top, the statistics and spells panels fill the left column, and weapons, equipment and a save
 * strip fill the middle. The right column holds the class radio buttons, the advice text and two
 * creature pictures. Every control gets an object name, which is how the model refers to it, and
 * the advice text is read from the model during construction to size its label. Panels in a column
 * are stacked below the previous panel's geometry, so a taller panel pushes the rest down.
 */
#include "heroes/widgets/creationview.h"

#include "heroes/creationmodel.h"
#include "heroes/widgets/creatures.h"
#include "heroes/widgets/panelviews.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/renderedpicture.h"
#include "shell/widgets/windowframe.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace pel {
namespace {

constexpr int kWidth = 914, kHeight = 585;
// Three columns: statistics and spells, weapons with equipment and saving,
// then the class choice with the advice.
constexpr int kGap = 5;
constexpr int kLeftColumn = kGap;
constexpr int kMiddleColumn = 390, kMiddleWidth = 314;
// With a 914-wide window, the right column starts at 390 + 314 + 5 = 709 and is 914 - 709 - 5 =
// 200 wide.
constexpr int kRightColumn = kMiddleColumn + kMiddleWidth + kGap, kRightWidth = kWidth - kRightColumn - kGap;
constexpr int kPanelsTop = 57;

// Shows a pixmap at its shown size and lets mouse events pass through to whatever lies beneath it.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, QPoint topLeft)
{
    auto* pic = new QLabel(parent);
    pic->setObjectName(name);
    pic->setPixmap(pixmap);
    pic->setGeometry(QRect(topLeft, shownSize(pixmap)));
    pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    return pic;
}

} // namespace

CTmheroView::CTmheroView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<CTmheroModel>(windows), parent)
{
    setWindowTitle(CTmheroModel::tr("Tworzenie bohatera"));
    setWindowFlags(kOwnedFrame);
    setWindowIcon(noIcon());
    setFixedSize(kWidth, kHeight);
    // Near the top-left corner, clear of the roster in the middle of the screen.
    setGeometry(QRect(QPoint(54, 84), size()));
    setFont(timesRoman(9.75));
    // This is the same green as lizardPicture's default ground, so the lizard's canvas blends into
    // the window.
    fillColour(this, QColor(0x00, 0x80, 0x00));

    // Title, points and the hero's name along the top.
    makeLabel(this, QStringLiteral("Label1"), QRect(8, 12, 212, 30), timesRoman(18, true));
    picture(this, QStringLiteral("pics_1"), batPicture(), QPoint(226, 3));
    makeLabel(this, QStringLiteral("Label2"), QRect(286, 17, 126, 22), timesRoman(11.25));
    makeLabel(this, QStringLiteral("Ile_jeszcze"), QRect(412, 17, 40, 22), timesRoman(11.25), Qt::AlignCenter);
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Imie"));
    // Right-aligned with the middle column: 390 + 314 - 246 puts the left edge at 458.
    name->setGeometry(kMiddleColumn + kMiddleWidth - 246, 8, 246, 40);
    name->setFont(timesRoman(20.25, true, true));

    // Statistics, then the spells under them.
    const PanelVariant creation = PanelVariant::Creation;
    QFrame* stats = panels::buildStatsFrame(this, creation, QPoint(kLeftColumn, kPanelsTop));
    // QRect::bottom() is the last row inside the frame, so bottom() + 1 is the first row below it,
    // and the extra 6 leaves the gap between panels.
    panels::buildSpellsFrame(this, creation, QPoint(kLeftColumn, stats->geometry().bottom() + 1 + 6), model());

    // Weapons, then extra equipment and saving.
    QFrame* weapons = panels::buildWeaponFrame(this, creation, QPoint(kMiddleColumn, kPanelsTop), kMiddleWidth);
    QFrame* equipment = panels::buildEquipmentFrame(
        this, creation, QPoint(kMiddleColumn, weapons->geometry().bottom() + 1 + 6), kMiddleWidth);
    auto* save = new QFrame(this);
    save->setObjectName(QStringLiteral("Frame5"));
    save->setGeometry(kMiddleColumn, equipment->geometry().bottom() + 1 + 6, kMiddleWidth, 38);
    save->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillColour(save, panels::kPanelGrey);
    makeLabel(save, FormModel::itemName(QStringLiteral("Label4"), 3), QRect(12, 8, 120, 22), sansSerif(12));
    auto* file = new QLineEdit(save);
    file->setObjectName(QStringLiteral("Plik"));
    file->setGeometry(136, 8, 60, 24);
    file->setReadOnly(true);
    // The file name field exists for the model but stays hidden and read-only.
    file->hide();
    makeButton(save, QStringLiteral("Save"), QRect(kMiddleWidth - 108, 6, 100, 26), panels::toolkitFont());

    // The class panel and the advice on the right.
    auto* classes = new QFrame(this);
    classes->setObjectName(QStringLiteral("Frame6"));
    classes->setGeometry(kRightColumn, kGap, kRightWidth, 236);
    classes->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fillColour(classes, panels::kPanelGrey);
    makeLabel(classes, QStringLiteral("Label14"), QRect(0, 4, kRightWidth, 27), timesRoman(15.75, true),
              Qt::AlignCenter);
    // Ten class options, placed 20 pixels apart starting at 32, end at 32 + 10 * 20 = 232, inside
    // the 236-high frame.
    for (int i = 0; i < 10; ++i) {
        auto* option = new QRadioButton(classes);
        option->setObjectName(FormModel::itemName(QStringLiteral("klasa"), i));
        option->setGeometry(10, 32 + i * 20, kRightWidth - 14, 20);
        option->setFont(timesRoman(11.25));
    }

    constexpr int adviceMargin = 5;
    const QFont adviceFont = timesRoman(9.75);
    const QString advice = model().at(QStringLiteral("Label15")).text;
    // Measures the wrapped advice at the label's inner width, 200 - 2 * 5 = 190, inside a very
    // tall box so the height is not cut short. The label then adds both margins plus two pixels.
    const int adviceText = QFontMetrics(adviceFont)
                               .boundingRect(QRect(0, 0, kRightWidth - 2 * adviceMargin, 10000), Qt::TextWordWrap,
                                             advice)
                               .height();
    const int adviceTop = classes->geometry().bottom() + 1 + kGap;
    QLabel* adviceLabel = makeLabel(this, QStringLiteral("Label15"),
                                QRect(kRightColumn, adviceTop, kRightWidth, adviceText + 2 * adviceMargin + 2),
                                adviceFont, Qt::AlignLeft | Qt::AlignTop);
    adviceLabel->setWordWrap(true);
    adviceLabel->setMargin(adviceMargin);
    fillColour(adviceLabel, QColor(0xC0, 0xC0, 0x00));

    // The two larger creatures share what is left of the right column, one
    // to the left and one to the right, so they do not stand in a file.
    const QPixmap lizard = lizardPicture(), serpent = serpentPicture();
    const int below = adviceLabel->geometry().bottom() + 1;
    const QSize lizardSize = shownSize(lizard), serpentSize = shownSize(serpent);
    // The space left below the advice is split into thirds: one above the lizard, one between the
    // two creatures, and the rest below the serpent. With 30 spare pixels, each gap is 10. If the
    // pictures do not fit, spare is 0 and they stack with no gaps.
    const int spare = qMax(0, kHeight - below - lizardSize.height() - serpentSize.height());
    const int lizardTop = below + spare / 3;
    picture(this, QStringLiteral("pics_0"), lizard, QPoint(kRightColumn, lizardTop));
    picture(this, QStringLiteral("pics_2"), serpent,
            QPoint(kRightColumn + kRightWidth - serpentSize.width(), lizardTop + lizardSize.height() + spare / 3));

    // The name, the class, then the points spent panel by panel, and saving.
    setFocusPlan({.first = QStringLiteral("Imie"),
                  .order = {QStringLiteral("Imie"), QStringLiteral("Frame6"), QStringLiteral("fstat"),
                            QStringLiteral("fbron"), QStringLiteral("fczar"), QStringLiteral("Frame4"),
                            QStringLiteral("Save")}});

    // Called only after every control above has been created and named.
    finishLayout();
}

} // namespace pel
