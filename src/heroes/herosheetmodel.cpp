#include "heroes/herosheetmodel.h"

#include "catalogues/datanames.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "shell/windowmanager.h"
#include "datafiles/windownames.h"

namespace pel {
namespace {

// Lines of the hero file holding the seven levels, and what they are levels of.
constexpr int kLevelLine[7] = {6, 8, 10, 12, 14, 16, 18};
const QStringList& levelNames()
{
    static const QStringList names{
        FHeroModel::tr("Wytrzymałość"), FHeroModel::tr("Pancerz"),     FHeroModel::tr("Moc"),
        FHeroModel::tr("Szybkość"),     FHeroModel::tr("Regeneracja"), FHeroModel::tr("Modyfikator Obrażeń"),
        FHeroModel::tr("Wcielenia"),
    };
    return names;
}

// The hero file has ownership flags for ten weapons of each list.
constexpr int kOwnable = 10;

} // namespace

const QStringList& FHeroModel::statisticHeads()
{
    static const QStringList heads{
        FHeroModel::tr("Wytrzymałość"), FHeroModel::tr("Pancerz"),     FHeroModel::tr("Moc"),
        FHeroModel::tr("Szybkość"),     FHeroModel::tr("Regeneracja"), FHeroModel::tr("Modyfikator O."),
    };
    return heads;
}

FHeroModel::FHeroModel(WindowManager& windows) : FormModel(windows::FHero), windows_(windows)
{
    onClick(QStringLiteral("HeroClose"), &FHeroModel::HeroClose_Click);
    layOut();
}

void FHeroModel::layOut()
{
    ctl(QStringLiteral("Imie")).text = QStringLiteral("Kosiarz1");
    ctl(QStringLiteral("klasa")).text = QStringLiteral("wojownik");
    for (int i = 0; i < 6; ++i) {
        ctl(QStringLiteral("pstatl"), i).text = statisticHeads()[i];
        ctl(QStringLiteral("Pstat"), i).text = QStringLiteral("50");
    }
    ctl(QStringLiteral("Label1")).text = tr("Posiadane bronie :");
    ctl(QStringLiteral("Bron")).items.clear();
    ctl(QStringLiteral("Label2")).text = tr("Pokonane Stwory:");
    ctl(QStringLiteral("Stwory")).items.clear();
    ctl(QStringLiteral("HeroClose"));
}

void FHeroModel::Form_Load()
{
    // The sheet shows a hero only when every file it reads is whole: a
    // sheet half filled from a broken file would pass for the hero's own.
    try {
        readHeroFileName();
        Player_Load();
        LoadWeapons();
        LoadMonsters();
    } catch (const DataError& e) {
        showNothing();
        setAlert(e.message());
        return;
    }
    ShowHero();
}

// gra.cfg: the count of heroes is read and passed over; the first hero file
// named is the hero whose turn it is.
void FHeroModel::readHeroFileName()
{
    TextFileReader r{QLatin1String(GraCfg::FileName)};
    r.readNumber();
    heroFile_ = r.readText();
    WorkDir::resolveOrThrow(heroFile_, r.fileName(), r.lastLine());
}

void FHeroModel::Player_Load()
{
    hero_ = pel::Player_Load(heroFile_);
    checkLevels();
}

// The sheet shows no level, but a level its row does not have means the
// file is not a hero file the game wrote: the values beside it cannot be
// trusted either.
void FHeroModel::checkLevels() const
{
    for (int s = 0; s < 7; ++s) {
        const qint16 level = hero_.StatLevel[s];
        if (level < 1 || level > kStatMax[s])
            throw DataError(Files::tr("Plik %1, wiersz %2: poziom %3 statystyki %4 leży poza zakresem od 1 do %5.")
                                .arg(heroFile_)
                                .arg(kLevelLine[s])
                                .arg(level)
                                .arg(levelNames()[s])
                                .arg(kStatMax[s]));
    }
}

void FHeroModel::LoadWeapons() { weapons_ = pel::readWeapons(WeaponReader::Sheet); }

void FHeroModel::LoadMonsters()
{
    monsters_ = pel::readMonsters(QLatin1String(MonsterCatalogue::FileName), MonsterCatalogue::SheetCapacity);
}

void FHeroModel::ShowHero()
{
    ctl(QStringLiteral("Imie")).text = hero_.Imie;
    for (int i = 0; i < 5; ++i)
        ctl(QStringLiteral("Pstat"), i).text = QString::number(hero_.StatValue[i]);
    ctl(QStringLiteral("Pstat"), 5).text = Kosci::DiceText(hero_.DamageMod);

    QStringList owned;
    const auto list = [&owned](const QVector<WeaponRecord>& table, int read, const std::array<bool, 10>& flags,
                               const std::array<qint16, 10>& percent) {
        for (int i = 0; i < read && i < kOwnable; ++i) {
            if (flags[i])
                //: an owned weapon and its bonus in percent
                owned << tr("%1 (+%2%)").arg(shownDataName(table[i].Name), QString::number(percent[i]));
        }
    };
    list(weapons_.WeaponsWW, weapons_.readWW, hero_.OwnedWW, hero_.PercentWW);
    list(weapons_.WeaponsSS, weapons_.readSS, hero_.OwnedSS, hero_.PercentSS);
    ctl(QStringLiteral("Bron")).items = owned;

    // A kill whose record the catalogue lacks still shows, with no name.
    QStringList beaten;
    for (int i = 0; i < int(hero_.Kills.size()); ++i) {
        if (hero_.Kills[i] > 0)
            //: a beaten monster and how many of it
            beaten << tr("%1 (%2)").arg(shownDataName(monsters_.Monsters.value(i).Name), QString::number(hero_.Kills[i]));
    }
    ctl(QStringLiteral("Stwory")).items = beaten;

    ctl(QStringLiteral("klasa")).text = hero_.HeroClass;
}

void FHeroModel::showNothing()
{
    ctl(QStringLiteral("Imie")).text.clear();
    ctl(QStringLiteral("klasa")).text.clear();
    for (int i = 0; i < 6; ++i)
        ctl(QStringLiteral("Pstat"), i).text.clear();
    ctl(QStringLiteral("Bron")).items.clear();
    ctl(QStringLiteral("Stwory")).items.clear();
}

void FHeroModel::HeroClose_Click()
{
    windows_.hide(name());
    windows_.unload(name());
}

} // namespace pel
