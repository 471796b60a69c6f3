/*
 * Paints the creature pictures with the ink helpers. Each paint function makes a canvas of the
 * picture's size at a device pixel ratio, then draws its shapes back to front, since later strokes
 * cover earlier ones. One bat drawing serves both a small green picture and a larger red one drawn
 * through a scaled painter. Named RenderedPicture objects wrap the paint functions, and the public
 * functions return their pixmaps; a lizard on any ground other than the two prepared ones is
 * painted afresh at the screen's ratio.
 */
#include "heroes/widgets/creatures.h"

#include "heroes/widgets/creaturesketch.h"
#include "shell/widgets/renderedpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pel {

using namespace ink;

static QPixmap paintLizard(const QColor& ground, qreal dpr)
{
    QPixmap pix = canvas(145, 73, ground, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // Grass tufts along y = 70 near the feet, from x = 6 to x = 140.
    grass(p, 70, 6, 140);

    // A fire lizard on green; on any other ground (the shop's red boxes) a
    // green one, which an orange hide would melt into.
    const bool onGreen = ground == kGreen;
    const QColor hide = onGreen ? QColor(0xE0, 0x7A, 0x2C) : QColor(0x3C, 0xA8, 0x4E);
    const QColor belly = onGreen ? QColor(0xF4, 0xC8, 0x6A) : QColor(0xD4, 0xEC, 0x96);
    const QColor dark = onGreen ? QColor(0xA8, 0x46, 0x1C) : QColor(0x1E, 0x64, 0x2C);
    const QColor spikes = onGreen ? QColor(0xC8, 0x2E, 0x14) : QColor(0xF0, 0xC8, 0x20);

    // Tail first, curling up behind the body.
    QVector<QPointF> tail = bezier({52, 44}, {26, 50}, {6, 44}, {10, 26});
    // mid(1) drops the second curve's first point, which repeats the first curve's last, so the
    // spine has no zero-length step.
    tail += bezier({10, 26}, {12, 16}, {24, 16}, {22, 26}, 20).mid(1);
    // The tail tapers from 16.5 at the root (u = 0) to 1.5 at the tip (u = 1).
    sketch(p, tube(tail, [](double u) { return 15.0 * (1 - u) + 1.5; }), hide, 0.9);

    // Far legs, then the body over them, then the near legs.
    for (const QPointF foot : {QPointF(64, 66), QPointF(104, 66)}) {
        QPainterPath leg;
        leg.moveTo(foot + QPointF(-4, -20));
        leg.quadTo(foot + QPointF(-6, -6), foot + QPointF(-2, 0));
        leg.lineTo(foot + QPointF(5, 0));
        leg.quadTo(foot + QPointF(4, -10), foot + QPointF(6, -20));
        leg.closeSubpath();
        // Using each foot's x as the phase gives every leg its own waver.
        sketch(p, leg, dark, foot.x());
    }
    QPainterPath body;
    body.moveTo(46, 44);
    body.cubicTo(54, 28, 86, 22, 108, 30);
    body.cubicTo(116, 33, 118, 46, 110, 52);
    body.cubicTo(90, 60, 60, 58, 46, 44);
    sketch(p, body, hide, 2.2);
    QPainterPath underside;
    underside.moveTo(56, 50);
    underside.cubicTo(72, 57, 96, 57, 108, 50);
    underside.cubicTo(96, 53, 72, 53, 56, 50);
    // The belly patch is filled without an outline, on top of the body.
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawPath(underside);

    // Spikes along the back.
    for (int i = 0; i < 6; ++i) {
        const double x = 58 + i * 9;
        // The spikes rise along a half sine: spike i = 0 tops out at 28 - 4·sin(π/12) ≈ 27, while
        // the middle two reach about 24.1, which arches the ridge.
        const double top = 28 - std::sin((i + 0.5) / 6 * std::numbers::pi) * 4;
        QPainterPath spike;
        spike.moveTo(x - 4, top + 4);
        spike.lineTo(x + 1, top - 5);
        spike.lineTo(x + 5, top + 3);
        sketch(p, spike, spikes, i * 0.8, 1.0);
    }

    // Head with an open grin.
    QPainterPath head;
    head.moveTo(104, 30);
    head.cubicTo(110, 18, 128, 16, 138, 24);
    head.cubicTo(142, 28, 140, 34, 134, 36);
    head.lineTo(120, 37);
    head.cubicTo(126, 40, 132, 42, 130, 45);
    head.cubicTo(120, 48, 110, 46, 106, 42);
    head.closeSubpath();
    sketch(p, head, hide, 3.4);
    eye(p, {122, 25}, 3.6);
    p.setPen(QPen(kInk, 1.0));
    p.drawPoint(QPointF(137, 27));
    for (int t = 0; t < 3; ++t) // teeth
        p.drawLine(QPointF(124 + t * 4, 36.5), QPointF(125.5 + t * 4, 39));

    // The near legs come after the body and head so they overlap them; each gets three claw
    // strokes at its foot.
    for (const QPointF foot : {QPointF(56, 68), QPointF(96, 68)}) {
        QPainterPath leg;
        leg.moveTo(foot + QPointF(-5, -18));
        leg.quadTo(foot + QPointF(-7, -6), foot + QPointF(-3, 0));
        leg.lineTo(foot + QPointF(7, 0));
        leg.quadTo(foot + QPointF(5, -9), foot + QPointF(7, -18));
        sketch(p, leg, hide, foot.x() * 0.1);
        p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int c = 0; c < 3; ++c)
            p.drawLine(foot + QPointF(-2 + c * 4, 0), foot + QPointF(-1 + c * 4, 2));
    }
    // A few scales on the flank.
    p.setPen(QPen(dark, 1.0));
    for (int i = 0; i < 5; ++i)
        p.drawArc(QRectF(66 + i * 8, 36 + (i % 2) * 5, 6, 5), 200 * 16, 140 * 16);
    return pix;
}

namespace {

// The bat in a 50 x 50 square; a larger picture scales the painter first.
void drawBat(QPainter& p)
{
    const QColor wing(0x5A, 0x2E, 0x6E), body(0x3C, 0x1E, 0x4A);

    for (int side : {-1, 1}) {
        // Mirrors x about the centre line x = 25, so the same path builds the left wing for side
        // -1 and the right wing for side 1.
        auto at = [side](double x, double y) { return QPointF(25 + side * x, y); };
        QPainterPath w;
        w.moveTo(at(4, 20));
        w.quadTo(at(12, 8), at(23, 11));
        // The scalloped trailing edge between the finger bones.
        w.quadTo(at(21, 22), at(22, 30));
        w.quadTo(at(16, 24), at(13, 31));
        w.quadTo(at(9, 25), at(5, 30));
        w.closeSubpath();
        // Different phases keep the two wings from wavering identically.
        sketch(p, w, wing, side > 0 ? 0.4 : 2.6, 1.1);
        p.setPen(QPen(QColor(0x2A, 0x12, 0x34), 0.8));
        p.drawLine(at(6, 19), at(21, 27));
        p.drawLine(at(6, 19), at(13, 29));
    }
    QPainterPath torso;
    torso.addEllipse(QPointF(25, 25), 6, 9);
    sketch(p, torso, body, 1.1, 1.1);
    QPainterPath headShape;
    headShape.moveTo(19.5, 16);
    headShape.lineTo(20, 8);
    headShape.lineTo(23, 13);
    headShape.lineTo(27, 13);
    headShape.lineTo(30, 8);
    headShape.lineTo(30.5, 16);
    headShape.quadTo(25, 23, 19.5, 16);
    sketch(p, headShape, body, 0.2, 1.1);
    eye(p, {22.8, 15.5}, 1.7, QColor(0xF8, 0xE0, 0x30));
    eye(p, {27.2, 15.5}, 1.7, QColor(0xF8, 0xE0, 0x30));
    p.setPen(QPen(QColor(0xF4, 0xF0, 0xE8), 0.9));
    p.drawLine(QPointF(23.8, 19.4), QPointF(24.2, 20.8));
    p.drawLine(QPointF(26.2, 19.4), QPointF(25.8, 20.8));
    // Feet tucked under.
    p.setPen(QPen(kInk, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(23, 33), QPointF(22, 37));
    p.drawLine(QPointF(27, 33), QPointF(28, 37));
}

} // namespace

static QPixmap paintBat(qreal dpr)
{
    QPixmap pix = canvas(50, 50, kGreen, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    drawBat(p);
    return pix;
}

static QPixmap paintBigBat(qreal dpr)
{
    QPixmap pix = canvas(105, 105, QColor(0xFF, 0x00, 0x00), dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // A scale of 105 / 50 = 2.1 makes the 50-unit drawing fill the 105-pixel square.
    p.scale(105.0 / 50.0, 105.0 / 50.0);
    drawBat(p);
    return pix;
}

static QPixmap paintSerpent(qreal dpr)
{
    QPixmap pix = canvas(150, 75, kGreen, dpr);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    grass(p, 72, 4, 146);

    const QColor scales(0xE8, 0xD0, 0x3C), band(0x8A, 0x4A, 0x12);
    // An S along the ground rising to the head at the right.
    QVector<QPointF> spine = bezier({8, 58}, {30, 40}, {50, 74}, {76, 62});
    spine += bezier({76, 62}, {100, 50}, {96, 26}, {118, 24}).mid(1);
    // The width ramps from 2 to 10 over the first 8 % of the spine for a pointed tail, then grows
    // from about 10.3 to 14 towards the head.
    auto width = [](double u) { return u < 0.08 ? 2 + u / 0.08 * 8 : 10 + u * 4; };
    const QPainterPath body = tube(spine, width);
    sketch(p, body, scales, 0.7);

    // Bands across the body, clipped to it.
    p.save();
    // Clipping to the body keeps each 20-pixel band from showing past the body's edge.
    p.setClipPath(body);
    p.setPen(QPen(band, 3.2));
    // Bands go at every ninth spine point starting from the sixth, and stopping four short keeps i
    // + 1 inside the spine. Each band lies along the normal worked out from the neighbouring
    // points on either side.
    for (int i = 6; i < spine.size() - 4; i += 9) {
        const QPointF d = spine[i + 1] - spine[i - 1];
        const double len = std::hypot(d.x(), d.y());
        const QPointF n(-d.y() / len * 10, d.x() / len * 10);
        p.drawLine(spine[i] - n, spine[i] + n);
    }
    p.restore();

    // The head, a rounded wedge looking right, and the forked tongue.
    QPainterPath tongue;
    tongue.moveTo(137, 27);
    tongue.lineTo(145, 27);
    tongue.lineTo(148, 24);
    tongue.moveTo(145, 27);
    tongue.lineTo(148, 30);
    p.setPen(QPen(QColor(0xD0, 0x10, 0x20), 1.4, Qt::SolidLine, Qt::RoundCap));
    // The tongue is drawn before the head so that the head covers its root.
    p.drawPath(tongue);
    QPainterPath head;
    head.moveTo(112, 19);
    head.cubicTo(120, 12, 134, 16, 138, 24);
    head.cubicTo(138, 30, 128, 34, 114, 31);
    head.closeSubpath();
    sketch(p, head, scales, 2.9);
    eye(p, {126, 21}, 3.0);
    p.setPen(QPen(kInk, 1.0));
    p.drawLine(QPointF(124, 29), QPointF(136, 27));
    p.drawPoint(QPointF(135, 22));
    return pix;
}

namespace {

const QColor kShopRed(0xFF, 0x00, 0x00);
const RenderedPicture kLizardOnGreen("lizard-green", [](qreal dpr) { return paintLizard(kGreen, dpr); });
const RenderedPicture kLizardOnRed("lizard-red", [](qreal dpr) { return paintLizard(kShopRed, dpr); });
const RenderedPicture kBat("bat", paintBat);
const RenderedPicture kBigBat("bat-big", paintBigBat);
const RenderedPicture kSerpent("serpent", paintSerpent);

} // namespace

QPixmap lizardPicture(const QColor& ground)
{
    // Only green and the shop's red have prepared pictures; any other ground is painted directly
    // at screenRatio().
    if (ground == kGreen)
        return kLizardOnGreen.pixmap();
    if (ground == kShopRed)
        return kLizardOnRed.pixmap();
    return paintLizard(ground, screenRatio());
}

QPixmap batPicture() { return kBat.pixmap(); }
QPixmap bigBatPicture() { return kBigBat.pixmap(); }
QPixmap serpentPicture() { return kSerpent.pixmap(); }

} // namespace pel
