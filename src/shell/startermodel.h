#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

namespace pel {

// The invisible window that starts the program: it puts the title up, brings
// the roster in front of it and goes away. What a killed run left behind in
// the folder is cleared before it loads (settlePlayFolder in src/app), by the
// one copy of the game that holds the folder.
class StarterModel final : public FormModel {
public:
    explicit StarterModel(WindowManager& windows);
    void Form_Load() override;

private:
    WindowManager& windows_;
};

} // namespace pel
