#pragma once

#include "shell/widgets/formview.h"

#include <QPixmap>

namespace pel {

class WindowManager;

// "Bohater": the hero's sheet on a dark teal tool window, opened by the
// "Bohater" buttons of the shop, the pre-fight and the fight.
class FHeroView final : public FormView {
    Q_OBJECT
public:
    explicit FHeroView(WindowManager& windows, QWidget* parent = nullptr);

    // The "Koniec" face of the close button: dark letters on a raised
    // yellow-orange plaque, 103 x 30.
    static QPixmap closeFace();
};

} // namespace pel
