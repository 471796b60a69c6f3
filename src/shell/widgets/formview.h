#pragma once

#include "shell/formmodel.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QLabel;
class QMessageBox;

#include <functional>
#include <memory>
#include <utility>

namespace pel {

// The widget side of a window: it owns the window's model, forwards the
// players' events to it by objectName and copies the model's control state
// back onto the child widgets of the same names. Each window builds its fixed
// layout in its constructor and ends it with finishLayout().
//
// Events: button, option button and ClickLabel clicks -> click(name); typed
// text of a line or text box -> edited(name, text); a new current row of a
// list box by the mouse or the arrow keys (not the first row a list makes
// current when it is tabbed into) or a combo box entry picked by the player
// -> picked(name, row).
// Rendering: the text of a model control always wins over the layout's (a
// label showing a picture keeps it); a colour or tool tip only when the model
// sets one (a long tip is broken into lines); visible, enabled and checked
// always. A control laid out in bold shows a text its bold face lacks letters
// for in the regular weight. A word-wrapped text keeps a number with its
// word on one line.
class FormView : public QWidget {
    Q_OBJECT
public:
    explicit FormView(std::unique_ptr<FormModel> model, QWidget* parent = nullptr);
    ~FormView() override;

    FormModel& model() { return *model_; }
    const FormModel& model() const { return *model_; }

    // Runs the model's load handler and shows its outcome; the window
    // manager calls it once, right after the window is created.
    void runLoad();
    // Copies every control of the model onto its widget.
    void render();
    // The window manager has unloaded this window; it waits only for its
    // deferred deletion, and the handler that unloaded it shows nothing more.
    void markUnloaded() { unloaded_ = true; }
    // A message from outside the window's own handlers (a save the program
    // made while handing over to it); joins a message already on screen.
    void report(const QString& text);
    bool isUnloaded() const { return unloaded_; }

signals:
    // The frame's close button was used (the window hides itself).
    void closedByUser();

protected:
    // Connects the named child widgets to the model and shows its state.
    void finishLayout();
    // Runs one model handler, then renders and shows an alert. The handler
    // may unload this very window; nothing of it is touched afterwards then.
    void runHandler(const std::function<void()>& handler);
    void centreOnScreen();
    // Runs after every render(), for a window whose layout follows its texts.
    virtual void rendered() {}
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire(QWidget* widget, const QString& name);
    void renderControl(QWidget* widget, const Control& control);
    void renderPicture(QLabel* label, const QString& file);
    // What a word-wrapped label shows of the model's text: each number kept
    // with its word where the label has the room.
    QString wrappedText(const QLabel* label, const QString& text);
    // Whether the layout set the control in bold, before any text came; the
    // weight then follows the text (see fitWeightToText).
    bool designedBold(const QWidget* widget);
    void syncChecks();
    void showAlert();

    std::unique_ptr<FormModel> model_;
    QHash<QString, QWidget*> widgets_;
    QHash<const QWidget*, bool> designedBold_;
    QHash<const QLabel*, std::pair<QString, QString>> wrapped_; // model's text -> shown
    QPointer<QMessageBox> alert_;
    bool refocusing_ = false;
    bool rendering_ = false;
    bool unloaded_ = false;
};

} // namespace pel
