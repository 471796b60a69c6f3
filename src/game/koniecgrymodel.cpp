/*
 * Fills the end-of-game window from a GameEnd: the constructor wires the close button and blanks
 * the result and hero list, Form_Load writes the verdict and one row per starting hero, and
 * heroLine builds each row from that hero's file.
 */
#include "game/koniecgrymodel.h"

#include "datafiles/dataerror.h"
#include "heroes/herorecord.h"
#include "shell/nobreak.h"
#include "datafiles/windownames.h"

#include <utility>

namespace pel {

KoniecGryModel::KoniecGryModel(WindowManager& windows, GameEnd end)
    : FormModel(windows::KoniecGry), windows_(windows), end_(std::move(end))
{
    onClick(QStringLiteral("Zamknij"), &KoniecGryModel::Zamknij_Click);
    ctl(QStringLiteral("Wynik")).text = QString();
    ctl(QStringLiteral("Bohaterowie")).items = {};
    ctl(QStringLiteral("Zamknij")).text = tr("Zakończ grę");
}

void KoniecGryModel::Form_Load()
{
    // The words wrap; the winner's name and "tura 7" stay whole.
    ctl(QStringLiteral("Wynik")).text =
        end_.victory ? tr("Król Zagłady pokonany! Zwycięzca: %1, tura\u00A0%2")
                           .arg(unbroken(end_.winnerName))
                           .arg(end_.winnerTurn)
                     : tr("Wszyscy bohaterowie polegli.");
    QStringList rows;
    // Rows follow end_.startingHeroes, so fallen heroes are listed too, in their starting order.
    for (const QString& file : std::as_const(end_.startingHeroes))
        rows << heroLine(file);
    ctl(QStringLiteral("Bohaterowie")).items = rows;
}

QString KoniecGryModel::heroLine(const QString& file) const
{
    HeroRecord hero;
    try {
        hero = Player_Load(file);
    } catch (const DataError&) {
        // The end is shown whatever became of a file since.
        return tr("%1: pliku bohatera nie da się odczytać").arg(file);
    }
    // Summed in qint64, so many 16-bit kill counts cannot overflow; kill counts 3 and 4, plus a
    // won final fight, give 8.
    qint64 beaten = 0;
    for (const qint16 kills : hero.Kills)
        beaten += kills;
    // The final fight is not written to the hero file, but it was won.
    const bool winner = end_.victory && file == end_.winnerFile;
    if (winner)
        ++beaten;
    // A hero counts as alive only after a victory and only while still in end_.heroesIn; after a
    // defeat every row says dead.
    const bool alive = end_.victory && end_.heroesIn.contains(file);
    return tr("%1 (%2): tura %3, pokonane potwory: %4, %5")
        .arg(hero.Imie, hero.HeroClass)
        .arg(hero.TurnNumber)
        .arg(beaten)
        .arg(alive ? tr("żyje") : tr("nie żyje"));
}

void KoniecGryModel::Zamknij_Click() { windows_.quit(); }

} // namespace pel
