#include "heroes/widgets/panelviews.h"

#include "heroes/weaponpanel.h"
#include "shell/formmodel.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

namespace pel::panels {
namespace {

using Align = Qt::Alignment;
constexpr Align kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Align kCentre = Qt::AlignCenter;
constexpr Align kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Align kTopCentre = Qt::AlignHCenter | Qt::AlignTop;

// How many levels each statistic row offers, top row first.
constexpr int kLevels[7] = {12, 11, 8, 8, 5, 5, 6};

QString item(const char* array, int index) { return FormModel::itemName(QLatin1String(array), index); }

QFrame* greyFrame(QWidget* parent, const QString& name, QPoint topLeft)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->move(topLeft);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, kPanelGrey);
    // A disabled spell or item must read as greyed on the grey panel; the
    // toolkit's own disabled grey is nearly the panel's colour.
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    frame->setPalette(pal);
    frame->setAutoFillBackground(true);
    return frame;
}


// The "+" and "--" of a row: small and bold enough to read at 21 px.
QFont signFont(PanelVariant variant)
{
    return panelFont(variant, 9.75, true);
}

int textHeight(const QFont& font, int width, const QString& text)
{
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height();
}

} // namespace

QFont panelFont(PanelVariant variant, qreal points, bool bold)
{
    // A bold title whose letters the bold face lacks is shown in the
    // regular weight by the window when it gets its text.
    return variant == PanelVariant::Creation ? timesRoman(points, bold) : garamond(points, bold);
}

QFont toolkitFont()
{
    QFont font = QApplication::font();
    // Without the resolve mask a child would still take the window's family.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QFrame* buildStatsFrame(QWidget* parent, PanelVariant variant, QPoint topLeft)
{
    const bool creation = variant == PanelVariant::Creation;
    constexpr int width = 380, rowTop = 27, rowPitch = 22, rowHeight = 20;
    // Level tables share one span, so a row of five wide captions ("+2k6+3")
    // and a row of twelve numbers end at the same place.
    constexpr int levelsLeft = 114, levelsWidth = 214;
    constexpr int minusLeft = 331, plusLeft = 354, signWidth = 21;

    QFrame* frame = greyFrame(parent, QStringLiteral("fstat"), topLeft);
    frame->resize(width, rowTop + 7 * rowPitch + 4);
    makeLabel(frame, item("Label4", 0), QRect(0, 5, width, 18), panelFont(variant, 9.75), kCentre);

    const QFont nameFont = panelFont(variant, 9);
    const QFont levelFont = panelFont(variant, 9.75);
    for (int row = 0; row < 7; ++row) {
        const int y = rowTop + row * rowPitch;
        makeLabel(frame, item("Label5", row), QRect(6, y, 106, rowHeight), nameFont);
        const double cell = double(levelsWidth) / kLevels[row];
        for (int k = 0; k < kLevels[row]; ++k) {
            const int left = levelsLeft + int(std::lround(k * cell));
            const int right = levelsLeft + int(std::lround((k + 1) * cell));
            makeLabel(frame, FormModel::itemName(QStringLiteral("stat%1").arg(row + 1), k),
                  QRect(left, y, right - left, rowHeight), levelFont, kCentre);
        }
        if (creation) {
            makeButton(frame, item("MINUS", row), QRect(minusLeft, y, signWidth, rowHeight), signFont(variant));
            makeButton(frame, item("PLUS", row), QRect(plusLeft, y, signWidth, rowHeight), signFont(variant));
            continue;
        }
        // The shop shows the current endurance and magic beside their rows
        // and the lives left at the end of a row it sells nothing in.
        const int akt = row == 0 ? 0 : row == 2 ? 1 : row == 6 ? 2 : -1;
        if (akt >= 0)
            makeLabel(frame, item("akt", akt), QRect(row == 6 ? plusLeft : minusLeft, y, signWidth + 2, rowHeight),
                  levelFont, kCentre);
        if (row != 6)
            makeButton(frame, item("PLUS", row), QRect(plusLeft, y, signWidth, rowHeight), signFont(variant));
    }
    return frame;
}

QFrame* buildEquipmentFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, int width)
{
    const bool creation = variant == PanelVariant::Creation;
    constexpr int rowHeight = 22;
    constexpr int left = 14, counterLeft = left + 104, counterWidth = 36;
    // An item is its name and, beside it, its price; a narrow frame gives
    // the names less room and pulls the second column in.
    constexpr int priceWidth = 24;
    const int nameWidth = qMin(86, (width - 2 * left) / 2 - priceWidth - 4);
    const int secondColumn = qMin(width / 2 + 16, width - left - nameWidth - 2 - priceWidth);

    QFrame* frame = greyFrame(parent, QStringLiteral("Frame4"), topLeft);
    frame->resize(width, 124);
    makeLabel(frame, item("Label4", 2), QRect(0, 3, width, 22), panelFont(variant, 12, true), kCentre);

    const QFont rowFont = panelFont(variant, 11.25);
    // The shop sets these two "+" in the classic dialog face.
    const QFont plusFont = creation ? signFont(variant) : sansSerif(9.75);
    const char* heads[2] = {"Label17", "ammo"};
    for (int which = 0; which < 2; ++which) {
        const int y = 28 + which * 24;
        makeLabel(frame, QLatin1String(heads[which]), QRect(left, y, 100, rowHeight), rowFont);
        makeLabel(frame, item("wyp", which), QRect(counterLeft, y, counterWidth, rowHeight), rowFont, kCentre);
        int x = counterLeft + counterWidth + 6;
        if (creation) {
            makeButton(frame, item("MINUS", 7 + which), QRect(x, y, 24, rowHeight), signFont(variant));
            x += 26;
        }
        makeButton(frame, item("PLUS", 7 + which), QRect(x, y, 24, rowHeight), plusFont);
    }

    // Two items a line: 0 and 2 on the first, 1 and 3 on the second.
    for (int i = 0; i < 4; ++i) {
        const int x = i < 2 ? left : secondColumn;
        const int y = 78 + (i % 2) * 22;
        makeLabel<ClickLabel>(frame, item("Spec", i), QRect(x, y, nameWidth, rowHeight), rowFont);
        makeLabel(frame, item("Speccena", i), QRect(x + nameWidth + 2, y, priceWidth, rowHeight), rowFont, kCentre);
    }
    return frame;
}

QFrame* buildWeaponFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, int width)
{
    const bool creation = variant == PanelVariant::Creation;
    QFrame* frame = greyFrame(parent, QStringLiteral("fbron"), topLeft);
    const QFont titleFont = panelFont(variant, 17.25, true);
    const int titleHeight = QFontMetrics(titleFont).height();
    makeLabel(frame, QStringLiteral("Label3"), QRect(0, 3, width, titleHeight), titleFont, kCentre);

    const QFont headFont = panelFont(variant, 11.25);
    const QFont detailFont = panelFont(variant, 9.75);
    const int headHeight = QFontMetrics(headFont).height();
    // Columns of the detail row, a few pixels apart so their heads never run
    // into each other. A frame too narrow for a notes column beside the
    // price puts the notes on their own lines under the detail row, with the
    // list a row shorter.
    const bool compact = width < kCompactWeaponWidth;
    constexpr int nameLeft = 6;
    const int nameWidth = compact ? 94 : 70;
    const int dmgLeft = nameLeft + nameWidth + (compact ? 1 : 4), dmgWidth = compact ? 62 : 64;
    const int priceLeft = dmgLeft + dmgWidth + (compact ? 1 : 6), priceWidth = compact ? 44 : 32;
    const int notesHeadWidth = 34;
    const int notesLeft = compact ? nameLeft + notesHeadWidth : priceLeft + priceWidth + 8;
    const int notesWidth = width - notesLeft - (compact ? nameLeft : 4);
    const int lineHeight = QFontMetrics(detailFont).height();
    constexpr int buttonHeight = 26;
    const int listRows = compact ? 3 : 4;
    const int buttonsWidth = compact ? 52 : 94;
    const int listWidth = width - nameLeft - 8 - buttonsWidth - 8;

    struct Part {
        bool melee;
        int heading;
        int heads[4]; // Label6 indexes of Nazwa, Obrażenia, Cena, Opis
        const char* list;
        const char* nazwa;
        const char* dmg;
        const char* cena;
        const char* opis;
        const char* buy;
        const char* sell;
    };
    static constexpr Part parts[2] = {
        {true, 0, {0, 1, 2, 3}, "LBronww", "BWnazwa", "BWdmg", "BWcena", "BWopis", "Kupww", "Sprzedajww"},
        {false, 1, {7, 6, 5, 4}, "Lbronss", "BSnazwa", "BSdmg", "BScena", "BSopis", "Kupss", "Sprzedajss"},
    };
    int y = 3 + titleHeight + 2;
    for (const Part& p : parts) {
        // Room for every note a weapon of the list can have at once, and for
        // a name in two lines beside them: the details are never cut.
        const int longestNotes = textHeight(detailFont, notesWidth, WeaponPanel::longestNotes(p.melee, variant));
        const int detailHeight = compact ? lineHeight + 4 : qMax(2 * lineHeight, longestNotes);
        const int notesHeight =
            compact ? qMax(2 * QFontMetrics(detailFont).lineSpacing() + 4, longestNotes) : detailHeight;
        makeLabel(frame, item("Label7", p.heading), QRect(nameLeft, y, width - 2 * nameLeft, headHeight), headFont);
        y += headHeight + 1;
        makeLabel(frame, item("Label6", p.heads[0]), QRect(nameLeft, y, nameWidth, headHeight), headFont);
        makeLabel(frame, item("Label6", p.heads[1]), QRect(dmgLeft, y, dmgWidth, headHeight), headFont, kCentre);
        makeLabel(frame, item("Label6", p.heads[2]), QRect(priceLeft, y, priceWidth, headHeight), headFont, kCentre);
        if (!compact)
            makeLabel(frame, item("Label6", p.heads[3]), QRect(notesLeft, y, notesWidth, headHeight), headFont);
        y += headHeight + 1;
        makeLabel(frame, QLatin1String(p.nazwa), QRect(nameLeft, y, nameWidth, detailHeight), detailFont, kTopLeft)
            ->setWordWrap(true);
        makeLabel(frame, QLatin1String(p.dmg), QRect(dmgLeft, y, dmgWidth, detailHeight), detailFont, kTopCentre);
        makeLabel(frame, QLatin1String(p.cena), QRect(priceLeft, y, priceWidth, detailHeight), detailFont, kTopCentre);
        if (compact) {
            y += detailHeight;
            makeLabel(frame, item("Label6", p.heads[3]), QRect(nameLeft, y - 2, notesHeadWidth, headHeight), headFont,
                      kTopLeft);
        }
        makeLabel(frame, QLatin1String(p.opis), QRect(notesLeft, y, notesWidth, notesHeight), detailFont, kTopLeft)
            ->setWordWrap(true);
        y += notesHeight + 3;

        auto* list = new QListWidget(frame);
        list->setObjectName(QLatin1String(p.list));
        list->setFont(toolkitFont());
        list->setUniformItemSizes(true);
        // Whole rows only: a sliver of a further name would look like a fault.
        list->addItem(QStringLiteral("Ż"));
        const int listHeight = listRows * list->sizeHintForRow(0) + 2 * list->frameWidth();
        list->clear();
        list->setGeometry(nameLeft, y, listWidth, listHeight);
        QPalette listPal = list->palette();
        listPal.setColor(QPalette::Text, Qt::black);
        list->setPalette(listPal);
        const int buttonsLeft = nameLeft + listWidth + 8;
        makeButton(frame, QLatin1String(p.buy), QRect(buttonsLeft, y + 2, buttonsWidth, buttonHeight), toolkitFont());
        if (creation)
            makeButton(frame, QLatin1String(p.sell), QRect(buttonsLeft, y + 4 + buttonHeight, buttonsWidth, buttonHeight),
                   toolkitFont());
        y += qMax(listHeight, creation ? 2 * buttonHeight + 4 : buttonHeight) + 6;
    }
    frame->resize(width, y);
    return frame;
}

QFrame* buildSpellsFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, const FormModel& design)
{
    constexpr int width = 380;
    constexpr int nameLeft = 4, nameWidth = 112, priceLeft = 116, priceWidth = 30, effectLeft = 148;
    constexpr int effectWidth = width - effectLeft - 6;
    constexpr int lineGap = 2;

    QFrame* frame = greyFrame(parent, QStringLiteral("fczar"), topLeft);
    makeLabel(frame, item("Label4", 1), QRect(0, 4, width, 22), sansSerif(12), kCentre);

    const QFont font = panelFont(variant, 9.75);
    const int line = QFontMetrics(font).height();
    int y = 28;
    makeLabel(frame, item("Label11", 0), QRect(nameLeft, y, nameWidth, line), font, kTopLeft);
    makeLabel(frame, item("Label11", 2), QRect(priceLeft, y, priceWidth, line), font, kTopCentre);
    makeLabel(frame, item("Label11", 1), QRect(effectLeft, y, effectWidth, line), font, kTopLeft);
    y += line + lineGap + 2;

    for (int i = 0; i < 10; ++i) {
        // An effect too long for its column takes a second line; the row
        // grows with it rather than cutting the text.
        const int height = qMax(line, textHeight(font, effectWidth, design.at(QStringLiteral("Label13"), i).text));
        makeLabel<ClickLabel>(frame, item("Czarn", i), QRect(nameLeft, y, nameWidth, line), font, kTopLeft);
        makeLabel(frame, item("czarc", i), QRect(priceLeft, y, priceWidth, line), font, kTopCentre);
        makeLabel(frame, item("Label13", i), QRect(effectLeft, y, effectWidth, height), font, kTopLeft)->setWordWrap(true);
        y += height + lineGap;
    }

    y += 3;
    // The legend, top to bottom: board only, fight only, always.
    for (const QString& name : {QStringLiteral("Label12"), item("Label10", 1), item("Label10", 0)}) {
        makeLabel(frame, name, QRect(nameLeft, y, width - 2 * nameLeft, line), font, kTopLeft);
        y += line + 1;
    }
    frame->resize(width, y + 4);
    return frame;
}

} // namespace pel::panels
