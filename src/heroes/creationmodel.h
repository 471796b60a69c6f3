#pragma once

#include "heroes/purchasestate.h"
#include "heroes/spellpanel.h"
#include "heroes/statspanel.h"
#include "heroes/weaponpanel.h"
#include "shell/formmodel.h"

#include <QCoreApplication>

namespace pel {

class WindowManager;

// "Tworzenie bohatera": a roster slot becomes a hero. Everything bought here
// can still be given back until "Zapisz" writes the hero file.
class CTmheroModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Creation)

public:
    explicit CTmheroModel(WindowManager& windows);

    void Form_Load() override;

    void klasa_Click(int Index);
    void Save_Click();

    // The record "Zapisz" writes for the window as it stands.
    HeroRecord buildRecord() const;

    PurchaseState& state() { return state_; }
    const PurchaseState& state() const { return state_; }
    bool SatrapaBonus() const { return satrapaBonus_; }
    StatsPanel& stats() { return stats_; }
    WeaponPanel& weapons() { return weapons_; }
    SpellPanel& spells() { return spells_; }


private:
    void layOut();
    int selectedClass() const;
    // A Polish message when the hero cannot be written as he stands, else empty.
    QString whyNotSavable(qint64 points) const;

    WindowManager& windows_;
    PurchaseState state_;
    StatsPanel stats_;
    WeaponPanel weapons_;
    SpellPanel spells_;
    bool satrapaBonus_ = false;
};

} // namespace pel
