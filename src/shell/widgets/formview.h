#pragma once

#include "shell/formmodel.h"

#include <QHash>
#include <QWidget>

class QLabel;

#include <functional>
#include <memory>

namespace pel {

// The widget side of a window: it owns the window's model, forwards the
// players' events to it by objectName and copies the model's control state
// back onto the child widgets of the same names. Each window builds its fixed
// layout in its constructor and ends it with finishLayout().
//
// Events: button, option button and ClickLabel clicks -> click(name); typed
// text of a line or text box -> edited(name, text); a new current row of a
// list box (mouse or keys) or a combo box entry picked by the player ->
// picked(name, row).
// Rendering: the text of a model control always wins over the layout's (a
// label showing a picture keeps it); a colour or tool tip only when the model
// sets one; visible, enabled and checked always.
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
    void closeEvent(QCloseEvent* event) override;

private:
    void wire(QWidget* widget, const QString& name);
    void renderControl(QWidget* widget, const Control& control);
    void renderPicture(QLabel* label, const QString& file);
    void syncChecks();
    void showAlert();

    std::unique_ptr<FormModel> model_;
    QHash<QString, QWidget*> widgets_;
    bool rendering_ = false;
    bool unloaded_ = false;
};

} // namespace pel
