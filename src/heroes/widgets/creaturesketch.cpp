#include "heroes/widgets/creaturesketch.h"

#include <cmath>

namespace pel::ink {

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
void sketch(QPainter& p, const QPainterPath& shape, const QColor& fill, double phase, double penWidth)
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

QVector<QPointF> bezier(QPointF a, QPointF b, QPointF c, QPointF d, int steps)
{
    QVector<QPointF> pts;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, u = 1 - t;
        pts << a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }
    return pts;
}

void eye(QPainter& p, QPointF centre, double radius, const QColor& white)
{
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    sketch(p, ball, white, 0.3, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(centre + QPointF(radius * 0.25, 0.1), radius * 0.45, radius * 0.55);
}

QPixmap canvas(int w, int h, const QColor& ground, qreal dpr)
{
    QPixmap pix(qRound(w * dpr), qRound(h * dpr));
    pix.setDevicePixelRatio(dpr);
    pix.fill(ground);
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

} // namespace pel::ink
