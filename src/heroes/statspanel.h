#pragma once

#include "heroes/purchasestate.h"

#include <QCoreApplication>
#include <QString>

namespace pel {

// Statistic levels, grenades and ammunition rounds. Creation sells back every
// purchase with "--"; the shop charges double for a level and sells no lives.
class StatsPanel {
    Q_DECLARE_TR_FUNCTIONS(Panels)

public:
    StatsPanel(FormModel& host, PurchaseState& state, PanelVariant variant);

    // The panel's controls as laid out (captions, tooltips, design colours).
    void layOut();

    void PLUS_Click(int Index);
    void MINUS_Click(int Index);
    void MarkStatUp(int row);
    void MarkStatDown(int row);

    // Name of the label of level `level` (counted from 1) in row `row`.
    static QString levelLabel(int row, int level);
    // The caption of the current level: the statistic's value.
    QString levelCaption(int row) const;

    static qint64 counter(const FormModel& host, int which); // wyp(0) grenades, wyp(1) rounds

private:
    int levelPrice() const { return variant_ == PanelVariant::Creation ? 1 : 2; }
    bool raiseCounter(int which, int step);

    FormModel& host_;
    PurchaseState& state_;
    PanelVariant variant_;
};

} // namespace pel
