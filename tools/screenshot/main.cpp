// Renders a window of the game to a PNG without a display, for checking the
// layouts by eye:
//   pel_screenshot <window> <out.png> [--dir folder] [--click name]...
//                  [--crop x,y,w,h] [--zoom n]
// The program starts as usual (title and roster), then the named window is
// shown and grabbed. Runs in a fresh temporary folder unless --dir names one,
// so nothing lands in the source tree. Each --click clicks the named button
// or label of whichever window holds it, in order, after the window is shown
// and before the grab; "--click Bron:2" picks row 2 of a combo box or a list
// box, as a player's pick would. --crop and --zoom help to look at
// small details; the name "icon" draws the program's icon instead.

#include "shell/widgets/artwork.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "app/registerwindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = QApplication::arguments();
    args.removeFirst();

    QString dir;
    QRect crop;
    int zoom = 1;
    QStringList positional;
    QStringList clicks;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--dir") && i + 1 < args.size()) {
            dir = args[++i];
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
        err << "usage: pel_screenshot <window> <out.png> [--dir folder] [--click name]... [--crop x,y,w,h] [--zoom n]\n";
        return 2;
    }
    const QString window = positional[0];
    const QString out = QFileInfo(positional[1]).absoluteFilePath();

    QTemporaryDir scratch;
    if (!QDir::setCurrent(dir.isEmpty() ? scratch.path() : dir)) {
        err << "cannot enter the working folder\n";
        return 2;
    }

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
    windows.load(QStringLiteral("Starter"));
    windows.show(window);
    // Clicks and picks come after the window is up, so a fight or a shop can
    // be grabbed in the middle of play.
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
        }
        QApplication::processEvents();
    }
    pel::FormView* view = windows.view(window);
    if (!view) {
        err << "no window named " << window << "\n";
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
    return 0;
}
