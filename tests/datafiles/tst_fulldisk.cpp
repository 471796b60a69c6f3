#include "combat/fightcfg.h"
#include "datafiles/dataerror.h"
#include "datafiles/handover.h"
#include "datafiles/workdir.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>
#include <memory>
#include <optional>

#include <sys/mount.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A working folder on a file system of 64 KB that a test can fill up or make
// read-only. Mounting needs root; where the machine does not allow it, the
// same failures are injected into the writer instead, so the test always runs.
class SmallDisk {
public:
    SmallDisk()
        : previous_(QDir::currentPath())
    {
        mounted_ = ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
        if (!mounted_)
            qInfo("cannot mount a small file system here (%s): injecting the failures", std::strerror(errno));
        QDir::setCurrent(dir_.path());
    }
    ~SmallDisk()
    {
        QDir::setCurrent(previous_);
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }

    // Takes every free byte, so the next file cannot get a block.
    void fill()
    {
        if (!mounted_) {
            failure_.emplace(ENOSPC);
            return;
        }
        QFile filler(QDir(dir_.path()).filePath(kFiller));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray chunk(4096, 'f');
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
    }
    // Takes every free byte but one page: room for one small file more.
    void fillButOnePage(const QString& theFileThatMustFail)
    {
        if (!mounted_) {
            WorkDir::injectWriteFailure(ENOSPC, theFileThatMustFail);
            return;
        }
        fill();
        QFile filler(QDir(dir_.path()).filePath(kFiller));
        QVERIFY(filler.resize(filler.size() - 4096));
    }
    void free()
    {
        WorkDir::injectWriteFailure(0);
        failure_.reset();
        QFile::remove(QDir(dir_.path()).filePath(kFiller));
    }
    void makeReadOnly()
    {
        if (!mounted_) {
            failure_.emplace(EROFS);
            return;
        }
        QVERIFY(::mount(nullptr, QFile::encodeName(dir_.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr)
                == 0);
    }

    QByteArray read(const QString& name) const
    {
        QFile f(QDir(dir_.path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // What the folder holds besides the filler.
    QStringList files() const
    {
        QStringList names = entriesIn(dir_.path());
        names.removeAll(kFiller);
        return names;
    }

private:
    static constexpr auto kFiller = QLatin1String("zapychacz");
    QTemporaryDir dir_;
    QString previous_;
    bool mounted_ = false;
    std::optional<ScopedWriteFailure> failure_;
};

// Every writer of the game, each able to write two versions of its file.
struct Writer {
    const char* file;
    std::function<void(int version)> save;
};

const std::vector<Writer>& writers()
{
    static const std::vector<Writer> all{
        {"hero1.boh",
         [](int v) {
             HeroRecord h;
             h.Imie = v ? u"Zbigniew"_s : u"Kosiarz"_s;
             h.HeroClass = u"Wojownik"_s;
             h.Points = qint16(7 * v);
             h.Kills[44] = qint16(v);
             Player_Save(u"hero1.boh"_s, h);
         }},
        {"makehro.cfg",
         [](int v) {
             MakehroCfg c;
             c.HeroFile = v ? u"hero2.boh"_s : u"hero1.boh"_s;
             c.StartPointsText = v ? u"7"_s : u"12"_s;
             c.save();
         }},
        {"gra.cfg",
         [](int v) {
             GraCfg c;
             c.PlayerCount = qint16(2 + v);
             c.HeroFiles = QStringList{u"hero1.boh"_s, u"hero2.boh"_s, u"hero3.boh"_s}.mid(0, 2 + v);
             c.save();
         }},
        {"sklep.cfg",
         [](int v) {
             SklepCfg c;
             c.HeroFile = v ? u"hero2.boh"_s : u"hero1.boh"_s;
             c.ShopMode = qint16(1 + v);
             c.save();
         }},
        {"pref.cfg",
         [](int v) {
             PrefCfg c;
             c.HeroFile = u"hero1.boh"_s;
             c.LowestMonster = qint16(1 + v);
             c.HighestMonster = qint16(4 + v);
             c.save();
         }},
        {"fight.cfg",
         [](int v) {
             MonsterRecord m;
             m.GroupSize = qint16(3 + v);
             m.Name = u"Żuk"_s;
             saveFightCfg(fightCfgFor(5, u"hero1.boh"_s, 0, qint16(v), m, 0));
         }},
    };
    return all;
}

void addWriterRows()
{
    QTest::addColumn<int>("writer");
    for (int i = 0; i < int(writers().size()); ++i)
        QTest::newRow(writers()[i].file) << i;
}

QString writeFailure(const QString& file, const QString& why)
{
    return u"Nie można zapisać pliku %1: %2. Plik pozostał bez zmian."_s.arg(file, why);
}

template <typename F>
QString messageOf(F f)
{
    try {
        f();
    } catch (const DataError& e) {
        return e.message();
    }
    return u"(no DataError)"_s;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

private slots:
    void fullDisk_data() { addWriterRows(); }
    void fullDisk();
    void readOnlyDisk();
    void stepOnAFullDisk();
    void systemReasons_data();
    void systemReasons();
};

// On a full disk no writer reports success: a new file is not created, an
// old one stays byte for byte, no temporary file is left, and the message
// names the file and the cause. Once there is room again the save succeeds.
void TestFullDisk::fullDisk()
{
    QFETCH(int, writer);
    const Writer& w = writers()[writer];
    const QString file = QLatin1String(w.file);
    const QString expected = writeFailure(file, u"brak miejsca na dysku"_s);

    SmallDisk disk;
    disk.fill();
    QCOMPARE(messageOf([&] { w.save(0); }), expected);
    QCOMPARE(disk.files(), QStringList());

    disk.free();
    w.save(0);
    const QByteArray old = disk.read(file);
    QVERIFY(!old.isEmpty());

    disk.fill();
    QCOMPARE(messageOf([&] { w.save(1); }), expected);
    QCOMPARE(disk.read(file), old);
    QCOMPARE(disk.files(), QStringList{file});

    disk.free();
    w.save(1);
    QVERIFY(disk.read(file) != old);
    QCOMPARE(disk.files(), QStringList{file});
}

void TestFullDisk::readOnlyDisk()
{
    SmallDisk disk;
    for (const Writer& w : writers())
        w.save(0);
    const QStringList files = disk.files();
    disk.makeReadOnly();
    for (const Writer& w : writers()) {
        const QString file = QLatin1String(w.file);
        const QByteArray old = disk.read(file);
        QCOMPARE(messageOf([&] { w.save(1); }), writeFailure(file, u"system plików jest tylko do odczytu"_s));
        QCOMPARE(disk.read(file), old);
    }
    QCOMPARE(disk.files(), files);
}

// The end of a fight on a disk with room for its first file only: the disk
// is full between two files of the step. Nothing is replaced, nothing is
// left behind, and the message says so; with room again the same files go in.
void TestFullDisk::stepOnAFullDisk()
{
    SmallDisk disk;
    const auto step = [](int v) {
        writers()[0].save(v); // hero1.boh
        writers()[2].save(v); // gra.cfg
        writers()[3].save(v); // sklep.cfg
    };
    step(0);
    const QStringList files{u"hero1.boh"_s, u"gra.cfg"_s, u"sklep.cfg"_s};
    QMap<QString, QByteArray> old, fresh;
    for (const QString& f : files)
        old[f] = disk.read(f);
    step(1);
    WorkDir::FileBatch batch;
    for (const QString& f : files) {
        fresh[f] = disk.read(f);
        batch.add(f, fresh[f], f == files[0] ? WorkDir::Keep::AcrossPowerCuts : WorkDir::Keep::ForThisRun);
    }
    step(0);

    disk.fillButOnePage(u"gra.cfg"_s);
    QCOMPARE(messageOf([&] { batch.commit(); }),
             u"Nie można zapisać pliku gra.cfg: brak miejsca na dysku. Pliki hero1.boh, gra.cfg i sklep.cfg "
             "pozostały bez zmian; spróbuj ponownie, gdy zwolni się miejsce na dysku."_s);
    for (const QString& f : files)
        QCOMPARE(disk.read(f), old[f]);
    QCOMPARE(disk.files(), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));

    disk.free();
    batch.commit();
    for (const QString& f : files)
        QCOMPARE(disk.read(f), fresh[f]);
    QCOMPARE(disk.files(), (QStringList{u"gra.cfg"_s, u"hero1.boh"_s, u"sklep.cfg"_s}));
}

void TestFullDisk::systemReasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why");

    QTest::newRow("no space") << int(ENOSPC) << u"brak miejsca na dysku"_s;
    QTest::newRow("quota") << int(EDQUOT) << u"wyczerpany przydział miejsca na dysku"_s;
    QTest::newRow("read-only") << int(EROFS) << u"system plików jest tylko do odczytu"_s;
    QTest::newRow("no access") << int(EACCES) << u"brak uprawnień do zapisu"_s;
    QTest::newRow("not permitted") << int(EPERM) << u"brak uprawnień do zapisu"_s;
    QTest::newRow("input/output") << int(EIO) << u"błąd wejścia/wyjścia dysku"_s;
    QTest::newRow("anything else") << int(EFBIG) << u"błąd systemu: "_s + QString::fromLocal8Bit(std::strerror(EFBIG));
}

// The usual causes in Polish, the rare ones in the system's words; every
// failure leaves the old file and no temporary one.
void TestFullDisk::systemReasons()
{
    QFETCH(int, error);
    QFETCH(QString, why);

    WorkingDir wd;
    const Writer& w = writers().front();
    w.save(0);
    const QByteArray old = wd.read(QLatin1String(w.file));
    {
        ScopedWriteFailure failure(error);
        QCOMPARE(messageOf([&] { w.save(1); }), writeFailure(QLatin1String(w.file), why));
    }
    QCOMPARE(wd.read(QLatin1String(w.file)), old);
    QCOMPARE(entriesIn(wd.path()), QStringList{QLatin1String(w.file)});
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "tst_fulldisk.moc"
