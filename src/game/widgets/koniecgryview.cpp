/*
 * Builds the black "Koniec gry" window: a centred yellow result label, a hero list that takes
 * neither selection nor focus, and one button. The object names Wynik, Bohaterowie and Zamknij are
 * the names the KoniecGryModel addresses, and the game's end is moved into that model at
 * construction. Closing the frame runs the same handler as the button.
 */
#include "game/widgets/koniecgryview.h"

#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/windowframe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace pel {

KoniecGryView::KoniecGryView(WindowManager& windows, GameEnd end, QWidget* parent)
    : FormView(std::make_unique<KoniecGryModel>(windows, std::move(end)), parent)
{
    setWindowTitle(KoniecGryModel::tr("Koniec gry"));
    setWindowFlags(kOwnedFrame);
    setFixedSize(520, 330);
    setWindowIcon(programIcon());
    fillColour(this, Qt::black);
    setFont(sansSerif(8));

    auto* result = new QLabel(this);
    result->setObjectName(QStringLiteral("Wynik"));
    result->setGeometry(12, 10, 496, 70);
    result->setAlignment(Qt::AlignCenter);
    result->setWordWrap(true);
    result->setFont(garamond(15, true));
    textColour(result, QColor(0xFF, 0xFF, 0x00));

    auto* heroes = new QListWidget(this);
    heroes->setObjectName(QStringLiteral("Bohaterowie"));
    heroes->setGeometry(12, 88, 496, 180);
    heroes->setFont(sansSerif(10));
    heroes->setSelectionMode(QAbstractItemView::NoSelection);
    heroes->setFocusPolicy(Qt::NoFocus);

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("Zamknij"));
    close->setGeometry(180, 282, 160, 34);
    close->setAutoDefault(false);
    close->setFont(sansSerif(10));
    // Zamknij is the only control named in the focus plan, so keyboard focus starts on it.
    setFocusPlan({.first = QStringLiteral("Zamknij")});

    centreOnScreen();
    finishLayout();
}

void KoniecGryView::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close is accepted before the handler runs, because Form_Unload goes straight on to
    // Zamknij_Click.
    runHandler([this] { static_cast<KoniecGryModel&>(model()).Form_Unload(); });
}

} // namespace pel
