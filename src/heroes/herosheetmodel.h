#pragma once

#include "catalogues/monsters.h"
#include "catalogues/weapons.h"
#include "heroes/herorecord.h"
#include "shell/formmodel.h"

#include <QCoreApplication>

namespace pel {

class WindowManager;

// "Bohater": a read-only sheet of the hero whose turn it is, read afresh from
// the files at every load: his values, the weapons he owns and the monsters
// he has beaten. It writes nothing.
class FHeroModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(HeroSheet)

public:
    explicit FHeroModel(WindowManager& windows);

    void Form_Load() override;

    void Player_Load();
    void LoadWeapons();
    void LoadMonsters();
    void ShowHero();
    void HeroClose_Click();

    const QString& HeroFile() const { return heroFile_; }
    const HeroRecord& Hero() const { return hero_; }

    static const QStringList& statisticHeads();

private:
    void layOut();
    void readHeroFileName();
    void checkLevels() const;
    void showNothing();

    WindowManager& windows_;
    QString heroFile_;
    HeroRecord hero_;
    WeaponCatalogue weapons_;
    MonsterCatalogue monsters_;
};

} // namespace pel
