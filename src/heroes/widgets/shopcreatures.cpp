/*
 * Paints the shop's three tall decoration pictures, a goblin with a spear, an owl on a branch and
 * a serpent rising from its coils, each 73 x 145 on red at a given device pixel ratio. Each
 * painter draws back to front, so later shapes cover the ends of earlier ones, using the ink
 * helpers for wavering outlines, tapered tubes and eyes. Two local helpers build ellipse and
 * closed polygon paths. A RenderedPicture per creature holds its painter under a key, and the
 * three accessors return its pixmap.
 */
#include "heroes/widgets/creatures.h"

#include "heroes/widgets/creaturesketch.h"
#include "shell/widgets/renderedpicture.h"

#include <cmath>

// The three tall creatures of the shop's decoration boxes, each 73 x 145 on
// the boxes' red.
namespace pel {

using namespace ink;

namespace {

const QColor kBoxRed(0xFF, 0x00, 0x00);

QPainterPath ellipse(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// The first point starts the path, each later one adds a straight edge, and the last point is
// joined back to the first.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

} // namespace

static QPixmap paintGoblin(qreal dpr)
{
    QPixmap pix = canvas(73, 145, kBoxRed, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Tufts along y 143, two pixels above the bottom edge.
    grass(p, 143, 3, 70);

    const QColor skin(0x7C, 0xB4, 0x3C), shade(0x4E, 0x7E, 0x22), tunic(0x6A, 0x44, 0x22), wood(0x9A, 0x6A, 0x36);

    // The spear he leans on, planted beside him.
    p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap));
    // The same line stroked twice, wide in ink and then narrower in wood, leaves an ink edge of
    // (3.4 - 2.0) / 2 = 0.7 px on each side.
    p.drawLine(QPointF(60, 20), QPointF(62, 141));
    p.setPen(QPen(wood, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 20), QPointF(62, 141));
    sketch(p, polygon({{60, 3}, {54.5, 21}, {60, 18}, {65.5, 21}}), QColor(0xC8, 0xC8, 0xD0), 1.3, 1.0);

    // Legs and big feet, then the round belly in its tunic.
    for (const auto& [hip, foot] : {std::pair{QPointF(29, 104), QPointF(24, 136)},
                                    std::pair{QPointF(43, 104), QPointF(47, 136)}}) {
        // The control points lie straight below the hip and above the foot, so each leg leaves the
        // hip and meets the foot vertically; its width goes from 9 to 6, and phases of 2.9 and 4.3
        // make the two legs waver differently.
        sketch(p, tube(bezier(hip, hip + QPointF(0, 14), foot + QPointF(0, -12), foot, 20),
                       [](double u) { return 9.0 - u * 3; }),
               skin, hip.x() * 0.1, 1.1);
        // Each foot is pushed three pixels outward: the left one centred at (21, 139), the right
        // at (50, 139).
        sketch(p, ellipse(foot + QPointF(foot.x() < 36 ? -3 : 3, 3), 7.5, 3.6), shade, foot.x(), 1.1);
    }
    // The body is drawn after the legs so it covers their upper ends.
    QPainterPath body;
    body.moveTo(22, 70);
    body.cubicTo(14, 82, 14, 104, 24, 110);
    body.cubicTo(32, 114, 44, 114, 50, 108);
    body.cubicTo(58, 100, 56, 80, 49, 70);
    body.cubicTo(42, 66, 30, 66, 22, 70);
    sketch(p, body, tunic, 0.8);
    p.setPen(QPen(QColor(0x3A, 0x22, 0x10), 1.6));
    p.drawLine(QPointF(19, 96), QPointF(54, 96)); // the belt
    // A 6 x 5 buckle centred on the belt at (36, 96).
    p.fillRect(QRectF(33, 93.5, 6, 5), QColor(0xE0, 0xB0, 0x30));

    // Arms: one hanging, one gripping the spear.
    sketch(p, tube(bezier({22, 74}, {14, 82}, {12, 92}, {14, 100}, 20), [](double u) { return 7.5 - u * 2; }), skin,
           2.0, 1.1);
    // The hand at (61, 84) sits on the spear, whose line from (60, 20) to (62, 141) passes x 61.06
    // at y 84.
    sketch(p, tube(bezier({48, 74}, {54, 78}, {56, 84}, {60, 84}, 20), [](double u) { return 7.5 - u * 2; }), skin,
           2.6, 1.1);
    sketch(p, ellipse({61, 84}, 3.8, 3.4), skin, 0.4, 1.0);
    sketch(p, ellipse({14, 102}, 3.6, 3.4), skin, 1.4, 1.0);

    // Head with long ears, a hooked nose and a toothy grin.
    sketch(p, polygon({{24, 46}, {4, 36}, {12, 44}, {24, 54}}), skin, 0.2, 1.1);
    sketch(p, polygon({{48, 46}, {68, 36}, {60, 44}, {48, 54}}), skin, 1.2, 1.1);
    QPainterPath head;
    head.moveTo(36, 32);
    head.cubicTo(50, 32, 52, 48, 49, 58);
    head.cubicTo(46, 68, 26, 68, 23, 58);
    head.cubicTo(20, 48, 22, 32, 36, 32);
    sketch(p, head, skin, 3.1);
    eye(p, {31, 47}, 3.2, QColor(0xF8, 0xE0, 0x30));
    eye(p, {41.5, 47}, 3.2, QColor(0xF8, 0xE0, 0x30));
    sketch(p, polygon({{36, 49}, {33.5, 56}, {37.5, 57}}), shade, 0.9, 1.0);
    QPainterPath grin;
    grin.moveTo(29, 60);
    grin.quadTo(36, 65, 44, 59);
    // No brush, so the open grin curve is only stroked and never filled.
    p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grin);
    // Two short pale strokes under the grin give the teeth.
    p.setPen(QPen(QColor(0xF4, 0xF0, 0xE0), 1.2));
    p.drawLine(QPointF(32, 61.3), QPointF(32.6, 63.2));
    p.drawLine(QPointF(40, 61.4), QPointF(39.6, 63.3));
    // A pointed cap.
    sketch(p, polygon({{23, 40}, {36, 14}, {40, 18}, {50, 40}, {36, 36}}), QColor(0x2C, 0x5C, 0x9C), 1.9, 1.1);
    return pix;
}

static QPixmap paintOwl(qreal dpr)
{
    QPixmap pix = canvas(73, 145, kBoxRed, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);

    const QColor feathers(0x8A, 0x5A, 0x2C), breast(0xEC, 0xD8, 0xA8), disc(0xF4, 0xE6, 0xC4);
    const QColor bark(0x5A, 0x3A, 0x1E);

    // A crescent moon behind him.
    QPainterPath moon = ellipse({14, 16}, 10, 10).subtracted(ellipse({19, 13}, 9, 9));
    sketch(p, moon, QColor(0xFF, 0xF0, 0xA0), 0.5, 1.0);

    // The branch: a gnarled bough from edge to edge with a twig and a leaf.
    QVector<QPointF> bough = bezier({-4, 124}, {20, 116}, {48, 128}, {78, 118});
    sketch(p, tube(bough, [](double u) { return 9.0 - u * 3; }), bark, 0.7);
    // The twig thins from 3.5 to 1.0 and ends where the leaf starts, at (66, 141).
    sketch(p, tube(bezier({50, 124}, {56, 132}, {60, 138}, {66, 141}, 16), [](double u) { return 3.5 - u * 2.5; }),
           bark, 1.5, 1.0);
    QPainterPath leaf;
    leaf.moveTo(66, 141);
    leaf.quadTo(72, 132, 70, 127);
    leaf.quadTo(63, 133, 66, 141);
    sketch(p, leaf, QColor(0x3C, 0x8A, 0x2E), 2.4, 1.0);

    // Body and wings.
    QPainterPath body;
    body.moveTo(36, 36);
    body.cubicTo(58, 36, 64, 70, 60, 96);
    body.cubicTo(56, 116, 16, 116, 12, 96);
    body.cubicTo(8, 70, 14, 36, 36, 36);
    sketch(p, body, feathers, 1.2);
    QPainterPath front;
    front.moveTo(36, 66);
    front.cubicTo(50, 66, 52, 90, 48, 104);
    front.cubicTo(42, 112, 30, 112, 24, 104);
    front.cubicTo(20, 90, 22, 66, 36, 66);
    // The pale front is laid over the body, then marked with feather chevrons.
    sketch(p, front, breast, 2.2, 1.0);
    p.setPen(QPen(feathers.darker(130), 1.0));
    // Rows alternate three and two chevrons, odd rows shifted 4 px: row 0 at x 28, 36 and 44, row
    // 1 at 32 and 40, from y 76 to 100.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3 - (row % 2); ++col) {
            const double x = 28 + col * 8 + (row % 2) * 4, y = 76 + row * 8;
            p.drawLine(QPointF(x - 2.5, y - 2), QPointF(x, y));
            p.drawLine(QPointF(x, y), QPointF(x + 2.5, y - 2));
        }
    }
    // One wing path mirrored about x 36 by side; the two phases keep the mirrored outlines from
    // wavering alike.
    for (int side : {-1, 1}) {
        QPainterPath wing;
        wing.moveTo(36 + side * 20, 66);
        wing.cubicTo(36 + side * 28, 78, 36 + side * 27, 100, 36 + side * 18, 112);
        wing.cubicTo(36 + side * 20, 96, 36 + side * 19, 80, 36 + side * 20, 66);
        sketch(p, wing, feathers.darker(120), side > 0 ? 3.3 : 0.3, 1.1);
    }

    // Ear tufts, the face, the beak.
    sketch(p, polygon({{20, 44}, {14, 26}, {28, 39}}), feathers, 0.6, 1.1);
    sketch(p, polygon({{52, 44}, {58, 26}, {44, 39}}), feathers, 1.6, 1.1);
    sketch(p, ellipse({27, 54}, 10.5, 10), disc, 2.7, 1.0);
    sketch(p, ellipse({45, 54}, 10.5, 10), disc, 3.7, 1.0);
    eye(p, {27.5, 54}, 6, QColor(0xF8, 0xC4, 0x18));
    eye(p, {44.5, 54}, 6, QColor(0xF8, 0xC4, 0x18));
    sketch(p, polygon({{36, 58}, {32.5, 63}, {36, 70}, {39.5, 63}}), QColor(0xE0, 0x9C, 0x2A), 1.9, 1.0);

    // Talons over the branch.
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap));
    // Three talons per foot, fanning out from 5 px apart at y 112 to 7 px at y 120.
    for (const double x : {28.0, 44.0}) {
        for (int t = -1; t <= 1; ++t)
            p.drawLine(QPointF(x + t * 2.5, 112), QPointF(x + t * 3.5, 120));
    }
    return pix;
}

static QPixmap paintRisingSerpent(qreal dpr)
{
    QPixmap pix = canvas(73, 145, kBoxRed, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    grass(p, 143, 3, 70);

    const QColor scales(0xE8, 0xD0, 0x3C), band(0x8A, 0x4A, 0x12), hoodInside(0xF4, 0xE4, 0x90);

    // Coils on the ground, the far one first.
    QVector<QPointF> coil = bezier({62, 132}, {74, 120}, {40, 110}, {14, 122}, 40);
    // Each segment after the first drops its first point, which repeats the last one before it, so
    // the spine has no zero-length step.
    coil += bezier({14, 122}, {0, 130}, {10, 142}, {36, 140}, 30).mid(1);
    coil += bezier({36, 140}, {56, 138}, {62, 128}, {48, 124}, 30).mid(1);
    // The coil is thin at its ends: 4 at u 0, 11 at u of about 0.36, and back to about 4 from u
    // 1/1.4, roughly 0.71, onward.
    const QPainterPath coils = tube(coil, [](double u) { return 4 + 7 * std::sin(3.14159 * std::min(1.0, u * 1.4)); });
    sketch(p, coils, scales, 0.4);

    // The neck rises in an S from the coils to the hood.
    QVector<QPointF> neck = bezier({44, 126}, {20, 108}, {54, 80}, {36, 48}, 50);
    // The neck narrows from 11 at the coils to 9 under the hood.
    const QPainterPath rising = tube(neck, [](double u) { return 11.0 - u * 2; });
    sketch(p, rising, scales, 1.5);
    p.save();
    // Clipped to the body, the band strokes cannot reach past its outline onto the red.
    p.setClipPath(rising.united(coils));
    p.setPen(QPen(band, 2.8));
    // Every seventh spine point gets a band: the neighbours at i - 1 and i + 1 give the direction,
    // n is its normal scaled to 9, so each band is 18 px long; stopping two short of the end keeps
    // i + 1 inside.
    for (int i = 4; i < neck.size() - 2; i += 7) {
        const QPointF d = neck[i + 1] - neck[i - 1];
        const double len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len * 9, d.x() / len * 9);
        p.drawLine(neck[i] - n, neck[i] + n);
    }
    for (int i = 6; i < coil.size() - 2; i += 9) {
        const QPointF d = coil[i + 1] - coil[i - 1];
        const double len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len * 9, d.x() / len * 9);
        p.drawLine(coil[i] - n, coil[i] + n);
    }
    // Restoring drops the clip and the band pen before the hood is drawn.
    p.restore();

    // The spread hood with its spectacle mark, the head in front of its top
    // and the tongue flickering down.
    QPainterPath hood;
    hood.moveTo(36, 8);
    hood.cubicTo(60, 8, 62, 44, 46, 62);
    hood.lineTo(26, 62);
    hood.cubicTo(10, 44, 12, 8, 36, 8);
    // The hood is drawn after the neck, so it covers the neck's top.
    sketch(p, hood, scales, 2.6);
    sketch(p, ellipse({36, 45}, 9, 12), hoodInside, 0.9, 1.0);
    p.setPen(QPen(band, 1.6));
    p.setBrush(Qt::NoBrush);
    // Two rings of radius 3 whose edges at x 35.5 and 36.5 are joined by the short bridge line.
    p.drawEllipse(QPointF(32.5, 44), 3, 3.2);
    p.drawEllipse(QPointF(39.5, 44), 3, 3.2);
    p.drawLine(QPointF(35.5, 44), QPointF(36.5, 44));

    // The tongue is drawn before the head, whose outline reaches down to about y 29.3, so only the
    // lower stem and fork stay visible.
    QPainterPath tongue;
    tongue.moveTo(36, 28);
    tongue.lineTo(36, 34);
    tongue.lineTo(33.5, 37);
    tongue.moveTo(36, 34);
    tongue.lineTo(38.5, 37);
    p.setPen(QPen(QColor(0x50, 0x0A, 0x2A), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tongue);
    QPainterPath head;
    head.moveTo(36, 12);
    head.cubicTo(46, 12, 47, 22, 43, 27);
    head.cubicTo(40, 30, 32, 30, 29, 27);
    head.cubicTo(25, 22, 26, 12, 36, 12);
    sketch(p, head, scales.lighter(108), 3.8);
    eye(p, {32, 19}, 2.4);
    eye(p, {40, 19}, 2.4);
    return pix;
}

namespace {

// One cached picture per creature, each under its own key.
const RenderedPicture kGoblin("goblin", paintGoblin);
const RenderedPicture kOwl("owl", paintOwl);
const RenderedPicture kRisingSerpent("serpent-rising", paintRisingSerpent);

} // namespace

QPixmap goblinPicture() { return kGoblin.pixmap(); }
QPixmap owlPicture() { return kOwl.pixmap(); }
QPixmap risingSerpentPicture() { return kRisingSerpent.pixmap(); }

} // namespace pel
