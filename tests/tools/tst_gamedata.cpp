// The generated data set, read the way the game reads it: from the folder the
// build filled, with the game's own loaders and file-name rules.

#include "catalogues/monsters.h"
#include "catalogues/weapons.h"
#include "datafiles/workdir.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <QtEndian>

// Registers WeaponReader as a metatype so weaponNamesInOrder_data can put it in a QTest column.
Q_DECLARE_METATYPE(pel::WeaponReader)

using namespace pel;

namespace {

QStringList utf8List(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromUtf8(n);
    return out;
}

const QStringList& meleeNames()
{
    static const QStringList names = utf8List({"Nóż", "Okuty kij", "Laska", "Magustaffi", "Rózgacz", "Tasak", "Miecz",
                                               "Kordelas Chaosu", "Rysik Ślusarski", "Oczożłop"});
    return names;
}

const QStringList& rangedNames()
{
    static const QStringList names = utf8List({"Łuk", "Pistolet", "Strzelba", "Karabin", "Działo", "Marker",
                                               "MultiBleed", "Intrusion Rifle", "Reaper Cannon", "UltiGun"});
    return names;
}

QByteArray readResolved(const QString& name)
{
    // An empty path from WorkDir::resolve and a failed open both give an empty array, which
    // soundsAreWaves reports as missing.
    const QString path = WorkDir::resolve(name);
    if (path.isEmpty())
        return QByteArray();
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian reads at a byte offset; callers make sure the bytes are there first.
quint32 le32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

struct Wave {
    QString fault; // empty when the file is a playable PCM wave
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    double seconds = 0;
};

Wave parseWave(const QByteArray& b)
{
    Wave w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return Wave{QStringLiteral("no RIFF WAVE header")};
    // The RIFF size counts everything after its own 8 bytes, so a 1000-byte file must say 992.
    if (le32(b, 4) != quint32(b.size() - 8))
        return Wave{QStringLiteral("RIFF size does not match the file")};
    bool haveFmt = false;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const quint32 size = le32(b, at + 4);
        // The sum is computed in quint64 so a huge size field cannot wrap around and pass the
        // check.
        if (quint64(at) + 8 + size > quint64(b.size()))
            return Wave{QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id))};
        // Only the first 16 bytes of fmt are read: offsets 8, 10, 12 and 22 past the chunk start
        // give the tag, channels, rate and bits, skipping byte rate and block align.
        if (id == "fmt " && size >= 16) {
            w.format = le16(b, at + 8);
            w.channels = le16(b, at + 10);
            w.rate = le32(b, at + 12);
            w.bits = le16(b, at + 22);
            haveFmt = true;
        } else if (id == "data") {
            // The data chunk is accepted only after a fmt chunk with nonzero fields, since the
            // length is divided by them.
            if (!haveFmt || w.channels == 0 || w.bits == 0 || w.rate == 0)
                return Wave{QStringLiteral("data before a usable fmt chunk")};
            // For example, 44100 bytes of mono 16-bit sound at 22050 Hz give 44100 / 2 / 22050 = 1
            // second; parsing stops at the first data chunk.
            w.seconds = double(size) / (w.channels * (w.bits / 8)) / w.rate;
            return w;
        }
        // Chunks are padded to an even length, so an odd size skips one more byte.
        at += 8 + int(size) + int(size & 1);
    }
    return Wave{QStringLiteral("no data chunk")};
}

// The mean of group size x endurance x average strike over a destination's
// monsters: how long the group stands times how hard it hits.
double threat(const MonsterCatalogue& c, int lowest, int highest)
{
    double sum = 0;
    for (int n = lowest; n <= highest; ++n) {
        // The ranges number monsters from 1, hence n - 1.
        const MonsterRecord& m = c.Monsters[n - 1];
        // The strike is the mean of Low and High times Count plus Bonus: a 2..6 range rolled twice
        // plus 1 gives 4 * 2 + 1 = 9.
        const double strike = (m.Damage.Low + m.Damage.High) / 2.0 * m.Damage.Count + m.Damage.Bonus;
        sum += m.GroupSize * m.Endurance * strike;
    }
    // Divides by the number of monsters in the range, both ends included.
    return sum / (highest - lowest + 1);
}

} // namespace

class TstGamedata : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void weaponNamesInOrder_data();
    void weaponNamesInOrder();
    void weaponSpecialsAndPrices();
    void monsterCatalogue();
    void destinationsStepUp();
    void picturesAreBitmaps();
    void soundsAreWaves_data();
    void soundsAreWaves();

private:
    QString previous_;
};

void TstGamedata::initTestCase()
{
    // The game opens every file by bare name in its working directory.
    previous_ = QDir::currentPath();
    // If the switch fails, the folder is missing, and every later test would read from the wrong
    // place.
    QVERIFY2(QDir::setCurrent(QStringLiteral(PEL_GAMEDATA)), "the build has not generated the data set");
}

void TstGamedata::cleanupTestCase() { QDir::setCurrent(previous_); }

void TstGamedata::weaponNamesInOrder_data()
{
    QTest::addColumn<WeaponReader>("reader");
    // Each row reads the same catalogue through a different reader of the game.
    QTest::newRow("creation") << WeaponReader::Creation;
    QTest::newRow("shop") << WeaponReader::Shop;
    QTest::newRow("sheet") << WeaponReader::Sheet;
    QTest::newRow("fight") << WeaponReader::Fight;
}

void TstGamedata::weaponNamesInOrder()
{
    QFETCH(WeaponReader, reader);
    const WeaponCatalogue c = readWeapons(reader);
    QCOMPARE(c.readWW, 10);
    QCOMPARE(c.readSS, 10);
    QStringList melee, ranged;
    for (int i = 0; i < 10; ++i) {
        melee << c.WeaponsWW[i].Name;
        ranged << c.WeaponsSS[i].Name;
    }
    QCOMPARE(melee, meleeNames());
    QCOMPARE(ranged, rangedNames());
}

void TstGamedata::weaponSpecialsAndPrices()
{
    const WeaponCatalogue c = readWeapons(WeaponReader::Fight);
    for (int i = 0; i < 10; ++i) {
        // Only melee entries 1 to 4, Okuty kij to Rózgacz, must have Special1 set to 1; every
        // other melee weapon must have 0.
        const bool spells = i >= 1 && i <= 4;
        QVERIFY2(c.WeaponsWW[i].Special1 == (spells ? 1 : 0), qPrintable(c.WeaponsWW[i].Name));
    }
    int overkill = 0, wholeGroup = 0;
    QSet<QString> sounds;
    // Both lists go through the same checks by pointer, without copying them.
    for (const auto* list : {&c.WeaponsWW, &c.WeaponsSS}) {
        for (int i = 0; i < 10; ++i) {
            const WeaponRecord& w = (*list)[i];
            QVERIFY2(w.Damage.Low >= 1 && w.Damage.High > w.Damage.Low && w.Damage.Count >= 1, qPrintable(w.Name));
            // Prices must rise strictly within each list, and the first one may cost at most 2.
            if (i > 0)
                QVERIFY2(w.Price > (*list)[i - 1].Price, qPrintable(w.Name + QStringLiteral(": prices rise")));
            sounds << w.SoundFile;
        }
        QVERIFY((*list)[0].Price <= 2);
    }
    for (int i = 0; i < 10; ++i) {
        // A bool adds as 0 or 1, so these lines count the ranged weapons with Special1 == 1 and
        // Special2 == 2.
        overkill += c.WeaponsSS[i].Special1 == 1;
        wholeGroup += c.WeaponsSS[i].Special2 == 2;
    }
    QVERIFY(overkill >= 1);
    QVERIFY(wholeGroup >= 1);
    // Twenty distinct names across twenty weapons means no sound file is shared.
    QCOMPARE(sounds.size(), 20); // every weapon sounds like itself
}

void TstGamedata::monsterCatalogue()
{
    const MonsterCatalogue c = readMonsters(QLatin1String(MonsterCatalogue::FileName), MonsterCatalogue::SheetCapacity);
    // Exactly 45 monsters must be read, and the last one must be kFinalMonster.
    QCOMPARE(c.MonsterCount, qint16(45));
    QCOMPARE(c.Monsters[44].Name, QString::fromUtf8(kFinalMonster));
    QSet<QString> names, pictures;
    for (int i = 0; i < 45; ++i) {
        const MonsterRecord& m = c.Monsters[i];
        QVERIFY2(!m.Name.isEmpty() && !m.Picture.isEmpty(), qPrintable(QString::number(i)));
        QVERIFY2(m.Damage.Low >= 1 && m.Damage.High > m.Damage.Low && m.Damage.Count >= 1, qPrintable(m.Name));
        QVERIFY2(m.Endurance > 0 && m.Armour >= 0 && m.Speed > 0, qPrintable(m.Name));
        names << m.Name;
        pictures << m.Picture;
    }
    // Sets drop duplicates, so 45 of each means no two monsters share a name or a picture name.
    QCOMPARE(names.size(), 45);
    QCOMPARE(pictures.size(), 45);
}

void TstGamedata::destinationsStepUp()
{
    const MonsterCatalogue c = readMonsters(QLatin1String(MonsterCatalogue::FileName), MonsterCatalogue::SheetCapacity);
    // The shop's destinations in order, the mixed "Pandoria" (1 to 45) left out.
    const int ranges[][2] = {{1, 5},   {4, 9},   {8, 13},  {12, 17}, {16, 21}, {20, 25},
                             {24, 29}, {27, 33}, {32, 37}, {36, 41}, {42, 45}};
    double before = 0;
    for (const auto& r : ranges) {
        const double now = threat(c, r[0], r[1]);
        QVERIFY2(now > before * 1.1, qPrintable(QStringLiteral("%1-%2: %3 after %4").arg(r[0]).arg(r[1]).arg(now).arg(before)));
        before = now;
    }
    // The final monster outlasts and outruns every other one.
    for (int i = 0; i < 44; ++i) {
        QVERIFY2(c.Monsters[i].Endurance < c.Monsters[44].Endurance, qPrintable(c.Monsters[i].Name));
        QVERIFY2(c.Monsters[i].Speed < c.Monsters[44].Speed, qPrintable(c.Monsters[i].Name));
    }
}

void TstGamedata::picturesAreBitmaps()
{
    const MonsterCatalogue c = readMonsters(QLatin1String(MonsterCatalogue::FileName), MonsterCatalogue::SheetCapacity);
    QSet<QByteArray> seen;
    for (int i = 0; i < 45; ++i) {
        const QString& name = c.Monsters[i].Picture;
        const QByteArray b = readResolved(name);
        // 54 bytes are the two BMP headers. Offset 2 holds the file size, 10 the pixel offset, 18
        // and 22 the width and height, 26 the planes, 28 the bits per pixel and 30 the
        // compression.
        QVERIFY2(b.size() > 54 && b.startsWith("BM"), qPrintable(name));
        QVERIFY2(le32(b, 2) == quint32(b.size()), qPrintable(name + QStringLiteral(": size field")));
        const auto width = qint32(le32(b, 18)), height = qint32(le32(b, 22));
        const int bits = le16(b, 28);
        // A negative height marks rows stored top-down, so only its magnitude is checked.
        QVERIFY2(width == 240 && std::abs(height) == 240, qPrintable(name));
        QVERIFY2(le16(b, 26) == 1 && (bits == 8 || bits == 24 || bits == 32), qPrintable(name));
        QCOMPARE(le32(b, 30), quint32(0)); // uncompressed
        // Rows are padded to 4 bytes: at 24 bits, ((240 * 24 + 31) / 32) * 4 = 720.
        const quint32 stride = ((240 * quint32(bits) + 31) / 32) * 4;
        QVERIFY2(le32(b, 10) + stride * 240 <= quint32(b.size()), qPrintable(name + QStringLiteral(": pixels cut")));
        // Whole files are compared, so two pictures with different names but the same bytes still
        // count once.
        seen << b;
    }
    QCOMPARE(seen.size(), 45); // no monster borrows another's picture
}

void TstGamedata::soundsAreWaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    const WeaponCatalogue c = readWeapons(WeaponReader::Fight);
    for (const auto* list : {&c.WeaponsWW, &c.WeaponsSS})
        for (int i = 0; i < 10; ++i)
            QTest::newRow(qPrintable((*list)[i].Name)) << (*list)[i].SoundFile << 0.2 << 1.0;
    for (const char* effect : {"czar.wav", "czaramg.wav", "czarbul.wav", "czarboom.wav", "czar3a.wav", "czarkac.wav",
                               "specgran.wav", "specammo.wav", "wygr.wav"})
        QTest::newRow(effect) << QString::fromLatin1(effect) << 0.2 << 1.0;
    // The pre-fight music, named the way the pre-fight window names it.
    QTest::newRow("music") << QStringLiteral("guit\\hard2.wav") << 2.0 << 10.0;
}

void TstGamedata::soundsAreWaves()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const QByteArray bytes = readResolved(name);
    // An empty read covers both a missing file and one that could not be opened.
    QVERIFY2(!bytes.isEmpty(), qPrintable(name + QStringLiteral(" is missing")));
    const Wave w = parseWave(bytes);
    QVERIFY2(w.fault.isEmpty(), qPrintable(name + QStringLiteral(": ") + w.fault));
    QCOMPARE(w.format, quint16(1)); // PCM
    // The sound must be mono and 16 bits per sample, and its length must come out between the
    // row's bounds.
    QCOMPARE(w.channels, quint16(1));
    QCOMPARE(w.bits, quint16(16));
    QVERIFY2(w.seconds >= shortest && w.seconds <= longest, qPrintable(QString::number(w.seconds)));
}

QTEST_GUILESS_MAIN(TstGamedata)
#include "tst_gamedata.moc"
