/*
 * Tests the line-based text format of the game's data files. TextFileWriter builds lines of text,
 * number, flag, empty or dice values. bytes() shows the result and commit() stores it under a name
 * in the working folder. TextFileReader reads values one after another, either from a named file
 * or from bytes given with a name used only in messages. readOne and writeOne map a kind letter to
 * a reader or writer call, so data rows can list values as strings. Other tests cover WorkDir name
 * resolution, links, special files, the size limit and the start-up sweep of temporary files; each
 * refusal is a DataError that names the file and often "wiersz N".
 */
#include "datafiles/dataerror.h"
#include "datafiles/textfile.h"
#include "datafiles/workdir.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pel;
using pel::test::crlf;
using pel::test::entriesIn;
using pel::test::WorkingDir;
using namespace Qt::StringLiterals;

namespace {

// One value of a line, as a kind letter and the value in a comparable text:
// T text, N number, R number with its fraction, F flag ("true"/"false"),
// D dice ("1 6 2 3").
QString readOne(TextFileReader& r, QChar kind)
{
    // The dice case reads the four numbers as Low, High, Count and Bonus, joined by single blanks,
    // so a row can compare them to one string such as "1 6 2 3".
    switch (kind.unicode()) {
    case 'T':
        return r.readText();
    case 'N':
        return QString::number(r.readNumber());
    case 'R':
        return QString::number(r.readReal());
    case 'F':
        return r.readFlag() ? QStringLiteral("true") : QStringLiteral("false");
    case 'D': {
        const DiceSpec d = r.readDice();
        return QStringLiteral("%1 %2 %3 %4").arg(d.Low).arg(d.High).arg(d.Count).arg(d.Bonus);
    }
    }
    // A letter not handled above is a mistake in a data row, and qFatal ends the whole run.
    qFatal("unknown value kind");
}

// 'E' writes an empty line and has no reader case. 'R' exists only for reading. 'N' goes through
// toInt and is then cut to qint16, so number rows must stay within -32768 to 32767.
void writeOne(TextFileWriter& w, QChar kind, const QString& value)
{
    switch (kind.unicode()) {
    case 'T':
        w.text(value);
        return;
    case 'N':
        w.number(qint16(value.toInt()));
        return;
    case 'F':
        w.flag(value == QLatin1String("true"));
        return;
    case 'E':
        w.empty();
        return;
    case 'D': {
        // The value is split on single blanks and needs exactly four numbers, e.g. "1 6 2 3" gives
        // Low 1, High 6, Count 2, Bonus 3.
        const QStringList n = value.split(QLatin1Char(' '));
        w.dice(DiceSpec{qint16(n[0].toInt()), qint16(n[1].toInt()), qint16(n[2].toInt()), qint16(n[3].toInt())});
        return;
    }
    }
    qFatal("unknown value kind");
}

// Hidden entries are listed as well, so a leftover whose name starts with a dot still fails the
// check for stray files.
QStringList filesIn(const WorkingDir& wd) { return QDir(wd.path()).entryList(QDir::Files | QDir::Hidden); }

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void writeLine_data();
    void writeLine();
    void wholeFileRoundTrip();
    void readingRules_data();
    void readingRules();
    void readErrors_data();
    void readErrors();
    void missingFile();
    void writerRefuses_data();
    void writerRefuses();
    void resolve_data();
    void resolve();
    void resolveOrThrowNamesSource();
    void textRoundTrip_data();
    void textRoundTrip();
    void wrongLineEnds_data();
    void wrongLineEnds();
    void links_data();
    void links();
    void specialFiles_data();
    void specialFiles();
    void swappedBeforeOpen_data();
    void swappedBeforeOpen();
    void oversizedFile();
    void staleTemporaries_data();
    void staleTemporaries();
};

// Number form: a blank before a non-negative number and one after it, while a minus sign takes the
// place of the leading blank, so 12 becomes " 12 " and -3 becomes "-3 ". Flags are written as True
// and False. A dice line is its four numbers in number form run together, so 1 6 2 3 becomes " 1
// 6  2  3 ". The cp1250 rows give the expected single-byte form of Polish letters.
void TestTextFile::writeLine_data()
{
    QTest::addColumn<QChar>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("number 12") << QChar(u'N') << QStringLiteral("12") << QByteArray(" 12 \r\n");
    QTest::newRow("number 0") << QChar(u'N') << QStringLiteral("0") << QByteArray(" 0 \r\n");
    QTest::newRow("number -3") << QChar(u'N') << QStringLiteral("-3") << QByteArray("-3 \r\n");
    QTest::newRow("number 32767") << QChar(u'N') << QStringLiteral("32767") << QByteArray(" 32767 \r\n");
    QTest::newRow("number -32768") << QChar(u'N') << QStringLiteral("-32768") << QByteArray("-32768 \r\n");
    QTest::newRow("flag true") << QChar(u'F') << QStringLiteral("true") << QByteArray("True\r\n");
    QTest::newRow("flag false") << QChar(u'F') << QStringLiteral("false") << QByteArray("False\r\n");
    QTest::newRow("empty") << QChar(u'E') << QString() << QByteArray("\r\n");
    QTest::newRow("empty text") << QChar(u'T') << QString() << QByteArray("\r\n");
    QTest::newRow("text") << QChar(u'T') << QStringLiteral("hero1.boh") << QByteArray("hero1.boh\r\n");
    QTest::newRow("cp1250 text") << QChar(u'T') << QStringLiteral("Złota rączka")
                                 << QByteArray("Z\xb3ota r\xb9" "czka\r\n");
    QTest::newRow("cp1250 capitals") << QChar(u'T') << QStringLiteral("Świętość Żółć Łąka")
                                     << QByteArray("\x8cwi\xeato\x9c\xe6 \xaf\xf3\xb3\xe6 \xa3\xb9ka\r\n");
    QTest::newRow("dice") << QChar(u'D') << QStringLiteral("1 6 2 3") << QByteArray(" 1  6  2  3 \r\n");
    QTest::newRow("dice with negatives") << QChar(u'D') << QStringLiteral("-1 6 0 -2")
                                         << QByteArray("-1  6  0 -2 \r\n");
}

// Each line kind's exact bytes, on disk, and the same value read back.
void TestTextFile::writeLine()
{
    QFETCH(QChar, kind);
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);

    WorkingDir wd;
    TextFileWriter w;
    writeOne(w, kind, value);
    // bytes() gives the content without touching the disk. The file written by commit must then
    // hold exactly the same bytes.
    QCOMPARE(w.bytes(QStringLiteral("x.cfg")), bytes);
    w.commit(QStringLiteral("x.cfg"));
    QCOMPARE(wd.read(QStringLiteral("x.cfg")), bytes);

    TextFileReader r(QStringLiteral("x.cfg"));
    // An empty line reads back as an empty text, so 'E' rows are read with the 'T' reader.
    QCOMPARE(readOne(r, kind == QLatin1Char('E') ? QChar(u'T') : kind), value);
}

// A file of mixed lines read back in order, and a value read as a number is
// written back in the number form: the file comes out byte for byte.
void TestTextFile::wholeFileRoundTrip()
{
    WorkingDir wd;
    const QByteArray original =
        crlf({QStringLiteral("Zabobonny mnich zakonny"), QStringLiteral(" 2 "), QStringLiteral("-7 "),
              QStringLiteral("True"), QStringLiteral("False"), QString(), QStringLiteral(" 1  4  1  0 "),
              QStringLiteral("Rysik Ślusarski")});
    wd.write(QStringLiteral("a.cfg"), original);

    TextFileReader r(QStringLiteral("a.cfg"));
    TextFileWriter w;
    w.text(r.readText());
    w.number(r.readNumber());
    w.number(r.readNumber());
    w.flag(r.readFlag());
    w.flag(r.readFlag());
    w.text(r.readText());
    w.dice(r.readDice());
    w.text(r.readText());
    QCOMPARE(r.lastLine(), 8);
    w.commit(QStringLiteral("b.cfg"));
    QCOMPARE(wd.read(QStringLiteral("b.cfg")), original);
}

void TestTextFile::readingRules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QStringList>("expected");

    // Builds a QStringList from UTF-8 literals, so rows can hold Polish letters.
    const auto L = [](std::initializer_list<const char*> items) {
        QStringList out;
        for (const char* s : items)
            out << QString::fromUtf8(s);
        return out;
    };

    // Texts.
    QTest::newRow("comma ends a text, rest is the next value")
        << L({"Kosiarz, Wielki", " 5 "}) << QStringLiteral("TTN") << L({"Kosiarz", "Wielki", "5"});
    // A comma ends a value but not the line: "Kosiarz,12" gives the text Kosiarz, and then the
    // number 12 from the same line. Only after that does " 5 " on the next line come in.
    QTest::newRow("comma shifts a number into the next value")
        << L({"Kosiarz,12", " 5 "}) << QStringLiteral("TNN") << L({"Kosiarz", "12", "5"});
    QTest::newRow("leading blanks stripped") << L({"   Łuk"}) << QStringLiteral("T") << L({"Łuk"});
    // After the closing quote, the rest of the line up to the next comma is skipped. So `"a, b"
    // reszta,dalej` gives "a, b" and then "dalej".
    QTest::newRow("quoted text reads to the next quote")
        << L({"\"a, b\" reszta,dalej", "x"}) << QStringLiteral("TTT") << L({"a, b", "dalej", "x"});
    QTest::newRow("unclosed quote reads to the line end") << L({"\"abc", "x"}) << QStringLiteral("TT") << L({"abc", "x"});
    QTest::newRow("empty line is an empty text") << L({"", "x"}) << QStringLiteral("TT") << L({"", "x"});
    // Numbers.
    QTest::newRow("number form") << L({" 12 ", "-3 ", " 0 "}) << QStringLiteral("NNN") << L({"12", "-3", "0"});
    QTest::newRow("numbers end at a blank") << L({" 1  6  2  3 "}) << QStringLiteral("NNNN") << L({"1", "6", "2", "3"});
    QTest::newRow("numbers end at a comma") << L({"5,6", "7"}) << QStringLiteral("NNN") << L({"5", "6", "7"});
    QTest::newRow("number then a text after a comma") << L({"5,abc", "x"}) << QStringLiteral("NTT") << L({"5", "abc", "x"});
    QTest::newRow("number at the line end") << L({"42", "7"}) << QStringLiteral("NN") << L({"42", "7"});
    QTest::newRow("empty line reads 0") << L({"", " 3 "}) << QStringLiteral("NN") << L({"0", "3"});
    QTest::newRow("word reads 0") << L({"abc", " 3 "}) << QStringLiteral("NN") << L({"0", "3"});
    QTest::newRow("leading blank") << L({" 7"}) << QStringLiteral("N") << L({"7"});
    QTest::newRow("digits then letters") << L({"12abc"}) << QStringLiteral("N") << L({"12"});
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2.
    QTest::newRow("halves go to even") << L({"2.5", "3.5", "-2.5"}) << QStringLiteral("NNN") << L({"2", "4", "-2"});
    QTest::newRow("16-bit ends") << L({"32767", "-32768"}) << QStringLiteral("NN") << L({"32767", "-32768"});
    // Without a leading digit a fraction still counts; a dot alone is no number.
    QTest::newRow("no leading digit") << L({".7", "-.5", ".5", ".51", "-.7"}) << QStringLiteral("NNNNN")
                                      << L({"1", "0", "0", "1", "-1"});
    QTest::newRow("no leading digit, fraction kept")
        << L({".7", "-.5", " .25 ", "-.5,.5"}) << QStringLiteral("RRRRR") << L({"0.7", "-0.5", "0.25", "-0.5", "0.5"});
    QTest::newRow("a dot without digits reads 0")
        << L({".", "-.", "7.", "-7."}) << QStringLiteral("NNNN") << L({"0", "0", "7", "-7"});
    QTest::newRow("a dot without digits, fraction kept")
        << L({".", "-.", ".e5"}) << QStringLiteral("RRR") << L({"0", "0", "0"});
    // Flags.
    QTest::newRow("flags exactly True")
        << L({"True", "true", "TRUE", "", "False", "Tak"}) << "FFFFFF"
        << L({"true", "false", "false", "false", "false", "false"});
    // Dice.
    QTest::newRow("dice line") << L({" 1  6  2  3 ", " 9 "}) << QStringLiteral("DN") << L({"1 6 2 3", "9"});
}

void TestTextFile::readingRules()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, kinds);
    QFETCH(QStringList, expected);

    // The reader is built from bytes, so nothing is read from disk. "test.cfg" is used only in
    // messages.
    TextFileReader r(QStringLiteral("test.cfg"), crlf(lines));
    QStringList got;
    for (QChar kind : kinds)
        got << readOne(r, kind);
    QCOMPARE(got, expected);
}

void TestTextFile::readErrors_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("line");

    QTest::newRow("early end") << QStringList{QStringLiteral(" 1 ")} << QStringLiteral("NN") << 2;
    QTest::newRow("early end in a dice line") << QStringList{QStringLiteral(" 1  6 ")} << QStringLiteral("D") << 2;
    QTest::newRow("empty file") << QStringList{} << QStringLiteral("T") << 1;
    QTest::newRow("40000") << QStringList{QStringLiteral("x"), QStringLiteral(" 1 "), QStringLiteral("40000")}
                           << QStringLiteral("TNN") << 3;
    QTest::newRow("-32769") << QStringList{QStringLiteral("-32769")} << QStringLiteral("N") << 1;
    // 32767.5 rounds half to even, up to 32768, which is one past the qint16 top.
    QTest::newRow("32767.5 rounds past the top") << QStringList{QStringLiteral("32767.5")} << QStringLiteral("N") << 1;
    QTest::newRow("in a dice line") << QStringList{QStringLiteral(" 1  99999  1  0 ")} << QStringLiteral("D") << 1;
    // "1" followed by 400 zeros is 1e400, which is beyond the largest double (about 1.8e308).
    QTest::newRow("too long for a double")
        << QStringList{QStringLiteral(" 1 "), QStringLiteral("1") + QString(400, QLatin1Char('0'))} << QStringLiteral("NN") << 2;
}

// Every refusal names the file and the line.
void TestTextFile::readErrors()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, kinds);
    QFETCH(int, line);

    TextFileReader r(QStringLiteral("dane.cfg"), crlf(lines));
    try {
        for (QChar kind : kinds)
            readOne(r, kind);
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("dane.cfg")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("wiersz %1").arg(line)), qPrintable(e.message()));
    }
}

// Opening a missing file by name throws in the constructor, and the message names the file.
void TestTextFile::missingFile()
{
    WorkingDir wd;
    try {
        TextFileReader r(QStringLiteral("brak.cfg"));
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("brak.cfg")), qPrintable(e.message()));
    }
}

// text() refuses Cyrillic and CJK letters and line breaks. exactText() refuses any value that
// would not read back unchanged, such as one with a comma, a leading blank or a leading quote.
// text() also refuses values that would need quotes but contain a quote themselves, including a
// value that starts with a quote.
void TestTextFile::writerRefuses_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("exact");

    QTest::newRow("Cyrillic") << QStringLiteral("Жора") << false;
    QTest::newRow("CJK") << QStringLiteral("中") << false;
    QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << false;
    // Texts that must read back as written, such as a hero's name.
    QTest::newRow("exact: comma") << QStringLiteral("Kosiarz, Wielki") << true;
    QTest::newRow("exact: leading blank") << QStringLiteral(" Kosiarz") << true;
    QTest::newRow("exact: leading quote") << QStringLiteral("\"Kosiarz\"") << true;
    // Texts that would need quotes to read back, but hold a quote themselves.
    QTest::newRow("comma and a quote") << QStringLiteral("Żuk \"Wielki\", Gnojarz") << false;
    QTest::newRow("leading quote") << QStringLiteral("\"Kosiarz\"") << false;
    QTest::newRow("leading blank and a quote") << QStringLiteral(" Kosiarz \"Wielki\"") << false;
}

// A refused text leaves an existing file as it was, and no stray file behind.
void TestTextFile::writerRefuses()
{
    QFETCH(QString, value);
    QFETCH(bool, exact);

    WorkingDir wd;
    const QByteArray good = crlf({QStringLiteral("stary"), QStringLiteral(" 1 ")});
    wd.write(QStringLiteral("plik.cfg"), good);

    TextFileWriter w;
    w.number(5);
    if (exact)
        w.exactText(value);
    else
        w.text(value);
    w.number(6);
    try {
        w.commit(QStringLiteral("plik.cfg"));
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("plik.cfg")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(QStringLiteral("wiersz 2")), qPrintable(e.message()));
    }
    QCOMPARE(wd.read(QStringLiteral("plik.cfg")), good);
    QCOMPARE(filesIn(wd), QStringList{QStringLiteral("plik.cfg")});

    // Nor is a new file created.
    QVERIFY_THROWS_EXCEPTION(DataError, w.commit(QStringLiteral("nowy.cfg")));
    // The refusal repeats on every commit. A name that did not exist yet stays absent.
    QVERIFY(!wd.exists(QStringLiteral("nowy.cfg")));
}

void TestTextFile::resolve_data()
{
    QTest::addColumn<QString>("name");
    // Backslashes count as folder separators and come out as slashes. Absolute, network, parent,
    // drive-letter, drive-relative, empty and folder-only names resolve to an empty string.
    QTest::addColumn<QString>("inside"); // empty: refused

    QTest::newRow("bare name") << QStringLiteral("hero1.boh") << QStringLiteral("hero1.boh");
    QTest::newRow("backslash folder") << QStringLiteral("guit\\hard2.wav") << QStringLiteral("guit/hard2.wav");
    QTest::newRow("slash folder") << QStringLiteral("guit/hard2.wav") << QStringLiteral("guit/hard2.wav");
    QTest::newRow("Polish name") << QStringLiteral("król.bmp") << QStringLiteral("król.bmp");
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QString();
    QTest::newRow("absolute backslash") << QStringLiteral("\\Windows\\win.ini") << QString();
    QTest::newRow("network path") << QStringLiteral("\\\\serwer\\x.wav") << QString();
    QTest::newRow("dot dot") << QStringLiteral("../x.boh") << QString();
    QTest::newRow("dot dot backslash") << QStringLiteral("..\\x.boh") << QString();
    QTest::newRow("dot dot inside") << QStringLiteral("guit\\..\\..\\x.wav") << QString();
    QTest::newRow("drive letter") << QStringLiteral("C:\\x.wav") << QString();
    QTest::newRow("drive-relative") << QStringLiteral("c:x.wav") << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("folder only") << QStringLiteral("guit\\") << QString();
}

void TestTextFile::resolve()
{
    QFETCH(QString, name);
    QFETCH(QString, inside);

    WorkingDir wd;
    const QString path = WorkDir::resolve(name);
    // Both sides go through cleanPath, so the test compares only where the path leads and not how
    // it is spelled.
    if (inside.isEmpty())
        QCOMPARE(path, QString());
    else
        QCOMPARE(QDir::cleanPath(path), QDir::cleanPath(QDir(wd.path()).filePath(inside)));
}

void TestTextFile::resolveOrThrowNamesSource()
{
    WorkingDir wd;
    QCOMPARE(WorkDir::resolveOrThrow(QStringLiteral("guit\\hard2.wav"), QStringLiteral("pref.cfg"), 3),
             QDir(wd.path()).filePath(QStringLiteral("guit/hard2.wav")));
    try {
        WorkDir::resolveOrThrow(QStringLiteral("..\\x.wav"), QStringLiteral("bron.cfg"), 12);
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("bron.cfg")) && e.message().contains(QStringLiteral("wiersz 12")),
                 qPrintable(e.message()));
    }
}

void TestTextFile::textRoundTrip_data()
{
    QTest::addColumn<QString>("value");
    // text() adds quotes only where reading back would change the value: a comma, a leading blank
    // or tab, or blanks only. A quote later in the text and trailing blanks stay plain, because
    // readText strips only leading blanks.
    QTest::addColumn<QString>("line"); // as it stands in the file

    QTest::newRow("plain") << QStringLiteral("hero1.boh") << QStringLiteral("hero1.boh");
    QTest::newRow("comma") << QStringLiteral("Żuk, Gnojarz") << QStringLiteral("\"Żuk, Gnojarz\"");
    QTest::newRow("two commas") << QStringLiteral("a,b,c") << QStringLiteral("\"a,b,c\"");
    QTest::newRow("leading blank") << QStringLiteral(" Kosiarz") << QStringLiteral("\" Kosiarz\"");
    QTest::newRow("leading tab") << QStringLiteral("\tKosiarz") << QStringLiteral("\"\tKosiarz\"");
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("\"   \"");
    QTest::newRow("a quote inside needs nothing") << QStringLiteral("Ork \"Wielki\"")
                                                  << QStringLiteral("Ork \"Wielki\"");
    QTest::newRow("trailing blanks") << QStringLiteral("Ork  ") << QStringLiteral("Ork  ");
    QTest::newRow("empty") << QString() << QString();
}

// Whatever text() writes comes back whole, and the value after it stays in
// its place.
void TestTextFile::textRoundTrip()
{
    QFETCH(QString, value);
    QFETCH(QString, line);

    WorkingDir wd;
    TextFileWriter w;
    w.text(value);
    w.number(7);
    w.commit(QStringLiteral("a.cfg"));
    QCOMPARE(wd.read(QStringLiteral("a.cfg")), crlf({line, QStringLiteral(" 7 ")}));

    TextFileReader r(QStringLiteral("a.cfg"));
    QCOMPARE(r.readText(), value);
    QCOMPARE(r.readNumber(), qint16(7));
}

void TestTextFile::wrongLineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");

    QTest::newRow("CR line ends") << QByteArray("hero1.boh\r 3 \r 4 \r") << 1;
    QTest::newRow("stray CR in line 3") << QByteArray("a\r\n 1 \r\nx\ry\r\n 2 \r\n") << 3;
    QTest::newRow("CR CR LF") << QByteArray("a\r\n 1 \r\r\n") << 2;
}

// A file with lone CRs is told apart from a file that ends early.
void TestTextFile::wrongLineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);

    TextFileReader r(QStringLiteral("dane.cfg"), bytes);
    // The reads try to go past the bad line. The message must report a wrong line end and must not
    // say the file ended early ("za wcześnie").
    try {
        r.readText();
        r.readNumber();
        r.readText();
        r.readNumber();
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Plik dane.cfg, wiersz %1: zły koniec wiersza").arg(line)),
                 qPrintable(e.message()));
        QVERIFY2(!e.message().contains(QStringLiteral("za wcześnie")), qPrintable(e.message()));
    }
}

void TestTextFile::links_data()
{
    // Links are created in row order. $OUT is replaced by the outside folder, and a relative
    // target counts from the folder the link sits in.
    QTest::addColumn<QStringList>("links"); // "name>target"; $OUT is a folder outside
    QTest::addColumn<QString>("name");       // the name the game uses
    QTest::addColumn<QString>("real");       // where it lands inside; empty: refused

    QTest::newRow("file linked out") << QStringList{u"hero1.boh>$OUT/hero.boh"_s} << u"hero1.boh"_s << QString();
    QTest::newRow("dangling link out") << QStringList{u"hero1.boh>$OUT/nowy.boh"_s} << u"hero1.boh"_s << QString();
    QTest::newRow("relative link up") << QStringList{u"hero1.boh>../hero.boh"_s} << u"hero1.boh"_s << QString();
    QTest::newRow("folder linked out") << QStringList{u"guit>$OUT"_s} << u"guit\\hero.boh"_s << QString();
    QTest::newRow("link to a device") << QStringList{u"bron.cfg>/dev/zero"_s} << u"bron.cfg"_s << QString();
    // Read as text, "sub/../hero.boh" would be inside; the kernel goes up from
    // where sub really leads.
    QTest::newRow("dot dot behind a link")
        << QStringList{u"sub>$OUT/deep"_s, u"hero1.boh>sub/../hero.boh"_s} << u"hero1.boh"_s << QString();
    // a.cfg and b.cfg lead to each other, so the name never reaches a file and is refused.
    QTest::newRow("loop") << QStringList{u"a.cfg>b.cfg"_s, u"b.cfg>a.cfg"_s} << u"a.cfg"_s << QString();
    // "tu" leads to the game folder itself, which is a folder and not a file, so it is refused.
    QTest::newRow("link to the folder itself") << QStringList{u"tu>."_s} << u"tu"_s << QString();
    QTest::newRow("link inside") << QStringList{u"hero1.boh>zapis/h1.boh"_s} << u"hero1.boh"_s
                                 << u"zapis/h1.boh"_s;
    QTest::newRow("folder linked inside") << QStringList{u"guit>zapis"_s} << u"guit\\h1.boh"_s
                                          << u"zapis/h1.boh"_s;
}

// Every reader and writer goes by where a name really leads: a link out of
// the game folder is refused both ways and the file outside stays untouched;
// a link inside is read and written through, and stays a link.
void TestTextFile::links()
{
    QFETCH(QStringList, links);
    QFETCH(QString, name);
    QFETCH(QString, real);

    QTemporaryDir outside;
    const QByteArray outsideBytes = crlf({QStringLiteral("obcy")});
    QVERIFY(QDir(outside.path()).mkpath(QStringLiteral("deep")));
    for (const char* f : {"hero.boh", "deep/hero.boh"}) {
        QFile file(QDir(outside.path()).filePath(QLatin1String(f)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(outsideBytes) == outsideBytes.size());
    }
    WorkingDir wd;
    const QByteArray insideBytes = crlf({QStringLiteral("swój")});
    wd.write(QStringLiteral("zapis/h1.boh"), insideBytes);
    wd.write(QStringLiteral("hero.boh"), insideBytes); // what "sub/../hero.boh" would reach as text
    for (const QString& link : links) {
        // The part after '>' is the link target and the part before it is the link's name in the
        // working folder.
        const QString target = link.section(u'>', 1).replace(QStringLiteral("$OUT"), outside.path());
        QVERIFY(::symlink(QFile::encodeName(target).constData(),
                          QFile::encodeName(QDir(wd.path()).filePath(link.section(u'>', 0, 0))).constData())
                == 0);
    }
    // The listing is taken after the links are made. The comparison at the end then shows that
    // neither branch added, removed or replaced an entry.
    const QStringList before = entriesIn(wd.path());

    const QByteArray newBytes = crlf({QStringLiteral("nowy")});
    TextFileWriter w;
    w.text(QStringLiteral("nowy"));
    // On refusal, resolve gives an empty string, and the reader and the writer throw the same
    // message with the name as the game gave it.
    if (real.isEmpty()) {
        QCOMPARE(WorkDir::resolve(name), QString());
        const QString refused = QStringLiteral("Nazwa pliku \"%1\" musi wskazywać plik w folderze gry.").arg(name);
        try {
            TextFileReader r(name);
            QFAIL("read: no DataError");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), refused);
        }
        try {
            w.commit(name);
            QFAIL("write: no DataError");
        } catch (const DataError& e) {
            QCOMPARE(e.message(), refused);
        }
        // The outside folder still holds only deep and hero.boh, and hero.boh keeps its size, so
        // nothing was written through a link.
        QCOMPARE(entriesIn(outside.path()), (QStringList{u"deep"_s, u"hero.boh"_s}));
        QCOMPARE(entriesIn(QDir(outside.path()).filePath(u"deep"_s)), QStringList{u"hero.boh"_s});
        QCOMPARE(QFile(QDir(outside.path()).filePath(u"hero.boh"_s)).size(), outsideBytes.size());
    } else {
        QCOMPARE(TextFileReader(name).readText(), QStringLiteral("swój"));
        w.commit(name);
        QCOMPARE(wd.read(real), newBytes);
        // The first link of the row is the one the name passes through. It is still a link after
        // commit, so the save wrote through it and did not put a regular file in its place.
        QVERIFY(QFileInfo(QDir(wd.path()).filePath(links.first().section(u'>', 0, 0))).isSymLink());
    }
    QCOMPARE(entriesIn(wd.path()), before);
    QCOMPARE(wd.read(QStringLiteral("hero.boh")), insideBytes);
}

void TestTextFile::specialFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("named pipe") << u"pipe"_s;
    QTest::newRow("folder") << u"folder"_s;
}

// Only regular files are data files: a named pipe must neither hold the
// program at open() nor be replaced by a save.
void TestTextFile::specialFiles()
{
    QFETCH(QString, kind);

    WorkingDir wd;
    const QString path = QDir(wd.path()).filePath(u"bron.cfg"_s);
    if (kind == u"pipe"_s)
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    else
        QVERIFY(QDir(wd.path()).mkdir(u"bron.cfg"_s));

    try {
        TextFileReader r(u"bron.cfg"_s);
        QFAIL("read: no DataError");
    } catch (const DataError& e) {
        QCOMPARE(e.message(), u"Nie można odczytać pliku bron.cfg: to nie jest zwykły plik."_s);
    }
    TextFileWriter w;
    w.number(1);
    try {
        w.commit(u"bron.cfg"_s);
        QFAIL("write: no DataError");
    } catch (const DataError& e) {
        QCOMPARE(e.message(), u"Nie można zapisać pliku bron.cfg: to nie jest zwykły plik. Plik pozostał bez zmian."_s);
    }
    // The pipe or folder is the only entry, and it is still not a regular file, so the refused
    // save neither replaced it nor left a temporary file.
    QCOMPARE(entriesIn(wd.path()), QStringList{u"bron.cfg"_s});
    QVERIFY(!QFileInfo(path).isFile());
}

void TestTextFile::swappedBeforeOpen_data()
{
    QTest::addColumn<QString>("swapped"); // what is swapped for a link out
    QTest::newRow("the file") << u"potwory/07.cfg"_s;
    QTest::newRow("its folder") << u"potwory"_s;
}

// A file or a folder on the way swapped for a link out of the game folder
// after the name was checked, before the file is opened: nothing outside is
// read.
void TestTextFile::swappedBeforeOpen()
{
    QFETCH(QString, swapped);
    QTemporaryDir outside;
    QVERIFY(QDir(outside.path()).mkpath(u"potwory"_s));
    QFile theirs(QDir(outside.path()).filePath(u"potwory/07.cfg"_s));
    QVERIFY(theirs.open(QIODevice::WriteOnly) && theirs.write(crlf({u"obcy"_s})) > 0);
    theirs.close();
    WorkingDir wd;
    wd.write(u"potwory/07.cfg"_s, crlf({u"swój"_s}));

    // The hook runs after the name is checked and before the open. It moves the real file or
    // folder aside as ".old" and puts a link to the outside copy in its place.
    int swaps = 0;
    WorkDir::setBeforeOpenHookForTests([&](const QString&) {
        ++swaps;
        const QString here = QDir(wd.path()).filePath(swapped);
        QVERIFY(QDir(wd.path()).rename(swapped, swapped + u".old"_s));
        QVERIFY(QFile::link(QDir(outside.path()).filePath(swapped), here));
    });
    try {
        TextFileReader r(u"potwory\\07.cfg"_s);
        WorkDir::setBeforeOpenHookForTests({});
        // If the read gets through, the failure shows what was read.
        QFAIL(qPrintable(u"read: "_s + r.readText()));
    } catch (const DataError& e) {
        // The hook is cleared on both paths, so later opens in the run are not swapped.
        WorkDir::setBeforeOpenHookForTests({});
        QCOMPARE(e.message(), u"Nazwa pliku \"potwory\\07.cfg\" musi wskazywać plik w folderze gry."_s);
    }
    // One call proves that the swap really happened before the refusal.
    QCOMPARE(swaps, 1);
}

// No file of the game comes near 1 MB; a bigger one is refused before it is
// read into memory.
void TestTextFile::oversizedFile()
{
    WorkingDir wd;
    // The file is exactly kMaxDataFileBytes long: " 12 \n" over the first five bytes and blanks
    // after them. A file at the limit is read, and one byte more is refused before any value is
    // read.
    QByteArray big(int(WorkDir::kMaxDataFileBytes), ' ');
    big.replace(0, 5, " 12 \n");
    wd.write(u"bron.cfg"_s, big);
    QCOMPARE(TextFileReader(u"bron.cfg"_s).readNumber(), qint16(12));

    wd.write(u"bron.cfg"_s, big + ' ');
    try {
        TextFileReader r(u"bron.cfg"_s);
        QFAIL("no DataError");
    } catch (const DataError& e) {
        QCOMPARE(e.message(), u"Nie można odczytać pliku bron.cfg: plik ma ponad 1 MB, więcej niż może mieć plik gry."_s);
    }
}

void TestTextFile::staleTemporaries_data()
{
    // Folders p1 to pN are made between the game folder and the file. The sweep reaches depth 4
    // but not 5. With linked set, p1 leads outside, so the file written through it lies outside
    // and stays.
    QTest::addColumn<int>("depth"); // folders between the game folder and the file
    QTest::addColumn<bool>("linked"); // the first of them a link to a folder outside
    QTest::addColumn<bool>("swept");

    QTest::newRow("in the game folder") << 0 << false << true;
    QTest::newRow("3 folders down") << 3 << false << true;
    QTest::newRow("4 folders down") << 4 << false << true;
    QTest::newRow("5 folders down: beyond the sweep") << 5 << false << false;
    QTest::newRow("behind a link") << 1 << true << false;
}

// What a killed save left behind goes at the next start, in the game folder
// and the folders below it down to four levels (deeper than the game ever
// writes, so a huge tree put there is not walked whole). Only our own
// temporary files go; a link is not followed out of the folder.
void TestTextFile::staleTemporaries()
{
    QFETCH(int, depth);
    QFETCH(bool, linked);
    QFETCH(bool, swept);

    WorkingDir wd;
    QTemporaryDir outside;
    QString folder;
    for (int i = 1; i <= depth; ++i)
        folder += u"p%1/"_s.arg(i);
    if (linked)
        QVERIFY(QFile::link(outside.path(), u"p1"_s));
    const QString stale = folder + u"hero1.boh.pelmorian-tmp-Ab12Cd"_s;
    wd.write(stale, "x");
    wd.write(folder + u"hero1.boh"_s, "x");
    // Five characters after the marker is one short of six, so this file is not one of the sweep's
    // own names and must stay, as must the real hero1.boh.
    wd.write(folder + u"hero1.boh.pelmorian-tmp-Ab12C"_s, "x");

    // The count is 1 only in swept rows; the other two files are never counted.
    QCOMPARE(WorkDir::removeStaleTemporaries(), swept ? 1 : 0);
    QCOMPARE(wd.exists(stale), !swept);
    QVERIFY(wd.exists(folder + u"hero1.boh"_s));
    QVERIFY(wd.exists(folder + u"hero1.boh.pelmorian-tmp-Ab12C"_s));
}

QTEST_APPLESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
