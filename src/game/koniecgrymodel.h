#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

#include <QCoreApplication>
#include <QStringList>

namespace pel {

// How a game ended, as the last fight left it.
struct GameEnd {
    bool victory = false;    // "Król Zagłady" beaten; else the last hero's last life is gone
    QString winnerFile;      // the hero who beat him
    QString winnerName;
    qint16 winnerTurn = 0;
    QStringList startingHeroes; // hero files of everyone who started the game
    QStringList heroesIn;       // hero files still in the game at its end
};

// "Koniec gry": who won, and what became of every hero who started. Nothing
// is written here; closing it ends the program.
class KoniecGryModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(GameEnd)

public:
    KoniecGryModel(WindowManager& windows, GameEnd end);

    void Form_Load() override;
    void Zamknij_Click();
    // The frame's close box ends the program just as the button does.
    void Form_Unload() { Zamknij_Click(); }

    // One row of Bohaterowie for the hero of that file.
    QString heroLine(const QString& file) const;

private:
    WindowManager& windows_;
    GameEnd end_;
};

} // namespace pel
