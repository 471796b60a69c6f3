#pragma once

// Shared by the purchase-panel tests: a bare host window carrying the three
// panels, so each panel can be driven in either variant without the creation
// window or the shop around it.

#include "heroes/purchasestate.h"
#include "heroes/spellpanel.h"
#include "heroes/statspanel.h"
#include "heroes/weaponpanel.h"
#include "shell/formmodel.h"

#include <QStringList>

#include <optional>

namespace pel::test {

class PanelHost final : public FormModel {
public:
    explicit PanelHost(PanelVariant variant)
        : FormModel(QStringLiteral("Host")),
          stats(*this, state, variant),
          weapons(*this, state, variant),
          spells(*this, state, variant)
    {
        stats.layOut();
        weapons.layOut();
        spells.layOut();
    }

    void setPoints(qint64 p) { Points::write(*this, p); }
    QString points() const { return at(QStringLiteral("Ile_jeszcze")).text; }

    // What the shop's load does with the levels it reads: each row's current
    // level turns red, the black level-1 labels stay as laid out.
    void loadLevels(const std::array<qint16, 7>& levels)
    {
        state.StatLevel = levels;
        for (int row = 0; row < 7; ++row)
            ctl(StatsPanel::levelLabel(row, levels[row])).colour = Colour::red();
    }

    // Reads the catalogue the way the variant's window does and fills the lists.
    void loadWeapons(PanelVariant variant)
    {
        state.Weapons = readWeapons(variant == PanelVariant::Creation ? WeaponReader::Creation : WeaponReader::Shop);
        weapons.FillWeaponLists();
    }

    PurchaseState state;
    StatsPanel stats;
    WeaponPanel weapons;
    SpellPanel spells;
};

// A colour as a readable word, so a failed comparison says what it saw.
inline QString colourName(const std::optional<Colour>& c)
{
    if (!c)
        return QStringLiteral("unset");
    if (c->isButtonText())
        return QStringLiteral("buttonText");
    if (*c == Colour::red())
        return QStringLiteral("red");
    if (*c == Colour::black())
        return QStringLiteral("black");
    return QStringLiteral("#%1").arg(c->value(), 6, 16, QLatin1Char('0'));
}

inline QString colourOf(const FormModel& m, const QString& objectName) { return colourName(m.at(objectName).colour); }

inline QString variantName(PanelVariant v) { return v == PanelVariant::Creation ? QStringLiteral("creation") : QStringLiteral("shop"); }

// One catalogue entry in the lines of bron.cfg.
inline QStringList weaponLines(const QString& name, int price, bool melee)
{
    return {name, QStringLiteral("w.wav"), QStringLiteral(" 1 "), QStringLiteral(" 6 "), QStringLiteral(" 1 "),
            QStringLiteral(" 0 "), melee ? QStringLiteral("False") : QStringLiteral(" 0 "), QStringLiteral(" 0 "),
            QStringLiteral(" %1 ").arg(price)};
}

// A catalogue of named entries, each priced by its position (10, 11, ...),
// so a test can tell from the points which entry was bought.
inline QStringList catalogueLines(const QStringList& melee, const QStringList& ranged)
{
    QStringList lines{QStringLiteral(" %1 ").arg(melee.size())};
    for (int i = 0; i < melee.size(); ++i)
        lines << weaponLines(melee[i], 10 + i, true);
    lines << QStringLiteral(" %1 ").arg(ranged.size());
    for (int i = 0; i < ranged.size(); ++i)
        lines << weaponLines(ranged[i], 10 + i, false);
    return lines;
}

} // namespace pel::test
