#pragma once

#include "shell/formmodel.h"
#include "shell/windowmanager.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <optional>

namespace pel {

struct MakehroCfg;

// The roster: four player slots with fixed hero files, the starting points of
// the next hero and the start of the game. Its whole state is in its controls.
class MainModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Roster)

public:
    static constexpr int SlotCount = 4;

    explicit MainModel(WindowManager& windows);

    void Form_Load() override;

    void GraczM_Click(int Index);
    void gracz_Click(int Index);
    void Start_Click();

    bool isMarked(int Index) const;

private:
    // The points as the creation window will read them back from makehro.cfg;
    // false (with the alert set) when that reading cannot hold them.
    bool startPointsFit(const MakehroCfg& cfg);

    WindowManager& windows_;
    // The shop's first offer, from the first "Zacznij" on.
    std::optional<qint16> offer_;
};

} // namespace pel
