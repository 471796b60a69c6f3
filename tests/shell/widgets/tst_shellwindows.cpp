/*
 * Drives the shell's windows the way a player would: each test builds a Program, which registers
 * every window and loads the starter in a fresh working folder, then clicks and types through Qt's
 * test helpers. The tests check widget text, geometry, window flags and the files left in the
 * folder. Loading the starter leaves the title and roster windows shown and the starter itself
 * unloaded. All tests share one QApplication, so a window that a test unloads or quits affects
 * only what runs after it.
 */
#include "shell/mainmodel.h"
#include "shell/newgame.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// The program as main() starts it, in a fresh working folder.
struct Program {
    // Declared before the window manager, so it is built first and destroyed last: the windows are
    // torn down while their working folder still exists.
    WorkingDir dir;
    QtWindowManager windows;
    Program()
    {
        // Names must be registered before any of them can be loaded; loading the starter is what
        // opens the title and roster windows.
        registerWindows(windows);
        windows.load(windows::Starter);
    }
    FormView* title() const { return windows.view(windows::Pelmorian); }
    FormView* roster() const { return windows.view(windows::Main); }
    // Returns null and logs the missing name when the view is null or has no child of that type
    // and name, so a failed lookup says which widget was looked for.
    template <class W> W* in(FormView* view, const QString& name) const
    {
        W* w = view ? view->findChild<W*>(name) : nullptr;
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }
};

} // namespace

class TestShellWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // The designed fonts must land on installed fonts that carry Polish letters.
    void fontSubstitutions_data()
    {
        // Each row pairs a family named by the design with the installed family that QFontInfo
        // must report once installLook has set up substitutions.
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::newRow("Times New Roman") << u"Times New Roman"_s << u"Liberation Serif"_s;
        QTest::newRow("Garamond") << u"Garamond"_s << u"Linux Libertine O"_s;
        QTest::newRow("MS Sans Serif") << u"MS Sans Serif"_s << u"Liberation Sans"_s;
        QTest::newRow("MS Serif") << u"MS Serif"_s << u"Liberation Serif"_s;
        QTest::newRow("Lucida Sans Unicode") << u"Lucida Sans Unicode"_s << u"DejaVu Sans"_s;
    }
    void fontSubstitutions()
    {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        const QFont font(designed, 10);
        QCOMPARE(QFontInfo(font).family(), installed);
        // The letters ż and Ł must have glyphs in the resolved font, not just a family match.
        QVERIFY(QFontMetrics(font).inFont(u'ż') && QFontMetrics(font).inFont(u'Ł'));
    }

    void startUp()
    {
        ScriptedRandom dice;
        ScopedGenerator scoped(dice);
        // Building the program runs the whole startup under the scripted generator, so the seed
        // and draw counts below cover all of it.
        Program p;
        // The roster loads once, so the generator is seeded once and not drawn.
        QCOMPARE(dice.seeds.size(), 1);
        QCOMPARE(dice.draws, 0);
        QVERIFY(!p.windows.isLoaded(windows::Starter));
        FormView* title = p.title();
        FormView* roster = p.roster();
        QVERIFY(title && roster);
        QCOMPARE(title->objectName(), windows::Pelmorian);
        QCOMPARE(roster->objectName(), windows::Main);
        QVERIFY(title->isVisible());
        QVERIFY(roster->isVisible());
        // The roster was shown last, after the title, so it is the active window in front.
        QTRY_COMPARE(QApplication::activeWindow(), roster);

        QCOMPARE(title->windowTitle(), u"Pelmorian XP version"_s);
        QCOMPARE(title->windowType(), Qt::Window);
        QCOMPARE(title->size(), QSize(1016, 734));
        const QImage shot = title->grab().toImage();
        // The window is 1016 pixels wide, so x 508 is its middle; at y 500, below the corner
        // pictures, the background must be black.
        QCOMPARE(shot.pixelColor(508, 500), QColor(Qt::black));
        auto* right = p.in<QLabel>(title, u"pics_0"_s);
        auto* left = p.in<QLabel>(title, u"pics_1"_s);
        QVERIFY(right && left);
        QCOMPARE(right->size(), QSize(300, 300));
        QCOMPARE(left->size(), QSize(300, 300));
        // Both corners, each reaching past the window's edges.
        QVERIFY(left->x() < 0 && left->y() < 0);
        QVERIFY(right->geometry().right() > title->width() && right->y() < 0);
        // The ornament is drawn: pale yellow somewhere in the visible corner.
        bool pale = false;
        // Samples the top-left 200 by 200 pixels every 4 pixels, at most 50 by 50 = 2500 points,
        // and stops at the first one with red above 200 and blue below 200.
        for (int y = 0; y < 200 && !pale; y += 4)
            for (int x = 0; x < 200 && !pale; x += 4)
                pale = shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).blue() < 200;
        QVERIFY(pale);

        QCOMPARE(roster->windowTitle(), u"MainGame"_s);
        QCOMPARE(roster->size(), QSize(142, 343));
        // Equal minimum and maximum sizes make the dialog fixed in size.
        QCOMPARE(roster->minimumSize(), roster->maximumSize());
        QCOMPARE(roster->windowType(), Qt::Dialog);
        QVERIFY(!(roster->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        auto* heading = p.in<QLabel>(roster, u"Label1"_s);
        QVERIFY(heading);
        QCOMPARE(heading->text(), u"Bohaterowie graczy"_s);
        QCOMPARE(QFontInfo(heading->font()).family(), u"Liberation Sans"_s);
        QCOMPARE(heading->font().pointSize(), 12);
        QCOMPARE(p.in<QLabel>(roster, u"Label3"_s)->text(), u"Kliknij na nazwie pliku, aby stworzyć bohatera "_s);
        QCOMPARE(p.in<QPushButton>(roster, u"GraczM_3"_s)->text(), u"Stwórz"_s);
        QCOMPARE(p.in<QLineEdit>(roster, u"ile_punktow"_s)->text(), u"12"_s);
        QCOMPARE(p.in<QPushButton>(roster, u"Start"_s)->text(), u"Zacznij"_s);
        // With i from 0 to 3, the hidden fields must hold hero1.boh to hero4.boh, one more than
        // their index.
        for (int i = 0; i < 4; ++i) {
            auto* file = p.in<QLineEdit>(roster, FormModel::itemName(u"gracz"_s, i));
            QVERIFY(file && !file->isVisible());
            QCOMPARE(file->text(), u"hero%1.boh"_s.arg(i + 1));
        }
        QVERIFY(roster->windowIcon().availableSizes().contains(QSize(32, 32)));
        // Startup must not write anything into the working folder.
        QVERIFY(QDir(p.dir.path()).isEmpty());
    }

    void createClickWritesHandOver()
    {
        Program p;
        FormView* roster = p.roster();
        auto* points = p.in<QLineEdit>(roster, u"ile_punktow"_s);
        points->selectAll();
        // After selectAll the typed text replaces the default 12; the leading space is kept and
        // written to the file as typed.
        QTest::keyClicks(points, u" 7"_s);
        QTest::mouseClick(p.in<QPushButton>(roster, u"GraczM_0"_s), Qt::LeftButton);
        QCOMPARE(p.dir.read(u"makehro.cfg"_s), crlf({u"hero1.boh"_s, u" 7"_s}));
        QCOMPARE(p.in<QLabel>(roster, u"Czygra_0"_s)->text(), u"+"_s);
        // Creating hides the roster but keeps it loaded, and the title stays on screen.
        QVERIFY(!roster->isVisible());
        QVERIFY(p.windows.isLoaded(windows::Main));
        QVERIFY(p.title()->isVisible());
    }

    void slotOutOfOrderIgnored()
    {
        Program p;
        FormView* roster = p.roster();
        // Slot 2 is clicked before slot 0 has a hero, so nothing is written, nothing changes and
        // no alert opens.
        QTest::mouseClick(p.in<QPushButton>(roster, u"GraczM_2"_s), Qt::LeftButton);
        QVERIFY(!p.dir.exists(u"makehro.cfg"_s));
        QVERIFY(roster->isVisible());
        QCOMPARE(p.in<QLabel>(roster, u"Czygra_2"_s)->text(), QString());
        QVERIFY(!roster->findChild<QMessageBox*>(u"alert"_s));
    }

    void pointsOutOfRangeAlert()
    {
        Program p;
        FormView* roster = p.roster();
        auto* points = p.in<QLineEdit>(roster, u"ile_punktow"_s);
        points->selectAll();
        // 40000 is above 32767, the top of the range the alert names.
        QTest::keyClicks(points, u"40000"_s);
        QTest::mouseClick(p.in<QPushButton>(roster, u"GraczM_0"_s), Qt::LeftButton);
        auto* alert = roster->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(alert);
        QVERIFY(alert->isVisible());
        // The alert is not modal, so the test goes on without a dialog loop holding it.
        QVERIFY(!alert->isModal());
        QCOMPARE(alert->windowTitle(), windows::Pelmorian);
        QCOMPARE(alert->icon(), QMessageBox::Warning);
        QCOMPARE(alert->text(), u"Liczba punktów startowych musi leżeć między -32768\u00A0a\u00A032767."_s);
        // Once the view shows the alert, the model's pending alert text is cleared.
        QVERIFY(roster->model().alert().isEmpty());
        QVERIFY(!p.dir.exists(u"makehro.cfg"_s));
        QVERIFY(roster->isVisible());
        QCOMPARE(p.in<QLabel>(roster, u"Czygra_0"_s)->text(), QString());
        QCOMPARE(points->text(), u"40000"_s);
    }

    // "Zacznij" unloads the roster from inside its own click; the shop is not
    // built yet, so nothing else opens.
    void startUnloadsRoster()
    {
        Program p;
        FormView* roster = p.roster();
        QTest::mouseClick(p.in<QPushButton>(roster, u"GraczM_0"_s), Qt::LeftButton);
        p.windows.show(windows::Main);
        p.dir.write(u"hero1.boh"_s, QByteArray()); // as creation saves him
        // The hero file exists and is reported saved before Start, so the start goes ahead and
        // writes gra.cfg and sklep.cfg.
        NewGame::heroSaved(u"hero1.boh"_s);
        QPointer<FormView> old(roster);
        QTest::mouseClick(p.in<QPushButton>(roster, u"Start"_s), Qt::LeftButton);
        QVERIFY(!p.windows.isLoaded(windows::Main));
        QVERIFY(p.dir.exists(u"gra.cfg"_s));
        QVERIFY(p.dir.exists(u"sklep.cfg"_s));
        // The roster is not destroyed inside its own click; QTRY_VERIFY keeps processing events
        // until the guarded pointer goes null.
        QTRY_VERIFY(old.isNull());
    }

    // A window closed by its frame is unloaded without a handler; showing it
    // again loads it afresh.
    void frameCloseUnloads()
    {
        Program p;
        FormView* roster = p.roster();
        QTest::mouseClick(p.in<QPushButton>(roster, u"GraczM_0"_s), Qt::LeftButton);
        p.windows.show(windows::Main);
        // close() returning true means the close was accepted.
        QVERIFY(roster->close());
        QVERIFY(!p.windows.isLoaded(windows::Main));
        QVERIFY(p.title()->isVisible());
        p.windows.show(windows::Main);
        // The reloaded roster starts empty, so the earlier creation mark is not carried over.
        QCOMPARE(p.in<QLabel>(p.roster(), u"Czygra_0"_s)->text(), QString());
    }

    // Kept last: it ends the application's event loop for good.
    void closingTitleQuits()
    {
        Program p;
        QTest::mouseClick(p.in<QPushButton>(p.roster(), u"GraczM_0"_s), Qt::LeftButton);
        // Removed so that the folder can be checked empty at the end.
        QFile::remove(p.dir.path() + u"/makehro.cfg"_s);
        p.windows.show(windows::Main);

        QEventLoop loop;
        // The close runs from inside loop.exec(); quitting the application ends that loop with 0,
        // while the 5 second timer ends it with 99, so a hang fails the comparison instead of
        // blocking.
        QTimer::singleShot(0, p.title(), [&p] { p.title()->close(); });
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(p.windows.quitRequested());
        QVERIFY(!p.windows.isLoaded(windows::Pelmorian));
        QVERIFY(!p.windows.isLoaded(windows::Main));
        // No top-level widget may remain visible after the quit.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(!w->isVisible());
        QVERIFY(QDir(p.dir.path()).isEmpty());
    }
};

// Creates the QApplication and runs the slots in declaration order.
QTEST_MAIN(TestShellWindows)
#include "tst_shellwindows.moc"
