#pragma once

#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// "Przygotowanie przed walką!": the hero's values and the drawn monster on
// an open book, with the spells and items of the preparation and the log.
class PrefightView final : public FormView {
    Q_OBJECT
public:
    explicit PrefightView(WindowManager& windows, QWidget* parent = nullptr);

protected:
    // The item list when the hero carries any, else the spell list when he
    // has a spell to cast, else "Zakończ".
    QString firstControl() const override;
};

} // namespace pel
