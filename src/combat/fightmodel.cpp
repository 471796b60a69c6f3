#include "combat/fightmodel.h"

#include "shell/windowmanager.h"

namespace pel {

FightModel::FightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> sound)
    : FormModel(QStringLiteral("Fight")), windows_(windows), sound_(std::move(sound))
{
}

FightModel::~FightModel() = default;

void FightModel::click(const QString& objectName)
{
    if (objectName == QLatin1String("Atak"))
        Atak_Click();
    else if (objectName == QLatin1String("NastTura"))
        NastTura_Click();
    else if (objectName == QLatin1String("Rzuc"))
        Rzuc_Click();
    else if (objectName == QLatin1String("Uzyj"))
        Uzyj_Click();
    else if (objectName == QLatin1String("Heroshow"))
        Heroshow_Click();
    else if (objectName == QLatin1String("CloseDMG"))
        CloseDMG_Click();
    else if (objectName == QLatin1String("CloseZad"))
        CloseZad_Click();
}

void FightModel::picked(const QString& objectName, int row)
{
    FormModel::picked(objectName, row);
    if (objectName == QLatin1String("Bron"))
        Bron_Click();
    else if (objectName == QLatin1String("Czar"))
        Czar_Click();
}

// TODO(fight set-up): load, display and picks.
void FightModel::Form_Load() {}
void FightModel::Player_Load() {}
void FightModel::LoadFightCfg() {}
void FightModel::LoadWeapons() {}
void FightModel::FillOwnedWeapons() {}
void FightModel::FillSpellList() {}
void FightModel::FillItemList() {}
void FightModel::SelectDefaults() {}
void FightModel::Player_Save() {}
void FightModel::RefreshStats() {}
void FightModel::Bron_Click() {}
void FightModel::Czar_Click() {}
void FightModel::Heroshow_Click() {}

} // namespace pel
