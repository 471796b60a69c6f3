/*
 * Tests the fight window from the player's side: each test builds a game folder with a hero file
 * and a fight config, opens the window through the program's window registry, and checks the
 * layout, fonts, colours and drawn pixels. The model is the source of truth: tests edit its
 * controls, then call render() to push them into the widgets. The other direction is tested by
 * clicks and key presses, which must reach the handlers and the model. Scripted dice make the
 * damage figures exact. The helpers clipped and crowded report captions that do not fit and
 * controls that overlap.
 */
#include "app/registerwindows.h"
#include "combat/fightmodel.h"
#include "combat/fightcfg.h"
#include "combat/widgets/fightartwork.h"
#include "combat/widgets/fightview.h"
#include "heroes/herorecord.h"
#include "shell/widgets/fonts.h"
#include "shell/widgets/formview.h"
#include "shell/widgets/qtwindowmanager.h"
#include "testsupport.h"
#include "../fightscene.h"
#include "datafiles/windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace pel;
using namespace pel::test;
using namespace Qt::StringLiterals;

namespace {

// Picture name in backslash form; followsModel expects the window to show the same pixels as the
// potwory/07.bmp copied into the working folder.
constexpr auto kPicture = "potwory\\07.bmp";

// A fight as the pre-fight window leaves it: the catalogue, a monster
// picture, fight.cfg and the hero it names. The fight window is loaded
// through the program's own registry.
struct Fight {
    // Declared before windows, so it is built first and destroyed last: the window never outlives
    // the folder it reads from.
    WorkingDir dir;
    QtWindowManager windows;

    // tweak changes the hero before he is written, for fights that need
    // spells or grenades.
    explicit Fight(const std::function<void(HeroRecord&)>& tweak = {}, qint16 groupSize = 3)
    {
        // Only these data files are copied; the hero file and fight.cfg are written below.
        dir.copyGameData(u"bron.cfg"_s);
        dir.copyGameData(u"potwory/07.bmp"_s);

        HeroRecord hero;
        hero.Imie = u"Zbyszko"_s;
        hero.HeroClass = u"Wiedźmin"_s;
        // Start of the 17 that buttonsRunHandlers expects after three blows of 1, and of the 2
        // left after the 18-point grenade backfire.
        hero.CurEndurance = 20;
        hero.CurMagic = 4;
        hero.StatValue = {20, 2, 6, 5, 1};
        hero.DamageMod = {1, 4, 1, 0};
        hero.Lives = 3;
        // Together with LastWeapon, this gives the knife that buttonsRunHandlers expects picked in
        // Bron at load.
        hero.OwnedWW[0] = true;
        hero.LastWeapon = u"Nóż"_s;
        // Runs before Player_Save, so the saved file and the loaded fight carry the tweak.
        if (tweak)
            tweak(hero);
        Player_Save(u"hero1.boh"_s, hero);

        FightCfg cfg;
        // With 0 the hero strikes first, and window() expects every pop-up closed after the load.
        cfg.MonsterFirst = 0;
        cfg.HeroFile = u"hero1.boh"_s;
        // Defaults to the 3 monsters that LIle shows; grenadeOnTwentySix passes 26.
        cfg.Monster.GroupSize = groupSize;
        cfg.Monster.Name = u"Gnom Kopalniany"_s;
        cfg.Monster.Picture = QString::fromLatin1(kPicture);
        cfg.Monster.Speed = 4;
        // Dice of one face: every blow is 3, one point through Pancerz 2.
        cfg.Monster.Damage = {3, 3, 1, 0};
        // The BullShots test leaves 9 - 4 = 5 here, shown in Mstat_0.
        cfg.Monster.Endurance = 9;
        // Subtracted from spell and grenade damage: 5 - 1 = 4 for BullShots, 30 + 8 - 1 = 37 for
        // the mortar grenade.
        cfg.Monster.Armour = 1;
        cfg.MonsterIndex = 6;
        // The config and the hero must be on disk before show(), because showing runs the load
        // handler that reads them.
        saveFightCfg(cfg);

        registerWindows(windows);
        windows.show(windows::Fight);
    }

    // Returns null if the window is not open; get() below checks for that.
    FormView* view() const { return windows.view(windows::Fight); }
    FormModel& model() const { return view()->model(); }
    template <class W> W* get(const QString& name) const
    {
        // If nothing matches, returns nullptr and logs the class and name, so a failed lookup
        // names the control in the test log.
        W* w = view() ? view()->findChild<W*>(name) : nullptr;
        if (!w)
            qWarning("no %s named %s", W::staticMetaObject.className(), qPrintable(name));
        return w;
    }
};

// Colours of the active palette group, which is what the tests compare against the design values.
QColor foreground(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }
QColor background(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Window); }

// Captions that do not fit their control: a label too narrow or too low for
// its text (all its lines when it wraps), a button too narrow for its words.
QStringList clipped(const QWidget* root)
{
    QStringList out;
    const auto labels = root->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        if (!l->pixmap().isNull() || l->text().isEmpty())
            continue;
        // contentsRect leaves out the frame and margins, so only the area the text can use is
        // measured.
        const QRect room = l->contentsRect();
        const QFontMetrics fm(l->font());
        // A wrapping label is measured at its own width with an effectively unlimited height
        // (100000), so the height covers every wrapped line. Otherwise one line is measured: its
        // advance and the font height.
        const QSize need = l->wordWrap()
            ? fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text()).size()
            : QSize(fm.horizontalAdvance(l->text()), fm.height());
        if (need.width() > room.width() || need.height() > room.height())
            out << u"%1 '%2'"_s.arg(l->objectName(), l->text());
    }
    const auto buttons = root->findChildren<QPushButton*>();
    for (const QPushButton* b : buttons) {
        // A button gets 8 px of slack for its frame: text 70 px wide needs a button at least 78 px
        // wide.
        if (QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8 > b->width())
            out << u"%1 '%2'"_s.arg(b->objectName(), b->text());
    }
    return out;
}

// Named controls of one container that overlap each other or stick out of it.
QStringList crowded(const QWidget* container)
{
    QStringList out;
    QList<const QWidget*> controls;
    // Only direct children are examined. Unnamed widgets and the hidden SFX player are left out.
    for (const QObject* o : container->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->objectName().isEmpty() && w->objectName() != u"SFX"_s)
            controls << w;
    }
    for (int i = 0; i < controls.size(); ++i) {
        // Geometry is in the container's own coordinates, so it is compared with rect(), which
        // starts at 0,0.
        if (!container->rect().contains(controls[i]->geometry()))
            out << controls[i]->objectName() + u" outside"_s;
        // Each pair is checked once (j > i): n controls give n(n-1)/2 tests, and each overlap is
        // reported once.
        for (int j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                out << controls[i]->objectName() + u" over "_s + controls[j]->objectName();
        }
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test function in declaration order. A slot named x_data
// supplies rows, and x runs once per row.
class TestFightView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before any test function.
    void initTestCase() { installLook(); }

    void window()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        QVERIFY(v->isVisible());
        QCOMPARE(v->windowTitle(), u"WALKA !"_s);
        // Equal minimum and maximum sizes fix the window at 978 x 602; renderings expects grabs of
        // that size.
        QCOMPARE(v->minimumSize(), QSize(978, 602));
        QCOMPARE(v->maximumSize(), QSize(978, 602));
        QCOMPARE(v->windowType(), Qt::Dialog);
        QVERIFY(v->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!v->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!v->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(background(v), QColor(Qt::black));
        // The load leaves the pop-ups closed when the hero strikes first.
        for (const char* name : {"FDamage", "FZad", "Uwaga"})
            QVERIFY2(!v->findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);
    }

    // Every control of the window under its name, of its kind, with the
    // design text; the three pop-ups and the sound player hidden.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // A null text skips the label's caption check; an empty text (u""_s) requires the caption
        // to be empty.
        QTest::addColumn<QString>("text"); // null: a control without a caption
        QTest::addColumn<bool>("shown");

        // Rows default to shown. Only SFX, the two pop-up frames and Uwaga pass false.
        const auto row = [](const QString& name, const char* kind, const QString& text = QString(),
                            bool shown = true) {
            // Each row is named after its control, so a failure report names the control.
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(kind) << text << shown;
        };
        row(u"Potwór"_s, "QLabel");
        row(u"LIle"_s, "QLabel", u"1"_s);
        row(u"SFX"_s, "QWidget", QString(), false);
        row(u"FDamage"_s, "QFrame", QString(), false);
        row(u"Picture1"_s, "QLabel");
        row(u"Label3"_s, "QLabel", u"Otrzymałeś :"_s);
        row(u"IleDMG"_s, "QLabel", u""_s);
        row(u"OpisDMG"_s, "QLabel", u""_s);
        row(u"CloseDMG"_s, "QAbstractButton");
        row(u"FZad"_s, "QFrame", QString(), false);
        row(u"Picture2"_s, "QLabel");
        row(u"Label4"_s, "QLabel", u"Zadałeś :"_s);
        row(u"IleZad"_s, "QLabel", u""_s);
        row(u"OpisZad"_s, "QLabel", u""_s);
        row(u"CloseZad"_s, "QAbstractButton");
        row(u"Uwaga"_s, "QLabel", u""_s, false);
        row(u"Label1"_s, "QLabel", u"Odległość :"_s);
        row(u"Odl"_s, "QLabel", u"DALEKA"_s);
        row(u"Rzuc"_s, "QPushButton", u"Rzuć"_s);
        row(u"Czar"_s, "QComboBox");
        row(u"mana"_s, "QLineEdit", u"0"_s);
        row(u"Uzyj"_s, "QPushButton", u"Użyj"_s);
        row(u"Przedmiot"_s, "QComboBox");
        row(u"Atak"_s, "QPushButton", u"Atakuj !"_s);
        row(u"Bron"_s, "QComboBox");
        row(u"Heroshow"_s, "QAbstractButton");
        row(u"NastTura"_s, "QPushButton", u"Następna Tura"_s);
        const QStringList heads{u"Twoje statystyki:"_s, u"Wytrzymałość"_s, u"Pancerz"_s, u"Punkty Magii"_s,
                                u"DAMAGE :"_s, u"Statystyki Potwora:"_s, u"Wytrzymałość"_s, u"Pancerz"_s,
                                u"Szybkość"_s, u"DAMAGE :"_s};
        // itemName turns a base name and index into an item control's name; the font rows and
        // eventsReachModel use names such as Label2_0.
        for (int i = 0; i < heads.size(); ++i)
            row(FormModel::itemName(u"Label2"_s, i), "QLabel", heads[i]);
        const QStringList values{u"0"_s, u"0"_s, u"0"_s, u""_s};
        // Pstat and Mstat share the same design values: three zeros and an empty damage line.
        for (int i = 0; i < 4; ++i) {
            row(FormModel::itemName(u"Pstat"_s, i), "QLabel", values[i]);
            row(FormModel::itemName(u"Mstat"_s, i), "QLabel", values[i]);
        }
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, shown);

        // Straight from the layout, before the load handler writes anything.
        RecordingWindowManager windows;
        FightView window(windows);
        const auto found = window.findChildren<QWidget*>(name);
        // findChildren searches recursively, so this also requires the name to be unique across
        // the whole window tree.
        QCOMPARE(found.size(), 1);
        QWidget* w = found.first();
        // inherits() also accepts subclasses, so the kind column is a minimum type.
        QVERIFY2(w->inherits(qPrintable(kind)), w->metaObject()->className());
        // isHidden reads the widget's own flag. isVisible would be false everywhere, because this
        // window is never shown.
        QCOMPARE(!w->isHidden(), shown);

        if (auto* l = qobject_cast<QLabel*>(w); l && !text.isNull())
            QCOMPARE(l->text(), text);
        if (auto* b = qobject_cast<QPushButton*>(w))
            QCOMPARE(b->text(), text);
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            QVERIFY(!c->isEditable());
            QCOMPARE(c->count(), 0);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(e->text(), text);
            QVERIFY(!e->isEnabled());
        }
    }

    void fontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<bool>("bold");
        // An invalid colour skips the foreground check, since those labels keep the default text
        // colour.
        QTest::addColumn<QColor>("ink");    // invalid: the default
        QTest::addColumn<QColor>("ground");

        const QColor none;
        // Pstat_0's expected background is whatever the application palette gives as ButtonText.
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        const QString sans = u"Liberation Sans"_s, serif = u"Liberation Serif"_s, garamond = u"Linux Libertine O"_s;
        QTest::newRow("LIle") << u"LIle"_s << sans << 12.0 << true << QColor(0xC0C000) << QColor(0x400000);
        QTest::newRow("Label3") << u"Label3"_s << sans << 12.0 << true << QColor(0xFF8080) << QColor(0xC00000);
        QTest::newRow("IleDMG") << u"IleDMG"_s << garamond << 12.0 << true << none << QColor(0xC00000);
        QTest::newRow("OpisDMG") << u"OpisDMG"_s << serif << 12.0 << true << QColor(0x400000) << QColor(0xC00000);
        QTest::newRow("Label4") << u"Label4"_s << garamond << 14.25 << true << QColor(0x008000) << QColor(0x00FF00);
        QTest::newRow("IleZad") << u"IleZad"_s << garamond << 15.75 << true << QColor(0x00C000) << QColor(0x00FF00);
        QTest::newRow("Uwaga") << u"Uwaga"_s << sans << 12.0 << true << none << QColor(0x8080FF);
        QTest::newRow("Label1") << u"Label1"_s << sans << 9.75 << true << QColor(0x00C000) << QColor(Qt::black);
        QTest::newRow("Odl") << u"Odl"_s << sans << 9.75 << false << QColor(0xC0C000) << QColor(Qt::black);
        QTest::newRow("Label2_0") << u"Label2_0"_s << sans << 9.75 << false << QColor(0xFFFF00) << QColor(Qt::black);
        QTest::newRow("Label2_5") << u"Label2_5"_s << sans << 9.75 << false << QColor(0xFF0000) << QColor(Qt::black);
        QTest::newRow("Label2_8") << u"Label2_8"_s << sans << 8.25 << false << QColor(0xC00000) << QColor(Qt::black);
        QTest::newRow("Pstat_0") << u"Pstat_0"_s << sans << 8.25 << false << QColor(0x00FF00) << buttonText;
        QTest::newRow("Mstat_3") << u"Mstat_3"_s << sans << 8.25 << false << QColor(0x8080FF) << QColor(Qt::black);
    }

    void fontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(qreal, points);
        QFETCH(bool, bold);
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);

        Fight f;
        auto* l = f.get<QLabel>(name);
        QVERIFY(l);
        // QFontInfo reports the family actually matched, not the one requested, so these are the
        // resolved font names.
        QCOMPARE(QFontInfo(l->font()).family(), family);
        // pointSizeF is the requested size. Values like 9.75 and 8.25 must come through exactly.
        QCOMPARE(l->font().pointSizeF(), points);
        QCOMPARE(l->font().bold(), bold);
        if (ink.isValid())
            QCOMPARE(foreground(l), ink);
        // Without autoFillBackground the Window colour below would not be painted.
        QVERIFY(l->autoFillBackground());
        QCOMPARE(background(l), ground);
    }

    // Every Polish letter comes from the family the label names or from a
    // font of the same kind: bold Garamond lacks them and must not borrow
    // them from a sans serif.
    void polishLetters()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        FormModel& m = f.model();
        // Texts full of Polish letters are set in the model, then render() carries them into the
        // labels.
        m.ctl(u"OpisZad"_s).text = u"Wygrałeś - tura  7"_s;
        m.ctl(u"OpisDMG"_s).text = u"Śmierć!"_s;
        m.ctl(u"Uwaga"_s).text = u"Straciłeś 1 od Maxa Wytrzymałości"_s;
        v->render();
        // Maps each requested family to the lowercase prefixes of the fonts its glyphs may really
        // come from.
        const QHash<QString, QStringList> kinds{
            {u"Garamond"_s, {u"linux libertine o"_s, u"liberation serif"_s}},
            {u"MS Serif"_s, {u"liberation serif"_s}},
            {u"MS Sans Serif"_s, {u"liberation sans"_s}}};
        QStringList borrowed;
        const auto labels = v->findChildren<QLabel*>();
        for (const QLabel* l : labels) {
            if (l->text().isEmpty())
                continue;
            const QStringList allowed = kinds.value(l->font().family());
            // A label whose family is not in the map fails at once, naming the family.
            QVERIFY2(!allowed.isEmpty(), qPrintable(l->font().family()));
            // The text is laid out as one line with no width limit, so every character is shaped.
            // glyphRuns splits the result by the font that supplied the glyphs, so any fallback
            // font shows up as its own run.
            QTextLayout layout(l->text(), l->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            const auto runs = layout.glyphRuns();
            for (const QGlyphRun& run : runs) {
                const QString family = run.rawFont().familyName().toLower();
                // Prefix matching accepts font names that continue past the listed family, for
                // example with a style word.
                if (std::none_of(allowed.cbegin(), allowed.cend(),
                                 [&](const QString& a) { return family.startsWith(a); }))
                    borrowed << u"%1 from %2"_s.arg(l->text(), family);
            }
        }
        QVERIFY2(borrowed.isEmpty(), qPrintable(borrowed.join(u", "_s)));
    }

    // The pop-ups one under the other right of the corridor, the monster in
    // the corridor's opening, no control over another and no caption cut,
    // even with the longest texts the fight writes.
    void arrangement()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        // The corridor artwork fills the area from the origin to 726 x 530. All three pop-ups must
        // start at or right of x = 726.
        const QRect corridor(0, 0, 726, 530);
        const QRect damage = f.get<QFrame>(u"FDamage"_s)->geometry();
        const QRect dealt = f.get<QFrame>(u"FZad"_s)->geometry();
        const QRect warning = f.get<QLabel>(u"Uwaga"_s)->geometry();
        QVERIFY(damage.left() >= corridor.width() && dealt.left() >= corridor.width()
                && warning.left() >= corridor.width());
        // Strict order: damage frame, then dealt frame, then the warning, top to bottom with no
        // shared row.
        QVERIFY(damage.bottom() < dealt.top() && dealt.bottom() < warning.top());
        QCOMPARE(f.get<QLabel>(u"Picture1"_s)->size(), QSize(233, 105));
        QCOMPARE(f.get<QLabel>(u"Picture2"_s)->size(), QSize(233, 105));
        QCOMPARE(f.get<QAbstractButton>(u"CloseDMG"_s)->size(), QSize(41, 25));
        QCOMPARE(f.get<QAbstractButton>(u"CloseZad"_s)->size(), QSize(41, 25));
        QCOMPARE(f.get<QAbstractButton>(u"Heroshow"_s)->size(), QSize(103, 30));
        const QRect monster = f.get<QLabel>(u"Potwór"_s)->geometry();
        QCOMPARE(monster.size(), QSize(240, 240));
        // The monster picture must sit wholly inside the opening that fightart::corridorOpening
        // gives.
        QVERIFY(fightart::corridorOpening().contains(monster));
        QVERIFY(f.get<QLabel>(u"LIle"_s)->geometry().bottom() < monster.top());

        // The window itself and four of its children are each checked as containers in their own
        // right.
        QStringList faults = crowded(v);
        for (const char* container : {"FDamage", "Picture1", "FZad", "Picture2"})
            faults << crowded(v->findChild<QWidget*>(QString::fromLatin1(container)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", "_s)));

        FormModel& m = f.model();
        // The longest texts the test expects the fight to write; -32768 and 32767 are the qint16
        // limits.
        m.ctl(u"Uwaga"_s).text = u"Straciłeś 1 od Maxa Wytrzymałości"_s;
        m.ctl(u"IleDMG"_s).text = u"12 9 11 7 10 12 8 12 "_s;
        m.ctl(u"OpisDMG"_s).text = u"Śmierć!"_s;
        m.ctl(u"IleZad"_s).text = u" 25  14  3 "_s;
        m.ctl(u"OpisZad"_s).text = u"Zabity - przenoszenie"_s;
        m.ctl(u"Odl"_s).text = u"BLISKA"_s;
        m.ctl(u"LIle"_s).text = u"26"_s;
        m.ctl(u"Pstat"_s, 0).text = u"-32768"_s;
        m.ctl(u"Pstat"_s, 3).text = u"1k10+ 3+ 2k 10+ 120+ 100%"_s;
        m.ctl(u"Mstat"_s, 0).text = u"32767"_s;
        m.ctl(u"Mstat"_s, 3).text = u"3k 12+ 10"_s;
        v->render();
        // clipped measures the widgets after render(), so the model texts above are the ones being
        // measured.
        const QStringList cut = clipped(v);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u", "_s)));
        // OpisZad's other long text is checked separately, because the label holds one text at a
        // time.
        m.ctl(u"OpisZad"_s).text = u"Wygrałeś - tura  7"_s;
        v->render();
        QVERIFY2(clipped(v).isEmpty(), qPrintable(clipped(v).join(u", "_s)));

        // The longest entry of each list shows whole in its box.
        const QList<std::pair<const char*, QStringList>> lists{
            {"Bron", {u"Kordelas Chaosu"_s, u"Rysik Ślusarski"_s, u"Intrusion Rifle"_s, u"Reaper Cannon"_s}},
            {"Czar", {u"Czar Leczniczy"_s, u"Klasa III A"_s, u"Kaczy Fart"_s, u"BullShots"_s}},
            {"Przedmiot", {u"Granat"_s, u"Ammo"_s}}};
        for (const auto& [name, entries] : lists) {
            auto* c = f.get<QComboBox>(QString::fromLatin1(name));
            // The style gives the part of the combo box where the current text is drawn, without
            // the arrow. The entries must fit that field, not the whole box.
            QStyleOptionComboBox option;
            option.initFrom(c);
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, c);
            for (const QString& entry : entries)
                QVERIFY2(QFontMetrics(c->font()).horizontalAdvance(entry) <= field.width(), qPrintable(entry));
        }
    }

    // The window shows what the model holds: the pop-ups come and go with
    // their visible flags, with the texts inside them, and the monster's
    // picture is the file the model names.
    void followsModel()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        FormModel& m = f.model();
        // All edits are made first and drawn by a single render(), so one pass must apply every
        // kind of change.
        m.ctl(u"FDamage"_s).visible = true;
        m.ctl(u"IleDMG"_s).text = u"4 6 "_s;
        m.ctl(u"OpisDMG"_s).text = u"Śmierć!"_s;
        m.ctl(u"FZad"_s).visible = true;
        m.ctl(u"IleZad"_s).text = u" 5 "_s;
        m.ctl(u"Uwaga"_s).visible = true;
        m.ctl(u"Uwaga"_s).text = u"Straciłeś 1 od Maxa Wytrzymałości"_s;
        m.ctl(u"Atak"_s).enabled = false;
        m.ctl(u"Bron"_s).items = QStringList{u"Nóż"_s, u"Łuk"_s};
        m.ctl(u"Bron"_s).currentRow = 1;
        m.ctl(u"mana"_s).enabled = true;
        m.ctl(u"mana"_s).text = u"2"_s;
        m.ctl(u"Potwór"_s).picture = QString::fromLatin1(kPicture);
        v->render();

        // isVisible is true only if the widget and all its parents are shown, so the texts and
        // close buttons prove their frames are open as well.
        for (const char* name : {"FDamage", "FZad", "Uwaga", "IleDMG", "OpisDMG", "IleZad", "CloseDMG", "CloseZad"})
            QVERIFY2(v->findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);
        QCOMPARE(f.get<QLabel>(u"IleDMG"_s)->text(), u"4 6 "_s);
        QCOMPARE(f.get<QLabel>(u"OpisDMG"_s)->text(), u"Śmierć!"_s);
        QCOMPARE(f.get<QLabel>(u"IleZad"_s)->text(), u" 5 "_s);
        // The strip wraps the warning; "1" stays with its words.
        QCOMPARE(f.get<QLabel>(u"Uwaga"_s)->text(), u"Straciłeś 1\u00A0od Maxa Wytrzymałości"_s);
        QVERIFY(!f.get<QPushButton>(u"Atak"_s)->isEnabled());
        QCOMPARE(f.get<QComboBox>(u"Bron"_s)->currentText(), u"Łuk"_s);
        QVERIFY(f.get<QLineEdit>(u"mana"_s)->isEnabled());
        QCOMPARE(f.get<QLineEdit>(u"mana"_s)->text(), u"2"_s);
        // Both images are converted to RGB32, so a pixel-format difference between the pixmap and
        // the file cannot fail the comparison.
        const QImage shown = f.get<QLabel>(u"Potwór"_s)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage file = QImage(QDir(f.dir.path()).filePath(u"potwory/07.bmp"_s)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!file.isNull());
        QCOMPARE(shown, file);

        for (const char* name : {"FDamage", "FZad", "Uwaga"})
            m.ctl(QString::fromLatin1(name)).visible = false;
        v->render();
        // CloseDMG has no flag set here; it must disappear with its frame.
        for (const char* name : {"FDamage", "FZad", "Uwaga", "CloseDMG"})
            QVERIFY2(!v->findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);
    }

    // The player's clicks reach their handlers: the blow with the knife
    // picked at load spends the turn's attack, the next turn gives it back
    // and lets the three monsters strike, each OK closes its own pop-up.
    void buttonsRunHandlers()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        QVERIFY(!f.get<QFrame>(u"FDamage"_s)->isVisible());
        QCOMPARE(f.get<QComboBox>(u"Bron"_s)->currentText(), u"Nóż"_s);

        auto* attack = f.get<QPushButton>(u"Atak"_s);
        // mouseClick goes through Qt's event delivery, so the button's own click signal runs the
        // handler.
        QTest::mouseClick(attack, Qt::LeftButton);
        QVERIFY(!attack->isEnabled());

        QTest::mouseClick(f.get<QPushButton>(u"NastTura"_s), Qt::LeftButton);
        QVERIFY(attack->isEnabled());
        QVERIFY(f.get<QFrame>(u"FDamage"_s)->isVisible());
        // Each of the three monsters deals 3 minus Pancerz 2 = 1, written once per blow.
        QCOMPARE(f.get<QLabel>(u"IleDMG"_s)->text(), u"1 1 1 "_s);
        // 20 - 3 x 1 = 17.
        QCOMPARE(f.get<QLabel>(u"Pstat_0"_s)->text(), u"17"_s);

        QTest::mouseClick(f.get<QAbstractButton>(u"CloseDMG"_s), Qt::LeftButton);
        QVERIFY(!f.get<QFrame>(u"FDamage"_s)->isVisible());

        // The dealt pop-up is opened through the model, so CloseZad has something to close.
        f.model().ctl(u"FZad"_s).visible = true;
        v->render();
        QTest::mouseClick(f.get<QAbstractButton>(u"CloseZad"_s), Qt::LeftButton);
        QVERIFY(!f.get<QFrame>(u"FZad"_s)->isVisible());
    }

    // Every button's click runs a round of the model and the window shows its
    // state afterwards. (Label2_0 is a caption no handler writes: it proves
    // the window was drawn again.) Picks and typing reach the model too.
    void eventsReachModel()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        FormModel& m = f.model();
        for (const char* name : {"Atak", "Rzuc", "Uzyj", "Heroshow", "NastTura", "CloseDMG", "CloseZad"}) {
            const QString button = QString::fromLatin1(name);
            // A handler may hide the pop-ups or disable the next button.
            m.ctl(u"FDamage"_s).visible = true;
            m.ctl(u"FZad"_s).visible = true;
            m.ctl(button).enabled = true;
            // The caption is drawn with the button name, then changed in the model without
            // drawing. For Atak the label shows "Atak" before the click, and must show "po Atak"
            // after it only if the click path drew the window again.
            m.ctl(u"Label2"_s, 0).text = button;
            v->render();
            m.ctl(u"Label2"_s, 0).text = u"po "_s + button;
            QTest::mouseClick(f.get<QAbstractButton>(button), Qt::LeftButton);
            QCOMPARE(f.get<QLabel>(u"Label2_0"_s)->text(), u"po "_s + button);
        }

        // A pick in the weapon list runs its handler: "Laska" is melee weapon 2.
        m.ctl(u"Bron"_s).items = QStringList{u"Nóż"_s, u"Laska"_s, u"Łuk"_s};
        m.ctl(u"Bron"_s).currentRow = 0;
        v->render();
        auto* bron = f.get<QComboBox>(u"Bron"_s);
        bron->setFocus();
        // Down on the focused list moves row 0 to row 1, as a player's pick does, and so runs the
        // pick handler.
        QTest::keyClick(bron, Qt::Key_Down);
        QCOMPARE(m.at(u"Bron"_s).currentRow, 1);
        // The fight window's model is a FightModel, so the downcast reaches the weapon fields.
        auto& fight = static_cast<FightModel&>(m);
        QCOMPARE(fight.WeaponKind, u"w"_s);
        QCOMPARE(fight.WeaponIndex, qint16(2));

        m.ctl(u"mana"_s).enabled = true;
        v->render();
        auto* mana = f.get<QLineEdit>(u"mana"_s);
        // Select-all makes the typed 5 replace the old text instead of joining it.
        mana->selectAll();
        QTest::keyClicks(mana, u"5"_s);
        QCOMPARE(m.at(u"mana"_s).text, u"5"_s);
    }

    // What the player sees: black where the pop-ups stand while they are
    // hidden, their panels when they show. With PEL_FIGHT_PNG naming a
    // folder, both renderings are written there for a look by eye.
    void renderings()
    {
        Fight f;
        FormView* v = f.view();
        QVERIFY(v);
        const QString folder = qEnvironmentVariable("PEL_FIGHT_PNG");
        // Points inside each pop-up's area: damage caption, dealt panel and warning strip. They
        // are read from one grab while hidden and from another while shown.
        const QPoint damageCaption = f.get<QFrame>(u"FDamage"_s)->geometry().topLeft() + QPoint(180, 6);
        const QRect dealtPanel = f.get<QFrame>(u"FZad"_s)->geometry();
        const QPoint dealtInside = dealtPanel.topLeft() + QPoint(30, 90);
        const QPoint warning = f.get<QLabel>(u"Uwaga"_s)->geometry().topLeft() + QPoint(4, 4);

        QImage hidden = v->grab().toImage();
        QCOMPARE(hidden.size(), QSize(978, 602));
        for (const QPoint at : {damageCaption, dealtInside, warning})
            QCOMPARE(QColor(hidden.pixel(at)), QColor(Qt::black));
        if (!folder.isEmpty())
            hidden.save(QDir(folder).filePath(u"fight-load.png"_s));

        // A fight under way: the lists filled, the values shown, all three pop-ups open.
        FormModel& m = f.model();
        m.ctl(u"Odl"_s).text = u"BLISKA"_s;
        m.ctl(u"LIle"_s).text = u"3"_s;
        const QStringList hero{u"20"_s, u"2"_s, u"4"_s, u" 1k 4+1k 6+ 2+ 15%"_s};
        const QStringList monster{u"9"_s, u"1"_s, u"4"_s, u" 1k 6"_s};
        for (int i = 0; i < 4; ++i) {
            m.ctl(u"Pstat"_s, i).text = hero[i];
            m.ctl(u"Mstat"_s, i).text = monster[i];
        }
        m.ctl(u"Bron"_s).items = QStringList{u"Nóż"_s, u"Rysik Ślusarski"_s};
        m.ctl(u"Bron"_s).currentRow = 1;
        m.ctl(u"Czar"_s).items = QStringList{u"Leczenie"_s, u"Czar Leczniczy"_s};
        m.ctl(u"Czar"_s).currentRow = 1;
        m.ctl(u"mana"_s).text = u"2"_s;
        m.ctl(u"Przedmiot"_s).items = QStringList{u"Granat"_s};
        for (const char* name : {"FDamage", "FZad", "Uwaga"})
            m.ctl(QString::fromLatin1(name)).visible = true;
        m.ctl(u"IleDMG"_s).text = u"4 6 12 "_s;
        m.ctl(u"OpisDMG"_s).text = u"Śmierć!"_s;
        m.ctl(u"IleZad"_s).text = u" 7 "_s;
        m.ctl(u"OpisZad"_s).text = u"Zabity!"_s;
        m.ctl(u"Uwaga"_s).text = u"Straciłeś 1 od Maxa Wytrzymałości"_s;
        m.ctl(u"Potwór"_s).picture = QString::fromLatin1(kPicture);
        v->render();
        const QImage shown = v->grab().toImage();
        // The expected colours are the pop-ups' backgrounds: C00000 as for Label3, 00FF00 as for
        // Label4 and IleZad, 8080FF as for Uwaga.
        QCOMPARE(QColor(shown.pixel(damageCaption)), QColor(0xC00000));
        QCOMPARE(QColor(shown.pixel(dealtInside)), QColor(0x00FF00));
        QCOMPARE(QColor(shown.pixel(warning)), QColor(0x8080FF));
        if (!folder.isEmpty())
            shown.save(QDir(folder).filePath(u"fight-popups.png"_s));

        // The last monster standing, one point from death, takes the knife.
        for (const char* name : {"FDamage", "FZad", "Uwaga"})
            m.ctl(QString::fromLatin1(name)).visible = false;
        auto& fight = static_cast<FightModel&>(m);
        // The first monster is made the target and left with 1 point, so a single knife blow
        // finishes the group the test expects: LIle goes to 0.
        fight.TargetIndex = 0;
        fight.MonHP[0] = 1;
        m.ctl(u"Bron"_s).currentRow = 0;
        // The pick handler is called directly, so the weapon choice follows the currentRow just
        // set in the model.
        fight.Bron_Click();
        v->render();
        QTest::mouseClick(f.get<QPushButton>(u"Atak"_s), Qt::LeftButton);
        QVERIFY(f.get<QFrame>(u"FZad"_s)->isVisible());
        QCOMPARE(f.get<QLabel>(u"LIle"_s)->text(), u"0"_s);
        if (!folder.isEmpty())
            v->grab().save(QDir(folder).filePath(u"fight-beaten.png"_s));
    }

    // "BullShots" on the whole group, then the last grenade going off at the
    // hero, through the real controls: what each pop-up shows afterwards.
    void bullShotsThenGrenadeBackfire()
    {
        ScriptedRandom dice;
        // The scripted generator is installed for this scope. Each pushed face is used by the next
        // die roll, in order.
        const ScopedGenerator scripted(dice);
        Fight f([](HeroRecord& h) {
            h.SpellBought[2] = true;
            h.Grenades = 1;
        });
        FormView* v = f.view();
        QVERIFY(v);
        const QString folder = qEnvironmentVariable("PEL_FIGHT_PNG");

        auto* spells = f.get<QComboBox>(u"Czar"_s);
        // BullShots is the only spell in the list. Down moves from no current row to row 0, and
        // the test expects that to select it.
        QCOMPARE(spells->findText(u"BullShots"_s), 0);
        spells->setFocus();
        QTest::keyClick(spells, Qt::Key_Down);
        QCOMPARE(spells->currentText(), u"BullShots"_s);
        auto* mana = f.get<QLineEdit>(u"mana"_s);
        QVERIFY(mana->isEnabled());
        mana->selectAll();
        // Typing 2 into mana sets the power the spell is cast with.
        QTest::keyClicks(mana, u"2"_s);
        // 2 Moc: 3k6, 2 + 2 + 1 = 5, less the group's armour of 1.
        for (const int v : {2, 2, 1})
            dice.push(face(v, 1, 6));
        QTest::mouseClick(f.get<QPushButton>(u"Rzuc"_s), Qt::LeftButton);
        QVERIFY(f.get<QFrame>(u"FZad"_s)->isVisible());
        // 2 + 2 + 1 = 5 less armour 1 = 4, dealt to all; the no-break space keeps 4 with its word.
        QCOMPARE(f.get<QLabel>(u"IleZad"_s)->text(), u" 4\u00A0wszystkim!"_s);
        // No monster falls, because 9 - 4 = 5 points remain, so the count stays 3.
        QCOMPARE(f.get<QLabel>(u"LIle"_s)->text(), u"3"_s);
        QCOMPARE(f.get<QLabel>(u"Mstat_0"_s)->text(), u"5"_s);
        if (!folder.isEmpty())
            v->grab().save(QDir(folder).filePath(u"fight-bullshots.png"_s));
        QTest::mouseClick(f.get<QAbstractButton>(u"CloseZad"_s), Qt::LeftButton);

        // The grenade: a 1 sends it back at the hero, a fresh 20 less Pancerz 2.
        auto* items = f.get<QComboBox>(u"Przedmiot"_s);
        items->setFocus();
        QTest::keyClick(items, Qt::Key_Down);
        QCOMPARE(items->currentText(), u"Granat"_s);
        // Two rolls on 1 to 30: the 1 turns the grenade back, and the 20 is its damage, less
        // Pancerz 2 = 18.
        dice.push(face(1, 1, 30));
        dice.push(face(20, 1, 30));
        QTest::mouseClick(f.get<QPushButton>(u"Uzyj"_s), Qt::LeftButton);
        QVERIFY(f.get<QFrame>(u"FDamage"_s)->isVisible());
        QCOMPARE(f.get<QLabel>(u"IleDMG"_s)->text(), u"18 "_s);
        // 20 - 18 = 2 endurance left.
        QCOMPARE(f.get<QLabel>(u"Pstat_0"_s)->text(), u"2"_s);
        // The only grenade is spent, so the item list empties.
        QCOMPARE(items->count(), 0);
        // After the backfire no attack, spell or item button can be used.
        for (const char* name : {"Atak", "Rzuc", "Uzyj"})
            QVERIFY(!f.get<QPushButton>(QString::fromLatin1(name))->isEnabled());
        QVERIFY(clipped(v).isEmpty());
        if (!folder.isEmpty())
            v->grab().save(QDir(folder).filePath(u"fight-backfire.png"_s));
    }

    // A grenade from the mortar on the biggest group: all 26 amounts show
    // whole, wrapped over several lines, and the pop-ups below make room.
    void grenadeOnTwentySix()
    {
        ScriptedRandom dice;
        const ScopedGenerator scripted(dice);
        Fight f(
            [](HeroRecord& h) {
                h.Grenades = 1;
                // The special item the test comment calls the mortar; it adds 8 to the grenade.
                h.SpecialBought[0] = true;
            },
            26);
        FormView* v = f.view();
        QVERIFY(v);
        auto* items = f.get<QComboBox>(u"Przedmiot"_s);
        items->setFocus();
        QTest::keyClick(items, Qt::Key_Down);
        QCOMPARE(items->currentText(), u"Granat"_s);
        // 30 and the mortar's 8, less the group's armour of 1.
        dice.push(face(30, 1, 30));
        QTest::mouseClick(f.get<QPushButton>(u"Uzyj"_s), Qt::LeftButton);
        auto* dealt = f.get<QFrame>(u"FZad"_s);
        QVERIFY(dealt->isVisible());
        auto* amounts = f.get<QLabel>(u"IleZad"_s);
        // One " 37 " per monster: 26 of them, 104 characters.
        QCOMPARE(amounts->text(), u" 37 "_s.repeated(26));
        QVERIFY2(clipped(v).isEmpty(), qPrintable(clipped(v).join(u", "_s)));
        // The grown label must span more than two font lines, so the amounts wrap.
        QVERIFY(amounts->height() > 2 * QFontMetrics(amounts->font()).height());
        // The line under the amounts, the pop-up and the warning below it
        // keep their order and stay inside the window.
        auto* opis = f.get<QLabel>(u"OpisZad"_s);
        QVERIFY(opis->y() >= amounts->geometry().bottom());
        // OpisZad's rectangle, mapped into the dealt frame's coordinates, must lie inside that
        // frame.
        QVERIFY(dealt->rect().contains(QRect(opis->mapTo(dealt, QPoint(0, 0)), opis->size())));
        QVERIFY(dealt->geometry().top() > f.get<QFrame>(u"FDamage"_s)->geometry().bottom());
        QVERIFY(f.get<QLabel>(u"Uwaga"_s)->y() > dealt->geometry().bottom());
        QVERIFY(v->rect().contains(f.get<QLabel>(u"Uwaga"_s)->geometry()));
        const QString folder = qEnvironmentVariable("PEL_FIGHT_PNG");
        if (!folder.isEmpty())
            v->grab().save(QDir(folder).filePath(u"fight-grenade-26.png"_s));

        // The next short list brings the pop-up back to its designed size.
        const int grown = dealt->height();
        f.model().ctl(u"IleZad"_s).text = u" 5 "_s;
        v->render();
        QVERIFY(dealt->height() < grown);
        // 28 px is the design height that IleZad returns to for a short list.
        QCOMPARE(amounts->height(), 28);
    }
};

// Creates the QApplication that the widgets need and runs every test slot of TestFightView.
QTEST_MAIN(TestFightView)
#include "tst_fightview.moc"
