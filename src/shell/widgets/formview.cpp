#include "shell/widgets/formview.h"

#include "datafiles/dataerror.h"
#include "datafiles/workdir.h"
#include "shell/nobreak.h"
#include "shell/pictureheader.h"
#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/renderedpicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace pel {
namespace {

// The file a picture box shows now, so a render does not load it again.
constexpr auto kPictureFile = "pelPictureFile";
// The tip as the model gave it, before it was broken into lines.
constexpr auto kToolTip = "pelToolTip";

// The widest a tool tip may grow before its words go on a new line.
constexpr int kToolTipWidth = 360;

// The largest picture decoded, in megabytes of pixels: a few bytes of a
// compressed file may declare a picture of gigabytes.
constexpr int kPictureAllocationMB = 32;

// A picture of the data set is a BMP (or a PNG), told by its first bytes and
// decoded by Qt's own reader of that kind alone, from the bytes in memory.
// Anything else is refused unread: left to guess, Qt would hand the bytes to
// every image plugin installed, and the SVG one opens whatever file the
// document names (outside the game folder, or a pipe that never answers).
QImage decodePicture(const QByteArray& bytes)
{
    static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
    QByteArray format;
    if (bytes.startsWith("BM"))
        format = "bmp";
    else if (bytes.startsWith(kPngSignature))
        format = "png";
    else
        return QImage();
    if (!holdsAllItsPixels(bytes))
        return QImage();
    QByteArray content = bytes;
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kPictureAllocationMB);
    return reader.read();
}

QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    texts.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    texts.reserve(combo->count());
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QColor toQColor(const Colour& colour, const QWidget* widget)
{
    if (colour.isButtonText())
        return QApplication::palette(widget).color(QPalette::ButtonText);
    return QColor(colour.red8(), colour.green8(), colour.blue8());
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    if (pal.color(QPalette::Active, QPalette::WindowText) == colour
        && pal.color(QPalette::Active, QPalette::ButtonText) == colour
        && pal.color(QPalette::Active, QPalette::Text) == colour)
        return;
    // The disabled group stays as it is: a disabled control must still show greyed.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Active, role, colour);
        pal.setColor(QPalette::Inactive, role, colour);
    }
    widget->setPalette(pal);
}

// A tip of a few words stays one line; a longer one is broken between words
// so it reads as a short paragraph rather than a strip across the screen.
// Each word is measured once: measuring every growing line again cost more
// than building the rest of the creation window.
QString wrapToolTip(const QString& given)
{
    const QFontMetrics fm(QToolTip::font());
    if (fm.horizontalAdvance(given) <= kToolTipWidth)
        return given;
    const QString tip = keepNumbersWithWords(given);
    const int space = fm.horizontalAdvance(QLatin1Char(' '));
    QStringList lines;
    QString line;
    int width = 0;
    for (const QString& word : tip.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int w = fm.horizontalAdvance(word);
        if (!line.isEmpty() && width + space + w > kToolTipWidth) {
            lines << line;
            line.clear();
        }
        if (line.isEmpty()) {
            line = word;
            width = w;
        } else {
            line += QLatin1Char(' ') + word;
            width += space + w;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// A face drawn in bold may lack letters that its regular weight has (the free
// Garamond's bold cut has no Polish letters): a text would then mix two faces.
// Such a text falls back to the regular weight; any other text stays bold.
void fitWeightToText(QWidget* widget, const QString& text, bool designedBold)
{
    if (!designedBold)
        return;
    QFont bold = widget->font();
    bold.setBold(true);
    const bool keepBold = fontCovers(bold, text);
    if (widget->font().bold() != keepBold) {
        QFont font = widget->font();
        font.setBold(keepBold);
        widget->setFont(font);
    }
}

// Enter is Enter whichever key sends it: the keypad's comes with a modifier
// of its own.
bool isEnter(const QKeyEvent* key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A message opens centred over the window it belongs to, on the screen. Qt
// places a dialog before it knows its size, which comes as it shows and may
// change again with the words; a player cannot resize a message box, so each
// new size is the program's and centres it again.
class AlertBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centre();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        centre();
    }

private:
    void centre()
    {
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner)
            return;
        // Frame over frame: move() places the frame. Until the box is on the
        // screen its edges are unknown; the window manager draws them as it
        // draws its owner's.
        const auto edges = [](const QWidget* w) {
            const QRect inner = w->geometry(), outer = w->frameGeometry();
            return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                            outer.bottom() - inner.bottom());
        };
        const QMargins own = edges(this);
        QRect place(QPoint(), size().grownBy(own.isNull() ? edges(owner) : own));
        place.moveCenter(owner->frameGeometry().center());
        if (const QScreen* s = owner->screen()) {
            const QRect area = s->availableGeometry();
            place.moveRight(qMin(place.right(), area.right()));
            place.moveBottom(qMin(place.bottom(), area.bottom()));
            place.moveLeft(qMax(place.left(), area.left()));
            place.moveTop(qMax(place.top(), area.top()));
        }
        move(place.topLeft());
    }
};

} // namespace

FormView::FormView(std::unique_ptr<FormModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model))
{
}

FormView::~FormView() = default;

void FormView::finishLayout()
{
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) {
        const QString name = child->objectName();
        // Qt's own inner widgets (viewports, scroll bars) carry "qt_" names.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || widgets_.contains(name))
            continue;
        widgets_.insert(name, child);
        wire(child, name);
    }
    orderTabs();
    render();
}

void FormView::wire(QWidget* widget, const QString& name)
{
    if (auto* label = qobject_cast<ClickLabel*>(widget)) {
        connect(label, &ClickLabel::clicked, this,
                [this, name] { runHandler([this, name] { model_->click(name); }, name); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Enter presses a focused button, as Space does (eventFilter).
        button->installEventFilter(this);
        connect(button, &QAbstractButton::clicked, this, [this, name] {
            runHandler(
                [this, name] {
                    syncChecks();
                    model_->click(name);
                },
                name);
        });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { runHandler([this, name, text] { model_->edited(name, text); }); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(text, &QPlainTextEdit::textChanged, this, [this, name, text] {
            const QString content = text->toPlainText();
            runHandler([this, name, content] { model_->edited(name, content); });
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // Row changes cover both the mouse and the arrow keys; the one change
        // that is no pick, a list tabbed into, is kept out by eventFilter().
        connect(list, &QListWidget::currentRowChanged, this,
                [this, name](int row) { runHandler([this, name, row] { model_->picked(name, row); }); });
        list->installEventFilter(this);
        addListMark(list);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this,
                [this, name](int row) { runHandler([this, name, row] { model_->picked(name, row); }); });
    }
}

// A model's tip shows broken into lines (see renderControl).
// A list box given the keyboard focus makes its first row current when none
// is, as if it had been picked. It gets the focus with its signals held back
// here, and the row it made current is dropped again: the list stays without
// a pick until the player clicks a row or moves to one with the arrow keys.
bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button && isEnter(key) && !key->isAutoRepeat()) {
            if (button->isEnabled())
                button->click();
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QString tip = widget ? widget->property(kToolTip).toString() : QString();
        if (!tip.isEmpty() && widget->toolTip() == tip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            QToolTip::showText(help->globalPos(), wrapToolTip(tip), widget, QRect(), widget->toolTipDuration());
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && !refocusing_) {
        auto* list = qobject_cast<QListWidget*>(watched);
        if (list && !list->currentIndex().isValid()) {
            const QSignalBlocker blocker(list);
            refocusing_ = true;
            QCoreApplication::sendEvent(list, event);
            refocusing_ = false;
            if (list->currentIndex().isValid())
                list->selectionModel()->clearCurrentIndex();
            markListFocus(list);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto* list = qobject_cast<QListWidget*>(watched))
            markListFocus(list);
    }
    return QWidget::eventFilter(watched, event);
}

// Option buttons change their neighbours' state on their own; the model must
// see the state the player sees before its click handler runs.
void FormView::syncChecks()
{
    for (auto it = widgets_.cbegin(); it != widgets_.cend(); ++it) {
        const auto* button = qobject_cast<const QAbstractButton*>(it.value());
        if (button && button->isCheckable() && model_->has(it.key()))
            model_->ctl(it.key()).checked = button->isChecked();
    }
}

void FormView::runHandler(const std::function<void()>& handler, const QString& control)
{
    // An unloaded window still waiting for its deletion takes no more events.
    if (rendering_ || unloaded_)
        return;
    QPointer<FormView> self(this);
    QPointer<QWidget> before = focusWidget();
    handler();
    if (!self || self->unloaded_)
        return;
    render();
    if (!control.isEmpty() && focusPlan_.restart.contains(control)) {
        before = this->control(firstControl());
        focusOnOrAfter(before, Qt::OtherFocusReason);
        openPopups_.clear();
        focusBeforePopups_ = nullptr;
    }
    followPopups(before);
    showAlert();
}

void FormView::runLoad()
{
    runHandler([this] { model_->Form_Load(); });
}

void FormView::render()
{
    rendering_ = true;
    const auto& controls = model_->controls();
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QWidget* widget = widgets_.value(it.key());
        if (!widget) {
            widget = findChild<QWidget*>(it.key());
            if (!widget)
                continue;
            widgets_.insert(it.key(), widget);
        }
        const QSignalBlocker blocker(widget);
        renderControl(widget, it.value());
    }
    for (auto it = listMarks_.cbegin(); it != listMarks_.cend(); ++it)
        markListFocus(const_cast<QWidget*>(it.key()));
    rendered();
    rendering_ = false;
}

void FormView::renderControl(QWidget* widget, const Control& c)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!c.picture.isEmpty()) {
            renderPicture(label, c.picture);
        // A picture box keeps its picture; only labels with words follow the model.
        } else if (label->pixmap().isNull()) {
            const QString shown = label->wordWrap() ? wrappedText(label, c.text) : c.text;
            if (label->text() != shown) {
                label->setText(shown);
                fitWeightToText(label, shown, designedBold(label));
            }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != c.text) {
            button->setText(c.text);
            fitWeightToText(button, c.text, designedBold(button));
        }
        if (button->isCheckable() && button->isChecked() != c.checked) {
            // An exclusive option button refuses to be unchecked by itself.
            const bool exclusive = button->autoExclusive();
            button->setAutoExclusive(false);
            button->setChecked(c.checked);
            button->setAutoExclusive(exclusive);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Setting the same text again would throw the cursor to the end.
        if (edit->text() != c.text)
            edit->setText(c.text);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // The box gives its no-break spaces back as plain blanks.
        if (text->toPlainText() != c.text)
            text->setPlainText(keepNumbersWithWords(c.text));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (itemTexts(list) != c.items) {
            list->clear();
            list->addItems(c.items);
        }
        if (list->currentRow() != c.currentRow) {
            list->setCurrentRow(c.currentRow);
            if (c.currentRow < 0)
                list->clearSelection();
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (itemTexts(combo) != c.items) {
            combo->clear();
            combo->addItems(c.items);
        }
        if (combo->currentIndex() != c.currentRow)
            combo->setCurrentIndex(c.currentRow);
    }

    // An empty tip keeps whatever tip the layout gave the widget.
    // It is broken into lines only when it shows (eventFilter): measuring
    // every tip of a window as it loads cost more than building the window.
    if (!c.toolTip.isEmpty() && widget->property(kToolTip).toString() != c.toolTip) {
        if (!widget->property(kToolTip).isValid())
            widget->installEventFilter(this);
        widget->setProperty(kToolTip, c.toolTip);
        widget->setToolTip(c.toolTip);
    }
    if (c.colour)
        setTextColour(widget, toQColor(*c.colour, widget));
    if (widget->isEnabled() != c.enabled)
        widget->setEnabled(c.enabled);
    if (widget->isHidden() == c.visible)
        widget->setVisible(c.visible);
}

QString FormView::wrappedText(const QLabel* label, const QString& text)
{
    auto known = wrapped_.constFind(label);
    if (known != wrapped_.cend() && known->first == text)
        return known->second;
    // The room was laid out for the plain words: a number kept with its word
    // must not push the last line out of the label.
    const auto fits = [label](const QString& t) {
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const QFontMetrics fm(label->font());
        return fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, t).height() <= room.height();
    };
    QString shown = keepNumbersWithWords(text);
    if (shown != text && !fits(shown) && fits(text))
        shown = text;
    wrapped_.insert(label, {text, shown});
    return shown;
}

bool FormView::designedBold(const QWidget* widget)
{
    // Looked up in a table of the view's own: a dynamic property on each
    // control cost a change event per control at every load.
    auto it = designedBold_.constFind(widget);
    if (it == designedBold_.cend())
        it = designedBold_.insert(widget, widget->font().bold());
    return *it;
}

void FormView::renderPicture(QLabel* label, const QString& file)
{
    if (label->property(kPictureFile).toString() == file)
        return;
    label->setProperty(kPictureFile, file);
    // The same checks as every data file: inside the game folder once links
    // are followed, a regular file, and not absurdly large.
    QPixmap pixmap;
    try {
        pixmap = screenPicture(decodePicture(WorkDir::readFile(file)));
    } catch (const DataError&) {
    }
    label->setPixmap(pixmap);
    // A picture the game cannot show is broken data: say so, keep playing.
    if (pixmap.isNull() && model_->alert().isEmpty())
        model_->setAlert(Files::tr("Nie można wczytać obrazka %1.").arg(file));
}

void FormView::showAlert()
{
    if (model_->alert().isEmpty())
        return;
    const QString text = keepNumbersWithWords(model_->alert());
    model_->setAlert(QString());
    // One message at a time per window: a refused action tried again brings
    // the open message forward with the latest words instead of stacking
    // another copy on it.
    if (alert_ && alert_->isVisible()) {
        alert_->setText(text);
        alert_->raise();
        alert_->activateWindow();
        return;
    }
    // Never exec(): the game goes on behind the message, and nothing waits on it.
    auto* box = new AlertBox(QMessageBox::Warning, QStringLiteral("Pelmorian"), text, QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("alert"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    alert_ = box;
    // The window manager hands the focus of a closed message to the window
    // its owner belongs to, the title; the player goes on here.
    connect(box, &QMessageBox::finished, this, [this] {
        if (isVisible() && !unloaded_) {
            raise();
            activateWindow();
        }
    });
    box->show();
}

void FormView::report(const QString& text)
{
    if (text.isEmpty() || unloaded_)
        return;
    if (alert_ && alert_->isVisible())
        model_->setAlert(alert_->text() + QStringLiteral("\n\n") + text);
    else
        model_->setAlert(text);
    showAlert();
}

void FormView::centreOnScreen()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    QPoint topLeft = area.center() - QPoint(width() / 2, height() / 2);
    // A window larger than the screen keeps its caption on the screen.
    topLeft.setX(qMax(topLeft.x(), area.left()));
    topLeft.setY(qMax(topLeft.y(), area.top()));
    move(topLeft);
}

void FormView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The frames have no minimise box, yet some window managers offer one;
    // a minimised window would take the title with it (they are one group)
    // and leave an empty screen with nothing to bring them back.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && !unloaded_)
                showNormal();
        });
}

void FormView::closeEvent(QCloseEvent* event)
{
    event->accept();
    emit closedByUser();
}

} // namespace pel
