#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

namespace pel {

// The invisible window that starts the program: it clears what a killed save
// left behind, puts the title up, brings the roster in front of it and goes
// away.
class StarterModel final : public FormModel {
public:
    explicit StarterModel(WindowManager& windows);
    void Form_Load() override;

private:
    WindowManager& windows_;
};

} // namespace pel
