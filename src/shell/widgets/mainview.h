#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// The roster: a narrow tool window with the four player slots.
class MainView final : public FormView {
    Q_OBJECT
public:
    explicit MainView(WindowManager& windows, QWidget* parent = nullptr);

protected:
    // The points before the first hero; back from a creation, the next
    // player's "Stwórz", and "Zacznij" once every slot is in play.
    QString firstControl() const override;
};

} // namespace pel
