#include "catalogues/datanames.h"
#include "catalogues/monsters.h"
#include "catalogues/weapons.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace pel;

// The data set's names as the windows show them, and back to the files'.
class TestDataNames : public QObject {
    Q_OBJECT

    QStringList shipped_; // every weapon and monster name of the built data set
    QTranslator english_;

private slots:
    void initTestCase()
    {
        // The game reads its catalogues in its folder only.
        QVERIFY(QDir::setCurrent(QStringLiteral(PEL_GAMEDATA)));
        const WeaponCatalogue w = readWeapons(WeaponReader::Fight, u"bron.cfg"_s);
        for (int i = 0; i < w.readWW; ++i)
            shipped_ << w.WeaponsWW[i].Name;
        for (int i = 0; i < w.readSS; ++i)
            shipped_ << w.WeaponsSS[i].Name;
        for (const MonsterRecord& m :
             readMonsters(u"monsters.cfg"_s, MonsterCatalogue::PrefightCapacity).Monsters)
            if (!m.Name.isEmpty())
                shipped_ << m.Name;
        QCOMPARE(shipped_.size(), 20 + 45);
        QVERIFY(english_.load(u"pelmorian_en"_s, QStringLiteral(PEL_QM_DIR)));
    }
    void cleanup() { QCoreApplication::removeTranslator(&english_); }

    // A name the data set gains must gain its translation too.
    void theTranslationsHoldEveryShippedName() { QCOMPARE(shippedDataNames(), shipped_); }

    void polishShowsTheFilesNames()
    {
        for (const QString& name : std::as_const(shipped_)) {
            QCOMPARE(shownDataName(name), name);
            QCOMPARE(dataNameShownAs(name, shipped_), name);
        }
    }

    void englishShowsItsOwnAndComesBack()
    {
        QCoreApplication::installTranslator(&english_);
        QCOMPARE(shownDataName(u"Miecz"_s), u"Sword"_s);
        QCOMPARE(shownDataName(QString::fromUtf8(kFinalMonster)), u"Doom King"_s);
        QStringList shown;
        for (const QString& name : std::as_const(shipped_)) {
            const QString s = shownDataName(name);
            QVERIFY2(!shown.contains(s), qPrintable(s));
            shown << s;
            QCOMPARE(dataNameShownAs(s, shipped_), name);
        }
        // A data set of the player's own: its names show as they are.
        QCOMPARE(shownDataName(u"Topór Babci"_s), u"Topór Babci"_s);
        QCOMPARE(dataNameShownAs(u"Topór Babci"_s, {u"Miecz"_s, u"Topór Babci"_s}), u"Topór Babci"_s);
        QCOMPARE(shownDataName(QString()), QString());
    }
};

QTEST_GUILESS_MAIN(TestDataNames)
#include "tst_datanames.moc"
