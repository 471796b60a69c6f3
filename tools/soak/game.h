#pragma once

// The soak's game: one run of the real windows by the random player, with
// the goal-directed player (goalplayer.cpp) taking over where a way on must
// be shown. Shared by player.cpp and goalplayer.cpp only.

#include "faults.h"
#include "ledger.h"
#include "player.h"

#include "dice/kosci.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <random>

class QLineEdit;
class QWidget;

namespace pel {
class FormView;
}

namespace pel::soak {

// Tells a crash report and the watchdog what is under way.
void setContext(quint64 seed, int action, const QString& what);

// The dice of one game. Reseeding from the clock, as the windows do when
// they load, would make a finding unrepeatable, so it is ignored.
class SoakDice final : public RandomSource {
public:
    explicit SoakDice(quint64 seed) : engine_(std::uint32_t(seed ^ (seed >> 32) ^ 0x5eedd1ceu)) {}
    float next() override { return float(engine_() >> 8) * (1.0f / 16777216.0f); }
    void reseed(float) override {}

private:
    std::mt19937 engine_;
};

class Game {
public:
    Game(quint64 seed, const QString& dataDir, const PlayerOptions& options)
        : seed_(seed), options_(options), choices_(seed), dice_(seed), dataDir_(dataDir)
    {
        strong_ = options_.strongEvery > 0 && seed % quint64(options_.strongEvery) == 0;
        report_.strong = strong_;
        heroesWanted_ = strong_ ? 1 + pick(2) : 1;
        if (!options_.heroKinds.isEmpty()) {
            strong_ = true;
            heroesWanted_ = int(options_.heroKinds.size());
        }
    }

    GameReport run();
    void qtWarning(const QString& message) { pendingWarnings_ << message; }

private:
    int pick(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(choices_)); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(choices_) < p; }
    bool prepareDirectory();
    QString nextAction();
    QString act(FormView* window, QWidget* control);
    QString typeInto(QLineEdit* edit);
    QString randomText();
    void checkAfter(const QString& action);
    void finding(const QString& what);
    void note(const QString& action);

    // The goal-directed player: from any window, the shortest way on.
    QString goalAction();
    QStringList planFor(FormView* window);
    QString doStep(FormView* window, const QString& step);
    QString finalStep(FormView* window);
    QString clickIf(FormView* window, const QString& name);
    void startGoal(const QString& why);
    bool atHandOver();
    void checkGoal(bool quit);
    QString gameEnd();

    // The crash child (crashplay.cpp): the ledger judged at start-up and
    // after every action, the heroes' items, the frame's close and the way
    // back, the window compared after a kill.
    QChar kindOf(const QString& heroFile) const;
    bool crashMode() const { return !options_.ledger.isEmpty(); }
    void crashStartup();
    void crashCheck(const QString& action);
    QString crashFrameClose();
    void giveItems();
    // --record: the folder and the windows after an action (record.cpp).
    void recordStep(const QString& action);
    int recorded_ = 0;

    // One action under a fault, checked once the fault is gone.
    struct FaultCheck {
        QMap<QString, QByteArray> files;
        int errors = 0;
        QList<FormView*> windows;
        QString what;
    };
    void checkFault(const FaultCheck& before, const QString& action);
    void judgeMessages(const QString& action);

    quint64 seed_;
    PlayerOptions options_;
    std::mt19937_64 choices_;
    SoakDice dice_;
    QString dataDir_;
    QTemporaryDir dir_;
    std::unique_ptr<FaultSite> site_;
    GameReport report_;
    QStringList recent_; // the last actions, for a finding's report
    QStringList unbuilt_;
    QStringList newAlerts_; // shown during the action under way
    // Windows that loaded while a fault was in place: their load may have
    // failed, and the way on is then the frame's close and the title's way
    // back, which loads them afresh.
    QList<QPointer<FormView>> loadedUnderFault_;
    bool gaveUp_ = false; // the goal player closed such a window in this goal
    QStringList pendingWarnings_;
    bool frameClosed_ = false;
    bool titleClosed_ = false;
    bool over_ = false;

    bool strong_ = false;
    int heroesWanted_ = 1;
    QPointer<FormView> planWindow_;
    QStringList plan_;
    int planPos_ = 0;
    int fightStage_ = 0;
    int refundPos_ = 0;
    bool goalActive_ = false;
    bool capChecked_ = false;
    int goalLeft_ = 0;
    QString goalWhy_;
    QList<FormView*> goalStart_;

    Ledger ledger_;
    QString expectedWindow_;   // after a kill between actions: the window in play as it was left
    QString expectedControls_;
    long lastEntries_ = 0; // the shim's count of name changes at the last check
};

} // namespace pel::soak
