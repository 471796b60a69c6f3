#pragma once

#include "heroes/purchasestate.h"
#include "shell/colour.h"

#include <QCoreApplication>

namespace pel {

// The ten spells and the four special items, bought by clicking their names.
// At creation a second click sells an entry back; in the shop a purchase is
// for good.
class SpellPanel {
    Q_DECLARE_TR_FUNCTIONS(Panels)

public:
    SpellPanel(FormModel& host, PurchaseState& state, PanelVariant variant);

    void layOut();

    void Czarn_Click(int Index);
    void Spec_Click(int Index);

    static constexpr Colour kPurple = Colour::rgb(0x80, 0x00, 0x80);
    static constexpr Colour kGreen = Colour::rgb(0x00, 0x80, 0x00);
    static constexpr Colour kBrown = Colour::rgb(0x80, 0x40, 0x00);

private:
    void toggle(const QString& nameArray, const QString& priceArray, int index, bool& bought);

    FormModel& host_;
    PurchaseState& state_;
    PanelVariant variant_;
};

} // namespace pel
