// Every window's texts fit their boxes, in Polish and in English: each
// window rendered offscreen with long cases (long typed names, the longest
// weapon and monster names of the data set, a grenade on a group of 26,
// four heroes at the end), and each label's, button's, list row's and combo
// entry's text laid out in its font, wrapping and alignment against the room
// its control gives it. English may not use a smaller font than Polish, nor
// make two controls overlap that do not overlap in Polish.
//
// English is the game's own translation; with kRealEnglish false it is a
// pseudo-translation instead (every word 40% longer, accents kept, places
// (%1) and line breaks as they are), to see where a new text has no room.

#include "app/registerwindows.h"
#include "app/startup.h"
#include "catalogues/monsters.h"
#include "catalogues/weapons.h"
#include "combat/fightcfg.h"
#include "datafiles/handover.h"
#include "datafiles/windownames.h"
#include "game/interruptedgame.h"
#include "game/koniecgrymodel.h"
#include "game/widgets/koniecgryview.h"
#include "game/widgets/wznowview.h"
#include "heroes/herorecord.h"
#include "heroes/prefcfg.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/picturebutton.h"
#include "shell/widgets/qtwindowmanager.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// false: the pseudo-translation below; true: translations/pelmorian_en.ts as
// the build compiles it.
constexpr bool kRealEnglish = true;

// Each run of letters grows by 40% (its own first letters again, so accents
// stay), places such as %1 and %n are kept, so patterns fill as before.
QString lengthened(const QString& source)
{
    QString out;
    for (qsizetype i = 0; i < source.size();) {
        if (source[i] == u'%' && i + 1 < source.size() && source[i + 1].isLetterOrNumber()) {
            out += source.mid(i, 2);
            i += 2;
            continue;
        }
        if (!source[i].isLetter()) {
            out += source[i++];
            continue;
        }
        qsizetype end = i;
        while (end < source.size() && source[end].isLetter())
            ++end;
        const QString word = source.mid(i, end - i);
        out += word + word.left((word.size() * 2 + 4) / 5).toLower();
        i = end;
    }
    return out;
}

class PseudoEnglish final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return source && *source ? lengthened(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

// A font no smaller than the Polish one passes: a window that narrows its
// title's letters to fit the Polish text may leave a shorter English one at
// the design's width (stretch 0 is the font's own, 100).
bool smallerFont(const QFont& english, const QFont& polish)
{
    const auto stretch = [](const QFont& f) { return f.stretch() == 0 ? 100 : f.stretch(); };
    return english.family() != polish.family() || english.pointSizeF() < polish.pointSizeF()
        || english.pixelSize() < polish.pixelSize() || stretch(english) < stretch(polish)
        || english.weight() != polish.weight();
}

std::unique_ptr<QTranslator> english()
{
    if (!kRealEnglish)
        return std::make_unique<PseudoEnglish>();
    auto real = std::make_unique<QTranslator>();
    if (!real->load(u"pelmorian_en"_s, QStringLiteral(PEL_QM_DIR)))
        qFatal("no pelmorian_en.qm in %s", PEL_QM_DIR);
    return real;
}

// What one control's text needs against what its box gives it.
struct Measure {
    QString text;
    QSizeF need;
    QRect room;
    QFont font;
    bool fits = true;
};

// Every text of a run, by "window/control" (and "#row" for rows); a control
// met in several states keeps the one that does not fit.
struct Sheet {
    std::map<QString, Measure> texts;
    std::set<QString> overlaps; // "window/a|b"

    QStringList misfits() const
    {
        QStringList out;
        for (const auto& [key, m] : texts) {
            if (!m.fits)
                out << key;
        }
        return out;
    }
    void add(const QString& key, const Measure& m)
    {
        auto it = texts.find(key);
        if (it == texts.end() || it->second.fits)
            texts[key] = m;
    }
};

QString windowName(const QWidget* w)
{
    const QWidget* top = w->window();
    return top->objectName().isEmpty() ? QString::fromLatin1(top->metaObject()->className()) : top->objectName();
}

// Where a rendered text may go over its box: the glyphs of a bold italic
// Garamond lean half a pixel past their advance, and a line's height counts
// the font's whole descent and ascent, which the letters of a one-line
// caption centred in its box never reach: no eye sees either as clipping.
constexpr qreal kSlack = 0.5;
constexpr qreal kHeightSlack = 1.0;

Measure textIn(const QString& text, const QFont& font, const QRect& room, int flags)
{
    const QFontMetricsF fm(font);
    const QRectF need = fm.boundingRect(QRectF(room.topLeft(), QSizeF(room.width(), 1e6)), flags, text);
    Measure m{text, need.size(), room, font, true};
    m.fits = need.width() <= room.width() + kSlack && need.height() <= room.height() + kHeightSlack;
    return m;
}

void measureLabel(Sheet& sheet, const QString& key, const QLabel* l)
{
    if (!l->pixmap().isNull() || l->text().isEmpty())
        return;
    const int margin = l->margin();
    const QRect room = l->contentsRect().adjusted(margin, margin, -margin, -margin);
    int flags = int(l->alignment());
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    sheet.add(key, textIn(l->text(), l->font(), room, flags));
}

void measureButton(Sheet& sheet, const QString& key, const QAbstractButton* b)
{
    if (const auto* face = qobject_cast<const PictureButton*>(b)) {
        const FaceCaption& c = face->caption();
        if (!c.text.isEmpty()) {
            const QRect box = c.box.isEmpty() ? QRect(QPoint(), face->sizeHint()) : c.box.toAlignedRect();
            sheet.add(key + u"(face)"_s, textIn(c.text, c.font, box, Qt::AlignCenter));
        }
        if (!b->text().isEmpty())
            sheet.add(key, textIn(b->text(), b->font(), b->rect(), Qt::AlignCenter));
        return;
    }
    if (b->text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(b))
        room = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox*>(b))
        room = QStyle::SE_CheckBoxContents;
    const QRect box = b->style()->subElementRect(room, &option, b);
    sheet.add(key, textIn(b->text(), b->font(), box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic));
}

// A list of fixed width: each row in the viewport beside its scroll bar.
void measureList(Sheet& sheet, const QString& key, const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        const QRect row(0, 0, list->viewport()->width() - 2 * 2, 10000);
        sheet.add(u"%1#%2"_s.arg(key).arg(i), textIn(item->text(), list->font(), row, Qt::AlignLeft));
    }
}

void measureCombo(Sheet& sheet, const QString& key, const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    for (int i = 0; i < combo->count(); ++i)
        sheet.add(u"%1#%2"_s.arg(key).arg(i), textIn(combo->itemText(i), combo->font(), field, Qt::AlignLeft));
}

// Every text of every shown window and message, and which named controls
// with text of one parent overlap.
void measureShown(Sheet& sheet)
{
    const auto tops = QApplication::topLevelWidgets();
    for (const QWidget* top : tops) {
        if (!top->isVisible())
            continue;
        QList<const QWidget*> all{top};
        const auto children = top->findChildren<QWidget*>();
        for (const QWidget* c : children)
            all << c;
        std::map<const QWidget*, QList<const QWidget*>> byParent;
        for (const QWidget* w : std::as_const(all)) {
            if (!w->isVisibleTo(top) || w->window() != top)
                continue;
            const QString key = windowName(w) + u'/' + w->objectName();
            if (const auto* l = qobject_cast<const QLabel*>(w))
                measureLabel(sheet, key, l);
            else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                measureButton(sheet, key, b);
            else if (const auto* list = qobject_cast<const QListWidget*>(w))
                measureList(sheet, key, list);
            else if (const auto* combo = qobject_cast<const QComboBox*>(w))
                measureCombo(sheet, key, combo);
            else
                continue;
            if (!w->objectName().isEmpty() && w->parentWidget())
                byParent[w->parentWidget()] << w;
        }
        for (const auto& [parent, kids] : byParent) {
            for (int i = 0; i < kids.size(); ++i) {
                for (int j = i + 1; j < kids.size(); ++j) {
                    if (kids[i]->geometry().intersects(kids[j]->geometry())) {
                        QStringList pair{kids[i]->objectName(), kids[j]->objectName()};
                        pair.sort();
                        sheet.overlaps.insert(windowName(parent) + u'/' + pair.join(u'|'));
                    }
                }
            }
        }
    }
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Picks every row of every list and combo box of the window in turn, as a
// player's pick, measuring after each: descriptions follow the pick.
void pickEverything(Sheet& sheet, QWidget* window)
{
    const auto lists = window->findChildren<QListWidget*>();
    for (QListWidget* list : lists) {
        if (!list->isVisible() || !list->isEnabled())
            continue;
        for (int i = 0; i < list->count(); ++i) {
            list->setCurrentRow(i);
            emit list->itemClicked(list->item(i));
            settle();
            measureShown(sheet);
        }
    }
    const auto combos = window->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (!combo->isVisible() || !combo->isEnabled())
            continue;
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
            settle();
            measureShown(sheet);
        }
    }
}

template <class W = QWidget> W* control(QWidget* window, const QString& name)
{
    return window ? window->findChild<W*>(name) : nullptr;
}

// The window may go with a click (the fight's end), hence the guard.
bool use(const QPointer<QWidget>& window, const QString& name)
{
    auto* w = control(window.data(), name);
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
    return true;
}

void closeMessages()
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            box->done(0);
    }
    settle();
}

// The long cases: names as long as a player is likely to type them, in wide
// letters, each class once.
const QStringList kNames{u"Władysław Żółtobrody"_s, u"Małgorzata Wędrowna"_s, u"Bolesław Mężny Wielki"_s,
                         u"Świętomir Grzmiący"_s};
const QStringList kClasses{u"Zabobonny mnich zakonny"_s, u"Czarownik"_s, u"Awanturnik"_s, u"Wiedźmin"_s};

QString heroFile(int i) { return u"hero%1.boh"_s.arg(i + 1); }

// A hero well into the game who owns everything the shop sells, so every
// list and combo box holds every name.
HeroRecord richHero(int i)
{
    HeroRecord h;
    h.Imie = kNames[i];
    h.HeroClass = kClasses[i];
    h.Points = 32000;
    h.CurEndurance = 200;
    h.CurMagic = 60;
    h.StatLevel = {12, 11, 8, 8, 5, 5, 6};
    h.StatValue = {200, 60, 30, 20, 5};
    h.DamageMod = {3, 6, 2, 9};
    h.Lives = 9;
    h.OwnedWW.fill(true);
    h.OwnedSS.fill(true);
    h.PercentWW.fill(95);
    h.PercentSS.fill(95);
    h.SpellBought.fill(true);
    h.Grenades = 30;
    h.SpecialBought.fill(true);
    h.Items.fill(3);
    h.Kills.fill(12);
    h.TurnNumber = 999;
    return h;
}

MonsterRecord longestMonster()
{
    const MonsterCatalogue all = readMonsters(u"monsters.cfg"_s, MonsterCatalogue::SheetCapacity);
    MonsterRecord longest = all.Monsters[0];
    for (int i = 0; i < all.MonsterCount; ++i) {
        if (all.Monsters[i].Name.size() > longest.Name.size())
            longest = all.Monsters[i];
    }
    return longest;
}

// A folder with the data set and every hand-over a window reads at its
// load, for the four heroes.
void prepareFolder()
{
    for (int i = 0; i < 4; ++i)
        Player_Save(heroFile(i), richHero(i));
    GraCfg gra;
    gra.PlayerCount = 4;
    for (int i = 0; i < 4; ++i)
        gra.HeroFiles << heroFile(i);
    gra.save();
    MakehroCfg make;
    make.HeroFile = heroFile(0);
    make.StartPointsText = u"30000"_s;
    make.save();
    SklepCfg shop;
    shop.HeroFile = heroFile(0);
    shop.ShopMode = 0; // everything on offer
    shop.save();
    // The last destination, "Król Zagłady" among its monsters.
    PrefCfg pref;
    pref.HeroFile = heroFile(0);
    pref.LowestMonster = 42;
    pref.HighestMonster = 45;
    pref.save();
    FightCfg fight;
    fight.HeroFile = heroFile(0);
    fight.Monster = longestMonster();
    fight.Monster.GroupSize = 26;
    fight.Monster.Endurance = 400;
    fight.MonsterIndex = 0;
    saveFightCfg(fight);
}

using Scenario = std::function<void(Sheet&)>;

// A window of the registry shown over the folder, with every row picked.
void registeredWindow(Sheet& sheet, const QString& name, const std::function<void(QWidget*)>& more = {})
{
    QtWindowManager windows;
    registerWindows(windows);
    windows.show(name);
    settle();
    QWidget* v = windows.view(name);
    QVERIFY2(v && v->isVisible(), qPrintable(name));
    measureShown(sheet);
    pickEverything(sheet, v);
    if (more)
        more(v);
    closeMessages();
    for (const QString& w : windows.registeredWindows())
        windows.unload(w);
    settle();
}

const std::map<QString, Scenario>& scenarios()
{
    static const std::map<QString, Scenario> all{
        {u"title and roster"_s,
         [](Sheet& sheet) {
             QtWindowManager windows;
             QApplication::setQuitOnLastWindowClosed(false);
             registerWindows(windows);
             settlePlayFolder();
             windows.load(windows::Starter);
             settle();
             measureShown(sheet);
             // The roster closed by its frame: the title's way back shows.
             if (FormView* roster = windows.view(windows::Main))
                 roster->close();
             settle();
             measureShown(sheet);
             for (const QString& w : windows.registeredWindows())
                 windows.unload(w);
             settle();
         }},
        {u"creation"_s,
         [](Sheet& sheet) {
             registeredWindow(sheet, windows::CTmhero, [&](QWidget* raw) {
                 const QPointer<QWidget> v(raw);
                 for (int i = 0; i < 9; ++i) {
                     use(v, u"klasa_%1"_s.arg(i));
                     measureShown(sheet);
                 }
                 // A name the hero file cannot carry: the message.
                 if (auto* name = control<QLineEdit>(v.data(), u"Imie"_s)) {
                     name->setText(u"Ala, Kot"_s);
                     settle();
                 }
                 use(v, u"Save"_s);
                 measureShown(sheet);
             });
         }},
        {u"hero sheet"_s, [](Sheet& sheet) { registeredWindow(sheet, windows::FHero); }},
        {u"shop"_s, [](Sheet& sheet) { registeredWindow(sheet, windows::CTsklep); }},
        {u"pre-fight"_s, [](Sheet& sheet) { registeredWindow(sheet, windows::Prefight); }},
        {u"fight"_s,
         [](Sheet& sheet) {
             SeededDice dice(23);
             const ScopedGenerator seeded(dice);
             registeredWindow(sheet, windows::Fight, [&](QWidget* raw) {
                 const QPointer<QWidget> v(raw);
                 // A grenade on the 26, then blows and turns with the pop-ups.
                 if (auto* items = control<QComboBox>(v.data(), u"Przedmiot"_s)) {
                     for (int i = 0; i < items->count(); ++i) {
                         if (items->itemText(i) == QCoreApplication::translate("Vocabulary", "Granat")) {
                             items->setCurrentIndex(i);
                             emit items->activated(i);
                         }
                     }
                 }
                 settle();
                 use(v, u"Uzyj"_s);
                 measureShown(sheet);
                 for (int step = 0; step < 30; ++step) {
                     for (const char* name : {"CloseZad", "CloseDMG", "Atak", "NastTura"}) {
                         if (use(v, QString::fromLatin1(name))) {
                             measureShown(sheet);
                             break;
                         }
                     }
                 }
             });
         }},
        {u"resume question"_s,
         [](Sheet& sheet) {
             RecordingWindowManager windows;
             InterruptedGame game;
             game.record.Window = windows::Prefight;
             for (int i = 0; i < 4; ++i) {
                 game.record.StartingHeroes << heroFile(i);
                 game.heroesIn << u"%1 (%2)"_s.arg(kNames[i], QCoreApplication::translate("Vocabulary",
                                                                                          kClasses[i].toUtf8()))
                                        .replace(u' ', QChar(0xA0));
             }
             game.player = QString(kNames[2]).replace(u' ', QChar(0xA0));
             WznowView view(windows, game);
             view.show();
             settle();
             measureShown(sheet);
         }},
        {u"end of the game"_s,
         [](Sheet& sheet) {
             for (const bool victory : {true, false}) {
                 RecordingWindowManager windows;
                 GameEnd end;
                 end.victory = victory;
                 end.winnerFile = heroFile(2);
                 end.winnerName = kNames[2];
                 end.winnerTurn = 999;
                 for (int i = 0; i < 4; ++i)
                     end.startingHeroes << heroFile(i);
                 end.heroesIn = end.startingHeroes.mid(1);
                 KoniecGryView view(windows, end);
                 view.show();
                 settle();
                 measureShown(sheet);
             }
         }},
    };
    return all;
}

// Where Polish itself does not fit today, and why; it stays as it is, and
// English may not fit there either.
const std::map<QString, QString> kPolishExceptions{
    {u"FHero/klasa"_s, u"the longest class name overruns the sheet's class box by a few pixels, as designed"_s},
};

// English texts allowed not to fit, each waiting for a shorter translation
// (none today; with the pseudo-translation, the run names every text that
// does not fit, with its box and its size). "font:" marks a control whose
// font the window narrows to fit a long text.
const std::set<QString> kShorterEnglish{
};

Sheet run(const QString& scenario, QTranslator* translation)
{
    WorkingDir dir;
    dir.copyGameDataSet();
    prepareFolder();
    if (translation)
        QCoreApplication::installTranslator(translation);
    Sheet sheet;
    scenarios().at(scenario)(sheet);
    if (translation)
        QCoreApplication::removeTranslator(translation);
    return sheet;
}

QString describe(const Sheet& sheet, const QString& key)
{
    const Measure& m = sheet.texts.at(key);
    return u"%1: '%2' needs %3 x %4 in %5 x %6 (%7 %8pt)"_s.arg(key, m.text)
        .arg(m.need.width(), 0, 'f', 1)
        .arg(m.need.height(), 0, 'f', 1)
        .arg(m.room.width())
        .arg(m.room.height())
        .arg(m.font.family())
        .arg(m.font.pointSizeF());
}

} // namespace

class TestFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installLook(); }

    // The pseudo-translation keeps what the program fills in and reads back.
    void pseudoEnglish_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word") << u"Zacznij"_s << u"Zacznijzac"_s;
        QTest::newRow("accents") << u"Wróć do gry"_s << u"Wróćwr dod grygr"_s;
        QTest::newRow("places") << u"%1: tura %2"_s << u"%1: turatu %2"_s;
        QTest::newRow("line break and numbers") << u"Atak!\n12 k6"_s << u"Atakat!\n12 kk6"_s;
        QTest::newRow("plural place") << u"%n razy"_s << u"%n razyra"_s;
    }
    void pseudoEnglish()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(lengthened(source), expected);
    }

    // The measure itself: a label too narrow, a wrapped one too low, and the
    // same texts in boxes that hold them.
    void measureCatchesClipping()
    {
        QWidget window;
        window.setObjectName(u"W"_s);
        const QFont font = garamond(12, true);
        auto* wide = new QLabel(u"Król Zagłady pokonany"_s, &window);
        wide->setObjectName(u"wide"_s);
        wide->setFont(font);
        wide->setGeometry(0, 0, 400, 30);
        auto* narrow = new QLabel(u"Król Zagłady pokonany"_s, &window);
        narrow->setObjectName(u"narrow"_s);
        narrow->setFont(font);
        narrow->setGeometry(0, 40, 60, 30);
        auto* wrapped = new QLabel(u"Król Zagłady pokonany"_s, &window);
        wrapped->setObjectName(u"wrapped"_s);
        wrapped->setFont(font);
        wrapped->setWordWrap(true);
        wrapped->setGeometry(0, 80, 120, 70);
        auto* low = new QLabel(u"Król Zagłady pokonany"_s, &window);
        low->setObjectName(u"low"_s);
        low->setFont(font);
        low->setWordWrap(true);
        low->setGeometry(200, 80, 120, 20);
        auto* button = new QPushButton(u"Zakończ grę teraz"_s, &window);
        button->setObjectName(u"button"_s);
        button->setGeometry(0, 160, 40, 30);
        auto* over = new QLabel(u"x"_s, &window);
        over->setObjectName(u"over"_s);
        over->setGeometry(30, 170, 40, 30);
        window.resize(500, 300);
        window.show();
        Sheet sheet;
        measureShown(sheet);
        QCOMPARE(sheet.misfits(), (QStringList{u"W/button"_s, u"W/low"_s, u"W/narrow"_s}));
        QVERIFY(sheet.overlaps.count(u"W/button|over"_s));
    }

    void fits_data()
    {
        QTest::addColumn<QString>("scenario");
        for (const auto& [name, scenario] : scenarios())
            QTest::newRow(qPrintable(name)) << name;
    }
    void fits()
    {
        QFETCH(QString, scenario);
        const Sheet polish = run(scenario, nullptr);
        const std::unique_ptr<QTranslator> translation = english();
        const Sheet other = run(scenario, translation.get());
        QVERIFY(!polish.texts.empty());

        QStringList report;
        for (const QString& key : polish.misfits()) {
            if (!kPolishExceptions.count(key))
                report << u"Polish "_s + describe(polish, key);
        }
        for (const QString& key : other.misfits()) {
            if (!kPolishExceptions.count(key) && !kShorterEnglish.count(key))
                report << u"English "_s + describe(other, key);
        }
        for (const auto& [key, m] : other.texts) {
            const auto pl = polish.texts.find(key);
            if (pl != polish.texts.end() && smallerFont(m.font, pl->second.font) && !kShorterEnglish.count(u"font:"_s + key))
                report << u"English font of %1 is %2, Polish %3"_s.arg(key, m.font.toString(), pl->second.font.toString());
        }
        for (const QString& pair : other.overlaps) {
            if (!polish.overlaps.count(pair))
                report << u"English overlap "_s + pair;
        }
        for (const QString& line : std::as_const(report))
            qWarning("%s", qPrintable(line));
        QVERIFY2(report.isEmpty(), qPrintable(u"%1 texts do not fit (listed above)"_s.arg(report.size())));
    }
};

QTEST_MAIN(TestFit)
#include "tst_fit.moc"
