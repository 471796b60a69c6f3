#include "app/playkeeper.h"

#include "combat/fightmodel.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/progress.h"
#include "shell/pelmorianmodel.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "datafiles/windownames.h"

#include <cstdio>

namespace pel {
namespace {

const QString kTitle = windows::Pelmorian;
const QString kStarter = windows::Starter;
const QString kRoster = windows::Main;
const QString kCreation = windows::CTmhero;
const QString kFight = windows::Fight;
const QString kQuestion = windows::Wznow;
const QString kEnd = windows::KoniecGry;

// The windows whose close box abandons what the players were doing.
bool isGameWindow(const QString& window)
{
    return window == kRoster || window == kCreation || WznowCfg::isResumable(window);
}

// The heroes in play as gra.cfg names them; none when it cannot be read.
QStringList heroesInPlay()
{
    try {
        return GraCfg::load().HeroFiles;
    } catch (const DataError&) {
        return {};
    }
}

} // namespace

class PlayKeeper::Caller final : public WindowManager {
public:
    Caller(PlayKeeper& keeper, QString window) : keeper_(keeper), window_(std::move(window)) {}
    void load(const QString& window) override { keeper_.windows_.load(window); }
    void show(const QString& window) override { keeper_.show(window_, window); }
    void hide(const QString& window) override { keeper_.windows_.hide(window); }
    void unload(const QString& window) override { keeper_.windows_.unload(window); }
    bool isLoaded(const QString& window) const override { return keeper_.windows_.isLoaded(window); }
    void quit() override { keeper_.quit(window_); }
    void commitStep(WorkDir::FileBatch files, const QString& next) override
    {
        keeper_.commitStep(window_, std::move(files), next);
    }

private:
    PlayKeeper& keeper_;
    QString window_;
};

PlayKeeper::PlayKeeper(QtWindowManager& windows) : windows_(windows) {}

PlayKeeper::~PlayKeeper() { qDeleteAll(callers_); }

WindowManager& PlayKeeper::managerFor(const QString& window)
{
    Caller*& caller = callers_[window];
    if (!caller)
        caller = new Caller(*this, window);
    return *caller;
}

void PlayKeeper::checkAtStart()
{
    checked_ = true;
    QString why;
    interrupted_ = InterruptedGame::find(&why);
    asking_ = interrupted_.has_value();
    // No message box before the roster: the roster shows none. The one who
    // started the program from a terminal learns why nothing was offered.
    if (!why.isEmpty()) {
        const QString line = QStringLiteral("Pelmorian: the interrupted game cannot be taken up: %1")
                                 .arg(why.simplified());
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
}

void PlayKeeper::show(const QString& caller, const QString& window)
{
    QString message;
    QString target = window;
    if (window == kRoster && (caller == kTitle || caller == kStarter)) {
        if (!checked_)
            checkAtStart();
        if (asking_)
            target = kQuestion;
    }
    if (caller == kQuestion)
        asking_ = false;

    if (WznowCfg::isResumable(target))
        message = record(caller, target);
    else if (target == kRoster && caller == kCreation)
        message = forgetEarlierGame();

    if (target != kTitle)
        offerReturn(QString());
    windows_.show(target);
    if (FormView* shown = windows_.view(target); shown && !message.isEmpty())
        shown->report(message);
}

void PlayKeeper::commitStep(const QString& caller, WorkDir::FileBatch files, const QString& next)
{
    Progress::forgetAll(files);
    std::optional<WznowCfg> cfg;
    QStringList starting = startingHeroes_;
    if (caller == kRoster) {
        // "Zacznij": everyone in the turn order it writes starts the game.
        starting.clear();
        if (const std::optional<QByteArray> gra = files.bytesOf(QLatin1String(GraCfg::FileName))) {
            try {
                starting = GraCfg::fromBytes(*gra).HeroFiles;
            } catch (const DataError&) {
            }
        }
    }
    // A window opened outside a started game (only the developer tools do
    // that) takes the heroes in play for those who started.
    if (starting.isEmpty())
        starting = heroesInPlay();
    const QString record = QLatin1String(WznowCfg::FileName);
    if (next.isEmpty()) {
        // The end of the game: no later run may offer it.
        files.remove(record);
    } else if (WznowCfg::isResumable(next) && !starting.isEmpty()) {
        cfg = WznowCfg{next, starting};
        files.add(record, cfg->bytes(), WorkDir::Keep::ForThisRun);
    }
    files.commit();
    startingHeroes_ = starting;
    written_ = cfg;
}

// A window shown outside a step (the question's "Kontynuuj", the title's
// way back, a developer tool) is recorded before it loads, so a crash during
// the load leaves a record of the window it was opening.
QString PlayKeeper::record(const QString& caller, const QString& window)
{
    if (caller == kQuestion && interrupted_) {
        startingHeroes_ = interrupted_->record.StartingHeroes;
        written_ = interrupted_->record;
    }
    // A window opened outside a started game (only the developer tools do
    // that) takes the heroes in play for those who started.
    if (startingHeroes_.isEmpty())
        startingHeroes_ = heroesInPlay();
    inPlay_ = window;
    // Without a single hero there is no game to take up again.
    if (startingHeroes_.isEmpty())
        return QString();
    const WznowCfg cfg{window, startingHeroes_};
    if (written_ == cfg)
        return QString();
    try {
        cfg.save();
        written_ = cfg;
    } catch (const DataError& e) {
        // The game plays on; only taking it up in a later run is lost. An
        // older record must not stay to point at files that have moved on.
        written_.reset();
        try {
            WznowCfg::clear();
        } catch (const DataError&) {
        }
        return e.message();
    }
    return QString();
}

// A hero saved in creation replaces a file the earlier game may need.
QString PlayKeeper::forgetEarlierGame()
{
    if (!inPlay_.isEmpty())
        return QString();
    try {
        WznowCfg::clear();
    } catch (const DataError& e) {
        return e.message();
    }
    return QString();
}

void PlayKeeper::quit(const QString& caller)
{
    // Only the fight ends the game; the title's close ends the program.
    if (caller == kFight && !over_ && windows_.isLoaded(kFight))
        endGame();
    else
        windows_.quit();
}

void PlayKeeper::endGame()
{
    over_ = true;
    end_ = GameEnd();
    const FormView* fight = windows_.view(kFight);
    if (const auto* model = fight ? dynamic_cast<const FightModel*>(&fight->model()) : nullptr) {
        // The fight ends the game in two ways only: the final monster beaten
        // by a hero still alive, or the last hero's last life gone.
        end_.victory = model->HeroSurvived && model->Hero.Lives >= 1;
        end_.winnerFile = model->HeroFile;
        end_.winnerName = model->Hero.Imie;
        end_.winnerTurn = model->Hero.TurnNumber;
    }
    const QStringList heroesIn = heroesInPlay();
    end_.heroesIn = heroesIn;
    end_.startingHeroes = startingHeroes_;
    if (end_.startingHeroes.isEmpty()) {
        try {
            end_.startingHeroes = WznowCfg::load().StartingHeroes;
        } catch (const DataError&) {
            end_.startingHeroes = heroesIn;
        }
    }

    QString message;
    try {
        WznowCfg::clear();
    } catch (const DataError& e) {
        message = e.message();
    }
    inPlay_.clear();
    written_.reset();
    offerReturn(QString());
    // The fight and anything opened from it go; the title stays behind the end.
    for (const QString& window : windows_.registeredWindows()) {
        if (window != kTitle)
            windows_.unload(window);
    }
    windows_.show(kEnd);
    if (FormView* shown = windows_.view(kEnd); shown && !message.isEmpty())
        shown->report(message);
}

void PlayKeeper::closedByFrame(const QString& window)
{
    if (over_ || !isGameWindow(window))
        return;
    // Before "Zacznij" the way back is the roster: still loaded and hidden
    // behind creation, or loaded afresh when the roster itself was closed.
    offerReturn(inPlay_.isEmpty() ? kRoster : inPlay_);
}

void PlayKeeper::offerReturn(const QString& window)
{
    FormView* title = windows_.view(kTitle);
    auto* model = title ? dynamic_cast<PelmorianModel*>(&title->model()) : nullptr;
    if (!model || model->returnTo() == window)
        return;
    model->offerReturn(window);
    title->render();
}

} // namespace pel
