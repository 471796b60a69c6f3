#pragma once

#include "heroes/herorecord.h"
#include "heroes/purchasestate.h"
#include "heroes/spellpanel.h"
#include "heroes/statspanel.h"
#include "heroes/weaponpanel.h"
#include "shell/formmodel.h"

#include <QCoreApplication>
#include <array>

namespace pel {

class WindowManager;
struct PrefCfg;

// "Sklep": the hero in turn spends development points between fights and
// picks where to fight next. Purchases are final; nothing reaches a file
// until a destination is chosen, and closing the window loses the visit.
class CTsklepModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Shop)

public:
    explicit CTsklepModel(WindowManager& windows);

    void Form_Load() override;
    void click(const QString& objectName) override;

    void Heroshow_Click();

    // The twelve destinations: each writes pref.cfg with its range of
    // monster numbers, then saves the hero and hands over to the pre-fight
    // window.
    void w1_Click() { depart(1, 5); }
    void w2_Click() { depart(4, 9); }
    void w3_Click() { depart(8, 13); }
    void w4_Click() { depart(12, 17); }
    void w5_Click() { depart(16, 21); }
    void w6_Click() { depart(20, 25); }
    void w7_Click() { depart(24, 29); }
    void w8_Click() { depart(27, 33); }
    void w9_Click() { depart(32, 37); }
    void w10_Click() { depart(36, 41); }
    void w11_Click() { depart(1, 45); }
    void w12_Click() { depart(42, 45); }
    void Save_Click();

    struct Destination {
        const char* caption; // marked for the translations, shown through tr
        qint16 lowest;
        qint16 highest;
    };
    // w1 to w12, top to bottom.
    static const std::array<Destination, 12>& destinations();

    // The record Save_Click writes for the window as it stands.
    HeroRecord buildRecord() const;

    // Offers of sklep.cfg: which of the three switchable panels are shown.
    static bool offersWeapons(int shopMode) { return shopMode != 2 && shopMode != 3; }
    static bool offersStatistics(int shopMode) { return shopMode != 3 && shopMode != 4; }
    static bool offersSpells(int shopMode) { return shopMode != 2 && shopMode != 4; }

    PurchaseState& state() { return state_; }
    const PurchaseState& state() const { return state_; }
    const QString& HeroClass() const { return heroClass_; }
    qint16 EnduranceShortfall() const { return enduranceShortfall_; }
    // The fields read from the hero file that the shop passes on unchanged
    // (the turn number is raised by one at the save).
    const HeroRecord& unchanged() const { return kept_; }
    // The hero was read whole: only then may a destination write his file.
    bool heroLoaded() const { return heroLoaded_; }

private:
    void layOut();
    void Player_Load();
    void readHero(const HeroRecord& hero);
    void depart(qint16 lowest, qint16 highest);
    // Writes pref.cfg (for a destination) and the hero file as one step, then
    // hands over to the pre-fight window.
    void leave(const PrefCfg* pref);
    // A click on a control of a panel this visit does not offer.
    bool inHiddenPanel(const QString& array) const;

    WindowManager& windows_;
    PurchaseState state_;
    StatsPanel stats_;
    WeaponPanel weapons_;
    SpellPanel spells_;
    QString heroClass_;
    qint16 enduranceShortfall_ = 0;
    HeroRecord kept_;
    bool heroLoaded_ = false;
};

} // namespace pel
