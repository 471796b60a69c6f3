#pragma once

#include "combat/fightcfg.h"
#include "combat/soundplayer.h"
#include "datafiles/progress.h"
#include "datafiles/workdir.h"
#include "heroes/herorecord.h"
#include "shell/formmodel.h"
#include "shell/progressfile.h"

#include <QCoreApplication>
#include <QVector>

#include <memory>

namespace pel {

class WindowManager;

// "Przygotowanie przed walką!": the monster of the coming fight is drawn
// from the destination's range, and the hero may use items and cast the
// spells that work outside a fight. Nothing reaches a file before "Zakończ",
// which writes the hero file and fight.cfg and opens the fight.
class PrefightModel final : public FormModel {
    Q_DECLARE_TR_FUNCTIONS(Prefight)

public:
    static constexpr auto Music = "guit\\hard2.wav";

    PrefightModel(WindowManager& windows, std::unique_ptr<SoundPlayer> music);
    ~PrefightModel() override;

    void Form_Load() override;
    void click(const QString& objectName) override;
    // Typed text is kept with the progress as well.
    void edited(const QString& objectName, const QString& text) override;

    void Zakoncz_Click();
    void Heroshow_Click();
    void Uzyj_Click();
    void Czary_Click();
    void Rzuc_Click();

    SoundPlayer& Music1() { return *music_; }

    // The preparation's progress (przygot.cfg), written after the draw and
    // every action until "Zakończ", and read by the load, which then shows
    // the same group instead of drawing again. False when there is none for
    // this pref.cfg or it cannot be used.
    void saveProgress();
    bool restoreProgress();

    // From pref.cfg.
    QString HeroFile;
    qint16 LowestMonster = 0;
    qint16 HighestMonster = 0;
    QString MonsterFile;

    // The drawn monster: entry MonsterIndex of Monsters. Its Endurance is
    // the one "Zatruta Ryba" lowers; the catalogue file stays as it is.
    qint16 MonsterIndex = 0;
    qint16 MonsterCount = 0;
    QVector<MonsterRecord> Monsters;

    HeroRecord Hero;
    qint16 Initiative = 0;
    qint16 TabakaBonus = 0;
    qint16 ImmortalRounds = 0;

private:
    void layOut();
    void LoadMonsters();
    // The drawn number must name a record the catalogue holds and a kill
    // counter the hero file has; throws DataError otherwise.
    void checkDrawnMonster(int number) const;

    void ShowMonster();
    void ShowHeroStats();
    void FillSpellList();
    void FillItemList();
    // Adds fight.cfg to the files "Zakończ" writes.
    void StartFight(WorkDir::FileBatch& files);

    // The picked entry of a drop-down list, empty when none is picked.
    QString pickedText(const QString& list) const;
    void log(const QString& entry);
    void showInitiative();
    void raiseInitiative(int by);

    WindowManager& windows_;
    std::unique_ptr<SoundPlayer> music_;
    // False until the load has read every file: without a hero and a monster
    // there is nothing "Zakończ" could write.
    bool ready_ = false;
    bool handedOver_ = false;
    int busy_ = 0;
    QByteArray prefCfg_;
    ProgressKeeper progress_{QLatin1String(Progress::PrefightFile)};
};

} // namespace pel
