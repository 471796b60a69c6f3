#include "datafiles/workdir.h"
#include "fuzztargets.h"
#include "testsupport.h"

#include <QDir>
#include <QTest>

#include <ctime>
#include <random>

using namespace pel;
using namespace pel::test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 5;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

// As large as a game file may be (a larger one is refused unread).
constexpr qsizetype kBig = WorkDir::kMaxDataFileBytes - 16;

QByteArray repeated(const QByteArray& unit, qsizetype size = kBig)
{
    QByteArray out;
    out.reserve(size + unit.size());
    while (out.size() + unit.size() <= size)
        out += unit;
    return out;
}

} // namespace

// Replays every input that once crashed a reader or made it misbehave under
// the fuzzer (tests/fixtures/fuzz/<target>/), and holds the readers to time
// linear in their input.
class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpusFoldersNameTargets();
    void replay_data();
    void replay();
    void largeInputs_data();
    void largeInputs();
};

// A folder for a target that no longer exists would silently replay nothing.
void TestFuzzCorpus::corpusFoldersNameTargets()
{
    const QStringList folders = QDir(QStringLiteral(PEL_FUZZ_CORPUS)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& f : folders)
        QVERIFY2(fuzz::findTarget(f), qPrintable(QStringLiteral("no target named %1").arg(f)));
}

void TestFuzzCorpus::replay_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    const QDir root(QStringLiteral(PEL_FUZZ_CORPUS));
    int rows = 0;
    for (const fuzz::Target& t : fuzz::targets()) {
        const QDir dir(root.filePath(QLatin1String(t.name)));
        const QStringList files = dir.entryList(QDir::Files, QDir::Name);
        for (const QString& f : files) {
            QTest::addRow("%s/%s", t.name, qPrintable(f)) << QString::fromLatin1(t.name) << dir.filePath(f);
            ++rows;
        }
    }
    if (rows == 0)
        QTest::newRow("nothing stored") << QString() << QString();
}

void TestFuzzCorpus::replay()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    if (target.isEmpty())
        QSKIP("no stored inputs");
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray input = f.readAll();
    WorkingDir wd;
    const QString problem = fuzz::findTarget(target)->run(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Shapes of a megabyte that would expose a reader going back over its input:
// one endless number, one endless line of separators, an unclosed quote,
// endless short lines, noise, and a sound file of nothing but empty chunks.
void TestFuzzCorpus::largeInputs_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("input");
    std::mt19937 engine(7);
    QByteArray noise(kBig, Qt::Uninitialized);
    for (char& c : noise)
        c = char(engine());
    const QList<std::pair<const char*, QByteArray>> shapes{
        {"digits", "1" + repeated("9")},
        {"commas", "11 " + repeated(",")},
        {"blanks", repeated(" ") + "5\r\n"},
        {"open quote", "\"" + repeated("a")},
        {"short lines", repeated("1\r\n")},
        {"noise", noise},
        {"empty chunks", "RIFF\xff\xff\xff\xffWAVE" + repeated(QByteArray("JUNK\0\0\0\0", 8))},
    };
    for (const fuzz::Target& t : fuzz::targets()) {
        for (const auto& [shape, input] : shapes)
            QTest::addRow("%s %s", t.name, shape) << QString::fromLatin1(t.name) << input;
    }
}

void TestFuzzCorpus::largeInputs()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, input);
    WorkingDir wd;
    // The processor time this process spent, not the wall clock: the suite
    // runs beside other tests, and a loaded machine must not fail it.
    const std::clock_t start = std::clock();
    const QString problem = fuzz::findTarget(target)->run(input);
    const qint64 ms = qint64(std::clock() - start) * 1000 / CLOCKS_PER_SEC;
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Linear work on a megabyte, read and written back, takes well under a
    // second; going back over the input for every value would take minutes.
    QVERIFY2(ms < 2000 * kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
