// A seeded game written down action by action (--record DIR), so that two
// builds can be compared: after each action, DIR/NNNN.txt holds the action,
// every file of the folder with its digest, and every window on screen with
// each of its widgets as drawn (kind, name, place, text, colour, font, shown,
// usable); the grab of each window lands once in DIR/grabs/<digest>.png,
// named by the digest of its pixels. `diff -r` of two records shows where
// they part.

#include "game.h"

#include "driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPixmap>
#include <QSaveFile>
#include <QTextStream>

namespace pel::soak {

namespace {

QString digest(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(16));
}

QString widgetText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text() + (button->isCheckable() ? (button->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]")) : QString());
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(QLatin1Char('|')) + QStringLiteral(" @%1").arg(combo->currentIndex());
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items.join(QLatin1Char('|')) + QStringLiteral(" @%1").arg(list->currentRow());
    }
    return QString();
}

QString describe(QWidget* window, const QString& grabs)
{
    QStringList lines;
    // Named by the digest of its pixels: most actions leave a window as it
    // was drawn, and compressing each grab to a PNG only to name it took
    // half of a recorded game's time.
    const QImage image = window->grab().toImage();
    QCryptographicHash pixels(QCryptographicHash::Sha1);
    pixels.addData(QStringLiteral("%1x%2 %3 ").arg(image.width()).arg(image.height()).arg(int(image.format())).toUtf8());
    pixels.addData(QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    const QString grab = QString::fromLatin1(pixels.result().toHex().left(16));
    const QString grabFile = QDir(grabs).filePath(grab + QStringLiteral(".png"));
    if (!QFile::exists(grabFile))
        image.save(grabFile, "PNG");
    lines << QStringLiteral("window %1 \"%2\" %3x%4 grab %5")
                 .arg(window->objectName(), window->windowTitle())
                 .arg(window->width())
                 .arg(window->height())
                 .arg(grab);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (w->window() != window || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString text = widgetText(w);
        if (w->objectName().isEmpty() && text.isEmpty())
            continue;
        const QRect g = w->geometry();
        lines << QStringLiteral("  %1 %2 %3,%4 %5x%6%7%8 fg %9 font %10 tip \"%11\" \"%12\"")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isVisibleTo(window) ? QString() : QStringLiteral(" hidden"),
                          w->isEnabled() ? QString() : QStringLiteral(" off"),
                          w->palette().color(w->foregroundRole()).name(), w->font().toString(), w->toolTip(),
                          text);
    }
    // Widgets without names keep their order of creation; sorting would
    // only hide a moved one.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void Game::recordStep(const QString& action)
{
    const QDir root(options_.record);
    const QString grabs = root.filePath(QStringLiteral("grabs"));
    QDir().mkpath(grabs);
    QStringList out;
    out << QStringLiteral("action %1").arg(action);
    QStringList files;
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir::current().relativeFilePath(path);
        if (name == QLatin1String("pelmorian.lock"))
            continue;
        QFile f(path);
        files << (f.open(QIODevice::ReadOnly) ? QStringLiteral("file %1 %2").arg(name, digest(f.readAll()))
                                              : QStringLiteral("file %1 unreadable").arg(name));
    }
    files.sort();
    out << files;
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows << w;
    }
    std::sort(windows.begin(), windows.end(), [](QWidget* a, QWidget* b) {
        return std::make_pair(a->objectName(), a->windowTitle()) < std::make_pair(b->objectName(), b->windowTitle());
    });
    for (QWidget* w : windows)
        out << describe(w, grabs);
    QFile f(root.filePath(QStringLiteral("%1.txt").arg(++recorded_, 4, 10, QLatin1Char('0'))));
    if (f.open(QIODevice::WriteOnly))
        f.write(out.join(QLatin1Char('\n')).toUtf8() + '\n');
}

} // namespace pel::soak
