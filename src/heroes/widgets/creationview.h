#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// "Tworzenie bohatera": the three purchase panels, the class choice and the
// hero's name on a green tool window.
class CTmheroView final : public FormView {
    Q_OBJECT
public:
    explicit CTmheroView(WindowManager& windows, QWidget* parent = nullptr);
};

} // namespace pel
