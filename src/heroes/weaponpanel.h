#pragma once

#include "heroes/purchasestate.h"

#include <QCoreApplication>

namespace pel {

// The weapon lists with the details of the last weapon picked in each, a buy
// button per list and, at creation only, a sell button per list.
class WeaponPanel {
    Q_DECLARE_TR_FUNCTIONS(Panels)

public:
    WeaponPanel(FormModel& host, PurchaseState& state, PanelVariant variant);

    void layOut();
    void FillWeaponLists();

    void LBronww_Click() { pick(side(true)); }
    void Lbronss_Click() { pick(side(false)); }
    void Kupww_Click() { buy(side(true)); }
    void Kupss_Click() { buy(side(false)); }
    void Sprzedajww_Click() { sell(side(true)); }
    void Sprzedajss_Click() { sell(side(false)); }

    // The notes of the weapon shown, as the notes label gives them.
    static QString notes(const WeaponRecord& weapon, bool melee, PanelVariant variant);
    // The longest notes a weapon of the list can have, every note at once:
    // the notes label is made room for by this text.
    static QString longestNotes(bool melee, PanelVariant variant);

private:
    // The melee and the ranged half run the same logic on their own controls.
    struct Side {
        bool melee;
        const char* list;
        const char* nazwa;
        const char* dmg;
        const char* cena;
        const char* opis;
        QVector<WeaponRecord>& table;
        std::array<bool, 10>& owned;
        qint16& selected;
    };
    Side side(bool melee);
    void pick(const Side& s);
    void buy(const Side& s);
    void sell(const Side& s);

    FormModel& host_;
    PurchaseState& state_;
    PanelVariant variant_;
};

} // namespace pel
