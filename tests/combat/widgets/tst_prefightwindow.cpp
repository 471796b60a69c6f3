/*
 * Drives the pre-fight window end to end through the window manager, inside a working folder that
 * `Folder` fills with a hero file, the monster catalogue, the monster picture (optionally) and the
 * `pref.cfg` hand-over. The main test draws a monster with a scripted generator and checks the
 * window's captions, colours and picture. It then picks a spell and uses an item, and checks that
 * pressing "Zakończ" closes the window and writes the hero file and `fight.cfg`. The other two
 * tests break the folder: a missing or unreachable picture only raises an alert, while a missing
 * hand-over also disables "Zakończ". `get`, `colour`, `linesOf` and `clippedLabels` keep the
 * checks short.
 */
#include "app/registerwindows.h"
#include "catalogues/monsters.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// The shop's hand-over for the hero of the fixture, and the game's own
// catalogue with the picture of monster number 7.
struct Folder {
    WorkingDir dir;
    explicit Folder(bool withPicture = true)
    {
        // The hero is copied under the name that the hand-over's first line gives, so the window
        // finds it through `pref.cfg` alone.
        dir.copyFixture(u"heroes/zlota_raczka.boh"_s, u"hero1.boh"_s);
        dir.copyGameData(u"monsters.cfg"_s);
        if (withPicture)
            dir.copyGameData(u"potwory/07.bmp"_s);
        dir.write(u"pref.cfg"_s, crlf({u"hero1.boh"_s, u" 7 "_s, u" 7 "_s, u"monsters.cfg"_s}));
    }
};

template <class W> W* get(const QWidget* root, const QString& name)
{
    // A null root is handled like a missing child, and the warning names the widget so that a
    // later failed check or crash can be traced back to it.
    W* w = root ? root->findChild<W*>(name) : nullptr;
    if (!w)
        qWarning("no widget %s", qPrintable(name));
    return w;
}

// Only the Active colour group is read, so the inactive and disabled colours are never checked.
QColor colour(const QWidget* w, QPalette::ColorRole role) { return w->palette().color(QPalette::Active, role); }

QStringList linesOf(const QByteArray& bytes)
{
    // Hero and fight files are CRLF text in Windows-1250, for the Polish letters. For "a\r\nb\r\n"
    // the split gives ["a","b",""], and dropping the trailing empty entry leaves ["a","b"]. Input
    // that does not end in CRLF would lose its real last line.
    QStringDecoder dec("windows-1250");
    QStringList lines = QString(dec(bytes)).split(u"\r\n"_s);
    lines.removeLast();
    return lines;
}

// Every visible caption shown in full.
QStringList clippedLabels(const QWidget* root)
{
    QStringList clipped;
    const auto labels = root->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        // Hidden labels, picture labels and empty captions cannot be clipped, so they are skipped.
        if (!l->isVisibleTo(root) || !l->pixmap().isNull() || l->text().isEmpty())
            continue;
        const QFontMetrics fm(l->font());
        // The text is measured as one line. A caption 120 px wide in a 100 px content rect is
        // reported as "name 'text'", and so is a font taller than the rect.
        if (fm.horizontalAdvance(l->text()) > l->contentsRect().width() || fm.height() > l->contentsRect().height())
            clipped << u"%1 '%2'"_s.arg(l->objectName(), l->text());
    }
    return clipped;
}

} // namespace

class TestPrefightWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    void prepareAndStartTheFight()
    {
        Folder folder;
        const QByteArray heroBefore = folder.dir.read(u"hero1.boh"_s);
        const MonsterRecord drawn =
            readMonsters(u"monsters.cfg"_s, MonsterCatalogue::PrefightCapacity).Monsters[6];
        // The generator stays installed only while `g` lives, so the monster draw is repeatable.
        // With it, the test expects the entry at index 6 of the catalogue.
        ScriptedRandom dice({0.0f});
        ScopedGenerator g(dice);
        QtWindowManager windows;
        registerWindows(windows);
        windows.show(windows::Prefight);
        // A `QPointer` turns null when the view is deleted, which is what lets the check after
        // "Zakończ" see that the window is gone.
        QPointer<FormView> v = windows.view(windows::Prefight);
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), u"Przygotowanie przed walką!"_s);
        QCOMPARE(v->size(), QSize(726, 596));
        QVERIFY(!v->findChild<QMessageBox*>(u"alert"_s));

        auto* title = get<QLabel>(v, u"Label1"_s);
        QCOMPARE(title->text(), u"Przygotuj się przed walką !"_s);
        QCOMPARE(colour(title, QPalette::WindowText), QColor(0x00, 0xC0, 0x00));
        QCOMPARE(colour(title, QPalette::Window), QColor(0x40, 0x40, 0x40));
        auto* name = get<QLabel>(v, u"Moname"_s);
        QCOMPARE(name->text(), drawn.Name);
        QCOMPARE(colour(name, QPalette::WindowText), QColor(0x80, 0x40, 0x00));
        QCOMPARE(colour(name, QPalette::Window), QColor(Qt::white));
        QCOMPARE(get<QLabel>(v, u"Monstat_2"_s)->text(), QString::number(drawn.Endurance));
        const QImage picture = get<QLabel>(v, u"Potwór"_s)->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(240, 240));
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 QImage(u"potwory/07.bmp"_s).convertToFormat(QImage::Format_RGB32));
        auto* initiative = get<QLabel>(v, u"label4_5"_s);
        QVERIFY(initiative);
        QCOMPARE(initiative->text(), u"Twoja Inicjatywa"_s);
        QVERIFY(initiative->isVisibleTo(v));
        QVERIFY((initiative->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter);
        QCOMPARE(get<QLabel>(v, u"cur_0"_s)->text(), u"17"_s);
        QCOMPARE(colour(get<QLabel>(v, u"cur_0"_s), QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(colour(get<QLabel>(v, u"cur_1"_s), QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
        auto* log = get<QPlainTextEdit>(v, u"historia"_s);
        QVERIFY(log->isReadOnly());
        QCOMPARE(colour(log, QPalette::Text), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(colour(log, QPalette::Base), QColor(0x80, 0x80, 0x80));
        QVERIFY(!get<QLabel>(v, u"tabak"_s)->isVisibleTo(v));
        // An empty list means every visible caption fits its label.
        QCOMPARE(clippedLabels(v), QStringList());

        // The spell's cost follows the pick.
        auto* spells = get<QComboBox>(v, u"Czary"_s);
        QCOMPARE(spells->count(), 1);
        // No spell is picked at first. The Down key selects the only entry, and the cost field
        // must follow that selection.
        QCOMPARE(spells->currentIndex(), -1);
        spells->setFocus();
        QTest::keyClick(spells, Qt::Key_Down);
        QCOMPARE(get<QLineEdit>(v, u"Koszt"_s)->text(), u"1"_s);

        // The first item is "Rabarbar de'Cur", the only one of its kind.
        auto* items = get<QComboBox>(v, u"Przedmioty"_s);
        QCOMPARE(items->count(), 2);
        items->setFocus();
        QTest::keyClick(items, Qt::Key_Down);
        QCOMPARE(items->currentText(), u"Rabarbar de'Cur"_s);
        // Using the item must log it, raise `cur_0` from 17 to 18, and remove the item from the
        // list, leaving nothing selected.
        QTest::mouseClick(get<QAbstractButton>(v, u"Uzyj"_s), Qt::LeftButton);
        QCOMPARE(log->toPlainText(), u"Spożyłem Rabarbar de'Cur"_s);
        QCOMPARE(get<QLabel>(v, u"cur_0"_s)->text(), u"18"_s);
        QCOMPARE(items->count(), 1);
        QCOMPARE(items->currentIndex(), -1);
        // Effects stay in memory until the window is finished, so the hero file must still match
        // its bytes from before the fight.
        QCOMPARE(folder.dir.read(u"hero1.boh"_s), heroBefore); // nothing written before "Zakończ"

        auto* end = get<QAbstractButton>(v, u"Zakoncz"_s);
        QCOMPARE(end->text(), u"Zakończ"_s);
        QTest::mouseClick(end, Qt::LeftButton);
        // The closed view is deleted by a deferred delete, and without delivering those events `v`
        // would still be non-null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!v);
        QVERIFY(!windows.isLoaded(windows::Prefight));

        // The expected file is rebuilt from the lines before the fight, so only the two edited
        // lines may differ.
        QStringList hero = linesOf(heroBefore);
        hero[3] = u" 18 "_s; // Wytrzymałość at its maximum
        hero[98] = u" 0 "_s; // the last "Rabarbar de'Cur"
        QCOMPARE(folder.dir.read(u"hero1.boh"_s), crlf(hero));
        // Besides the hero file, the drawn monster's name is checked at index 5 and the last line
        // at index 14.
        const QStringList fight = linesOf(folder.dir.read(u"fight.cfg"_s));
        QCOMPARE(fight.size(), 15);
        QCOMPARE(fight[1], u"hero1.boh"_s);
        QCOMPARE(fight[5], drawn.Name);
        QCOMPARE(fight[14], u" 6 "_s);
    }

    // A picture the game cannot show is told about; the preparation goes on.
    // The catalogue checks only the form of its names: a picture folder that
    // is a link leading out of the game folder is refused where it is opened.
    void missingPicture_data()
    {
        QTest::addColumn<bool>("linkedOut");
        QTest::newRow("missing") << false;
        QTest::newRow("folder linked outside") << true;
    }
    void missingPicture()
    {
        QFETCH(bool, linkedOut);
        // No picture is copied, so the "missing" row has nothing at `potwory/07.bmp`.
        Folder folder(false);
        QTemporaryDir outside;
        if (linkedOut) {
            // The real picture, moved out and reached through the link.
            folder.dir.copyGameData(u"potwory/07.bmp"_s);
            // The relative paths rely on the working folder being the current directory; the
            // picture folder is moved out of it.
            QVERIFY(QDir().rename(u"potwory"_s, QDir(outside.path()).filePath(u"potwory"_s)));
            QVERIFY(QFile::link(QDir(outside.path()).filePath(u"potwory"_s), u"potwory"_s));
            // The link must resolve, so that the alert comes from refusing the link and not from a
            // missing file.
            QVERIFY(QFile::exists(u"potwory/07.bmp"_s));
        }
        ScriptedRandom dice({0.0f});
        ScopedGenerator g(dice);
        QtWindowManager windows;
        registerWindows(windows);
        windows.show(windows::Prefight);
        FormView* v = windows.view(windows::Prefight);
        QVERIFY(v);
        auto* box = v->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(box);
        // The alert names the picture with a backslash separator.
        QVERIFY2(box->text().contains(u"potwory\\07.bmp"_s), qPrintable(box->text()));
        // A missing picture still lets the player finish the preparation.
        QVERIFY(get<QAbstractButton>(v, u"Zakoncz"_s)->isEnabled());
    }

    // A broken hand-over: the message names the file, and "Zakończ" is off.
    void missingHandOver()
    {
        Folder folder;
        // The hand-over is removed after `Folder` wrote it, leaving the hero and catalogue in
        // place.
        QVERIFY(QFile::remove(u"pref.cfg"_s));
        ScriptedRandom dice;
        ScopedGenerator g(dice);
        QtWindowManager windows;
        registerWindows(windows);
        windows.show(windows::Prefight);
        FormView* v = windows.view(windows::Prefight);
        QVERIFY(v);
        auto* box = v->findChild<QMessageBox*>(u"alert"_s);
        QVERIFY(box);
        QVERIFY2(box->text().contains(u"pref.cfg"_s), qPrintable(box->text()));
        // Without the hand-over there is nothing to save, so "Zakończ" stays disabled.
        QVERIFY(!get<QAbstractButton>(v, u"Zakoncz"_s)->isEnabled());
    }
};

// `QTEST_MAIN` builds a full `QApplication`, which the widgets under test need.
QTEST_MAIN(TestPrefightWindow)
#include "tst_prefightwindow.moc"
