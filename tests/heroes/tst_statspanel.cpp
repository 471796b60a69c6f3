/*
 * Checks the stat rows of a PanelHost in both variants: seven stats held in h.state.StatLevel,
 * each with level labels 1 to kStatMax[row] where the current level is red, plus two counters
 * shown in the wyp controls. PLUS and MINUS buttons 0 to 6 raise and lower the stat rows, 7 drives
 * the grenade counter and 8 the ammunition counter, all paid from the host's points. The helpers
 * turn a row's label colours into one comma-joined string, so the host's actual rowColours can be
 * compared with markedRow, the expected pattern. Creation charges and refunds; the shop only
 * charges, has no MINUS buttons and no PLUS_6, and needs loadLevels before its labels are marked.
 */
#include "panelhost.h"

#include <QTest>

using namespace pel;
using namespace Qt::StringLiterals;
using pel::test::colourOf;
using pel::test::PanelHost;

// Needed so PanelVariant can serve as a QTest data column.
Q_DECLARE_METATYPE(pel::PanelVariant)

namespace {

// Prefixes of the button names, used with FormModel::itemName and with the indexed at().
const QString kPlus = QStringLiteral("PLUS");
const QString kMinus = QStringLiteral("MINUS");

// Names the label of one level of a stat row; levels count from 1.
QString label(int row, int level) { return StatsPanel::levelLabel(row, level); }
// which is 0 for the counter that button 7 changes and 1 for button 8's, so callers pass index -
// 7.
QString counter(const PanelHost& h, int which) { return h.at(QStringLiteral("wyp"), which).text; }
// Writes the counter's text directly, letting counterCap start next to the 16-bit limit without
// thousands of clicks.
void setCounter(PanelHost& h, int which, int value) { h.ctl(QStringLiteral("wyp"), which).text = QString::number(value); }

// Applies "+" and "-" clicks of one button index in order.
void clicks(PanelHost& h, int index, const QString& ops)
{
    // Any character other than '+' counts as a MINUS click, so "--" in a string means two refund
    // clicks.
    for (QChar op : ops) {
        if (op == u'+')
            h.stats.PLUS_Click(index);
        else
            h.stats.MINUS_Click(index);
    }
}

// The colours of a row's level labels, level 1 first.
QString rowColours(const PanelHost& h, int row)
{
    QStringList colours;
    // kStatMax[row] is the row's highest level, so the string has one entry per level label.
    for (int k = 1; k <= kStatMax[row]; ++k)
        colours << colourOf(h, label(row, k));
    return colours.join(u',');
}

// A row with `level` red, level 1 black where the shop laid it out so and
// the level never left it, every other label in the button-text colour.
QString markedRow(int row, int level, bool blackLevelOne = false)
{
    QStringList colours;
    for (int k = 1; k <= kStatMax[row]; ++k)
        colours << (k == level                  ? u"red"_s
                    : (k == 1 && blackLevelOne) ? u"black"_s
                                                : u"buttonText"_s);
    return colours.join(u',');
}

} // namespace

class TestStatsPanel : public QObject {
    Q_OBJECT

private slots:
    void freshCreationLayout();
    void shopLayout();
    void raiseOneLevel_data();
    void raiseOneLevel();
    void highestLevel_data();
    void highestLevel();
    void creationRefunds_data();
    void creationRefunds();
    void pancerzRoundTrip();
    void shopBlackLevelOneLabels();
    void shopLeavesAktAlone();
    void counters_data();
    void counters();
    void counterCap_data();
    void counterCap();
    void negativePoints();
    void panelsTakeTheirClicks_data();
    void panelsTakeTheirClicks();
    void clickByNameReachesTheRow();
};

void TestStatsPanel::freshCreationLayout()
{
    PanelHost h(PanelVariant::Creation);
    h.setPoints(5);
    // A new creation host starts every row at level 1 with that label red, and shows PLUS and
    // MINUS 0 to 8 but no akt labels.
    for (int row = 0; row < 7; ++row) {
        QCOMPARE(h.state.StatLevel[row], qint16(1));
        QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
    }
    QCOMPARE(h.at(QStringLiteral("stat1_11")).text, QStringLiteral("50"));
    QCOMPARE(h.at(QStringLiteral("stat6_4")).text, QStringLiteral("+2k6+3"));
    QCOMPARE(h.at(QStringLiteral("stat7_5")).text, QStringLiteral("12"));
    // The tooltip's cost of 2 matches the price that highestLevel_data uses for row 6 in creation.
    QCOMPARE(h.at(QStringLiteral("Label5_6")).toolTip,
             QStringLiteral("Ilość wcieleń - jeśli zginiesz więcej razy niż wynosi ich ilość - przegrywasz grę! Koszt : 2"));
    for (int i = 0; i <= 8; ++i) {
        QVERIFY(h.has(FormModel::itemName(kPlus, i)));
        QCOMPARE(h.at(kMinus, i).text, QStringLiteral("--"));
    }
    QVERIFY(!h.has(QStringLiteral("akt_0")));

    // Nothing bought yet: every "--" is refused.
    for (int i = 0; i <= 8; ++i)
        h.stats.MINUS_Click(i);
    // At level 1, and with both counters at 0, every MINUS is refused, so no point comes back.
    QCOMPARE(h.points(), QStringLiteral("5"));
    for (int row = 0; row < 7; ++row) {
        QCOMPARE(h.state.StatLevel[row], qint16(1));
        QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
    }
    QCOMPARE(counter(h, 0), QStringLiteral("0"));
    QCOMPARE(counter(h, 1), QStringLiteral("0"));
}

void TestStatsPanel::shopLayout()
{
    PanelHost h(PanelVariant::Shop);
    for (int row = 0; row < 7; ++row)
        // Before the shop's load marks anything, level 1 is black, not red.
        QCOMPARE(rowColours(h, row), markedRow(row, 0, true));
    // Row 6 has no PLUS button in the shop, and there is no MINUS button at all, so the shop can
    // neither raise that stat nor refund.
    QVERIFY(!h.has(QStringLiteral("PLUS_6")));
    for (int i : {0, 1, 2, 3, 4, 5, 7, 8})
        QCOMPARE(h.at(kPlus, i).text, QStringLiteral("+"));
    for (int i = 0; i <= 8; ++i)
        QVERIFY(!h.has(FormModel::itemName(kMinus, i)));
    for (int i = 0; i < 3; ++i) {
        // akt_0 to akt_2 exist only in the shop, each starting at 50 in #008000.
        QCOMPARE(h.at(QStringLiteral("akt"), i).text, QStringLiteral("50"));
        QCOMPARE(colourOf(h, FormModel::itemName(QStringLiteral("akt"), i)), QStringLiteral("#008000"));
    }
}

void TestStatsPanel::raiseOneLevel_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("left");

    const auto C = PanelVariant::Creation;
    const auto S = PanelVariant::Shop;
    // Creation charges 1 a level, or 2 for Wcielenia (row 6); the shop charges 2. Traced: creation
    // Modyfikator at 5 points goes to level 2 with 4 left; creation Wcielenia at 1 point is
    // refused, and at 2 points leaves 0; a shop Pancerz at 1 point is refused. A level of 1 in a
    // row means the click was refused and nothing was paid. That covers a negative balance and the
    // shop's Wcielenia, which has no PLUS button.
    QTest::newRow("creation Wytrzymałość P=1") << C << 0 << 1 << 2 << u"0"_s;
    QTest::newRow("creation Modyfikator P=5") << C << 5 << 5 << 2 << u"4"_s;
    QTest::newRow("creation Pancerz P=0") << C << 1 << 0 << 1 << u"0"_s;
    QTest::newRow("creation Wcielenia P=1") << C << 6 << 1 << 1 << u"1"_s;
    QTest::newRow("creation Wcielenia P=2") << C << 6 << 2 << 2 << u"0"_s;
    QTest::newRow("creation Moc P=-3") << C << 2 << -3 << 1 << u"-3"_s;
    QTest::newRow("shop Szybkość P=3") << S << 3 << 3 << 2 << u"1"_s;
    QTest::newRow("shop Moc P=2") << S << 2 << 2 << 2 << u"0"_s;
    QTest::newRow("shop Pancerz P=1") << S << 1 << 1 << 1 << u"1"_s;
    QTest::newRow("shop Regeneracja P=0") << S << 4 << 0 << 1 << u"0"_s;
    QTest::newRow("shop Wcielenia not for sale") << S << 6 << 10 << 1 << u"10"_s;
}

void TestStatsPanel::raiseOneLevel()
{
    QFETCH(PanelVariant, variant);
    QFETCH(int, row);
    QFETCH(int, points);
    QFETCH(int, level);
    QFETCH(QString, left);

    PanelHost h(variant);
    const bool shop = variant == PanelVariant::Shop;
    // Before loadLevels the shop shows no red label (see shopLayout), so the levels are loaded
    // first for markedRow to hold.
    if (shop)
        h.loadLevels({1, 1, 1, 1, 1, 1, 1});
    h.setPoints(points);
    h.stats.PLUS_Click(row);

    QCOMPARE(h.state.StatLevel[row], qint16(level));
    QCOMPARE(h.points(), left);
    QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
    // A click on one row must not move any other row.
    for (int other = 0; other < 7; ++other) {
        if (other != row)
            QCOMPARE(h.state.StatLevel[other], qint16(1));
    }
}

void TestStatsPanel::highestLevel_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("price");

    const char* names[7] = {"Wytrzymałość", "Pancerz", "Moc", "Szybkość", "Regeneracja", "Modyfikator Obrażeń",
                            "Wcielenia"};
    for (int row = 0; row < 7; ++row)
        QTest::addRow("creation %s", names[row]) << PanelVariant::Creation << row << (row == 6 ? 2 : 1);
    for (int row = 0; row < 6; ++row)
        QTest::addRow("shop %s", names[row]) << PanelVariant::Shop << row << 2;
}

// From level 1 to the top costs (levels - 1) x price; one more "+" there
// changes nothing and costs nothing.
void TestStatsPanel::highestLevel()
{
    QFETCH(PanelVariant, variant);
    QFETCH(int, row);
    QFETCH(int, price);

    PanelHost h(variant);
    if (variant == PanelVariant::Shop)
        h.loadLevels({1, 1, 1, 1, 1, 1, 1});
    h.setPoints(100);
    // Reaching the top from level 1 takes kStatMax[row] - 1 clicks, each paying price, so the
    // points left are 100 - steps × price.
    const int steps = kStatMax[row] - 1;
    for (int i = 0; i < steps; ++i)
        h.stats.PLUS_Click(row);
    QCOMPARE(h.state.StatLevel[row], kStatMax[row]);
    QCOMPARE(h.points(), QString::number(100 - steps * price));
    h.stats.PLUS_Click(row);
    QCOMPARE(h.state.StatLevel[row], kStatMax[row]);
    QCOMPARE(h.points(), QString::number(100 - steps * price));
    QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
    // levelCaption gives the text of the label at the row's current level, here the top one.
    QCOMPARE(h.stats.levelCaption(row), h.at(label(row, kStatMax[row])).text);
}

void TestStatsPanel::creationRefunds_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("refund");
    for (int row = 0; row < 7; ++row)
        QTest::addRow("row %d", row) << row << (row == 6 ? 2 : 1);
}

// Every "--" undoes one "+" exactly, colours included; at level 1 it stops.
void TestStatsPanel::creationRefunds()
{
    QFETCH(int, row);
    QFETCH(int, refund);

    PanelHost h(PanelVariant::Creation);
    h.setPoints(7);
    // Worked for row 6, which costs 2: 7 points become 3 after two raises, 5 after one MINUS and 7
    // after the next; the last MINUS, at level 1, is refused.
    clicks(h, row, QStringLiteral("++"));
    QCOMPARE(h.state.StatLevel[row], qint16(3));
    QCOMPARE(h.points(), QString::number(7 - 2 * refund));
    h.stats.MINUS_Click(row);
    QCOMPARE(h.state.StatLevel[row], qint16(2));
    QCOMPARE(h.points(), QString::number(7 - refund));
    QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
    clicks(h, row, QStringLiteral("--"));
    QCOMPARE(h.state.StatLevel[row], qint16(1));
    QCOMPARE(h.points(), QStringLiteral("7"));
    QCOMPARE(rowColours(h, row), markedRow(row, h.state.StatLevel[row]));
}

void TestStatsPanel::pancerzRoundTrip()
{
    PanelHost h(PanelVariant::Creation);
    h.setPoints(1);
    // Pancerz is row 1. With its only point spent, all nine PLUS clicks below are refused,
    // counters included.
    h.stats.PLUS_Click(1);
    QCOMPARE(h.state.StatLevel[1], qint16(2));
    QCOMPARE(colourOf(h, label(1, 2)), QStringLiteral("red"));      // "1"
    QCOMPARE(colourOf(h, label(1, 1)), QStringLiteral("buttonText")); // "0"
    QCOMPARE(h.points(), QStringLiteral("0"));

    for (int i = 0; i <= 8; ++i)
        h.stats.PLUS_Click(i);
    QCOMPARE(h.points(), QStringLiteral("0"));
    QCOMPARE(h.state.StatLevel, (std::array<qint16, 7>{1, 2, 1, 1, 1, 1, 1}));
    QCOMPARE(counter(h, 0), QStringLiteral("0"));
    QCOMPARE(counter(h, 1), QStringLiteral("0"));

    // The refund moves the red back to level 1 and returns the point.
    h.stats.MINUS_Click(1);
    QCOMPARE(h.state.StatLevel[1], qint16(1));
    QCOMPARE(colourOf(h, label(1, 1)), QStringLiteral("red"));
    QCOMPARE(colourOf(h, label(1, 2)), QStringLiteral("buttonText"));
    QCOMPARE(h.points(), QStringLiteral("1"));
}

// The shop lays its level-1 labels out black; only the level a click leaves
// loses its red, so a black label that never held the level stays black.
void TestStatsPanel::shopBlackLevelOneLabels()
{
    PanelHost h(PanelVariant::Shop);
    // Loading row 3 at level 4 marks that label red, while level 1 keeps the black the shop laid
    // out.
    h.loadLevels({1, 1, 1, 4, 1, 1, 1});
    QCOMPARE(h.at(label(3, 4)).text, QStringLiteral("16"));
    QCOMPARE(colourOf(h, label(3, 4)), QStringLiteral("red"));
    QCOMPARE(colourOf(h, label(3, 1)), QStringLiteral("black"));
    h.setPoints(5);
    // At the shop price of 2, 5 points become 3 and the red moves from level 4 to level 5.
    h.stats.PLUS_Click(3);
    QCOMPARE(h.state.StatLevel[3], qint16(5));
    QCOMPARE(colourOf(h, label(3, 4)), QStringLiteral("buttonText"));
    QCOMPARE(colourOf(h, label(3, 5)), QStringLiteral("red")); // "20"
    QCOMPARE(colourOf(h, label(3, 1)), QStringLiteral("black"));
    QCOMPARE(h.points(), QStringLiteral("3"));
    QCOMPARE(rowColours(h, 3), markedRow(3, h.state.StatLevel[3], true));

    // A row loaded at level 1 was marked red by the load, and goes back to
    // the button-text colour when it is raised.
    h.stats.PLUS_Click(0);
    QCOMPARE(rowColours(h, 0), markedRow(0, h.state.StatLevel[0]));
    // Row 0's raise costs 2 more, leaving 1.
    QCOMPARE(h.points(), QStringLiteral("1"));
}

void TestStatsPanel::shopLeavesAktAlone()
{
    PanelHost h(PanelVariant::Shop);
    h.loadLevels({3, 1, 2, 1, 1, 1, 2});
    // The akt values are written by hand; the clicks that follow must leave them exactly as set.
    h.ctl(QStringLiteral("akt"), 0).text = QStringLiteral("17");
    h.ctl(QStringLiteral("akt"), 1).text = QStringLiteral("3");
    h.ctl(QStringLiteral("akt"), 2).text = QStringLiteral("2");
    h.setPoints(10);
    // Traced: row 0 goes from 3 to 4 for 2 points (8 left) and row 2 from 2 to 3 (6 left). PLUS 6
    // and MINUS 0 have no button in the shop and change nothing.
    h.stats.PLUS_Click(0);
    h.stats.PLUS_Click(2);
    h.stats.PLUS_Click(6);
    h.stats.MINUS_Click(0);
    QCOMPARE(h.state.StatLevel, (std::array<qint16, 7>{4, 1, 3, 1, 1, 1, 2}));
    QCOMPARE(h.points(), QStringLiteral("6"));
    QCOMPARE(h.at(QStringLiteral("akt_0")).text, QStringLiteral("17"));
    QCOMPARE(h.at(QStringLiteral("akt_1")).text, QStringLiteral("3"));
    QCOMPARE(h.at(QStringLiteral("akt_2")).text, QStringLiteral("2"));
}

void TestStatsPanel::counters_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("ops");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("left");

    const auto C = PanelVariant::Creation;
    const auto S = PanelVariant::Shop;
    // Each "+" costs 1 point: button 8 adds 10 ammunition and button 7 one grenade. A MINUS
    // removes the same step and refunds 1, in creation only. Traced: creation ammo with 3 points
    // and "++-" reaches 20 with 1 left, then 10 with 2 left. A creation grenade with "+++" and 2
    // points stops at 2, the third click refused. In the shop, "+-" on a grenade keeps 1 and
    // refunds nothing.
    QTest::newRow("creation ammo +") << C << 8 << 1 << u"+"_s << u"10"_s << u"0"_s;
    QTest::newRow("creation ammo + --") << C << 8 << 1 << u"+-"_s << u"0"_s << u"1"_s;
    QTest::newRow("creation ammo + -- --") << C << 8 << 1 << u"+--"_s << u"0"_s << u"1"_s;
    QTest::newRow("creation ammo ++ --") << C << 8 << 3 << u"++-"_s << u"10"_s << u"2"_s;
    QTest::newRow("creation grenade until P=0") << C << 7 << 2 << u"+++"_s << u"2"_s << u"0"_s;
    QTest::newRow("creation grenade -- at 0") << C << 7 << 4 << u"-"_s << u"0"_s << u"4"_s;
    QTest::newRow("creation grenade P=0") << C << 7 << 0 << u"+"_s << u"0"_s << u"0"_s;
    QTest::newRow("shop grenade P=1") << S << 7 << 1 << u"+"_s << u"1"_s << u"0"_s;
    QTest::newRow("shop ammo P=3") << S << 8 << 3 << u"++"_s << u"20"_s << u"1"_s;
    QTest::newRow("shop no refund") << S << 7 << 2 << u"+-"_s << u"1"_s << u"1"_s;
}

void TestStatsPanel::counters()
{
    QFETCH(PanelVariant, variant);
    QFETCH(int, index);
    QFETCH(int, points);
    QFETCH(QString, ops);
    QFETCH(QString, count);
    QFETCH(QString, left);

    PanelHost h(variant);
    h.setPoints(points);
    clicks(h, index, ops);
    // The clicked counter is read with index - 7 and the other with 8 - index, which must stay at
    // 0.
    QCOMPARE(counter(h, index - 7), count);
    QCOMPARE(counter(h, 8 - index), QStringLiteral("0"));
    QCOMPARE(h.points(), left);
    // Counter clicks never touch the stat levels.
    QCOMPARE(h.state.StatLevel, (std::array<qint16, 7>{1, 1, 1, 1, 1, 1, 1}));
}

void TestStatsPanel::counterCap_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("left");

    for (PanelVariant v : {PanelVariant::Creation, PanelVariant::Shop}) {
        const QByteArray n = test::variantName(v).toLatin1();
        // Grenades step by 1 and ammunition by 10. So 32757 may rise to exactly 32767, but from
        // 32758 the step would pass the limit; it is refused whole, not clipped, and all 5 points
        // are kept.
        QTest::addRow("%s grenade reaches 32767", n.data()) << v << 7 << 32766 << 32767 << u"4"_s;
        QTest::addRow("%s grenade at 32767", n.data()) << v << 7 << 32767 << 32767 << u"5"_s;
        QTest::addRow("%s ammo reaches 32767", n.data()) << v << 8 << 32757 << 32767 << u"4"_s;
        QTest::addRow("%s ammo past 32767", n.data()) << v << 8 << 32758 << 32758 << u"5"_s;
    }
}

// The hero file keeps each counter in 16 bits: a "+" that would pass 32767
// is refused and costs nothing.
void TestStatsPanel::counterCap()
{
    QFETCH(PanelVariant, variant);
    QFETCH(int, index);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, left);

    PanelHost h(variant);
    // Both counters cost 1 in both variants, so an accepted click leaves 4 points and a refused
    // one 5.
    setCounter(h, index - 7, before);
    h.setPoints(5);
    h.stats.PLUS_Click(index);
    QCOMPARE(counter(h, index - 7), QString::number(after));
    QCOMPARE(h.points(), left);
}

// Negative points (creation, after leaving "Satrapa") refuse every "+" but
// still pay every refund.
void TestStatsPanel::negativePoints()
{
    PanelHost h(PanelVariant::Creation);
    h.setPoints(6);
    h.stats.PLUS_Click(1); // Pancerz: 5 left
    h.stats.PLUS_Click(6); // Wcielenia: 3 left
    h.stats.PLUS_Click(7); // grenade: 2 left
    h.stats.PLUS_Click(8); // ammunition: 1 left
    QCOMPARE(h.points(), QStringLiteral("1"));
    // From -4 every PLUS is refused, while each MINUS still refunds its full price: +1 for Pancerz
    // to -3, +2 for Wcielenia to -1, then +1 each for the grenade and the ammunition to 0 and 1.
    h.setPoints(-4);
    for (int i = 0; i <= 8; ++i)
        h.stats.PLUS_Click(i);
    QCOMPARE(h.points(), QStringLiteral("-4"));
    QCOMPARE(h.state.StatLevel, (std::array<qint16, 7>{1, 2, 1, 1, 1, 1, 2}));
    QCOMPARE(counter(h, 0), QStringLiteral("1"));
    QCOMPARE(counter(h, 1), QStringLiteral("10"));

    h.stats.MINUS_Click(1);
    QCOMPARE(h.points(), QStringLiteral("-3"));
    h.stats.MINUS_Click(6);
    QCOMPARE(h.points(), QStringLiteral("-1"));
    h.stats.MINUS_Click(7);
    QCOMPARE(h.points(), QStringLiteral("0"));
    h.stats.MINUS_Click(8);
    QCOMPARE(h.points(), QStringLiteral("1"));
    QCOMPARE(h.state.StatLevel, (std::array<qint16, 7>{1, 1, 1, 1, 1, 1, 1}));
    QCOMPARE(counter(h, 0), QStringLiteral("0"));
    QCOMPARE(counter(h, 1), QStringLiteral("0"));
}

// Each panel enters its own controls in its window's table; only creation
// takes points back and sells.
void TestStatsPanel::panelsTakeTheirClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("creation");
    QTest::addColumn<bool>("shop");
    QTest::newRow("PLUS") << u"PLUS_3"_s << true << true;
    QTest::newRow("MINUS") << u"MINUS_3"_s << true << false;
    QTest::newRow("melee list") << u"LBronww"_s << true << true;
    QTest::newRow("ranged list") << u"Lbronss"_s << true << true;
    QTest::newRow("buy melee") << u"Kupww"_s << true << true;
    QTest::newRow("buy ranged") << u"Kupss"_s << true << true;
    QTest::newRow("sell melee") << u"Sprzedajww"_s << true << false;
    QTest::newRow("sell ranged") << u"Sprzedajss"_s << true << false;
    QTest::newRow("spell") << u"Czarn_9"_s << true << true;
    QTest::newRow("item") << u"Spec_4"_s << true << true;
    // A name that no panel enters is reported as not taken in either window.
    QTest::newRow("no such control") << u"Kupzz"_s << false << false;
}

void TestStatsPanel::panelsTakeTheirClicks()
{
    QFETCH(QString, name);
    QFETCH(bool, creation);
    QFETCH(bool, shop);
    PanelHost c(PanelVariant::Creation);
    PanelHost s(PanelVariant::Shop);
    // dispatchClick returns whether the window's table has a control of that name.
    QCOMPARE(c.dispatchClick(name), creation);
    QCOMPARE(s.dispatchClick(name), shop);
}

void TestStatsPanel::clickByNameReachesTheRow()
{
    PanelHost h(PanelVariant::Creation);
    h.setPoints(5);
    // click routes PLUS_2 and MINUS_2 to row 2's handlers, with the same effect as PLUS_Click(2)
    // and MINUS_Click(2): 5 points go to 4 and back.
    h.click(u"PLUS_2"_s);
    QCOMPARE(h.state.StatLevel[2], qint16(2));
    h.click(u"MINUS_2"_s);
    QCOMPARE(h.state.StatLevel[2], qint16(1));
    QCOMPARE(h.points(), u"5"_s);
}

// Runs the slots under a non-GUI application object. The moc output included below supplies the
// meta-object for TestStatsPanel.
QTEST_GUILESS_MAIN(TestStatsPanel)
#include "tst_statspanel.moc"
