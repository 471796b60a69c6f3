/*
 * Routes a window's clicks and moves its controls' state to and from JSON. A click first looks for
 * a handler under the control's exact name, then under its array name with the index taken from
 * the name's numeric tail. Saved texts pass through FileTexts::toFile on the way out and
 * FileTexts::toShown on the way back. Restoring works on a copy of the controls map and replaces
 * the live map only after every entry checks out. picked stores the row before it clicks, so the
 * handler reads the new row.
 */
#include "shell/formmodel.h"

#include "datafiles/dataerror.h"
#include "shell/filetexts.h"

#include <QJsonArray>

namespace pel {
namespace {

// Every malformed field ends here, so restoring stops at the first bad control and the DataError
// names it.
[[noreturn]] void badControl(const QString& name)
{
    throw DataError(Files::tr("zapisany stan kontrolki %1 jest uszkodzony").arg(name));
}

} // namespace

void FormModel::onClick(const QString& objectName, std::function<void()> handler)
{
    clicks_.insert(objectName, std::move(handler));
}

void FormModel::onClickEach(const QString& arrayName, std::function<void(int)> handler)
{
    arrayClicks_.insert(arrayName, std::move(handler));
}

// An exact name wins: if "PLUS_3" has its own handler, the PLUS array handler never sees index 3.
bool FormModel::dispatchClick(const QString& objectName)
{
    // Copies: a handler may close its own window, table and all.
    if (const auto single = clicks_.constFind(objectName); single != clicks_.cend()) {
        const std::function<void()> handler = *single;
        handler();
        return true;
    }
    // A name with no numeric tail comes back whole with index -1, so an array registered under
    // that exact name gets -1.
    const auto [array, index] = splitName(objectName);
    if (const auto each = arrayClicks_.constFind(array); each != arrayClicks_.cend()) {
        const std::function<void(int)> handler = *each;
        handler(index);
        return true;
    }
    return false;
}

QJsonObject FormModel::controlsState() const
{
    QJsonObject out;
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        const Control& c = it.value();
        QJsonObject o;
        // In Polish whatever the windows show (shell/filetexts.h); the
        // windows that keep their state show no name a player typed.
        o[QLatin1String("text")] = FileTexts::toFile(c.text);
        o[QLatin1String("toolTip")] = FileTexts::toFile(c.toolTip);
        // An unset colour writes no key, and restoring leaves it unset. The button-text colour is
        // stored as -1, which no RGB value can be.
        if (c.colour)
            o[QLatin1String("colour")] = c.colour->isButtonText() ? -1.0 : double(c.colour->value());
        o[QLatin1String("visible")] = c.visible;
        o[QLatin1String("enabled")] = c.enabled;
        o[QLatin1String("checked")] = c.checked;
        QStringList items;
        for (const QString& item : c.items)
            items << FileTexts::toFile(item);
        o[QLatin1String("items")] = QJsonArray::fromStringList(items);
        o[QLatin1String("currentRow")] = c.currentRow;
        o[QLatin1String("picture")] = c.picture;
        out[it.key()] = o;
    }
    return out;
}

void FormModel::restoreControls(const QJsonObject& state)
{
    // Checked whole before anything changes: a broken state leaves the
    // window as it was.
    QMap<QString, Control> restored = controls_;
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        const QString& name = it.key();
        // Some controls come to be only as the rules first set them (a
        // picture named at the draw); the view fills the widgets it has.
        if (!it.value().isObject())
            badControl(name);
        const QJsonObject o = it.value().toObject();
        // Each named control is replaced whole, not merged with its old fields.
        Control c;
        const auto text = [&](const char* key) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (!v.isString())
                badControl(name);
            return v.toString();
        };
        const auto flag = [&](const char* key) {
            const QJsonValue v = o.value(QLatin1String(key));
            if (!v.isBool())
                badControl(name);
            return v.toBool();
        };
        c.text = FileTexts::toShown(text("text"));
        c.toolTip = FileTexts::toShown(text("toolTip"));
        c.picture = text("picture");
        c.visible = flag("visible");
        c.enabled = flag("enabled");
        c.checked = flag("checked");
        const QJsonValue colour = o.value(QLatin1String("colour"));
        if (!colour.isUndefined()) {
            // A non-number reads as -2 and fails both tests. For example, 16744448 (0xFF8000)
            // becomes rgb(255, 128, 0).
            const double v = colour.toDouble(-2);
            if (v == -1)
                c.colour = Colour::buttonText();
            else if (v >= 0 && v <= 0xFFFFFF && v == double(qint64(v)))
                c.colour = Colour::rgb((qint64(v) >> 16) & 0xFF, (qint64(v) >> 8) & 0xFF, qint64(v) & 0xFF);
            else
                badControl(name);
        }
        const QJsonValue items = o.value(QLatin1String("items"));
        if (!items.isArray())
            badControl(name);
        for (const QJsonValue& item : items.toArray()) {
            if (!item.isString())
                badControl(name);
            c.items << FileTexts::toShown(item.toString());
        }
        const QJsonValue row = o.value(QLatin1String("currentRow"));
        // The row is checked against the items just read, so it must be a whole number from -1 to
        // items-1. With 3 items, 3 is refused; with none, only -1 passes.
        if (!row.isDouble() || row.toDouble() != double(row.toInt()) || row.toInt() < -1
            || row.toInt() >= c.items.size())
            badControl(name);
        c.currentRow = row.toInt();
        restored[name] = c;
    }
    // The map is replaced only here, after every control has passed.
    controls_ = restored;
}

// An unknown name gets one shared default Control and is not added, unlike ctl, which inserts.
const Control& FormModel::at(const QString& objectName) const
{
    static const Control none;
    const auto it = controls_.constFind(objectName);
    return it == controls_.cend() ? none : *it;
}

void FormModel::picked(const QString& objectName, int row)
{
    // The row is stored before the click so the handler sees it.
    ctl(objectName).currentRow = row;
    click(objectName);
}

std::pair<QString, int> FormModel::splitName(const QString& objectName)
{
    // The last underscore splits the name, so "A_B_2" gives {"A_B", 2}. A leading underscore, a
    // non-numeric tail or a negative tail keeps the whole name with -1.
    const int underscore = int(objectName.lastIndexOf(QLatin1Char('_')));
    if (underscore > 0) {
        bool ok = false;
        const int index = objectName.mid(underscore + 1).toInt(&ok);
        if (ok && index >= 0)
            return {objectName.left(underscore), index};
    }
    return {objectName, -1};
}

} // namespace pel
