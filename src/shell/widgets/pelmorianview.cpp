#include "shell/widgets/pelmorianview.h"

#include "shell/pelmorianmodel.h"
#include "shell/widgets/artwork.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/windowframe.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace pel {
namespace {

constexpr int kOrnament = 300;
// How far each ornament reaches past the window's edges: the tentacles grow
// in from outside.
constexpr int kOverhang = 36;
// The way back to the game, alone in the middle of the black.
constexpr QSize kReturnButton(220, 48);

} // namespace

PelmorianView::PelmorianView(WindowManager& windows, QWidget* parent)
    : FormView(std::make_unique<PelmorianModel>(windows), parent)
{
    // A sizable frame with a caption and a close box only. Every other window
    // belongs to this one, so a window manager keeps them in front of it. No
    // icon: the program's icon is the roster's and the fight's alone.
    setWindowFlags(kTitleFrame);
    //: the title window's title
    setWindowTitle(PelmorianModel::tr("Pelmorian XP version"));
    setWindowIcon(noIcon());
    resize(1016, 734);
    // The backdrop comes up after the roster has been shown in front of it:
    // it must not take the focus from the roster as it appears.
    setAttribute(Qt::WA_ShowWithoutActivating);

    fillColour(this, Qt::black);

    right_ = new QLabel(this);
    right_->setObjectName(QStringLiteral("pics_0"));
    right_->setPixmap(tentacleOrnament(true));
    left_ = new QLabel(this);
    left_->setObjectName(QStringLiteral("pics_1"));
    left_->setPixmap(tentacleOrnament(false));
    for (QLabel* pic : {right_, left_}) {
        pic->setFixedSize(kOrnament, kOrnament);
        pic->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    back_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("Powrot"));
    back_->setFixedSize(kReturnButton);
    back_->setAutoDefault(false);
    back_->setFont(garamond(14, true));
    // The ornaments' pale yellow on a dark face, so the button belongs to
    // the backdrop rather than to a dialog.
    QPalette face = back_->palette();
    face.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    face.setColor(QPalette::ButtonText, QColor(0xF0, 0xE6, 0x8C));
    back_->setPalette(face);
    back_->hide();
    placeOrnaments();
    setFocusPlan({.first = QStringLiteral("Powrot")});

    centreOnScreen();
    finishLayout();
}

void PelmorianView::placeOrnaments()
{
    left_->move(-kOverhang, -kOverhang);
    right_->move(width() - kOrnament + kOverhang, -kOverhang);
    back_->move((width() - back_->width()) / 2, (height() - back_->height()) / 2);
}

void PelmorianView::resizeEvent(QResizeEvent* event)
{
    FormView::resizeEvent(event);
    placeOrnaments();
}

void PelmorianView::closeEvent(QCloseEvent* event)
{
    event->accept();
    runHandler([this] { static_cast<PelmorianModel&>(model()).Form_Unload(); });
}

} // namespace pel
