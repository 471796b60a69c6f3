#pragma once

#include "catalogues/weapons.h"
#include "combat/fightcfg.h"
#include "combat/soundplayer.h"
#include "datafiles/progress.h"
#include "datafiles/workdir.h"
#include "heroes/herorecord.h"
#include "shell/formmodel.h"
#include "shell/progressfile.h"

#include <QCoreApplication>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

namespace pel {

class WindowManager;

// "WALKA !": one hero against one group of identical monsters, turn by turn.
// The whole fight lives in the variables below; every handler reads and
// changes them under these names. They are public so the rules can be
// checked from any position of a fight without playing up to it.
class FightModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Fight)

public:
    static constexpr int MaxGroup = 26;

    FightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> sound);
    ~FightModel() override;

    void Form_Load() override;
    void click(const QString& objectName) override;
    // Typed text is kept with the progress as well.
    void edited(const QString& objectName, const QString& text) override;
    void picked(const QString& objectName, int row) override;

    // The window's one public operation: reads the hero named by HeroFile.
    void Player_Load();

    // Steps of the load.
    void LoadFightCfg();
    void LoadWeapons();
    void FillOwnedWeapons();
    void FillSpellList();
    void FillItemList();
    void SelectDefaults();
    void Player_Save();

    // Read-outs and picks.
    void RefreshStats();
    void Bron_Click();
    void Czar_Click();
    void Heroshow_Click();

    // The hero's attacks.
    void Atak_Click();
    void ApplyDamage(qint16 damage);
    void CheckKills();

    // Turns and the monsters' blows.
    void NastTura_Click();
    void MonstersAttack();
    void CloseDMG_Click();
    void CloseZad_Click();

    // Spells and items.
    void Rzuc_Click();
    void Uzyj_Click();

    // The reward or the lost life, and the hand-over to the next hero.
    void EndFight();
    // The end of the fight is decided but its files are not all written yet.
    bool settlementPending() const { return settlement_.has_value(); }

    SoundPlayer& SFX() { return *sound_; }

    // The fight's progress (walka.cfg), written after every action while the
    // fight is in play, and read by the load, which then goes on from it
    // instead of from the first turn. False when there is none for this
    // fight.cfg or it cannot be used.
    void saveProgress();
    bool restoreProgress();

    // From fight.cfg.
    qint16 MonsterFirst = 0;
    QString HeroFile;
    qint16 TabakaBonus = 0;
    MonsterRecord Monster;
    std::array<qint16, MaxGroup> MonHP{};
    std::array<qint16, MaxGroup> MonArm{};
    qint16 MonsterIndex = 0;
    qint16 TargetIndex = -1; // monsters left = TargetIndex + 1

    // The hero and the catalogue.
    HeroRecord Hero;
    QVector<WeaponRecord> WeaponsWW;
    QVector<WeaponRecord> WeaponsSS;
    qint16 CountWW = 0;
    qint16 CountSS = 0;

    // The turn state.
    bool CanCast = true;
    bool CanShoot = true;
    bool CanStrike = true;
    bool BerserkerBlow = true;
    bool AmmoLoaded = false;
    bool ReloadNeeded = false;
    qint16 ArmourBonus = 0;
    qint16 ArmourBonusTurns = 0;
    qint16 LuckCharges = 0;
    QString WeaponKind; // "w" melee, "s" ranged, empty for none
    qint16 WeaponIndex = 0;
    DiceSpec WeaponDice;
    qint16 AttackDamage = 0;
    bool HeroSurvived = true;

private:
    // The design state of every control, before the load handler runs.
    void layOut();
    // The text a combo box shows: its picked entry, or empty without a pick.
    QString shownText(const QString& list) const;
    // The picked weapon as bron.cfg names it, whatever the list shows.
    QString pickedWeapon() const;
    // The damage read-out of the picked weapon for WeaponKind "w" or "s".
    QString weaponDamageText() const;
    // Selects the last entry reading exactly `text`, as a player's pick would.
    void pickByText(const QString& list, const QString& text);
    // Broken data at load leaves nothing to fight: only the close box and
    // the hero sheet stay usable.
    void refuseFight(const QString& message);

    // The hero as Player_Save writes him: the picks on screen go to the file.
    HeroRecord withPicks(HeroRecord hero) const;

    // The end of a fight, decided once: the hero as it leaves him, the files
    // it writes, already encoded, and whether the game ends after them.
    struct Settlement {
        HeroRecord hero;
        WorkDir::FileBatch files;
        bool endsGame = false;
    };
    // Reads gra.cfg and decides the end of the fight without touching Hero
    // or a file; empty (with the alert set) when it cannot.
    std::optional<Settlement> settle();

    WindowManager& windows_;
    std::unique_ptr<SoundPlayer> sound_;
    std::optional<Settlement> settlement_;

    // Loaded whole, so there is a fight to keep; its step is committed, so
    // there is none any more.
    bool inPlay_ = false;
    bool handedOver_ = false;
    // Handlers under way: progress is saved when the outermost one ends.
    int busy_ = 0;
    QByteArray fightCfg_;
    ProgressKeeper progress_{QLatin1String(Progress::FightFile)};
};

} // namespace pel
