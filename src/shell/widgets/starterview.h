#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// The start-up window: never seen, it only runs the start-up sequence.
class StarterView final : public FormView {
    Q_OBJECT
public:
    explicit StarterView(WindowManager& windows, QWidget* parent = nullptr);
};

} // namespace pel
