/*
 * Builds the green "Przerwana gra" window: a serif label for the unfinished game's description,
 * with two buttons side by side beneath it. The optional interrupted game is moved into the
 * WznowModel built here. That model's Form_Load fills Opis, and it enables Kontynuuj only when a
 * game is present. Closing the frame is answered as "Nowa gra".
 */
#include "game/widgets/wznowview.h"

#include "game/wznowmodel.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/windowframe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace pel {

WznowView::WznowView(WindowManager& windows, std::optional<InterruptedGame> game, QWidget* parent)
    : FormView(std::make_unique<WznowModel>(windows, std::move(game)), parent)
{
    setWindowTitle(WznowModel::tr("Przerwana gra"));
    setWindowFlags(kOwnedFrame);
    setFixedSize(420, 190);
    setWindowIcon(programIcon());
    // The green of the creation and shop windows, and their serif face.
    fillColour(this, QColor(0x00, 0x80, 0x00));
    textColour(this, Qt::black);
    setFont(sansSerif(8));

    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("Opis"));
    text->setGeometry(16, 12, 388, 112);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setWordWrap(true);
    text->setFont(timesRoman(12));

    auto* resume = new QPushButton(this);
    resume->setObjectName(QStringLiteral("Kontynuuj"));
    resume->setGeometry(16, 140, 184, 34);
    resume->setAutoDefault(false);
    auto* fresh = new QPushButton(this);
    fresh->setObjectName(QStringLiteral("NowaGra"));
    fresh->setGeometry(220, 140, 184, 34);
    fresh->setAutoDefault(false);
    for (QPushButton* b : {resume, fresh})
        b->setFont(sansSerif(10));
    // Focus starts on Kontynuuj and Tab moves on to NowaGra; Kontynuuj can still be disabled by
    // the model when there is no game to resume.
    setFocusPlan({.first = QStringLiteral("Kontynuuj"), .order = {QStringLiteral("Kontynuuj"), QStringLiteral("NowaGra")}});

    centreOnScreen();
    finishLayout();
}

void WznowView::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close is accepted first, then the model's Form_Unload runs, which sends the player on to
    // the main window.
    runHandler([this] { static_cast<WznowModel&>(model()).Form_Unload(); });
}

} // namespace pel
