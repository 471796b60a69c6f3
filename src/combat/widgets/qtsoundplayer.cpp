#include "combat/widgets/qtsoundplayer.h"

#include "datafiles/workdir.h"

#include <QSoundEffect>
#include <QUrl>

namespace pel {

QtSoundPlayer::QtSoundPlayer(QObject* parent)
    : QObject(parent)
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const QString& path)
{
    // A new request always ends the old sound, also when it brings none.
    if (effect_)
        effect_->stop();
    current_.clear();

    // resolve() follows links and turns away whatever lies outside the game
    // folder (a linked-out sound folder too); a pipe or device would only
    // hang the decoder.
    const QString file = WorkDir::resolve(path);
    if (!WorkDir::isRegularFile(file))
        return;
    if (!effect_)
        effect_ = new QSoundEffect(this);
    current_ = file;
    const QUrl url = QUrl::fromLocalFile(file);
    if (effect_->source() != url)
        effect_->setSource(url); // loads in the background; play() waits for it
    effect_->play();
}

} // namespace pel
