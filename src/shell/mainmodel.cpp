#include "shell/mainmodel.h"

#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "dice/kosci.h"
#include "shell/newgame.h"
#include "datafiles/windownames.h"

namespace pel {
namespace {

const QString kMark = QStringLiteral("+");

} // namespace

MainModel::MainModel(WindowManager& windows)
    : FormModel(windows::Main), windows_(windows)
{
    onClickEach(QStringLiteral("GraczM"), &MainModel::GraczM_Click);
    onClickEach(QStringLiteral("gracz"), &MainModel::gracz_Click);
    onClick(QStringLiteral("Start"), &MainModel::Start_Click);
    ctl(QStringLiteral("Label1")).text = tr("Bohaterowie graczy");
    ctl(QStringLiteral("Label3")).text = tr("Kliknij na nazwie pliku, aby stworzyć bohatera ");
    ctl(QStringLiteral("Label4")).text = tr("Czy gra?");
    for (int i = 0; i < SlotCount; ++i) {
        ctl(QStringLiteral("GraczM"), i).text = tr("Stwórz");
        ctl(QStringLiteral("Czygra"), i).text = QString();
        Control& file = ctl(QStringLiteral("gracz"), i);
        file.text = QStringLiteral("hero%1.boh").arg(i + 1);
        file.visible = false;
    }
    ctl(QStringLiteral("Label2")).text = tr("Ile punktów startowych");
    ctl(QStringLiteral("ile_punktow")).text = QStringLiteral("12");
    ctl(QStringLiteral("Start")).text = tr("Zacznij");
}

void MainModel::Form_Load() { Kosci::Randomize(); }

bool MainModel::isMarked(int Index) const { return at(QStringLiteral("Czygra"), Index).text == kMark; }

void MainModel::GraczM_Click(int Index)
{
    // A creation window left over from an earlier slot must read makehro.cfg
    // afresh, so it goes before it is opened again.
    windows_.unload(windows::CTmhero);
    gracz_Click(Index);
}

bool MainModel::startPointsFit(const MakehroCfg& cfg)
{
    QByteArray file;
    try {
        file = cfg.bytes();
    } catch (const DataError& e) {
        setAlert(e.message());
        return false;
    }
    try {
        // Read exactly as the creation window will: "abc" and an empty box
        // are 0 points, only a number past 16 bits cannot be carried.
        TextFileReader reader(QLatin1String(MakehroCfg::FileName), file);
        reader.readText();
        reader.readNumber();
    } catch (const DataError&) {
        setAlert(tr("Liczba punktów startowych musi leżeć między -32768 a 32767."));
        return false;
    }
    return true;
}

void MainModel::gracz_Click(int Index)
{
    if (Index < 0 || Index >= SlotCount)
        return;
    // Slots open in order: the next one only after its predecessor is in play.
    if (Index > 0 && !isMarked(Index - 1))
        return;
    MakehroCfg cfg;
    cfg.HeroFile = at(QStringLiteral("gracz"), Index).text;
    cfg.StartPointsText = at(QStringLiteral("ile_punktow")).text;
    if (!startPointsFit(cfg))
        return;
    try {
        cfg.save();
    } catch (const DataError& e) {
        setAlert(e.message());
        return;
    }

    windows_.hide(windows::Main);
    windows_.load(windows::CTmhero);
    windows_.show(windows::CTmhero);
    // In play from the moment creation opens, saved or not.
    ctl(QStringLiteral("Czygra"), Index).text = kMark;
}

void MainModel::Start_Click()
{
    int n = 0;
    for (int i = 0; i < SlotCount; ++i) {
        if (isMarked(i))
            ++n;
    }
    if (n < 1)
        return;

    // Slots open in order, so the first n hero files are the marked ones.
    GraCfg gra;
    gra.PlayerCount = qint16(n);
    for (int i = 0; i < n; ++i)
        gra.HeroFiles << at(QStringLiteral("gracz"), i).text;

    // A slot is marked when its creation opens; creation closed by its frame
    // and the roster brought back by the title leave a mark with no hero
    // behind it, and the shop could never open for him, or would open for a
    // hero an earlier game left in the file.
    for (int i = 0; i < n; ++i) {
        const QString& file = gra.HeroFiles[i];
        if (!NewGame::wasSaved(file) || !WorkDir::isRegularFile(WorkDir::resolve(file))) {
            setAlert(tr("Nie można zacząć gry: bohater gracza %1 (plik %2) nie został zapisany. "
                                    "Kliknij „Stwórz” przy tym graczu i zapisz bohatera.")
                         .arg(i + 1)
                         .arg(file));
            return;
        }
    }

    // The offer is rolled once: a start that could not write its files and
    // is tried again offers the same.
    if (!offer_)
        offer_ = qint16(Kosci::RollRange(1, 4));
    SklepCfg sklep;
    sklep.HeroFile = QStringLiteral("hero1.boh");
    sklep.ShopMode = *offer_;

    // Both files are whole before either replaces the old one, so the shop
    // never opens on a turn order of an earlier game; a start that still
    // fails half-way is completed by the next click, which writes both again.
    try {
        WorkDir::FileBatch files;
        files.add(QLatin1String(GraCfg::FileName), gra.bytes(), WorkDir::Keep::ForThisRun);
        files.add(QLatin1String(SklepCfg::FileName), sklep.bytes(), WorkDir::Keep::ForThisRun);
        windows_.commitStep(std::move(files), windows::CTsklep);
    } catch (const DataError& e) {
        setAlert(e.message());
        return;
    }

    windows_.hide(windows::Main);
    windows_.show(windows::CTsklep);
    windows_.unload(windows::Main);
}

} // namespace pel
