#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

namespace pel {

// The black title window behind everything. Closing it is the one way out
// that works at any moment, so its unload ends the program on the spot.
class PelmorianModel final : public FormModel {
public:
    explicit PelmorianModel(WindowManager& windows);
    void Form_Load() override;
    void Form_Unload();

private:
    WindowManager& windows_;
};

} // namespace pel
