/*
 * Checks that every vocabulary kind maps each identifier to its file name and its shown name and
 * back again. The Kind enum and the switch helpers turn the six typed identifier enums into one
 * int-based form, so a single data-driven test covers every row that addRows feeds in from each
 * table. Further tests hold that near-miss names are refused by both lookups, that table sizes
 * follow the enums, that special weapons sit at their ranged index, and that panel spellings
 * differ from file names. A translator written in code shows that shown names follow the installed
 * translation while file names stay Polish.
 */
#include "catalogues/vocabulary.h"
#include "catalogues/weapons.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace pel;

namespace {

// Every identifier of every kind, by the name its row holds.
enum class Kind { Spell, SpecialItem, PrefightItem, FightItem, HeroClass, SpecialWeapon };

// Turns the typed optional into an optional int, so that all six kinds can be compared against the
// same int column of the test data.
template <typename Id> std::optional<int> idFromFile(const QString& name)
{
    const std::optional<Id> id = fromFileName<Id>(name);
    return id ? std::optional<int>(int(*id)) : std::nullopt;
}

template <typename Id> std::optional<int> idFromShown(const QString& name)
{
    const std::optional<Id> id = fromShownName<Id>(name);
    return id ? std::optional<int>(int(*id)) : std::nullopt;
}

// Each case returns, so the trailing nullopt is reached only for a value outside the listed
// enumerators.
std::optional<int> fromFile(Kind kind, const QString& name)
{
    switch (kind) {
    case Kind::Spell: return idFromFile<SpellId>(name);
    case Kind::SpecialItem: return idFromFile<SpecialItemId>(name);
    case Kind::PrefightItem: return idFromFile<PrefightItemId>(name);
    case Kind::FightItem: return idFromFile<FightItemId>(name);
    case Kind::HeroClass: return idFromFile<HeroClassId>(name);
    case Kind::SpecialWeapon: return idFromFile<SpecialWeaponId>(name);
    }
    return std::nullopt;
}

std::optional<int> fromShown(Kind kind, const QString& name)
{
    switch (kind) {
    case Kind::Spell: return idFromShown<SpellId>(name);
    case Kind::SpecialItem: return idFromShown<SpecialItemId>(name);
    case Kind::PrefightItem: return idFromShown<PrefightItemId>(name);
    case Kind::FightItem: return idFromShown<FightItemId>(name);
    case Kind::HeroClass: return idFromShown<HeroClassId>(name);
    case Kind::SpecialWeapon: return idFromShown<SpecialWeaponId>(name);
    }
    return std::nullopt;
}

// The int is cast back to the kind's enum; in these tests it always comes from a row's own id, so
// it names an existing enumerator.
QString fileNameOf(Kind kind, int id)
{
    switch (kind) {
    case Kind::Spell: return fileName(SpellId(id));
    case Kind::SpecialItem: return fileName(SpecialItemId(id));
    case Kind::PrefightItem: return fileName(PrefightItemId(id));
    case Kind::FightItem: return fileName(FightItemId(id));
    case Kind::HeroClass: return fileName(HeroClassId(id));
    case Kind::SpecialWeapon: return fileName(SpecialWeaponId(id));
    }
    return QString();
}

QString shownNameOf(Kind kind, int id)
{
    switch (kind) {
    case Kind::Spell: return shownName(SpellId(id));
    case Kind::SpecialItem: return shownName(SpecialItemId(id));
    case Kind::PrefightItem: return shownName(PrefightItemId(id));
    case Kind::FightItem: return shownName(FightItemId(id));
    case Kind::HeroClass: return shownName(HeroClassId(id));
    case Kind::SpecialWeapon: return shownName(SpecialWeaponId(id));
    }
    return QString();
}

// Each row becomes one test row labelled with the kind and the row's UTF-8 name, for example
// "spell Leczenie". The same name is the expected file name and, untranslated, the expected shown
// name.
template <typename Row> void addRows(Kind kind, const char* label, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        QTest::addRow("%s %s", label, row.name) << kind << int(row.id) << name;
    }
}

// Translates the vocabulary's words only, as an English file would.
class Words final : public QTranslator {
public:
    // An empty result means no translation, so every text outside the "Vocabulary" context, and
    // every other source, falls back to the Polish. Only "Damage !" is translated, not "Damage!",
    // which is why the shown name of Damage stays "Damage!" while its panel name becomes "Harm".
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "Vocabulary") != 0)
            return QString();
        if (qstrcmp(source, "Leczenie") == 0)
            return QStringLiteral("Healing");
        if (qstrcmp(source, "Damage !") == 0)
            return QStringLiteral("Harm");
        if (qstrcmp(source, "Berserker") == 0)
            return QStringLiteral("Madman");
        return QString();
    }
    // The base class counts as empty when no file is loaded; this one holds its words in code, so
    // it reports that it is not empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Needed so that Kind can serve as a QTest column type and be read back by QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestVocabulary : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        addRows(Kind::Spell, "spell", spellRows());
        addRows(Kind::SpecialItem, "special item", specialItemRows());
        addRows(Kind::PrefightItem, "pre-fight item", prefightItemRows());
        addRows(Kind::FightItem, "fight item", fightItemRows());
        addRows(Kind::HeroClass, "class", heroClassRows());
        addRows(Kind::SpecialWeapon, "weapon", specialWeaponRows());
    }
    void roundTrip()
    {
        QFETCH(Kind, kind);
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(fromFile(kind, name), std::optional<int>(id));
        QCOMPARE(fileNameOf(kind, id), name);
        // Polish is the source language: untranslated, a window shows the
        // file's name.
        QCOMPARE(shownNameOf(kind, id), name);
        QCOMPARE(fromShown(kind, name), std::optional<int>(id));
    }

    // Each row misses a real name by one thing: letter case, the panel's blank before "!", a
    // trailing blank, the wrong kind, lost diacritics, only the first words of a class name, or a
    // weapon that is not singled out.
    void unknownNames_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << Kind::Spell << QString();
        QTest::newRow("other case") << Kind::Spell << QStringLiteral("leczenie");
        QTest::newRow("the panel's spelling") << Kind::Spell << QStringLiteral("Damage !");
        QTest::newRow("trailing blank") << Kind::FightItem << QStringLiteral("Granat ");
        QTest::newRow("an item is no spell") << Kind::Spell << QStringLiteral("Tabaka");
        QTest::newRow("a spell is no item") << Kind::PrefightItem << QStringLiteral("Autostart");
        QTest::newRow("without diacritics") << Kind::HeroClass << QStringLiteral("Wiedzmin");
        QTest::newRow("part of a name") << Kind::HeroClass << QStringLiteral("Zabobonny mnich");
        QTest::newRow("a plain weapon") << Kind::SpecialWeapon << QStringLiteral("Karabin");
    }
    void unknownNames()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, name);
        QCOMPARE(fromFile(kind, name), std::nullopt);
        QCOMPARE(fromShown(kind, name), std::nullopt);
    }

    // Every identifier has its row, in the order the hero file's flags and
    // the windows' arrays use.
    void tablesAreComplete()
    {
        // Sizes are tied to the last enumerator plus one, so a new identifier without a new row
        // fails here; the kinds checked by a literal count are pinned to that count.
        QCOMPARE(spellRows().size(), std::size_t(int(SpellId::CzarLeczniczy) + 1));
        QCOMPARE(specialItemRows().size(), std::size_t(4));
        QCOMPARE(prefightItemRows().size(), std::size_t(int(PrefightItemId::Niesmiertelnosc) + 1));
        QCOMPARE(fightItemRows().size(), std::size_t(2));
        QCOMPARE(heroClassRows().size(), std::size_t(10));
        QCOMPARE(fileName(SpellId::Autostart), QStringLiteral("Autostart")); // SpellBought entry 9
        QCOMPARE(fileName(HeroClassId::Satrapa), QStringLiteral("Satrapa")); // option klasa_5
        QCOMPARE(fileName(SpecialItemId::Zasysacz), QStringLiteral("Zasysacz")); // SpecialBought entry 2
    }

    // The weapons the rules single out sit where the catalogue's ranged list
    // has them.
    void specialWeaponsMatchTheCatalogue()
    {
        // QList::value gives an empty string for an index out of range, so a wrong rangedIndex
        // fails the comparison rather than reading past the list.
        for (const SpecialWeaponRow& row : specialWeaponRows())
            QCOMPARE(rangedWeaponNames().value(row.rangedIndex), fileName(row.id));
    }

    // The panel spelling puts a blank before "!" that the file name lacks, which is why "Damage !"
    // is refused as a spell name in unknownNames.
    void panelSpelling()
    {
        QCOMPARE(shownPanelName(SpellId::Damage), QStringLiteral("Damage !"));
        QCOMPARE(shownPanelName(SpellId::Boom), QStringLiteral("BOOM !"));
        QCOMPARE(shownPanelName(SpellId::BullShots), QStringLiteral("BullShots"));
        QCOMPARE(fileName(SpellId::Damage), QStringLiteral("Damage!"));
        QCOMPARE(fileName(SpellId::Boom), QStringLiteral("BOOM!"));
    }

    // Translated, a window shows another word, a list pick of it still
    // means the same spell, and the files keep the Polish name.
    void translatedNames()
    {
        Words words;
        QVERIFY(QCoreApplication::installTranslator(&words));
        // QCOMPARE returns from the test on failure, so the guard removes the translator on every
        // exit and later tests run untranslated.
        const auto restore = qScopeGuard([&] { QCoreApplication::removeTranslator(&words); });

        QCOMPARE(shownName(SpellId::Leczenie), QStringLiteral("Healing"));
        QCOMPARE(shownPanelName(SpellId::Damage), QStringLiteral("Harm"));
        QCOMPARE(shownName(SpellId::Damage), QStringLiteral("Damage!"));
        QCOMPARE(fromShownName<SpellId>(u"Healing"), SpellId::Leczenie);
        // Once translated, the Polish word no longer counts as a shown name; it is still found
        // through the file lookup.
        QCOMPARE(fromShownName<SpellId>(u"Leczenie"), std::nullopt);
        QCOMPARE(fileName(SpellId::Leczenie), QStringLiteral("Leczenie"));
        QCOMPARE(fromFileName<SpellId>(u"Leczenie"), SpellId::Leczenie);
        QCOMPARE(fromFileName<SpellId>(u"Healing"), std::nullopt);
        // A class is translated only in what a window shows; its file name stays "Berserker".
        QCOMPARE(fromFileName<HeroClassId>(u"Berserker"), HeroClassId::Berserker);
        QCOMPARE(shownName(HeroClassId::Berserker), QStringLiteral("Madman"));
    }
};

QTEST_GUILESS_MAIN(TestVocabulary)
#include "tst_vocabulary.moc"
