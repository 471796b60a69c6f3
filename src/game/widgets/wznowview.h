#pragma once

#include "game/interruptedgame.h"
#include "shell/widgets/formview.h"

#include <optional>

namespace pel {

class WindowManager;

// "Przerwana gra": a small green window in front of the title, asking
// whether to take up the game left unfinished.
class WznowView final : public FormView {
    Q_OBJECT
public:
    WznowView(WindowManager& windows, std::optional<InterruptedGame> game, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace pel
