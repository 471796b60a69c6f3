#include "shell/widgets/clicklabel.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "focusmarks.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// A window with one control of every kind the game's windows use.
class ProbeModel final : public FormModel {
public:
    explicit ProbeModel(WindowManager& windows)
        : FormModel(u"Probe"_s), windows_(windows)
    {
        ctl(u"Cena"_s).text = u"10"_s;
        ctl(u"Cena"_s).toolTip = u"Cena 10 punktów"_s;
        ctl(u"Opt"_s, 0).checked = true;
        ctl(u"Opt"_s, 1).checked = false;
        ctl(u"Lista"_s).items = QStringList{u"a"_s, u"b"_s, u"c"_s};
        ctl(u"Combo"_s).items = QStringList{u"x"_s, u"y"_s};
        ctl(u"Combo"_s).currentRow = 0;
        ctl(u"Kolor"_s).text = u"czerwony"_s;
        ctl(u"Kolor"_s).colour = Colour::red();
        ctl(u"Ukryty"_s).visible = false;
        ctl(u"Wylaczony"_s).enabled = false;
        ctl(u"Tytul"_s).text = u"Bronie"_s;
        ctl(u"Odmowa"_s).toolTip = longTip();
    }

    static QString longTip()
    {
        return u"Pas Knura daje +3 do pancerza i chroni przed trucizną, ale zajmuje miejsce na drugą broń, "
               "a noszony dłużej niż trzy tury zabiera jeden punkt szybkości"_s;
    }

    void click(const QString& name) override
    {
        events << u"click "_s + name;
        if (name == u"Cena"_s)
            ctl(u"Cena"_s).text = u"20"_s;
        else if (name == u"Reset"_s) {
            ctl(u"Opt"_s, 0).checked = false;
            ctl(u"Opt"_s, 1).checked = false;
            ctl(u"Kolor"_s).colour = Colour::buttonText();
        } else if (name == u"Lista"_s) {
            // Rebuilding the list from the handler must not come back as a pick.
            ctl(u"Lista"_s).items = QStringList{u"p"_s, u"q"_s};
            ctl(u"Lista"_s).currentRow = 1;
        } else if (name == u"Odmowa"_s) {
            setAlert(u"Odmowa %1"_s.arg(++refusals));
        } else if (name == u"Tytul"_s) {
            const QStringList texts{u"Wyposażenie 漢"_s, u"Bronie"_s};
            ctl(u"Tytul"_s).text = texts[refusals++ % 2];
        } else if (name == u"Zamknij"_s) {
            setAlert(u"Zamknięte"_s);
            windows_.unload(u"Probe"_s);
        }
    }
    void picked(const QString& name, int row) override
    {
        events << u"pick %1 %2"_s.arg(name).arg(row);
        FormModel::picked(name, row);
    }

    QStringList events;
    int refusals = 0;

private:
    WindowManager& windows_;
};

class ProbeView final : public FormView {
public:
    explicit ProbeView(WindowManager& windows)
        : FormView(std::make_unique<ProbeModel>(windows))
    {
        auto* price = new ClickLabel(this);
        price->setObjectName(u"Cena"_s);
        price->setGeometry(0, 0, 60, 20);
        for (int i = 0; i < 2; ++i) {
            auto* option = new QRadioButton(u"opcja"_s, this);
            option->setObjectName(FormModel::itemName(u"Opt"_s, i));
            option->setGeometry(0, 20 + 20 * i, 60, 20);
        }
        auto* list = new QListWidget(this);
        list->setObjectName(u"Lista"_s);
        list->setGeometry(0, 60, 80, 80);
        auto* combo = new QComboBox(this);
        combo->setObjectName(u"Combo"_s);
        combo->setGeometry(0, 140, 80, 22);
        for (const QString& name : {u"Kolor"_s, u"Ukryty"_s, u"Obraz"_s})
            (new QLabel(this))->setObjectName(name);
        for (const QString& name : {u"Wylaczony"_s, u"Reset"_s, u"Zamknij"_s, u"Odmowa"_s})
            (new QPushButton(name, this))->setObjectName(name);
        // Bold in the windows' Garamond, which has every Polish letter but
        // no Chinese one.
        auto* title = new ClickLabel(this);
        title->setObjectName(u"Tytul"_s);
        QFont garamond(u"Garamond"_s);
        garamond.setPointSizeF(12);
        garamond.setBold(true);
        title->setFont(garamond);
        finishLayout();
    }
    ProbeModel& probe() { return static_cast<ProbeModel&>(model()); }
};

struct Probe {
    QtWindowManager windows;
    Probe()
    {
        windows.registerWindow(u"Probe"_s, [](QtWindowManager& wm) { return new ProbeView(wm); });
        windows.show(u"Probe"_s);
    }
    ProbeView* view() const { return static_cast<ProbeView*>(windows.view(u"Probe"_s)); }
    template <class W> W* get(const QString& name) const { return view()->findChild<W*>(name); }
};

} // namespace

class TestFormView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    void rendersInitialState()
    {
        Probe p;
        QCOMPARE(p.get<QLabel>(u"Cena"_s)->text(), u"10"_s);
        QCOMPARE(p.get<QLabel>(u"Cena"_s)->toolTip(), u"Cena 10 punktów"_s);
        QVERIFY(p.get<QRadioButton>(u"Opt_0"_s)->isChecked());
        QCOMPARE(p.get<QListWidget>(u"Lista"_s)->count(), 3);
        QCOMPARE(p.get<QListWidget>(u"Lista"_s)->currentRow(), -1);
        QCOMPARE(p.get<QComboBox>(u"Combo"_s)->currentText(), u"x"_s);
        QCOMPARE(p.get<QLabel>(u"Kolor"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(p.get<QLabel>(u"Ukryty"_s)->isHidden());
        QVERIFY(!p.get<QPushButton>(u"Wylaczony"_s)->isEnabled());
        QVERIFY(p.view()->probe().events.isEmpty());
    }

    void clickLabelForwardsAndRenders()
    {
        Probe p;
        QTest::mouseClick(p.get<QLabel>(u"Cena"_s), Qt::LeftButton);
        QCOMPARE(p.view()->probe().events, QStringList{u"click Cena"_s});
        QCOMPARE(p.get<QLabel>(u"Cena"_s)->text(), u"20"_s);
    }

    void optionButtonsFollowTheModel()
    {
        Probe p;
        QTest::mouseClick(p.get<QRadioButton>(u"Opt_1"_s), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(p.get<QRadioButton>(u"Opt_1"_s)->isChecked());
        QVERIFY(p.view()->model().at(u"Opt_1"_s).checked);
        QVERIFY(!p.view()->model().at(u"Opt_0"_s).checked);
        QTest::mouseClick(p.get<QPushButton>(u"Reset"_s), Qt::LeftButton);
        // Even an exclusive pair can end with neither checked when the model says so.
        QVERIFY(!p.get<QRadioButton>(u"Opt_0"_s)->isChecked());
        QVERIFY(!p.get<QRadioButton>(u"Opt_1"_s)->isChecked());
        const QLabel* colour = p.get<QLabel>(u"Kolor"_s);
        QCOMPARE(colour->palette().color(QPalette::WindowText), QApplication::palette(colour).color(QPalette::ButtonText));
    }

    void listPickByMouseAndKey()
    {
        Probe p;
        auto* list = p.get<QListWidget>(u"Lista"_s);
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(p.view()->probe().events, QStringList{u"pick Lista 1"_s} << u"click Lista"_s);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->currentItem()->text(), u"q"_s);

        p.view()->probe().events.clear();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(p.view()->probe().events, QStringList{u"pick Lista 0"_s} << u"click Lista"_s);
    }

    // Tabbing into a list leaves it unpicked; the arrow keys then pick its
    // first row, and a tab into a list that has a pick keeps that pick.
    void focusIsNoPick()
    {
        Probe p;
        auto* list = p.get<QListWidget>(u"Lista"_s);
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(p.view()->probe().events.isEmpty());
        QCOMPARE(list->currentRow(), -1);
        QCOMPARE(p.view()->model().at(u"Lista"_s).currentRow, -1);

        // Nothing picked, yet the list shows it has the focus.
        QVERIFY(focusShows(list));

        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(p.view()->probe().events, QStringList{u"pick Lista 0"_s} << u"click Lista"_s);
        QCOMPARE(list->currentItem()->text(), u"q"_s);

        p.view()->probe().events.clear();
        p.get<QPushButton>(u"Reset"_s)->setFocus(Qt::TabFocusReason);
        list->setFocus(Qt::BacktabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(p.view()->probe().events.isEmpty());
        QCOMPARE(list->currentItem()->text(), u"q"_s);
    }

    // The keypad's Enter does what Enter does, on every kind of control:
    // presses a button, an option button or a clickable label, and leaves a
    // list's or a combo box's pick alone.
    void keypadEnterIsEnter_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("button") << u"Reset"_s << QStringList{u"click Reset"_s};
        QTest::newRow("option button") << u"Opt_1"_s << QStringList{u"click Opt_1"_s};
        QTest::newRow("clickable label") << u"Cena"_s << QStringList{u"click Cena"_s};
        QTest::newRow("list") << u"Lista"_s << QStringList();
        QTest::newRow("combo box") << u"Combo"_s << QStringList();
    }
    void keypadEnterIsEnter()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, events);
        for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                             std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            Probe p;
            QWidget* w = p.get<QWidget>(control);
            w->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(w->hasFocus());
            QTest::keyClick(w, key, modifiers);
            QCOMPARE(p.view()->probe().events, events);
        }
    }

    // A refused action tried three times shows one message with the latest
    // words, and a new one may open once it is closed.
    void oneAlertAtATime()
    {
        Probe p;
        auto* refuse = p.get<QPushButton>(u"Odmowa"_s);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(refuse, Qt::LeftButton);
        const auto boxes = p.view()->findChildren<QMessageBox*>(u"alert"_s);
        QCOMPARE(boxes.size(), 1);
        // A message wraps; its number stays with its word.
        QCOMPARE(boxes.first()->text(), u"Odmowa\u00A03"_s);
        QVERIFY(boxes.first()->isVisible());

        QPointer<QMessageBox> first(boxes.first());
        first->close();
        QTRY_VERIFY(first.isNull());
        QTest::mouseClick(refuse, Qt::LeftButton);
        const auto again = p.view()->findChildren<QMessageBox*>(u"alert"_s);
        QCOMPARE(again.size(), 1);
        QCOMPARE(again.first()->text(), u"Odmowa\u00A04"_s);
    }

    // A long tip reads as a short paragraph; the words stay as the model has them.
    void longToolTipWraps()
    {
        Probe p;
        auto* button = p.get<QPushButton>(u"Odmowa"_s);
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(button, &help);
        QVERIFY(QToolTip::isVisible());
        const QString tip = QToolTip::text();
        QToolTip::hideText();
        const QStringList lines = tip.split(u'\n');
        QVERIFY(lines.size() >= 3);
        const QFontMetrics fm(QToolTip::font());
        for (const QString& line : lines)
            QVERIFY2(fm.horizontalAdvance(line) <= 360, qPrintable(line));
        // "+3 do" stays on one line.
        QVERIFY(tip.contains(u"+3\u00A0do"_s));
        QCOMPARE(lines.join(u' ').replace(QChar(0x00A0), u' '), ProbeModel::longTip());
    }

    // Bold where the bold face has every letter of the text, regular where
    // it lacks one, and bold again for the next text that it has.
    void boldFollowsTheText()
    {
        Probe p;
        auto* title = p.get<QLabel>(u"Tytul"_s);
        QCOMPARE(title->text(), u"Bronie"_s);
        QVERIFY(title->font().bold());
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(title->text(), u"Wyposażenie 漢"_s);
        QVERIFY(!title->font().bold());
        QTest::mouseClick(title, Qt::LeftButton);
        QCOMPARE(title->text(), u"Bronie"_s);
        QVERIFY(title->font().bold());
    }

    void comboPick()
    {
        Probe p;
        QTest::keyClick(p.get<QComboBox>(u"Combo"_s), Qt::Key_Down);
        QCOMPARE(p.view()->probe().events, QStringList{u"pick Combo 1"_s} << u"click Combo"_s);
        QCOMPARE(p.view()->model().at(u"Combo"_s).currentRow, 1);
    }

    // A handler that unloads its own window: the view survives until the
    // event loop deletes it, and nothing touches it afterwards.
    void handlerUnloadsItsWindow()
    {
        Probe p;
        QPointer<FormView> view(p.view());
        QTest::mouseClick(p.get<QPushButton>(u"Zamknij"_s), Qt::LeftButton);
        QVERIFY(!p.windows.isLoaded(u"Probe"_s));
        QTRY_VERIFY(view.isNull());
        p.windows.show(u"Probe"_s);
        QCOMPARE(p.get<QLabel>(u"Cena"_s)->text(), u"10"_s);
    }

    // The shipped pictures are BMP files, which Qt reads itself: showing one
    // must not load every image plugin to ask which of them knows the file.
    // A picture whose name lies about its kind still shows.
    void pictureKindFromItsName()
    {
        // Written by hand: Qt's own writer would load the plugins first.
        QByteArray pixels;
        for (int row = 0; row < 2; ++row)
            pixels += QByteArray("\x00\x00\xff\x00\x00\xff\x00\x00", 8); // two red pixels, padded to 4 bytes
        QByteArray bmp(54, '\0');
        const auto put = [&](int at, quint32 v, int size) {
            for (int i = 0; i < size; ++i)
                bmp[at + i] = char((v >> (8 * i)) & 0xff);
        };
        bmp[0] = 'B';
        bmp[1] = 'M';
        put(2, quint32(54 + pixels.size()), 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, 2, 4);
        put(22, 2, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        put(34, quint32(pixels.size()), 4);
        bmp += pixels;

        pel::test::WorkingDir dir;
        dir.write(u"potwory/01.bmp"_s, bmp);
        Probe probe;
        const auto pluginsLoaded = [] {
            QFile maps(u"/proc/self/maps"_s);
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
        };
        QVERIFY(!pluginsLoaded());
        probe.view()->model().ctl(u"Obraz"_s).picture = u"potwory\\01.bmp"_s;
        probe.view()->render();
        QCOMPARE(probe.get<QLabel>(u"Obraz"_s)->pixmap().size(), QSize(2, 2));
        QCOMPARE(probe.get<QLabel>(u"Obraz"_s)->pixmap().toImage().pixel(1, 1), qRgb(255, 0, 0));
        QVERIFY(!pluginsLoaded());

        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && probe.get<QLabel>(u"Obraz"_s)->pixmap().save(&buffer, "PNG"));
        dir.write(u"potwory/02.BMP"_s, png);
        probe.view()->model().ctl(u"Obraz"_s).picture = u"potwory\\02.BMP"_s;
        probe.view()->render();
        QCOMPARE(probe.get<QLabel>(u"Obraz"_s)->pixmap().size(), QSize(2, 2));
        QCOMPARE(probe.view()->model().alert(), QString());
    }

    // A picture file passes the checks of every data file: inside the game
    // folder once links are followed, a regular file, at most 1 MB.
    void pictureFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        QTest::newRow("picture in a folder") << u"potwory\\p.png"_s << true;
        QTest::newRow("linked out") << u"obcy.png"_s << false;
        QTest::newRow("in a folder linked out") << u"obce\\p.png"_s << false;
        QTest::newRow("named pipe") << u"rura.png"_s << false;
        QTest::newRow("larger than 1 MB") << u"duzy.png"_s << false;
    }
    void pictureFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, shown);

        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(&buffer, "PNG"));
        QTemporaryDir outside;
        QFile out(QDir(outside.path()).filePath(u"p.png"_s));
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(png) == png.size());
        out.close();

        pel::test::WorkingDir dir;
        dir.write(u"potwory/p.png"_s, png);
        dir.write(u"duzy.png"_s, png + QByteArray(1024 * 1024, '\0'));
        const auto here = [&](const QString& name) { return QFile::encodeName(QDir(dir.path()).filePath(name)); };
        QVERIFY(::symlink(QFile::encodeName(out.fileName()).constData(), here(u"obcy.png"_s).constData()) == 0);
        QVERIFY(::symlink(QFile::encodeName(outside.path()).constData(), here(u"obce"_s).constData()) == 0);
        QVERIFY(::mkfifo(here(u"rura.png"_s).constData(), 0644) == 0);

        Probe p;
        p.view()->model().ctl(u"Obraz"_s).picture = file;
        p.view()->render();
        QCOMPARE(!p.get<QLabel>(u"Obraz"_s)->pixmap().isNull(), shown);
        QCOMPARE(p.view()->model().alert(), shown ? QString() : u"Nie można wczytać obrazka %1."_s.arg(file));
    }

    // Only BMP and PNG pictures are decoded, each by Qt's own reader of its
    // kind; anything else gets the message and an empty box, whatever its
    // name says. Left to guess, Qt would hand an SVG to its SVG plugin, which
    // opens every file the document names: outside the folder, or a pipe
    // that holds the program for good.
    void otherPictureKindsAreRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");

        const QByteArray svgHead = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"8\" height=\"8\">";
        QTest::newRow("SVG naming an outside pipe")
            << u"potwory\\01.bmp"_s << svgHead + "<image width=\"8\" height=\"8\" xlink:href=\"@PIPE@\"/></svg>\n";
        QTest::newRow("SVG") << u"potwory\\02.svg"_s
                             << svgHead + "<rect width=\"8\" height=\"8\" fill=\"red\"/></svg>\n";
        QTest::newRow("XPM named .bmp")
            << u"potwory\\03.bmp"_s
            << QByteArray("/* XPM */\nstatic char *p[] = {\n\"2 2 1 1\",\n\"r c #FF0000\",\n\"rr\",\n\"rr\"};\n");
        QTest::newRow("text named .bmp") << u"potwory\\04.bmp"_s << QByteArray("To nie jest obrazek.\r\n");
        // Last: writing it loads Qt's JPEG plugin for the rest of the run.
        QTest::newRow("JPEG") << u"potwory\\05.jpg"_s << QByteArray();
    }
    void otherPictureKindsAreRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);

        QTemporaryDir outside;
        const QByteArray pipe = QFile::encodeName(QDir(outside.path()).filePath(u"rura"_s));
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        content.replace("@PIPE@", pipe);
        if (content.isEmpty()) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            QBuffer buffer(&content);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG"));
        }
        pel::test::WorkingDir dir;
        dir.write(QString(file).replace(u'\\', u'/'), content);
        const auto pluginsLoaded = [] {
            QFile maps(u"/proc/self/maps"_s);
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
        };
        const bool pluginsBefore = pluginsLoaded();

        // A reader that opened the pipe would wait in it for good: the
        // watchdog opens the writing end, which lets such a reader go on (to
        // an empty pipe) and tells the test it happened. Nobody reading, that
        // open fails.
        std::atomic<bool> done{false};
        std::atomic<bool> pipeOpened{false};
        std::thread watchdog([&] {
            while (!done) {
                const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    pipeOpened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        Probe p;
        p.view()->model().ctl(u"Obraz"_s).picture = file;
        p.view()->render();
        done = true;
        watchdog.join();

        QVERIFY(!pipeOpened);
        QVERIFY(p.get<QLabel>(u"Obraz"_s)->pixmap().isNull());
        QCOMPARE(p.view()->model().alert(), u"Nie można wczytać obrazka %1."_s.arg(file));
        if (!pluginsBefore)
            QVERIFY(!pluginsLoaded());
    }

    // A bitmap whose header announces more pixels than its file holds is
    // as broken as any other picture: the message and an empty box, never
    // the black square Qt's reader makes of the missing rows (nor the memory
    // taken for it).
    void picturesShortOfTheirPixels_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("shown");
        // A bitmap file by hand; a colour table for 8 bits a pixel. The
        // file-size field says what `fileSize` says, or the truth.
        const auto bitmap = [](qint32 width, qint32 height, int bits, int compression, const QByteArray& data,
                               quint32 fileSize = 0) {
            const QByteArray palette = bits == 8 ? QByteArray(256 * 4, '\x40') : QByteArray();
            QByteArray bmp(54, '\0');
            const auto put = [&](int at, quint32 v, int size) {
                for (int i = 0; i < size; ++i)
                    bmp[at + i] = char((v >> (8 * i)) & 0xff);
            };
            bmp[0] = 'B';
            bmp[1] = 'M';
            put(2, fileSize ? fileSize : quint32(54 + palette.size() + data.size()), 4);
            put(10, quint32(54 + palette.size()), 4);
            put(14, 40, 4);
            put(18, quint32(width), 4);
            put(22, quint32(height), 4);
            put(26, 1, 2);
            put(28, quint32(bits), 2);
            put(30, quint32(compression), 4);
            put(34, quint32(data.size()), 4);
            return bmp + palette + data;
        };
        const QByteArray twoRows = QByteArray(16, '\x7f'); // 2 x 2 at 24 bits: 6 bytes a row, padded to 8
        QTest::newRow("2 x 2, every row") << bitmap(2, 2, 24, 0, twoRows) << true;
        QTest::newRow("2 x 2, a byte short") << bitmap(2, 2, 24, 0, twoRows.chopped(1)) << false;
        QTest::newRow("2800 x 2800 in 64 bytes, its size field lying")
            << bitmap(2800, 2800, 24, 0, QByteArray(64, '\x7f'), 54 + 2800 * 8400) << false;
        QTest::newRow("top-down, a row short") << bitmap(2, -3, 24, 0, twoRows) << false;
        QTest::newRow("run-length, every pixel")
            << bitmap(2, 2, 8, 1, QByteArray("\x02\x01\x00\x00\x02\x01\x00\x01", 8)) << true;
        QTest::newRow("run-length, ended early")
            << bitmap(2800, 2800, 8, 1, QByteArray("\x02\x05\x00\x01", 4)) << false;
        QTest::newRow("run-length, jumping over the picture")
            << bitmap(2800, 2800, 8, 1, QByteArray("\x00\x02\xff\xff", 4).repeated(20) + QByteArray("\x00\x01", 2))
            << false;
    }
    void picturesShortOfTheirPixels()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, shown);
        pel::test::WorkingDir dir;
        dir.write(u"potwory/01.bmp"_s, content);
        Probe p;
        p.view()->model().ctl(u"Obraz"_s).picture = u"potwory\\01.bmp"_s;
        p.view()->render();
        QCOMPARE(!p.get<QLabel>(u"Obraz"_s)->pixmap().isNull(), shown);
        QCOMPARE(p.view()->model().alert(), shown ? QString() : u"Nie można wczytać obrazka potwory\\01.bmp."_s);
    }

    // Every picture of the shipped data set shows whole.
    void dataSetPicturesShow()
    {
        pel::test::WorkingDir dir;
        dir.copyGameDataSet();
        const QStringList pictures = QDir(u"potwory"_s).entryList(QDir::Files, QDir::Name);
        QVERIFY(!pictures.isEmpty());
        Probe p;
        for (const QString& picture : pictures) {
            const QString file = u"potwory\\"_s + picture;
            p.view()->model().ctl(u"Obraz"_s).picture = file;
            p.view()->render();
            QVERIFY2(p.get<QLabel>(u"Obraz"_s)->pixmap().size() == QSize(240, 240), qPrintable(file));
            QCOMPARE(p.view()->model().alert(), QString());
        }
    }

    void unregisteredWindowIsIgnored()
    {
        QtWindowManager windows;
        windows.show(windows::CTmhero);
        windows.load(windows::CTsklep);
        windows.hide(windows::CTmhero);
        windows.unload(windows::CTmhero);
        QVERIFY(!windows.isLoaded(windows::CTmhero));
        QVERIFY(!windows.view(windows::CTsklep));
    }
};

QTEST_MAIN(TestFormView)
#include "tst_formview.moc"
