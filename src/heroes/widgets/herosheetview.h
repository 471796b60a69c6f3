#pragma once

#include "shell/widgets/formview.h"
#include "shell/widgets/picturebutton.h"

#include <QPixmap>

namespace pel {

class WindowManager;

// "Bohater": the hero's sheet on a dark teal tool window, opened by the
// "Bohater" buttons of the shop, the pre-fight and the fight.
class FHeroView final : public FormView {
    Q_OBJECT
public:
    explicit FHeroView(WindowManager& windows, QWidget* parent = nullptr);

    // The face of the close button, a raised yellow-orange plaque 103 x 30,
    // and "Koniec" written over it in dark letters.
    static QPixmap closeFace();
    static FaceCaption closeCaption();
};

} // namespace pel
