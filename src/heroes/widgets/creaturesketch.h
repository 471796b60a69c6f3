#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QVector>

#include <functional>

// The pen-and-wash manner every decoration creature is drawn in, so the
// creation window's and the shop's creatures look like one hand's work.
namespace pel::ink {

inline const QColor kGreen(0x00, 0x80, 0x00);
inline const QColor kInk(0x1E, 0x14, 0x0C);

// A pen line that wavers a little, always the same way for the same phase.
QPolygonF waver(const QPolygonF& polygon, double amount, double phase);
// Colour laid in a touch off the line, then the outline drawn twice.
void sketch(QPainter& p, const QPainterPath& shape, const QColor& fill, double phase, double penWidth = 1.3);
// A tapered body along a centre line: width(u) for u from 0 to 1.
QPainterPath tube(const QVector<QPointF>& spine, const std::function<double(double)>& width);
QVector<QPointF> bezier(QPointF a, QPointF b, QPointF c, QPointF d, int steps = 60);
void eye(QPainter& p, QPointF centre, double radius, const QColor& white = QColor(0xFF, 0xF6, 0xD8));
// A picture of w x h in the windows' pixels, painted at the ratio dpr.
QPixmap canvas(int w, int h, const QColor& ground, qreal dpr);
// Tufts of grass along y from x = from to x = to.
void grass(QPainter& p, double y, double from, double to);

} // namespace pel::ink
