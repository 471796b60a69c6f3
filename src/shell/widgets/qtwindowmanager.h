#pragma once

#include "shell/windowmanager.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace pel {

class FormView;

// Window operations on real Qt windows. Each window name has a factory that
// builds its view from scratch, so every load starts from the initial state.
class QtWindowManager final : public QObject, public WindowManager {
    Q_OBJECT
public:
    using Factory = std::function<FormView*(QtWindowManager&)>;

    QtWindowManager();
    ~QtWindowManager() override;

    void registerWindow(const QString& window, Factory factory);
    bool isRegistered(const QString& window) const { return factories_.contains(window); }
    // Every registered window name, sorted; tools walk them all this way.
    QStringList registeredWindows() const;

    void load(const QString& window) override;
    void show(const QString& window) override;
    void hide(const QString& window) override;
    void unload(const QString& window) override;
    bool isLoaded(const QString& window) const override;
    void quit() override;

    // The loaded view of a window, or nullptr.
    FormView* view(const QString& window) const;
    // Puts the game in front of other programs' windows, as when a second
    // start in this folder asks for it: the title behind, the window in play
    // (or its open message) in front of it with the focus, each restored
    // first when minimised. With no other window shown, the title itself.
    void bringToFront();
    // quit() was called; main() checks it in case that happened before exec().
    bool quitRequested() const { return quitRequested_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A window was asked for that this build does not have (yet); the load
    // does nothing then. Lets tools tell an unfinished game from a stuck one.
    void unregisteredWindowRequested(const QString& window);

private:
    // Gives the focus back to the window in play (or its open message) when
    // the title took it: a window manager hands the focus of a closed window
    // to the window it belongs to, and every window belongs to the title.
    void activateWindowInPlay();
    // The window in play (the last one shown that is still up), or its open
    // message; nullptr when only the title is up.
    QWidget* windowInPlay() const;

    QHash<QString, Factory> factories_;
    QList<QPointer<FormView>> shownOrder_; // the window in play last
    QHash<QString, QPointer<FormView>> loaded_;
    QList<QPointer<FormView>> created_; // for the final clean-up
    QString showing_;     // the window whose show is running
    QStringList waiting_; // windows it owns, to be shown right after it
    bool quitRequested_ = false;
};

} // namespace pel
