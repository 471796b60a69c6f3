#pragma once

#include <QString>
#include <QStringList>

namespace pel::soak {

struct PlayerOptions {
    int maxActions = 300;     // a game that has not ended by then starts over
    bool trace = false;       // every action to stderr, for replaying a finding
    bool closeWindows = true; // now and then use a frame's close button
};

struct GameReport {
    int actions = 0;
    // How the game ended: "game over" (the program ended itself), "title
    // closed" (its frame's close button ended it), "cap" (out of actions),
    // "unbuilt <window>" (the game asked for a window this build lacks),
    // "finding" (a broken rule ended it).
    QString outcome;
    QStringList findings;
    QStringList alerts; // every message shown to the players
    QStringList windowsSeen;
    double slowestMs = 0;
    QString slowestAction;
};

// Plays one game on the real windows in a fresh working directory holding the
// data set of dataDir: random clicks, picks and typing on random visible
// windows, with the dice drawn from seed, checking the game's rules on files
// and windows after every action. Needs a QApplication.
GameReport playGame(quint64 seed, const QString& dataDir, const PlayerOptions& options);

// Makes a crash (sanitizer report or signal) print the seed and the action
// that was running, so the finding can be replayed.
void installCrashNote();

} // namespace pel::soak
