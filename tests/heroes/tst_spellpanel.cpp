/*
 * Checks the spell and item rows that a PanelHost shows in its creation and shop variants: names,
 * enabled flags, prices, effect texts, tooltips and colours. It then checks what clicks on a name
 * do to the points, to the SpellBought and SpecialBought flags in h.state, and to the name's
 * colour. The helpers in the anonymous namespace switch on Kind between the Czarn and Spec
 * controls, so one data-driven body covers spells and items alike. Each test builds a fresh
 * PanelHost, so no state carries from one data row to the next.
 */
#include "panelhost.h"

#include <QTest>

using namespace pel;
using namespace Qt::StringLiterals;
using pel::test::colourOf;
using pel::test::PanelHost;

// Registers PanelVariant with the meta-type system, which QTest::addColumn and QFETCH need before
// the enum can be a data column.
Q_DECLARE_METATYPE(pel::PanelVariant)

namespace {

// Picks which of the two lists a data row drives, so purchase and disabledNeverBought share one
// body for spells and items.
enum Kind { Spell, Item };

// Routes a click to the spell handler for Spell and to the item handler for Item; index is the row
// in that list, 0 to 9 for spells and 0 to 3 for items in the rows used here.
void clickName(PanelHost& h, Kind kind, int index)
{
    kind == Spell ? h.spells.Czarn_Click(index) : h.spells.Spec_Click(index);
}
// Reads the flag from the array that matches kind, the same one the handler chosen by clickName
// works on.
bool bought(const PanelHost& h, Kind kind, int index)
{
    return kind == Spell ? h.state.SpellBought[index] : h.state.SpecialBought[index];
}
// Builds the name of a spell's or item's name label; its colour turns red while that entry is
// bought.
QString nameLabel(Kind kind, int index) { return FormModel::itemName(kind == Spell ? QStringLiteral("Czarn") : QStringLiteral("Spec"), index); }

} // namespace

// Q_DECLARE_METATYPE has to stand at global scope, so Kind is registered here, after its anonymous
// namespace closes, for use as a data column.
Q_DECLARE_METATYPE(Kind)

class TestSpellPanel : public QObject {
    Q_OBJECT

private slots:
    void effectColours_data();
    void effectColours();
    void legendAndTitles();
    void itemPricesAndTips_data();
    void itemPricesAndTips();
    void purchase_data();
    void purchase();
    void disabledNeverBought_data();
    void disabledNeverBought();
    void negativePointsStillSellBack();
    void shopBoughtOnEarlierVisit();
};

// One row per spell, 0 to 9. The three disabled spells, 4, 5 and 8, all have #008000 effects; the
// enabled ones use #800080, except row 0 in buttonText and row 9 in black. Some effect texts keep
// doubled or trailing spaces, and QCOMPARE matches them exactly.
void TestSpellPanel::effectColours_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("0") << 0 << u"Leczenie"_s << u"1"_s << u"za 1 PM odzyskujesz k6 wytrzymałości"_s << u"buttonText"_s << true;
    QTest::newRow("1") << 1 << u"Damage !"_s << u"1"_s << u"za 2 PM zadaje 3k6 jednemu wrogowi"_s << u"#800080"_s << true;
    QTest::newRow("2") << 2 << u"BullShots"_s << u"3"_s << u"za 2+** PM zadaje 3k6 + ** wszystkim"_s << u"#800080"_s << true;
    QTest::newRow("3") << 3 << u"BOOM !"_s << u"4"_s << u"za 4 PM zadaje 2k30 jednemu wrogowi"_s << u"#800080"_s << true;
    QTest::newRow("4") << 4 << u"AntyLeczenie"_s << u"2"_s << u"za 3 PM powstrzymuje  leczenie na k3 tury"_s << u"#008000"_s
                       << false;
    QTest::newRow("5") << 5 << u"Przyzwanie potwora"_s << u"3"_s
                       << u"za 1-12 PM przyzywa potwora na wybrane przec Ciebie, nie zajęte miejsce"_s << u"#008000"_s
                       << false;
    QTest::newRow("6") << 6 << u"Klasa III A"_s << u"1"_s << u"za 2 PM  zwiększa pancerz o k8 na 2k6 r "_s << u"#800080"_s << true;
    QTest::newRow("7") << 7 << u"Kaczy Fart"_s << u"3"_s << u"za 4 PM najbliższy atak nic Ci nie robi"_s << u"#800080"_s << true;
    QTest::newRow("8") << 8 << u"Teleportacja"_s << u"3"_s << u"za 3 PM przenosisz się do 3 pól dalej"_s << u"#008000"_s << false;
    QTest::newRow("9") << 9 << u"Autostart"_s << u"2"_s << u"za 3 PM zwiększa inicjatywę o +k6"_s << u"black"_s << true;
}

// The spell rows are the same in both windows.
void TestSpellPanel::effectColours()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(QString, effect);
    QFETCH(QString, colour);
    QFETCH(bool, enabled);

    // Each data row is checked against both variants in turn, so one table covers both windows.
    // Nothing is clicked, so every name label is still in buttonText.
    for (PanelVariant v : {PanelVariant::Creation, PanelVariant::Shop}) {
        PanelHost h(v);
        QCOMPARE(h.at(QStringLiteral("Czarn"), index).text, name);
        QCOMPARE(h.at(QStringLiteral("Czarn"), index).enabled, enabled);
        QCOMPARE(colourOf(h, nameLabel(Spell, index)), QStringLiteral("buttonText"));
        // Price and effect text sit in separate czarc and Label13 controls, indexed like the name.
        QCOMPARE(h.at(QStringLiteral("czarc"), index).text, price);
        QCOMPARE(h.at(QStringLiteral("Label13"), index).text, effect);
        QCOMPARE(colourOf(h, FormModel::itemName(QStringLiteral("Label13"), index)), colour);
    }
}

void TestSpellPanel::legendAndTitles()
{
    PanelHost h(PanelVariant::Shop);
    // The three legend colours, #008000, #800080 and black, are the ones effectColours expects on
    // the effect labels.
    QCOMPARE(h.at(QStringLiteral("Label12")).text, QStringLiteral("Czar do rzucenia tylko na planszy"));
    QCOMPARE(colourOf(h, QStringLiteral("Label12")), QStringLiteral("#008000"));
    QCOMPARE(h.at(QStringLiteral("Label10_1")).text, QStringLiteral("Czar do rzucenia tylko podczas walki"));
    QCOMPARE(colourOf(h, QStringLiteral("Label10_1")), QStringLiteral("#800080"));
    QCOMPARE(h.at(QStringLiteral("Label10_0")).text, QStringLiteral("Czar do rzucenia zawsze"));
    QCOMPARE(colourOf(h, QStringLiteral("Label10_0")), QStringLiteral("black"));
    QCOMPARE(h.at(QStringLiteral("Label4_1")).text, QStringLiteral("Czary"));
    QCOMPARE(h.at(QStringLiteral("Label4_2")).text, QStringLiteral("Wyposażenie dodatkowe"));
    QCOMPARE(h.at(QStringLiteral("Label11_0")).text, QStringLiteral("Nazwa"));
    QCOMPARE(h.at(QStringLiteral("Label11_1")).text, QStringLiteral("Opis"));
    QCOMPARE(h.at(QStringLiteral("Label11_2")).text, QStringLiteral("Cena"));
}

void TestSpellPanel::itemPricesAndTips_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QString>("mortarTip");
    QTest::addColumn<QString>("suckerTip");

    // The variants differ in the prices of Moździerz and Zasysacz: 1 and 1 in creation, 7 and 9 in
    // the shop. Each tooltip opens with the same price that the price label shows.
    QTest::newRow("creation") << PanelVariant::Creation << QStringList{u"1"_s, u"1"_s, u"1"_s, u"2"_s}
                              << u"Cena 1. Zwiększa obrażenia zadawane przez granat o 8"_s
                              << u"Cena 1. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o 1k3"_s;
    QTest::newRow("shop") << PanelVariant::Shop << QStringList{u"7"_s, u"1"_s, u"9"_s, u"2"_s}
                          << u"Cena 7. Zwiększa obrażenia zadawane przez granat o 8"_s
                          << u"Cena 9. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o k3"_s;
}

void TestSpellPanel::itemPricesAndTips()
{
    QFETCH(PanelVariant, variant);
    QFETCH(QStringList, prices);
    QFETCH(QString, mortarTip);
    QFETCH(QString, suckerTip);

    PanelHost h(variant);
    const QStringList names{u"Moździerz"_s, u"Pas Knura"_s, u"Zasysacz"_s, u"Szperacz"_s};
    // Only items 0 and 2 are enabled in either variant, and every price label is #804000.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(h.at(QStringLiteral("Spec"), i).text, names[i]);
        QCOMPARE(h.at(QStringLiteral("Spec"), i).enabled, i == 0 || i == 2);
        QCOMPARE(colourOf(h, nameLabel(Item, i)), QStringLiteral("buttonText"));
        QCOMPARE(h.at(QStringLiteral("Speccena"), i).text, prices[i]);
        QCOMPARE(colourOf(h, FormModel::itemName(QStringLiteral("Speccena"), i)), QStringLiteral("#804000"));
    }
    QCOMPARE(h.at(QStringLiteral("Spec_0")).toolTip, mortarTip);
    QCOMPARE(h.at(QStringLiteral("Spec_2")).toolTip, suckerTip);
    QCOMPARE(h.at(QStringLiteral("Spec_3")).toolTip,
             QStringLiteral("Cena 2. Sam wybierasz sobie nagrod( w zakresie +1 do +4 od numeru potwora)"));
    // Only the opening of the Spec_1 tooltip is pinned, so the rest of its text can change without
    // failing this test.
    QVERIFY(h.at(QStringLiteral("Spec_1")).toolTip.startsWith(QStringLiteral("Cena 1. Jeśli wygrasz inicjatywę")));
}

void TestSpellPanel::purchase_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("afterFirst");
    QTest::addColumn<bool>("boughtAfterFirst");
    QTest::addColumn<QString>("afterSecond");

    const auto C = PanelVariant::Creation;
    const auto S = PanelVariant::Shop;
    // Each row gives the points before the first click, then the expected points and flag after
    // each of two clicks. In creation BOOM ! costs 4: 12 points become 8, and the second click
    // sells it back to 12; in the shop the second click leaves 8. Autostart at exactly its price
    // of 2 is bought, so a purchase may spend the points down to 0. The shop's Zasysacz needs 9
    // and its Moździerz 7; with one point less, both clicks are refused.
    QTest::newRow("creation BOOM ! toggles") << C << Spell << 3 << 12 << u"8"_s << true << u"12"_s;
    QTest::newRow("creation spell short of points") << C << Spell << 3 << 3 << u"3"_s << false << u"3"_s;
    QTest::newRow("creation Autostart at price") << C << Spell << 9 << 2 << u"0"_s << true << u"2"_s;
    QTest::newRow("creation Moździerz costs 1") << C << Item << 0 << 1 << u"0"_s << true << u"1"_s;
    QTest::newRow("creation Zasysacz costs 1") << C << Item << 2 << 1 << u"0"_s << true << u"1"_s;
    QTest::newRow("creation item with no points") << C << Item << 2 << 0 << u"0"_s << false << u"0"_s;
    QTest::newRow("shop BOOM ! once") << S << Spell << 3 << 12 << u"8"_s << true << u"8"_s;
    QTest::newRow("shop Klasa III A") << S << Spell << 6 << 1 << u"0"_s << true << u"0"_s;
    QTest::newRow("shop Zasysacz at 9") << S << Item << 2 << 9 << u"0"_s << true << u"0"_s;
    QTest::newRow("shop Zasysacz at 8") << S << Item << 2 << 8 << u"8"_s << false << u"8"_s;
    QTest::newRow("shop Moździerz at 7") << S << Item << 0 << 7 << u"0"_s << true << u"0"_s;
    QTest::newRow("shop Moździerz at 6") << S << Item << 0 << 6 << u"6"_s << false << u"6"_s;
}

// One click, then a second click on the same name: the creation window sells
// back, the shop keeps what it sold.
void TestSpellPanel::purchase()
{
    QFETCH(PanelVariant, variant);
    QFETCH(Kind, kind);
    QFETCH(int, index);
    QFETCH(int, points);
    QFETCH(QString, afterFirst);
    QFETCH(bool, boughtAfterFirst);
    QFETCH(QString, afterSecond);

    PanelHost h(variant);
    // h.points() is compared with QStrings, so the expected points are written as strings.
    h.setPoints(points);
    clickName(h, kind, index);
    QCOMPARE(h.points(), afterFirst);
    QCOMPARE(bought(h, kind, index), boughtAfterFirst);
    // A bought name is red and any other stays in buttonText, so the colour must follow the flag
    // after every click.
    QCOMPARE(colourOf(h, nameLabel(kind, index)), boughtAfterFirst ? QStringLiteral("red") : QStringLiteral("buttonText"));

    clickName(h, kind, index);
    QCOMPARE(h.points(), afterSecond);
    // A refused first click leaves nothing to sell, and the shop never sells back, so only a shop
    // purchase survives the second click.
    const bool stillBought = boughtAfterFirst && variant == PanelVariant::Shop;
    QCOMPARE(bought(h, kind, index), stillBought);
    QCOMPARE(colourOf(h, nameLabel(kind, index)), stillBought ? QStringLiteral("red") : QStringLiteral("buttonText"));

    // Counting every flag in both arrays proves the clicks touched no other spell or item; at most
    // the clicked one may remain bought.
    const int bought = int(std::count(h.state.SpellBought.begin(), h.state.SpellBought.end(), true)) +
                       int(std::count(h.state.SpecialBought.begin(), h.state.SpecialBought.end(), true));
    QCOMPARE(bought, stillBought ? 1 : 0);
}

void TestSpellPanel::disabledNeverBought_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("index");
    // Covers every disabled spell and item once per variant. addRow takes a printf-style format
    // that needs a char pointer, hence the Latin-1 conversion of the variant name.
    for (PanelVariant v : {PanelVariant::Creation, PanelVariant::Shop}) {
        const QByteArray n = test::variantName(v).toLatin1();
        QTest::addRow("%s AntyLeczenie", n.data()) << v << Spell << 4;
        QTest::addRow("%s Przyzwanie potwora", n.data()) << v << Spell << 5;
        QTest::addRow("%s Teleportacja", n.data()) << v << Spell << 8;
        QTest::addRow("%s Pas Knura", n.data()) << v << Item << 1;
        QTest::addRow("%s Szperacz", n.data()) << v << Item << 3;
    }
}

void TestSpellPanel::disabledNeverBought()
{
    QFETCH(PanelVariant, variant);
    QFETCH(Kind, kind);
    QFETCH(int, index);

    PanelHost h(variant);
    // Fifty points exceed every price in the tables above, so a refusal here can only come from
    // the control being disabled.
    h.setPoints(50);
    clickName(h, kind, index);
    QCOMPARE(h.points(), QStringLiteral("50"));
    QCOMPARE(bought(h, kind, index), false);
    QCOMPARE(colourOf(h, nameLabel(kind, index)), QStringLiteral("buttonText"));
}

void TestSpellPanel::negativePointsStillSellBack()
{
    PanelHost h(PanelVariant::Creation);
    h.setPoints(5);
    h.spells.Czarn_Click(7);    // Kaczy Fart, 3
    h.spells.Spec_Click(0);     // Moździerz, 1
    QCOMPARE(h.points(), QStringLiteral("1"));
    // From -4 every purchase is refused, but each sale still refunds its full price: -4 + 3 for
    // Kaczy Fart gives -1, then + 1 for Moździerz gives 0.
    h.setPoints(-4);
    h.spells.Czarn_Click(0);    // not bought: refused
    QCOMPARE(h.points(), QStringLiteral("-4"));
    QCOMPARE(h.state.SpellBought[0], false);
    h.spells.Czarn_Click(7);
    QCOMPARE(h.points(), QStringLiteral("-1"));
    QCOMPARE(h.state.SpellBought[7], false);
    QCOMPARE(colourOf(h, QStringLiteral("Czarn_7")), QStringLiteral("buttonText"));
    h.spells.Spec_Click(0);
    QCOMPARE(h.points(), QStringLiteral("0"));
    QCOMPARE(h.state.SpecialBought[0], false);
}

// What the shop read from the hero file as bought stays bought, whatever is
// clicked.
void TestSpellPanel::shopBoughtOnEarlierVisit()
{
    PanelHost h(PanelVariant::Shop);
    // Setting each flag and its red colour directly gives the panel a spell and an item that are
    // already bought before any click.
    h.state.SpellBought[2] = true;
    h.ctl(QStringLiteral("Czarn"), 2).colour = Colour::red();
    h.state.SpecialBought[0] = true;
    h.ctl(QStringLiteral("Spec"), 0).colour = Colour::red();
    h.setPoints(20);
    h.spells.Czarn_Click(2);
    h.spells.Spec_Click(0);
    // Neither click charges or refunds, so 20 points remain: the shop neither sells back nor sells
    // a second time.
    QCOMPARE(h.points(), QStringLiteral("20"));
    QCOMPARE(h.state.SpellBought[2], true);
    QCOMPARE(h.state.SpecialBought[0], true);
    QCOMPARE(colourOf(h, QStringLiteral("Czarn_2")), QStringLiteral("red"));
    QCOMPARE(colourOf(h, QStringLiteral("Spec_0")), QStringLiteral("red"));
}

// Runs the slots under a non-GUI application object. The moc output included below supplies the
// meta-object for the Q_OBJECT class declared in this .cpp.
QTEST_GUILESS_MAIN(TestSpellPanel)
#include "tst_spellpanel.moc"
