/*
 * Checks the weapon panel's two lists, melee and ranged, in both the creation and the shop
 * variant. Most tests use a PanelHost that hosts the panel alone, and two use the whole creation
 * window. Each test starts in a fresh working folder from init and writes or copies a weapon
 * catalogue into it before any panel loads. A test fills the lists, sets points and owned flags
 * straight in the shared state, then picks rows and presses buy or sell. It then compares the
 * detail labels, the selected index, the owned flags and the points text.
 */
#include "heroes/creationmodel.h"
#include "panelhost.h"
#include "testsupport.h"

#include <QTest>

using namespace pel;
using namespace Qt::StringLiterals;
using pel::test::colourOf;
using pel::test::crlf;
using pel::test::PanelHost;
using pel::test::WorkingDir;

// Lets QTest data columns and QFETCH carry the panel variant, which the data-driven tests below
// pass per row.
Q_DECLARE_METATYPE(pel::PanelVariant)

namespace {

// Both name lists are held by reference; layoutAndFill expects a fill from the fixture catalogue
// to show exactly these names, in this order.
const QStringList& kMelee = meleeWeaponNames();
const QStringList& kRanged = rangedWeaponNames();

// The note the creation variant shows for the ranged weapon at row 9; the shop variant shows an
// empty note for the same weapon (see pickShowsDetails_data).
const QString kUltiNote = QStringLiteral("10 % szans na utratę 1 wytrzymałości na stałe");

// The controls of one half of the panel.
struct Half {
    // Object names of one list and of its four detail labels, used both to reach the controls and
    // to dispatch picks by name.
    QString list, nazwa, dmg, cena, opis;
};
Half half(bool melee)
{
    // true selects the melee half; every helper below takes the same flag, so one test body can
    // run against either list.
    if (melee)
        return {QStringLiteral("LBronww"), QStringLiteral("BWnazwa"), QStringLiteral("BWdmg"), QStringLiteral("BWcena"),
                QStringLiteral("BWopis")};
    return {QStringLiteral("Lbronss"), QStringLiteral("BSnazwa"), QStringLiteral("BSdmg"), QStringLiteral("BScena"),
            QStringLiteral("BSopis")};
}

// Goes through the window model's dispatch by object name, the way the whole creation window
// receives a pick.
void pick(FormModel& m, bool melee, int row) { m.picked(half(melee).list, row); }

void pick(PanelHost& h, bool melee, int row)
{
    // The row is set before the handler runs, as a real click would leave it, and the handler is
    // then called directly. A row of -1 stands for a list with nothing selected.
    h.ctl(half(melee).list).currentRow = row;
    melee ? h.weapons.LBronww_Click() : h.weapons.Lbronss_Click();
}
void buy(PanelHost& h, bool melee) { melee ? h.weapons.Kupww_Click() : h.weapons.Kupss_Click(); }
void sell(PanelHost& h, bool melee) { melee ? h.weapons.Sprzedajww_Click() : h.weapons.Sprzedajss_Click(); }
// Returns a reference into the shared purchase state, so tests can preset ownership before a pick
// or check it afterwards; the array has ten flags, for rows 0 to 9.
std::array<bool, 10>& owned(PanelHost& h, bool melee) { return melee ? h.state.OwnedWW : h.state.OwnedSS; }
// The index the panel acts on for buy and sell; it can differ from the picked row, as
// duplicateNamesResolveToFirst and emptyPickChangesNothing show.
qint16 selected(const PanelHost& h, bool melee) { return melee ? h.state.SelectedWW : h.state.SelectedSS; }

// The four detail labels as one line, for whole-state comparisons.
QString details(const FormModel& m, bool melee)
{
    const Half c = half(melee);
    // The name label's colour comes last: black for the design texts, buttonText for a weapon not
    // owned, red for an owned one. The fixture's first melee weapon, not owned, reads 'Nóż| 1k
    // 4|1||buttonText'.
    return QStringList{m.at(c.nazwa).text, m.at(c.dmg).text, m.at(c.cena).text, m.at(c.opis).text,
                       colourOf(m, c.nazwa)}
        .join(u'|');
}

// What both halves show before any pick with a real name: the design-time texts, in black.
const QString kDesignDetails = QStringLiteral("bron1|0|0|opis można rzucać czary|black");

} // namespace

// Every test function, and every data row, starts from a new empty working folder, because init
// runs before each of them.
class TestWeaponPanel : public QObject {
    Q_OBJECT

private slots:
    void init() { wd_.reset(new WorkingDir); }
    void cleanup() { wd_.reset(); }

    void layoutAndFill();
    void creationWindowFills();
    void pickShowsDetails_data();
    void pickShowsDetails();
    void duplicateNamesResolveToFirst();
    void emptyPickChangesNothing();
    void buyAtPrice_data();
    void buyAtPrice();
    void buyOwnedRefused_data();
    void buyOwnedRefused();
    void sellCreationOnly();
    void beforeAnyPickCreation();
    void beforeAnyPickShop();
    void eleventhEntry_data();
    void eleventhEntry();
    void emptyList();

private:
    // Replaced in init and dropped in cleanup, so no test sees a catalogue written by another.
    std::unique_ptr<WorkingDir> wd_;
};

// Checks the controls straight after construction and again after filling, for both variants.
void TestWeaponPanel::layoutAndFill()
{
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    for (PanelVariant v : {PanelVariant::Creation, PanelVariant::Shop}) {
        PanelHost h(v);
        // Before any fill each list holds a single item, its own object name.
        QCOMPARE(h.at(QStringLiteral("LBronww")).items, QStringList{QStringLiteral("LBronww")});
        QCOMPARE(h.at(QStringLiteral("Lbronss")).items, QStringList{QStringLiteral("Lbronss")});
        QCOMPARE(details(h, true), kDesignDetails);
        QCOMPARE(details(h, false), kDesignDetails);
        QCOMPARE(h.at(QStringLiteral("Label6_0")).text, QStringLiteral("Nazwa"));
        QCOMPARE(h.at(QStringLiteral("Label6_7")).text, QStringLiteral("Nazwa"));
        QCOMPARE(h.at(QStringLiteral("Label6_4")).text, QStringLiteral("Opis"));
        // The sell buttons exist only in the creation variant.
        QCOMPARE(h.has(QStringLiteral("Sprzedajww")), v == PanelVariant::Creation);
        QCOMPARE(h.has(QStringLiteral("Sprzedajss")), v == PanelVariant::Creation);

        h.loadWeapons(v);
        h.loadWeapons(v); // a second fill replaces, it does not append
        QCOMPARE(h.at(QStringLiteral("LBronww")).items, kMelee);
        QCOMPARE(h.at(QStringLiteral("Lbronss")).items, kRanged);
        // A fill leaves both lists with no current row, so nothing counts as picked until a click.
        QCOMPARE(h.at(QStringLiteral("LBronww")).currentRow, -1);
        QCOMPARE(h.at(QStringLiteral("Lbronss")).currentRow, -1);
    }
}

void TestWeaponPanel::creationWindowFills()
{
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    // makehro.cfg holds the hero file name and the starting points, with CRLF line ends; here
    // hero1.boh and 12.
    wd_->write(QStringLiteral("makehro.cfg"), crlf({QStringLiteral("hero1.boh"), QStringLiteral("12")}));
    test::RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();
    // Form_Load raised no alert with both files present.
    QCOMPARE(m.alert(), QString());
    QCOMPARE(m.at(QStringLiteral("LBronww")).items, kMelee);
    QCOMPARE(m.at(QStringLiteral("Lbronss")).items, kRanged);
    QCOMPARE(m.at(QStringLiteral("LBronww")).currentRow, -1);
    // Both selections start at 0 although no row is current; the buttons act on entry 0 until a
    // pick (see beforeAnyPickCreation).
    QCOMPARE(m.state().SelectedWW, qint16(0));
    QCOMPARE(m.state().SelectedSS, qint16(0));
    QCOMPARE(details(m, true), kDesignDetails);

    // A pick through the window's dispatch by objectName.
    pick(m, false, 9);
    // In the creation variant, ranged row 9 shows its special note, and the name is in buttonText
    // because the weapon is not owned.
    QCOMPARE(details(m, false), QStringLiteral("UltiGun|3k30+ 5|30|") + kUltiNote + QStringLiteral("|buttonText"));
    QCOMPARE(m.state().SelectedSS, qint16(9));
    pick(m, true, 0);
    // Entry 0 of the melee list shows red here, because in this window it is owned from the start.
    QCOMPARE(details(m, true), QStringLiteral("Nóż| 1k 4|1||red"));
}

// Each row presets the owned flag of the picked row and gives the expected detail line. The note
// for the same weapon can differ by variant, as the two UltiGun rows show.
void TestWeaponPanel::pickShowsDetails_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<bool>("melee");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("isOwned");
    QTest::addColumn<QString>("shown");

    const auto C = PanelVariant::Creation;
    const auto S = PanelVariant::Shop;
    // The expected notes for a weapon with both specials: one note after the other, each ending in
    // a space.
    const QString both = QStringLiteral("Przenoszenie ognia. Zadaje wszystkim przeciwnikom. ");
    QTest::newRow("melee flag False") << C << true << 0 << false << u"Nóż| 1k 4|1||buttonText"_s;
    QTest::newRow("melee flag True, owned") << S << true << 1 << true
                                            << u"Okuty kij| 1k 6|2|Można rzucać czary i atakować tą bronią. |red"_s;
    QTest::newRow("melee bonus dice") << C << true << 6 << false << u"Miecz|1k12+ 3|9||buttonText"_s;
    QTest::newRow("melee flag lower-case true") << C << true << 8 << false << u"Rysik Ślusarski| 1k 20|14||buttonText"_s;
    QTest::newRow("ranged all enemies") << S << false << 2 << false
                                        << u"Strzelba| 1k 10|5|Zadaje wszystkim przeciwnikom. |buttonText"_s;
    QTest::newRow("ranged overkill") << C << false << 3 << false << u"Karabin| 1k 12|7|Przenoszenie ognia. |buttonText"_s;
    QTest::newRow("ranged both, creation") << C << false << 4 << true << u"Działo| 2k 20|12|"_s + both + u"|red"_s;
    QTest::newRow("ranged both, shop") << S << false << 4 << false << u"Działo| 2k 20|12|"_s + both + u"|buttonText"_s;
    QTest::newRow("ranged other specials") << C << false << 6 << false << u"MultiBleed| 3k 8|10||buttonText"_s;
    QTest::newRow("UltiGun creation") << C << false << 9 << false
                                      << u"UltiGun|3k30+ 5|30|"_s + kUltiNote + u"|buttonText"_s;
    QTest::newRow("UltiGun shop") << S << false << 9 << true << u"UltiGun|3k30+ 5|30||red"_s;
}

void TestWeaponPanel::pickShowsDetails()
{
    QFETCH(PanelVariant, variant);
    QFETCH(bool, melee);
    QFETCH(int, row);
    QFETCH(bool, isOwned);
    QFETCH(QString, shown);

    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    PanelHost h(variant);
    h.loadWeapons(variant);
    // Set before the pick, so the name's colour shows ownership decided outside the panel, not a
    // purchase.
    owned(h, melee)[row] = isOwned;
    h.setPoints(3);
    pick(h, melee, row);
    QCOMPARE(details(h, melee), shown);
    QCOMPARE(selected(h, melee), qint16(row));
    // A pick in one half leaves the other half's design texts untouched.
    QCOMPARE(details(h, !melee), kDesignDetails);
    // Points were set to 3 and must still read '3': showing a weapon neither spends nor refunds.
    QCOMPARE(h.points(), QStringLiteral("3"));
}

void TestWeaponPanel::duplicateNamesResolveToFirst()
{
    // The second and third melee names repeat, and both ranged names repeat, to see which entry a
    // pick of a twin reaches.
    wd_->write(QStringLiteral("bron.cfg"),
               crlf(test::catalogueLines({QStringLiteral("Nóż"), QStringLiteral("Miecz"), QStringLiteral("Miecz")},
                                         {QStringLiteral("Łuk"), QStringLiteral("Łuk")})));
    PanelHost h(PanelVariant::Creation);
    h.loadWeapons(PanelVariant::Creation);
    QCOMPARE(h.at(QStringLiteral("LBronww")).items.size(), 3);
    h.setPoints(30);

    // Row 2 is the second Miecz, yet SelectedWW becomes 1: the panel resolves the picked text to
    // the first entry with that name.
    pick(h, true, 2);
    QCOMPARE(h.state.SelectedWW, qint16(1));
    QCOMPARE(h.at(QStringLiteral("BWcena")).text, QStringLiteral("11"));
    h.weapons.Kupww_Click();
    // The price 11 shown for Miecz comes off 30, leaving 19, and only row 1's owned flag is set.
    QCOMPARE(h.points(), QStringLiteral("19"));
    QCOMPARE(h.state.OwnedWW[1], true);
    QCOMPARE(h.state.OwnedWW[2], false);
    // Picking the second twin now shows the first, owned.
    pick(h, true, 2);
    QCOMPARE(colourOf(h, QStringLiteral("BWnazwa")), QStringLiteral("red"));

    // The same rule holds on the ranged side: the second Łuk resolves to row 0, priced 10.
    pick(h, false, 1);
    QCOMPARE(h.state.SelectedSS, qint16(0));
    QCOMPARE(h.at(QStringLiteral("BScena")).text, QStringLiteral("10"));
}

void TestWeaponPanel::emptyPickChangesNothing()
{
    // Row 1 of the melee list has an empty name.
    wd_->write(QStringLiteral("bron.cfg"),
               crlf(test::catalogueLines({QStringLiteral("Nóż"), QString(), QStringLiteral("Miecz")},
                                         {QStringLiteral("Łuk")})));
    PanelHost h(PanelVariant::Creation);
    h.loadWeapons(PanelVariant::Creation);
    QCOMPARE(h.at(QStringLiteral("LBronww")).items,
             (QStringList{QStringLiteral("Nóż"), QString(), QStringLiteral("Miecz")}));
    h.setPoints(30);

    pick(h, true, 1); // before any other pick: the design texts stay
    QCOMPARE(h.state.SelectedWW, qint16(0));
    QCOMPARE(details(h, true), kDesignDetails);

    // Miecz at row 2 is picked first, so that the empty pick after it has a selection to leave
    // alone.
    pick(h, true, 2);
    const QString shown = details(h, true);
    pick(h, true, 1);
    // The selection stays on row 2, and the labels keep Miecz's details.
    QCOMPARE(h.state.SelectedWW, qint16(2));
    QCOMPARE(details(h, true), shown);
    h.weapons.Kupww_Click(); // still buys the weapon picked before
    QCOMPARE(h.state.OwnedWW[2], true);
    QCOMPARE(h.state.OwnedWW[1], false);
    // Miecz costs 12 in this catalogue, so 30 leaves 18.
    QCOMPARE(h.points(), QStringLiteral("18"));

    pick(h, false, -1); // a list with nothing selected
    QCOMPARE(details(h, false), kDesignDetails);
}

// For each variant, a price exactly met is paid and one point short is refused with the points
// unchanged. Melee row 9 costs 20 and ranged row 8 costs 25; ranged row 1 costs 3, so 100 leaves
// 97.
void TestWeaponPanel::buyAtPrice_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<bool>("melee");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bought");
    QTest::addColumn<QString>("left");

    for (PanelVariant v : {PanelVariant::Creation, PanelVariant::Shop}) {
        // The variant's name prefixes each row tag; addRow takes a printf-style format, so the
        // name is passed as a byte string that stays alive for the call.
        const QByteArray n = test::variantName(v).toLatin1();
        QTest::addRow("%s melee, points = price", n.data()) << v << true << 9 << 20 << true << u"0"_s;
        QTest::addRow("%s melee, one below", n.data()) << v << true << 9 << 19 << false << u"19"_s;
        QTest::addRow("%s ranged, points = price", n.data()) << v << false << 8 << 25 << true << u"0"_s;
        QTest::addRow("%s ranged, one below", n.data()) << v << false << 8 << 24 << false << u"24"_s;
        QTest::addRow("%s ranged, plenty", n.data()) << v << false << 1 << 100 << true << u"97"_s;
    }
}

// A purchase never touches the selection or the detail texts, only the name's
// colour.
void TestWeaponPanel::buyAtPrice()
{
    QFETCH(PanelVariant, variant);
    QFETCH(bool, melee);
    QFETCH(int, row);
    QFETCH(int, points);
    QFETCH(bool, bought);
    QFETCH(QString, left);

    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    PanelHost h(variant);
    h.loadWeapons(variant);
    // Points are set as a number and read back as text through points().
    h.setPoints(points);
    pick(h, melee, row);
    QString shown = details(h, melee);
    buy(h, melee);
    QCOMPARE(h.points(), left);
    QCOMPARE(owned(h, melee)[row], bought);
    QCOMPARE(selected(h, melee), qint16(row));
    // After a purchase only the colour changes, from buttonText to red, so the expected line is
    // patched the same way.
    if (bought)
        shown.replace(QStringLiteral("|buttonText"), QStringLiteral("|red"));
    QCOMPARE(details(h, melee), shown);
    // No other flag in either array may change, which would catch a purchase booked to the wrong
    // row or the wrong half.
    for (int i = 0; i < 10; ++i) {
        if (i != row) {
            QCOMPARE(h.state.OwnedWW[i], false);
            QCOMPARE(h.state.OwnedSS[i], false);
        }
    }
}

void TestWeaponPanel::buyOwnedRefused_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::newRow("creation") << PanelVariant::Creation;
    QTest::newRow("shop") << PanelVariant::Shop;
}

void TestWeaponPanel::buyOwnedRefused()
{
    QFETCH(PanelVariant, variant);
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    PanelHost h(variant);
    h.loadWeapons(variant);
    // Row 5 of both halves is owned before the pick.
    h.state.OwnedWW[5] = true;
    h.state.OwnedSS[5] = true;
    h.setPoints(50);
    for (bool melee : {true, false}) {
        pick(h, melee, 5);
        buy(h, melee);
        // The points stay at 50 on both sides and the name shows red: a weapon already owned is
        // not charged again.
        QCOMPARE(h.points(), QStringLiteral("50"));
        QCOMPARE(owned(h, melee)[5], true);
        QCOMPARE(colourOf(h, half(melee).nazwa), QStringLiteral("red"));
    }
}

// A sale refunds the full price in the creation variant; in the shop variant, calling the sell
// handler changes nothing.
void TestWeaponPanel::sellCreationOnly()
{
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    {
        PanelHost h(PanelVariant::Creation);
        h.loadWeapons(PanelVariant::Creation);
        h.setPoints(20);
        pick(h, true, 7); // Kordelas Chaosu, 12
        h.weapons.Sprzedajww_Click(); // not owned: nothing
        QCOMPARE(h.points(), QStringLiteral("20"));
        h.weapons.Kupww_Click();
        QCOMPARE(h.points(), QStringLiteral("8"));
        h.weapons.Sprzedajww_Click();
        // Buying at 20 left 8, and the sale gives the whole 12 back. The flag clears, while the
        // details stay on Kordelas Chaosu in buttonText.
        QCOMPARE(h.points(), QStringLiteral("20"));
        QCOMPARE(h.state.OwnedWW[7], false);
        QCOMPARE(details(h, true), QStringLiteral("Kordelas Chaosu|2k8+ 2|12||buttonText"));
        QCOMPARE(h.state.SelectedWW, qint16(7));
        h.weapons.Sprzedajww_Click(); // sold already: nothing
        QCOMPARE(h.points(), QStringLiteral("20"));

        // Negative points do not stop a sale.
        pick(h, false, 3);
        // Karabin at row 3 costs 7, so 20 leaves 13; the points are then forced to -4.
        h.weapons.Kupss_Click();
        h.setPoints(-4);
        h.weapons.Sprzedajss_Click();
        // -4 plus the refund of 7 gives 3.
        QCOMPARE(h.points(), QStringLiteral("3"));
        QCOMPARE(h.state.OwnedSS[3], false);
    }
    {
        PanelHost h(PanelVariant::Shop);
        h.loadWeapons(PanelVariant::Shop);
        // Ownership is preset, so a sale would have something to refund.
        h.state.OwnedWW[7] = true;
        h.setPoints(5);
        pick(h, true, 7);
        // The handler is called directly, because the shop variant has no Sprzedajww control to
        // click.
        h.weapons.Sprzedajww_Click();
        QCOMPARE(h.points(), QStringLiteral("5"));
        QCOMPARE(h.state.OwnedWW[7], true);
        QCOMPARE(colourOf(h, QStringLiteral("BWnazwa")), QStringLiteral("red"));
    }
}

// Until the first pick the buttons act on entry 0 under the design texts.
void TestWeaponPanel::beforeAnyPickCreation()
{
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    // The hero file name and 12 starting points, as in creationWindowFills.
    wd_->write(QStringLiteral("makehro.cfg"), crlf({QStringLiteral("hero1.boh"), QStringLiteral("12")}));
    test::RecordingWindowManager windows;
    CTmheroModel m(windows);
    m.Form_Load();

    m.click(QStringLiteral("Kupww")); // weapon 0 is owned from the start
    m.click(QStringLiteral("Kupss"));
    // Both buy clicks were refused: the points stay at 12 and the design texts stay black, because
    // entry 0 of each list is already owned.
    QCOMPARE(m.at(QStringLiteral("Ile_jeszcze")).text, QStringLiteral("12"));
    QCOMPARE(details(m, true), kDesignDetails);

    m.click(QStringLiteral("Sprzedajww")); // Nóż, 1
    // Selling entry 0 refunds Nóż's price of 1, although the labels still show the design texts.
    QCOMPARE(m.at(QStringLiteral("Ile_jeszcze")).text, QStringLiteral("13"));
    QCOMPARE(m.state().OwnedWW[0], false);
    // Only the name's colour follows the sale, turning from black to buttonText; the texts stay as
    // designed.
    QCOMPARE(details(m, true), QStringLiteral("bron1|0|0|opis można rzucać czary|buttonText"));
    m.click(QStringLiteral("Sprzedajss")); // Łuk, 1
    QCOMPARE(m.at(QStringLiteral("Ile_jeszcze")).text, QStringLiteral("14"));
    QCOMPARE(m.state().OwnedSS[0], false);

    m.click(QStringLiteral("Kupww"));
    // Buying entry 0 back spends 1, leaving 13, and turns the design name red.
    QCOMPARE(m.at(QStringLiteral("Ile_jeszcze")).text, QStringLiteral("13"));
    QCOMPARE(m.state().OwnedWW[0], true);
    QCOMPARE(details(m, true), QStringLiteral("bron1|0|0|opis można rzucać czary|red"));
}

void TestWeaponPanel::beforeAnyPickShop()
{
    wd_->copyFixture(QStringLiteral("panels/bron.cfg"), QStringLiteral("bron.cfg"));
    PanelHost h(PanelVariant::Shop);
    h.loadWeapons(PanelVariant::Shop);
    // In the shop, entry 0 is not owned at the start, so this purchase goes through.
    h.setPoints(4);
    h.weapons.Kupss_Click(); // Łuk, 1
    QCOMPARE(h.points(), QStringLiteral("3"));
    QCOMPARE(h.state.OwnedSS[0], true);
    // Only the ranged name's colour changes; the melee half keeps its black design texts.
    QCOMPARE(details(h, false), QStringLiteral("bron1|0|0|opis można rzucać czary|red"));
    QCOMPARE(details(h, true), kDesignDetails);
}

// Both halves, in both variants.
void TestWeaponPanel::eleventhEntry_data()
{
    QTest::addColumn<PanelVariant>("variant");
    QTest::addColumn<bool>("melee");
    QTest::newRow("creation melee") << PanelVariant::Creation << true;
    QTest::newRow("creation ranged") << PanelVariant::Creation << false;
    QTest::newRow("shop melee") << PanelVariant::Shop << true;
    QTest::newRow("shop ranged") << PanelVariant::Shop << false;
}

// The hero file has no flag for an eleventh weapon: it can be looked at, but
// neither bought nor sold.
void TestWeaponPanel::eleventhEntry()
{
    QFETCH(PanelVariant, variant);
    QFETCH(bool, melee);

    // Each fixture list gets one more name, giving eleven rows against ten owned flags.
    QStringList melee11 = kMelee, ranged11 = kRanged;
    melee11 << QStringLiteral("Jedenasty");
    ranged11 << QStringLiteral("Jedenasta");
    wd_->write(QStringLiteral("bron.cfg"), crlf(test::catalogueLines(melee11, ranged11)));
    PanelHost h(variant);
    h.loadWeapons(variant);
    QCOMPARE(h.at(half(melee).list).items.size(), 11);
    h.setPoints(100);

    // Row 10 can be picked and selected; its details come from the catalogue, with a price of 20.
    pick(h, melee, 10);
    QCOMPARE(selected(h, melee), qint16(10));
    QCOMPARE(details(h, melee), (melee ? QStringLiteral("Jedenasty") : QStringLiteral("Jedenasta")) +
                                    QStringLiteral("| 1k 6|20||buttonText"));
    // With 100 points, neither the buy nor the sell moves the points or sets any of the ten flags.
    buy(h, melee);
    sell(h, melee);
    QCOMPARE(h.points(), QStringLiteral("100"));
    QCOMPARE(colourOf(h, half(melee).nazwa), QStringLiteral("buttonText"));
    QCOMPARE(owned(h, melee), (std::array<bool, 10>{}));

    // Row 9 still trades normally: its price of 19 takes 100 to 81.
    pick(h, melee, 9);
    buy(h, melee);
    QCOMPARE(h.points(), QStringLiteral("81"));
    QCOMPARE(owned(h, melee)[9], true);
}

// An empty list still has entry 0 behind its buttons: an empty weapon at 0.
void TestWeaponPanel::emptyList()
{
    // An empty melee list beside a ranged list with one entry.
    wd_->write(QStringLiteral("bron.cfg"), crlf(test::catalogueLines({}, {QStringLiteral("Łuk")})));
    PanelHost h(PanelVariant::Shop);
    h.loadWeapons(PanelVariant::Shop);
    QCOMPARE(h.at(QStringLiteral("LBronww")).items, QStringList());
    QCOMPARE(h.at(QStringLiteral("Lbronss")).items, QStringList{QStringLiteral("Łuk")});
    // Zero points, so any price above 0 would be refused.
    h.setPoints(0);
    pick(h, true, 0);
    QCOMPARE(details(h, true), kDesignDetails);
    // The buy goes through at no cost: the points stay at 0 and OwnedWW[0] becomes true.
    h.weapons.Kupww_Click();
    QCOMPARE(h.points(), QStringLiteral("0"));
    QCOMPARE(h.state.OwnedWW[0], true);
}

// Creates only a QCoreApplication: these tests drive models and the host, not widgets.
QTEST_GUILESS_MAIN(TestWeaponPanel)
#include "tst_weaponpanel.moc"
