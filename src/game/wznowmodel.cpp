/*
 * Model of the resume question. The constructor registers both button handlers and their captions.
 * Form_Load fills the description from the interrupted game and enables Kontynuuj only when one
 * exists. Both answers leave through leaveFor, toward the game's saved window or the main window.
 */
#include "game/wznowmodel.h"
#include "datafiles/windownames.h"

#include <utility>

namespace pel {

WznowModel::WznowModel(WindowManager& windows, std::optional<InterruptedGame> game)
    : FormModel(windows::Wznow), windows_(windows), game_(std::move(game))
{
    onClick(QStringLiteral("Kontynuuj"), &WznowModel::Kontynuuj_Click);
    onClick(QStringLiteral("NowaGra"), &WznowModel::NowaGra_Click);
    ctl(QStringLiteral("Opis")).text = QString();
    ctl(QStringLiteral("Kontynuuj")).text = tr("Kontynuuj grę");
    ctl(QStringLiteral("NowaGra")).text = tr("Nowa gra");
}

void WznowModel::Form_Load()
{
    if (game_)
        ctl(QStringLiteral("Opis")).text = game_->description();
    ctl(QStringLiteral("Kontynuuj")).enabled = game_.has_value();
}

void WznowModel::leaveFor(const QString& window)
{
    // Copies: the window manager is told to destroy the owner of this model.
    const QString self = name();
    WindowManager& windows = windows_;
    // The target is shown before this window is unloaded, and unload comes last so that nothing of
    // this object is touched afterwards.
    windows.hide(self);
    windows.show(window);
    windows.unload(self);
}

void WznowModel::Kontynuuj_Click()
{
    // Kontynuuj is disabled without a game, but the handler still checks for one before
    // dereferencing it.
    if (!game_)
        return;
    leaveFor(game_->record.Window);
}

void WznowModel::NowaGra_Click() { leaveFor(windows::Main); }

} // namespace pel
