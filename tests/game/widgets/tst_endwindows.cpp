/*
 * Opens the real KoniecGry and Wznow views through a QtWindowManager and checks that each takes
 * focus on its first button and that its wrapped label never breaks a hero's name, or parts "tura"
 * from its number. drawnLines lays a label's text out at the label's width with word wrap, and
 * splits reports each pair of lines whose break falls inside a name or such a phrase. Each name in
 * kNames is laid out twice: as shown, where no split may appear, and with its no-break spaces made
 * plain, where at least one name must split. That second layout shows the label is narrow enough
 * for the first check to mean something.
 */
#include "datafiles/handover.h"
#include "datafiles/wznowcfg.h"
#include "game/interruptedgame.h"
#include "game/widgets/koniecgryview.h"
#include "game/widgets/wznowview.h"
#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/qtwindowmanager.h"
#include "focusmarks.h"
#include "testsupport.h"
#include "datafiles/windownames.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;
using namespace pel;
using namespace pel::test;

namespace {

// The lines a word-wrapped label draws its text in.
QStringList drawnLines(const QLabel* label, const QString& text)
{
    // The label's own font and content width are used, so the break points follow the size the
    // view gave the label.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        // Each line is trimmed, so the space at a break does not hide the last word.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// Where the lines split what belongs together: a line that ends on the
// first part of the name or on "tura", or starts on a number or a hero's
// class.
QStringList splits(const QStringList& lines, const QStringList& firstParts)
{
    QStringList found;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // This takes the last whitespace-separated word of the line; a line ending on "Zofia"
        // means the name goes on in the next line.
        const QString end = lines[i].section(QRegularExpression(u"\\s"_s), -1);
        // A next line that starts with a digit has parted "tura" from 7, and one that starts with
        // "(" has parted a name from its class.
        if (firstParts.contains(end) || end == u"tura"_s || lines[i + 1].front().isDigit() ||
            lines[i + 1].startsWith(u'('))
            found << lines[i] + u" | "_s + lines[i + 1];
    }
    return found;
}

// The names run from two to four parts, so the break falls at a different part for different
// lengths.
const QStringList kNames{u"Zofia Świętoń"_s, u"Zofia Maria Świętoń"_s, u"Zofia Maria Świętoń-Kowalska"_s,
                         u"Bogumiła Zofia Świętoń"_s};
const QStringList kFirstParts{u"Zofia"_s, u"Maria"_s, u"Bogumiła"_s};

HeroRecord hero(const QString& name, const QString& heroClass)
{
    HeroRecord h;
    h.Imie = name;
    h.HeroClass = heroClass;
    h.StatValue = {12, 0, 2, 6, 1};
    h.Lives = 1;
    // Every hero stands at turn 7, the number the wrapped texts must keep next to "tura".
    h.TurnNumber = 7;
    return h;
}

struct Shown {
    // dir is declared before windows, so the views are torn down before the working directory.
    // Each loop pass gets a fresh directory.
    WorkingDir dir;
    QtWindowManager windows;
    FormView* show(const QString& name, QtWindowManager::Factory factory)
    {
        windows.registerWindow(name, std::move(factory));
        windows.show(name);
        return windows.view(name);
    }
};

} // namespace

// The question before a game and the end after it: they open on their
// first button, and their wrapped words keep a hero's name and "tura 7"
// together, whatever the name's length.
class TestEndWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    void koniecGry()
    {
        int wouldSplit = 0;
        for (const QString& name : kNames) {
            Shown s;
            Player_Save(u"hero1.boh"_s, hero(name, u"Czarownik"_s));
            GameEnd end;
            end.victory = true;
            end.winnerFile = u"hero1.boh"_s;
            end.winnerName = name;
            end.winnerTurn = 7;
            end.startingHeroes = {u"hero1.boh"_s};
            end.heroesIn = end.startingHeroes;
            // The factory captures end by value, so the view keeps its own GameEnd.
            FormView* v = s.show(windows::KoniecGry, [end](QtWindowManager& wm) { return new KoniecGryView(wm, end); });
            QVERIFY(QTest::qWaitForWindowActive(v));
            QCOMPARE(QApplication::focusWidget()->objectName(), u"Zamknij"_s);
            QVERIFY(focusShows(QApplication::focusWidget()));

            const auto* result = v->findChild<QLabel*>(u"Wynik"_s);
            const QString text = result->text();
            QCOMPARE(splits(drawnLines(result, text), kFirstParts), QStringList());
            QString plain = text;
            // With the no-break spaces made plain, the same text may wrap inside the name. Such a
            // case is counted, not failed.
            plain.replace(QChar(0x00A0), u' ');
            if (!splits(drawnLines(result, plain), kFirstParts).isEmpty())
                ++wouldSplit;
        }
        // At least one name meets a line end: the check above is a real one.
        QVERIFY(wouldSplit > 0);
    }

    void przerwanaGra()
    {
        int wouldSplit = 0;
        for (const QString& name : kNames) {
            Shown s;
            Player_Save(u"hero1.boh"_s, hero(name, u"Czarownik"_s));
            Player_Save(u"hero2.boh"_s, hero(u"Bolek"_s, u"Berserker"_s));
            GraCfg gra;
            gra.PlayerCount = 2;
            gra.HeroFiles = {u"hero1.boh"_s, u"hero2.boh"_s};
            gra.save();
            SklepCfg{u"hero1.boh"_s, 2}.save();
            // The record repeats gra.cfg's order unturned, which find accepts as a game just
            // started.
            WznowCfg{windows::CTsklep, gra.HeroFiles}.save();
            const std::optional<InterruptedGame> game = InterruptedGame::find(nullptr);
            QVERIFY(game);
            FormView* v = s.show(windows::Wznow, [game](QtWindowManager& wm) { return new WznowView(wm, game); });
            QVERIFY(QTest::qWaitForWindowActive(v));
            QCOMPARE(QApplication::focusWidget()->objectName(), u"Kontynuuj"_s);
            QVERIFY(focusShows(QApplication::focusWidget()));

            const auto* question = v->findChild<QLabel*>(u"Opis"_s);
            // The name appears with each of its spaces made a no-break space.
            QVERIFY(question->text().contains(name.split(u' ').join(QChar(0x00A0))));
            // Each paragraph is laid out and checked on its own.
            for (const QString& paragraph : question->text().split(u'\n')) {
                QCOMPARE(splits(drawnLines(question, paragraph), kFirstParts), QStringList());
                QString plain = paragraph;
                plain.replace(QChar(0x00A0), u' ');
                if (!splits(drawnLines(question, plain), kFirstParts).isEmpty())
                    ++wouldSplit;
            }
        }
        // At least one plain paragraph must split, or the checks above prove nothing.
        QVERIFY(wouldSplit > 0);
    }
};

QTEST_MAIN(TestEndWindows)
#include "tst_endwindows.moc"
