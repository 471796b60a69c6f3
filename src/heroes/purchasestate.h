#pragma once

#include "catalogues/weapons.h"
#include "heroes/herorecord.h"

#include <array>

namespace pel {

class FormModel;

// The creation window and the shop carry the same purchase panels; these are
// the differences between the two.
enum class PanelVariant { Creation, Shop };

// What the purchase panels buy into. The host window owns it, sets it at
// load and turns it into the hero record at save.
struct PurchaseState {
    std::array<qint16, 7> StatLevel{1, 1, 1, 1, 1, 1, 1};
    std::array<qint16, 7> StatMax = kStatMax;
    WeaponCatalogue Weapons;
    std::array<bool, 10> OwnedWW{};
    std::array<bool, 10> OwnedSS{};
    qint16 SelectedWW = 0;
    qint16 SelectedSS = 0;
    std::array<bool, 10> SpellBought{};
    std::array<bool, 4> SpecialBought{};
};

// The development points live only in the caption of Ile_jeszcze; every
// purchase reads them there and writes the new number back. The arithmetic is
// wider than 16 bits: only the hero file has to fit them.
namespace Points {
qint64 read(const FormModel& host);
void write(FormModel& host, qint64 points);
// Any caption read as a whole number, halves to the even neighbour.
qint64 captionNumber(const FormModel& host, const QString& objectName);
} // namespace Points

} // namespace pel
