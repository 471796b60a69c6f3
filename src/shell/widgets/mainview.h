#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// The roster: a narrow tool window with the four player slots.
class MainView final : public FormView {
    Q_OBJECT
public:
    explicit MainView(WindowManager& windows, QWidget* parent = nullptr);
};

} // namespace pel
