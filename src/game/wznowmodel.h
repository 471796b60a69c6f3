#pragma once

#include "shell/formmodel.h"
#include "game/interruptedgame.h"
#include "shell/windowmanager.h"

#include <QCoreApplication>
#include <optional>

namespace pel {

// "Przerwana gra": the question put before the roster when the folder holds
// a game left unfinished. Continuing opens the window in play through its
// normal load; a new game goes to the roster as on any start.
class WznowModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Resume)

public:
    WznowModel(WindowManager& windows, std::optional<InterruptedGame> game);

    void Form_Load() override;
    void Kontynuuj_Click();
    void NowaGra_Click();
    // The frame's close box answers "Nowa gra".
    void Form_Unload() { NowaGra_Click(); }

private:
    void leaveFor(const QString& window);

    WindowManager& windows_;
    std::optional<InterruptedGame> game_;
};

} // namespace pel
