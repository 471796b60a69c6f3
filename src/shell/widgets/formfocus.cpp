// The keyboard side of every window: where the focus starts, the order of
// Tab, the pop-up panels that take the keyboard while they are open, and
// the marks that show a player where the focus is.

#include "shell/widgets/formview.h"

#include "shell/widgets/focusmark.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShowEvent>

#include <algorithm>

namespace pel {
namespace {

// The controls Tab stops at, in reading order: top to bottom, left to right
// along a row, and the controls of a frame or panel together where the
// frame stands. Controls with inner parts of their own (lists, combo boxes,
// text boxes) are one stop each.
void readingOrder(QWidget* container, QList<QWidget*>& stops)
{
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget* w) { return w->isWindow(); });
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget* child : std::as_const(children)) {
        const bool whole = qobject_cast<QAbstractButton*>(child) || qobject_cast<QComboBox*>(child) ||
            qobject_cast<QLineEdit*>(child) || qobject_cast<QListWidget*>(child) ||
            qobject_cast<QPlainTextEdit*>(child);
        if (child->focusPolicy() & Qt::TabFocus)
            stops << child;
        if (!whole)
            readingOrder(child, stops);
    }
}

// The frame a list box shows while it has the focus and nothing picked: the
// style marks only a picked row, so Tab into a fresh list showed nothing.
class ListFocusMark final : public QWidget {
public:
    explicit ListFocusMark(QAbstractScrollArea* list) : QWidget(list)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawFocusMark(p, rect());
    }
};

bool canTakeFocus(const QWidget* w, const QWidget* window)
{
    return w && w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
        w->isVisibleTo(window);
}

} // namespace

// The plan's order first, a frame's controls in their reading order; then
// every other control as it reads.
void FormView::orderTabs()
{
    QList<QWidget*> reading;
    readingOrder(this, reading);
    QList<QWidget*> chain;
    chain.reserve(reading.size());
    for (const QString& name : std::as_const(focusPlan_.order)) {
        QWidget* named = control(name);
        if (!named)
            continue;
        for (QWidget* w : std::as_const(reading)) {
            if ((w == named || named->isAncestorOf(w)) && !chain.contains(w))
                chain << w;
        }
    }
    for (QWidget* w : std::as_const(reading)) {
        if (!chain.contains(w))
            chain << w;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void FormView::addListMark(QListWidget* list)
{
    if (list->focusPolicy() & Qt::TabFocus)
        listMarks_.insert(list, new ListFocusMark(list));
}

void FormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous() || unloaded_)
        return;
    openPopups_.clear();
    focusBeforePopups_ = nullptr;
    QWidget* first = control(firstControl());
    focusOnOrAfter(first, Qt::OtherFocusReason);
    // A name is typed anew rather than appended to the old one.
    if (auto* edit = qobject_cast<QLineEdit*>(first); edit && edit == focusWidget())
        edit->selectAll();
    // A panel open from the load (the monsters' first blows) takes it next.
    followPopups(first);
}

void FormView::focusOnOrAfter(QWidget* widget, Qt::FocusReason reason)
{
    QWidget* w = widget ? widget : control(firstControl());
    for (QWidget* start = w; w;) {
        if (canTakeFocus(w, this)) {
            w->setFocus(reason);
            return;
        }
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
}

void FormView::followPopups(QWidget* before)
{
    if (focusPlan_.popups.isEmpty())
        return;
    bool actedInPopup = false;
    bool closed = false;
    for (qsizetype i = openPopups_.size() - 1; i >= 0; --i) {
        QWidget* panel = openPopups_[i];
        if (panel && before && panel->isAncestorOf(before))
            actedInPopup = true;
        if (!panel || !panel->isVisibleTo(this)) {
            openPopups_.removeAt(i);
            closed = true;
        }
    }
    QWidget* opened = nullptr;
    for (const FocusPlan::Popup& popup : std::as_const(focusPlan_.popups)) {
        QWidget* panel = control(popup.panel);
        if (!panel || !panel->isVisibleTo(this) || openPopups_.contains(panel))
            continue;
        if (openPopups_.isEmpty() && !actedInPopup)
            focusBeforePopups_ = before;
        openPopups_ << panel;
        opened = panel;
    }
    if (opened) {
        focusOnOrAfter(latestPopupButton(), Qt::TabFocusReason);
        return;
    }
    // A panel closed by its own button gives the focus back; one that closed
    // as another control did its work leaves the focus with that control.
    if (!closed || !actedInPopup)
        return;
    if (!openPopups_.isEmpty()) {
        focusOnOrAfter(latestPopupButton(), Qt::TabFocusReason);
        return;
    }
    focusOnOrAfter(focusBeforePopups_ ? focusBeforePopups_.data() : control(firstControl()), Qt::OtherFocusReason);
    focusBeforePopups_ = nullptr;
}

QList<QWidget*> FormView::openPopupButtons() const
{
    // By what shows now: Qt asks for the next control while a render hides
    // or disables the one with the focus, before followPopups() has run.
    QList<QWidget*> panels;
    for (const QPointer<QWidget>& panel : openPopups_) {
        if (panel && panel->isVisibleTo(this))
            panels << panel;
    }
    for (const FocusPlan::Popup& popup : focusPlan_.popups) {
        QWidget* panel = control(popup.panel);
        if (panel && panel->isVisibleTo(this) && !panels.contains(panel))
            panels << panel;
    }
    QList<QWidget*> buttons;
    for (QWidget* panel : std::as_const(panels)) {
        for (const FocusPlan::Popup& popup : focusPlan_.popups) {
            QWidget* ok = control(popup.ok);
            if (popup.panel == panel->objectName() && canTakeFocus(ok, this))
                buttons << ok;
        }
    }
    return buttons;
}

QWidget* FormView::latestPopupButton() const
{
    const QList<QWidget*> buttons = openPopupButtons();
    return buttons.isEmpty() ? nullptr : buttons.last();
}

bool FormView::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = openPopupButtons();
    if (stops.isEmpty())
        return QWidget::focusNextPrevChild(next);
    const qsizetype at = stops.indexOf(focusWidget());
    QWidget* to = at < 0 ? stops.last() : stops[(at + (next ? 1 : stops.size() - 1)) % stops.size()];
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormView::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the latest pop-up as its button does, wherever the
    // focus is in the window.
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) {
        if (auto* ok = qobject_cast<QAbstractButton*>(latestPopupButton())) {
            ok->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FormView::markListFocus(QWidget* list)
{
    QWidget* mark = listMarks_.value(list);
    auto* view = qobject_cast<QListWidget*>(list);
    if (!mark || !view)
        return;
    const bool show = view->hasFocus() && !view->currentIndex().isValid();
    if (show) {
        mark->setGeometry(view->viewport()->geometry());
        mark->raise();
    }
    mark->setVisible(show);
}

} // namespace pel
