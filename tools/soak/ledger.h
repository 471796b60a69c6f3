#pragma once

// What a player would count, kept across kills: the crash soak's ledger.
//
// A killed game cannot tell what it did last, and its own notes may lag a
// step behind its files (the kill can fall between a step and a note). So
// the ledger holds no notes of actions: it holds the game's files as they
// were last seen, read with the game's own readers, and what follows from
// them (who started, who fell, whether the game is over). Each new look at
// the folder is judged against it: the files may have stayed as they were,
// or moved on by one whole step of the game (a start, a destination,
// "Zakończ", the end of a fight, the end of the game), each with what a
// player expects of it: the reward paid once, the items used once, the turn
// counted once, the fallen hero out for good. Anything between two steps,
// or two steps at once, is a finding.

#include "combat/fightcfg.h"
#include "datafiles/handover.h"
#include "datafiles/wznowcfg.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace pel::soak {

// The files of the game a player's count rests on.
const QStringList& gameFileNames();

// The game files of a folder, read with the game's own readers.
struct Observed {
    QMap<QString, QByteArray> bytes; // every game file present
    QMap<QString, HeroRecord> heroes;
    std::optional<GraCfg> gra;
    std::optional<SklepCfg> sklep;
    std::optional<PrefCfg> pref;
    std::optional<FightCfg> fight;
    std::optional<WznowCfg> wznow;
    QStringList unreadable; // "file: why"
};

// Reads the game files of `folder` (the current folder while it reads).
Observed observeFolder(const QString& folder);

// A hero's numbers when the game started, against which turns are counted.
struct HeroStart {
    int turn = 0;
    int lives = 0;
    int kills = 0;
};

struct Ledger {
    Observed last;
    bool started = false;
    bool over = false;
    QString overHow;
    QStringList starting;
    QMap<QString, HeroStart> base;
    QStringList fallen;
    QMap<QString, int> steps; // steps seen, by kind
    // The window in play as last seen, control by control, for comparing a
    // window reopened after a kill.
    QString window;
    QString controls;
    // Hero files written while no game ran: only those may start one.
    QStringList createdBeforeStart;

    // Kept in `root` (outside the game folder): a folder per generation and
    // a pointer to the current one, replaced atomically.
    bool load(const QString& root);
    bool save(const QString& root) const;
};

// One look at the folder judged against the ledger, which then moves on to
// it. `step` names the step seen ("" for none).
struct Verdict {
    QString step;
    QStringList findings;
};
Verdict judge(Ledger& ledger, const Observed& now, const QString& monsterFile);

// What each step kind is called in the summaries and kill tests.
namespace step {
inline const QString Start = QStringLiteral("start");
inline const QString Destination = QStringLiteral("destination");
inline const QString Zakoncz = QStringLiteral("Zakończ");
inline const QString Won = QStringLiteral("won fight");
inline const QString Death = QStringLiteral("death with lives left");
inline const QString Fell = QStringLiteral("last life, others play on");
inline const QString LastDeath = QStringLiteral("last death");
inline const QString Final = QStringLiteral("final monster");
} // namespace step

} // namespace pel::soak
