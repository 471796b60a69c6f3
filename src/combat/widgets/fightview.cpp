#include "combat/widgets/fightview.h"

#include "combat/fightmodel.h"
#include "combat/widgets/fightartwork.h"
#include "combat/widgets/qtsoundplayer.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/renderedpicture.h"
#include "shell/widgets/windowframe.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace pel {
namespace {

using namespace Qt::StringLiterals;

constexpr int kWidth = 978, kHeight = 602;
constexpr int kCorridorWidth = 726, kCorridorHeight = 530;

// The pop-ups stand one under the other in the black strip right of the corridor.
constexpr int kPopupWidth = 237;
constexpr int kPopupLeft = kCorridorWidth + (kWidth - kCorridorWidth - kPopupWidth) / 2;
constexpr int kPanelWidth = 233, kPanelHeight = 105;
constexpr int kCaptionHeight = 30; // the "DAMAGE!" strip that also holds its OK button
constexpr int kDamageTop = 8, kDamageHeight = kCaptionHeight + kPanelHeight + 2;
constexpr int kDealtTop = kDamageTop + kDamageHeight + 8, kDealtHeight = kPanelHeight + 4;
constexpr int kWarningTop = kDealtTop + kDealtHeight + 8;
// The lists of amounts at their designed height, and the line under each.
constexpr int kIleDMGTop = 35, kIleDMGHeight = 36, kOpisDMGTop = 74;
constexpr int kIleZadTop = 37, kIleZadHeight = 28, kOpisZadTop = 67;

// The band under the corridor: the action bar, then the hero's row and the monster's.
constexpr int kBarTop = kCorridorHeight + 3;
constexpr int kHeroRow = 565, kMonsterRow = 583, kRowHeight = 17;

// Controls without a font of their own take the classic dialog font.
QFont windowFont() { return sansSerif(8.25); }

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QFont& f, const QString& text,
              const QColor& background, const QColor& colour = QColor(), Qt::Alignment align = Qt::AlignCenter)
{
    QLabel* l = makeLabel(parent, name, geometry, f, align);
    l->setText(text);
    fillColour(l, background);
    if (colour.isValid())
        textColour(l, colour);
    return l;
}

QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, QPoint topLeft)
{
    auto* pic = new QLabel(parent);
    pic->setObjectName(name);
    pic->setGeometry(QRect(topLeft, shownSize(pixmap)));
    pic->setPixmap(pixmap);
    return pic;
}

PictureButton* faceButton(QWidget* parent, const QString& name, const QPixmap& face, QPoint topLeft,
                          const FaceCaption& caption)
{
    auto* b = new PictureButton(face, caption, parent);
    b->setObjectName(name);
    b->setGeometry(QRect(topLeft, shownSize(face)));
    return b;
}

QComboBox* combo(QWidget* parent, const QString& name, const QRect& geometry)
{
    // Pick from the list only: the player never types an entry.
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setEditable(false);
    return c;
}

void buildDamagePopup(QWidget* window, const FormModel& model)
{
    const QColor red(0xC0, 0x00, 0x00);
    auto* frame = new QFrame(window);
    frame->setObjectName(u"FDamage"_s);
    frame->setGeometry(kPopupLeft, kDamageTop, kPopupWidth, kDamageHeight);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    fillColour(frame, red);
    // The frame's own caption, as the model names it; no handler ever changes it.
    auto* caption = new QLabel(model.at(u"FDamage"_s).text, frame);
    caption->setGeometry(8, 2, 120, kCaptionHeight - 2);
    caption->setFont(windowFont());
    faceButton(frame, u"CloseDMG"_s, fightart::okFace(), QPoint(kPopupWidth - 2 - 41 - 4, 3),
               fightart::okCaption(FightModel::tr("OK")));

    QLabel* panel = picture(frame, u"Picture1"_s, fightart::damagePanel(), QPoint(2, kCaptionHeight));
    const int inner = kPanelWidth - 20;
    label(panel, u"Label3"_s, QRect(10, 10, inner, 22), sansSerif(12, true), QString(), red,
          QColor(0xFF, 0x80, 0x80));
    // Every monster's hit gets an entry: a big group fills more than one line.
    label(panel, u"IleDMG"_s, QRect(10, kIleDMGTop, inner, kIleDMGHeight), garamond(12, true), QString(), red)
        ->setWordWrap(true);
    label(panel, u"OpisDMG"_s, QRect(10, kOpisDMGTop, inner, 21), designFont(u"MS Serif"_s, 12, true), QString(), red,
          QColor(0x40, 0x00, 0x00));
    frame->hide();
}

void buildDealtPopup(QWidget* window)
{
    const QColor green(0x00, 0xFF, 0x00), darkGreen(0x00, 0xC0, 0x00);
    auto* frame = new QFrame(window);
    frame->setObjectName(u"FZad"_s);
    frame->setGeometry(kPopupLeft, kDealtTop, kPopupWidth, kDealtHeight);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    fillColour(frame, green);

    QLabel* panel = picture(frame, u"Picture2"_s, fightart::dealtPanel(), QPoint(2, 2));
    fillColour(panel, green);
    // The heading keeps to the middle, clear of the OK button on its right.
    constexpr int okLeft = kPanelWidth - 10 - 41;
    label(panel, u"Label4"_s, QRect(kPanelWidth - okLeft - 2, 9, 2 * okLeft - kPanelWidth, 25), garamond(14.25, true),
          QString(), green, QColor(0x00, 0x80, 0x00));
    faceButton(panel, u"CloseZad"_s, fightart::okFace(), QPoint(okLeft, 9), fightart::okCaption(FightModel::tr("OK")));
    label(panel, u"IleZad"_s, QRect(10, kIleZadTop, kPanelWidth - 20, kIleZadHeight), garamond(15.75, true), QString(),
          green,
          darkGreen)
        ->setWordWrap(true);
    label(panel, u"OpisZad"_s, QRect(10, kOpisZadTop, kPanelWidth - 20, 28), garamond(14.25, true), QString(), green,
          darkGreen);
    frame->hide();
}

void buildActionBar(QWidget* window)
{
    const QFont barFont = sansSerif(9.75);
    label(window, u"Label1"_s, QRect(6, kBarTop + 3, 86, 24), sansSerif(9.75, true), QString(), Qt::black,
          QColor(0x00, 0xC0, 0x00), Qt::AlignLeft | Qt::AlignVCenter);
    label(window, u"Odl"_s, QRect(92, kBarTop + 3, 62, 24), barFont, QString(), Qt::black,
          QColor(0xC0, 0xC0, 0x00), Qt::AlignLeft | Qt::AlignVCenter);

    const QFont f = windowFont();
    makeButton(window, u"Rzuc"_s, QRect(158, kBarTop + 2, 52, 26), f);
    combo(window, u"Czar"_s, QRect(214, kBarTop + 3, 118, 24));
    auto* mana = new QLineEdit(window);
    mana->setObjectName(u"mana"_s);
    mana->setGeometry(336, kBarTop + 3, 36, 24);
    mana->setEnabled(false);

    makeButton(window, u"Uzyj"_s, QRect(382, kBarTop + 2, 52, 26), f);
    combo(window, u"Przedmiot"_s, QRect(438, kBarTop + 3, 84, 24));

    makeButton(window, u"Atak"_s, QRect(532, kBarTop + 2, 70, 26), f);
    combo(window, u"Bron"_s, QRect(606, kBarTop + 3, 130, 24));

    faceButton(window, u"Heroshow"_s, fightart::heroFace(), QPoint(746, kBarTop),
               fightart::heroCaption(FightModel::tr("Bohater")));
    makeButton(window, u"NastTura"_s, QRect(kWidth - 6 - 116, kBarTop + 2, 116, 26), f);
}

// One row of values: its heading, then four captions each with its value.
void buildValueRow(QWidget* window, int top, int firstLabel, const QString& valueArray, const QColor& headingColour,
                   const QColor& captionColour, const QColor& valueColour, const QColor& valueBackground)
{
    const QRect heading(6, top, 138, kRowHeight);
    label(window, FormModel::itemName(u"Label2"_s, firstLabel), heading, sansSerif(9.75), QString(), Qt::black,
          headingColour, Qt::AlignLeft | Qt::AlignVCenter);
    // Caption x and width, then the value's width; the last value is the
    // damage text, the longest by far.
    struct Column {
        int left, caption, value;
    };
    constexpr Column columns[] = {{148, 78, 46}, {280, 56, 46}, {390, 78, 46}, {526, 60, 180}};
    const QStringList values{u"0"_s, u"0"_s, u"0"_s, QString()};
    for (int i = 0; i < 4; ++i) {
        const Column& c = columns[i];
        label(window, FormModel::itemName(u"Label2"_s, firstLabel + 1 + i), QRect(c.left, top, c.caption, kRowHeight),
              windowFont(), QString(), Qt::black, captionColour, Qt::AlignLeft | Qt::AlignVCenter);
        label(window, FormModel::itemName(valueArray, i), QRect(c.left + c.caption + 2, top, c.value, kRowHeight),
              windowFont(), values[i], valueBackground, valueColour);
    }
}

} // namespace

FightView::FightView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<FightModel>(windows, std::make_unique<QtSoundPlayer>()), parent)
{
    setWindowTitle(FightModel::tr("WALKA !"));
    setWindowFlags(kOwnedFrame);
    setFixedSize(kWidth, kHeight);
    setWindowIcon(programIcon());
    setFont(windowFont());
    fillColour(this, Qt::black);

    auto* corridor = new QLabel(this);
    corridor->setGeometry(0, 0, kCorridorWidth, kCorridorHeight);
    corridor->setPixmap(fightart::corridor());

    // The monster stands in the gallery's far opening, on its floor, with
    // the count of the group above its head.
    const QRect opening = fightart::corridorOpening();
    const QRect monster(opening.center().x() - 120, opening.bottom() - 8 - 240, 240, 240);
    QLabel* potwor = picture(this, u"Potwór"_s, fightart::monsterPlaceholder(), monster.topLeft());
    potwor->setAlignment(Qt::AlignCenter);
    label(this, u"LIle"_s, QRect(monster.center().x() - 30, monster.top() - 30, 60, 26), sansSerif(12, true), QString(),
          QColor(0x40, 0x00, 0x00), QColor(0xC0, 0xC0, 0x00));

    // The sound player plays through the model and shows no face; this keeps
    // its place among the window's controls.
    auto* sfx = new QWidget(this);
    sfx->setObjectName(u"SFX"_s);
    sfx->setGeometry(8, 8, 32, 32);
    sfx->hide();

    buildDamagePopup(this, model());
    buildDealtPopup(this);
    QLabel* warning = label(this, u"Uwaga"_s, QRect(kPopupLeft, kWarningTop, kPopupWidth, 56), sansSerif(12, true),
                            QString(), QColor(0x80, 0x80, 0xFF));
    // "Straciłeś 1 od Maxa Wytrzymałości" is wider than the strip.
    warning->setWordWrap(true);
    warning->hide();

    buildActionBar(this);
    const QColor yellow(0xFF, 0xFF, 0x00);
    buildValueRow(this, kHeroRow, 0, u"Pstat"_s, yellow, yellow, QColor(0x00, 0xFF, 0x00),
                  QApplication::palette().color(QPalette::ButtonText));
    buildValueRow(this, kMonsterRow, 5, u"Mstat"_s, QColor(0xFF, 0x00, 0x00), QColor(0xC0, 0x00, 0x00),
                  QColor(0x80, 0x80, 0xFF), Qt::black);

    // Each choice before its action, then the end of the turn. Every turn
    // starts again at the weapon list, after the monsters' blows.
    setFocusPlan({.first = u"Bron"_s,
                  .order = {u"Bron"_s, u"Atak"_s, u"Czar"_s, u"mana"_s, u"Rzuc"_s, u"Przedmiot"_s, u"Uzyj"_s,
                            u"NastTura"_s, u"Heroshow"_s},
                  .popups = {{u"FDamage"_s, u"CloseDMG"_s}, {u"FZad"_s, u"CloseZad"_s}},
                  .restart = {u"NastTura"_s}});

    centreOnScreen();
    finishLayout();
}

namespace {

// Gives a word-wrapped list of amounts the height its text needs (never less
// than designed) and moves the line under it, its panel picture and its
// pop-up's frame down by as much. Returns how far the pop-up grew.
int fitAmounts(QWidget* window, const QString& list, int designedTop, int designedHeight, const QString& below,
               int belowTop, const QString& popup, int popupHeight)
{
    auto* amounts = window->findChild<QLabel*>(list);
    auto* under = window->findChild<QLabel*>(below);
    auto* frame = window->findChild<QFrame*>(popup);
    if (!amounts || !under || !frame)
        return 0;
    const QRect room = amounts->contentsRect();
    const int need = QFontMetrics(amounts->font())
                         .boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, amounts->text())
                         .height() +
                     amounts->height() - room.height();
    const int grown = qMax(0, need - designedHeight);
    amounts->setGeometry(amounts->x(), designedTop, amounts->width(), designedHeight + grown);
    under->move(under->x(), belowTop + grown);
    if (auto* panel = qobject_cast<QLabel*>(amounts->parentWidget())) {
        // The panel's picture stretches with it, so no bare strip shows below.
        panel->setScaledContents(true);
        panel->resize(panel->width(), kPanelHeight + grown);
    }
    frame->resize(frame->width(), popupHeight + grown);
    return grown;
}

} // namespace

void FightView::rendered()
{
    const int damage = fitAmounts(this, u"IleDMG"_s, kIleDMGTop, kIleDMGHeight, u"OpisDMG"_s, kOpisDMGTop,
                                  u"FDamage"_s, kDamageHeight);
    if (auto* dealt = findChild<QFrame*>(u"FZad"_s))
        dealt->move(dealt->x(), kDealtTop + damage);
    const int dealt = fitAmounts(this, u"IleZad"_s, kIleZadTop, kIleZadHeight, u"OpisZad"_s, kOpisZadTop, u"FZad"_s,
                                 kDealtHeight);
    if (auto* warning = findChild<QLabel*>(u"Uwaga"_s))
        warning->move(warning->x(), kWarningTop + damage + dealt);
}

} // namespace pel
