/*
 * Stateless drawing helpers for creature features. Each one takes a QPainter and an anchor point
 * supplied by the caller, sets its own pen and brush, and draws offsets relative to that anchor. A
 * `dir` of -1 or 1 mirrors the offsets to the left or right side. The helpers leave the painter's
 * pen and brush changed afterwards, so every caller sets its own before drawing again. Transforms
 * and clipping are always wrapped in save/restore, so they never leak. Thick outlined strokes are
 * made by drawing a line-coloured stroke 3 px wider first and then the fill colour on top.
 */
#include "creatureparts.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace pel::gamedata::parts {

void setFill(QPainter& p, const QColor& fill, const Ink& ink, double width)
{
    // The outline is always in `ink.line`, whatever the fill. Round caps and joins keep thick
    // outlines from showing spikes at polygon corners. The width defaults to 2.5 as declared in
    // the header.
    p.setPen(QPen(ink.line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void eyesAt(QPainter& p, const Ink& ink, QPointF c, int count, double r, double spacing)
{
    // A count of zero or less draws no eyes at all. Instead it draws one glowing bar 2·spacing
    // wide and 0.7·r tall, centred on c.
    if (count <= 0) { // a dark visor with a glowing slit
        p.setPen(Qt::NoPen);
        p.setBrush(ink.eye);
        p.drawRect(QRectF(c.x() - spacing, c.y() - r * 0.35, spacing * 2, r * 0.7));
        return;
    }
    for (int i = 0; i < count; ++i) {
        // The eyes are centred on c, `spacing` apart. For example, with 3 eyes and spacing 18 the
        // offsets are -18, 0 and 18. With 2 eyes they are -9 and 9. A single eye sits exactly on
        // c, so its spacing is ignored.
        const double x = c.x() + (count == 1 ? 0.0 : (i - (count - 1) / 2.0) * spacing);
        // With more than two eyes, the outermost pair drops by 0.6·r to form an arc. For example,
        // 4 eyes of radius 4.5 have their end eyes 2.7 lower.
        const double y = c.y() + (count > 2 && (i == 0 || i == count - 1) ? r * 0.6 : 0.0);
        QColor glow = ink.eye;
        // The halo always uses alpha 90, replacing whatever alpha `ink.eye` had, so the glow stays
        // faint for every colour.
        glow.setAlpha(90);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        // The layers go back to front, each smaller one covering the last: a halo of 1.5·r, a
        // white outlined ball of r, an iris of 0.6·r and a black pupil of 0.25·r.
        p.drawEllipse(QPointF(x, y), r * 1.5, r * 1.5);
        p.setPen(QPen(ink.line, 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, y), r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(ink.eye);
        p.drawEllipse(QPointF(x, y), r * 0.6, r * 0.6);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(x, y), r * 0.25, r * 0.25);
    }
}

// The base is always 12 px wide at ±6 around `base`. Only the tip and the control points are
// mirrored by `dir`.
void horn(QPainter& p, const Ink& ink, QPointF base, double dir, double len, bool bull)
{
    QPainterPath h;
    h.moveTo(base + QPointF(-6, 0));
    if (bull) {
        // A bull horn sweeps out sideways. Its tip is at (1.1·len·dir, -0.9·len), so len 36 on the
        // right side ends at (39.6, -32.4).
        h.quadTo(base + QPointF(dir * len, -4), base + QPointF(dir * len * 1.1, -len * 0.9));
        h.quadTo(base + QPointF(dir * len * 0.6, -8), base + QPointF(6, 0));
    } else {
        // A plain horn rises mostly upward, to a tip at (0.5·len·dir, -len).
        h.quadTo(base + QPointF(dir * len * 0.3, -len * 0.5), base + QPointF(dir * len * 0.5, -len));
        h.quadTo(base + QPointF(dir * 2, -len * 0.4), base + QPointF(6, 0));
    }
    // Horns are always drawn in the same ivory colour, regardless of the creature's palette.
    setFill(p, QColor(0xee, 0xe4, 0xd0), ink, 2);
    p.drawPath(h);
}

void ear(QPainter& p, const Ink& ink, QPointF base, double dir, bool pointed, double size)
{
    setFill(p, ink.skin, ink);
    if (pointed) {
        // The pointed ear is a triangle whose tip is at (dir·size, -1.1·size). A smaller
        // belly-coloured triangle inside it is drawn without an outline.
        QPolygonF e{base + QPointF(-8 * dir, 4), base + QPointF(dir * size, -size * 1.1), base + QPointF(10 * dir, 6)};
        p.drawPolygon(e);
        p.setBrush(ink.belly);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{base + QPointF(-3 * dir, 2), base + QPointF(dir * size * 0.8, -size * 0.8),
                                base + QPointF(6 * dir, 4)});
    } else {
        // The round ear is a circle of radius 0.55·size, shifted outward by 0.3·size and up by
        // 0.4·size. It has a belly-coloured inner circle of 0.3·size, which keeps the outline pen
        // that setFill set.
        p.drawEllipse(base + QPointF(dir * size * 0.3, -size * 0.4), size * 0.55, size * 0.55);
        p.setBrush(ink.belly);
        p.drawEllipse(base + QPointF(dir * size * 0.3, -size * 0.4), size * 0.3, size * 0.3);
    }
}

void fangs(QPainter& p, QPointF mouth, double width, double len)
{
    p.setPen(QPen(QColor(0x30, 0x20, 0x20), 1));
    p.setBrush(Qt::white);
    // Two downward triangles, each 6 px wide at the mouth line, sit at mouth.x ± width with their
    // points `len` below.
    for (double s : {-1.0, 1.0})
        p.drawPolygon(QPolygonF{mouth + QPointF(s * width - 3, 0), mouth + QPointF(s * width + 3, 0),
                                mouth + QPointF(s * width, len)});
}

void tusks(QPainter& p, QPointF mouth, double width)
{
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1.2));
    p.setBrush(QColor(0xf4, 0xee, 0xd8));
    for (double s : {-1.0, 1.0}) {
        QPainterPath t;
        t.moveTo(mouth + QPointF(s * width - 3, 2));
        // Each tusk rises from just below the mouth, curving outward and up to a tip (width + 4)
        // to the side and 14 px above.
        t.quadTo(mouth + QPointF(s * (width + 2), -6), mouth + QPointF(s * (width + 4), -14));
        t.quadTo(mouth + QPointF(s * (width + 5), -2), mouth + QPointF(s * width + 3, 2));
        p.drawPath(t);
    }
}

void crown(QPainter& p, QPointF base, double w, double h)
{
    // The crown has seven vertices: two outer points at -h, two valleys at -0.45·h, and a taller
    // centre peak at -1.2·h. The band's bottom edge lies on `base`.
    QPolygonF c{base + QPointF(-w, 0),         base + QPointF(-w, -h),        base + QPointF(-w / 2, -h * 0.45),
                base + QPointF(0, -h * 1.2),   base + QPointF(w / 2, -h * 0.45), base + QPointF(w, -h),
                base + QPointF(w, 0)};
    p.setPen(QPen(QColor(0x6a, 0x4a, 0x00), 2));
    p.setBrush(QColor(0xf0, 0xc0, 0x30));
    p.drawPolygon(c);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x10, 0x30));
    // One red jewel of radius 0.16·w sits in the middle, flanked by two blue ones of 0.1·w at
    // ±0.6·w.
    p.drawEllipse(base + QPointF(0, -h * 0.35), w * 0.16, w * 0.16);
    p.setBrush(QColor(0x20, 0x60, 0xe0));
    p.drawEllipse(base + QPointF(-w * 0.6, -h * 0.3), w * 0.1, w * 0.1);
    p.drawEllipse(base + QPointF(w * 0.6, -h * 0.3), w * 0.1, w * 0.1);
}

void flames(QPainter& p, QPointF c, double radius, int count)
{
    for (int i = 0; i < count; ++i) {
        // The angles are spread evenly across the upper half-turn, from -π to 0, at the midpoint
        // of each of `count` slots. For example, count 7 starts at -π + π/14 and ends at -π/14.
        const double a = -kPi + kPi * (i + 0.5) / count;
        // The flames sit on an ellipse 0.9 as tall as it is wide. The ellipse is lowered by
        // 0.3·radius, so the side flames start below c.
        const QPointF base = c + QPointF(radius * std::cos(a), radius * 0.9 * std::sin(a) + radius * 0.3);
        // Flame heights cycle 16, 23, 30, 16, … so that neighbouring flames differ.
        const double h = 16 + (i % 3) * 7;
        QPainterPath fl;
        fl.moveTo(base + QPointF(-7, 0));
        // The tip leans by 5·cos(a): left-side flames lean left and right-side flames lean right.
        fl.quadTo(base + QPointF(-6, -h * 0.6), base + QPointF(std::cos(a) * 5, -h));
        fl.quadTo(base + QPointF(6, -h * 0.6), base + QPointF(7, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x80, 0x10, 200));
        p.drawPath(fl);
        // A translucent yellow core is drawn over each orange tongue, at 0.3·h up.
        p.setBrush(QColor(0xff, 0xe0, 0x40, 220));
        p.drawEllipse(base + QPointF(0, -h * 0.3), 3, h * 0.25);
    }
}

void aura(QPainter& p, QPointF c, double r, const QColor& colour)
{
    QRadialGradient g(c, r);
    QColor inner = colour;
    // The gradient fades from alpha 150 at the centre to fully transparent at radius r, whatever
    // alpha the given colour had.
    inner.setAlpha(150);
    QColor outer = colour;
    outer.setAlpha(0);
    g.setColorAt(0, inner);
    g.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The drawn circle has the same radius as the gradient, so the glow has no hard edge.
    p.drawEllipse(c, r, r);
}

void batWing(QPainter& p, const Ink& ink, QPointF root, double dir, double span, bool feathers)
{
    // The feathered wing is five ellipses fanned from -30 to 42 degrees in 18-degree steps around
    // the root. Multiplying the angle by `dir` mirrors the fan for the left side.
    if (feathers) {
        setFill(p, ink.skin, ink, 2);
        for (int i = 0; i < 5; ++i) {
            // save/restore keeps each feather's translate and rotate from adding up on the
            // painter.
            p.save();
            p.translate(root);
            p.rotate(dir * (-30 + i * 18));
            p.drawEllipse(QPointF(dir * span * 0.5, 0), span * 0.5, 9);
            p.restore();
        }
        return;
    }
    QPainterPath w;
    w.moveTo(root);
    // The membrane outline goes from the shoulder, to a wrist at (0.45, -0.45)·span, to a tip at
    // (1, -0.15)·span. It then comes back along three scalloped curves to near the root.
    w.lineTo(root + QPointF(dir * span * 0.45, -span * 0.45));
    w.lineTo(root + QPointF(dir * span, -span * 0.15));
    w.quadTo(root + QPointF(dir * span * 0.85, span * 0.1), root + QPointF(dir * span * 0.75, span * 0.3));
    w.quadTo(root + QPointF(dir * span * 0.6, span * 0.12), root + QPointF(dir * span * 0.45, span * 0.35));
    w.quadTo(root + QPointF(dir * span * 0.3, span * 0.15), root + QPointF(dir * span * 0.15, span * 0.35));
    w.closeSubpath();
    QColor membrane = ink.accent;
    // The membrane takes the accent colour, not the skin.
    setFill(p, membrane, ink, 2);
    p.drawPath(w);
    p.setPen(QPen(ink.line, 2));
    // Three struts radiate from the wrist. For t of 0.45 and 0.75 they end at the scallop points
    // 0.3·span below the root. For t = 1.0, the `t > 0.9` test sends the strut to the wingtip at
    // -0.15·span instead.
    for (double t : {0.45, 0.75, 1.0})
        p.drawLine(root + QPointF(dir * span * 0.45, -span * 0.45), root + QPointF(dir * span * t, t > 0.9 ? -span * 0.15 : span * 0.3));
}

void insectWing(QPainter& p, QPointF root, double dir, double len)
{
    // Both the outline and the fill are semi-transparent, so the body shows through the wings.
    p.setPen(QPen(QColor(0x30, 0x30, 0x40, 180), 1.2));
    p.setBrush(QColor(0xe0, 0xf0, 0xff, 140));
    // There are two overlapping wings per side, at -25 and 5 degrees, each an ellipse 1.1·len
    // long, mirrored by `dir`.
    for (double tilt : {-25.0, 5.0}) {
        p.save();
        p.translate(root);
        p.rotate(dir * tilt);
        p.drawEllipse(QPointF(dir * len * 0.5, -len * 0.15), len * 0.55, len * 0.22);
        p.restore();
    }
}

void tailCurve(QPainter& p, const Ink& ink, QPointF from, QPointF ctrl, QPointF to, double width, bool spade)
{
    QPainterPath t;
    t.moveTo(from);
    t.quadTo(ctrl, to);
    // With no brush set, the open quadratic curve is only stroked. If it were filled, Qt would
    // close the path with a chord and paint the enclosed area.
    p.setBrush(Qt::NoBrush);
    // The wider line-coloured stroke under the skin stroke leaves a 1.5 px outline on each side of
    // the tail.
    p.setPen(QPen(ink.line, width + 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    p.setPen(QPen(ink.skin, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    if (spade) {
        setFill(p, ink.accent, ink, 2);
        // The spade is a diamond centred on the tail's end point, so it covers the round cap
        // there.
        p.drawPolygon(QPolygonF{to + QPointF(-9, 4), to + QPointF(0, -12), to + QPointF(9, 4), to + QPointF(0, 10)});
    }
}

void stinger(QPainter& p, const Ink& ink, QPointF from, double dir)
{
    QPainterPath t;
    t.moveTo(from);
    // The curve ends at from + (dir·20, -70). The tip point below repeats that offset, and the two
    // must stay equal for the barb to sit on the end.
    t.cubicTo(from + QPointF(dir * 40, 10), from + QPointF(dir * 55, -50), from + QPointF(dir * 20, -70));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink.line, 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    p.setPen(QPen(ink.accent, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    const QPointF tip = from + QPointF(dir * 20, -70);
    setFill(p, QColor(0x20, 0x10, 0x10), ink, 1);
    // The barb's middle point is pushed back against `dir`, so it hooks opposite to the way the
    // sting curls.
    p.drawPolygon(QPolygonF{tip + QPointF(-6, 0), tip + QPointF(-dir * 14, 8), tip + QPointF(6, 2)});
}

void weapon(QPainter& p, const Ink& ink, Held held, QPointF hand, QPointF offHand)
{
    const QPen outline(ink.line, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor steel(0xd0, 0xd4, 0xdc), wood(0x8a, 0x5a, 0x2a);
    // This draws a shaft as a line-coloured stroke w + 3 wide with a stroke of colour c on top,
    // giving an outlined bar.
    const auto shaft = [&](QPointF a, QPointF b, double w, const QColor& c) {
        p.setPen(QPen(ink.line, w + 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
    };
    // Every weapon is placed relative to `hand`, except the bow, which uses only `offHand`.
    // Held::None draws nothing and leaves the painter untouched.
    switch (held) {
    case Held::None: break;
    case Held::Sword:
        p.setPen(outline);
        p.setBrush(steel);
        // The blade tapers to a point 115 px above the hand. The crossguard at -10 and the grip
        // are drawn after it, so they cover its base.
        p.drawPolygon(QPolygonF{hand + QPointF(-5, -10), hand + QPointF(5, -10), hand + QPointF(3, -105),
                                hand + QPointF(0, -115), hand + QPointF(-3, -105)});
        shaft(hand + QPointF(-16, -10), hand + QPointF(16, -10), 5, QColor(0xc0, 0x90, 0x20));
        shaft(hand + QPointF(0, -8), hand + QPointF(0, 10), 5, QColor(0x5a, 0x2a, 0x1a));
        break;
    case Held::Dagger:
        p.setPen(outline);
        p.setBrush(steel);
        p.drawPolygon(QPolygonF{hand + QPointF(-4, -6), hand + QPointF(4, -6), hand + QPointF(0, -40)});
        shaft(hand + QPointF(-9, -6), hand + QPointF(9, -6), 3, QColor(0x5a, 0x3a, 0x1a));
        break;
    case Held::Club: {
        QPainterPath c;
        c.moveTo(hand + QPointF(-4, 8));
        c.lineTo(hand + QPointF(-13, -70));
        c.quadTo(hand + QPointF(0, -92), hand + QPointF(13, -70));
        c.lineTo(hand + QPointF(4, 8));
        c.closeSubpath();
        p.setPen(outline);
        p.setBrush(wood);
        p.drawPath(c);
        p.setBrush(QColor(0x5a, 0x3a, 0x1a));
        p.drawEllipse(hand + QPointF(-4, -55), 3, 3);
        p.drawEllipse(hand + QPointF(5, -68), 3, 3);
        break;
    }
    case Held::Axe:
        // The haft reaches 90 px above the hand, and a curved blade is attached on its +x side
        // between y -85 and -60.
        shaft(hand + QPointF(0, 15), hand + QPointF(0, -90), 5, wood);
        p.setPen(outline);
        p.setBrush(steel);
        {
            QPainterPath b;
            b.moveTo(hand + QPointF(2, -85));
            b.quadTo(hand + QPointF(45, -95), hand + QPointF(40, -50));
            b.quadTo(hand + QPointF(25, -62), hand + QPointF(2, -60));
            b.closeSubpath();
            p.drawPath(b);
        }
        break;
    case Held::Spear:
        shaft(hand + QPointF(0, 40), hand + QPointF(0, -110), 4, wood);
        p.setPen(outline);
        p.setBrush(steel);
        p.drawPolygon(QPolygonF{hand + QPointF(-7, -105), hand + QPointF(0, -135), hand + QPointF(7, -105)});
        break;
    case Held::Staff:
        shaft(hand + QPointF(0, 45), hand + QPointF(0, -95), 5, QColor(0x3a, 0x2a, 0x2a));
        // The staff's orb gets a glow of radius 24 in the eye colour first, then a solid outlined
        // ball of radius 9 on top.
        aura(p, hand + QPointF(0, -102), 24, ink.eye);
        p.setPen(outline);
        p.setBrush(ink.eye);
        p.drawEllipse(hand + QPointF(0, -102), 9, 9);
        break;
    case Held::Bow: {
        QPainterPath b;
        // The bow's limb bulges toward -x from the off hand, whichever side that hand is on. The
        // string runs straight between the limb's ends at ±60.
        b.moveTo(offHand + QPointF(0, -60));
        b.quadTo(offHand + QPointF(-35, 0), offHand + QPointF(0, 60));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink.line, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(b);
        p.setPen(QPen(wood, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(b);
        p.setPen(QPen(QColor(0xf0, 0xf0, 0xe0), 1));
        p.drawLine(offHand + QPointF(0, -60), offHand + QPointF(0, 60));
        break;
    }
    case Held::Pick:
        shaft(hand + QPointF(0, 12), hand + QPointF(0, -70), 4, wood);
        p.setPen(outline);
        p.setBrush(steel);
        {
            QPainterPath b;
            // The pick head is a crescent closed back on its start, spanning 30 px either side of
            // the haft near its top.
            b.moveTo(hand + QPointF(-30, -55));
            b.quadTo(hand + QPointF(0, -80), hand + QPointF(30, -55));
            b.quadTo(hand + QPointF(0, -70), hand + QPointF(-30, -55));
            p.drawPath(b);
        }
        break;
    }
}

} // namespace pel::gamedata::parts
