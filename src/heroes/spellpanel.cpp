/*
 * Lays out and runs the spell and special-item panel that the creation window and the shop share.
 * The constructor registers handlers for the Czarn and Spec arrays on the host. layOut takes
 * names, prices and enabled states from the vocabulary, and effect texts and tooltips from the two
 * local tables. Both handlers end in toggle, which moves points between the Ile_jeszcze caption
 * and the row's price caption and flips the matching flag of the shared PurchaseState. Prices are
 * read back from the shown captions, so layOut must run before any click.
 */
#include "heroes/spellpanel.h"

#include "catalogues/vocabulary.h"
#include "shell/formmodel.h"

namespace pel {
namespace {

// The effect texts of the ten spells, in the order of SpellBought; names,
// prices and which can be bought come from the vocabulary.
struct EffectRow {
    const char* effect; // marked for the translations, shown through tr
    // Colour of the effect label: green, purple and black match the legend labels that layOut
    // sets.
    Colour effectColour;
};

// Green spells work on the game board only, which this program does not run:
// they are shown but cannot be bought.
const EffectRow kSpells[10] = {
    {QT_TRANSLATE_NOOP("Panels", "za 1 PM odzyskujesz k6 wytrzymałości"), Colour::buttonText()},
    {QT_TRANSLATE_NOOP("Panels", "za 2 PM zadaje 3k6 jednemu wrogowi"), SpellPanel::kPurple},
    {QT_TRANSLATE_NOOP("Panels", "za 2+** PM zadaje 3k6 + ** wszystkim"), SpellPanel::kPurple},
    {QT_TRANSLATE_NOOP("Panels", "za 4 PM zadaje 2k30 jednemu wrogowi"), SpellPanel::kPurple},
    {QT_TRANSLATE_NOOP("Panels", "za 3 PM powstrzymuje  leczenie na k3 tury"), SpellPanel::kGreen},
    {QT_TRANSLATE_NOOP("Panels", "za 1-12 PM przyzywa potwora na wybrane przec Ciebie, nie zajęte miejsce"),
     SpellPanel::kGreen},
    {QT_TRANSLATE_NOOP("Panels", "za 2 PM  zwiększa pancerz o k8 na 2k6 r "), SpellPanel::kPurple},
    {QT_TRANSLATE_NOOP("Panels", "za 4 PM najbliższy atak nic Ci nie robi"), SpellPanel::kPurple},
    {QT_TRANSLATE_NOOP("Panels", "za 3 PM przenosisz się do 3 pól dalej"), SpellPanel::kGreen},
    {QT_TRANSLATE_NOOP("Panels", "za 3 PM zwiększa inicjatywę o +k6"), Colour::black()},
};

// The special items' tooltips, in the order of SpecialBought; the shop's
// differs where its price does. Marked for the translations, shown through tr.
struct TipRow {
    const char* creationTip;
    // Null where the shop's tooltip is the same as at creation; layOut then falls back to
    // creationTip.
    const char* shopTip;
};

const TipRow kSpecials[4] = {
    {QT_TRANSLATE_NOOP("Panels", "Cena 1. Zwiększa obrażenia zadawane przez granat o 8"),
     QT_TRANSLATE_NOOP("Panels", "Cena 7. Zwiększa obrażenia zadawane przez granat o 8")},
    {QT_TRANSLATE_NOOP("Panels", "Cena 1. Jeśli wygrasz inicjatywę z graczem masz 50% szans na to, że zaskoczysz "
                                 "go - nie będziesz musiał podchodzić do niego, aby go zaatakować bronią do walki wręcz"),
     nullptr},
    {QT_TRANSLATE_NOOP("Panels", "Cena 1. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o 1k3"),
     QT_TRANSLATE_NOOP("Panels", "Cena 9. Każde trafienie z broni palnej zmniejsza pancerz przeciwnika o k3")},
    {QT_TRANSLATE_NOOP("Panels", "Cena 2. Sam wybierasz sobie nagrod( w zakresie +1 do +4 od numeru potwora)"), nullptr},
};

} // namespace

// The handlers capture this, so the panel has to stay at its address for as long as the host can
// dispatch clicks to it.
SpellPanel::SpellPanel(FormModel& host, PurchaseState& state, PanelVariant variant)
    : host_(host), state_(state), variant_(variant)
{
    host_.onClickEach(QStringLiteral("Czarn"), [this](int index) { Czarn_Click(index); });
    host_.onClickEach(QStringLiteral("Spec"), [this](int index) { Spec_Click(index); });
}

void SpellPanel::layOut()
{
    const bool creation = variant_ == PanelVariant::Creation;
    host_.ctl(QStringLiteral("Label4"), 1).text = tr("Czary");
    host_.ctl(QStringLiteral("Label11"), 0).text = tr("Nazwa");
    host_.ctl(QStringLiteral("Label11"), 2).text = tr("Cena");
    host_.ctl(QStringLiteral("Label11"), 1).text = tr("Opis");
    for (int i = 0; i < 10; ++i) {
        const EffectRow& row = kSpells[i];
        const SpellId id = SpellId(i);
        Control& name = host_.ctl(QStringLiteral("Czarn"), i);
        name.text = shownPanelName(id);
        // A disabled name cannot be bought; toggle checks this again before it charges anything.
        name.enabled = rowOf(id).buyable;
        name.colour = Colour::buttonText();
        host_.ctl(QStringLiteral("czarc"), i).text = QString::number(rowOf(id).price);
        Control& effect = host_.ctl(QStringLiteral("Label13"), i);
        effect.text = tr(row.effect);
        effect.colour = row.effectColour;
    }
    Control& board = host_.ctl(QStringLiteral("Label12"));
    board.text = tr("Czar do rzucenia tylko na planszy");
    board.colour = kGreen;
    Control& fight = host_.ctl(QStringLiteral("Label10"), 1);
    fight.text = tr("Czar do rzucenia tylko podczas walki");
    fight.colour = kPurple;
    Control& always = host_.ctl(QStringLiteral("Label10"), 0);
    always.text = tr("Czar do rzucenia zawsze");
    always.colour = Colour::black();

    host_.ctl(QStringLiteral("Label4"), 2).text = tr("Wyposażenie dodatkowe");
    for (int i = 0; i < 4; ++i) {
        const TipRow& row = kSpecials[i];
        const SpecialItemRow& item = rowOf(SpecialItemId(i));
        Control& name = host_.ctl(QStringLiteral("Spec"), i);
        name.text = shownName(item.id);
        name.enabled = item.buyable;
        name.colour = Colour::buttonText();
        // The shop shows its own tooltip only where one exists; items 1 and 3 have null there and
        // keep the creation text.
        name.toolTip = tr(creation || !row.shopTip ? row.creationTip : row.shopTip);
        Control& price = host_.ctl(QStringLiteral("Speccena"), i);
        // This caption is what toggle charges, so the variant decides the price. Item 0 costs its
        // creationPrice at creation and its shopPrice in the shop.
        price.text = QString::number(creation ? item.creationPrice : item.shopPrice);
        price.colour = kBrown;
    }
}

// p is the points caption and c the row's price caption. An unbought entry with p >= c leaves p -
// c, sets the flag and paints the name red. A bought entry is refunded only at creation. Example:
// with p = 5 and c = 2, one click leaves 3, and a second click at creation restores 5.
void SpellPanel::toggle(const QString& nameArray, const QString& priceArray, int index, bool& bought)
{
    // A disabled name takes no clicks in the window; keep it that way here.
    if (!host_.at(nameArray, index).enabled)
        return;
    const qint64 p = Points::read(host_);
    const qint64 c = Points::captionNumber(host_, FormModel::itemName(priceArray, index));
    if (bought) {
        if (variant_ != PanelVariant::Creation)
            return;
        Points::write(host_, p + c);
        bought = false;
        host_.ctl(nameArray, index).colour = Colour::buttonText();
        return;
    }
    // With too few points the click is ignored and no message is shown.
    if (p < c)
        return;
    Points::write(host_, p - c);
    bought = true;
    host_.ctl(nameArray, index).colour = Colour::red();
}

void SpellPanel::Czarn_Click(int Index)
{
    // Bounds check before indexing the ten SpellBought flags.
    if (Index < 0 || Index >= 10)
        return;
    toggle(QStringLiteral("Czarn"), QStringLiteral("czarc"), Index, state_.SpellBought[Index]);
}

void SpellPanel::Spec_Click(int Index)
{
    // Bounds check before indexing the four SpecialBought flags.
    if (Index < 0 || Index >= 4)
        return;
    toggle(QStringLiteral("Spec"), QStringLiteral("Speccena"), Index, state_.SpecialBought[Index]);
}

} // namespace pel
