#include "game/wznowmodel.h"

#include <utility>

namespace pel {

WznowModel::WznowModel(WindowManager& windows, std::optional<InterruptedGame> game)
    : FormModel(QStringLiteral("Wznow")), windows_(windows), game_(std::move(game))
{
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

void WznowModel::click(const QString& objectName)
{
    if (objectName == QLatin1String("Kontynuuj"))
        Kontynuuj_Click();
    else if (objectName == QLatin1String("NowaGra"))
        NowaGra_Click();
}

void WznowModel::leaveFor(const QString& window)
{
    // Copies: the window manager is told to destroy the owner of this model.
    const QString self = name();
    WindowManager& windows = windows_;
    windows.hide(self);
    windows.show(window);
    windows.unload(self);
}

void WznowModel::Kontynuuj_Click()
{
    if (!game_)
        return;
    leaveFor(game_->record.Window);
}

void WznowModel::NowaGra_Click() { leaveFor(QStringLiteral("Main")); }

} // namespace pel
