#include "shell/widgets/qtwindowmanager.h"

#include "shell/widgets/formview.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>

namespace pel {
namespace {

// The title window lies behind every other window for the whole game.
const QString kTitle = windows::Pelmorian;
// The start-up window is never seen; it owns nothing and is owned by nothing.
const QString kStarter = windows::Starter;

} // namespace

QtWindowManager::QtWindowManager()
{
    // Windows come and go thousands of times. Qt 6.4's pixmap cache keeps the
    // key of every pixmap it ever held, and the style's keys carry the
    // palette of the window they were painted for, which is new at every
    // load: the program grew by some 10 MB over a thousand fights. With no
    // cache the style paints its bevels afresh; the game's own pictures are
    // kept elsewhere (RenderedPicture).
    QPixmapCache::setCacheLimit(0);
}

QtWindowManager::~QtWindowManager()
{
    // The models hold a reference to this manager, so no view may outlive it,
    // not even one still waiting for its deferred deletion.
    for (const QPointer<FormView>& view : std::as_const(created_))
        delete view.data();
}

void QtWindowManager::registerWindow(const QString& window, Factory factory)
{
    factories_.insert(window, std::move(factory));
}

QStringList QtWindowManager::registeredWindows() const
{
    QStringList names = factories_.keys();
    names.sort();
    return names;
}

FormView* QtWindowManager::view(const QString& window) const { return loaded_.value(window).data(); }

bool QtWindowManager::isLoaded(const QString& window) const { return view(window) != nullptr; }

void QtWindowManager::load(const QString& window)
{
    if (quitRequested_ || isLoaded(window))
        return;
    const auto factory = factories_.constFind(window);
    // Windows of later parts of the game may not be built yet.
    if (factory == factories_.cend()) {
        emit unregisteredWindowRequested(window);
        return;
    }
    FormView* view = (*factory)(*this);
    view->setObjectName(window);
    // Every window but the title is owned by the title (its transient parent
    // on the desktop), so a window manager keeps it in front of the title,
    // and a click on the title never buries it. Ownership does not reach
    // colours or fonts: a window inherits neither from its owner.
    FormView* title = this->view(kTitle);
    if (title && window != kTitle && window != kStarter)
        view->setParent(title, view->windowFlags());
    if (window == kTitle)
        view->installEventFilter(this);
    created_.removeAll(nullptr);
    created_ << view;
    loaded_.insert(window, view);
    // The frame's close button unloads a window without running any handler,
    // so a later show starts it afresh.
    connect(view, &FormView::closedByUser, this, [this, window, v = QPointer<FormView>(view)] {
        if (v && loaded_.value(window) == v)
            unload(window);
    });
    // Registered before its load handler runs: that handler may show or
    // unload this very window.
    view->runLoad();
}

void QtWindowManager::show(const QString& window)
{
    const QString outer = std::exchange(showing_, window);
    const QStringList outerWaiting = std::exchange(waiting_, {});
    load(window);
    FormView* v = view(window);
    // A window shown by its owner's load handler comes up right after its
    // owner: a window manager that meets a window before the window that
    // owns it does not keep it in front of that owner (the roster, shown by
    // the title's load, would fall behind the title at the first click).
    const FormView* owner = view(outer);
    if (v && owner && v->parentWidget() == owner && !owner->isVisible()) {
        showing_ = outer;
        waiting_ = outerWaiting + waiting_ + QStringList{window};
        return;
    }
    if (v) {
        if (window != kTitle) {
            shownOrder_.removeAll(nullptr);
            shownOrder_.removeAll(v);
            shownOrder_ << v;
        }
        v->show();
        // A backdrop that must not take the focus as it appears is only shown.
        if (!v->testAttribute(Qt::WA_ShowWithoutActivating)) {
            v->raise();
            v->activateWindow();
        }
    }
    showing_ = outer;
    const QStringList waiting = std::exchange(waiting_, outerWaiting);
    for (const QString& owned : waiting)
        show(owned);
}

void QtWindowManager::hide(const QString& window)
{
    if (FormView* v = view(window)) {
        v->hide();
        activateWindowInPlay();
    }
}

bool QtWindowManager::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == view(kTitle))
        activateWindowInPlay();
    return QObject::eventFilter(watched, event);
}

void QtWindowManager::activateWindowInPlay()
{
    // Afterwards: the window in play may be the next one a handler is about
    // to show, and the window manager moves the focus only after the hide.
    QTimer::singleShot(0, this, [this] {
        if (quitRequested_)
            return;
        QWidget* target = windowInPlay();
        if (!target || QApplication::activeWindow() == target)
            return;
        target->raise();
        target->activateWindow();
    });
}

QWidget* QtWindowManager::windowInPlay() const
{
    FormView* inPlay = nullptr;
    for (auto it = shownOrder_.crbegin(); it != shownOrder_.crend() && !inPlay; ++it) {
        if (*it && (*it)->isVisible() && !(*it)->isUnloaded())
            inPlay = *it;
    }
    if (!inPlay)
        return nullptr;
    QWidget* target = inPlay;
    // An open message of that window keeps the focus before it.
    for (QMessageBox* box : inPlay->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->isVisible())
            target = box;
    }
    return target;
}

void QtWindowManager::bringToFront()
{
    if (quitRequested_)
        return;
    const auto restore = [](QWidget* w) {
        if (w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->raise();
    };
    FormView* title = view(kTitle);
    if (title && title->isVisible())
        restore(title);
    QWidget* target = windowInPlay();
    if (!target)
        target = title && title->isVisible() ? title : nullptr;
    if (!target)
        return;
    if (target != title) {
        // A message is restored with the window it belongs to.
        if (QWidget* owner = target->parentWidget(); owner && target->isWindow() && owner != title)
            restore(owner);
        restore(target);
    }
    target->activateWindow();
}

void QtWindowManager::unload(const QString& window)
{
    const QPointer<FormView> v = loaded_.take(window);
    if (!v)
        return;
    v->markUnloaded();
    v->hide();
    // Its screen buffer goes now, not with the deferred deletion: a handler
    // that changes windows unloads its own window after showing the next
    // one, and the next one is painted before the deferred deletion comes,
    // beside a buffer of some 2 MB (the fight's) that nothing will show
    // again. Freed first, that buffer's memory takes the next window's. It
    // shrinks rather than goes: the window exists, hidden, until its deletion.
    if (QBackingStore* store = v->backingStore())
        store->resize(QSize(1, 1));
    // Deferred: a window may unload itself from inside its own handler.
    v->deleteLater();
    activateWindowInPlay();
}

void QtWindowManager::quit()
{
    if (quitRequested_)
        return;
    quitRequested_ = true;
    const auto names = loaded_.keys();
    for (const QString& name : names)
        unload(name);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        w->hide();
    // exit() leaves the event loop without sending close events, which would
    // only come back here through the title window.
    QCoreApplication::exit(0);
}

} // namespace pel
