#pragma once

#include "game/koniecgrymodel.h"
#include "shell/widgets/formview.h"

namespace pel {

class WindowManager;

// "Koniec gry": the outcome in yellow on black, like the fight's read-outs,
// the heroes in a list beneath it, and the button that ends the program.
class KoniecGryView final : public FormView {
    Q_OBJECT
public:
    KoniecGryView(WindowManager& windows, GameEnd end, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace pel
