#pragma once

#include "shell/widgets/formview.h"
#include "shell/widgets/picturebutton.h"

namespace pel {

class WindowManager;

// "Sklep": the three purchase panels as the shop sells them, the equipment,
// the hero's name and points, the decorations and the twelve destinations on
// a green tool window.
class CTsklepView final : public FormView {
    Q_OBJECT
public:
    explicit CTsklepView(WindowManager& windows, QWidget* parent = nullptr);
    // The word on the hero-sheet button, as it is written over its face.
    static FaceCaption sheetButtonCaption();
};

} // namespace pel
