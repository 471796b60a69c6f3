/*
 * Tests the hero sheet window as the program opens it. Each test builds a Program that writes a
 * game folder and loads the starter window through the registered window manager. It then calls
 * openHeroSheet and inspects the FormView registered under windows::FHero. The tests check the
 * layout, fonts and colours, that a second opening leaves a single sheet read again from the file,
 * and that both close paths unload the sheet. They also check that a missing monsters.cfg gives an
 * empty sheet with an alert naming that file. Widgets are looked up by object name through get.
 */
#include "heroes/herorecord.h"
#include "heroes/heroshow.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

const QColor kYellow(0xFF, 0xFF, 0x00);

// The sheet's lists come from these fields: PercentWW filled with 45 and OwnedWW[0] give "Nóż
// (+45%)", OwnedSS[0] with PercentSS left alone gives "Łuk (+0%)", and the single kill at index 44
// is the one "Król Zagłady (1)" row.
HeroRecord hero(const QString& name)
{
    HeroRecord h;
    h.Imie = name;
    h.HeroClass = u"Wojownik"_s;
    h.StatLevel = {1, 1, 1, 1, 1, 1, 1};
    h.StatValue = {12, 0, 2, 6, 1};
    h.CurEndurance = 12;
    h.CurMagic = 2;
    h.DamageMod = DamageModForLevel(1);
    h.Lives = 1;
    h.OwnedWW[0] = h.OwnedSS[0] = true;
    h.PercentWW.fill(45);
    h.Kills[44] = 1;
    h.TurnNumber = 1;
    return h;
}

// The program as main() starts it, in a game folder where hero1.boh is the
// hero whose turn it is.
struct Program {
    // dir is declared before windows, so it is built first and destroyed last; the windows are
    // torn down while the folder still exists.
    WorkingDir dir;
    QtWindowManager windows;
    Program()
    {
        // Written with CRLF line ends; the second line names hero1.boh as the hero file.
        dir.write(u"gra.cfg"_s, crlf({u" 1 "_s, u"hero1.boh"_s}));
        dir.copyFixture(u"panels/bron.cfg"_s, u"bron.cfg"_s);
        dir.copyGameData(u"monsters.cfg"_s);
        Player_Save(u"hero1.boh"_s, hero(u"Żmija"_s));
        // Every file is written before the windows are registered and the starter is loaded, so
        // anything read at load time finds them on disk.
        registerWindows(windows);
        windows.load(windows::Starter);
    }
    FormView* sheet() const { return windows.view(windows::FHero); }
    // The sheets that exist, loaded or waiting for their deletion.
    int sheets() const
    {
        // allWidgets still lists views that were unloaded but not yet deleted, so a count above 1
        // exposes a sheet that was hidden but not replaced.
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += w->objectName() == windows::FHero && qobject_cast<FormView*>(w) ? 1 : 0;
        return n;
    }
};

template <class W> W* get(const QWidget* root, const QString& name)
{
    // A missing name gives a warning and nullptr, so the calling test fails at its next check
    // instead of going on silently.
    W* w = root ? root->findChild<W*>(name) : nullptr;
    if (!w)
        qWarning("no widget %s", qPrintable(name));
    return w;
}

// Reads the Active WindowText role of the palette, the colour a label draws its text with, rather
// than sampling rendered pixels.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }

} // namespace

class TestHeroSheetWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    void layout()
    {
        Program p;
        openHeroSheet(p.windows);
        FormView* v = p.sheet();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->windowTitle(), u"Bohater"_s);
        QCOMPARE(v->size(), QSize(620, 276));
        // Equal minimum and maximum sizes make the window fixed-size.
        QCOMPARE(v->minimumSize(), v->maximumSize());
        QCOMPARE(v->windowType(), Qt::Dialog);
        QVERIFY(!(v->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The sheet's native window is transient for the main Pelmorian window, so it stays above
        // it.
        QCOMPARE(v->windowHandle()->transientParent(), p.windows.view(windows::Pelmorian)->windowHandle());
        const QImage shot = v->grab().toImage();
        QCOMPARE(shot.pixelColor(3, 272), QColor(0x00, 0x40, 0x40));

        auto* name = get<QLabel>(v, u"Imie"_s);
        QCOMPARE(name->text(), u"Żmija"_s);
        QCOMPARE(QFontInfo(name->font()).family(), u"Linux Libertine O"_s);
        QCOMPARE(name->font().pointSizeF(), 21.75);
        QCOMPARE(textColour(name), kYellow);
        auto* klasa = get<QLabel>(v, u"klasa"_s);
        QCOMPARE(klasa->text(), u"Wojownik"_s);
        QVERIFY(klasa->font().bold());
        QCOMPARE(textColour(klasa), QColor(0xFF, 0x00, 0x00));
        QCOMPARE(get<QLabel>(v, u"pstatl_0"_s)->text(), u"Wytrzymałość"_s);
        QCOMPARE(textColour(get<QLabel>(v, u"pstatl_3"_s)), QColor(0x00, 0xFF, 0x00));
        auto* modifier = get<QLabel>(v, u"Pstat_5"_s);
        QCOMPARE(modifier->text(), u" 1k 4"_s);
        QCOMPARE(modifier->font().pointSizeF(), 11.25);
        QCOMPARE(textColour(modifier), kYellow);
        QCOMPARE(get<QLabel>(v, u"Label1"_s)->text(), u"Posiadane bronie :"_s);
        QCOMPARE(get<QLabel>(v, u"Label2"_s)->text(), u"Pokonane Stwory:"_s);

        auto* weapons = get<QListWidget>(v, u"Bron"_s);
        QCOMPARE(weapons->count(), 2);
        QCOMPARE(weapons->item(0)->text(), u"Nóż (+45%)"_s);
        QCOMPARE(weapons->item(1)->text(), u"Łuk (+0%)"_s);
        QCOMPARE(weapons->palette().color(QPalette::Base), QColor(0x00, 0x80, 0x00));
        QCOMPARE(weapons->palette().color(QPalette::Text), kYellow);
        QCOMPARE(weapons->font().pointSizeF(), 9.75);
        auto* monsters = get<QListWidget>(v, u"Stwory"_s);
        QCOMPARE(monsters->count(), 1);
        QCOMPARE(monsters->item(0)->text(), u"Król Zagłady (1)"_s);

        // The close button's face is our yellow-orange "Koniec" plaque.
        auto* close = get<PictureButton>(v, u"HeroClose"_s);
        // get may return nullptr, and the size and grab below would dereference it.
        QVERIFY(close);
        QCOMPARE(close->size(), QSize(103, 30));
        const QColor plaque = close->grab().toImage().pixelColor(6, 15);
        // Loose bounds on the sampled pixel accept small shifts in the rendered orange; the colour
        // name is printed when it fails.
        QVERIFY2(plaque.red() > 220 && plaque.green() > 130 && plaque.blue() < 90, qPrintable(plaque.name()));
        QVERIFY(close->geometry().left() > name->geometry().left());
        QVERIFY(close->y() < klasa->y());
    }

    // A second opening while the sheet is up leaves one sheet, read afresh.
    void secondOpeningReadsAfresh()
    {
        Program p;
        openHeroSheet(p.windows);
        QPointer<FormView> first(p.sheet());
        HeroRecord changed = hero(u"Drugi"_s);
        // Dropping the first melee weapon moves "Łuk (+0%)" to row 0, which proves the list was
        // rebuilt from the rewritten file.
        changed.OwnedWW[0] = false;
        Player_Save(u"hero1.boh"_s, changed);
        openHeroSheet(p.windows);
        // The old view is deleted later from the event loop, so the check is polled until the
        // pointer clears.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(p.sheets(), 1);
        QCOMPARE(get<QLabel>(p.sheet(), u"Imie"_s)->text(), u"Drugi"_s);
        QCOMPARE(get<QListWidget>(p.sheet(), u"Bron"_s)->item(0)->text(), u"Łuk (+0%)"_s);
    }

    // "Koniec" and the frame's close button both unload the sheet.
    void closing()
    {
        Program p;
        openHeroSheet(p.windows);
        QPointer<FormView> sheet(p.sheet());
        QTest::mouseClick(get<QAbstractButton>(sheet, u"HeroClose"_s), Qt::LeftButton);
        // The manager reports the sheet unloaded at once, while the widget itself goes away later,
        // as the following poll shows.
        QVERIFY(!p.windows.isLoaded(windows::FHero));
        QTRY_VERIFY(sheet.isNull());

        openHeroSheet(p.windows);
        sheet = p.sheet();
        // close() returns true only when the close event is accepted, so a refused close fails
        // here.
        QVERIFY(sheet->close());
        QVERIFY(!p.windows.isLoaded(windows::FHero));
        QTRY_VERIFY(sheet.isNull());
        QVERIFY(p.windows.view(windows::Pelmorian)->isVisible());
    }

    // A broken file: the sheet opens without a hero and says which file.
    void brokenCatalogueIsNamed()
    {
        Program p;
        // Removes the copy that Program made, so loading the monster catalogue fails.
        QVERIFY(QFile::remove(p.dir.path() + u"/monsters.cfg"_s));
        openHeroSheet(p.windows);
        FormView* v = p.sheet();
        QVERIFY(v && v->isVisible());
        auto* alert = v->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(alert && alert->isVisible());
        QVERIFY(alert->text().contains(u"monsters.cfg"_s));
        QCOMPARE(get<QLabel>(v, u"Imie"_s)->text(), QString());
        QCOMPARE(get<QListWidget>(v, u"Stwory"_s)->count(), 0);
        QTest::mouseClick(get<QAbstractButton>(v, u"HeroClose"_s), Qt::LeftButton);
        QVERIFY(!p.windows.isLoaded(windows::FHero));
    }
};

QTEST_MAIN(TestHeroSheetWindow)
#include "tst_herosheetwindow.moc"
