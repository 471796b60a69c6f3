#include "heroes/widgets/creatures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace pel {
namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kInk(0x1E, 0x14, 0x0C);

// A pen line that wavers a little, as a hand holding a nib does. The waver
// is a sum of two slow waves with fixed phases, so every run draws the same
// picture.
QPolygonF waver(const QPolygonF& polygon, double amount, double phase)
{
    QPolygonF out;
    double along = 0;
    for (int i = 0; i + 1 < polygon.size(); ++i) {
        const QPointF a = polygon[i], b = polygon[i + 1];
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        if (len < 1e-6)
            continue;
        const QPointF n(-d.y() / len, d.x() / len);
        const int steps = qMax(1, int(len / 2.5));
        for (int s = 0; s < steps; ++s) {
            const double t = along + len * s / steps;
            const double off = amount * (0.65 * std::sin(t * 0.21 + phase) + 0.35 * std::sin(t * 0.53 + 2.1 * phase));
            out << a + d * (double(s) / steps) + n * off;
        }
        along += len;
    }
    if (!polygon.isEmpty())
        out << (polygon.isClosed() && !out.isEmpty() ? out.first() : polygon.last());
    return out;
}

// Colour laid in a touch off the line, then the outline drawn twice with
// different wavers: the look of a quick ink-and-wash sketch.
void sketch(QPainter& p, const QPainterPath& shape, const QColor& fill, double phase, double penWidth = 1.3)
{
    if (fill.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(shape.translated(0.6, 0.8));
    }
    p.setBrush(Qt::NoBrush);
    const auto polygons = shape.toSubpathPolygons();
    for (const QPolygonF& poly : polygons) {
        p.setPen(QPen(kInk, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(waver(poly, 0.55, phase));
        QColor faint = kInk;
        faint.setAlphaF(0.45);
        p.setPen(QPen(faint, penWidth * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(waver(poly, 0.8, phase + 1.7));
    }
}

// A tapered body along a centre line: width(u) for u from 0 at the first
// point to 1 at the last.
QPainterPath tube(const QVector<QPointF>& spine, const std::function<double(double)>& width)
{
    const int n = int(spine.size());
    QVector<QPointF> left, right;
    for (int i = 0; i < n; ++i) {
        const QPointF d = spine[qMin(i + 1, n - 1)] - spine[qMax(i - 1, 0)];
        const double len = std::hypot(d.x(), d.y());
        const QPointF normal = len > 0 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 1);
        const double w = width(double(i) / (n - 1)) / 2;
        left << spine[i] + normal * w;
        right << spine[i] - normal * w;
    }
    QPainterPath path(left.first());
    for (int i = 1; i < n; ++i)
        path.lineTo(left[i]);
    for (int i = n - 1; i >= 0; --i)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

QVector<QPointF> bezier(QPointF a, QPointF b, QPointF c, QPointF d, int steps = 60)
{
    QVector<QPointF> pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        pts << a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }
    return pts;
}

void eye(QPainter& p, QPointF centre, double radius, const QColor& white = QColor(0xFF, 0xF6, 0xD8))
{
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    sketch(p, ball, white, 0.3, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre + QPointF(radius * 0.25, 0.1), radius * 0.45, radius * 0.55);
}

QPixmap canvas(int w, int h)
{
    QPixmap pix(w, h);
    pix.fill(kGreen);
    return pix;
}

// Tufts of grass under a creature, so it stands somewhere.
void grass(QPainter& p, double y, double from, double to)
{
    p.setPen(QPen(QColor(0x0A, 0x4A, 0x06), 1.1, Qt::SolidLine, Qt::RoundCap));
    for (double x = from; x < to; x += 7.3) {
        const double lean = std::sin(x * 0.7) * 2.2;
        p.drawLine(QPointF(x, y), QPointF(x + lean, y - 4 - std::fmod(x * 3.1, 3.0)));
        p.drawLine(QPointF(x + 2, y), QPointF(x + 2 + lean * 1.4, y - 3));
    }
}

} // namespace

QPixmap lizardPicture()
{
    QPixmap pix = canvas(145, 73);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    grass(p, 70, 6, 140);

    const QColor hide(0xE0, 0x7A, 0x2C), belly(0xF4, 0xC8, 0x6A), dark(0xA8, 0x46, 0x1C);

    // Tail first, curling up behind the body.
    QVector<QPointF> tail = bezier({52, 44}, {26, 50}, {6, 44}, {10, 26});
    tail += bezier({10, 26}, {12, 16}, {24, 16}, {22, 26}, 20).mid(1);
    sketch(p, tube(tail, [](double u) { return 15.0 * (1 - u) + 1.5; }), hide, 0.9);

    // Far legs, then the body over them, then the near legs.
    for (const QPointF foot : {QPointF(64, 66), QPointF(104, 66)}) {
        QPainterPath leg;
        leg.moveTo(foot + QPointF(-4, -20));
        leg.quadTo(foot + QPointF(-6, -6), foot + QPointF(-2, 0));
        leg.lineTo(foot + QPointF(5, 0));
        leg.quadTo(foot + QPointF(4, -10), foot + QPointF(6, -20));
        leg.closeSubpath();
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
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawPath(underside);

    // Spikes along the back.
    for (int i = 0; i < 6; ++i) {
        const double x = 58 + i * 9;
        const double top = 28 - std::sin((i + 0.5) / 6 * std::numbers::pi) * 4;
        QPainterPath spike;
        spike.moveTo(x - 4, top + 4);
        spike.lineTo(x + 1, top - 5);
        spike.lineTo(x + 5, top + 3);
        sketch(p, spike, QColor(0xC8, 0x2E, 0x14), i * 0.8, 1.0);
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

QPixmap batPicture()
{
    QPixmap pix = canvas(50, 50);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor wing(0x5A, 0x2E, 0x6E), body(0x3C, 0x1E, 0x4A);

    for (int side : {-1, 1}) {
        auto at = [side](double x, double y) { return QPointF(25 + side * x, y); };
        QPainterPath w;
        w.moveTo(at(4, 20));
        w.quadTo(at(12, 8), at(23, 11));
        // The scalloped trailing edge between the finger bones.
        w.quadTo(at(21, 22), at(22, 30));
        w.quadTo(at(16, 24), at(13, 31));
        w.quadTo(at(9, 25), at(5, 30));
        w.closeSubpath();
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
    return pix;
}

QPixmap serpentPicture()
{
    QPixmap pix = canvas(150, 75);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    grass(p, 72, 4, 146);

    const QColor scales(0xE8, 0xD0, 0x3C), band(0x8A, 0x4A, 0x12);
    // An S along the ground rising to the head at the right.
    QVector<QPointF> spine = bezier({8, 58}, {30, 40}, {50, 74}, {76, 62});
    spine += bezier({76, 62}, {100, 50}, {96, 26}, {118, 24}).mid(1);
    auto width = [](double u) { return u < 0.08 ? 2 + u / 0.08 * 8 : 10 + u * 4; };
    const QPainterPath body = tube(spine, width);
    sketch(p, body, scales, 0.7);

    // Bands across the body, clipped to it.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(band, 3.2));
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

} // namespace pel
