#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// "WALKA !": the mine gallery with the monster in its far opening, the
// pop-ups of damage received and dealt on the black strip at the right, and
// the action bar with the hero's and the monster's values along the bottom.
class FightView final : public FormView {
    Q_OBJECT
public:
    explicit FightView(WindowManager& windows, QWidget* parent = nullptr);

protected:
    // The lists of amounts grow downward with their entries (a grenade on a
    // group of 26 writes 26), and the pop-ups below move down with them.
    void rendered() override;
};

} // namespace pel
