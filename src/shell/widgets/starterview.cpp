/*
 * Builds the start-up view: a frameless 49 by 57 window whose StarterModel is handed the window
 * manager.
 */
#include "shell/widgets/starterview.h"

#include "shell/startermodel.h"

namespace pel {

StarterView::StarterView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<StarterModel>(windows), parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(49, 57);
    finishLayout();
}

} // namespace pel
