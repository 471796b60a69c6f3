/*
 * Paints the fight window's pictures in code with QPainter and hands them out as pixmaps through
 * the public accessors at the end. The corridor is built from perspective sections: section(s)
 * scales the picture's rectangle about one centre, and daylight(s) turns that depth into a
 * brightness factor applied through shade(). paintCorridor draws walls, floor, roof, opening and
 * props in that order, all from one generator with a fixed seed, so each call consumes the random
 * stream in the same order and yields the same image. The panels and button faces are small
 * separate canvases, and each picture is held in a RenderedPicture that the accessors read.
 */
#include "combat/widgets/fightartwork.h"

#include "shell/widgets/renderedpicture.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pel::fightart {
namespace {

// The gallery in perspective: a cross-section at relative size s (1 = the
// picture's edges) shrinks towards one centre. The opening is the section
// where the gallery ends in daylight.
constexpr int kWidth = 726, kHeight = 530;
// The vanishing point sits at the horizontal middle (726 / 2) but 15 pixels above the vertical
// middle (265).
constexpr double kCentreX = 363, kCentreY = 250;
constexpr double kOpening = 0.55;

QRectF section(double s)
{
    // Scales the full picture about the centre: s = 1 gives (0, 0, 726, 530) and s = 0 collapses
    // to the centre point. For kOpening 0.55 it gives left 163.35, top 112.5, width 399.3, height
    // 291.5, so the opening ends at 562.65 and 404.
    return QRectF(kCentreX - kCentreX * s, kCentreY - kCentreY * s, kWidth * s, kHeight * s);
}

// How much of the daylight reaches depth s: full at the opening, little at
// the viewer.
double daylight(double s)
{
    // t runs from 0 at the viewer (s = 1) to 1 at the opening and is clamped outside that range.
    // For example, s = 1 gives 0.32, s = 0.55 gives 0.94, and s = 0.775 gives t = 0.5, so 0.32 +
    // 0.62 * 0.406 ≈ 0.57.
    const double t = std::clamp((1.0 - s) / (1.0 - kOpening), 0.0, 1.0);
    return 0.32 + 0.62 * std::pow(t, 1.3);
}

QColor shade(const QColor& c, double f)
{
    // Scales each colour channel by f and clamps it, leaving alpha alone. A factor above 1
    // brightens, so 200 * 1.3 = 260 is held at 255.
    return QColor(std::clamp(int(c.red() * f), 0, 255), std::clamp(int(c.green() * f), 0, 255),
                  std::clamp(int(c.blue() * f), 0, 255), c.alpha());
}

// generateDouble() lies in [0, 1), so the result lies in [from, to).
double uniform(QRandomGenerator& rng, double from, double to) { return from + rng.generateDouble() * (to - from); }

// A lumpy stone of about radius r.
QPolygonF stone(QRandomGenerator& rng, QPointF centre, double r, int corners)
{
    // The corners are evenly spaced in angle from a random start, each at 0.7 to 1.15 of r, and y
    // is squashed by 0.8 so stones lie wider than tall.
    QPolygonF poly;
    const double turn = uniform(rng, 0, 2 * std::numbers::pi);
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / corners;
        const double d = r * uniform(rng, 0.7, 1.15);
        poly << centre + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
    }
    return poly;
}

void paintWalls(QPainter& p, QRandomGenerator& rng)
{
    // Each wall is the quadrilateral between a picture edge and the matching side of the opening.
    // It shares its diagonal edges with the roof and floor polygons, so the three surfaces meet
    // without overlapping.
    const QRectF far = section(kOpening);
    const QPolygonF left{QPointF(0, 0), far.topLeft(), far.bottomLeft(), QPointF(0, kHeight)};
    const QPolygonF right{QPointF(kWidth, 0), far.topRight(), far.bottomRight(), QPointF(kWidth, kHeight)};

    // The rock goes from dark at the picture edge to lighter at the opening's side; the right wall
    // reuses the same stops, running mirrored from x = 726 inwards.
    QLinearGradient leftRock(0, 0, far.left(), 0);
    leftRock.setColorAt(0, QColor(52, 44, 38));
    leftRock.setColorAt(1, QColor(118, 100, 80));
    QLinearGradient rightRock(kWidth, 0, far.right(), 0);
    rightRock.setStops(leftRock.stops());
    p.setPen(Qt::NoPen);
    p.setBrush(leftRock);
    p.drawPolygon(left);
    p.setBrush(rightRock);
    p.drawPolygon(right);

    // Broken rock, the nearer stones the larger; far ones first, so the near
    // ones overlap them.
    struct Stone {
        QPointF at;
        double s;
    };
    QVector<Stone> stones;
    // Only the random points that fall inside a wall polygon become stones. s is the horizontal
    // distance from the centre over kCentreX: 1 at the picture edge and about 0.55 at the
    // opening's side (163.35 / 363), so it stands for depth.
    for (int i = 0; i < 1400; ++i) {
        const QPointF at(uniform(rng, 0, kWidth), uniform(rng, 0, kHeight));
        if (!left.containsPoint(at, Qt::OddEvenFill) && !right.containsPoint(at, Qt::OddEvenFill))
            continue;
        stones.push_back({at, std::abs(at.x() - kCentreX) / kCentreX});
    }
    // Sorting happens before the size and colour draws, so those draws follow depth order;
    // changing the sort changes which random values each stone gets.
    std::sort(stones.begin(), stones.end(), [](const Stone& a, const Stone& b) { return a.s < b.s; });
    for (const Stone& st : stones) {
        // The radius grows with depth: at s = 1 it is 4 + 20 * (0.7 to 1.3), about 18 to 30; at s
        // = 0.55, 0.55^1.6 ≈ 0.38 gives about 9 to 14.
        const double r = 4 + 20 * std::pow(st.s, 1.6) * uniform(rng, 0.7, 1.3);
        const int grey = int(uniform(rng, 78, 128));
        const QColor rock(grey + 8, grey, grey - 14);
        const double light = daylight(st.s);
        const QPolygonF poly = stone(rng, st.at, r, 7);
        // The edge turned towards the opening catches the light; the rest of
        // the face lies a little back from it.
        const double side = st.at.x() < kCentreX ? 1.0 : -1.0;
        // First the whole stone is drawn 1.3 times brighter with a dark outline. Then a copy at
        // normal light is shifted away from the centre by 0.18 r and down by 0.12 r, so a bright
        // rim stays visible only on the side facing the opening and on the top.
        p.setPen(QPen(shade(rock, 0.3 * light), 1.0));
        p.setBrush(shade(rock, light * 1.3));
        p.drawPolygon(poly);
        p.setPen(Qt::NoPen);
        p.setBrush(shade(rock, light));
        p.drawPolygon(poly.translated(-side * r * 0.18, r * 0.12));
    }
}

// Boards laid along the roof between the props.
void paintRoof(QPainter& p, QRandomGenerator& rng)
{
    // The dark roof trapezoid shows through the gaps between the boards.
    const QRectF far = section(kOpening);
    const QPolygonF roof{QPointF(0, 0), QPointF(kWidth, 0), far.topRight(), far.topLeft()};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 22, 16));
    p.drawPolygon(roof);
    constexpr int boards = 9;
    for (int i = 0; i < boards; ++i) {
        // Board i covers the fraction i/9 to (i+1)/9 of both the picture's top edge and the
        // opening's top edge. The 0.012 taken off b leaves a dark seam of about 8.7 pixels at the
        // near end and 4.8 at the far end.
        const double a = double(i) / boards, b = double(i + 1) / boards - 0.012;
        const QPolygonF board{QPointF(kWidth * a, 0), QPointF(kWidth * b, 0),
                              QPointF(far.left() + far.width() * b, far.top()),
                              QPointF(far.left() + far.width() * a, far.top())};
        // Each board darkens towards the viewer (0.35 at y = 0) and lightens towards the opening
        // (0.95), around a base tone varied per board.
        QLinearGradient wood(0, 0, 0, far.top());
        const QColor base = shade(QColor(112, 78, 46), uniform(rng, 0.8, 1.1));
        wood.setColorAt(0, shade(base, 0.35));
        wood.setColorAt(1, shade(base, 0.95));
        p.setBrush(wood);
        p.drawPolygon(board);
    }
}

void paintFloor(QPainter& p, QRandomGenerator& rng)
{
    const QRectF far = section(kOpening);
    // The floor runs from dark at the picture's bottom to light at the opening's sill (y = 404).
    const QPolygonF floor{QPointF(0, kHeight), QPointF(kWidth, kHeight), far.bottomRight(), far.bottomLeft()};
    QLinearGradient ground(0, kHeight, 0, far.bottom());
    ground.setColorAt(0, QColor(48, 42, 36));
    ground.setColorAt(1, QColor(150, 136, 112));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPolygon(floor);

    // Gravel: the rows farther off first, pebbles growing towards the viewer.
    // Those at the edges spill onto the foot of the walls, as rubble does.
    QVector<QPointF> pebbles;
    for (int i = 0; i < 2400; ++i) {
        // The rows span from 2 pixels above the sill to 4 below the picture. s maps y to depth: y
        // = 404 gives (404 - 250) / 280 = 0.55, and y = 530 gives 1. The x spread of ±363 s
        // matches section(s)'s half width, so pebbles fill the gallery's width at their depth.
        const double y = uniform(rng, far.bottom() - 2, kHeight + 4);
        const double s = (y - kCentreY) / (kHeight - kCentreY);
        pebbles.push_back(QPointF(kCentreX + uniform(rng, -1.0, 1.0) * kCentreX * s, y));
    }
    // Sorting by y paints the farther rows first, so nearer pebbles overlap them.
    std::sort(pebbles.begin(), pebbles.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const QPointF at : pebbles) {
        const double s = (at.y() - kCentreY) / (kHeight - kCentreY);
        // The radius grows with the square of depth: 1.5 to 5.5 at s = 1, but only about 0.45 to
        // 1.66 at the sill.
        const double r = s * s * uniform(rng, 1.5, 5.5);
        const int grey = int(uniform(rng, 90, 175));
        const QColor pebble(grey + int(uniform(rng, 0, 18)), grey, grey - int(uniform(rng, 5, 28)));
        const double light = daylight(s);
        // Only the larger pebbles near the viewer cast a shadow worth drawing.
        if (r > 1.5) {
            p.setBrush(shade(pebble, 0.3 * light));
            // The shadow is a wider, darker ellipse set 0.35 r lower, so only its lower edge shows
            // below the pebble.
            p.drawEllipse(at + QPointF(0, r * 0.35), r * 1.2, r * 0.75);
        }
        p.setBrush(shade(pebble, light));
        p.drawEllipse(at, r * 1.1, r * 0.65);
    }
}

// A round log of timber along the line a-b, lit from the opening's side.
void paintLog(QPainter& p, QRandomGenerator& rng, QPointF a, QPointF b, double width, double light, QPointF towardsLight)
{
    // n is the unit normal to a-b. a and b must differ, or len is zero and n divides by it.
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    const double w = width / 2;
    // The log narrows to 0.96 of its width at b.
    const QPolygonF log{a + n * w, b + n * w * 0.96, b - n * w * 0.96, a - n * w};

    // Cylinder shading; the bright streak sits on the side facing the light.
    const bool lightOnPlus = (n.x() * towardsLight.x() + n.y() * towardsLight.y()) > 0;
    const QPointF mid = (a + b) / 2;
    QLinearGradient round(mid - n * w, mid + n * w);
    const QColor wood(122, 84, 48);
    round.setColorAt(0.0, shade(wood, light * 0.35));
    round.setColorAt(lightOnPlus ? 0.7 : 0.3, shade(wood, light * 1.15));
    round.setColorAt(0.5, shade(wood, light * 0.85));
    round.setColorAt(1.0, shade(wood, light * 0.35));
    p.setPen(QPen(shade(wood, light * 0.25), 1.0));
    p.setBrush(round);
    p.drawPolygon(log);

    // Grain along the log and a few knots.
    p.save();
    QPainterPath clip;
    clip.addPolygon(log);
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    // There are five grain lines, each a 41-point sine path parallel to the axis, offset up to 0.8
    // of the half width. A frequency of 9 over t = 0 to 1 gives about one and a half waves along
    // the log.
    for (int i = 0; i < 5; ++i) {
        const double off = uniform(rng, -0.8, 0.8) * w;
        const double wave = uniform(rng, 0.5, 2.0);
        const double phase = uniform(rng, 0, 6.28);
        QPainterPath grain;
        for (int k = 0; k <= 40; ++k) {
            const double t = k / 40.0;
            const QPointF q = a + d * t + n * (off + wave * std::sin(t * 9 + phase));
            if (k == 0)
                grain.moveTo(q);
            else
                grain.lineTo(q);
        }
        p.setPen(QPen(shade(wood, light * 0.5), 1.0));
        p.drawPath(grain);
    }
    // The two knots fall in the middle 60 % of the log's length and within 0.4 of the half width
    // of its axis.
    for (int i = 0; i < 2; ++i) {
        const QPointF k = a + d * uniform(rng, 0.2, 0.8) + n * uniform(rng, -0.4, 0.4) * w;
        p.setPen(QPen(shade(wood, light * 0.3), 1.0));
        p.setBrush(shade(wood, light * 0.55));
        p.drawEllipse(k, w * 0.28, w * 0.18);
    }
    p.restore();
}

// A set of timber: two posts leaning in a little under a cap beam.
void paintProp(QPainter& p, QRandomGenerator& rng, double s)
{
    // The post and cap widths scale with depth: at s = 0.97 they are 38.8 and 29.1. Each foot is
    // inset 0.55 of a post width from the section's side and each top 0.9, so the posts lean
    // inwards. The light direction points from each post top towards the vanishing point. The cap
    // is drawn last so it covers the post tops; it overhangs by 4 s on both sides and is lit from
    // below.
    const QRectF r = section(s);
    const double light = daylight(s);
    const double post = 40 * s, cap = 30 * s;
    const QPointF centre(kCentreX, kCentreY);
    const QPointF leftTop(r.left() + post * 0.9, r.top() + cap * 0.6);
    const QPointF leftFoot(r.left() + post * 0.55, r.bottom() + 2 * s);
    const QPointF rightTop(r.right() - post * 0.9, r.top() + cap * 0.6);
    const QPointF rightFoot(r.right() - post * 0.55, r.bottom() + 2 * s);
    paintLog(p, rng, leftFoot, leftTop, post, light, centre - leftTop);
    paintLog(p, rng, rightFoot, rightTop, post, light, centre - rightTop);
    paintLog(p, rng, QPointF(r.left() - 4 * s, r.top() + cap / 2), QPointF(r.right() + 4 * s, r.top() + cap / 2), cap,
             light, QPointF(0, 1));
}

void paintOpening(QPainter& p, QRandomGenerator& rng)
{
    // In Screen mode, black leaves the picture unchanged, so the spill only brightens: most near
    // the opening's centre, and not at all beyond 0.85 of its width (about 339 pixels).
    const QRectF far = section(kOpening);
    // Daylight spilling into the gallery around the opening.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    QRadialGradient spill(far.center(), far.width() * 0.85);
    spill.setColorAt(0.0, QColor(255, 236, 180));
    spill.setColorAt(0.4, QColor(120, 100, 64));
    spill.setColorAt(1.0, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spill);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));
    p.restore();

    // The gallery darkens towards the viewer.
    QRadialGradient dusk(far.center(), kWidth * 0.66);
    // This is drawn in normal mode: transparent at the opening, growing to alpha 235 at about 479
    // pixels (0.66 * 726) from it, so the picture's corners go nearly black.
    dusk.setColorAt(0.0, QColor(0, 0, 0, 0));
    dusk.setColorAt(0.4, QColor(0, 0, 0, 50));
    dusk.setColorAt(1.0, QColor(0, 0, 0, 235));
    p.setBrush(dusk);
    p.drawRect(QRectF(0, 0, kWidth, kHeight));

    // The mouth: a ragged rock edge round the daylight, but a straight sill
    // where the floor runs out into it.
    QPolygonF mouth;
    // steps points are placed about every 9 pixels along from-to, stopping short of 'to', which is
    // the next edge's first point. Each point is pulled towards the opening's centre by a random 0
    // to ragged. The top edge (399.3 long) gets 44 points and each side (291.5) gets 32.
    const auto edge = [&](QPointF from, QPointF to, double ragged) {
        const int steps = int(std::hypot(to.x() - from.x(), to.y() - from.y()) / 9);
        for (int i = 0; i < steps; ++i) {
            const QPointF at = from + (to - from) * (double(i) / steps);
            const QPointF in = far.center() - at;
            const double len = std::hypot(in.x(), in.y());
            mouth << at + in / len * uniform(rng, 0, ragged);
        }
    };
    edge(far.bottomLeft(), far.topLeft(), 14);
    edge(far.topLeft(), far.topRight(), 16);
    edge(far.topRight(), far.bottomRight(), 14);
    edge(far.bottomRight(), far.bottomLeft(), 2);
    // A haze of light round the rock edge, fading farther out.
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.setPen(Qt::NoPen);
    // The four rounded rectangles grow outwards on the left, top and right but not below the sill.
    // Under Screen, the area near the edge is covered by all four and the outer band only by the
    // largest, so the haze brightens towards the mouth. The mouth polygon painted next covers
    // their inner part.
    for (const double grow : {18.0, 12.0, 7.0, 3.0}) {
        p.setBrush(QColor(96, 80, 48));
        p.drawRoundedRect(far.adjusted(-grow, -grow, grow, 0), grow, grow);
    }
    p.restore();
    // The daylight's brightest point sits a tenth of the opening's height above its centre.
    QRadialGradient day(far.center() - QPointF(0, far.height() * 0.1), far.width() * 0.6);
    day.setColorAt(0.0, QColor(255, 255, 250));
    day.setColorAt(0.6, QColor(255, 252, 232));
    day.setColorAt(1.0, QColor(255, 238, 184));
    p.setPen(Qt::NoPen);
    p.setBrush(day);
    p.drawPolygon(mouth);
}

// A border band of yellow speckles round a plain panel.
QPixmap speckledPanel(qreal dpr, const QColor& inner, const QColor& band, quint32 seed)
{
    // A 233 x 105 panel with an 8-pixel border band.
    constexpr int w = 233, h = 105, border = 8;
    QImage image = canvas(QSize(w, h), dpr, QImage::Format_RGB32, band);
    QPainter p(&image);
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    const QColor yellows[] = {QColor(255, 232, 0), QColor(255, 255, 110), QColor(214, 176, 0), QColor(255, 204, 40)};
    // Of the 1600 random points, those strictly inside the 8-pixel border are skipped, so the
    // speckles land only in the band. rng.bounded(4) picks one of the four yellows.
    for (int i = 0; i < 1600; ++i) {
        const QPointF at(uniform(rng, 0, w), uniform(rng, 0, h));
        if (at.x() > border && at.x() < w - border && at.y() > border && at.y() < h - border)
            continue;
        p.setBrush(yellows[rng.bounded(4)]);
        const double r = uniform(rng, 0.5, 1.4);
        p.drawEllipse(at, r, r);
    }
    p.setBrush(inner);
    p.setPen(QPen(shade(band, 0.5), 1.0));
    // The half-pixel coordinates put the one-pixel pens on whole pixel rows and columns. The inner
    // rectangle covers the inner area, the outer yellow frame traces the panel's edge, and
    // painting the inner rectangle after the speckles hides any that overhang the inner edge.
    p.drawRect(QRectF(border - 0.5, border - 0.5, w - 2 * border + 1, h - 2 * border + 1));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 60), 1.0));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.end();
    return QPixmap::fromImage(image);
}

// A raised face with a bevel, for a word written over it.
QPixmap face(qreal dpr, QSize size, const QColor& top, const QColor& bottom)
{
    // The face is a vertical gradient with a one-pixel bevel: the left and top edges are lighter
    // than top, the right and bottom edges darker than bottom, all on half-pixel lines so each
    // stays one pixel wide.
    QImage image = canvas(size, dpr);
    const QRectF whole(QPointF(0, 0), size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    p.fillRect(whole, ground);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(top.lighter(170), 1.0));
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.topLeft(), r.topRight());
    p.setPen(QPen(bottom.darker(250), 1.0));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomRight(), r.bottomLeft());
    p.end();
    return QPixmap::fromImage(image);
}

QFont pixelFont(const QString& family, int pixels)
{
    // The size is set in pixels, not points, so the caption keeps its size against the pixel-sized
    // faces.
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

QPixmap paintCorridor(qreal dpr)
{
    // The seed is fixed, and every paint step draws from the same generator in this order, so
    // moving or adding a step changes the whole picture.
    QImage image = canvas(QSize(kWidth, kHeight), dpr, QImage::Format_RGB32, Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator rng(1906);
    // Rough rock and gravel need no smoothing, and thousands of stones
    // paint far quicker without it.
    p.setRenderHint(QPainter::Antialiasing, false);
    paintWalls(p, rng);
    paintFloor(p, rng);
    // The roof last of the three: it covers the stones that overhang it.
    p.setRenderHint(QPainter::Antialiasing, true);
    paintRoof(p, rng);
    paintOpening(p, rng);
    // The props are at three depths, the farthest first so nearer props overlap it; all lie
    // between the opening (0.55) and the viewer (1).
    for (const double s : {0.64, 0.78, 0.97})
        paintProp(p, rng, s);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap paintDamagePanel(qreal dpr)
{
    // The two panels differ in colour and seed, so their speckles differ, but each one comes out
    // the same on every run.
    return speckledPanel(dpr, QColor(0x70, 0x00, 0x00), QColor(0x3C, 0x00, 0x00), 41);
}

QPixmap paintDealtPanel(qreal dpr)
{
    return speckledPanel(dpr, QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x9C, 0x00), 42);
}

QPixmap paintOkFace(qreal dpr)
{
    // The sizes here match those the header gives: 41 x 25 and 103 x 30.
    return face(dpr, QSize(41, 25), QColor(58, 58, 58), QColor(12, 12, 12));
}

QPixmap paintHeroFace(qreal dpr)
{
    return face(dpr, QSize(103, 30), QColor(120, 200, 80), QColor(46, 128, 32));
}

QPixmap paintMonsterPlaceholder(qreal dpr)
{
    // The creature is painted back to front, mirrored about x = 120 through the side loops: legs,
    // arms and claws, then body and belly, ears, head, eyes, mouth and teeth.
    QImage image = canvas(QSize(240, 240), dpr, QImage::Format_RGB32, Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor skin(78, 166, 62), dark(22, 74, 24), belly(170, 214, 120);
    const QPen outline(dark, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Legs and arms behind the body.
    p.setPen(outline);
    p.setBrush(skin);
    p.drawEllipse(QPointF(88, 204), 22, 16);
    p.drawEllipse(QPointF(152, 204), 22, 16);
    for (const int side : {-1, 1}) {
        QPainterPath arm;
        arm.moveTo(120 + side * 40, 128);
        arm.cubicTo(120 + side * 78, 130, 120 + side * 92, 160, 120 + side * 86, 186);
        arm.lineTo(120 + side * 70, 186);
        arm.cubicTo(120 + side * 72, 164, 120 + side * 62, 150, 120 + side * 38, 150);
        arm.closeSubpath();
        p.drawPath(arm);
        // Claws.
        for (int c = 0; c < 3; ++c) {
            const double x = 120 + side * (70 + c * 8);
            QPainterPath claw;
            claw.moveTo(x, 185);
            claw.lineTo(x + side * 3, 198);
            claw.lineTo(x + side * 6, 185);
            // The claw colour replaces the skin brush, so the brush is reset to skin after each
            // arm, before the next arm is drawn.
            p.setBrush(QColor(240, 236, 210));
            p.drawPath(claw);
        }
        p.setBrush(skin);
    }

    // Body with a pale belly.
    QRadialGradient round(QPointF(108, 140), 80);
    round.setColorAt(0, skin.lighter(125));
    round.setColorAt(1, skin.darker(130));
    p.setBrush(round);
    p.drawEllipse(QPointF(120, 160), 56, 50);
    // The belly has no outline and is painted over the body's lower half.
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QPointF(120, 172), 32, 30);

    // Head, ears pointing out.
    p.setPen(outline);
    p.setBrush(skin);
    for (const int side : {-1, 1}) {
        QPainterPath ear;
        ear.moveTo(120 + side * 36, 62);
        ear.lineTo(120 + side * 92, 36);
        ear.lineTo(120 + side * 44, 92);
        ear.closeSubpath();
        p.drawPath(ear);
    }
    QRadialGradient headRound(QPointF(108, 66), 60);
    headRound.setColorAt(0, skin.lighter(130));
    headRound.setColorAt(1, skin.darker(125));
    p.setBrush(headRound);
    p.drawEllipse(QPointF(120, 80), 50, 44);

    // Yellow eyes with slit pupils.
    for (const int side : {-1, 1}) {
        p.setPen(QPen(dark, 2.0));
        p.setBrush(QColor(250, 220, 40));
        p.drawEllipse(QPointF(120 + side * 20, 68), 13, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(120 + side * 20, 68), 3, 8);
    }

    // A wide grin full of teeth.
    QPainterPath mouth;
    mouth.moveTo(90, 94);
    mouth.quadTo(120, 124, 150, 94);
    mouth.quadTo(120, 106, 90, 94);
    p.setPen(QPen(dark, 2.0));
    p.setBrush(QColor(90, 20, 20));
    p.drawPath(mouth);
    p.setBrush(Qt::white);
    p.setPen(QPen(dark, 1.0));
    for (int i = 0; i < 5; ++i) {
        const double x = 98 + i * 11;
        QPainterPath tooth;
        // The two outer teeth start 3 pixels higher than the inner ones, following the curve of
        // the upper lip.
        tooth.moveTo(x, 99 + (i == 0 || i == 4 ? -2 : 1));
        tooth.lineTo(x + 4, 108);
        tooth.lineTo(x + 8, 99 + (i == 0 || i == 4 ? -2 : 1));
        tooth.closeSubpath();
        p.drawPath(tooth);
    }
    p.end();
    return QPixmap::fromImage(image);
}

// Every fight opens a fresh window; the pictures are painted once, when the
// program is built, and then shared, so opening the window stays quick.
const RenderedPicture kCorridor("fight-corridor", paintCorridor);
const RenderedPicture kDamagePanel("fight-damage-panel", paintDamagePanel);
const RenderedPicture kDealtPanel("fight-dealt-panel", paintDealtPanel);
const RenderedPicture kOkFace("fight-ok-face", paintOkFace);
const RenderedPicture kHeroFace("fight-hero-face", paintHeroFace);
const RenderedPicture kMonsterPlaceholder("fight-placeholder", paintMonsterPlaceholder);

} // namespace

QPixmap corridor() { return kCorridor.pixmap(); }
// toAlignedRect rounds outwards from the section, giving QRect(163, 112, 400, 292), the same area
// the opening's daylight fills.
QRect corridorOpening() { return section(kOpening).toAlignedRect(); }
QPixmap damagePanel() { return kDamagePanel.pixmap(); }
QPixmap dealtPanel() { return kDealtPanel.pixmap(); }
QPixmap okFace() { return kOkFace.pixmap(); }
QPixmap heroFace() { return kHeroFace.pixmap(); }

FaceCaption okCaption(const QString& text)
{
    // Green 15-pixel bold sans with a dark green shadow, for the dark OK face.
    return {.text = text,
            .font = pixelFont(QStringLiteral("Liberation Sans"), 15),
            .ink = QColor(40, 230, 40),
            .shadow = QColor(0, 60, 0)};
}

FaceCaption heroCaption(const QString& text)
{
    // Brown 20-pixel bold serif with a pale green shadow, for the green hero face.
    return {.text = text,
            .font = pixelFont(QStringLiteral("Liberation Serif"), 20),
            .ink = QColor(104, 56, 18),
            .shadow = QColor(190, 236, 150)};
}
QPixmap monsterPlaceholder() { return kMonsterPlaceholder.pixmap(); }

} // namespace pel::fightart
