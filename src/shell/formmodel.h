#pragma once

#include "shell/colour.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace pel {

// The state of one control as the rules change it. The view copies it onto
// the widget of the same objectName; fields a control kind has no use for
// are ignored there.
struct Control {
    QString text;                 // caption of a label or button, text of a box
    QString toolTip;
    std::optional<Colour> colour; // text colour; unset keeps the laid-out colour
    bool visible = true;
    bool enabled = true;
    bool checked = false;         // option buttons
    QStringList items;            // list and combo boxes
    int currentRow = -1;          // picked list item, -1 for none
    // A picture box's file, named as the data files name it ("potwory\\07.bmp");
    // the view loads it from the working directory. Empty keeps the layout's.
    QString picture;
};

// A window's presentation model: its variables, its controls' state and one
// method per handler. It never touches a widget; the view forwards events by
// objectName ("PLUS_3" is index 3 of the PLUS array) and renders controls().
class FormModel {
public:
    explicit FormModel(QString name) : name_(std::move(name)) {}
    virtual ~FormModel() = default;
    FormModel(const FormModel&) = delete;
    FormModel& operator=(const FormModel&) = delete;

    const QString& name() const { return name_; }

    Control& ctl(const QString& objectName) { return controls_[objectName]; }
    Control& ctl(const QString& arrayName, int index) { return controls_[itemName(arrayName, index)]; }
    const Control& at(const QString& objectName) const;
    const Control& at(const QString& arrayName, int index) const { return at(itemName(arrayName, index)); }
    bool has(const QString& objectName) const { return controls_.contains(objectName); }
    const QMap<QString, Control>& controls() const { return controls_; }

    // A message for the players when a file could not be read or written.
    // Rule refusals stay silent; only broken data speaks.
    const QString& alert() const { return alert_; }
    void setAlert(const QString& text) { alert_ = text; }

    virtual void Form_Load() {}

    // Events from the view. A click runs the handler registered for the
    // control's name; the defaults keep the typed text and the picked row in
    // the model before the handler runs.
    virtual void click(const QString& objectName) { dispatchClick(objectName); }
    virtual void edited(const QString& objectName, const QString& text) { ctl(objectName).text = text; }
    virtual void picked(const QString& objectName, int row);

    // Every control's state, as a window's saved progress keeps it, and back:
    // restoring sets each control the state names and throws DataError, with
    // every control as it was, for one that is not well formed.
    QJsonObject controlsState() const;
    void restoreControls(const QJsonObject& state);

    // The dispatch table: each control's handler is named once, where the
    // model (or a panel it holds) is built, so the mouse, the keyboard and the
    // tests reach it by the same road. An array's handler ("PLUS" for PLUS_0
    // to PLUS_n) gets the index from the name.
    void onClick(const QString& objectName, std::function<void()> handler);
    void onClickEach(const QString& arrayName, std::function<void(int)> handler);
    template <class Model>
    void onClick(const QString& objectName, void (Model::*handler)())
    {
        onClick(objectName, [this, handler] { (static_cast<Model*>(this)->*handler)(); });
    }
    template <class Model>
    void onClickEach(const QString& arrayName, void (Model::*handler)(int))
    {
        onClickEach(arrayName, [this, handler](int index) { (static_cast<Model*>(this)->*handler)(index); });
    }
    // Runs the handler registered for the name; false when there is none.
    bool dispatchClick(const QString& objectName);

    static QString itemName(const QString& arrayName, int index)
    {
        return arrayName + QLatin1Char('_') + QString::number(index);
    }
    // "PLUS_3" -> {"PLUS", 3}; a name without a numeric tail gives index -1.
    static std::pair<QString, int> splitName(const QString& objectName);

private:
    QString name_;
    QMap<QString, Control> controls_;
    QString alert_;
    QHash<QString, std::function<void()>> clicks_;
    QHash<QString, std::function<void(int)>> arrayClicks_;
};

} // namespace pel
