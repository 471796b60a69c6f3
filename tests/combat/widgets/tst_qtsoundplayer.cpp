#include "combat/widgets/qtsoundplayer.h"
#include "testsupport.h"
#include "wavfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A tenth of a second of 8 kHz mono 16-bit sound, the smallest honest WAV file.
QByteArray toneWav() { return wav(fmtBody(1, 1, 8000, 16), noise(1600)); }

// A WAV file whose frames are IMA ADPCM: a header, but nothing to play.
QByteArray adpcmWav() { return wav(fmtBody(0x11, 1, 8000, 4, 256), noise(1600)); }

bool audioStackLoaded()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libpel_sound") || mapped.contains("libasound");
}

} // namespace

class TestQtSoundPlayer : public QObject {
    Q_OBJECT

private slots:
    // The audio stack costs start-up time and memory: it must come in with
    // the first sound, not with the program, a silent player, or a file that
    // cannot be played.
    void audioStackWaitsForTheFirstSound()
    {
        WorkingDir dir;
        dir.write(u"czar.wav"_s, toneWav());
        dir.write(u"adpcm.wav"_s, adpcmWav());
        dir.write(u"tekst.wav"_s, "RIFF to nie jest dźwięk");
        QVERIFY(!audioStackLoaded());
        QtSoundPlayer player;
        player.play(u"brak.wav"_s);
        player.play(u"adpcm.wav"_s);
        player.play(u"tekst.wav"_s);
        QVERIFY(!audioStackLoaded());
        player.play(u"czar.wav"_s);
        QVERIFY(audioStackLoaded());
        QTest::qWait(50);
    }

    // Whatever the machine has in the way of audio, play() hands back at once
    // and the events that follow run without trouble.
    void playReturnsAtOnce_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("plays"); // file accepted, relative to the folder; empty for none

        QTest::newRow("plain file") << u"czar.wav"_s << u"czar.wav"_s;
        QTest::newRow("backslash folder") << u"guit\\hard2.wav"_s << u"guit/hard2.wav"_s;
        QTest::newRow("missing file") << u"brak.wav"_s << QString();
        QTest::newRow("ADPCM file") << u"adpcm.wav"_s << QString();
        QTest::newRow("empty file") << u"pusty.wav"_s << QString();
        QTest::newRow("outside the folder") << u"..\\czar.wav"_s << QString();
        QTest::newRow("absolute path") << u"/etc/passwd"_s << QString();
        QTest::newRow("empty name") << QString() << QString();
    }
    void playReturnsAtOnce()
    {
        QFETCH(QString, request);
        QFETCH(QString, plays);
        WorkingDir dir;
        dir.write(u"czar.wav"_s, toneWav());
        dir.write(u"guit/hard2.wav"_s, toneWav());
        dir.write(u"adpcm.wav"_s, adpcmWav());
        dir.write(u"pusty.wav"_s, QByteArray());

        QtSoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.play(request);
        QVERIFY2(clock.elapsed() < 200, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(player.current(), plays.isEmpty() ? QString() : dir.path() + u'/' + plays);
        QTest::qWait(50);
    }

    // Only a regular file inside the game folder plays: a sound folder linked
    // out is refused, a named pipe never reaches the decoder.
    void linksAndSpecialFiles_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("plays"); // the real file, relative to the folder; empty for none

        QTest::newRow("folder linked out") << u"obce\\hard2.wav"_s << QString();
        QTest::newRow("file linked out") << u"obcy.wav"_s << QString();
        QTest::newRow("named pipe") << u"rura.wav"_s << QString();
        QTest::newRow("folder linked inside") << u"muzyka\\hard2.wav"_s << u"guit/hard2.wav"_s;
    }
    void linksAndSpecialFiles()
    {
        QFETCH(QString, request);
        QFETCH(QString, plays);
        QTemporaryDir outside;
        QFile out(QDir(outside.path()).filePath(u"hard2.wav"_s));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(toneWav()) > 0);
        out.close();
        WorkingDir dir;
        dir.write(u"guit/hard2.wav"_s, toneWav());
        const auto here = [&](const QString& name) { return QFile::encodeName(QDir(dir.path()).filePath(name)); };
        QVERIFY(::symlink(QFile::encodeName(outside.path()).constData(), here(u"obce"_s).constData()) == 0);
        QVERIFY(::symlink(QFile::encodeName(out.fileName()).constData(), here(u"obcy.wav"_s).constData()) == 0);
        QVERIFY(::symlink("guit", here(u"muzyka"_s).constData()) == 0);
        QVERIFY(::mkfifo(here(u"rura.wav"_s).constData(), 0644) == 0);

        QtSoundPlayer player;
        player.play(request);
        QCOMPARE(player.current(), plays.isEmpty() ? QString() : dir.path() + u'/' + plays);
        QTest::qWait(50);
    }

    // A second request replaces the first, and a refused one ends it.
    void newRequestReplacesOld()
    {
        WorkingDir dir;
        dir.write(u"czar.wav"_s, toneWav());
        dir.write(u"wygr.wav"_s, toneWav());
        QtSoundPlayer player;
        player.play(u"czar.wav"_s);
        player.play(u"wygr.wav"_s);
        QVERIFY(player.current().endsWith(u"wygr.wav"_s));
        player.play(u"czar.wav"_s);
        player.play(u"czar.wav"_s);
        QVERIFY(player.current().endsWith(u"czar.wav"_s));
        player.play(u"brak.wav"_s);
        QVERIFY(player.current().isEmpty());
        QTest::qWait(50);
    }
};

QTEST_MAIN(TestQtSoundPlayer)
#include "tst_qtsoundplayer.moc"
