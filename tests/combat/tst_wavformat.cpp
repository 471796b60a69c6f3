/*
 * Checks the WAV header parser with a table of built files, comparing a one-line summary of each
 * parsed format, or "refused", with the expected text. Every row goes both through parseWavHeader
 * on the whole byte array and through readWavFormat on a QBuffer left mid-file, so the two entry
 * points must agree. A separate test covers files longer than the header window, where the total
 * size passed in, not the bytes handed over, bounds the data.
 */
#include "combat/wavformat.h"
#include "testsupport.h"
#include "wavfiles.h"

#include <QBuffer>
#include <QTest>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// Packs every field the parser yields into one string so a single QCOMPARE shows any mismatch; an
// empty optional becomes "refused".
QString describe(const std::optional<WavFormat>& f)
{
    if (!f)
        return u"refused"_s;
    // Indexed by the sample enum's integer value, so this order must follow the enum's.
    static const char* const names[] = {"U8", "S16", "S24", "S32", "F32"};
    return QStringLiteral("%1 %2ch %3Hz @%4+%5")
        .arg(QLatin1String(names[int(f->sample)]))
        .arg(f->channels)
        .arg(f->rate)
        .arg(f->dataOffset)
        .arg(f->dataBytes);
}

// fmtBody takes format tag, channels, rate and bits; a fifth argument, where given, sets the block
// align.
const QByteArray kMono16 = fmtBody(1, 1, 22050, 16);
const QByteArray kStereo16 = fmtBody(1, 2, 44100, 16);

} // namespace

class TestWavFormat : public QObject {
    Q_OBJECT

private slots:
    void header_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");

        // The plain offset 44 is 12 bytes of RIFF header, 8 of fmt header, 16 of fmt body and 8 of
        // data header.
        const QByteArray d100 = noise(100);
        // What the game ships and the other plain layouts.
        QTest::newRow("16-bit mono") << wav(kMono16, d100) << u"S16 1ch 22050Hz @44+100"_s;
        QTest::newRow("8-bit stereo") << wav(fmtBody(1, 2, 8000, 8), d100) << u"U8 2ch 8000Hz @44+100"_s;
        QTest::newRow("24-bit packed") << wav(fmtBody(1, 2, 48000, 24), noise(60)) << u"S24 2ch 48000Hz @44+60"_s;
        QTest::newRow("32-bit, 6 channels") << wav(fmtBody(1, 6, 44100, 32), noise(96)) << u"S32 6ch 44100Hz @44+96"_s;
        QTest::newRow("float") << wav(fmtBody(3, 2, 96000, 32), noise(64)) << u"F32 2ch 96000Hz @44+64"_s;
        // Extensible fmt bodies are 40 bytes here, so data starts at 68, and the sub-format
        // decides the sample type.
        QTest::newRow("extensible PCM") << wav(extensibleBody(1, 2, 44100, 24), noise(60)) << u"S24 2ch 44100Hz @68+60"_s;
        QTest::newRow("extensible float, 8 channels")
            << wav(extensibleBody(3, 8, 48000, 32), noise(64)) << u"F32 8ch 48000Hz @68+64"_s;
        // A trailing cbSize of 0 makes the fmt body 18 bytes and moves the data to 46.
        QTest::newRow("fmt with cbSize") << wav(kMono16 + le16(0), d100) << u"S16 1ch 22050Hz @46+100"_s;
        // Both rate ends are inclusive: 1000 and 192000 pass, while 999 and 192001 are refused
        // below.
        QTest::newRow("rate limits low") << wav(fmtBody(1, 1, 1000, 16), d100) << u"S16 1ch 1000Hz @44+100"_s;
        QTest::newRow("rate limits high") << wav(fmtBody(1, 1, 192000, 16), d100) << u"S16 1ch 192000Hz @44+100"_s;

        // Other chunks are stepped over, odd ones with their pad byte.
        QTest::newRow("LIST, odd chunk, fact")
            << riff(chunk("fmt ", kMono16) + chunk("LIST", noise(27)) + chunk("fact", le32(50)) + chunk("data", d100))
            << u"S16 1ch 22050Hz @92+100"_s;
        // Data ahead of fmt starts right after the RIFF header, at 20. In the row above, 12 + 24
        // for fmt + 36 for the 27-byte LIST and its pad + 12 for fact + 8 gives 92.
        QTest::newRow("data before fmt") << riff(chunk("data", d100) + chunk("fmt ", kMono16))
                                         << u"S16 1ch 22050Hz @20+100"_s;
        // Only the first fmt counts: the data comes after both 24-byte fmt chunks, at 68, yet the
        // format stays 16-bit mono.
        QTest::newRow("second fmt ignored")
            << riff(chunk("fmt ", kMono16) + chunk("fmt ", fmtBody(2, 1, 22050, 4)) + chunk("data", d100))
            << u"S16 1ch 22050Hz @68+100"_s;
        // Bytes 4 to 8 hold the RIFF size; zeroing them changes nothing, so chunks are walked by
        // the real length.
        QTest::newRow("wrong RIFF size") << QByteArray(wav(kMono16, d100)).replace(4, 4, le32(0))
                                         << u"S16 1ch 22050Hz @44+100"_s;

        // Data sizes that do not fit the file: cut to the whole frames held.
        QTest::newRow("data runs past the end")
            << riff(chunk("fmt ", kStereo16) + chunk("data", noise(10), 1000u)) << u"S16 2ch 44100Hz @44+8"_s;
        // The declared size is cut to what the file holds after the header; 104 bytes are 26 whole
        // 4-byte stereo frames.
        QTest::newRow("data size 0xFFFFFFFF")
            << riff(chunk("fmt ", kStereo16) + chunk("data", noise(103), 0xFFFFFFFFu)) << u"S16 2ch 44100Hz @44+104"_s;
        // A declared size smaller than the bytes behind it wins, so the trailing bytes are not
        // counted as data.
        QTest::newRow("data shorter than what follows")
            << riff(chunk("fmt ", kStereo16) + chunk("data", noise(40), 20u)) << u"S16 2ch 44100Hz @44+20"_s;
        QTest::newRow("a chunk after data")
            << riff(chunk("fmt ", kMono16) + chunk("data", d100) + chunk("LIST", noise(30))) << u"S16 1ch 22050Hz @44+100"_s;
        // One frame is sound to play; less than one is none.
        QTest::newRow("one frame") << wav(kStereo16, noise(4)) << u"S16 2ch 44100Hz @44+4"_s;
        // Seven bytes of 4-byte frames round down to one frame.
        QTest::newRow("one frame and three bytes") << wav(kStereo16, noise(7)) << u"S16 2ch 44100Hz @44+4"_s;
        QTest::newRow("one byte, 8-bit mono") << wav(fmtBody(1, 1, 8000, 8), noise(1)) << u"U8 1ch 8000Hz @44+1"_s;
        QTest::newRow("one frame left of a longer data size")
            << riff(chunk("fmt ", kStereo16) + chunk("data", noise(5), 1000u)) << u"S16 2ch 44100Hz @44+4"_s;

        // What cannot be played.
        QTest::newRow("empty") << QByteArray() << u"refused"_s;
        QTest::newRow("big-endian RIFX") << QByteArray(wav(kMono16, d100)).replace(0, 4, "RIFX") << u"refused"_s;
        QTest::newRow("not WAVE") << QByteArray(wav(kMono16, d100)).replace(8, 4, "AVI ") << u"refused"_s;
        // Cutting at 30 ends inside the fmt body, which runs from 20 to 36; at 40 the data chunk
        // header is incomplete.
        QTest::newRow("cut inside fmt") << wav(kMono16, d100).left(30) << u"refused"_s;
        QTest::newRow("cut before data") << wav(kMono16, d100).left(40) << u"refused"_s;
        QTest::newRow("fmt shorter than 16") << riff(chunk("fmt ", kMono16.left(14)) + chunk("data", d100)) << u"refused"_s;
        QTest::newRow("fmt size past the end") << riff(chunk("fmt ", kMono16, 2000u) + chunk("data", d100)) << u"refused"_s;
        QTest::newRow("IMA ADPCM") << wav(fmtBody(0x11, 1, 22050, 4, 256), d100) << u"refused"_s;
        QTest::newRow("MP3 in WAV") << wav(fmtBody(0x55, 2, 44100, 0, 1), d100) << u"refused"_s;
        QTest::newRow("A-law") << wav(fmtBody(6, 1, 8000, 8), d100) << u"refused"_s;
        QTest::newRow("12-bit PCM") << wav(fmtBody(1, 1, 22050, 12, 2), d100) << u"refused"_s;
        QTest::newRow("64-bit float") << wav(fmtBody(3, 1, 22050, 64), d100) << u"refused"_s;
        QTest::newRow("16-bit float") << wav(fmtBody(3, 1, 22050, 16), d100) << u"refused"_s;
        QTest::newRow("extensible ADPCM") << wav(extensibleBody(2, 1, 22050, 16), d100) << u"refused"_s;
        QTest::newRow("extensible, foreign GUID")
            << wav(extensibleBody(1, 1, 22050, 16).replace(30, 1, "\x11"), d100) << u"refused"_s;
        QTest::newRow("extensible, no sub-format") << wav(fmtBody(0xFFFE, 1, 22050, 16) + le16(0), d100) << u"refused"_s;
        QTest::newRow("no channels") << wav(fmtBody(1, 0, 22050, 16, 0), d100) << u"refused"_s;
        // Channel counts 1 to 8 are accepted; 0 and 9 are refused.
        QTest::newRow("nine channels") << wav(fmtBody(1, 9, 22050, 16), noise(180)) << u"refused"_s;
        QTest::newRow("rate 0") << wav(fmtBody(1, 1, 0, 16), d100) << u"refused"_s;
        QTest::newRow("rate too low") << wav(fmtBody(1, 1, 999, 16), d100) << u"refused"_s;
        QTest::newRow("rate too high") << wav(fmtBody(1, 1, 192001, 16), d100) << u"refused"_s;
        // Stereo 16-bit needs a block align of 4, so a stated 2 is refused.
        QTest::newRow("block align mismatch") << wav(fmtBody(1, 2, 44100, 16, 2), d100) << u"refused"_s;
        QTest::newRow("no data chunk") << riff(chunk("fmt ", kMono16) + chunk("LIST", d100)) << u"refused"_s;
        QTest::newRow("empty data") << wav(kMono16, QByteArray()) << u"refused"_s;
        // Three bytes are less than one 4-byte stereo frame, so there is nothing to play.
        QTest::newRow("less than a frame") << wav(kStereo16, noise(3)) << u"refused"_s;
        // The 70000-byte LIST pushes the data header past the header window, and nothing past the
        // window is searched.
        QTest::newRow("data beyond the first 64 KB")
            << riff(chunk("fmt ", kMono16) + chunk("LIST", QByteArray(70000, 'x')) + chunk("data", d100)) << u"refused"_s;
        // Stepping over a size this large would run off the end, so the parser refuses instead of
        // wrapping round to the data.
        QTest::newRow("chunk size runs off")
            << riff(chunk("fmt ", kMono16) + chunk("LIST", noise(8), 0xFFFFFFF0u) + chunk("data", d100)) << u"refused"_s;
    }
    void header()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // The second argument is the whole file's size, which bounds the data apart from the bytes
        // given.
        QCOMPARE(describe(parseWavHeader(file, file.size())), expected);
        // The same through a device, read from its start wherever it stands.
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        // Seeking to the middle checks that readWavFormat goes back to the start by itself.
        device.seek(file.size() / 2);
        QCOMPARE(describe(readWavFormat(device)), expected);
    }

    // Only the header's first 64 KB are read, but the frames run on to the
    // end of a larger file, and no further.
    void framesBeyondTheHeaderWindow()
    {
        // 44 header bytes and 200000 of data; chopping one leaves 199999 data bytes, 49999 whole
        // frames, hence 199996.
        QByteArray file = riff(chunk("fmt ", kStereo16) + chunk("data", noise(200000), 0xFFFFFFFFu));
        file.chop(1); // the last frame is cut short
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(describe(readWavFormat(device)), u"S16 2ch 44100Hz @44+199996"_s);
        // Only the window's bytes are passed, yet the full size still lets dataBytes reach past
        // them.
        QCOMPARE(describe(parseWavHeader(file.left(kWavHeaderWindow), file.size())), u"S16 2ch 44100Hz @44+199996"_s);
        // A size that claims less file than the header holds bounds it too.
        QCOMPARE(describe(parseWavHeader(file, 46)), u"refused"_s);
        QCOMPARE(describe(parseWavHeader(file, 52)), u"S16 2ch 44100Hz @44+8"_s);
    }
};

QTEST_APPLESS_MAIN(TestWavFormat)
#include "tst_wavformat.moc"
