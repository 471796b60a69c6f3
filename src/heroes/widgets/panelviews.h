#pragma once

#include "heroes/purchasestate.h"

#include <QColor>
#include <QFont>
#include <QPoint>

class QFrame;
class QWidget;

namespace pel {
class FormModel;
}

namespace pel::panels {

// The purchase panels as the creation window and the shop both carry them.
// Each builder makes one grey frame with its fixed child controls, named as
// the models name them, at `topLeft` inside `parent`, and returns it at its
// natural size; the host window places the rest around it. The variant picks
// the shop's or the creation window's set of controls and fonts.

// "fstat": the seven statistic rows.
QFrame* buildStatsFrame(QWidget* parent, PanelVariant variant, QPoint topLeft);
// "Frame4": grenades, ammunition and the four special items.
QFrame* buildEquipmentFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, int width);
// "fbron": the melee and ranged weapon lists with their details. Narrower
// than kCompactWeaponWidth, the notes go under the detail row and the lists
// show a row less.
inline constexpr int kCompactWeaponWidth = 280;
QFrame* buildWeaponFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, int width);
// "fczar": the ten spells and the colour legend. An effect text too long for
// one line gets two; `design` holds the texts the rows are measured by.
QFrame* buildSpellsFrame(QWidget* parent, PanelVariant variant, QPoint topLeft, const FormModel& design);

// The panels' own face: the creation window is set in Times New Roman, the
// shop in Garamond.
QFont panelFont(PanelVariant variant, qreal points, bool bold = false);
// The toolkit's default font, made to win over the window's font that a
// child would otherwise inherit.
QFont toolkitFont();
// Grey of every panel.
inline const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

} // namespace pel::panels
