/*
 * Tests the monster catalogue reader and the fight.cfg writer and reader against files built in a
 * scratch working directory. Catalogues come from writeCatalogue, whose records differ by index,
 * so a reader that drifts by a line compares unequal. Tests then patch single lines through
 * linesOf and crlf to provoke refusals. Each refusal must surface as a DataError whose message
 * names the file and, where the test gives one, the line as "wiersz N". The fight.cfg tests pin
 * down its fifteen-line form, with poisoned() and poisonedFightLines() giving the same record in
 * both shapes.
 */
#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "testsupport.h"

#include <QStringDecoder>
#include <QTest>

using namespace pel;
using pel::test::crlf;
using pel::test::WorkingDir;

namespace {

// Record i of the test catalogue: every field differs from its neighbours,
// so a reader that slips by a line is caught; record 44 is the final monster.
MonsterRecord monster(int i)
{
    MonsterRecord m;
    // GroupSize cycles through 1..26, the range badRecord shows the reader accepts; index 26 wraps
    // back to 1.
    m.GroupSize = qint16(1 + i % 26);
    m.Name = i == 44 ? QString::fromUtf8(kFinalMonster) : QStringLiteral("Stwór nr %1").arg(i + 1);
    m.Picture = QStringLiteral("potwory\\p%1.bmp").arg(i + 1);
    m.Speed = qint16(5 + i);
    // The damage fields repeat with periods 10, 3 and 4, so no two neighbouring records share a
    // damage spec.
    m.Damage = {1, qint16(4 + i % 10), qint16(1 + i % 3), qint16(i % 4)};
    m.Endurance = qint16(10 + 3 * i);
    m.Armour = qint16(i / 5);
    return m;
}

// Writes monsters.cfg announcing `announced` records and holding `held`.
void writeCatalogue(int announced, int held)
{
    TextFileWriter w;
    // The count line is written independently of held, so a file can announce more or fewer
    // records than it holds; writeCatalogue(-1, 0) announces -1 and holds none.
    w.number(qint16(announced));
    for (int i = 0; i < held; ++i) {
        const MonsterRecord m = monster(i);
        writeMonster(w, m);
    }
    w.commit(QLatin1String(MonsterCatalogue::FileName));
}

// Passes only if load throws a DataError whose message contains fileName and, unless line is 0,
// "wiersz <line>"; a load that returns normally fails through QFAIL.
template <typename F>
void expectError(F load, const QString& fileName, int line)
{
    try {
        load();
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(fileName), qPrintable(e.message()));
        if (line != 0)
            QVERIFY2(e.message().contains(QStringLiteral("wiersz %1").arg(line)), qPrintable(e.message()));
    }
}

QStringList linesOf(const QByteArray& bytes)
{
    QStringDecoder dec("windows-1250");
    QStringList lines = QString(dec(bytes)).split(QStringLiteral("\r\n"));
    // The text ends with CRLF, so the split leaves an empty last piece; dropping it lets the list
    // be patched and passed back through crlf.
    lines.removeLast();
    return lines;
}

// The catalogue's last monster after two poisoned fish; fight.cfg must carry the negative
// Endurance that results.
MonsterRecord poisoned()
{
    MonsterRecord m;
    m.GroupSize = 3;
    m.Name = QString::fromUtf8(kFinalMonster);
    m.Picture = QStringLiteral("krol.bmp");
    m.Speed = 12;
    m.Damage = {1, 10, 2, 3};
    m.Endurance = 12 - 7 - 9; // two "Zatruta Ryba" rolls of 7 and 9
    m.Armour = 2;
    return m;
}

// fight.cfg for poisoned() as record 44, hero initiative below its speed.
QStringList poisonedFightLines()
{
    return {QStringLiteral(" 1 "),  QStringLiteral("hero2.boh"), QStringLiteral(" 0 "),  QStringLiteral(" 0 "),
            QStringLiteral(" 3 "),  QStringLiteral("Król Zagłady"), QStringLiteral("krol.bmp"), QStringLiteral(" 12 "),
            QStringLiteral(" 1 "),  QStringLiteral(" 10 "),      QStringLiteral(" 2 "),  QStringLiteral(" 3 "),
            QStringLiteral("-4 "),  QStringLiteral(" 2 "),       QStringLiteral(" 44 ")};
}

} // namespace

class TestMonsters : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void catalogueSize_data();
    void catalogueSize();
    void badRecord_data();
    void badRecord();
    void monsterFirst_data();
    void monsterFirst();
    void fightCfg();
    void fightCfgRefusals_data();
    void fightCfgRefusals();
    void commasInTexts();
};

void TestMonsters::catalogue_data()
{
    QTest::addColumn<int>("capacity");
    // Both capacities are run; the reader sizes Monsters to the capacity, not to the count the
    // file announces.
    QTest::newRow("hero sheet") << int(MonsterCatalogue::SheetCapacity);
    QTest::newRow("pre-fight") << int(MonsterCatalogue::PrefightCapacity);
}

void TestMonsters::catalogue()
{
    QFETCH(int, capacity);

    WorkingDir wd;
    writeCatalogue(45, 45);
    const MonsterCatalogue c = readMonsters(QStringLiteral("monsters.cfg"), capacity);
    QCOMPARE(c.MonsterCount, qint16(45));
    QCOMPARE(c.Monsters.size(), capacity);
    for (int i = 0; i < 45; ++i)
        QCOMPARE(c.Monsters[i], monster(i));
    QCOMPARE(c.Monsters[44].Name, QStringLiteral("Król Zagłady"));
    // Slots past the 45 records read must stay default-constructed.
    for (int i = 45; i < capacity; ++i)
        QCOMPARE(c.Monsters[i], MonsterRecord{});
}

void TestMonsters::catalogueSize_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("loads");

    // Each capacity is tried full and one past full; 44 is refused, so 45 is the fewest records
    // accepted.
    QTest::newRow("46 in 46") << 46 << 46 << true;
    QTest::newRow("47 in 46") << 47 << 46 << false;
    QTest::newRow("101 in 101") << 101 << 101 << true;
    QTest::newRow("102 in 101") << 102 << 101 << false;
    // The destinations and the kill counters reach monster 45.
    QTest::newRow("45 in 46") << 45 << 46 << true;
    QTest::newRow("44: too few") << 44 << 101 << false;
    QTest::newRow("none") << 0 << 46 << false;
    QTest::newRow("negative count") << -1 << 46 << false;
}

void TestMonsters::catalogueSize()
{
    QFETCH(int, count);
    QFETCH(int, capacity);
    QFETCH(bool, loads);

    WorkingDir wd;
    // std::max stops the record loop for a negative count, while the file still announces -1.
    writeCatalogue(count, std::max(count, 0));
    const auto load = [&] { return readMonsters(QStringLiteral("monsters.cfg"), capacity); };
    if (!loads) {
        expectError(load, QStringLiteral("monsters.cfg"), 1);
        return;
    }
    const MonsterCatalogue c = load();
    QCOMPARE(int(c.MonsterCount), count);
    QCOMPARE(c.Monsters[0], count > 0 ? monster(0) : MonsterRecord{});
    // The last slot is filled only when the count equals the capacity; 45 in 46 leaves
    // Monsters[45] empty.
    QCOMPARE(c.Monsters[capacity - 1], count == capacity ? monster(capacity - 1) : MonsterRecord{});
}

void TestMonsters::badRecord_data()
{
    QTest::addColumn<int>("field"); // line within record 1, counted from 1
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");

    // Group sizes at both ends of 1..26 and just outside them; an empty picture is accepted, a
    // picture path leaving the folder is not, and Armour 40000 does not fit 16 bits.
    QTest::newRow("group size 1") << 1 << QStringLiteral(" 1 ") << false;
    QTest::newRow("group size 26") << 1 << QStringLiteral(" 26 ") << false;
    QTest::newRow("group size 0") << 1 << QStringLiteral(" 0 ") << true;
    QTest::newRow("group size 27") << 1 << QStringLiteral(" 27 ") << true;
    QTest::newRow("group size -1") << 1 << QStringLiteral("-1 ") << true;
    QTest::newRow("no picture") << 3 << QString() << false;
    QTest::newRow("picture in the parent folder") << 3 << QStringLiteral("..\\p.bmp") << true;
    QTest::newRow("absolute picture") << 3 << QStringLiteral("/etc/p.bmp") << true;
    QTest::newRow("armour beyond 16 bits") << 10 << QStringLiteral("40000") << true;
}

void TestMonsters::badRecord()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, refused);

    WorkingDir wd;
    writeCatalogue(45, 45);
    QStringList lines = linesOf(wd.read(QStringLiteral("monsters.cfg")));
    const int line = 1 + 10 + field; // record 1 starts on line 12
    lines[line - 1] = text;
    wd.write(QStringLiteral("monsters.cfg"), crlf(lines));

    // An accepted edit must leave the later records in step, which is checked on the last one.
    const auto load = [] { return readMonsters(QStringLiteral("monsters.cfg"), MonsterCatalogue::PrefightCapacity); };
    if (refused)
        expectError(load, QStringLiteral("monsters.cfg"), line);
    else
        QCOMPARE(load().Monsters[44], monster(44));
}

void TestMonsters::monsterFirst_data()
{
    QTest::addColumn<int>("initiative");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QByteArray>("line1");

    // Monsters strike first unless the hero's initiative exceeds the monster's Speed: 12 against
    // 12 and 3 against 12 give 1, while 13 against 12 and 0 against -1 give 0.
    QTest::newRow("equal: monsters first") << 12 << 12 << QByteArray(" 1 \r\n");
    QTest::newRow("one above: hero first") << 13 << 12 << QByteArray(" 0 \r\n");
    QTest::newRow("below: monsters first") << 3 << 12 << QByteArray(" 1 \r\n");
    QTest::newRow("negative speed") << 0 << -1 << QByteArray(" 0 \r\n");
}

void TestMonsters::monsterFirst()
{
    QFETCH(int, initiative);
    QFETCH(int, speed);
    QFETCH(QByteArray, line1);

    WorkingDir wd;
    MonsterRecord m = monster(0);
    m.Speed = qint16(speed);
    saveFightCfg(fightCfgFor(qint16(initiative), QStringLiteral("hero1.boh"), 0, 0, m, 0));
    QVERIFY(wd.read(QStringLiteral("fight.cfg")).startsWith(line1));
    // The reader must return the same MonsterFirst value that the raw first line shows.
    QCOMPARE(readFightCfg().MonsterFirst, qint16(line1 == QByteArray(" 1 \r\n") ? 1 : 0));
}

// Endurance brought below zero by poison is written as "-4 "; no Tabaka and
// no Nieśmiertelność leave lines 3 and 4 at zero; whatever fight.cfg held
// before plays no part.
void TestMonsters::fightCfg()
{
    WorkingDir wd;
    // Forty x's and thirty " 9 " lines, longer than the real file, so a save that only overwrote a
    // prefix would leave lines behind.
    wd.write(QStringLiteral("fight.cfg"), QByteArray(40, 'x') + "\r\n" + crlf(QStringList(30, QStringLiteral(" 9 "))));
    saveFightCfg(fightCfgFor(10, QStringLiteral("hero2.boh"), 0, 0, poisoned(), 44));

    QCOMPARE(wd.read(QStringLiteral("fight.cfg")), crlf(poisonedFightLines()));

    FightCfg want;
    want.MonsterFirst = 1;
    want.HeroFile = QStringLiteral("hero2.boh");
    want.Monster = poisoned();
    want.MonsterIndex = 44;
    QCOMPARE(readFightCfg(), want);

    // Bonuses of the preparation, and back again.
    want.MonsterFirst = 0;
    want.TabakaBonus = 3;
    // A negative ImmortalRounds must also come back unchanged.
    want.ImmortalRounds = -2;
    saveFightCfg(want);
    QCOMPARE(readFightCfg(), want);
}

void TestMonsters::fightCfgRefusals_data()
{
    QTest::addColumn<int>("line"); // 0: the file is missing
    QTest::addColumn<QString>("text");

    // The lines refer to poisonedFightLines; index 44 loads in fightCfg, while 45 in the row below
    // is refused.
    QTest::newRow("missing file") << 0 << QString();
    QTest::newRow("hero file outside the folder") << 2 << QStringLiteral("../hero1.boh");
    QTest::newRow("group of 27") << 5 << QStringLiteral(" 27 ");
    QTest::newRow("picture outside the folder") << 7 << QStringLiteral("C:\\krol.bmp");
    QTest::newRow("endurance beyond 16 bits") << 13 << QStringLiteral("-40000");
    QTest::newRow("monster index past the kill counters") << 15 << QStringLiteral(" 45 ");
    QTest::newRow("file ends early") << 15 << QString();
}

void TestMonsters::fightCfgRefusals()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    WorkingDir wd;
    if (line != 0) {
        QStringList lines = poisonedFightLines();
        // An empty text cuts the file just before that line instead of replacing it.
        if (text.isEmpty())
            lines = lines.mid(0, line - 1);
        else
            lines[line - 1] = text;
        wd.write(QStringLiteral("fight.cfg"), crlf(lines));
    }
    expectError([] { return readFightCfg(); }, QStringLiteral("fight.cfg"), line);
}

// A catalogue may quote a name with a comma; carried on to fight.cfg it must
// come back whole, with the picture and speed after it in their places.
void TestMonsters::commasInTexts()
{
    WorkingDir wd;
    writeCatalogue(45, 45);
    QStringList lines = linesOf(wd.read(QStringLiteral("monsters.cfg")));
    lines[2] = QStringLiteral("\"Żuk, Gnojarz\""); // record 0's name
    lines[3] = QStringLiteral("\"żuki, duże.bmp\"");
    wd.write(QStringLiteral("monsters.cfg"), crlf(lines));

    MonsterRecord beetle = monster(0);
    beetle.Name = QStringLiteral("Żuk, Gnojarz");
    beetle.Picture = QStringLiteral("żuki, duże.bmp");
    const MonsterCatalogue c = readMonsters(QStringLiteral("monsters.cfg"), MonsterCatalogue::PrefightCapacity);
    QCOMPARE(c.Monsters[0], beetle);
    // Record 1 must still be in place, so the commas did not split the texts into extra lines.
    QCOMPARE(c.Monsters[1], monster(1));

    FightCfg cfg;
    cfg.HeroFile = QStringLiteral("hero1.boh");
    cfg.Monster = beetle;
    saveFightCfg(cfg);
    QCOMPARE(readFightCfg(), cfg);

    // Written back, the catalogue is what it was.
    TextFileWriter w;
    // Writing the records back must match the patched lines byte for byte, so the texts with
    // commas come out quoted exactly as they were read.
    w.number(45);
    for (int i = 0; i < 45; ++i)
        writeMonster(w, c.Monsters[i]);
    QCOMPARE(w.bytes(QStringLiteral("monsters.cfg")), crlf(lines));
}

QTEST_APPLESS_MAIN(TestMonsters)
#include "tst_monsters.moc"
