#include "app/registerwindows.h"
#include "heroes/herorecord.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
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
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

const QColor kRed(255, 0, 0);

// Matches the number fields of the config files: a leading space for zero and up, always a
// trailing space, so 1 gives " 1 " and -5 gives "-5 ".
QString num(int v) { return (v >= 0 ? u" "_s : QString()) + QString::number(v) + u' '; }

// A hero as creation leaves him, with points to spend and one fight behind.
HeroRecord visitor()
{
    HeroRecord h;
    h.Imie = u"Żmija Łucznik"_s;
    h.Points = 20;
    h.HeroClass = u"Strzelec"_s;
    h.CurEndurance = 9;
    h.CurMagic = 2;
    h.StatLevel = {2, 1, 1, 1, 1, 1, 2};
    h.StatValue = {15, 0, 2, 6, 1};
    h.DamageMod = DamageModForLevel(1);
    h.Lives = 2;
    h.OwnedWW[0] = h.OwnedSS[0] = true;
    h.PercentSS.fill(55);
    h.TurnNumber = 2;
    h.Kills[3] = 1;
    return h;
}

// What the pre-fight window finds on disk when it loads.
struct PrefightSaw {
    // These statics outlive each test function, so Program resets them; otherwise a pre-fight load
    // in one test would leak into the next.
    static inline QByteArray pref, hero;
    static inline int loads = 0;
};

class PrefightStandIn final : public FormModel {
public:
    PrefightStandIn() : FormModel(windows::Prefight) {}
    void Form_Load() override
    {
        // Counts loads, so a test can tell that none took place or that exactly one did.
        ++PrefightSaw::loads;
        // Relative names, read from the process's current directory at the moment of loading.
        QFile pref(u"pref.cfg"_s), hero(u"hero1.boh"_s);
        // A file that cannot be opened records an empty array, which never equals the expected
        // contents.
        PrefightSaw::pref = pref.open(QIODevice::ReadOnly) ? pref.readAll() : QByteArray();
        PrefightSaw::hero = hero.open(QIODevice::ReadOnly) ? hero.readAll() : QByteArray();
    }
};

class PrefightStandInView final : public FormView {
public:
    PrefightStandInView() : FormView(std::make_unique<PrefightStandIn>()) { finishLayout(); }
};

// The program's windows in a fresh working folder holding a visitor for the
// shop; the pre-fight window is a stand-in that records what it found.
struct Program {
    WorkingDir dir;
    QtWindowManager windows;
    explicit Program(int mode = 1)
    {
        dir.copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
        dir.write(u"sklep.cfg"_s, crlf({u"hero1.boh"_s, num(mode)}));
        Player_Save(u"hero1.boh"_s, visitor());
        registerWindows(windows);
        windows.registerWindow(windows::Prefight, [](QtWindowManager&) { return new PrefightStandInView; });
        PrefightSaw::pref.clear();
        PrefightSaw::hero.clear();
        PrefightSaw::loads = 0;
    }
    FormView* openShop()
    {
        // show loads the window if needed; view then returns the loaded FormView, or nullptr if
        // none is loaded.
        windows.show(windows::CTsklep);
        return windows.view(windows::CTsklep);
    }
};

template <class W> W* get(const QWidget* root, const QString& name)
{
    W* w = root ? root->findChild<W*>(name) : nullptr;
    if (!w)
        qWarning("no widget %s", qPrintable(name));
    return w;
}

QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }

void clickRow(QListWidget* list, int row)
{
    // Scrolls first, because visualItemRect of a row outside the viewport lies outside it and the
    // click would miss.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QStringList clippedLabels(const QWidget* root)
{
    QStringList clipped;
    const auto labels = root->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        // Hidden labels, picture labels and empty labels are skipped, as they cannot clip text.
        if (!l->isVisibleTo(root) || !l->pixmap().isNull() || l->text().isEmpty())
            continue;
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        // Word-wrapped text is measured at the label's width in a very tall box, so only height
        // can overflow; other text is one line, e.g. 120 px of text in a 100 px wide label is
        // reported.
        const QSize need = l->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text()).size()
            : QSize(fm.horizontalAdvance(l->text()), fm.height());
        if (need.width() > room.width() || need.height() > room.height())
            clipped << u"%1 '%2'"_s.arg(l->objectName(), l->text());
    }
    return clipped;
}

// Object names of every shown top-level widget; an empty list means no window remains visible.
QStringList visibleTopLevels()
{
    QStringList names;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            names << w->objectName();
    }
    return names;
}

} // namespace

class TestShopWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // A visit as a player makes it: look, buy in each panel, leave for a
    // fight. Both files are on disk before the pre-fight window loads, and
    // the shop is gone.
    void visitAndLeave()
    {
        Program p;
        FormView* v = p.openShop();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->objectName(), windows::CTsklep);
        QCOMPARE(v->windowTitle(), u"Sklep "_s);
        QCOMPARE(v->size(), QSize(796, 585));
        QCOMPARE(v->minimumSize(), v->maximumSize());
        QCOMPARE(v->windowType(), Qt::Dialog);
        QVERIFY(!(v->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        auto* points = get<QLabel>(v, u"Ile_jeszcze"_s);
        QCOMPARE(points->text(), u"20"_s);
        QCOMPARE(get<QLineEdit>(v, u"Imie"_s)->text(), u"Żmija Łucznik"_s);
        QVERIFY(get<QLineEdit>(v, u"Imie"_s)->isReadOnly());
        QCOMPARE(get<QLabel>(v, u"Tura"_s)->text(), u"2"_s);
        QCOMPARE(get<QLabel>(v, u"akt_0"_s)->text(), u"9"_s);
        QVERIFY(!get<QLineEdit>(v, u"Plik"_s)->isVisible());
        QVERIFY(!get<QPushButton>(v, u"Save"_s)->isVisible());
        QCOMPARE(get<QPushButton>(v, u"w8"_s)->text(), u"Mocarze"_s);
        QCOMPARE(get<QPushButton>(v, u"w12"_s)->text(), u"Tron Królów"_s);
        // Marks are counted from 0, so StatLevel[0] = 2 puts the red mark on stat1_1.
        QCOMPARE(textColour(get<QLabel>(v, u"stat1_1"_s)), kRed);
        QCOMPARE(textColour(get<QLabel>(v, u"stat1_0"_s)), QColor(Qt::black));

        // Raising the first stat costs 2 points (20 to 18) and moves the mark from stat1_1 to
        // stat1_2; the saved record below shows its level 2→3 and value 15→18.
        QTest::mouseClick(get<QPushButton>(v, u"PLUS_0"_s), Qt::LeftButton);
        QCOMPARE(textColour(get<QLabel>(v, u"stat1_2"_s)), kRed);
        QCOMPARE(points->text(), u"18"_s);
        auto* ranged = get<QListWidget>(v, u"Lbronss"_s);
        QCOMPARE(ranged->count(), 10);
        clickRow(ranged, 2);
        QCOMPARE(get<QLabel>(v, u"BSnazwa"_s)->text(), u"Strzelba"_s);
        QCOMPARE(get<QLabel>(v, u"BSopis"_s)->text(), u"Zadaje wszystkim przeciwnikom. "_s);
        // Buying the selected ranged weapon takes 5 points, 18 to 13.
        QTest::mouseClick(get<QPushButton>(v, u"Kupss"_s), Qt::LeftButton);
        QCOMPARE(textColour(get<QLabel>(v, u"BSnazwa"_s)), kRed);
        QCOMPARE(points->text(), u"13"_s);
        QTest::mouseClick(get<ClickLabel>(v, u"Czarn_7"_s), Qt::LeftButton);
        QCOMPARE(textColour(get<QLabel>(v, u"Czarn_7"_s)), kRed);
        QTest::mouseClick(get<ClickLabel>(v, u"Spec_0"_s), Qt::LeftButton);
        // The spell and the special item together take the remaining 10 points, 13 to 3.
        QCOMPARE(points->text(), u"3"_s);
        // Buying writes no file yet; pref.cfg appears only on leaving.
        QVERIFY(!p.dir.exists(u"pref.cfg"_s));

        QPointer<FormView> gone(v);
        QTest::mouseClick(get<QPushButton>(v, u"w8"_s), Qt::LeftButton);
        QVERIFY(!p.windows.isLoaded(windows::CTsklep));
        QVERIFY(!v->isVisible());
        QTRY_VERIFY(gone.isNull());
        // Exactly one load happened, and it saw the bytes compared below, which proves both files
        // were written before Prefight loaded.
        QCOMPARE(PrefightSaw::loads, 1);
        QVERIFY(p.windows.view(windows::Prefight)->isVisible());

        const QByteArray pref = crlf({u"hero1.boh"_s, u" 27 "_s, u" 33 "_s, u"monsters.cfg"_s});
        QCOMPARE(PrefightSaw::pref, pref);
        QCOMPARE(p.dir.read(u"pref.cfg"_s), pref);
        HeroRecord want = visitor();
        want.Points = 3;
        want.StatLevel[0] = 3;
        want.StatValue[0] = 18;
        want.OwnedSS[2] = true;
        want.SpellBought[7] = true;
        want.SpecialBought[0] = true;
        // Leaving by a destination advances the turn from 2 to 3 in the saved hero.
        want.TurnNumber = 3;
        const QByteArray hero = heroFileBytes(want, u"hero1.boh"_s);
        QCOMPARE(PrefightSaw::hero, hero);
        QCOMPARE(p.dir.read(u"hero1.boh"_s), hero);
    }

    // The frame's close box loses the visit: nothing written, nothing opened.
    void closingLosesTheVisit()
    {
        Program p;
        FormView* v = p.openShop();
        QVERIFY(v);
        // Kept to prove that closing leaves the hero file byte for byte unchanged.
        const QByteArray before = p.dir.read(u"hero1.boh"_s);
        QTest::mouseClick(get<QPushButton>(v, u"PLUS_7"_s), Qt::LeftButton);
        QCOMPARE(get<QLabel>(v, u"wyp_0"_s)->text(), u"1"_s);
        QPointer<FormView> gone(v);
        QVERIFY(v->close());
        QVERIFY(!p.windows.isLoaded(windows::CTsklep));
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(p.dir.read(u"hero1.boh"_s), before);
        QVERIFY(!p.dir.exists(u"pref.cfg"_s));
        QCOMPARE(PrefightSaw::loads, 0);
        // Not even the pre-fight window opened: nothing stays on screen.
        QCOMPARE(visibleTopLevels(), QStringList());

        // The next visit reads the file again, not the lost purchase.
        FormView* again = p.openShop();
        QCOMPARE(get<QLabel>(again, u"wyp_0"_s)->text(), u"0"_s);
        QCOMPARE(get<QLabel>(again, u"Ile_jeszcze"_s)->text(), u"20"_s);
    }

    void brokenHeroFile()
    {
        Program p;
        // A two-line hero file, too short to read as a hero, which the alert must name.
        p.dir.write(u"hero1.boh"_s, crlf({u"Krótki"_s, u" 3 "_s}));
        FormView* v = p.openShop();
        QVERIFY(v);
        auto* alert = v->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        QVERIFY2(alert->text().contains(u"hero1.boh"_s), qPrintable(alert->text()));
        QVERIFY(!get<QPushButton>(v, u"w1"_s)->isEnabled());
        // A click on a disabled button does nothing, so the shop stays loaded and no pref.cfg is
        // written.
        QTest::mouseClick(get<QPushButton>(v, u"w1"_s), Qt::LeftButton);
        QVERIFY(p.windows.isLoaded(windows::CTsklep));
        QVERIFY(!p.dir.exists(u"pref.cfg"_s));
    }

    void offers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // The mode is written into sklep.cfg by Program(mode); the panels listed as shown must be
        // visible and those listed as hidden must not.
        QTest::newRow("1") << 1 << QStringList{u"fbron"_s, u"fstat"_s, u"fczar"_s} << QStringList{};
        QTest::newRow("2") << 2 << QStringList{u"fstat"_s} << QStringList{u"fbron"_s, u"fczar"_s};
        QTest::newRow("3") << 3 << QStringList{u"fczar"_s} << QStringList{u"fbron"_s, u"fstat"_s};
        QTest::newRow("4") << 4 << QStringList{u"fbron"_s} << QStringList{u"fstat"_s, u"fczar"_s};
    }

    // Each offer shows whole panels only, every text in full and every
    // control inside the window, the pieces side by side.
    void offers()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Program p(mode);
        FormView* v = p.openShop();
        QVERIFY(v);
        // Frame4 and Frame5 are expected in every mode.
        for (const QString& frame : shown + QStringList{u"Frame4"_s, u"Frame5"_s})
            QVERIFY2(get<QFrame>(v, frame)->isVisible(), qPrintable(frame));
        for (const QString& frame : hidden)
            QVERIFY2(!get<QFrame>(v, frame)->isVisible(), qPrintable(frame));

        QVERIFY2(clippedLabels(v).isEmpty(), qPrintable(clippedLabels(v).join(u", "_s)));
        if (shown.contains(u"fbron"_s)) {
            for (const QString& listName : {u"LBronww"_s, u"Lbronss"_s}) {
                auto* list = get<QListWidget>(v, listName);
                for (int row = 0; row < list->count(); ++row) {
                    // Selecting each row swaps in that weapon's name and description, so clipping
                    // is checked again for every row.
                    clickRow(list, row);
                    QVERIFY2(clippedLabels(v).isEmpty(), qPrintable(clippedLabels(v).join(u", "_s)));
                }
            }
        }
        const QRect client = v->rect();
        QList<QWidget*> pieces;
        for (QWidget* w : v->findChildren<QWidget*>()) {
            if (w->isWindow() || !w->isVisibleTo(v))
                continue;
            // Each visible non-window descendant, mapped to window coordinates, must fit inside
            // the window; the message gives the widget's bottom edge.
            QVERIFY2(client.contains(QRect(w->mapTo(v, QPoint(0, 0)), w->size())), qPrintable(u"%1 bottom %2"_s.arg(w->objectName()).arg(w->mapTo(v, QPoint(0, w->height())).y())));
            // Only direct children are compared pairwise, since widgets nested in a frame always
            // lie inside that frame.
            if (w->parentWidget() == v)
                pieces << w;
        }
        for (int i = 0; i < pieces.size(); ++i)
            for (int j = i + 1; j < pieces.size(); ++j)
                QVERIFY2(!pieces[i]->geometry().intersects(pieces[j]->geometry()),
                         qPrintable(pieces[i]->objectName() + u" / "_s + pieces[j]->objectName()));
    }

    void looks_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        // The rows for stat4_0 and w4 pass an invalid colour, which makes the test skip the colour
        // check for them.
        QTest::addColumn<QColor>("colour"); // invalid: not checked
        const QString garamond = u"Linux Libertine O"_s;
        const QColor yellow(0xFF, 0xFF, 0x00);
        QTest::newRow("title") << u"Label1"_s << u"Liberation Sans"_s << 13.5 << true << QColor(Qt::black);
        QTest::newRow("points head") << u"Label2"_s << garamond << 9.75 << false << QColor(Qt::black);
        QTest::newRow("points") << u"Ile_jeszcze"_s << garamond << 12.0 << false << QColor(Qt::black);
        QTest::newRow("turn head") << u"Label15"_s << garamond << 11.25 << false << QColor(Qt::black);
        QTest::newRow("turn") << u"Tura"_s << garamond << 12.0 << false << yellow;
        QTest::newRow("notice") << u"Label14"_s << u"Liberation Serif"_s << 12.0 << false << yellow;
        QTest::newRow("level") << u"stat4_0"_s << garamond << 9.75 << false << QColor();
        QTest::newRow("current") << u"akt_1"_s << garamond << 9.75 << false << QColor(0x00, 0x80, 0x00);
        QTest::newRow("item price") << u"Speccena_2"_s << garamond << 11.25 << false << QColor(0x80, 0x40, 0x00);
        QTest::newRow("destination") << u"w4"_s << garamond << 9.75 << false << QColor();
    }
    void looks()
    {
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        Program p;
        FormView* v = p.openShop();
        auto* w = get<QWidget>(v, control);
        QVERIFY(w);
        // QFontInfo gives the family actually resolved, so a font missing from the system fails
        // here even if the requested name matches.
        QCOMPARE(QFontInfo(w->font()).family(), family);
        QCOMPARE(w->font().pointSizeF(), points);
        QCOMPARE(w->font().bold(), bold);
        if (colour.isValid())
            QCOMPARE(textColour(w), colour);
    }

    void colours()
    {
        Program p;
        FormView* v = p.openShop();
        QVERIFY(v);
        const QImage shot = v->grab().toImage();
        QCOMPARE(shot.pixelColor(2, 300), QColor(0x00, 0x80, 0x00));
        // fstat's geometry is in its parent's coordinates, which match the window grab only while
        // fstat is a direct child of the window.
        const QPoint inStats = get<QFrame>(v, u"fstat"_s)->geometry().topLeft() + QPoint(40, 3);
        QCOMPARE(shot.pixelColor(inStats), QColor(0xC0, 0xC0, 0xC0));
        auto* name = get<QLineEdit>(v, u"Imie"_s);
        QCOMPARE(name->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0x00));
        QCOMPARE(name->font().pointSizeF(), 18.0);
        QVERIFY(name->font().bold() && name->font().italic());
        for (int i = 0; i < 5; ++i) {
            auto* pic = get<QLabel>(v, FormModel::itemName(u"pics"_s, i));
            QCOMPARE(pic->palette().color(QPalette::Window), QColor(0xFF, 0x00, 0x00));
            QVERIFY(!pic->pixmap().isNull());
        }
        // Four pictures are tall rectangles or one wide one, and the last is square.
        const QList<QSize> sizes{{73, 145}, {145, 73}, {73, 145}, {73, 145}, {105, 105}};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(get<QLabel>(v, FormModel::itemName(u"pics"_s, i))->size(), sizes[i]);
        QCOMPARE(get<QPushButton>(v, u"Heroshow"_s)->size(), QSize(103, 30));
    }
};

QTEST_MAIN(TestShopWindow)
#include "tst_shopwindow.moc"
