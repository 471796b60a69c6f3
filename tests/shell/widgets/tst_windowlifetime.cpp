#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <malloc.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// Bytes the program's allocations hold now, heap and mapped blocks alike.
// Unlike the resident size it does not move with the allocator's own
// bookkeeping, so it shows what a window keeps after it is gone.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

struct Program {
    WorkingDir dir;
    QtWindowManager windows;
    Program()
    {
        dir.copyGameData(u"bron.cfg"_s);
        registerWindows(windows);
        windows.load(windows::Starter);
    }
    bool click(const QString& window, const QString& button) const
    {
        FormView* v = windows.view(window);
        auto* b = v ? v->findChild<QPushButton*>(button) : nullptr;
        if (!b)
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        return true;
    }
    // "Stwórz", a look at the window, "Zapisz", and the window gone for good.
    bool createOnce() const
    {
        if (!click(windows::Main, u"GraczM_0"_s))
            return false;
        QPointer<FormView> creation(windows.view(windows::CTmhero));
        if (!creation)
            return false;
        creation->grab();
        if (!click(windows::CTmhero, u"Save"_s))
            return false;
        // What the event loop does between two clicks of a player.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return creation.isNull();
    }
};

// Names the game's windows in the order they first come on the screen.
class ShowOrder : public QObject {
public:
    QStringList shown;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<FormView*>(watched) && !shown.contains(watched->objectName()))
            shown << watched->objectName();
        return false;
    }
};

} // namespace

class TestWindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // Every window but the title is owned by the title, so the desktop keeps
    // it in front; an owned window still has its own colours.
    void titleOwnsTheOthers()
    {
        // The roster, shown by the title's own load, comes on the screen only
        // after the title: a window manager meeting it first would not keep
        // it in front.
        ShowOrder order;
        qApp->installEventFilter(&order);
        Program p;
        qApp->removeEventFilter(&order);
        QCOMPARE(order.shown, (QStringList{windows::Pelmorian, windows::Main}));
        QTRY_COMPARE(QApplication::activeWindow(), p.windows.view(windows::Main));
        FormView* title = p.windows.view(windows::Pelmorian);
        FormView* roster = p.windows.view(windows::Main);
        QVERIFY(title && roster);
        QVERIFY(!title->parentWidget());
        QCOMPARE(roster->parentWidget(), title);
        QVERIFY(roster->isWindow());
        QVERIFY(roster->windowHandle());
        QCOMPARE(roster->windowHandle()->transientParent(), title->windowHandle());
        QVERIFY(p.click(windows::Main, u"GraczM_0"_s));
        FormView* creation = p.windows.view(windows::CTmhero);
        QVERIFY(creation && creation->isVisible());
        QCOMPARE(creation->windowHandle()->transientParent(), title->windowHandle());
        QCOMPARE(creation->grab().toImage().pixelColor(2, 300), QColor(0x00, 0x80, 0x00));
        QVERIFY(roster->palette().color(QPalette::Window) != QColor(Qt::black));
    }

    // An unloaded window gives back what it held: no widget of it stays, and
    // the paint cache it filled is emptied, so many rounds of creation hold
    // little more memory than a few rounds do. (Painting one creation window
    // fills about 100 KiB of that cache; what this Qt keeps of it is the
    // names of the dropped pictures, a few KiB a round.)
    void roundsLeaveNothingBehind()
    {
        Program p;
        for (int i = 0; i < 10; ++i)
            QVERIFY(p.createOnce());
        const qsizetype widgets = QApplication::allWidgets().size();
        const qint64 before = heapInUse();
        for (int i = 0; i < 60; ++i)
            QVERIFY(p.createOnce());
        QCOMPARE(QApplication::allWidgets().size(), widgets);
        const qint64 grown = heapInUse() - before;
        QVERIFY2(grown < 1536 * 1024, qPrintable(u"60 rounds kept %1 KiB more"_s.arg(grown / 1024)));
    }
};

QTEST_MAIN(TestWindowLifetime)
#include "tst_windowlifetime.moc"
