/*
 * Builds the roster window as one fixed column: a heading, two description labels, one row per
 * player slot, a points field and a start button. Each widget's objectName is the name
 * FormView::finishLayout uses to wire it to the MainModel control of that name, so the model, not
 * this layout, decides texts and visibility. The focus plan must be declared before finishLayout.
 * firstControl reads the model's slot marks to choose where the focus lands each time the window
 * is shown.
 */
#include "shell/widgets/mainview.h"

#include "shell/mainmodel.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/windowframe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pel {
namespace {

QLabel* label(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment align)
{
    // Every label here word-wraps, so FormView keeps each number on one line with its word.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(align);
    l->setWordWrap(true);
    return l;
}

} // namespace

MainView::MainView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<MainModel>(windows), parent)
{
    //: the roster window's title
    setWindowTitle(MainModel::tr("MainGame"));
    setWindowFlags(kOwnedFrame);
    setFixedSize(142, 343);
    setWindowIcon(programIcon());
    // The window was laid out for the classic 8-point dialog font; a desktop
    // font of another size would not fit the narrow column.
    setFont(sansSerif(8));

    QLabel* heading = label(this, QStringLiteral("Label1"), QRect(4, 6, 134, 44), Qt::AlignCenter);
    heading->setFont(sansSerif(12));
    label(this, QStringLiteral("Label3"), QRect(8, 54, 126, 44), Qt::AlignLeft | Qt::AlignTop);
    label(this, QStringLiteral("Label4"), QRect(82, 102, 56, 16), Qt::AlignCenter);

    for (int i = 0; i < MainModel::SlotCount; ++i) {
        // Slot i's row starts at 120 + 31·i; slot 2, for example, starts at 182, and the 25-pixel
        // rows leave 6 pixels between them.
        const int y = 120 + i * 31;
        auto* create = new QPushButton(this);
        create->setObjectName(FormModel::itemName(QStringLiteral("GraczM"), i));
        create->setGeometry(8, y, 72, 25);
        create->setAutoDefault(false);

        QLabel* mark = label(this, FormModel::itemName(QStringLiteral("Czygra"), i), QRect(82, y, 56, 25),
                             Qt::AlignCenter);
        // Set before finishLayout, so FormView treats the mark as laid out in bold, and a text the
        // bold face lacks letters for is shown in the regular weight.
        QFont bold = mark->font();
        bold.setBold(true);
        bold.setPointSize(10);
        mark->setFont(bold);

        // This field takes the creation button's exact place and starts hidden; render() always
        // copies the model's visible state, so the model picks which of the two shows.
        auto* file = new QLineEdit(this);
        file->setObjectName(FormModel::itemName(QStringLiteral("gracz"), i));
        file->setGeometry(8, y, 72, 25);
        file->setReadOnly(true);
        file->hide();
    }

    label(this, QStringLiteral("Label2"), QRect(8, 246, 126, 18), Qt::AlignLeft | Qt::AlignVCenter);
    auto* points = new QLineEdit(this);
    points->setObjectName(QStringLiteral("ile_punktow"));
    points->setGeometry(8, 266, 126, 22);

    auto* start = new QPushButton(this);
    start->setObjectName(QStringLiteral("Start"));
    start->setGeometry(8, 304, 126, 30);
    start->setAutoDefault(false);

    // Tab goes from the points field through each slot's button to Start. The marks and file
    // fields are not named, so they follow in reading order.
    QStringList order{QStringLiteral("ile_punktow")};
    for (int i = 0; i < MainModel::SlotCount; ++i)
        order << FormModel::itemName(QStringLiteral("GraczM"), i);
    order << QStringLiteral("Start");
    setFocusPlan({.first = QStringLiteral("ile_punktow"), .order = order});

    centreOnScreen();
    finishLayout();
}

QString MainView::firstControl() const
{
    // A slot in play carries the model's mark; slots open in order.
    int inPlay = 0;
    // Counts slots from the first and stops at the first unmarked one, which works because slots
    // open in order. Marks on slots 0 and 1 give inPlay 2 and the focus goes to slot 2's button.
    while (inPlay < MainModel::SlotCount && !model().at(QStringLiteral("Czygra"), inPlay).text.isEmpty())
        ++inPlay;
    if (inPlay == 0)
        return QStringLiteral("ile_punktow");
    if (inPlay == MainModel::SlotCount)
        return QStringLiteral("Start");
    return FormModel::itemName(QStringLiteral("GraczM"), inPlay);
}

} // namespace pel
