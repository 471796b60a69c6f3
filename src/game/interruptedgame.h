#pragma once

#include "datafiles/wznowcfg.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace pel {

// A game the players left without ending it, as the folder holds it: the
// record of its point of play, and everything the window named there will
// read at its load, read back once to be sure it can.
struct InterruptedGame {
    WznowCfg record;
    QStringList heroesIn;   // "Ala (Strzelec)" for each hero of gra.cfg, in turn order, with
                            // no-break spaces (the question wraps)
    QString player;         // the name of the hero whose turn it is, no-break spaces too
    QString description() const; // the text of Wznow's Opis

    // Where the game stands, in the words the question uses.
    static QString placeOf(const QString& window);

    // The interrupted game of the working directory. Without a record there
    // is none and why stays empty; a record that cannot be taken up (it or
    // a file it leads to does not read back, gra.cfg's heroes are not the
    // record's starting heroes in their turn order, less the fallen, or the
    // files do not agree on whose turn it is) gives none too, with why saying
    // so in one line.
    static std::optional<InterruptedGame> find(QString* why);

    // Last: the macro leaves what follows it private.
    Q_DECLARE_TR_FUNCTIONS(Resume)
};

} // namespace pel
