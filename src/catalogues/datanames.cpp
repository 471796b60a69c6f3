/*
 * Translates the data set's names between the spelling the files keep and the spelling a window
 * shows, through the "Data" translation context. kNames exists so lupdate finds the shipped names:
 * QT_TRANSLATE_NOOP only marks a literal and leaves it as written, so the same array also gives
 * shippedDataNames its list. shownDataName goes forward with one lookup. dataNameShownAs goes back
 * by translating each candidate in turn, so both directions depend on the same loaded translators.
 */
#include "catalogues/datanames.h"

#include <QCoreApplication>

namespace pel {

namespace {

// The data set's names, for lupdate: tools/gamedata writes the same ones.
constexpr const char* kNames[] = {
    // bron.cfg, melee
    QT_TRANSLATE_NOOP("Data", "Nóż"),
    QT_TRANSLATE_NOOP("Data", "Okuty kij"),
    QT_TRANSLATE_NOOP("Data", "Laska"),
    QT_TRANSLATE_NOOP("Data", "Magustaffi"),
    QT_TRANSLATE_NOOP("Data", "Rózgacz"),
    QT_TRANSLATE_NOOP("Data", "Tasak"),
    QT_TRANSLATE_NOOP("Data", "Miecz"),
    QT_TRANSLATE_NOOP("Data", "Kordelas Chaosu"),
    QT_TRANSLATE_NOOP("Data", "Rysik Ślusarski"),
    QT_TRANSLATE_NOOP("Data", "Oczożłop"),
    // bron.cfg, ranged
    QT_TRANSLATE_NOOP("Data", "Łuk"),
    QT_TRANSLATE_NOOP("Data", "Pistolet"),
    QT_TRANSLATE_NOOP("Data", "Strzelba"),
    QT_TRANSLATE_NOOP("Data", "Karabin"),
    QT_TRANSLATE_NOOP("Data", "Działo"),
    QT_TRANSLATE_NOOP("Data", "Marker"),
    QT_TRANSLATE_NOOP("Data", "MultiBleed"),
    QT_TRANSLATE_NOOP("Data", "Intrusion Rifle"),
    QT_TRANSLATE_NOOP("Data", "Reaper Cannon"),
    QT_TRANSLATE_NOOP("Data", "UltiGun"),
    // monsters.cfg
    QT_TRANSLATE_NOOP("Data", "Szczur Piwniczny"),
    QT_TRANSLATE_NOOP("Data", "Nietoperz Jaskiniowy"),
    QT_TRANSLATE_NOOP("Data", "Goblin Złodziejaszek"),
    QT_TRANSLATE_NOOP("Data", "Żuk Gnojarz"),
    QT_TRANSLATE_NOOP("Data", "Ropucha Bagienna"),
    QT_TRANSLATE_NOOP("Data", "Wilk Szary"),
    QT_TRANSLATE_NOOP("Data", "Kobold Kopacz"),
    QT_TRANSLATE_NOOP("Data", "Troll Leśny"),
    QT_TRANSLATE_NOOP("Data", "Rój Os"),
    QT_TRANSLATE_NOOP("Data", "Pająk Krzyżak"),
    QT_TRANSLATE_NOOP("Data", "Ork Zwiadowca"),
    QT_TRANSLATE_NOOP("Data", "Niedźwiedź Jaskiniowy"),
    QT_TRANSLATE_NOOP("Data", "Harpia"),
    QT_TRANSLATE_NOOP("Data", "Szkielet Wojownik"),
    QT_TRANSLATE_NOOP("Data", "Ogr Pasterz"),
    QT_TRANSLATE_NOOP("Data", "Szarańcza Pustynna"),
    QT_TRANSLATE_NOOP("Data", "Gnoll Łowca"),
    QT_TRANSLATE_NOOP("Data", "Minotaur"),
    QT_TRANSLATE_NOOP("Data", "Upiór Bagienny"),
    QT_TRANSLATE_NOOP("Data", "Jaszczuroczłek"),
    QT_TRANSLATE_NOOP("Data", "Golem Gliniany"),
    QT_TRANSLATE_NOOP("Data", "Chmara Chochlików"),
    QT_TRANSLATE_NOOP("Data", "Ghul Cmentarny"),
    QT_TRANSLATE_NOOP("Data", "Wywerna"),
    QT_TRANSLATE_NOOP("Data", "Bazyliszek"),
    QT_TRANSLATE_NOOP("Data", "Mroczny Elf"),
    QT_TRANSLATE_NOOP("Data", "Cyklop"),
    QT_TRANSLATE_NOOP("Data", "Szczurołak"),
    QT_TRANSLATE_NOOP("Data", "Kościany Łucznik"),
    QT_TRANSLATE_NOOP("Data", "Troll Górski"),
    QT_TRANSLATE_NOOP("Data", "Mantykora"),
    QT_TRANSLATE_NOOP("Data", "Wilkołak"),
    QT_TRANSLATE_NOOP("Data", "Żelazny Golem"),
    QT_TRANSLATE_NOOP("Data", "Rój Żądlaków"),
    QT_TRANSLATE_NOOP("Data", "Ognisty Diablik"),
    QT_TRANSLATE_NOOP("Data", "Hydra Bagienna"),
    QT_TRANSLATE_NOOP("Data", "Czarny Rycerz"),
    QT_TRANSLATE_NOOP("Data", "Nieumarły Legionista"),
    QT_TRANSLATE_NOOP("Data", "Zielony Smok"),
    QT_TRANSLATE_NOOP("Data", "Legion Cieni"),
    QT_TRANSLATE_NOOP("Data", "Strażnik Otchłani"),
    QT_TRANSLATE_NOOP("Data", "Czerwony Smok"),
    QT_TRANSLATE_NOOP("Data", "Licz Nekromanta"),
    QT_TRANSLATE_NOOP("Data", "Gwardzista Zagłady"),
    QT_TRANSLATE_NOOP("Data", "Król Zagłady"),
};

} // namespace

// Any name with no entry in the installed translators comes back unchanged, which is how a
// player's own data set shows as its file spells it.
QString shownDataName(const QString& name)
{
    // An empty name returns at once, with no lookup.
    if (name.isEmpty())
        return name;
    // The key is the name's UTF-8 bytes, the same encoding shippedDataNames uses to decode the
    // marked literals.
    return QCoreApplication::translate("Data", name.toUtf8().constData());
}

// Costs one translation per candidate. Example: names {"Nóż", "Łuk"} and shown set to the current
// translation of "Łuk". The contains check misses, the loop translates "Nóż" (no match), then
// "Łuk" (match), and returns "Łuk".
QString dataNameShownAs(const QString& shown, const QStringList& names)
{
    // The file's own spelling first: a name that no translation changes, or
    // a Polish window, must never be taken for another name that translates
    // to it.
    if (names.contains(shown))
        return shown;
    // When two names translate to the same text, the one earlier in names wins.
    for (const QString& name : names) {
        if (shownDataName(name) == shown)
            return name;
    }
    // An unmatched shown name is handed back as it is, so the caller gets a name that none of
    // names spells.
    return shown;
}

// The count and order follow kNames exactly: the melee weapons, the ranged weapons, then the
// monsters.
QStringList shippedDataNames()
{
    QStringList names;
    // Decoded as UTF-8, matching the key shownDataName passes to translate.
    for (const char* name : kNames)
        names << QString::fromUtf8(name);
    return names;
}

} // namespace pel
