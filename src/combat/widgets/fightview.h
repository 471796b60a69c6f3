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
};

} // namespace pel
