/*
 * Paints the pre-fight window's pictures with QPainter: an open book on a leather cover, a foggy
 * figure with two eyes for the monster's box, and two raised plaques for button faces. Each
 * painter takes a device pixel ratio and draws on an image from canvas(). A RenderedPicture
 * constant pairs the painter with a name, and the public functions only ask those constants for
 * their pixmap. The book is built in layers (cover, both pages, gutter shadow and fold, flourish,
 * swords, ribbon), and later layers paint over earlier ones. All page geometry hangs off kSpine,
 * kTop and kBottom.
 */
#include "combat/widgets/prefightart.h"

#include "shell/widgets/renderedpicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace pel {
namespace {

const QColor kBackground(0x40, 0x40, 0x40);
const QColor kSepia(0x6B, 0x4A, 0x26);

// The page paths, the gutter band and the ribbon are all placed relative to these three, so
// changing one moves every piece of the book that uses it.
constexpr double kSpine = 363;   // the gutter, half the window's width
constexpr double kTop = 68;      // the pages' corners; they rise between them
constexpr double kBottom = 510;

// One page: outer corners at `outer`, the gutter at kSpine. The top and
// bottom edges bow up a little, the way the paper of an open book does.
QPainterPath pagePath(double outer, double lift)
{
    // dir is +1 for the left page (outer below kSpine) and -1 for the right one, so the control
    // points always step from the outer edge towards the gutter. For outer 20, width is 343 and
    // the first top control point lands at x ≈ 20 + 0.35·343 ≈ 140.
    const double dir = outer < kSpine ? 1 : -1;
    const double width = std::abs(kSpine - outer);
    // The outline runs from the outer top corner along a bowed top edge to 8 below kTop at the
    // gutter, down the gutter to 6 below kBottom, then along a bottom edge bowed only 0.7 as much
    // back to the outer bottom corner.
    QPainterPath page(QPointF(outer, kTop));
    page.cubicTo(QPointF(outer + dir * width * 0.35, kTop - lift), QPointF(outer + dir * width * 0.75, kTop - lift),
                 QPointF(kSpine, kTop + 8));
    page.lineTo(kSpine, kBottom + 6);
    page.cubicTo(QPointF(outer + dir * width * 0.75, kBottom - lift * 0.7),
                 QPointF(outer + dir * width * 0.35, kBottom - lift * 0.7), QPointF(outer, kBottom));
    page.closeSubpath();
    return page;
}

// Draws the under-leaves, then the top page with its paper gradient, then the age spots clipped to
// that page; each layer must come after the one it covers.
void paintPage(QPainter& p, double outer)
{
    // The leaves under the top one show as thin edges along the outside.
    for (int leaf = 5; leaf >= 1; --leaf) {
        // The loop runs from leaf 5 down to 1, so the farthest leaf is drawn first and each nearer
        // one covers most of it. Leaf 5 shifts 8 pixels outward and 7.2 down and is darkened by
        // darker(120). dir here has the opposite sign to pagePath's, so the shift goes away from
        // the spine.
        const double shift = leaf * 1.6;
        const double dir = outer < kSpine ? -1 : 1;
        p.setPen(QPen(QColor(0x9A, 0x86, 0x5C), 0.8));
        p.setBrush(QColor(0xE4, 0xD3, 0xA8).darker(100 + leaf * 4));
        p.drawPath(pagePath(outer + dir * shift, 10).translated(0, shift * 0.9));
    }

    const QPainterPath page = pagePath(outer, 10);
    // The gradient runs from the outer edge to the spine, so on the right page (outer 706) it runs
    // right to left and the darker stops at 0.94 and 1.0 always sit at the gutter.
    QLinearGradient paper(QPointF(outer, 0), QPointF(kSpine, 0));
    paper.setColorAt(0.0, QColor(0xE6, 0xD4, 0xA6));
    paper.setColorAt(0.12, QColor(0xF4, 0xE8, 0xC8));
    paper.setColorAt(0.80, QColor(0xF1, 0xE3, 0xBF));
    paper.setColorAt(0.94, QColor(0xD9, 0xC4, 0x93));
    paper.setColorAt(1.0, QColor(0xA8, 0x90, 0x62));
    p.setPen(QPen(QColor(0x8C, 0x74, 0x4A), 1.0));
    p.setBrush(paper);
    p.drawPath(page);

    // Age spots, fixed so that every run draws the same book.
    p.save();
    // The clip sits between save() and restore(), so drawing after this function is not confined
    // to the page.
    p.setClipPath(page);
    p.setPen(Qt::NoPen);
    // Each entry gives an x fraction and a y fraction of the page, then a radius in pixels. The
    // fractions are measured from the outer edge, so the spots mirror on the right page. For
    // {0.22, 0.18, 26} on the left page: x = 20 + 343·0.22 ≈ 95.5 and y = 68 + 442·0.18 ≈ 147.6.
    const double spots[][3] = {{0.22, 0.18, 26}, {0.63, 0.71, 34}, {0.41, 0.46, 18}, {0.15, 0.83, 22}, {0.78, 0.30, 16}};
    for (const auto& s : spots) {
        const double x = outer + (kSpine - outer) * s[0];
        const double y = kTop + (kBottom - kTop) * s[1];
        QRadialGradient stain(QPointF(x, y), s[2]);
        stain.setColorAt(0.0, QColor(0xC8, 0xA8, 0x70, 46));
        stain.setColorAt(1.0, QColor(0xC8, 0xA8, 0x70, 0));
        p.setBrush(stain);
        p.drawEllipse(QPointF(x, y), s[2], s[2]);
    }
    p.restore();
}

// A sepia flourish in a page corner: two curls drawn with a fine nib.
void paintFlourish(QPainter& p, QPointF corner, double sx, double sy)
{
    p.save();
    // Translating and then scaling lets the curls be drawn in a local frame whose origin is the
    // corner. A negative sy, as at the call below, flips them upward so the same shape fits a
    // bottom corner.
    p.translate(corner);
    p.scale(sx, sy);
    p.setPen(QPen(kSepia, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Two nested arcs run from (0,34) and (6,30) round to (34,0) and (30,6), and a small hook ends
    // the outer arc at each end. Each moveTo starts a separate stroke, so the pieces are not
    // joined by lines.
    QPainterPath curl(QPointF(0, 34));
    curl.cubicTo(QPointF(0, 8), QPointF(8, 0), QPointF(34, 0));
    curl.moveTo(QPointF(6, 30));
    curl.cubicTo(QPointF(8, 14), QPointF(14, 8), QPointF(30, 6));
    curl.moveTo(QPointF(34, 0));
    curl.cubicTo(QPointF(44, 0), QPointF(46, 10), QPointF(38, 12));
    curl.moveTo(QPointF(0, 34));
    curl.cubicTo(QPointF(0, 44), QPointF(10, 46), QPointF(12, 38));
    p.drawPath(curl);
    p.setBrush(kSepia);
    p.drawEllipse(QPointF(14, 14), 2.2, 2.2);
    p.restore();
}

// Two crossed swords sketched on the right page, under the monster.
void paintCrossedSwords(QPainter& p, QPointF centre)
{
    p.save();
    p.translate(centre);
    // Each sword is rotated ±38° about the centre. The inner save() and restore() undo each
    // rotation, so the second sword's angle does not add to the first's.
    for (const double angle : {-38.0, 38.0}) {
        p.save();
        p.rotate(angle);
        // The blade outline runs from the tip at y = -66 down to y = 30. Below it come the guard
        // (30 to 35), the grip (35 to 51) and the pommel centred at 54.
        QPainterPath blade(QPointF(0, -66));
        blade.lineTo(5, -54);
        blade.lineTo(4, 30);
        blade.lineTo(-4, 30);
        blade.lineTo(-5, -54);
        blade.closeSubpath();
        p.setPen(QPen(kSepia, 1.1));
        p.setBrush(QColor(0x6B, 0x4A, 0x26, 40));
        p.drawPath(blade);
        p.drawLine(QPointF(0, -56), QPointF(0, 26));
        p.setBrush(QColor(0x6B, 0x4A, 0x26, 90));
        p.drawRoundedRect(QRectF(-17, 30, 34, 5), 2, 2); // the guard
        p.drawRect(QRectF(-2.5, 35, 5, 16));            // the grip
        p.drawEllipse(QPointF(0, 54), 4, 4);             // the pommel
        p.restore();
    }
    p.restore();
}

} // namespace

static QPixmap paintOpenBook(qreal dpr)
{
    // The opaque format is pre-filled with kBackground, so the area outside the rounded cover
    // shows the window's grey.
    QImage image = canvas(QSize(726, 530), dpr, QImage::Format_RGB32, kBackground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The leather cover, a little larger than the pages all round.
    const QRectF cover(8, kTop - 8, 710, kBottom - kTop + 26);
    QLinearGradient leather(cover.topLeft(), cover.bottomLeft());
    leather.setColorAt(0.0, QColor(0x6E, 0x30, 0x1A));
    leather.setColorAt(1.0, QColor(0x45, 0x1C, 0x0E));
    p.setPen(QPen(QColor(0x2A, 0x10, 0x08), 1.5));
    p.setBrush(leather);
    p.drawRoundedRect(cover, 9, 9);
    p.setPen(QPen(QColor(0xB8, 0x92, 0x4A), 1.0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cover.adjusted(4, 4, -4, -4), 6, 6);

    // Outer edges 20 and 706 lie 343 either side of kSpine, so both pages have the same width and
    // mirror each other.
    paintPage(p, 20);
    paintPage(p, 706);

    // The gutter's shadow and the fold itself.
    QLinearGradient gutter(QPointF(kSpine - 14, 0), QPointF(kSpine + 14, 0));
    gutter.setColorAt(0.0, QColor(0, 0, 0, 0));
    gutter.setColorAt(0.5, QColor(0x30, 0x20, 0x10, 110));
    gutter.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gutter);
    p.drawRect(QRectF(kSpine - 14, kTop + 6, 28, kBottom - kTop));
    p.setPen(QPen(QColor(0x5A, 0x40, 0x22), 1.2));
    p.drawLine(QPointF(kSpine, kTop + 8), QPointF(kSpine, kBottom + 6));

    paintFlourish(p, QPointF(34, kBottom - 12), 1, -1);
    paintCrossedSwords(p, QPointF(490, 430));

    // A red ribbon marks the page: it leaves the fold at the top and hangs
    // out over the lower edge of the left page.
    QPainterPath ribbon(QPointF(kSpine + 1, kTop + 10));
    ribbon.cubicTo(QPointF(kSpine + 2, 220), QPointF(kSpine - 4, 400), QPointF(kSpine - 22, kBottom + 18));
    ribbon.lineTo(kSpine - 25, kBottom + 13);
    ribbon.lineTo(kSpine - 28, kBottom + 19);
    ribbon.cubicTo(QPointF(kSpine - 10, 400), QPointF(kSpine - 4, 220), QPointF(kSpine - 4, kTop + 10));
    ribbon.closeSubpath();
    p.setPen(QPen(QColor(0x50, 0x08, 0x08), 0.8));
    p.setBrush(QColor(0x9E, 0x14, 0x14));
    p.drawPath(ribbon);
    p.end();
    return QPixmap::fromImage(image);
}

// The picture shown in the 240 × 240 monster box before a monster is: radial fog centred a little
// above the middle, a dark hunched shape rising from the bottom edge, two glowing eyes and a
// one-pixel border.
static QPixmap paintMonsterPlaceholder(qreal dpr)
{
    QImage image = canvas(QSize(240, 240), dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient mist(QPointF(120, 110), 170);
    mist.setColorAt(0.0, QColor(0x5A, 0x5A, 0x52));
    mist.setColorAt(1.0, QColor(0x1C, 0x1C, 0x1A));
    p.fillRect(QRectF(0, 0, 240, 240), mist);

    // Something waits in the fog: a hunched shape with two eyes.
    QPainterPath shape(QPointF(40, 240));
    shape.cubicTo(QPointF(44, 150), QPointF(78, 92), QPointF(120, 90));
    shape.cubicTo(QPointF(162, 92), QPointF(196, 150), QPointF(200, 240));
    shape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x10, 0x0E, 200));
    p.drawPath(shape);
    for (const double x : {104.0, 136.0}) {
        QRadialGradient eye(QPointF(x, 128), 8);
        eye.setColorAt(0.0, QColor(0xFF, 0xE0, 0x60));
        eye.setColorAt(1.0, QColor(0xC0, 0x40, 0x00, 0));
        p.setBrush(eye);
        p.drawEllipse(QPointF(x, 128), 8, 5);
    }
    p.setPen(QPen(QColor(0x80, 0x80, 0x70), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset with a width of 239 centres the 1-pixel border on the outermost row
    // and column of pixels.
    p.drawRect(QRectF(0.5, 0.5, 239, 239));
    p.end();
    return QPixmap::fromImage(image);
}

namespace {

// The premultiplied alpha format leaves the rounded corners transparent. The half-pixel inset of r
// keeps the 1-pixel outline crisp. The body shades from a lighter tint of base at the top to a
// darker one at the bottom.
QPixmap plaqueFace(qreal dpr, QSize size, const QColor& base)
{
    QImage image = canvas(size, dpr, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0.0, base.lighter(135));
    body.setColorAt(0.45, base);
    body.setColorAt(1.0, base.darker(150));
    p.setPen(QPen(base.darker(220), 1.0));
    p.setBrush(body);
    p.drawRoundedRect(r, 4, 4);
    // A gold rim just inside the edge.
    p.setPen(QPen(QColor(0xE0, 0xB8, 0x60, 170), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
    p.end();
    return QPixmap::fromImage(image);
}

// Each constant pairs a name with a painter that takes the pixel ratio. The plaque lambdas fix
// each face's size and base colour; these sizes equal the button geometries in the pre-fight
// window.
const RenderedPicture kOpenBook("prefight-book", paintOpenBook);
const RenderedPicture kMonsterPlaceholder("prefight-placeholder", paintMonsterPlaceholder);
const RenderedPicture kHeroPlaque("prefight-hero-plaque",
                                  [](qreal dpr) { return plaqueFace(dpr, QSize(103, 30), QColor(0x5A, 0x2C, 0x12)); });
const RenderedPicture kEndPlaque("prefight-zakoncz",
                                 [](qreal dpr) { return plaqueFace(dpr, QSize(120, 40), QColor(0x80, 0x40, 0x00)); });

} // namespace

QPixmap openBookPicture() { return kOpenBook.pixmap(); }
QPixmap heroPlaque() { return kHeroPlaque.pixmap(); }

// The caption's box is the plaque's 103 × 30 with the same half-pixel inset that plaqueFace uses.
// The font is set in pixels, so its size is fixed in pixels rather than in points.
FaceCaption heroPlaqueCaption(const QString& text)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(18);
    font.setBold(true);
    return {.text = text,
            .font = font,
            .ink = QColor(0xFF, 0xE6, 0x9A),
            .shadow = QColor(0x20, 0x0C, 0x00, 160),
            .box = QRectF(0.5, 0.5, 102, 29)};
}
QPixmap endPlaque() { return kEndPlaque.pixmap(); }
QPixmap monsterPlaceholder() { return kMonsterPlaceholder.pixmap(); }

} // namespace pel
