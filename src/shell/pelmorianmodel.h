#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

#include <QCoreApplication>

namespace pel {

// The black title window behind everything. Closing it is the one way out
// that works at any moment, so its unload ends the program on the spot.
// When the window in play has been closed by its frame, the title offers
// the way back to the game with its one button, Powrot.
class PelmorianModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Title)

public:
    explicit PelmorianModel(WindowManager& windows);
    void Form_Load() override;
    void Form_Unload();

    // Shows Powrot, leading to that window; an empty name hides it again
    // (when any other window of the game comes into play).
    void offerReturn(const QString& window);
    const QString& returnTo() const { return returnTo_; }
    void Powrot_Click();

private:
    WindowManager& windows_;
    QString returnTo_;
};

} // namespace pel
