#pragma once

#include "shell/formmodel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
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
//
// Keyboard: each view declares its FocusPlan once; the focus, Tab and the
// pop-ups then behave alike in every window (see FocusPlan). Enter and the
// keypad's Enter press a focused button as Space does.

// How the keyboard goes through a window.
struct FocusPlan {
    // The control a player uses first: it has the focus (a text box with its
    // text selected) whenever the window is shown. Hidden or disabled, the
    // next control in the Tab order takes it.
    QString first{};
    // The order of play for Tab: controls, or frames whose controls go
    // together in reading order. Controls not named follow in reading order.
    QStringList order{};
    // A panel shown over the window with the button that closes it. While a
    // panel is open its button has the focus, Tab stays among the open
    // panels' buttons and Escape presses the latest one's; when the last one
    // closes, the focus goes back where it was before the first one opened.
    struct Popup {
        QString panel;
        QString ok;
    };
    QList<Popup> popups{};
    // Controls whose click begins a new round (the next turn of a fight):
    // the focus goes back to `first` afterwards, and a panel the new round
    // shows takes it as one just opened, giving it back to `first`.
    QStringList restart{};
};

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
    // Declared by the view before finishLayout().
    void setFocusPlan(FocusPlan plan) { focusPlan_ = std::move(plan); }
    // The control the focus goes to when the window is shown: the plan's
    // first, unless the view knows better from the state it shows.
    virtual QString firstControl() const { return focusPlan_.first; }
    // Connects the named child widgets to the model and shows its state.
    void finishLayout();
    // Runs one model handler, then renders and shows an alert. The handler
    // may unload this very window; nothing of it is touched afterwards then.
    void runHandler(const std::function<void()>& handler, const QString& control = QString());
    void centreOnScreen();
    // Runs after every render(), for a window whose layout follows its texts.
    virtual void rendered() {}
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wire(QWidget* widget, const QString& name);
    void orderTabs();
    void addListMark(QListWidget* list);
    // The widget of a named control, nullptr when the window has none.
    QWidget* control(const QString& name) const { return widgets_.value(name); }
    // Gives the focus to `widget` or, when it cannot take it now, to the
    // next control in the Tab order that can.
    void focusOnOrAfter(QWidget* widget, Qt::FocusReason reason);
    // Follows the pop-up panels after a render: a panel just opened takes
    // the focus, the last one closed gives it back. `before` had the focus
    // when the handler began.
    void followPopups(QWidget* before);
    QList<QWidget*> openPopupButtons() const;
    QWidget* latestPopupButton() const;
    // A list without a pick shows its focus by a frame of its own.
    void markListFocus(QWidget* list);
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
    FocusPlan focusPlan_;
    QList<QPointer<QWidget>> openPopups_; // the latest last
    QPointer<QWidget> focusBeforePopups_;
    QHash<const QWidget*, QWidget*> listMarks_;
    bool refocusing_ = false;
    bool rendering_ = false;
    bool unloaded_ = false;
};

} // namespace pel
