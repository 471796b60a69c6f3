/*
 * Checks how readWeapons loads bron.cfg through each of its four readers. The helpers build the
 * file as lines: a count line, then nine lines per entry. Each entry's values come from its index
 * through weapon(), so a read that slips by a line produces a mismatch. Data rows run every reader
 * against the same text and compare the counts, the fixed-capacity record vectors and each record.
 * Files the readers refuse must throw DataError, and the message must name bron.cfg and the line.
 * Each test writes the lines with crlf through a WorkingDir and reads them while it is alive.
 */
#include "catalogues/weapons.h"
#include "datafiles/dataerror.h"
#include "testsupport.h"

#include <QTest>

using namespace pel;
using pel::test::crlf;
using pel::test::WorkingDir;

// Lets WeaponReader values go into QTest data columns and come back out through QFETCH.
Q_DECLARE_METATYPE(pel::WeaponReader)

namespace {

// Bound by reference to the library's name lists; twentyNames holds each list to exactly ten
// names.
const QStringList& kMelee = meleeWeaponNames();
const QStringList& kRanged = rangedWeaponNames();

// Entry k of a list: values that differ from entry to entry and from field
// to field, so a reader that slips by a line gets them wrong.
WeaponRecord weapon(const QString& name, bool melee, int k)
{
    WeaponRecord w;
    w.Name = name;
    // Melee sounds become bron\w<k>.wav and ranged ones bron\s<k>.wav, so the same k gives
    // different text in the two lists.
    w.SoundFile = QStringLiteral("bron\\%1%2.wav").arg(melee ? QLatin1Char('w') : QLatin1Char('s')).arg(k);
    // High, count and bonus all move with k, so neighbouring entries and neighbouring fields
    // differ; for example k = 3 gives {1, 7, 2, 0}.
    w.Damage = {1, qint16(4 + k), qint16(1 + k % 2), qint16(k % 3)};
    // Melee entries 1 to 4 carry the flag, which entryLines writes as True or False; ranged
    // entries alternate between 0 and 1.
    w.Special1 = melee ? qint16(k >= 1 && k <= 4) : qint16(k % 2);
    // Melee Special2 is -k, so negative numbers appear in the file; only ranged entry 6 gets 2.
    w.Special2 = melee ? qint16(-k) : qint16(k == 6 ? 2 : 0);
    // Price is 3k + 1, so entry 0 costs 1 and entry 9 costs 28.
    w.Price = qint16(3 * k + 1);
    return w;
}

QStringList entryLines(const WeaponRecord& w, bool melee)
{
    // Each number is written with a space after it and, when not negative, a space before it: 5
    // becomes " 5 " and -3 becomes "-3 ".
    const auto n = [](qint16 v) { return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v) + u' '; };
    // Nine lines per entry, in this order: name, sound, low, high, count, bonus, Special1,
    // Special2, price. Only the melee Special1 line is a word instead of a number.
    return {w.Name,
            w.SoundFile,
            n(w.Damage.Low),
            n(w.Damage.High),
            n(w.Damage.Count),
            n(w.Damage.Bonus),
            melee ? (w.Special1 ? QStringLiteral("True") : QStringLiteral("False")) : n(w.Special1),
            n(w.Special2),
            n(w.Price)};
}

// The count comes in as text, so tests can write counts that disagree with the entries that follow
// or are not numbers at all.
QStringList listLines(const QString& count, const QStringList& names, bool melee)
{
    QStringList lines{count};
    for (int k = 0; k < names.size(); ++k)
        lines << entryLines(weapon(names[k], melee, k), melee);
    return lines;
}

// countLine(10) gives " 10 ", in the same padded form as entryLines.
QString countLine(qsizetype n) { return QStringLiteral(" %1 ").arg(n); }

QStringList catalogue(const QStringList& melee, const QStringList& ranged)
{
    return listLines(countLine(melee.size()), melee, true) + listLines(countLine(ranged.size()), ranged, false);
}

// Adds "Zapas k" names, with k continuing from the current size, so numbered(kMelee, 12) adds
// Zapas 10 and Zapas 11. A list that is already long enough is returned unchanged.
QStringList numbered(const QStringList& names, int upTo)
{
    QStringList out = names;
    for (int k = int(names.size()); k < upTo; ++k)
        out << QStringLiteral("Zapas %1").arg(k);
    return out;
}

// Takes the first n names of a loaded list; n must not exceed the list's size.
QStringList namesOf(const QVector<WeaponRecord>& list, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << list[i].Name;
    return out;
}

// Capacity is the number of slots each list must have after loading, whatever count the file
// gives: 11 for three readers and 101 for the fight reader.
void addReaderRows()
{
    QTest::addColumn<WeaponReader>("reader");
    QTest::addColumn<int>("capacity");
    QTest::newRow("creation") << WeaponReader::Creation << 11;
    QTest::newRow("shop") << WeaponReader::Shop << 11;
    QTest::newRow("sheet") << WeaponReader::Sheet << 11;
    QTest::newRow("fight") << WeaponReader::Fight << 101;
}

// Loads bron.cfg from the given lines and checks the refusal names the file
// and the line.
void expectError(WeaponReader reader, const QStringList& lines, int line)
{
    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(lines));
    try {
        readWeapons(reader);
        // Reaching this line means the reader accepted the file, which fails the row.
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("bron.cfg")), qPrintable(e.message()));
        // "wiersz %1" is how the message names the line. When the lines were cut short, the named
        // line is the first one missing.
        QVERIFY2(e.message().contains(QStringLiteral("wiersz %1").arg(line)), qPrintable(e.message()));
    }
}

} // namespace

class TestWeapons : public QObject {
    Q_OBJECT

private slots:
    void twentyNames_data() { addReaderRows(); }
    void twentyNames();
    void meleeCountZero_data() { addReaderRows(); }
    void meleeCountZero();
    void eleventhEntry_data() { addReaderRows(); }
    void eleventhEntry();
    void twelveEntries_data();
    void twelveEntries();
    void meleeFlag_data();
    void meleeFlag();
    void creationCount_data();
    void creationCount();
    void soundFile_data();
    void soundFile();
    void loadErrors_data();
    void loadErrors();
    void countQuotedAsWritten_data();
    void countQuotedAsWritten();
};

void TestWeapons::twentyNames()
{
    QFETCH(WeaponReader, reader);
    QFETCH(int, capacity);

    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(catalogue(kMelee, kRanged)));
    const WeaponCatalogue c = readWeapons(reader);

    // CountWW holds the count as read, compared as a floating value; readWW is the number of
    // entries actually taken.
    QCOMPARE(c.CountWW, 10.0);
    QCOMPARE(c.CountSS, 10.0);
    QCOMPARE(c.readWW, 10);
    QCOMPARE(c.readSS, 10);
    QCOMPARE(c.WeaponsWW.size(), capacity);
    QCOMPARE(c.WeaponsSS.size(), capacity);
    QCOMPARE(namesOf(c.WeaponsWW, 10), kMelee);
    QCOMPARE(namesOf(c.WeaponsSS, 10), kRanged);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(c.WeaponsWW[k], weapon(kMelee[k], true, k));
        QCOMPARE(c.WeaponsSS[k], weapon(kRanged[k], false, k));
    }
    // Slots past the tenth must stay default records in both lists.
    for (int k = 10; k < capacity; ++k) {
        QCOMPARE(c.WeaponsWW[k], WeaponRecord{});
        QCOMPARE(c.WeaponsSS[k], WeaponRecord{});
    }
}

void TestWeapons::meleeCountZero()
{
    QFETCH(WeaponReader, reader);

    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(catalogue({}, kRanged)));
    const WeaponCatalogue c = readWeapons(reader);
    QCOMPARE(c.readWW, 0);
    // Slot 0 still exists and stays a default record although no melee entry was read.
    QCOMPARE(c.WeaponsWW[0], WeaponRecord{});
    QCOMPARE(c.readSS, 10);
    QCOMPARE(namesOf(c.WeaponsSS, 10), kRanged);
    QCOMPARE(c.WeaponsSS[9], weapon(kRanged[9], false, 9));
}

// Capacity 11 holds an eleventh entry in every window; it just can never be
// owned.
void TestWeapons::eleventhEntry()
{
    QFETCH(WeaponReader, reader);

    WorkingDir wd;
    // Eleven entries fill the capacity of the three small readers exactly, so every reader must
    // accept them.
    wd.write(QStringLiteral("bron.cfg"), crlf(catalogue(numbered(kMelee, 11), numbered(kRanged, 11))));
    const WeaponCatalogue c = readWeapons(reader);
    QCOMPARE(c.readWW, 11);
    QCOMPARE(c.readSS, 11);
    QCOMPARE(c.WeaponsWW[10], weapon(QStringLiteral("Zapas 10"), true, 10));
    QCOMPARE(c.WeaponsSS[10], weapon(QStringLiteral("Zapas 10"), false, 10));
}

void TestWeapons::twelveEntries_data()
{
    QTest::addColumn<WeaponReader>("reader");
    QTest::addColumn<bool>("melee");
    QTest::addColumn<int>("line"); // 0: loads

    QTest::newRow("creation, melee") << WeaponReader::Creation << true << 1;
    QTest::newRow("shop, melee") << WeaponReader::Shop << true << 1;
    QTest::newRow("sheet, melee") << WeaponReader::Sheet << true << 1;
    QTest::newRow("fight, melee") << WeaponReader::Fight << true << 0;
    QTest::newRow("shop, ranged") << WeaponReader::Shop << false << 2 + 9 * 10;
    QTest::newRow("fight, ranged") << WeaponReader::Fight << false << 0;
}

void TestWeapons::twelveEntries()
{
    QFETCH(WeaponReader, reader);
    QFETCH(bool, melee);
    QFETCH(int, line);

    // Only the list under test gets twelve entries; the other list keeps its ten.
    const QStringList lines = melee ? catalogue(numbered(kMelee, 12), kRanged) : catalogue(kMelee, numbered(kRanged, 12));
    if (line != 0) {
        expectError(reader, lines, line);
        return;
    }
    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(lines));
    const WeaponCatalogue c = readWeapons(reader);
    QCOMPARE(melee ? c.readWW : c.readSS, 12);
    QCOMPARE((melee ? c.WeaponsWW : c.WeaponsSS)[11].Name, QStringLiteral("Zapas 11"));
}

void TestWeapons::meleeFlag_data()
{
    QTest::addColumn<WeaponReader>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("special1");

    const std::pair<const char*, WeaponReader> readers[] = {{"creation", WeaponReader::Creation},
                                                            {"shop", WeaponReader::Shop},
                                                            {"sheet", WeaponReader::Sheet},
                                                            {"fight", WeaponReader::Fight}};
    for (const auto& [name, reader] : readers) {
        // Only the exact word True sets the flag; other spellings read as 0 instead of failing the
        // load.
        QTest::addRow("%s True", name) << reader << QStringLiteral("True") << 1;
        QTest::addRow("%s true", name) << reader << QStringLiteral("true") << 0;
        QTest::addRow("%s TRUE", name) << reader << QStringLiteral("TRUE") << 0;
        QTest::addRow("%s False", name) << reader << QStringLiteral("False") << 0;
    }
}

void TestWeapons::meleeFlag()
{
    QFETCH(WeaponReader, reader);
    QFETCH(QString, text);
    QFETCH(int, special1);

    QStringList lines = catalogue(kMelee, kRanged);
    lines[1 + 6] = text; // line 7 of melee entry 0
    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(lines));
    const WeaponCatalogue c = readWeapons(reader);
    QCOMPARE(int(c.WeaponsWW[0].Special1), special1);
    // Entry 0 writes Special2 as 0, and a 0 read here shows that the flag took exactly one line.
    QCOMPARE(c.WeaponsWW[0].Special2, qint16(0)); // and the next line is still its own
}

void TestWeapons::creationCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("entries");

    // The last index read is the count less one, rounded half to even.
    QTest::newRow("2") << QStringLiteral(" 2 ") << 2;
    // 2.5 less one is 1.5, which rounds to even 2, so indices 0 to 2 are read: three entries. 3.5
    // gives 2.5, which also rounds to 2.
    QTest::newRow("2.5: last index 2") << QStringLiteral("2.5") << 3;
    QTest::newRow("3.5: last index 2") << QStringLiteral("3.5") << 3;
    QTest::newRow("1.4: last index 0") << QStringLiteral("1.4") << 1;
    // 0.5 less one is -0.5, which rounds to 0, so one entry is still read.
    QTest::newRow("0.5: last index 0") << QStringLiteral("0.5") << 1;
    QTest::newRow("11.4: last index 10") << QStringLiteral("11.4") << 11;
    // 0 less one is -1, so no entry is read. The rows for -1, a word and an empty line also read
    // nothing instead of failing.
    QTest::newRow("0") << QStringLiteral(" 0 ") << 0;
    QTest::newRow("-1") << QStringLiteral("-1 ") << 0;
    QTest::newRow("word") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
}

// The ranged list right after the entries shows the reader took exactly as
// many melee entries as the count made it take.
void TestWeapons::creationCount()
{
    QFETCH(QString, count);
    QFETCH(int, entries);

    // numbered pads past ten only for the 11.4 row; mid then keeps exactly as many names as the
    // count should read.
    const QStringList names = numbered(kMelee, entries).mid(0, entries);
    // One ranged entry follows, and it loads intact only if the melee loop stopped at the right
    // line.
    const QStringList lines = listLines(count, names, true) + listLines(countLine(1), kRanged.mid(0, 1), false);
    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(lines));
    const WeaponCatalogue c = readWeapons(WeaponReader::Creation);
    QCOMPARE(c.readWW, entries);
    QCOMPARE(namesOf(c.WeaponsWW, entries), names);
    QCOMPARE(c.readSS, 1);
    QCOMPARE(c.WeaponsSS[0], weapon(kRanged[0], false, 0));
}

void TestWeapons::soundFile_data()
{
    QTest::addColumn<QString>("sound");
    QTest::addColumn<bool>("refused");

    // Relative paths, including one in a subfolder, and an empty line are kept as written. Paths
    // that leave the working directory are refused.
    QTest::newRow("in a subfolder") << QStringLiteral("guit\\hard2.wav") << false;
    QTest::newRow("none") << QString() << false;
    QTest::newRow("parent folder") << QStringLiteral("..\\x.wav") << true;
    QTest::newRow("absolute") << QStringLiteral("/etc/x.wav") << true;
    QTest::newRow("drive letter") << QStringLiteral("C:\\x.wav") << true;
}

void TestWeapons::soundFile()
{
    QFETCH(QString, sound);
    QFETCH(bool, refused);

    QStringList lines = catalogue(kMelee, kRanged);
    const int soundLine = 1 + 9 * 10 + 1 + 9 * 3 + 2; // ranged entry 3
    lines[soundLine - 1] = sound;
    if (refused) {
        expectError(WeaponReader::Fight, lines, soundLine);
        return;
    }
    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(lines));
    QCOMPARE(readWeapons(WeaponReader::Fight).WeaponsSS[3].SoundFile, sound);
}

void TestWeapons::loadErrors_data()
{
    QTest::addColumn<WeaponReader>("reader");
    QTest::addColumn<int>("line");     // 0: the file is missing
    QTest::addColumn<QString>("text"); // new text of that line; empty: the file ends before it

    QTest::newRow("missing file") << WeaponReader::Shop << 0 << QString();
    QTest::newRow("ends inside melee entry 4") << WeaponReader::Sheet << 2 + 9 * 4 + 5 << QString();
    QTest::newRow("ends before the ranged count") << WeaponReader::Creation << 2 + 9 * 10 << QString();
    QTest::newRow("price 40000") << WeaponReader::Shop << 10 << QStringLiteral("40000");
    QTest::newRow("high -32769") << WeaponReader::Fight << 5 << QStringLiteral("-32769");
    QTest::newRow("ranged count 40000") << WeaponReader::Fight << 2 + 9 * 10 << QStringLiteral("40000");
    QTest::newRow("creation count 40000") << WeaponReader::Creation << 1 << QStringLiteral("40000");
}

void TestWeapons::loadErrors()
{
    QFETCH(WeaponReader, reader);
    QFETCH(int, line);
    QFETCH(QString, text);

    // Nothing is written into this WorkingDir, so bron.cfg is absent and the error only has to
    // name the file.
    if (line == 0) {
        WorkingDir wd;
        try {
            readWeapons(reader);
            QFAIL("no DataError");
        } catch (const DataError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("bron.cfg")), qPrintable(e.message()));
        }
        return;
    }
    QStringList lines = catalogue(kMelee, kRanged);
    // An empty text cuts the file just before the named line instead of replacing that line.
    if (text.isEmpty())
        lines = lines.mid(0, line - 1);
    else
        lines[line - 1] = text;
    expectError(reader, lines, line);
}

void TestWeapons::countQuotedAsWritten_data()
{
    QTest::addColumn<WeaponReader>("reader");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("message");

    const QString tooMany = QStringLiteral("Plik bron.cfg, wiersz 1: %1 pozycji broni to więcej niż mieści okno "
                                           "(najwyżej 11 na listę).");
    // 1e309 overflows a double, and 11.6 less one rounds to 11, which would be a twelfth index.
    // Both counts are still quoted as the line's text, not as a converted number.
    QTest::newRow("creation 1e309") << WeaponReader::Creation << QStringLiteral("1e309") << tooMany.arg(u"1e309");
    QTest::newRow("creation 5000000") << WeaponReader::Creation << QStringLiteral("5000000")
                                      << tooMany.arg(u"5000000");
    QTest::newRow("creation 11.6") << WeaponReader::Creation << QStringLiteral("11.6") << tooMany.arg(u"11.6");
    // The shop reader refuses 5000000 as outside the 16-bit range. The creation reader, which
    // takes the count as a floating value, gets as far as the capacity check.
    QTest::newRow("shop 5000000") << WeaponReader::Shop << QStringLiteral("5000000")
                                  << QStringLiteral("Plik bron.cfg, wiersz 1: liczba 5000000 wykracza poza zakres od "
                                                    "-32768 do 32767.");
    // The padded " 12 " is quoted trimmed, as 12.
    QTest::newRow("shop 12") << WeaponReader::Shop << QStringLiteral(" 12 ") << tooMany.arg(u"12");
}

// A count the window cannot hold is quoted as the file has it.
void TestWeapons::countQuotedAsWritten()
{
    QFETCH(WeaponReader, reader);
    QFETCH(QString, count);
    QFETCH(QString, message);

    WorkingDir wd;
    wd.write(QStringLiteral("bron.cfg"), crlf(listLines(count, kMelee, true)));
    try {
        readWeapons(reader);
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QCOMPARE(e.message(), message);
    }
}

QTEST_APPLESS_MAIN(TestWeapons)
#include "tst_weapons.moc"
