#pragma once

#include "shell/widgets/formview.h"

class QLabel;
class QPushButton;

namespace pel {

class WindowManager;

// The title window: a black backdrop with a tentacle ornament in each top
// corner, and in its middle the way back to a game whose window was closed.
// Closing it ends the program.
class PelmorianView final : public FormView {
    Q_OBJECT
public:
    explicit PelmorianView(WindowManager& windows, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOrnaments();

    QLabel* right_ = nullptr;
    QLabel* left_ = nullptr;
    QPushButton* back_ = nullptr;
};

} // namespace pel
