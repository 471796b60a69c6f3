/*
 * Finds what a driving tool can act on in the running program and prepares a data folder for a
 * run. visibleWindows and visibleAlerts scan Qt's top-level widgets and sort what they keep, so
 * callers see the same order on every run. actionableControls walks one window's descendants and
 * passes each through isActionable. settle is meant to run between driven steps, and stageDataSet
 * mirrors a folder tree before a run starts.
 */
#include "driver.h"

#include "shell/widgets/clicklabel.h"
#include "shell/widgets/formview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

namespace pel::drive {

QList<FormView*> visibleWindows()
{
    QList<FormView*> views;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (auto* v = qobject_cast<FormView*>(w); v && v->isVisible())
            views << v;
    }
    std::sort(views.begin(), views.end(),
              [](const FormView* a, const FormView* b) { return a->objectName() < b->objectName(); });
    return views;
}

QList<QMessageBox*> visibleAlerts()
{
    QList<QMessageBox*> boxes;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->objectName() == QLatin1String("alert"))
            boxes << box;
    }
    // Alerts are ordered by their parent window's name, then by text; a box with no parent sorts
    // under an empty name, so it comes first.
    std::sort(boxes.begin(), boxes.end(), [](QMessageBox* a, QMessageBox* b) {
        return std::pair(a->parentWidget() ? a->parentWidget()->objectName() : QString(), a->text())
            < std::pair(b->parentWidget() ? b->parentWidget()->objectName() : QString(), b->text());
    });
    return boxes;
}

bool isActionable(QWidget* w, QWidget* window)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    if (!w->isVisibleTo(window) || !w->isEnabled())
        return false;
    if (qobject_cast<ClickLabel*>(w) || qobject_cast<QAbstractButton*>(w))
        return true;
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return !edit->isReadOnly();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return !text->isReadOnly();
    // An empty list or combo box offers nothing to pick, so it is skipped.
    if (auto* list = qobject_cast<QListWidget*>(w))
        return list->count() > 0;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->count() > 0;
    return false;
}

QList<QWidget*> actionableControls(FormView* view)
{
    QList<QWidget*> controls;
    const auto children = view->findChildren<QWidget*>();
    for (QWidget* child : children) {
        // The title owns the other windows: only a window's own controls count.
        if (child->window() == view && isActionable(child, view))
            controls << child;
    }
    return controls;
}

void settle()
{
    QCoreApplication::processEvents();
    // This runs after processEvents so that deleteLater calls made by those events are carried out
    // in the same settle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool stageDataSet(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The relative path is kept: from "/d", the file "/d/potwory/01.bmp" goes to
        // "<to>/potwory/01.bmp".
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
            continue;
        }
        // link() fails on an existing target and QFile::copy never overwrites, so the old file
        // goes first.
        QFile::remove(target);
        // A hard link fails across file systems, for instance, and then the file is copied.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0
            && !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace pel::drive
