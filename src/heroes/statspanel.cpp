/*
 * Lays out and runs the statistics panel shared by the creation window and the shop. It has seven
 * rows of level captions, each with a "+" and, at creation, a "--", plus a grenade counter and an
 * ammunition counter. A row's level is kept in PurchaseState::StatLevel and shown by painting that
 * level's caption red; MarkStatUp and MarkStatDown move the mark. Every purchase reads the
 * Ile_jeszcze points, checks the price and the row's maximum, changes the level or counter, and
 * writes the points back. The level captions hold the statistic's values, which the host reads
 * through levelLabel when it saves.
 */
#include "heroes/statspanel.h"

#include "catalogues/vocabulary.h"
#include "shell/formmodel.h"

#include <array>

namespace pel {
namespace {

// The damage modifier's levels are dice, with the Polish die's letter "k":
// they go through the translations like every other die.
constexpr int kModifierRow = 5;
// Indexed by level - 1 of row 5. Its five entries match the five captions of that row in
// levelCaptions, and layOut shows these translated ones in their place.
constexpr const char* kModifierLevels[] = {
    //: dice levels of the damage modifier ("k" is the die)
    QT_TRANSLATE_NOOP("Panels", "+k4"), QT_TRANSLATE_NOOP("Panels", "+k6"), QT_TRANSLATE_NOOP("Panels", "+k6+2"),
    QT_TRANSLATE_NOOP("Panels", "+2k6"), QT_TRANSLATE_NOOP("Panels", "+2k6+3")};

// Row r lists the captions of levels 1 to n of statistic r, and layOut creates one label per
// entry: for example 12 for row 0 and 5 for row 4.
const std::array<QStringList, 7>& levelCaptions()
{
    static const std::array<QStringList, 7> captions{{
        {QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("18"), QStringLiteral("21"), QStringLiteral("24"),
         QStringLiteral("27"), QStringLiteral("30"), QStringLiteral("34"), QStringLiteral("38"), QStringLiteral("42"),
         QStringLiteral("46"), QStringLiteral("50")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
         QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
         QStringLiteral("10")},
        {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("11"),
         QStringLiteral("14"), QStringLiteral("17"), QStringLiteral("20")},
        {QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("16"), QStringLiteral("20"),
         QStringLiteral("24"), QStringLiteral("29"), QStringLiteral("34")},
        {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("10")},
        {QStringLiteral("+k4"), QStringLiteral("+k6"), QStringLiteral("+k6+2"), QStringLiteral("+2k6"),
         QStringLiteral("+2k6+3")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8"),
         QStringLiteral("12")},
    }};
    return captions;
}

const QStringList& statNames()
{
    // Built once, on the first call, so tr uses the translations installed at that moment; a later
    // change of language does not reach these names.
    static const QStringList names{
        StatsPanel::tr("Wytrzymałość"), StatsPanel::tr("Pancerz"),     StatsPanel::tr("Moc"),
        StatsPanel::tr("Szybkość"),     StatsPanel::tr("Regeneracja"), StatsPanel::tr("Modyfikator Obrażeń"),
        StatsPanel::tr("Wcielenia"),
    };
    return names;
}

const QStringList& statTips()
{
    // Built once on the first call, like the names above.
    static const QStringList tips{
        StatsPanel::tr("Wytrzymałość określa jak duże obrażenia zniesiesz, zanim zginiesz"),
        StatsPanel::tr("Pancerz określa wielkość obrażeń, które absorbuje Twoja skóra i ubiór"),
        StatsPanel::tr("Moc jest potrzebna do rzucania czarów. W czasie gry używa się Punktów Magii, aby rzucać "
                       "zaklęcia. Są one równe Mocy i regenerują się do jej poziomu ( co turę odnawia się ilość "
                       "równa regeneracji)"),
        StatsPanel::tr("Szybkość określa inicjatywę w walce"),
        StatsPanel::tr("Regeneracja określa ilość wytrzymałości i punktów magii, które regenerują się co turę"),
        StatsPanel::tr("Modyfikator Obrażeń(MO) określa siłę postaci - wpływa bezpośrednio na obrażenia zadawane w "
                       "walce wręcz."),
        StatsPanel::tr("Ilość wcieleń - jeśli zginiesz więcej razy niż wynosi ich ilość - przegrywasz grę! Koszt : 2"),
    };
    return tips;
}

constexpr qint64 kCounterMax = 32767; // the hero file keeps each counter in 16 bits

} // namespace

StatsPanel::StatsPanel(FormModel& host, PurchaseState& state, PanelVariant variant)
    : host_(host), state_(state), variant_(variant)
{
    // Each panel names its own controls' handlers in its host's table, so the
    // creation window and the shop share them; only creation takes points back.
    host_.onClickEach(QStringLiteral("PLUS"), [this](int index) { PLUS_Click(index); });
    // MINUS is registered only at creation, and MINUS_Click checks the variant again.
    if (variant_ == PanelVariant::Creation)
        host_.onClickEach(QStringLiteral("MINUS"), [this](int index) { MINUS_Click(index); });
}

QString StatsPanel::levelLabel(int row, int level)
{
    // Items of the arrays stat1 to stat7, counted from 0. Row 0, level 1 gives item 0 of stat1;
    // row 4, level 5 gives item 4 of stat5.
    return FormModel::itemName(QStringLiteral("stat") + QString::number(row + 1), level - 1);
}

// The value shown for the row's current level.
QString StatsPanel::levelCaption(int row) const { return host_.at(levelLabel(row, state_.StatLevel[row])).text; }

qint64 StatsPanel::counter(const FormModel& host, int which)
{
    // which is 0 for the grenades and 1 for the ammunition rounds, both kept only as captions of
    // wyp.
    return Points::captionNumber(host, FormModel::itemName(QStringLiteral("wyp"), which));
}

void StatsPanel::layOut()
{
    const bool creation = variant_ == PanelVariant::Creation;
    host_.ctl(QStringLiteral("Label4"), 0).text = tr("Rozwijanie statystyk:");
    for (int row = 0; row < 7; ++row) {
        Control& name = host_.ctl(QStringLiteral("Label5"), row);
        name.text = statNames()[row];
        name.toolTip = statTips()[row];
        const QStringList& captions = levelCaptions()[row];
        for (int k = 0; k < captions.size(); ++k) {
            Control& level = host_.ctl(levelLabel(row, k + 1));
            level.text = row == kModifierRow ? tr(kModifierLevels[k]) : captions[k];
            // Level 1 is marked as current at layout: red at creation, black in the shop, where
            // readHero later paints the hero's own levels red.
            level.colour = k > 0 ? Colour::buttonText() : (creation ? Colour::red() : Colour::black());
        }
    }
    // Indexes 0 to 6 are the seven rows, and 7 and 8 the two counters. In the shop the "+" of row
    // 6 gets no caption, since PLUS_Click raises that row only at creation.
    for (int i = 0; i <= 8; ++i) {
        if (creation)
            host_.ctl(QStringLiteral("MINUS"), i).text = QStringLiteral("--");
        if (creation || i != 6)
            host_.ctl(QStringLiteral("PLUS"), i).text = QStringLiteral("+");
    }
    // Design values for the shop's three akt captions; readHero overwrites them with the hero's
    // values.
    if (!creation) {
        for (int i = 0; i < 3; ++i) {
            Control& akt = host_.ctl(QStringLiteral("akt"), i);
            akt.text = QStringLiteral("50");
            akt.colour = Colour::rgb(0, 128, 0);
        }
    }
    Control& grenade = host_.ctl(QStringLiteral("Label17"));
    grenade.text = shownName(FightItemId::Granat);
    grenade.toolTip = tr(
        "Cena 1. Zadaje k30 wszystkim przeciwnikom ( jesli rzucisz 1 - zadaje tobie). Jednorazowego uzytku");
    Control& ammo = host_.ctl(QStringLiteral("ammo"));
    ammo.text = QStringLiteral("10 x ammo +k6");
    ammo.toolTip = tr("Cena 1. 10 sztuk wyśmienitej amunicji (+k6 do każdego strzału)");
    // Both counters start at 0 and are read back through captionNumber.
    host_.ctl(QStringLiteral("wyp"), 0).text = QStringLiteral("0");
    host_.ctl(QStringLiteral("wyp"), 1).text = QStringLiteral("0");
}

// Returns whether the caption was raised; the caller charges the point only in that case.
bool StatsPanel::raiseCounter(int which, int step)
{
    const qint64 now = counter(host_, which);
    // Past 32767 the hero file could not keep the counter: the click is
    // refused like any other purchase the rules do not allow.
    if (now + step > kCounterMax)
        return false;
    host_.ctl(QStringLiteral("wyp"), which).text = QString::number(now + step);
    return true;
}

// One click buys one step. A counter step costs 1 point and gives 1 grenade or 10 rounds, a level
// of row 6 costs 2 and only at creation, and any other level costs levelPrice(). Example: with p =
// 3 and 20 rounds, index 8 leaves 30 rounds and 2 points.
void StatsPanel::PLUS_Click(int Index)
{
    const qint64 p = Points::read(host_);
    // With no points left nothing can be bought, whatever its price.
    if (p <= 0)
        return;
    if (Index == 7 || Index == 8) {
        if (raiseCounter(Index - 7, Index == 7 ? 1 : 10))
            Points::write(host_, p - 1);
        return;
    }
    if (Index == 6) {
        // p > 1 makes sure the 2-point price fits.
        if (variant_ == PanelVariant::Creation && p > 1 && state_.StatLevel[6] < state_.StatMax[6]) {
            ++state_.StatLevel[6];
            MarkStatUp(6);
            Points::write(host_, p - 2);
        }
        return;
    }
    if (Index < 0 || Index > 5)
        return;
    // A row at its StatMax takes no further levels. StatLevel is raised before MarkStatUp, which
    // reads it.
    if (p >= levelPrice() && state_.StatLevel[Index] < state_.StatMax[Index]) {
        ++state_.StatLevel[Index];
        MarkStatUp(Index);
        Points::write(host_, p - levelPrice());
    }
}

// At creation, undoes one step of PLUS_Click and refunds the same price: 1 point for a counter
// step or a level, 2 for a level of row 6.
void StatsPanel::MINUS_Click(int Index)
{
    if (variant_ != PanelVariant::Creation)
        return;
    const qint64 p = Points::read(host_);
    if (Index == 7 || Index == 8) {
        const int which = Index - 7;
        const qint64 now = counter(host_, which);
        if (now > 0) {
            host_.ctl(QStringLiteral("wyp"), which).text = QString::number(now - (Index == 7 ? 1 : 10));
            Points::write(host_, p + 1);
        }
        return;
    }
    if (Index < 0 || Index > 6)
        return;
    // Level 1 is the floor; a row already at it gives nothing back.
    if (state_.StatLevel[Index] > 1) {
        --state_.StatLevel[Index];
        MarkStatDown(Index);
        Points::write(host_, p + (Index == 6 ? 2 : 1));
    }
}

// Called after the increment. It returns the previous level's caption to the plain colour and
// paints the new one red; level 1 has no level below it, hence the check.
void StatsPanel::MarkStatUp(int row)
{
    const int level = state_.StatLevel[row];
    if (level >= 2)
        host_.ctl(levelLabel(row, level - 1)).colour = Colour::buttonText();
    host_.ctl(levelLabel(row, level)).colour = Colour::red();
}

// Called after the decrement: the level above loses the red mark and the new current level gets
// it.
void StatsPanel::MarkStatDown(int row)
{
    const int level = state_.StatLevel[row];
    host_.ctl(levelLabel(row, level + 1)).colour = Colour::buttonText();
    host_.ctl(levelLabel(row, level)).colour = Colour::red();
}

} // namespace pel
