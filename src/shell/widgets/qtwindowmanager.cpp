#include "shell/widgets/qtwindowmanager.h"

#include "shell/widgets/formview.h"

#include <QApplication>

namespace pel {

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

FormView* QtWindowManager::view(const QString& window) const { return loaded_.value(window).data(); }

bool QtWindowManager::isLoaded(const QString& window) const { return view(window) != nullptr; }

void QtWindowManager::load(const QString& window)
{
    if (quitRequested_ || isLoaded(window))
        return;
    const auto factory = factories_.constFind(window);
    // Windows of later parts of the game may not be built yet.
    if (factory == factories_.cend())
        return;
    FormView* view = (*factory)(*this);
    view->setObjectName(window);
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
    load(window);
    FormView* v = view(window);
    if (!v)
        return;
    v->show();
    v->raise();
    v->activateWindow();
}

void QtWindowManager::hide(const QString& window)
{
    if (FormView* v = view(window))
        v->hide();
}

void QtWindowManager::unload(const QString& window)
{
    const QPointer<FormView> v = loaded_.take(window);
    if (!v)
        return;
    v->markUnloaded();
    v->hide();
    // Deferred: a window may unload itself from inside its own handler.
    v->deleteLater();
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
