#pragma once

#include "datafiles/wznowcfg.h"
#include "game/interruptedgame.h"
#include "game/koniecgrymodel.h"
#include "shell/windowmanager.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <optional>

namespace pel {

class QtWindowManager;

// Keeps a game alive across runs and closed windows, between the windows and
// the window manager. Each window's model gets a window manager of its own
// here that passes every operation on and watches it on the way:
// - a step that hands play on to the shop, the pre-fight or the fight window
//   commits the point of play to wznow.cfg with its own files, as one commit,
//   with the heroes who started the game ("Zacznij" is the roster's step to
//   the shop); a step that ends the game takes the record away with it;
// - the first show of the roster at start-up becomes the question Wznow
//   when the folder holds a game left unfinished;
// - creation showing the roster means a hero was saved over the files of
//   any earlier game: its record goes;
// - an end of the program asked for by the fight is the end of the game: the
//   record goes and KoniecGry shows how it ended.
// The title's close still ends the program at once, writing nothing.
class PlayKeeper final : public QObject {
    Q_OBJECT
public:
    explicit PlayKeeper(QtWindowManager& windows);
    ~PlayKeeper() override;

    // The window manager the model of that window gets.
    WindowManager& managerFor(const QString& window);

    // A window was closed by its frame (before the manager unloads it).
    void closedByFrame(const QString& window);

    const std::optional<InterruptedGame>& interrupted() const { return interrupted_; }
    const GameEnd& gameEnd() const { return end_; }

private:
    class Caller;
    friend class Caller;

    void show(const QString& caller, const QString& window);
    void commitStep(const QString& caller, WorkDir::FileBatch files, const QString& next);
    void quit(const QString& caller);
    void checkAtStart();
    QString record(const QString& caller, const QString& window);
    QString forgetEarlierGame();
    void endGame();
    void offerReturn(const QString& window);

    QtWindowManager& windows_;
    QHash<QString, Caller*> callers_;
    bool checked_ = false;
    bool asking_ = false;        // Wznow stands in for the roster until answered
    std::optional<InterruptedGame> interrupted_;
    QString inPlay_;             // since "Zacznij" or "Kontynuuj": the window in play
    QStringList startingHeroes_;
    std::optional<WznowCfg> written_;
    bool over_ = false;
    GameEnd end_;
};

} // namespace pel
