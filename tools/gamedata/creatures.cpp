// The 45 monsters' looks and the painters of the eight body plans. Every
// body is drawn around (0, 0) with its feet near y = 90.

#include "creatureparts.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace pel::gamedata {
namespace {

using namespace parts;

// Converts a packed 0xRRGGBB value to a colour. QColor::fromRgb ignores the alpha byte, so table
// entries with a zero top byte still come out opaque.
QColor rgb(QRgb c) { return QColor::fromRgb(c); }

// One look per monster number, in catalogue order.
const std::array<Look, 45>& looks()
{
    using B = Body;
    using H = Held;
    using S = Scene;
    // Built once on first use and kept for the life of the program. Each row holds the body plan,
    // then the packed skin, belly, accent and eye colours, then the eye count, flags, held item
    // and scene. Some rows add two trailing numbers, which are read as `parts` and `size`. An eye
    // count of 0 gives the glowing visor bar from eyesAt.
    static const std::array<Look, 45> table{{
        {B::Quadruped, 0x8a7f74, 0xc9b8a6, 0xe8a0a8, 0x200000, 2, EarsRound | Tail | Whiskers, H::None, S::Cellar},
        {B::Bat, 0x4a3a36, 0x7d6659, 0x2d1f1c, 0xffd23a, 2, EarsPointed | Fangs, H::None, S::Cellar},
        {B::Biped, 0x6f9a3c, 0xa8c47a, 0x5a3d28, 0xfff07a, 2, EarsPointed | Hunch, H::Dagger, S::Cellar, 0, 0.8},
        {B::Insect, 0x2f4a44, 0x4f7a6e, 0x1a2a26, 0xff5030, 2, Horns | Shell, H::None, S::Cellar, 6},
        {B::Toad, 0x7b8a3a, 0xc8c878, 0x4a5a22, 0xffb020, 2, Spots, H::None, S::Swamp},
        {B::Quadruped, 0x8d8f94, 0xc8cacc, 0x55575c, 0xffcc33, 2, EarsPointed | Tail | Fangs, H::None, S::Forest},
        {B::Biped, 0xa0522d, 0xd08a5a, 0x6e6e6e, 0xffee55, 2, Horns | Tail, H::Pick, S::Cellar, 0, 0.75},
        {B::Biped, 0x4e7a3a, 0x7fa060, 0x6b4a2a, 0xff6a00, 2, EarsPointed | Tusks | Hair, H::Club, S::Forest, 0, 1.1},
        {B::Insect, 0xe8c020, 0xf5e070, 0x1a1a1a, 0x111111, 2, InsectWings | Stripes | Stinger, H::None, S::Forest, 6},
        {B::Insect, 0x6e4a2a, 0xa0784a, 0xf0f0f0, 0x101010, 4, Cross | Fangs, H::None, S::Forest, 8},
        {B::Biped, 0x6b7d3a, 0x98a862, 0x5a4632, 0xff3020, 2, Tusks | EarsPointed, H::Bow, S::Forest},
        {B::Quadruped, 0x5a3d26, 0x8a6646, 0x2e1e12, 0x200800, 2, EarsRound | Claws | Fangs, H::None, S::Cellar, 0, 1.15},
        {B::Bat, 0x7a6a8a, 0xe0c0a8, 0x4a3a5a, 0xffe060, 2, Feathers | Hair | Claws, H::None, S::Mountain},
        {B::Biped, 0xe8e0c8, 0xf5f0e0, 0x7a6a50, 0xff4020, 2, Bones | Shield, H::Sword, S::Crypt},
        {B::Biped, 0xc8a070, 0xe0c090, 0x6b4a2a, 0x2a1a0a, 2, Horns | Hair, H::Club, S::Mountain, 0, 1.15},
        {B::Insect, 0xa8a040, 0xd0c878, 0x6a5a20, 0x302000, 2, InsectWings | Stripes, H::None, S::Desert, 6},
        {B::Biped, 0xc8a050, 0xe8d090, 0x6a4a2a, 0xff3010, 2, Snout | EarsRound | Spots | Fangs, H::Spear, S::Desert},
        {B::Biped, 0x6a3a1e, 0x9a6040, 0xc0c0c0, 0xff2a00, 2, BullHorns | Snout, H::Axe, S::Desert, 0, 1.15},
        {B::Ghost, 0x9ac878, 0xd8f0b8, 0x3a5a30, 0xf0ff40, 2, Claws, H::None, S::Swamp},
        {B::Biped, 0x3f8a4a, 0x9ad06a, 0x7a5a2a, 0xffd000, 2, Snout | Tail | Spikes, H::Spear, S::Swamp},
        {B::Biped, 0xb8683a, 0xd89060, 0x7a4020, 0x40e0ff, 2, Blocky, H::None, S::Desert, 0, 1.15},
        {B::Bat, 0xc8302a, 0xf07050, 0x501010, 0xffff60, 2, Horns | Tail, H::None, S::Lava},
        {B::Biped, 0x9aa8b0, 0xc8d0d0, 0x4a5058, 0xc0ff40, 2, Hunch | Claws | Fangs | Hair, H::None, S::Crypt},
        {B::Dragon, 0x2a8a8a, 0x9ad8c0, 0x145050, 0xffe020, 2, Wings | Tail | Spikes | Stinger, H::None, S::Mountain, 0,
         0.95},
        {B::Quadruped, 0x9ab040, 0xd8e080, 0xc02020, 0xff0000, 2, Spikes | Tail | Crown | Fangs, H::None, S::Desert},
        {B::Biped, 0x4a3a6a, 0x7a6a9a, 0x1a1a2a, 0xff60ff, 2, EarsPointed | Hair | Cape, H::Bow, S::Forest},
        {B::Biped, 0xd8a888, 0xf0c8a8, 0x6a4a2a, 0x2060ff, 1, Hair, H::Club, S::Mountain, 0, 1.2},
        {B::Biped, 0x7a5a3a, 0xb08a60, 0x3a2a1a, 0xff2020, 2, Snout | EarsRound | Tail | Whiskers | Hunch, H::Dagger,
         S::Cellar},
        {B::Biped, 0xd8d0b8, 0xece4d0, 0x5a4a30, 0x40ff80, 2, Bones, H::Bow, S::Crypt},
        {B::Biped, 0x7a8088, 0xa0a8b0, 0x4a4a50, 0xffa020, 2, Spikes | Tusks | Hunch, H::Club, S::Mountain, 0, 1.2},
        {B::Quadruped, 0xd07a2a, 0xf0b060, 0x8a2a1a, 0x40ff40, 2, Mane | Wings | Stinger | Fangs, H::None, S::Desert},
        {B::Biped, 0x4a4a52, 0x7a7a82, 0x2a2a30, 0xffe000, 2, Snout | EarsPointed | Claws | Fangs | Hair, H::None,
         S::Forest},
        {B::Biped, 0x6a7a8a, 0x9aaab8, 0x3a4450, 0xff3000, 1, Blocky | Rivets, H::None, S::Mountain, 0, 1.2},
        {B::Insect, 0x6a2a8a, 0xa060c0, 0x1a0a20, 0xff2020, 2, InsectWings | Stripes | Stinger, H::None, S::Void, 6},
        {B::Bat, 0xff7a1a, 0xffc040, 0xa02000, 0xffff80, 2, Horns | Tail | Flames, H::None, S::Lava},
        {B::Hydra, 0x3a7a3a, 0x9ac870, 0x1a3a1a, 0xffe020, 2, Fangs | Spikes, H::None, S::Swamp, 5},
        {B::Biped, 0x2a2a30, 0x50505a, 0x8a1010, 0xff1010, 0, Helmet | Cape | Shield, H::Sword, S::Crypt},
        {B::Biped, 0xc8c0a0, 0xe0d8b8, 0x8a2020, 0x30ffff, 2, Bones | Helmet | Shield, H::Spear, S::Crypt},
        {B::Dragon, 0x2a8a2a, 0xb8e070, 0x104a10, 0xff3000, 2, Wings | Tail | Spikes | Horns, H::None, S::Mountain, 0,
         1.05},
        {B::Ghost, 0x2a203a, 0x4a3a6a, 0x0a0810, 0xa0ffff, 2, Claws, H::None, S::Void},
        {B::Biped, 0x6a1a1a, 0xa03a2a, 0x2a0a0a, 0xffd000, 2, Horns | Wings | Tail | Claws, H::Axe, S::Lava},
        {B::Dragon, 0xb82a1a, 0xf0a040, 0x5a0a0a, 0xffff40, 2, Wings | Tail | Spikes | Horns | Flames, H::None,
         S::Lava, 0, 1.1},
        {B::Biped, 0xe0dccc, 0x4a2a6a, 0x2a1040, 0x40ff60, 2, Bones | Robe | Crown | Aura, H::Staff, S::Void},
        {B::Biped, 0xb08a30, 0x6a4a1a, 0x3a1040, 0xff2000, 0, Helmet | Shield | Spikes, H::Spear, S::Throne},
        {B::Biped, 0x2a2232, 0x4a3a5a, 0xa00a1a, 0xff2000, 2, Crown | Cape | Aura | Horns | Spikes, H::Sword,
         S::Throne, 0, 1.3},
    }};
    return table;
}

// Painted back to front: glow, wings, cape and tail first, then long weapons, legs, arms, torso
// and hands, then short weapons, the shield, and finally the head and its features, so later parts
// cover earlier ones.
void paintBiped(QPainter& p, const Look& l, const Ink& ink)
{
    const bool blocky = l.f & Blocky;
    const bool robe = l.f & Robe;
    const bool bones = l.f & Bones;
    // A hunch of 10 moves the head to (10, -48) and the shoulders right and down by 10. The torso
    // moves by half that amount.
    const double hunch = (l.f & Hunch) ? 10 : 0;
    const QPointF head(hunch, -58 + hunch);
    // The hands are fixed points. Arms, weapons, claws and the shield all hang from them, so
    // changing these moves all of those together.
    const QPointF hand(55, 28), offHand(-55, 28);

    if (l.f & Aura)
        aura(p, QPointF(0, -10), 125, ink.eye);
    if (l.f & Wings) {
        batWing(p, ink, QPointF(-15, -25), -1, 95, false);
        batWing(p, ink, QPointF(15, -25), 1, 95, false);
    }
    if (l.f & Cape) {
        setFill(p, ink.accent, ink);
        p.drawPolygon(QPolygonF{{-34, -38}, {34, -38}, {62, 92}, {-62, 92}});
    }
    // The tail runs from the lower back out to the right. It ends in a spade only when the
    // creature also has Horns.
    if (l.f & Tail)
        tailCurve(p, ink, QPointF(10, 45), QPointF(75, 90), QPointF(85, 30), 8, l.body == Body::Biped && (l.f & Horns));
    // Spears and staffs are drawn before the arms, so their long shafts pass behind the arm and
    // the hand gripping them.
    if (l.held == Held::Spear || l.held == Held::Staff)
        weapon(p, ink, l.held, hand, offHand);

    // legs
    if (!robe) {
        for (double s : {-1.0, 1.0}) {
            // Skeleton legs keep the pale skin colour. Other legs are darkened by 115 to set them
            // behind the torso.
            setFill(p, bones ? ink.skin : ink.skin.darker(115), ink);
            p.drawRoundedRect(QRectF(s * 20 - 11, 35, 22, 50), 8, 8);
            setFill(p, ink.accent.darker(110), ink);
            p.drawEllipse(QPointF(s * 24, 86), 16, 8);
        }
    }
    // arms
    for (double s : {-1.0, 1.0}) {
        // Shoulders sit at ±34, shifted by the hunch, and each arm runs to the hand on its own
        // side.
        const QPointF shoulder(s * 34 + hunch, -22 + hunch);
        const QPointF h = s > 0 ? hand : offHand;
        // Arms use the double-stroke outline: 19 px under 15 px, or 11 px under 7 px for
        // skeletons. Robed figures get belly-coloured sleeves.
        p.setPen(QPen(ink.line, bones ? 11 : 19, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, h);
        p.setPen(QPen(robe ? ink.belly : ink.skin, bones ? 7 : 15, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, h);
    }
    // torso
    if (robe) {
        // The robe branch comes before the blocky one, so a robe replaces any blocky torso. No
        // legs are drawn under a robe either.
        setFill(p, ink.belly, ink);
        p.drawPolygon(QPolygonF{{-28, -38}, {28, -38}, {52, 90}, {-52, 90}});
        p.setPen(QPen(ink.accent, 3));
        p.drawLine(QPointF(0, -30), QPointF(0, 88));
    } else if (blocky) {
        setFill(p, ink.skin, ink, 3);
        // The blocky torso is an 80 px square with a 48×44 belly panel inset.
        p.drawRect(QRectF(-40, -40, 80, 80));
        setFill(p, ink.belly, ink, 2);
        p.drawRect(QRectF(-24, -22, 48, 44));
        if (l.f & Rivets) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink.line);
            // The rivets form a 2×3 grid at x ±34 and y -34, 0 and 34, along the square's edges.
            for (double x : {-34.0, 34.0})
                for (double y : {-34.0, 0.0, 34.0})
                    p.drawEllipse(QPointF(x, y), 3, 3);
        }
    } else {
        setFill(p, ink.skin, ink);
        // The rounded torso is an ellipse 76 px wide and 88 px tall, shifted by half the hunch.
        p.drawEllipse(QPointF(hunch * 0.5, 0 + hunch * 0.5), 38, 44);
        if (bones) {
            p.setPen(QPen(ink.line, 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -35), QPointF(0, 38));
            for (int i = 0; i < 4; ++i) {
                const double y = -25 + i * 14;
                // Qt arc angles are in 1/16 degree. Here 20° to 160° is the upper part of each
                // ellipse, giving four arched ribs 14 px apart.
                p.drawArc(QRectF(-28, y - 6, 56, 18), 20 * 16, 140 * 16);
            }
        } else {
            setFill(p, ink.belly, ink, 1.5);
            p.drawEllipse(QPointF(hunch * 0.5, 10 + hunch * 0.5), 24, 28);
        }
        if (l.f & Spots) {
            p.setPen(Qt::NoPen);
            p.setBrush(ink.accent);
            // The spots are scattered by modular arithmetic instead of randomness, so each figure
            // looks the same on every draw. For example, i = 1 gives (-2, -8) and i = 2 gives (21,
            // 9).
            for (int i = 0; i < 6; ++i)
                p.drawEllipse(QPointF(-25 + (i * 23) % 50, -25 + (i * 17) % 50), 4, 4);
        }
        // The sun is drawn only when both Crown and Cape are set.
        if ((l.f & Crown) && (l.f & Cape)) { // the lord's golden sun on his breastplate
            setFill(p, QColor(0xf0, 0xc0, 0x30), ink, 1.5);
            QPolygonF sun;
            for (int i = 0; i < 16; ++i) {
                // The 16 vertices alternate between radius 20 (even i) and 9 (odd i). This makes
                // an eight-rayed star centred at (0, 8).
                const double a = i * kPi / 8, r = i % 2 ? 9 : 20;
                sun << QPointF(r * std::cos(a), 8 + r * std::sin(a));
            }
            p.drawPolygon(sun);
        }
        // Shoulder spikes are only drawn on the rounded torso, because they are inside its branch.
        if (l.f & Spikes) {
            setFill(p, ink.accent, ink, 1.5);
            for (double s : {-1.0, 1.0})
                p.drawPolygon(QPolygonF{QPointF(s * 26, -36), QPointF(s * 48, -50), QPointF(s * 38, -26)});
        }
    }
    // hands
    for (const QPointF& h : {hand, offHand}) {
        // Hands are slightly lightened, except skeleton hands, which keep the skin colour.
        setFill(p, bones ? ink.skin : ink.skin.lighter(105), ink);
        p.drawEllipse(h, 9, 9);
        // Three short white claw strokes splay downward from each hand.
        if (l.f & Claws) {
            p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(h + QPointF(i * 5, 7), h + QPointF(i * 6, 15));
        }
    }
    // The remaining weapons are drawn after the hands, so their grips cover the hand.
    if (l.held != Held::Spear && l.held != Held::Staff)
        weapon(p, ink, l.held, hand, offHand);
    // The shield is centred on the off hand and drawn after every weapon, so it covers that hand
    // and anything held in it.
    if (l.f & Shield) {
        setFill(p, ink.accent, ink, 2.5);
        QPainterPath s;
        s.moveTo(offHand + QPointF(-24, -30));
        s.lineTo(offHand + QPointF(24, -30));
        s.quadTo(offHand + QPointF(24, 20), offHand + QPointF(0, 38));
        s.quadTo(offHand + QPointF(-24, 20), offHand + QPointF(-24, -30));
        p.drawPath(s);
        p.setPen(QPen(QColor(0xe0, 0xb0, 0x30), 3));
        p.drawLine(offHand + QPointF(0, -26), offHand + QPointF(0, 30));
        p.drawLine(offHand + QPointF(-18, -8), offHand + QPointF(18, -8));
    }

    // head
    const bool snout = l.f & Snout;
    if (l.f & (EarsPointed | EarsRound)) {
        const bool pointed = l.f & EarsPointed;
        // Ears are slightly smaller (20 instead of 22) when a snout is drawn.
        ear(p, ink, head + QPointF(-20, -12), -1, pointed, snout ? 20 : 22);
        ear(p, ink, head + QPointF(20, -12), 1, pointed, snout ? 20 : 22);
    }
    if (l.f & Horns) {
        horn(p, ink, head + QPointF(-14, -20), -1, 26, false);
        horn(p, ink, head + QPointF(14, -20), 1, 26, false);
    }
    if (l.f & BullHorns) {
        horn(p, ink, head + QPointF(-18, -14), -1, 36, true);
        horn(p, ink, head + QPointF(18, -14), 1, 36, true);
    }
    if (l.f & Hair) {
        setFill(p, ink.accent, ink, 1.5);
        p.drawEllipse(head + QPointF(0, -14), 30, 20);
    }
    // The head is painted after the ears, horns and hair, so it covers their bases and only their
    // outer parts show.
    setFill(p, ink.skin, ink, 2.5);
    if (blocky)
        p.drawRect(QRectF(head.x() - 26, head.y() - 24, 52, 46));
    else
        p.drawEllipse(head, 27, 27);
    // The snout is a belly-coloured oval below the head centre with a dark nose on it. It also
    // moves the eyes up to -6 and the mouth down to +22.
    if (snout) {
        setFill(p, ink.belly, ink, 2);
        p.drawEllipse(head + QPointF(0, 14), 18, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.line);
        p.drawEllipse(head + QPointF(0, 8), 6, 4);
    }
    // The helmet is a domed shell drawn over the head, with an accent-coloured crest and a dark
    // eye slit 44 px wide.
    if (l.f & Helmet) {
        setFill(p, ink.skin.lighter(130), ink, 2.5);
        QPainterPath h;
        h.moveTo(head + QPointF(-30, 18));
        h.lineTo(head + QPointF(-30, -8));
        h.quadTo(head + QPointF(0, -48), head + QPointF(30, -8));
        h.lineTo(head + QPointF(30, 18));
        h.closeSubpath();
        p.drawPath(h);
        p.setBrush(ink.accent);
        p.drawPolygon(QPolygonF{head + QPointF(-4, -36), head + QPointF(4, -36), head + QPointF(10, -60),
                                head + QPointF(-10, -60)});
        setFill(p, QColor(0x10, 0x10, 0x14), ink, 1.5);
        p.drawRect(QRectF(head.x() - 22, head.y() - 6, 44, 10));
    }
    const double eyeY = snout ? -6 : -4;
    // Skeletons with at least one eye get dark sockets at ±10, small eye-coloured sparks and five
    // teeth lines. With zero eyes they fall through to the helmet or plain branch instead.
    if (bones && l.eyes > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x18, 0x18));
        for (double s : {-1.0, 1.0})
            p.drawEllipse(head + QPointF(s * 10, eyeY), 8, 9);
        p.setBrush(ink.eye);
        for (double s : {-1.0, 1.0})
            p.drawEllipse(head + QPointF(s * 10, eyeY), 3.5, 3.5);
        p.setPen(QPen(ink.line, 2));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(head + QPointF(i * 5, 12), head + QPointF(i * 5, 20));
    } else if (l.f & Helmet) {
        // Eyes inside the helmet slit are larger (radius 8) and set closer together. With an eye
        // count of 0 this draws a glowing bar in the slit.
        eyesAt(p, ink, head + QPointF(0, -1), l.eyes, 8, 11);
    } else {
        // A single eye is drawn larger, with radius 10 instead of 6.5.
        eyesAt(p, ink, head + QPointF(0, eyeY), l.eyes, l.eyes == 1 ? 10 : 6.5, 18);
        p.setPen(QPen(ink.line, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // An arc from 200° to 340° is the lower curve of the ellipse, which reads as a mouth. It
        // is skipped under a snout, which has its own shape.
        if (!snout)
            p.drawArc(QRectF(head.x() - 12, head.y() + 2, 24, 14), 200 * 16, 140 * 16);
    }
    // The mouth point sets where fangs and tusks hang. It is 13 below the head centre, or 22 with
    // a snout.
    const QPointF mouth = head + QPointF(0, snout ? 22 : 13);
    if (l.f & Fangs)
        fangs(p, mouth, 7, 8);
    if (l.f & Tusks)
        tusks(p, mouth, 9);
    if (l.f & Whiskers) {
        p.setPen(QPen(ink.line, 1));
        for (double s : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                p.drawLine(head + QPointF(s * 10, 12), head + QPointF(s * 34, 4 + i * 6));
    }
    // The crown sits 30 above the head on a helmet and 22 above it otherwise. Only a size strictly
    // above 1.2 gets the larger 30×28 crown, so 1.2 itself still gets 20×18.
    if (l.f & Crown)
        crown(p, head + QPointF(0, (l.f & Helmet) ? -30 : -22), l.size > 1.2 ? 30 : 20, l.size > 1.2 ? 28 : 18);
    // Flames ring the lower body, with seven tongues on an arc of radius 75 around (0, 40).
    if (l.f & Flames)
        flames(p, QPointF(0, 40), 75, 7);
}

// Draws four-legged bodies facing left. The dragon flag reuses this layout with a raised neck and
// head, longer wings, a higher tail tip and a spade on the tail.
void paintQuadruped(QPainter& p, const Look& l, const Ink& ink, bool dragon)
{
    const double big = dragon ? 1.0 : 0.0;
    // The right wing is drawn larger than the left, at 110 against 70 for dragons and 80 against
    // 50 otherwise.
    if (l.f & Wings) {
        batWing(p, ink, QPointF(10, -15), 1, dragon ? 110 : 80, false);
        batWing(p, ink, QPointF(-5, -20), -1, dragon ? 70 : 50, false);
    }
    // The tail tip rises 20 higher for dragons. Whiskers select a thin 4 px tail instead of 10 px.
    if (l.f & Tail)
        tailCurve(p, ink, QPointF(60, 20), QPointF(120, 60), QPointF(105, -25 - 20 * big), (l.f & Whiskers) ? 4 : 10,
                  dragon);
    if (l.f & Stinger)
        stinger(p, ink, QPointF(60, 10), 1);
    // legs
    for (double x : {-40.0, -18.0, 35.0, 57.0}) {
        // The legs at -18 and 57 are darkened by 125, setting each pair's second leg behind the
        // first.
        setFill(p, ink.skin.darker(x == -18.0 || x == 57.0 ? 125 : 100), ink);
        p.drawRoundedRect(QRectF(x - 9, 35, 18, 50), 7, 7);
        setFill(p, ink.accent.darker(120), ink);
        p.drawEllipse(QPointF(x - 3, 85), 12, 6);
        if (l.f & Claws) {
            p.setPen(QPen(Qt::white, 2));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(x - 12 + i * 5, 86), QPointF(x - 14 + i * 5, 92));
        }
    }
    // body
    setFill(p, ink.skin, ink);
    // The body is drawn after the legs, so it covers their tops. Any spikes and stripes are drawn
    // over the body.
    p.drawEllipse(QPointF(10, 18), 68, 40);
    setFill(p, ink.belly, ink, 1.5);
    p.drawEllipse(QPointF(5, 34), 45, 18);
    if (l.f & Spikes) {
        setFill(p, ink.accent, ink, 1.5);
        for (int i = 0; i < 6; ++i) {
            const double x = -35 + i * 16;
            // Each spike drops by |x - 10|·0.12 to follow the curve of the back. For example, x =
            // -35 lowers it by 5.4, and x = 45 lowers it by 4.2.
            p.drawPolygon(QPolygonF{{x - 7, -18 + std::abs(x - 10) * 0.12}, {x, -38 + std::abs(x - 10) * 0.12},
                                    {x + 7, -18 + std::abs(x - 10) * 0.12}});
        }
    }
    if (l.f & Stripes) {
        p.setPen(QPen(ink.accent, 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(-20 + i * 22, -18), QPointF(-26 + i * 22, 10));
    }
    // neck and head
    QPointF head(-62, -10);
    // Dragons move the head up to (-70, -62) and join it to the body with a double-stroked neck 28
    // px thick.
    if (dragon) {
        head = QPointF(-70, -62);
        p.setPen(QPen(ink.line, 33, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-30, 5), head + QPointF(10, 10));
        p.setPen(QPen(ink.skin, 28, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-30, 5), head + QPointF(10, 10));
    }
    if (l.f & Mane) {
        setFill(p, ink.accent, ink, 1.5);
        for (int i = 0; i < 12; ++i) {
            // Twelve circles are placed 36 px from the head centre, 30 degrees apart. They are
            // drawn before the ears and head so they frame the face.
            const double a = i * kPi / 6;
            p.drawEllipse(head + QPointF(40 * std::cos(a) * 0.9, 40 * std::sin(a) * 0.9), 14, 14);
        }
    }
    if (l.f & (EarsPointed | EarsRound)) {
        ear(p, ink, head + QPointF(-14, -18), -1, l.f & EarsPointed, 20);
        ear(p, ink, head + QPointF(12, -20), 1, l.f & EarsPointed, 20);
    }
    if (l.f & Horns) {
        horn(p, ink, head + QPointF(-10, -20), -1, 30, false);
        horn(p, ink, head + QPointF(12, -20), 1, 30, false);
    }
    setFill(p, ink.skin, ink);
    // The head is painted after the ears and horns. The muzzle and nostril extend toward -x, which
    // makes the animal face left.
    p.drawEllipse(head, 30, 27);
    setFill(p, ink.belly, ink, 2);
    p.drawEllipse(head + QPointF(-24, 10), 22, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    p.drawEllipse(head + QPointF(-40, 6), 4, 3);
    if (l.f & Crown)
        crown(p, head + QPointF(2, -22), 16, 16);
    // The eyes use a fixed size and spacing. An eye count of 0 gives the visor bar.
    eyesAt(p, ink, head + QPointF(-2, -6), l.eyes, 6.5, 17);
    if (l.f & Fangs)
        fangs(p, head + QPointF(-28, 20), 6, 9);
    if (l.f & Whiskers) {
        p.setPen(QPen(ink.line, 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(head + QPointF(-36, 10), head + QPointF(-62, 2 + i * 7));
    }
    // Fire breath is five ellipses alternating orange and yellow. Each one moves 9 px further left
    // and 6 px lower, and grows by 3×2 px.
    if (l.f & Flames) { // fire breath
        for (int i = 0; i < 5; ++i) {
            QColor c = i % 2 ? QColor(0xff, 0xd0, 0x30, 200) : QColor(0xff, 0x60, 0x10, 200);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(head + QPointF(-60 - i * 9, 22 + i * 6), 10 + i * 3, 7 + i * 2);
        }
    }
}

// Draws winged bodies, with the wings drawn first so the torso and head sit over the wing roots.
void paintBat(QPainter& p, const Look& l, const Ink& ink)
{
    const bool feathers = l.f & Feathers;
    // With Flames, an orange aura of radius 100 goes behind everything, and a ring of flames is
    // added last.
    if (l.f & Flames)
        aura(p, QPointF(0, 0), 100, QColor(0xff, 0x80, 0x10));
    // Feathers switch both wings to the fanned-feather style.
    batWing(p, ink, QPointF(-14, -10), -1, 100, feathers);
    batWing(p, ink, QPointF(14, -10), 1, 100, feathers);
    if (l.f & Tail)
        tailCurve(p, ink, QPointF(0, 35), QPointF(50, 80), QPointF(45, 40), 5, true);
    setFill(p, ink.skin, ink);
    p.drawEllipse(QPointF(0, 10), 26, 36);
    setFill(p, ink.belly, ink, 1.5);
    p.drawEllipse(QPointF(0, 16), 16, 24);
    // The two legs are plain lines hanging from the torso, with optional three-toed claws in a
    // pale colour.
    for (double s : {-1.0, 1.0}) {
        p.setPen(QPen(ink.line, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 10, 42), QPointF(s * 14, 62));
        if (l.f & Claws) {
            p.setPen(QPen(QColor(0xf0, 0xe0, 0xc0), 2));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(s * 14, 62), QPointF(s * 14 + i * 5, 70));
        }
    }
    const QPointF head(0, -34);
    if (l.f & EarsPointed) {
        ear(p, ink, head + QPointF(-14, -10), -1, true, 26);
        ear(p, ink, head + QPointF(14, -10), 1, true, 26);
    }
    if (l.f & Horns) {
        horn(p, ink, head + QPointF(-10, -14), -1, 22, false);
        horn(p, ink, head + QPointF(10, -14), 1, 22, false);
    }
    if (l.f & Hair) {
        setFill(p, ink.accent, ink, 1.5);
        p.drawEllipse(head + QPointF(0, -4), 28, 24);
    }
    // Feathered creatures get a belly-coloured face; the others use the skin colour.
    setFill(p, feathers ? ink.belly : ink.skin, ink);
    p.drawEllipse(head, 22, 21);
    eyesAt(p, ink, head + QPointF(0, -3), l.eyes, 6, 15);
    p.setPen(QPen(ink.line, 2));
    p.setBrush(Qt::NoBrush);
    // A lower arc from 200° to 340° draws the mouth.
    p.drawArc(QRectF(head.x() - 9, head.y() + 4, 18, 10), 200 * 16, 140 * 16);
    if (l.f & Fangs)
        fangs(p, head + QPointF(0, 11), 5, 7);
    if (l.f & Flames)
        flames(p, QPointF(0, 0), 60, 6);
}

// Draws many-legged bodies. The legs go in first, then the abdomen and wings, then the thorax and
// head on top.
void paintInsect(QPainter& p, const Look& l, const Ink& ink)
{
    // The number of leg pairs is `parts` halved, but never fewer than 3. So parts 8 gives 4 pairs,
    // while 6 or less gives 3.
    const int pairs = std::max(3, l.parts / 2);
    // legs from the thorax, bent at a knee
    for (int i = 0; i < pairs; ++i) {
        // Four pairs are packed 12 px apart instead of 15, keeping them within the thorax.
        const double y = -10 + i * (pairs == 4 ? 12 : 15);
        for (double s : {-1.0, 1.0}) {
            // Each leg is a bent line from the thorax, through a knee that moves outward and lower
            // for each pair, down to a foot 42 px below its root.
            const QPointF root(s * 18, y), knee(s * (62 + i * 4), y - 30 + i * 8), foot(s * (78 + i * 6), y + 42);
            p.setPen(QPen(ink.line, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF{root, knee, foot});
            // With four pairs the leg colour is the unchanged accent (lighter(100)). Otherwise it
            // is lightened to 160.
            p.setPen(QPen(ink.accent.lighter(pairs == 4 ? 100 : 160), 3.5, Qt::SolidLine, Qt::RoundCap,
                          Qt::RoundJoin));
            p.drawPolyline(QPolygonF{root, knee, foot});
        }
    }
    // The sting is drawn before the abdomen, whose ellipse reaches y 88. Only the part below that
    // shows, as a point out to y 105.
    if (l.f & Stinger) {
        setFill(p, QColor(0x20, 0x10, 0x10), ink, 1.5);
        p.drawPolygon(QPolygonF{{-8, 80}, {8, 80}, {0, 105}});
    }
    // abdomen
    setFill(p, ink.skin, ink);
    p.drawEllipse(QPointF(0, 42), 40, 46);
    // The stripe rectangles are wider than the abdomen, so they are clipped to the same ellipse.
    // save/restore removes the clip again before the next parts.
    if (l.f & Stripes) {
        p.save();
        QPainterPath clip;
        clip.addEllipse(QPointF(0, 42), 40, 46);
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.accent);
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(-45, 14 + i * 20, 90, 9));
        p.restore();
    }
    // The shell is two overlapping wing-case ellipses covering the abdomen.
    if (l.f & Shell) {
        setFill(p, ink.belly, ink, 2);
        p.drawEllipse(QPointF(-15, 40), 22, 42);
        p.drawEllipse(QPointF(15, 40), 22, 42);
    }
    if (l.f & Cross) {
        p.setPen(QPen(ink.accent, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 18), QPointF(0, 62));
        p.drawLine(QPointF(-18, 35), QPointF(18, 35));
    }
    // The wings are drawn after the abdomen and before the thorax, so they lie over the body but
    // under the head.
    if (l.f & InsectWings) {
        insectWing(p, QPointF(-12, -8), -1, 80);
        insectWing(p, QPointF(12, -8), 1, 80);
    }
    // thorax and head
    setFill(p, ink.skin.darker(115), ink);
    p.drawEllipse(QPointF(0, -8), 24, 20);
    const QPointF head(0, -38);
    // Antennae curve up and out from the top of the head, about 40 px to each side.
    if (!(l.f & Cross)) { // antennae; spiders have none
        p.setPen(QPen(ink.line, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        for (double s : {-1.0, 1.0}) {
            QPainterPath a;
            a.moveTo(head + QPointF(s * 6, -14));
            a.quadTo(head + QPointF(s * 20, -50), head + QPointF(s * 40, -48));
            p.drawPath(a);
        }
    }
    setFill(p, ink.skin, ink);
    p.drawEllipse(head, 20, 18);
    // A single horn is drawn, lightened strongly from the accent colour.
    if (l.f & Horns) {
        setFill(p, ink.accent.lighter(250), ink, 2);
        p.drawPolygon(QPolygonF{head + QPointF(-6, -12), head + QPointF(0, -46), head + QPointF(6, -12)});
    }
    // With more than two eyes, they shrink to radius 4.5 and are spaced 9 apart. For example, 4
    // eyes sit at -13.5, -4.5, 4.5 and 13.5, and the outer two are lowered.
    eyesAt(p, ink, head + QPointF(0, -3), l.eyes, l.eyes > 2 ? 4.5 : 6.5, l.eyes > 2 ? 9 : 14);
    if (l.f & Fangs) {
        p.setPen(QPen(ink.line, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(head + QPointF(-6, 14), head + QPointF(-10, 26));
        p.drawLine(head + QPointF(6, 14), head + QPointF(10, 26));
    }
}

// Draws a squat body with the hind feet behind it, eye bumps on top and front feet drawn last.
void paintToad(QPainter& p, const Look& l, const Ink& ink)
{
    // The hind legs are drawn first, so the body covers all but their outer ends.
    for (double s : {-1.0, 1.0}) {
        setFill(p, ink.skin.darker(115), ink);
        p.drawEllipse(QPointF(s * 70, 70), 30, 18);
    }
    setFill(p, ink.skin, ink, 3);
    p.drawEllipse(QPointF(0, 30), 82, 58);
    setFill(p, ink.belly, ink, 2);
    p.drawEllipse(QPointF(0, 55), 55, 30);
    if (l.f & Spots) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink.accent);
        const QPointF warts[] = {{-55, 15}, {-35, -5}, {40, 0}, {60, 20}, {-62, 40}, {25, -12}, {65, 45}};
        for (const QPointF& w : warts)
            p.drawEllipse(w, 6, 5);
    }
    for (double s : {-1.0, 1.0}) {
        setFill(p, ink.skin, ink, 2.5);
        p.drawEllipse(QPointF(s * 38, -25), 22, 20);
    }
    // One eye is drawn in each bump. With a count of 1, the spacing argument is unused.
    for (double s : {-1.0, 1.0})
        eyesAt(p, ink, QPointF(s * 38, -28), 1, 11, 0);
    p.setPen(QPen(ink.line, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A wide lower arc across the body draws the mouth.
    p.drawArc(QRectF(-55, -10, 110, 40), 200 * 16, 140 * 16);
    // The front feet are drawn after the body, so they overlap its lower edge.
    for (double s : {-1.0, 1.0}) {
        setFill(p, ink.skin.darker(110), ink);
        p.drawEllipse(QPointF(s * 40, 82), 20, 9);
    }
}

void paintGhost(QPainter& p, const Look& l, const Ink& ink)
{
    // The aura always uses radius 110 in the eye colour, whatever the flags are.
    aura(p, QPointF(0, 0), 110, ink.eye);
    QPainterPath g;
    g.moveTo(-50, 80);
    g.lineTo(-50, -20);
    // The outline rises up the left side, goes over a dome from (-50, -20) to (50, -20), and comes
    // down to the right hem at y 80.
    g.cubicTo(-50, -95, 50, -95, 50, -20);
    g.lineTo(50, 80);
    for (int i = 0; i < 5; ++i) {
        const double x = 50 - (i + 1) * 20;
        // Five curves 20 px wide run from x 50 back to x -50, which is where the path started.
        // Their control points alternate between y 60 and y 100, giving a wavy hem.
        g.quadTo(x + 10, i % 2 ? 100 : 60, x, 80);
    }
    g.closeSubpath();
    QColor body = ink.skin;
    // Alpha 215 lets the aura behind show faintly through the body.
    body.setAlpha(215);
    setFill(p, body, ink, 2.5);
    p.drawPath(g);
    for (double s : {-1.0, 1.0}) {
        p.setPen(QPen(ink.skin, 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 45, 0), QPointF(s * 80, 35));
        if (l.f & Claws) {
            p.setPen(QPen(ink.belly, 2.5, Qt::SolidLine, Qt::RoundCap));
            for (int i = -1; i <= 1; ++i)
                p.drawLine(QPointF(s * 80, 35), QPointF(s * 86 + i * 5, 50));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x10, 200));
    // Dark sockets are drawn at ±18. The eyes then use spacing 36, which places two eyes exactly
    // at ±18, inside them.
    for (double s : {-1.0, 1.0})
        p.drawEllipse(QPointF(s * 18, -30), 12, 16);
    eyesAt(p, ink, QPointF(0, -30), l.eyes, 5.5, 36);
    p.setBrush(QColor(0x10, 0x10, 0x10, 200));
    p.drawEllipse(QPointF(0, 5), 12, 18);
}

void paintHydra(QPainter& p, const Look& l, const Ink& ink)
{
    // There are at least three heads, which also keeps heads - 1 from being zero in the angle
    // formula below.
    const int heads = std::max(3, l.parts);
    setFill(p, ink.skin, ink, 3);
    p.drawEllipse(QPointF(0, 55), 85, 38);
    for (int i = 0; i < heads; ++i) {
        // The heads fan from -0.15π to -0.85π. With 5 heads, the middle one (i = 2) is at -0.5π.
        const double a = -kPi * (0.15 + 0.7 * i / (heads - 1));
        // Heads lie on an ellipse 88 wide and 72 tall centred at (0, -5). With 5 heads, i = 0
        // lands near (78, -38), i = 2 at (0, -77) and i = 4 near (-78, -38).
        const QPointF head(88 * std::cos(a), -5 + 72 * std::sin(a));
        QPainterPath neck;
        // The neck roots are spread 22 px apart across the body top. For example, 5 heads root at
        // x = -44, -22, 0, 22 and 44.
        neck.moveTo(QPointF((i - (heads - 1) / 2.0) * 22, 35));
        neck.quadTo(QPointF(head.x() * 0.3, 30), head);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.line, 20, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(neck);
        p.setPen(QPen(ink.skin, 15, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(neck);
        if (l.f & Spikes) {
            setFill(p, ink.accent, ink, 1);
            p.drawPolygon(QPolygonF{head + QPointF(-6, -12), head + QPointF(0, -30), head + QPointF(6, -12)});
        }
        setFill(p, ink.skin, ink, 2);
        p.drawEllipse(head, 20, 15);
        setFill(p, ink.belly, ink, 1.5);
        p.drawEllipse(head + QPointF(0, 8), 13, 6);
        eyesAt(p, ink, head + QPointF(0, -4), 2, 4, 14);
        if (l.f & Fangs)
            fangs(p, head + QPointF(0, 12), 6, 7);
    }
    // The belly is drawn after all the necks, so it covers where they join the body.
    setFill(p, ink.belly, ink, 1.5);
    p.drawEllipse(QPointF(0, 68), 55, 18);
}

} // namespace

// Numbers outside 1 to 45 are clamped, so 0 draws monster 1 and 99 draws monster 45. The clamp
// keeps the checked `.at` in range.
const Look& lookFor(int number) { return looks().at(std::size_t(std::clamp(number, 1, 45) - 1)); }

void paintFigure(QPainter& p, const Look& l)
{
    // The outline colour is the skin darkened to a third of its brightness.
    Ink ink{rgb(l.skin), rgb(l.belly), rgb(l.accent), rgb(l.eye), rgb(l.skin).darker(300)};
    // Skeletons use a fixed dark-brown outline instead of the darkened skin colour.
    if (l.f & Bones)
        ink.line = QColor(0x30, 0x28, 0x20);
    // Dragons reuse the quadruped painter with its dragon flag set. The scene field plays no part
    // in drawing the figure.
    switch (l.body) {
    case Body::Biped: paintBiped(p, l, ink); break;
    case Body::Quadruped: paintQuadruped(p, l, ink, false); break;
    case Body::Dragon: paintQuadruped(p, l, ink, true); break;
    case Body::Bat: paintBat(p, l, ink); break;
    case Body::Insect: paintInsect(p, l, ink); break;
    case Body::Toad: paintToad(p, l, ink); break;
    case Body::Ghost: paintGhost(p, l, ink); break;
    case Body::Hydra: paintHydra(p, l, ink); break;
    }
}


} // namespace pel::gamedata
