#include "combat/widgets/qtsoundplayer.h"
#include "testsupport.h"
#include "wavfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// ALSA's "file" device: what is played lands in a file (or pipe), byte for
// byte, and the null device behind it throws the sound away.
QByteArray fileDevice(const QString& path)
{
    return "file:'" + QFile::encodeName(path) + "',raw";
}

// The players' worker threads, by the name they give themselves.
int soundThreads()
{
    const QDir tasks(u"/proc/self/task"_s);
    int n = 0;
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + u"/comm"_s));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "pel-sound")
            ++n;
    }
    return n;
}

// Stands in for a sound card that is slow to take the sound: the "file"
// device writes into a named pipe, and the bytes come out only once the test
// lets them flow, so a sound can be held half-played.
class PipeSink {
public:
    explicit PipeSink(const QString& folder)
        : path_(QDir(folder).filePath(u"karta.raw"_s))
    {
        const QByteArray name = QFile::encodeName(path_);
        if (::mkfifo(name.constData(), 0600) != 0)
            qFatal("cannot make a pipe");
        fd_ = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        capacity_ = fd_ < 0 ? -1 : ::fcntl(fd_, F_GETPIPE_SZ);
        if (capacity_ <= 0)
            qFatal("cannot open the pipe");
        reader_ = std::thread([this] { run(); });
    }
    ~PipeSink()
    {
        quit_ = true;
        reader_.join();
        ::close(fd_);
    }

    QByteArray device() const { return fileDevice(path_); }
    void flow() { flowing_ = true; }
    // The pipe has filled (a pipe of 64 KB holds some 50 KB of small
    // writes) and the player's writes are held up.
    bool stuck() const
    {
        const int before = pending();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return before >= capacity_ / 2 && pending() == before;
    }
    // Everything written so far has been taken.
    bool drained() const
    {
        std::lock_guard lock(mutex_);
        return pending() == 0;
    }
    QByteArray taken() const
    {
        std::lock_guard lock(mutex_);
        return taken_;
    }

private:
    int pending() const
    {
        int n = 0;
        return ::ioctl(fd_, FIONREAD, &n) == 0 ? n : -1;
    }
    void run()
    {
        std::vector<char> buffer(64 * 1024);
        while (!quit_) {
            ssize_t n = 0;
            if (flowing_) {
                std::lock_guard lock(mutex_);
                n = ::read(fd_, buffer.data(), buffer.size());
                if (n > 0)
                    taken_.append(buffer.data(), n);
            }
            if (n <= 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    QString path_;
    int fd_ = -1;
    int capacity_ = 0;
    std::atomic<bool> flowing_{false};
    std::atomic<bool> quit_{false};
    mutable std::mutex mutex_;
    QByteArray taken_;
    std::thread reader_;
};

// Notes whether anyone opens one of the named pipes for reading: a reader
// would wait there for good, so the watch opens the writing end, which lets
// such a reader go on (to an empty pipe) and tells the test. Nobody reading,
// that open fails. Only paths that are pipes at the time are tried.
class PipeWatch {
public:
    explicit PipeWatch(QList<QByteArray> paths)
        : paths_(std::move(paths)), thread_([this] { run(); })
    {
    }
    ~PipeWatch()
    {
        quit_ = true;
        thread_.join();
    }
    bool opened() const { return opened_; }

private:
    void run()
    {
        while (!quit_) {
            for (const QByteArray& path : paths_) {
                struct stat st;
                if (::lstat(path.constData(), &st) != 0 || !S_ISFIFO(st.st_mode))
                    continue;
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    opened_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    const QList<QByteArray> paths_;
    std::atomic<bool> quit_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

std::atomic<int> g_noDeviceWarnings{0};
QtMessageHandler g_testLog = nullptr;

void countNoDevice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(u"no audio device"_s))
        ++g_noDeviceWarnings;
    else
        g_testLog(type, context, message);
}

// A 16-bit mono sound of a million bytes, about 23 s: far longer than any
// test waits for it.
const QByteArray kLongData = noise(1000000, 11);

} // namespace

class TestAlsaPlayback : public QObject {
    Q_OBJECT

private slots:
    // First in the process, as the warning comes once a run: a machine
    // without a sound card gets one line from the game, none of libasound's
    // own, and play() does not wait for the failing device.
    void noDeviceIsOneQuietWarning()
    {
        WorkingDir dir;
        dir.write(u"czar.wav"_s, wav(fmtBody(1, 1, 22050, 16), noise(2000)));
        QTemporaryFile err;
        QVERIFY(err.open());
        std::fflush(stderr);
        const int savedStderr = ::dup(STDERR_FILENO);
        QVERIFY(::dup2(err.handle(), STDERR_FILENO) >= 0);
        g_testLog = qInstallMessageHandler(countNoDevice);
        {
            QtSoundPlayer first("pel-no-such-device");
            QtSoundPlayer second("pel-no-such-device");
            QElapsedTimer clock;
            clock.start();
            first.play(u"czar.wav"_s);
            second.play(u"czar.wav"_s);
            first.play(u"czar.wav"_s);
            QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
            QTRY_COMPARE(g_noDeviceWarnings.load(), 1);
            QTest::qWait(50);
            second.play(u"czar.wav"_s);
        } // the workers have tried every request once they are gone
        qInstallMessageHandler(g_testLog);
        std::fflush(stderr);
        ::dup2(savedStderr, STDERR_FILENO);
        ::close(savedStderr);
        QCOMPARE(g_noDeviceWarnings.load(), 1);
        // Read anew: stderr moved the offset the two descriptors share.
        QFile printed(err.fileName());
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(printed.readAll()), QString());
    }

    // What reaches the device is the data chunk, byte for byte, in the
    // file's own sample format, and only whole frames of it.
    void playsTheDataChunk_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("played");

        const QByteArray mono16 = noise(2 * 10007, 1);
        QTest::newRow("16-bit mono beside a LIST chunk")
            << riff(chunk("LIST", noise(33)) + chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", mono16)) << mono16;
        const QByteArray u8 = noise(2 * 3001, 2);
        QTest::newRow("8-bit stereo") << wav(fmtBody(1, 2, 8000, 8), u8) << u8;
        const QByteArray s24 = noise(6 * 4001, 3);
        QTest::newRow("24-bit stereo") << wav(fmtBody(1, 2, 48000, 24), s24) << s24;
        const QByteArray s32 = noise(4 * 5003, 4);
        QTest::newRow("32-bit mono") << wav(fmtBody(1, 1, 44100, 32), s32) << s32;
        const QByteArray f32 = noise(8 * 2999, 5);
        QTest::newRow("float stereo, extensible") << wav(extensibleBody(3, 2, 44100, 32), f32) << f32;
        const QByteArray cut = noise(2 * 777 + 1, 6);
        QTest::newRow("data size past the end")
            << riff(chunk("fmt ", fmtBody(1, 1, 11025, 16)) + chunk("data", cut, 0xFFFFFFFFu)).chopped(1)
            << cut.chopped(1);
        const QByteArray frame = noise(4, 7);
        QTest::newRow("a single frame") << wav(fmtBody(1, 2, 44100, 16), frame) << frame;
    }
    void playsTheDataChunk()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, played);
        WorkingDir dir;
        dir.write(u"dzwiek.wav"_s, file);
        const QString out = QDir(dir.path()).filePath(u"out.raw"_s);
        {
            QtSoundPlayer player(fileDevice(out));
            player.play(u"dzwiek.wav"_s);
            QTRY_COMPARE(QFileInfo(out).size(), qint64(played.size()));
        }
        QFile capture(out);
        QVERIFY(capture.open(QIODevice::ReadOnly));
        QVERIFY(capture.readAll() == played);
    }

    // A new request cuts the sound that is playing: the device gets the
    // start of the first sound, then the second whole; a request that
    // brings nothing to play just ends the first.
    void newRequestCutsTheOld_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QByteArray>("second"); // what the request plays

        const QByteArray second = noise(20000, 12);
        QTest::newRow("another sound") << u"wygr.wav"_s << second;
        QTest::newRow("the same sound again") << u"czar.wav"_s << kLongData;
        QTest::newRow("missing file") << u"brak.wav"_s << QByteArray();
        QTest::newRow("unplayable file") << u"adpcm.wav"_s << QByteArray();
    }
    void newRequestCutsTheOld()
    {
        QFETCH(QString, request);
        QFETCH(QByteArray, second);
        WorkingDir dir;
        dir.write(u"czar.wav"_s, wav(fmtBody(1, 1, 22050, 16), kLongData));
        dir.write(u"wygr.wav"_s, wav(fmtBody(1, 1, 22050, 16), noise(20000, 12)));
        dir.write(u"adpcm.wav"_s, wav(fmtBody(0x11, 1, 22050, 4, 256), noise(2048)));
        PipeSink sink(dir.path());
        auto player = std::make_unique<QtSoundPlayer>(sink.device());
        player->play(u"czar.wav"_s);
        QTRY_VERIFY(sink.stuck());

        // The device is stuck, and the window does not wait for it.
        QElapsedTimer clock;
        clock.start();
        player->play(request);
        QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
        sink.flow();
        if (!second.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(sink.taken().endsWith(second), 10000);
        player.reset();
        QTRY_VERIFY(sink.drained());

        const QByteArray taken = sink.taken();
        const QByteArray cutShort = taken.chopped(second.size());
        QVERIFY(taken.endsWith(second));
        QVERIFY2(cutShort.size() >= 32 * 1024 && cutShort.size() < kLongData.size() / 4,
                 qPrintable(QStringLiteral("%1 bytes of the first sound").arg(cutShort.size())));
        QVERIFY(kLongData.startsWith(cutShort));
    }

    // Unloading the window ends its sound at once, and takes the player's
    // thread with it.
    void destroyingEndsTheSound()
    {
        {
            WorkingDir dir;
            dir.write(u"czar.wav"_s, wav(fmtBody(1, 1, 22050, 16), kLongData));
            PipeSink sink(dir.path());
            auto player = std::make_unique<QtSoundPlayer>(sink.device());
            player->play(u"czar.wav"_s);
            QTRY_VERIFY(sink.stuck());
            QCOMPARE(soundThreads(), 1);

            sink.flow();
            QElapsedTimer clock;
            clock.start();
            player.reset();
            QVERIFY2(clock.elapsed() < 100, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
            QTRY_VERIFY(sink.drained());
            const QByteArray taken = sink.taken();
            QVERIFY2(taken.size() < kLongData.size() / 4, qPrintable(QString::number(taken.size())));
            QVERIFY(kLongData.startsWith(taken));
        }
        QCOMPARE(soundThreads(), 0);
    }

    // A sound is played from the file that was checked: swapped between the
    // check and the play for a link out of the folder or for a pipe, the
    // name is not opened again. Nothing outside is read, no pipe holds the
    // sound thread, and the window unloads at once.
    void swappedFileIsNotOpened_data()
    {
        QTest::addColumn<QString>("swap");
        QTest::newRow("link out of the folder") << u"link"_s;
        QTest::newRow("pipe") << u"pipe"_s;
        QTest::newRow("link to a pipe outside") << u"link to pipe"_s;
    }
    void swappedFileIsNotOpened()
    {
        QFETCH(QString, swap);
        WorkingDir dir;
        const QByteArray ours = noise(2 * 4001, 21);
        dir.write(u"czar.wav"_s, wav(fmtBody(1, 1, 22050, 16), ours));
        QTemporaryDir outside;
        const QString theirs = QDir(outside.path()).filePath(u"obcy.wav"_s);
        QFile other(theirs);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(wav(fmtBody(1, 1, 22050, 16), noise(2 * 4001, 22)));
        other.close();
        const QByteArray outsidePipe = QFile::encodeName(QDir(outside.path()).filePath(u"rura"_s));
        QVERIFY(::mkfifo(outsidePipe.constData(), 0600) == 0);
        const QByteArray here = QFile::encodeName(QDir(dir.path()).filePath(u"czar.wav"_s));
        PipeWatch watch({here, outsidePipe});

        int swaps = 0;
        QtSoundPlayer::setCheckedHookForTests([&](const QString& file) {
            ++swaps;
            QCOMPARE(QFile::encodeName(file), here);
            QVERIFY(::unlink(here.constData()) == 0);
            if (swap == u"pipe"_s)
                QVERIFY(::mkfifo(here.constData(), 0600) == 0);
            else
                QVERIFY(::symlink(swap == u"link"_s ? QFile::encodeName(theirs).constData() : outsidePipe.constData(),
                                  here.constData())
                        == 0);
        });
        const QString out = QDir(dir.path()).filePath(u"out.raw"_s);
        auto player = std::make_unique<QtSoundPlayer>(fileDevice(out));
        player->play(u"czar.wav"_s);
        QtSoundPlayer::setCheckedHookForTests({});
        QCOMPARE(swaps, 1);
        QTRY_COMPARE(QFileInfo(out).size(), qint64(ours.size()));
        QElapsedTimer clock;
        clock.start();
        player.reset();
        QVERIFY2(clock.elapsed() < 100, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(soundThreads(), 0);

        QVERIFY(!watch.opened());
        QFile capture(out);
        QVERIFY(capture.open(QIODevice::ReadOnly));
        QVERIFY(capture.readAll() == ours);
    }

    // A player that played nothing yet, or finished, goes without waiting.
    void destroyingAnIdlePlayer()
    {
        WorkingDir dir;
        dir.write(u"czar.wav"_s, wav(fmtBody(1, 1, 22050, 16), noise(2000)));
        QElapsedTimer clock;
        {
            QtSoundPlayer player("null");
            player.play(u"czar.wav"_s);
            QTest::qWait(100);
            QCOMPARE(soundThreads(), 1);
            clock.start();
        }
        QVERIFY2(clock.elapsed() < 100, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(soundThreads(), 0);
    }
};

QTEST_GUILESS_MAIN(TestAlsaPlayback)
#include "tst_alsaplayback.moc"
