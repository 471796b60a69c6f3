#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace pel::soak {

struct PlayerOptions {
    int maxActions = 300;        // a random game that has not ended by then stops ("cap")
    int strongMaxActions = 6000; // the same for a game of strong heroes played to an end
    int strongEvery = 10;        // every n-th seed is played to an end by strong heroes; 0: none
    bool faults = false;         // put faults in place before some actions
    double faultRate = 0.04;     // share of random actions that get a fault
    int goalBudget = 200;        // actions the goal-directed player has to reach the next window
    bool trace = false;          // every action to stderr, for replaying a finding
    bool closeWindows = true;    // now and then use a frame's close button
    QString language = QStringLiteral("pl"); // the windows' language (--lang); the shown texts are held to its .ts

    // The crash soak's child: one run of the program in a folder the runs
    // before it (killed, closed) played in, judged against their ledger.
    QString folder;            // play here; it holds the data set already
    QString ledger;            // the ledger's folder (outside the game folder)
    QString heroKinds;         // goal play with one hero a letter: S strong, W weak
    double randomShare = 0;    // share of random actions among the goal player's
    double frameCloseRate = 0; // share of actions that close the window in play and go back to it
    int dieAfterAction = 0;    // killed (SIGKILL) right after this action and its ledger
    bool compareWindow = false; // the window in play must reopen as the ledger last saw it
    bool startupOnly = false;  // only the start-up and its checks
    bool diskFaultsOnly = false; // faults: a full or read-only disk only (nothing left behind by a kill)
    // After every action, the folder's files (names and digests) and every
    // window shown (each control as drawn, and a grab) go to a numbered
    // record in this folder, to compare one seeded game between two builds.
    QString record;
};

struct GameReport {
    int actions = 0;
    // How the game ended: "victory over Król Zagłady", "all heroes dead"
    // (the program ended itself), "title closed" (its frame's close button
    // ended it), "cap" (out of actions, and a goal-directed player could
    // still move on), "unbuilt <window>" (the game asked for a window this
    // build lacks), "finding" (a broken rule ended it).
    QString outcome;
    bool strong = false; // played to an end by strong heroes
    QStringList findings;
    QStringList alerts;   // every message shown to the players
    QStringList warnings; // every warning of Qt
    QStringList windowsSeen;
    QMap<QString, int> faults; // faults put in place, by kind
    double slowestMs = 0;
    QString slowestAction;
    // The crash child: steps seen, frame closes and comparisons made.
    QMap<QString, int> steps;
    int frameCloses = 0;
    bool over = false; // the game has ended for good
};

// Plays one game on the real windows in a fresh working directory holding the
// data set of dataDir: random clicks, picks and typing on random visible
// windows (or, for every strongEvery-th seed, a goal-directed player with
// strong heroes), with the dice drawn from seed, checking the game's rules on
// files and windows after every action. Needs a QApplication.
GameReport playGame(quint64 seed, const QString& dataDir, const PlayerOptions& options);

// Makes a crash (sanitizer report or signal) print the seed and the action
// that was running, so the finding can be replayed.
void installCrashNote();

// A warning of Qt, for the game under way (judged after its action).
void noteQtWarning(const QString& message);

} // namespace pel::soak
