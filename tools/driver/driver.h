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

} // namespace drive
} // namespace pel
