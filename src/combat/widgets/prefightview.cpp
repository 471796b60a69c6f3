/*
 * Builds the pre-fight window on a PrefightModel that is given its own sound player. The painted
 * book fills the top 530 pixels, and the controls sit on its pages: the hero's statistics, spells
 * and items in grey frames on the left, the monster's values, name and picture in the middle and
 * on the right, and a notes column under the hero-sheet button. Every control gets an object name;
 * the title text and firstControl read the model by those names. The constructor ends by setting
 * the focus order, centring the window and calling finishLayout.
 */
#include "combat/widgets/prefightview.h"

#include "combat/prefightmodel.h"
#include "combat/widgets/prefightart.h"
#include "combat/widgets/qtsoundplayer.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/focusmark.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/renderedpicture.h"
#include "shell/widgets/windowframe.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace pel {
namespace {

// The window is 66 pixels taller than the book, which leaves a strip for the end button (y 542 to
// 582).
constexpr int kWidth = 726, kHeight = 596;

const QColor kBackground(0x40, 0x40, 0x40);
const QColor kGreen(0x00, 0xC0, 0x00);
const QColor kBrown(0x80, 0x40, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);

// Builds an indexed control name through FormModel::itemName, for example item("stat", 2) for the
// third statistic.
QString item(const char* array, int index) { return FormModel::itemName(QLatin1String(array), index); }

// Every grey section frame goes through here, so all of them share one colouring.
QGroupBox* greyFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    colours(frame, Qt::black, kGrey);
    return frame;
}

// Not editable: the player picks from the list and never types an entry.
QComboBox* dropDown(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setGeometry(geometry);
    combo->setEditable(false);
    return combo;
}

// The title is laid out for a narrower face than the free one that stands in
// for it; narrow the letters rather than lose the ends of the line.
void fitTitle(QLabel* title)
{
    QFont font = title->font();
    const int room = title->width() - 8;
    const int need = QFontMetrics(font).horizontalAdvance(title->text());
    if (need > room) {
        font.setStretch(qMax(50, room * 100 / need));
        title->setFont(font);
    }
}

} // namespace

PrefightView::PrefightView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<PrefightModel>(windows, std::make_unique<QtSoundPlayer>()), parent)
{
    setWindowTitle(PrefightModel::tr("Przygotowanie przed walką!"));
    setWindowFlags(kOwnedFrame);
    setWindowIcon(noIcon());
    setFixedSize(kWidth, kHeight);
    setFont(sansSerif(8.25));
    colours(this, Qt::black, kBackground);

    // The book is created before the other widgets, and Qt stacks later siblings above earlier
    // ones, so every control shows on top of the picture.
    auto* book = new QLabel(this);
    book->setObjectName(QStringLiteral("book"));
    book->setPixmap(openBookPicture());
    book->setGeometry(0, 0, 726, 530);

    const QFont titleFont = designFont(QStringLiteral("Lucida Sans Unicode"), 35.25, true);
    QLabel* title = makeLabel(this, QStringLiteral("Label1"), QRect(0, 0, kWidth, 56), titleFont, Qt::AlignCenter);
    title->setText(model().at(QStringLiteral("Label1")).text);
    colours(title, kGreen, kBackground);
    // This must come after setText and the font are set, because it measures exactly that text in
    // that font.
    fitTitle(title);

    // The button is the plaque's exact 103 × 30 size, and its gold caption with a shadow comes
    // from heroPlaqueCaption.
    auto* sheet = new PictureButton(heroPlaque(), heroPlaqueCaption(PrefightModel::tr("Bohater")), this, PictureButton::Look::Shaded);
    sheet->setObjectName(QStringLiteral("Heroshow"));
    sheet->setGeometry(613, 66, 103, 30);

    // The hero: statistics, spells and items down the left page.
    QGroupBox* stats = greyFrame(this, QStringLiteral("Statystyki"), PrefightModel::tr("Statystyki"),
                                 QRect(24, 74, 194, 184));
    // Five rows 24 pixels apart (y 22, 46, 70, 94, 118) each hold a caption and a value. A third
    // column beside the first three rows holds cur[0], tabak and cur[1], and label4[5] and Inic
    // sit under all five rows.
    for (int i = 0; i < 5; ++i) {
        const int y = 22 + i * 24;
        makeLabel(stats, item("label4", i), QRect(8, y, 88, 20), font());
        makeLabel(stats, item("stat", i), QRect(98, y, 38, 20), font(), Qt::AlignCenter);
    }
    QLabel* endurance = makeLabel(stats, item("cur", 0), QRect(142, 22, 44, 20), font(), Qt::AlignCenter);
    colours(endurance, Qt::black, QColor(0xC0, 0xFF, 0xC0));
    makeLabel(stats, QStringLiteral("tabak"), QRect(142, 46, 44, 20), font(), Qt::AlignCenter);
    QLabel* magic = makeLabel(stats, item("cur", 1), QRect(142, 70, 44, 20), font(), Qt::AlignCenter);
    colours(magic, Qt::black, QColor(0xC0, 0xC0, 0xFF));
    makeLabel(stats, item("label4", 5), QRect(8, 142, 178, 16), font(), Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    makeLabel(stats, QStringLiteral("Inic"), QRect(8, 158, 178, 20), bold, Qt::AlignCenter);

    QGroupBox* spells = greyFrame(this, QStringLiteral("Frame1"), PrefightModel::tr("Czary"), QRect(24, 264, 194, 106));
    makeLabel(spells, QStringLiteral("Label3"), QRect(8, 18, 178, 16), font());
    dropDown(spells, QStringLiteral("Czary"), QRect(8, 36, 178, 24));
    auto* cost = new QLineEdit(spells);
    cost->setObjectName(QStringLiteral("Koszt"));
    cost->setGeometry(8, 70, 34, 24);
    cost->setReadOnly(true);
    cost->setAlignment(Qt::AlignCenter);
    makeLabel(spells, QStringLiteral("KosztInfo"), QRect(46, 70, 54, 24), font());
    makeButton(spells, QStringLiteral("Rzuc"), QRect(106, 68, 80, 28), font());

    QGroupBox* items =
        greyFrame(this, QStringLiteral("Frame2"), PrefightModel::tr("Przedmioty"), QRect(24, 376, 194, 84));
    dropDown(items, QStringLiteral("Przedmioty"), QRect(8, 20, 178, 24));
    makeButton(items, QStringLiteral("Uzyj"), QRect(106, 50, 80, 28), font());

    // The monster: its values on the left page, its name and picture on the right.
    for (int i = 0; i < 4; ++i) {
        // Each of the four pairs is an 18-pixel heading with a 24-pixel value right under it, and
        // pairs start 48 pixels apart, so the last pair ends at y 294.
        const int y = 108 + i * 48;
        QLabel* head = makeLabel(this, item("Label2", i), QRect(230, y, 126, 18), sansSerif(8.25, false, true));
        colours(head, kBrown, Qt::white);
        QLabel* value = makeLabel(this, item("Monstat", i), QRect(230, y + 18, 126, 24), sansSerif(9.75, true),
                                  Qt::AlignCenter);
        colours(value, kBrown, Qt::white);
    }
    QLabel* name = makeLabel(this, QStringLiteral("Moname"), QRect(370, 72, 240, 30), sansSerif(12, false, true),
                             Qt::AlignCenter);
    colours(name, kBrown, Qt::white);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Potwór"));
    picture->setGeometry(370, 108, 240, 240);
    picture->setPixmap(monsterPlaceholder());
    picture->setAlignment(Qt::AlignCenter);

    // The log, narrow and full height under the hero-sheet button.
    QGroupBox* notes =
        greyFrame(this, QStringLiteral("Frame3"), PrefightModel::tr("Zapiski"), QRect(613, 102, 103, 404));
    // The log is read-only, and with horizontal scrolling off it wraps long lines to the 93-pixel
    // column instead of scrolling sideways.
    auto* log = new QPlainTextEdit(notes);
    log->setObjectName(QStringLiteral("historia"));
    log->setGeometry(5, 20, 93, 378);
    log->setReadOnly(true);
    log->setFont(sansSerif(8.25, false, true));
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colours(log, QColor(0xFF, 0xFF, 0x00), kGrey);

    // This constructor takes no FaceCaption, so the button writes its own caption. The font and
    // the ButtonText colour set below are what style that text.
    auto* end = new PictureButton(endPlaque(), this, PictureButton::Look::Shaded);
    end->setObjectName(QStringLiteral("Zakoncz"));
    end->setGeometry(303, 542, 120, 40);
    end->setFont(sansSerif(12, true));
    QPalette endText = end->palette();
    endText.setColor(QPalette::ButtonText, QColor(0xFF, 0xEE, 0xC8));
    end->setPalette(endText);

    // Each choice before its action: the items, the spells, then the fight.
    setFocusPlan({.first = QStringLiteral("Zakoncz"),
                  .order = {QStringLiteral("Przedmioty"), QStringLiteral("Uzyj"), QStringLiteral("Czary"),
                            QStringLiteral("Rzuc"), QStringLiteral("Zakoncz"), QStringLiteral("Heroshow")}});

    centreOnScreen();
    finishLayout();
}

QString PrefightView::firstControl() const
{
    // Items are checked before spells, so focus goes to the first drop-down that has entries. If
    // both lists are empty it falls back to the end button, so focus never starts on an empty
    // list.
    for (const QString& list : {QStringLiteral("Przedmioty"), QStringLiteral("Czary")}) {
        if (!model().at(list).items.isEmpty())
            return list;
    }
    return QStringLiteral("Zakoncz");
}

} // namespace pel
