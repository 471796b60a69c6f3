/*
 * Writes the fight's whole state to a progress file after each action and reads it back when the
 * window reopens, so nothing is rolled again. saveProgress stores the fight.cfg bytes the fight
 * began from together with every public fight variable under its own name. restoreProgress loads
 * the progress kept for the current fight.cfg, bounds-checks the indices the rules read tables by,
 * reads every value into locals, and only then assigns the members. A DataError anywhere reports
 * the file as unusable and returns false, so Form_Load starts the fight afresh.
 */
#include "combat/fightmodel.h"

#include "combat/savedprogress.h"
#include "datafiles/dataerror.h"
#include "datafiles/progress.h"
#include "shell/progressfile.h"

// The fight after every action: what a reopened fight window needs to be the
// window as it was left, nothing rolled again and nothing lost.

namespace pel {
namespace {

QString progressName() { return QLatin1String(Progress::FightFile); }

} // namespace

void FightModel::saveProgress()
{
    // inPlay_ is set only at the end of a full load or restore and handedOver_ ends it, so nothing
    // is written for a half-loaded fight or after the hand-over.
    if (!inPlay_ || handedOver_)
        return;
    progress_.save(*this, [this](ProgressFile& p) {
        // The fight.cfg bytes are stored under that file's name; loadFor is given the same name
        // when the fight is restored.
        p.setBytes(QLatin1String(FightCfg::FileName), fightCfg_);
        p.setNumber(QStringLiteral("MonsterFirst"), MonsterFirst);
        p.setText(QStringLiteral("HeroFile"), HeroFile);
        p.setNumber(QStringLiteral("TabakaBonus"), TabakaBonus);
        // The monster and the hero are stored as encoded records rather than field by field, and
        // are read back with the matching decoders.
        p.setBytes(QStringLiteral("Monster"), SavedProgress::monsterBytes(progressName(), Monster));
        p.setNumbers(QStringLiteral("MonHP"), MonHP);
        p.setNumbers(QStringLiteral("MonArm"), MonArm);
        p.setNumber(QStringLiteral("MonsterIndex"), MonsterIndex);
        p.setNumber(QStringLiteral("TargetIndex"), TargetIndex);
        p.setBytes(QStringLiteral("Hero"), heroFileBytes(Hero, HeroFile));
        p.setFlag(QStringLiteral("CanCast"), CanCast);
        p.setFlag(QStringLiteral("CanShoot"), CanShoot);
        p.setFlag(QStringLiteral("CanStrike"), CanStrike);
        p.setFlag(QStringLiteral("BerserkerBlow"), BerserkerBlow);
        p.setFlag(QStringLiteral("AmmoLoaded"), AmmoLoaded);
        p.setFlag(QStringLiteral("ReloadNeeded"), ReloadNeeded);
        p.setNumber(QStringLiteral("ArmourBonus"), ArmourBonus);
        p.setNumber(QStringLiteral("ArmourBonusTurns"), ArmourBonusTurns);
        p.setNumber(QStringLiteral("LuckCharges"), LuckCharges);
        p.setText(QStringLiteral("WeaponKind"), WeaponKind);
        p.setNumber(QStringLiteral("WeaponIndex"), WeaponIndex);
        // The four dice values go in the order Low, High, Count, Bonus; the restore rebuilds the
        // DiceSpec from the same positions.
        p.setNumbers(QStringLiteral("WeaponDice"),
                     std::array<qint16, 4>{WeaponDice.Low, WeaponDice.High, WeaponDice.Count, WeaponDice.Bonus});
        p.setNumber(QStringLiteral("AttackDamage"), AttackDamage);
        p.setFlag(QStringLiteral("HeroSurvived"), HeroSurvived);
    });
}

bool FightModel::restoreProgress()
{
    try {
        QByteArray cfg;
        const std::optional<ProgressFile> saved =
            ProgressFile::loadFor(progressName(), QLatin1String(FightCfg::FileName), &cfg);
        // Having no progress for this fight is not an error: false sends Form_Load to the fresh
        // start.
        if (!saved)
            return false;
        const ProgressFile& p = *saved;
        const QString heroFile = p.text(QStringLiteral("HeroFile"));
        const MonsterRecord monster = SavedProgress::monsterFrom(progressName(), p.bytes(QStringLiteral("Monster")));
        const qint16 monsterIndex = p.number(QStringLiteral("MonsterIndex"));
        const qint16 targetIndex = p.number(QStringLiteral("TargetIndex"));
        const qint16 weaponIndex = p.number(QStringLiteral("WeaponIndex"));
        const QString weaponKind = p.text(QStringLiteral("WeaponKind"));
        // Every index the rules read a table by stays inside it.
        if (monsterIndex < 0 || monsterIndex >= qint16(Hero.Kills.size()))
            p.fail(QStringLiteral("MonsterIndex"));
        // -1 is allowed and stands for a beaten group; the upper bound is the stored monster's
        // group size.
        if (targetIndex < -1 || targetIndex >= monster.GroupSize)
            p.fail(QStringLiteral("TargetIndex"));
        // WeaponIndex is accepted from 0 to 19, the span of the combined melee and ranged index.
        if (weaponIndex < 0 || weaponIndex >= 20)
            p.fail(QStringLiteral("WeaponIndex"));
        // Only the three kinds the rules know pass: empty, "w" or "s".
        if (!weaponKind.isEmpty() && weaponKind != QLatin1String("w") && weaponKind != QLatin1String("s"))
            p.fail(QStringLiteral("WeaponKind"));
        // A hero file name that does not resolve in the work directory is rejected.
        if (WorkDir::resolve(heroFile).isEmpty())
            p.fail(QStringLiteral("HeroFile"));
        const HeroRecord hero = heroFromBytes(progressName(), p.bytes(QStringLiteral("Hero")));
        const auto dice = p.numbers<4>(QStringLiteral("WeaponDice"));

        // Everything is read before anything is set: a broken value leaves
        // the window as laid out, for the load from the step's files.
        const qint16 monsterFirst = p.number(QStringLiteral("MonsterFirst"));
        const qint16 tabaka = p.number(QStringLiteral("TabakaBonus"));
        const auto hp = p.numbers<MaxGroup>(QStringLiteral("MonHP"));
        const auto armour = p.numbers<MaxGroup>(QStringLiteral("MonArm"));
        const bool flags[] = {p.flag(QStringLiteral("CanCast")),      p.flag(QStringLiteral("CanShoot")),
                              p.flag(QStringLiteral("CanStrike")),    p.flag(QStringLiteral("BerserkerBlow")),
                              p.flag(QStringLiteral("AmmoLoaded")),   p.flag(QStringLiteral("ReloadNeeded")),
                              p.flag(QStringLiteral("HeroSurvived"))};
        const qint16 numbers[] = {p.number(QStringLiteral("ArmourBonus")), p.number(QStringLiteral("ArmourBonusTurns")),
                                  p.number(QStringLiteral("LuckCharges")), p.number(QStringLiteral("AttackDamage"))};
        // The weapon catalogue is read fresh rather than taken from the progress; both it and the
        // controls are restored before any member is assigned.
        LoadWeapons();
        p.restoreControls(*this);

        fightCfg_ = cfg;
        MonsterFirst = monsterFirst;
        HeroFile = heroFile;
        TabakaBonus = tabaka;
        Monster = monster;
        MonHP = hp;
        MonArm = armour;
        MonsterIndex = monsterIndex;
        TargetIndex = targetIndex;
        Hero = hero;
        CanCast = flags[0];
        CanShoot = flags[1];
        CanStrike = flags[2];
        BerserkerBlow = flags[3];
        AmmoLoaded = flags[4];
        ReloadNeeded = flags[5];
        HeroSurvived = flags[6];
        ArmourBonus = numbers[0];
        ArmourBonusTurns = numbers[1];
        LuckCharges = numbers[2];
        AttackDamage = numbers[3];
        WeaponKind = weaponKind;
        WeaponIndex = weaponIndex;
        WeaponDice = DiceSpec{dice[0], dice[1], dice[2], dice[3]};
        // Called only after every member is assigned, so a failed restore never reaches it.
        progress_.restored();
        return true;
    } catch (const DataError& e) {
        // The message tells why the progress could not be used; false then makes the load start
        // over from fight.cfg.
        ProgressFile::reportUnusable(progressName(), e.message());
        return false;
    }
}

} // namespace pel
