// Renders a window of the game to a PNG without a display, for checking the
// layouts by eye, and for the screenshot the build installs:
//   pel_screenshot <window> <out.png> [--dir folder] [--data folder]
//                  [--seed n] [--lang en] [--click name]... [--grab window]
//                  [--crop x,y,w,h] [--zoom n]
// The program starts as usual (title and roster), then the named window is
// shown and grabbed. Runs in a fresh temporary folder unless --dir names one,
// so nothing lands in the source tree; --data copies a data set into the
// folder first. Each --click clicks the named button or label of whichever
// window holds it, in order, after the window is shown and before the grab;
// "--click Bron:2" picks row 2 of a combo box or a list box, as a player's
// pick would. --grab names the window to grab after the clicks, when they
// lead to another one. --seed makes every roll come from that seed, so the
// same clicks give the same picture at every run. --crop and --zoom help to
// look at small details; the name "icon" draws the program's icon instead.

#include "dice/kosci.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>

#include <optional>

namespace {

bool copyTree(const QString& from, const QString& to)
{
    const QFileInfo info(from);
    if (!info.isDir())
        return QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    const QDir dir(from);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!copyTree(entry.absoluteFilePath(), QDir(to).filePath(entry.fileName())))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = QApplication::arguments();
    args.removeFirst();

    QString dir;
    QString data;
    QString grab;
    std::optional<quint32> seed;
    QRect crop;
    int zoom = 1;
    QStringList positional;
    QStringList clicks;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) {
            dir = args[++i];
        } else if (args[i] == QLatin1String("--data") && i + 1 < args.size()) {
            data = args[++i];
        } else if (args[i] == QLatin1String("--grab") && i + 1 < args.size()) {
            grab = args[++i];
        } else if (args[i] == QLatin1String("--seed") && i + 1 < args.size()) {
            seed = args[++i].toUInt();
        } else if (args[i] == QLatin1String("--lang") && i + 1 < args.size()) {
            // The build's compiled translation; Polish needs none.
            const QString language = args[++i];
            if (language != QLatin1String("pl")) {
                auto* translation = new QTranslator(&app);
                if (!translation->load(QStringLiteral("pelmorian_") + language, QStringLiteral(PEL_QM_DIR))) {
                    err << "pel_screenshot: no translation " << language << " in " << PEL_QM_DIR << "\n";
                    return 2;
                }
                QCoreApplication::installTranslator(translation);
            }
        } else if (args[i] == QLatin1String("--click") && i + 1 < args.size()) {
            clicks << args[++i];
        } else if (args[i] == QLatin1String("--zoom") && i + 1 < args.size()) {
            zoom = qBound(1, args[++i].toInt(), 8);
        } else if (args[i] == QLatin1String("--crop") && i + 1 < args.size()) {
            const QStringList v = args[++i].split(QLatin1Char(','));
            if (v.size() == 4)
                crop = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2) {
        err << "usage: pel_screenshot <window> <out.png> [--dir folder] [--data folder] [--seed n] [--lang en] [--click name]...\n"
               "                      [--grab window] [--crop x,y,w,h] [--zoom n]\n";
        return 2;
    }
    const QString window = positional[0];
    if (grab.isEmpty())
        grab = window;
    const QString out = QFileInfo(positional[1]).absoluteFilePath();

    QTemporaryDir scratch;
    if (!QDir::setCurrent(dir.isEmpty() ? scratch.path() : dir)) {
        err << "cannot enter the working folder\n";
        return 2;
    }

    if (!data.isEmpty()) {
        const QDir from(data);
        for (const QFileInfo& entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (!copyTree(entry.absoluteFilePath(), QDir::current().filePath(entry.fileName()))) {
                err << "cannot copy " << entry.absoluteFilePath() << "\n";
                return 2;
            }
        }
    }
    pel::SeededDice dice(seed.value_or(0));
    std::optional<pel::ScopedGenerator> seeded;
    if (seed)
        seeded.emplace(dice);

    pel::installLook();
    QApplication::setWindowIcon(pel::programIcon());
    // "icon" is not a window: it draws the program's icon at 32 x 32.
    if (window == QLatin1String("icon")) {
        QPixmap icon = pel::programIcon().pixmap(32, 32);
        if (zoom > 1)
            icon = icon.scaled(icon.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation);
        return icon.save(out) ? 0 : 1;
    }
    pel::QtWindowManager windows;
    pel::registerWindows(windows);
    windows.load(pel::windows::Starter);
    windows.show(window);
    // Clicks and picks come after the window is up, so a fight or a shop can
    // be grabbed in the middle of play.
    // A click that finds nothing fails the run (after the grab): the picture
    // is not the one asked for.
    bool missed = false;
    for (const QString& action : std::as_const(clicks)) {
        const QString name = action.section(QLatin1Char(':'), 0, 0);
        QObject* target = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if ((target = top->findChild<QObject*>(name)))
                break;
        }
        if (auto* combo = qobject_cast<QComboBox*>(target); combo && action.contains(QLatin1Char(':'))) {
            const int row = action.section(QLatin1Char(':'), 1).toInt();
            combo->setCurrentIndex(row);
            emit combo->activated(row);
        } else if (auto* list = qobject_cast<QListWidget*>(target); list && action.contains(QLatin1Char(':'))) {
            list->setCurrentRow(action.section(QLatin1Char(':'), 1).toInt());
        } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
            button->click();
        } else if (auto* label = qobject_cast<pel::ClickLabel*>(target)) {
            emit label->clicked();
        } else {
            err << "nothing to click named " << name << "\n";
            missed = true;
        }
        QApplication::processEvents();
    }
    pel::FormView* view = windows.view(grab);
    if (!view) {
        err << "no window named " << grab << "\n";
        return 1;
    }
    QApplication::processEvents();
    QPixmap shot = view->grab(crop.isValid() ? crop : QRect(QPoint(0, 0), QSize(-1, -1)));
    if (zoom > 1)
        shot = shot.scaled(shot.size() * zoom, Qt::KeepAspectRatio, Qt::FastTransformation);
    if (!shot.save(out)) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return missed ? 1 : 0;
}
