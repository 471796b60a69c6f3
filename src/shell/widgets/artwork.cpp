#include "shell/widgets/artwork.h"

#include "shell/widgets/renderedpicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pel {
namespace {

// One tentacle: its centre line leaves the base in a gentle sweep, then rolls
// into a spiral whose radius shrinks steadily towards the tip.
struct Tentacle {
    QPointF base;
    double angle;       // direction at the base, radians (0 = right, pi/2 = down)
    double length;      // along the centre line
    double width;       // at the base
    int side;           // +1 rolls clockwise on screen, -1 the other way
    double spiralFrom;  // share of the length before the spiral starts
    double outerRadius; // of the spiral where it starts
    double innerRadius; // at the very tip
    double sway;        // bend of the sweep against the roll, radians in all
};

struct Spine {
    QVector<QPointF> point;
    QVector<QPointF> normal; // points to the side the tentacle rolls towards
    QVector<double> width;
};

Spine spineOf(const Tentacle& t)
{
    constexpr int steps = 400;
    const double ds = t.length / steps;
    const double s0 = t.spiralFrom * t.length;
    Spine s;
    QPointF p = t.base;
    double theta = t.angle;
    for (int i = 0; i <= steps; ++i) {
        const double len = i * ds;
        const double u = len / t.length;
        const QPointF dir(std::cos(theta), std::sin(theta));
        s.point << p;
        s.normal << QPointF(-dir.y(), dir.x()) * double(t.side);
        s.width << t.width * std::pow(1.0 - u, 0.9) + 1.0;
        double kappa;
        if (len < s0) {
            // The sweep: a slight bend away from the roll, easing into it.
            const double v = len / s0;
            const double r = std::clamp((v - 0.7) / 0.3, 0.0, 1.0);
            const double ease = r * r * (3 - 2 * r);
            kappa = -t.sway * std::sin(v * std::numbers::pi) * std::numbers::pi / (2 * s0) + ease / t.outerRadius;
        } else {
            const double w = (len - s0) / (t.length - s0);
            kappa = 1.0 / (t.outerRadius - (t.outerRadius - t.innerRadius) * w);
        }
        theta += t.side * kappa * ds;
        p += dir * ds;
    }
    return s;
}

QPainterPath outline(const Spine& s)
{
    QPainterPath path;
    const int n = int(s.point.size());
    path.moveTo(s.point[0] + s.normal[0] * s.width[0] / 2);
    for (int i = 1; i < n; ++i)
        path.lineTo(s.point[i] + s.normal[i] * s.width[i] / 2);
    for (int i = n - 1; i >= 0; --i)
        path.lineTo(s.point[i] - s.normal[i] * s.width[i] / 2);
    path.closeSubpath();
    return path;
}

void paintTentacle(QPainter& p, const Tentacle& t, double scale)
{
    const Spine s = spineOf(t);
    const QPainterPath body = outline(s);

    // Pale yellow flesh, a little deeper at the root and at the tip.
    QLinearGradient flesh(t.base, t.base + QPointF(std::cos(t.angle), std::sin(t.angle)) * t.length * 0.8);
    flesh.setColorAt(0.0, QColor(236, 222, 150));
    flesh.setColorAt(0.6, QColor(248, 238, 180));
    flesh.setColorAt(1.0, QColor(224, 206, 128));
    p.setPen(QPen(QColor(120, 104, 48), 1.1 * scale));
    p.setBrush(flesh);
    p.drawPath(body);

    // Shadow band on the inner side and a highlight on the outer one; the
    // bands keep their width, so the thin tip clips them to the body.
    const int n = int(s.point.size());
    QPainterPath shade;
    QPainterPath shine;
    for (int i = 0; i < n - 8; ++i) {
        const QPointF in = s.point[i] + s.normal[i] * s.width[i] * 0.30;
        const QPointF out = s.point[i] - s.normal[i] * s.width[i] * 0.26;
        if (i == 0) {
            shade.moveTo(in);
            shine.moveTo(out);
        } else {
            shade.lineTo(in);
            shine.lineTo(out);
        }
    }
    p.save();
    p.setClipPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 170, 88, 150), t.width * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shade);
    p.setPen(QPen(QColor(255, 252, 222, 170), t.width * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shine);
    p.restore();

    // Suckers in a row on the curling side, shrinking with the tentacle.
    double next = s.width[0] * 0.5;
    double travelled = 0;
    for (int i = 1; i < n; ++i) {
        travelled += std::hypot(s.point[i].x() - s.point[i - 1].x(), s.point[i].y() - s.point[i - 1].y());
        if (travelled < next)
            continue;
        const double w = s.width[i];
        if (w < 3.2 * scale)
            break;
        const double r = w * 0.17;
        const QPointF c = s.point[i] + s.normal[i] * w * 0.30;
        QRadialGradient cup(c, r);
        cup.setColorAt(0.0, QColor(150, 118, 60));
        cup.setColorAt(0.55, QColor(204, 176, 104));
        cup.setColorAt(1.0, QColor(252, 240, 196));
        p.setPen(QPen(QColor(132, 110, 54), 0.6 * scale));
        p.setBrush(cup);
        p.drawEllipse(c, r, r);
        next = travelled + w * 0.42;
    }
}

void paintTentacles(QPainter& p, double scale)
{
    // Out of the corner: one along the top edge, one down the side, one
    // across the diagonal and a young one between them.
    const Tentacle all[] = {
        {QPointF(-10, 66) * scale, 0.10, 390 * scale, 40 * scale, +1, 0.64, 32 * scale, 3 * scale, 0.35},
        {QPointF(66, -10) * scale, 1.47, 390 * scale, 40 * scale, -1, 0.64, 32 * scale, 3 * scale, 0.35},
        {QPointF(20, 20) * scale, 0.36, 240 * scale, 22 * scale, -1, 0.58, 20 * scale, 2.5 * scale, 0.25},
        {QPointF(-6, -6) * scale, 0.80, 340 * scale, 48 * scale, +1, 0.62, 30 * scale, 3 * scale, 0.3},
    };
    for (const Tentacle& t : all)
        paintTentacle(p, t, scale);
}

QPixmap paintOrnament(bool mirrored, qreal dpr)
{
    QImage image = canvas(QSize(300, 300), dpr, QImage::Format_RGB32, Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintTentacles(p, 1.0);
    }
    if (mirrored) {
        image = image.mirrored(true, false);
        image.setDevicePixelRatio(dpr);
    }
    return QPixmap::fromImage(image);
}

QPixmap paintIcon(int size, qreal dpr)
{
    QImage image = canvas(QSize(size, size), dpr, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double k = size / 32.0;
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0.0, QColor(60, 22, 40));
    tile.setColorAt(1.0, QColor(16, 6, 12));
    p.setPen(QPen(QColor(190, 160, 80), 1.0 * k));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5 * k, 0.5 * k, 31 * k, 31 * k), 6 * k, 6 * k);
    const Tentacle t{QPointF(6, 31) * k, -1.25, 46 * k, 9 * k, +1, 0.45, 8 * k, 1.2 * k, 0.2};
    paintTentacle(p, t, k * 0.4);
    p.end();
    return QPixmap::fromImage(image);
}

const RenderedPicture kOrnament("tentacles", [](qreal dpr) { return paintOrnament(false, dpr); });
const RenderedPicture kMirroredOrnament("tentacles-mirrored", [](qreal dpr) { return paintOrnament(true, dpr); });
const RenderedPicture kIcons[] = {
    {"icon16", [](qreal dpr) { return paintIcon(16, dpr); }},
    {"icon32", [](qreal dpr) { return paintIcon(32, dpr); }},
    {"icon48", [](qreal dpr) { return paintIcon(48, dpr); }},
    {"icon64", [](qreal dpr) { return paintIcon(64, dpr); }},
};

} // namespace

QPixmap tentacleOrnament(bool mirrored) { return mirrored ? kMirroredOrnament.pixmap() : kOrnament.pixmap(); }

QIcon noIcon()
{
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

QIcon programIcon()
{
    // Every size at the windows' own ratio, for a window manager's caption
    // and task bar, and at the screen's, for what the program draws itself.
    QIcon icon;
    for (const RenderedPicture& size : kIcons) {
        icon.addPixmap(size.pixmap(1.0));
        if (screenRatio() != 1.0)
            icon.addPixmap(size.pixmap());
    }
    return icon;
}

QPixmap paintedProgramIcon(int size) { return paintIcon(size, 1.0); }

} // namespace pel
