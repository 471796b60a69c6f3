#pragma once

#include <QList>

class QMessageBox;
class QWidget;

namespace pel {

class FormView;

// What a player can reach on screen, for the tools that drive the real
// windows (the soak, the benchmarks).
namespace drive {

// Visible windows of the program, in name order: Qt keeps its top-level
// widgets in a hash, and a seeded run must meet them in the same order.
QList<FormView*> visibleWindows();
// Visible messages of the windows (objectName "alert").
QList<QMessageBox*> visibleAlerts();

// A control a player can use: named, shown, enabled, and of a kind that
// answers (a button, option button or clickable label, a text box that is
// not read-only, a list or combo box with entries).
bool isActionable(QWidget* control, QWidget* window);
QList<QWidget*> actionableControls(FormView* window);

// Lets pending events run, paints included, and really deletes unloaded
// windows (deferred deletions run only when asked for outside an event loop).
void settle();

// Puts the data set of folder `from` (catalogues, pictures, sounds) into
// folder `to` as hard links, or copies where links cannot be made. Not as
// symbolic links: the game refuses a file that leads out of its folder. The
// game replaces a file whole and never writes into one, so a link can never
// carry a change back into the data set. Returns false on failure.
bool stageDataSet(const QString& from, const QString& to);

} // namespace drive
} // namespace pel
