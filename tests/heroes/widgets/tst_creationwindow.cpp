/*
 * Drives the hero-creation window through real Qt widgets, starting the program as main() does and
 * clicking, typing and grabbing pixels as a player would. Program prepares a fresh working folder
 * with the weapon catalogue, registers the windows and loads the starter window. openCreation then
 * reaches the creation window by clicking the first roster slot. The helpers look widgets up by
 * object name, read their colours and measure labels against their text to report clipped captions
 * and crowded column heads. ShopPanelsModel and ShopPanelsView place the shop variant of the
 * panels on a bare window, so its differences can be checked apart from the shop.
 */
#include "heroes/herorecord.h"
#include "heroes/spellpanel.h"
#include "heroes/statspanel.h"
#include "heroes/weaponpanel.h"
#include "heroes/widgets/panelviews.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <array>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// The colour that marks an owned weapon, a bought spell or the current stat level.
const QColor kRed(255, 0, 0);

// The program as main() starts it, in a fresh working folder holding the
// weapon catalogue.
struct Program {
    WorkingDir dir;
    QtWindowManager windows;
    // The catalogue is in place before the first window is loaded.
    Program()
    {
        dir.copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
        registerWindows(windows);
        // Loads the starter window, as main() does; the roster is reached afterwards through
        // windows::Main.
        windows.load(windows::Starter);
    }
    // Views are looked up in the window manager on each call, so each call sees the window
    // currently loaded under that name.
    FormView* roster() const { return windows.view(windows::Main); }
    FormView* creation() const { return windows.view(windows::CTmhero); }
    // "Stwórz" of the first slot, as the player clicks it.
    FormView* openCreation() const
    {
        // GraczM_0 is the first slot's create button on the roster; if it is missing, the result
        // is a null view, which the tests verify.
        auto* create = roster()->findChild<QPushButton*>(u"GraczM_0"_s);
        if (!create)
            return nullptr;
        // A real mouse click, so the roster opens the creation window through its own click
        // handling.
        QTest::mouseClick(create, Qt::LeftButton);
        return creation();
    }
};

// Looks a widget up by type and object name under root. A null root or a miss gives null plus a
// warning naming the widget, so the log shows which one failed.
template <class W> W* get(const QWidget* root, const QString& name)
{
    W* w = root ? root->findChild<W*>(name) : nullptr;
    if (!w)
        qWarning("no widget %s", qPrintable(name));
    return w;
}

// The active WindowText colour, in which a label's text is drawn.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }
// The application palette's ButtonText for this widget, the colour of a name that carries no mark.
QColor buttonText(const QWidget* w) { return QApplication::palette(w).color(QPalette::ButtonText); }

// Typed key by key; QTest's own keyClicks knows only ASCII letters.
void typeText(QWidget* w, const QString& text)
{
    // Key_unknown with the character as event text lets letters such as Ż and Ł reach the line
    // edit.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void clickRow(QListWidget* list, int row)
{
    // Scrolls first, because a row outside the viewport has its visual rectangle outside it too,
    // and the click would miss.
    list->scrollToItem(list->item(row));
    // Clicks the centre of the row's rectangle in viewport coordinates, as a player's click would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Every caption shown in full: a one-line label wide and high enough for
// its text, a wrapped one high enough for all its lines.
QStringList clippedLabels(const QWidget* root)
{
    QStringList clipped;
    // findChildren searches recursively, so labels nested inside frames are included.
    const auto labels = root->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        // Hidden labels, picture labels and empty labels have no caption to clip.
        if (!l->isVisibleTo(root) || !l->pixmap().isNull() || l->text().isEmpty())
            continue;
        // The room for text is the contents rectangle less the label's margin on every side.
        const QRect room = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QFontMetrics fm(l->font());
        // A wrapped label is measured at its own width with a 100000-pixel height, so the height
        // covers all its lines; an unwrapped label needs its full advance on one line.
        const QSize need = l->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text()).size()
            : QSize(fm.horizontalAdvance(l->text()), fm.height());
        // Falling short in either width or height counts; each entry gives the object name
        // followed by the quoted text.
        if (need.width() > room.width() || need.height() > room.height())
            clipped << u"%1 '%2'"_s.arg(l->objectName(), l->text());
    }
    return clipped;
}

// Where a label draws its text, in the coordinates of `root`.
QRect drawnText(const QLabel* l, const QWidget* root)
{
    const QFontMetrics fm(l->font());
    // Places a one-line box of the text's size inside the contents rectangle, using the label's
    // alignment.
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, l->alignment(),
                                           QSize(fm.horizontalAdvance(l->text()), fm.height()), l->contentsRect());
    // The rectangle is shifted from the label's own coordinates into root's.
    return text.translated(l->mapTo(root, QPoint(0, 0)));
}

// The column heads of each weapon list stand apart on one line, with at
// least a few pixels between one head's text and the next.
QStringList crowdedHeads(const QWidget* root)
{
    QStringList crowded;
    // Heads 0 to 3 are taken left to right over one list, and heads 7 down to 4 over the other.
    for (const std::array<int, 4>& heads : {std::array<int, 4>{0, 1, 2, 3}, std::array<int, 4>{7, 6, 5, 4}}) {
        for (int i = 0; i + 1 < 4; ++i) {
            const auto* left = root->findChild<QLabel*>(FormModel::itemName(u"Label6"_s, heads[i]));
            const auto* right = root->findChild<QLabel*>(FormModel::itemName(u"Label6"_s, heads[i + 1]));
            // A missing head counts as crowded. The gap runs from the right edge of one drawn text
            // to the left edge of the next and must be at least 6 pixels.
            if (!left || !right || drawnText(right, root).left() - drawnText(left, root).right() < 6)
                crowded << u"%1 %2"_s.arg(left ? left->text() : u"?"_s, right ? right->text() : u"?"_s);
        }
    }
    return crowded;
}

// The shop's variant of the panels, on a bare window of its own: the shop
// window places the same pieces later.
class ShopPanelsModel final : public FormModel {
public:
    // The three panels are laid out in the constructor body, after every member exists.
    ShopPanelsModel() : FormModel(u"ShopPanels"_s)
    {
        stats_.layOut();
        weapons_.layOut();
        spells_.layOut();
    }

private:
    // Declared before the panels, which are given a reference to it, so it is initialised first.
    PurchaseState state_;
    // Each panel gets the model, the shared purchase state and the shop variant.
    StatsPanel stats_{*this, state_, PanelVariant::Shop};
    WeaponPanel weapons_{*this, state_, PanelVariant::Shop};
    SpellPanel spells_{*this, state_, PanelVariant::Shop};
};

class ShopPanelsView final : public FormView {
public:
    // The view takes the model; model() reaches it again further down.
    ShopPanelsView() : FormView(std::make_unique<ShopPanelsModel>())
    {
        resize(1000, 800);
        // The stats frame goes at the top left, and the spells frame goes 5 pixels below it.
        QFrame* stats = panels::buildStatsFrame(this, PanelVariant::Shop, QPoint(0, 0));
        panels::buildSpellsFrame(this, PanelVariant::Shop, QPoint(0, stats->height() + 5), model());
        // The weapons frame goes at x 400 with width 314, and the equipment frame 5 pixels below
        // it at the same width.
        QFrame* weapons = panels::buildWeaponFrame(this, PanelVariant::Shop, QPoint(400, 0), 314);
        panels::buildEquipmentFrame(this, PanelVariant::Shop, QPoint(400, weapons->height() + 5), 314);
        // Called once all four frames are placed.
        finishLayout();
    }
};

} // namespace

class TestCreationWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test builds any window.
    void initTestCase() { installLook(); }

    // The whole round: roster, purchases of every panel, class, name, save,
    // back to the roster, and a second creation that starts afresh.
    void createHeroFromRoster()
    {
        // Each test builds its own Program, and with it its own working folder and windows.
        Program p;
        FormView* v = p.openCreation();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QVERIFY(!p.roster()->isVisible());
        QCOMPARE(v->objectName(), windows::CTmhero);
        QCOMPARE(v->windowTitle(), u"Tworzenie bohatera"_s);
        // A fixed 914 by 585 window: equal minimum and maximum sizes forbid resizing.
        QCOMPARE(v->size(), QSize(914, 585));
        QCOMPARE(v->minimumSize(), v->maximumSize());
        QCOMPARE(v->windowType(), Qt::Dialog);
        QVERIFY(!(v->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(v->geometry().topLeft(), QPoint(54, 84));

        for (const QString& frame : {u"fstat"_s, u"fbron"_s, u"fczar"_s, u"Frame4"_s, u"Frame5"_s, u"Frame6"_s})
            QVERIFY2(get<QFrame>(v, frame), qPrintable(frame));
        // A grab of the window as drawn: green at the left edge, and grey inside the stats frame,
        // 40 pixels in and 3 down.
        const QImage shot = v->grab().toImage();
        QCOMPARE(shot.pixelColor(2, 300), QColor(0x00, 0x80, 0x00));
        const QPoint inStats = get<QFrame>(v, u"fstat"_s)->geometry().topLeft() + QPoint(40, 3);
        QCOMPARE(shot.pixelColor(inStats), QColor(0xC0, 0xC0, 0xC0));

        auto* points = get<QLabel>(v, u"Ile_jeszcze"_s);
        QVERIFY(points);
        // The window opens with 12 points, and the hero file name hero1.boh is kept in a hidden
        // edit.
        QCOMPARE(points->text(), u"12"_s);
        QCOMPARE(get<QLineEdit>(v, u"Plik"_s)->text(), u"hero1.boh"_s);
        QVERIFY(!get<QLineEdit>(v, u"Plik"_s)->isVisible());
        QVERIFY(get<QRadioButton>(v, u"klasa_0"_s)->isChecked());
        QCOMPARE(get<QRadioButton>(v, u"klasa_9"_s)->text(), u"Złota rączka"_s);
        QCOMPARE(get<QRadioButton>(v, u"klasa_5"_s)->toolTip().replace(u'\n', u' '),
                 u"Satrapa rozpoczyna grę posiadając dodatkowe 4 punkty rozwoju"_s);
        QCOMPARE(get<QLabel>(v, u"Label5_3"_s)->toolTip(), u"Szybkość określa inicjatywę w walce"_s);
        auto* melee = get<QListWidget>(v, u"LBronww"_s);
        QVERIFY(melee);
        // The test catalogue gives ten melee weapons.
        QCOMPARE(melee->count(), 10);
        QCOMPARE(melee->item(0)->text(), u"Nóż"_s);
        QCOMPARE(get<QListWidget>(v, u"Lbronss"_s)->item(0)->text(), u"Łuk"_s);

        // One level of Wytrzymałość: the red mark moves up the row.
        auto* level1 = get<QLabel>(v, u"stat1_0"_s);
        auto* level2 = get<QLabel>(v, u"stat1_1"_s);
        QCOMPARE(textColour(level1), kRed);
        QCOMPARE(textColour(level2), buttonText(level2));
        // One level of Wytrzymałość costs one point, so 12 leaves 11.
        QTest::mouseClick(get<QPushButton>(v, u"PLUS_0"_s), Qt::LeftButton);
        QCOMPARE(textColour(level1), buttonText(level1));
        QCOMPARE(textColour(level2), kRed);
        QCOMPARE(points->text(), u"11"_s);

        // A weapon picked in the list and bought.
        clickRow(melee, 1);
        auto* name = get<QLabel>(v, u"BWnazwa"_s);
        QCOMPARE(name->text(), u"Okuty kij"_s);
        QCOMPARE(textColour(name), buttonText(name));
        bool ok = false;
        // The price is read from the label, so the sums below hold for any fixture price.
        const int price = get<QLabel>(v, u"BWcena"_s)->text().toInt(&ok);
        QVERIFY(ok);
        // A price of at most 7 leaves at least 4 of the 11 points for the spell bought below.
        QVERIFY2(price <= 7, "the fixture's second melee weapon must leave 4 points for a spell");
        QTest::mouseClick(get<QPushButton>(v, u"Kupww"_s), Qt::LeftButton);
        QCOMPARE(textColour(name), kRed);
        // A price of 2, for example, leaves 9.
        QCOMPARE(points->text(), QString::number(11 - price));

        // A spell bought by its name; a board-only spell is greyed and deaf.
        auto* boom = get<ClickLabel>(v, u"Czarn_3"_s);
        QTest::mouseClick(boom, Qt::LeftButton);
        QCOMPARE(textColour(boom), kRed);
        // The spell costs 4: 11 minus the price minus 4 equals 7 minus the price.
        QCOMPARE(points->text(), QString::number(7 - price));
        auto* board = get<ClickLabel>(v, u"Czarn_4"_s);
        QVERIFY(!board->isEnabled());
        // The disabled palette's text colour differs from the active one, so the greying shows.
        QVERIFY(board->palette().color(QPalette::Disabled, QPalette::WindowText) != textColour(board));
        // Greyed, yet drawn: some of its pixels are darker than the panel.
        const QImage greyed = board->grab().toImage();
        // Counts the pixels with lightness below 0xA0 across the grab; more than 10 of them means
        // the name was drawn.
        int darker = 0;
        for (int y = 0; y < greyed.height(); ++y) {
            for (int x = 0; x < greyed.width(); ++x)
                darker += greyed.pixelColor(x, y).lightness() < 0xA0 ? 1 : 0;
        }
        QVERIFY2(darker > 10, "the name of a greyed spell is not drawn");
        QTest::mouseClick(board, Qt::LeftButton);
        // Clicking the disabled label spends nothing.
        QCOMPARE(points->text(), QString::number(7 - price));

        // On the round mark, where a player clicks an option.
        auto* shooter = get<QRadioButton>(v, u"klasa_1"_s);
        QTest::mouseClick(shooter, Qt::LeftButton, {}, QPoint(8, shooter->height() / 2));
        QVERIFY(get<QRadioButton>(v, u"klasa_1"_s)->isChecked());
        QVERIFY(!get<QRadioButton>(v, u"klasa_0"_s)->isChecked());
        auto* nameBox = get<QLineEdit>(v, u"Imie"_s);
        // The name box holds Kosiarz, the name a new creation starts with.
        QCOMPARE(nameBox->text(), u"Kosiarz"_s);
        // Selected first, so the typed text replaces the whole name.
        nameBox->selectAll();
        typeText(nameBox, u"Żmija Łucznik"_s);

        // A guarded pointer turns null once the view is destroyed.
        QPointer<FormView> gone(v);
        QTest::mouseClick(get<QPushButton>(v, u"Save"_s), Qt::LeftButton);
        // The window is unloaded at once, but the view object goes later, so the next check waits
        // for it with QTRY_VERIFY.
        QVERIFY(!p.windows.isLoaded(windows::CTmhero));
        QTRY_VERIFY(gone.isNull());
        QVERIFY(p.roster()->isVisible());
        // The first roster slot now shows '+'.
        QCOMPARE(get<QLabel>(p.roster(), u"Czygra_0"_s)->text(), u"+"_s);

        QVERIFY(p.dir.exists(u"hero1.boh"_s));
        // The remaining points are written with a space on each side; with a price of 2 the line
        // reads ' 5 '.
        const QString remaining = u" %1 "_s.arg(7 - price);
        // The file begins with the name, the points and the class name, on CRLF-separated lines.
        QVERIFY(p.dir.read(u"hero1.boh"_s).startsWith(crlf({u"Żmija Łucznik"_s, remaining, u"Strzelec"_s})));
        const HeroRecord hero = Player_Load(u"hero1.boh"_s);
        // The first stat is at level 2 after one purchase, with value 15, and the current
        // endurance equals that value.
        QCOMPARE(hero.StatLevel[0], qint16(2));
        QCOMPARE(hero.StatValue[0], qint16(15));
        QCOMPARE(hero.CurEndurance, qint16(15));
        // Weapon 0 was owned from the start, and weapon 1 was bought.
        QVERIFY(hero.OwnedWW[0] && hero.OwnedWW[1] && !hero.OwnedWW[2]);
        QVERIFY(hero.SpellBought[3] && !hero.SpellBought[4]);
        QCOMPARE(hero.PercentSS[9], qint16(55));
        QCOMPARE(hero.PercentWW[0], qint16(0));

        // The next creation is a new window: nothing of the first carries over.
        p.windows.show(windows::Main);
        // The roster is shown again, then a second creation is started from the same slot.
        FormView* again = p.openCreation();
        QVERIFY(again);
        QCOMPARE(get<QLabel>(again, u"Ile_jeszcze"_s)->text(), u"12"_s);
        QCOMPARE(get<QLineEdit>(again, u"Imie"_s)->text(), u"Kosiarz"_s);
        QCOMPARE(textColour(get<QLabel>(again, u"stat1_0"_s)), kRed);
        // The weapon name is back to its black design colour, and the spell is no longer red.
        QCOMPARE(textColour(get<QLabel>(again, u"BWnazwa"_s)), QColor(Qt::black));
        QVERIFY(textColour(get<QLabel>(again, u"Czarn_3"_s)) != kRed);
        QVERIFY(get<QRadioButton>(again, u"klasa_0"_s)->isChecked());
    }

    // The hero file reads a name only up to a comma: the window says so and
    // writes nothing.
    void nameWithCommaRefused()
    {
        Program p;
        FormView* v = p.openCreation();
        QVERIFY(v);
        auto* nameBox = get<QLineEdit>(v, u"Imie"_s);
        nameBox->selectAll();
        typeText(nameBox, u"Kos,iarz"_s);
        // The save is blocked: an alert mentioning 'przecinka' appears, no hero file is written,
        // and the creation window stays open over a hidden roster.
        QTest::mouseClick(get<QPushButton>(v, u"Save"_s), Qt::LeftButton);
        auto* alert = v->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        QVERIFY(alert->text().contains(u"przecinka"_s));
        QVERIFY(!p.dir.exists(u"hero1.boh"_s));
        QVERIFY(p.windows.isLoaded(windows::CTmhero));
        QVERIFY(v->isVisible());
        QVERIFY(!p.roster()->isVisible());
    }

    // Fonts as the window was designed, mapped to the installed faces.
    void fonts_data()
    {
        // Each row names a control, the family it resolves to, its point size and its boldness.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        const QString serif = u"Liberation Serif"_s, sans = u"Liberation Sans"_s;
        QTest::newRow("title") << u"Label1"_s << serif << 18.0 << true;
        QTest::newRow("points") << u"Ile_jeszcze"_s << serif << 11.25 << false;
        QTest::newRow("statistic name") << u"Label5_5"_s << serif << 9.0 << false;
        QTest::newRow("level") << u"stat6_4"_s << serif << 9.75 << false;
        QTest::newRow("statistics title") << u"Label4_0"_s << serif << 9.75 << false;
        QTest::newRow("grenade row") << u"Label17"_s << serif << 11.25 << false;
        QTest::newRow("weapons title") << u"Label3"_s << serif << 17.25 << true;
        QTest::newRow("weapon heading") << u"Label7_1"_s << serif << 11.25 << false;
        QTest::newRow("column head") << u"Label6_5"_s << serif << 11.25 << false;
        QTest::newRow("weapon detail") << u"BSopis"_s << serif << 9.75 << false;
        QTest::newRow("spells title") << u"Label4_1"_s << sans << 12.0 << false;
        QTest::newRow("spell") << u"Czarn_9"_s << serif << 9.75 << false;
        QTest::newRow("legend") << u"Label12"_s << serif << 9.75 << false;
        QTest::newRow("equipment title") << u"Label4_2"_s << serif << 12.0 << true;
        QTest::newRow("item") << u"Spec_2"_s << serif << 11.25 << false;
        QTest::newRow("item price") << u"Speccena_2"_s << serif << 11.25 << false;
        QTest::newRow("save title") << u"Label4_3"_s << sans << 12.0 << false;
        QTest::newRow("class title") << u"Label14"_s << serif << 15.75 << true;
        QTest::newRow("class") << u"klasa_8"_s << serif << 11.25 << false;
        QTest::newRow("advice") << u"Label15"_s << serif << 9.75 << false;
    }
    void fonts()
    {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        Program p;
        FormView* v = p.openCreation();
        QVERIFY(v);
        auto* w = get<QWidget>(v, control);
        QVERIFY(w);
        // QFontInfo reports the face actually matched, so the families named are installed ones.
        QCOMPARE(QFontInfo(w->font()).family(), family);
        // The point size is the one requested in the font, not the resolved one.
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
    }

    // Every text shown in full, the longest weapon details of the test
    // catalogue and of the game's own included, and every control inside
    // the window.
    void layoutFits_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("test catalogue") << false;
        QTest::newRow("game catalogue") << true;
    }
    void layoutFits()
    {
        QFETCH(bool, shipped);
        Program p;
        // The game's own catalogue replaces the fixture before the creation window opens and fills
        // its lists.
        if (shipped)
            p.dir.copyGameData(u"bron.cfg"_s);
        FormView* v = p.openCreation();
        QVERIFY(v);
        // The name box uses bold italic at 20.25 points, while the weapon lists keep the
        // application font.
        const QFont nameFont = get<QLineEdit>(v, u"Imie"_s)->font();
        QVERIFY(nameFont.bold() && nameFont.italic() && nameFont.pointSizeF() == 20.25);
        QCOMPARE(QFontInfo(get<QListWidget>(v, u"LBronww"_s)->font()).family(),
                 QFontInfo(QApplication::font()).family());

        // Checked first with the design texts, before any pick.
        QCOMPARE(clippedLabels(v), QStringList());
        QCOMPARE(crowdedHeads(v), QStringList());
        for (const QString& listName : {u"LBronww"_s, u"Lbronss"_s}) {
            auto* list = get<QListWidget>(v, listName);
            for (int row = 0; row < list->count(); ++row) {
                // Every row is picked in turn, because each weapon's details have their own
                // lengths.
                clickRow(list, row);
                QCOMPARE(clippedLabels(v), QStringList());
            }
        }
        const QRect client = v->rect();
        const auto children = v->findChildren<QWidget*>();
        // Every visible descendant, mapped into the window's coordinates, must lie within the
        // client rectangle.
        for (const QWidget* w : children) {
            if (w->isWindow() || !w->isVisibleTo(v))
                continue;
            const QRect r(w->mapTo(v, QPoint(0, 0)), w->size());
            QVERIFY2(client.contains(r), qPrintable(w->objectName()));
        }
        // The window's own pieces stand side by side, never on each other.
        QList<QWidget*> pieces;
        // Only the window's direct children are compared pairwise; nested widgets sit inside their
        // frames.
        for (QObject* o : v->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && w->isVisibleTo(v))
                pieces << w;
        }
        for (int i = 0; i < pieces.size(); ++i)
            for (int j = i + 1; j < pieces.size(); ++j)
                QVERIFY2(!pieces[i]->geometry().intersects(pieces[j]->geometry()),
                         qPrintable(pieces[i]->objectName() + u" / "_s + pieces[j]->objectName()));

        // Two special items a line: 0 and 2, then 1 and 3.
        const auto y = [v](int i) { return get<QLabel>(v, FormModel::itemName(u"Spec"_s, i))->y(); };
        // Special items 0 and 2 share one line, and items 1 and 3 share the line below it.
        QCOMPARE(y(0), y(2));
        QCOMPARE(y(1), y(3));
        QVERIFY(y(1) > y(0));
        // The item prices and the Label13_1 caption have their own fixed colours.
        QCOMPARE(textColour(get<QLabel>(v, u"Speccena_0"_s)), QColor(0x80, 0x40, 0x00));
        QCOMPARE(textColour(get<QLabel>(v, u"Label13_1"_s)), QColor(0x80, 0x00, 0x80));
    }

    // What the shop's copy of the panels leaves out and adds.
    void shopPanels()
    {
        // The shop variant has no MINUS buttons, no PLUS_6 and no sell buttons, but it has PLUS
        // for rows 0 to 5, 7 and 8.
        ShopPanelsView v;
        for (const QWidget* w : v.findChildren<QWidget*>())
            QVERIFY2(!w->objectName().startsWith(u"MINUS"_s), qPrintable(w->objectName()));
        QVERIFY(!v.findChild<QWidget*>(u"PLUS_6"_s));
        QVERIFY(!v.findChild<QWidget*>(u"Sprzedajww"_s));
        QVERIFY(!v.findChild<QWidget*>(u"Sprzedajss"_s));
        for (int i : {0, 1, 2, 3, 4, 5, 7, 8})
            QVERIFY(get<QPushButton>(&v, FormModel::itemName(u"PLUS"_s, i)));

        // Current endurance and magic between the levels and "+", the lives
        // left at the end of the Wcielenia row.
        auto* endurance = get<QLabel>(&v, u"akt_0"_s);
        QVERIFY(endurance);
        // Current endurance reads 50 in green and sits between the twelfth level label and the
        // PLUS_0 button.
        QCOMPARE(endurance->text(), u"50"_s);
        QCOMPARE(textColour(endurance), QColor(0, 128, 0));
        QVERIFY(endurance->x() > get<QLabel>(&v, u"stat1_11"_s)->geometry().right());
        QVERIFY(endurance->geometry().right() < get<QPushButton>(&v, u"PLUS_0"_s)->x());
        // Current magic sits on the stat3 line; the lives count, akt_2, sits after stat7_5 on the
        // stat7 line.
        QCOMPARE(get<QLabel>(&v, u"akt_1"_s)->y(), get<QLabel>(&v, u"stat3_0"_s)->y());
        auto* lives = get<QLabel>(&v, u"akt_2"_s);
        QCOMPARE(lives->y(), get<QLabel>(&v, u"stat7_0"_s)->y());
        QVERIFY(lives->x() > get<QLabel>(&v, u"stat7_5"_s)->geometry().right());

        // Before any purchase, the first level label reads black here.
        QCOMPARE(textColour(get<QLabel>(&v, u"stat1_0"_s)), QColor(Qt::black));
        // In the shop, the stat names and spells resolve to Linux Libertine O.
        QCOMPARE(QFontInfo(get<QLabel>(&v, u"Label5_0"_s)->font()).family(), u"Linux Libertine O"_s);
        QCOMPARE(QFontInfo(get<QLabel>(&v, u"Czarn_0"_s)->font()).family(), u"Linux Libertine O"_s);
        const QFont plus = get<QPushButton>(&v, u"PLUS_7"_s)->font();
        // The PLUS buttons use Liberation Sans at 9.75 points.
        QCOMPARE(QFontInfo(plus).family(), u"Liberation Sans"_s);
        QCOMPARE(plus.pointSizeF(), 9.75);
        QCOMPARE(QFontInfo(get<QLabel>(&v, u"Label4_1"_s)->font()).family(), u"Liberation Sans"_s);
        // The first special item's price reads 7.
        QCOMPARE(get<QLabel>(&v, u"Speccena_0"_s)->text(), u"7"_s);
        QCOMPARE(clippedLabels(&v), QStringList());
        QCOMPARE(crowdedHeads(&v), QStringList());
        // The longest notes a shop weapon can have, shown in full.
        v.model().ctl(u"BWopis"_s).text = WeaponPanel::longestNotes(true, PanelVariant::Shop);
        // The longest notes are written into the model's labels, and render brings the widgets up
        // to date before they are measured.
        v.model().ctl(u"BSopis"_s).text = WeaponPanel::longestNotes(false, PanelVariant::Shop);
        v.render();
        // The ranged notes include the 'wszystkim' note, so the check covers a long text.
        QVERIFY(get<QLabel>(&v, u"BSopis"_s)->text().contains(u"wszystkim"_s));
        QCOMPARE(clippedLabels(&v), QStringList());
    }
};

// Creates a full QApplication, since these tests build, show and click widgets.
QTEST_MAIN(TestCreationWindow)
#include "tst_creationwindow.moc"
