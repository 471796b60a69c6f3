// Monster pictures: a backdrop for the monster's haunt, then one figure for
// a lone monster or three for a group (two for a pair), reduced to 8-bit
// colour so the 45 bitmaps stay small.

#include "pictures.h"

#include "creatureparts.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pel::gamedata {
namespace {

using parts::kPi;

// Palette values are written without an alpha byte. QColor::fromRgb ignores the alpha of a QRgb
// and makes the colour opaque, so a value such as 0x2a221c paints fully opaque.
QColor rgb(QRgb c) { return QColor::fromRgb(c); }

// Paints in layers over the whole picture. First comes a vertical sky gradient, then the scene's
// shapes in its detail colour, then the ground strip across the bottom 40 rows, then a few extras
// on that ground. The ground comes after the details, so it covers any detail drawn below y = 200.
void paintBackdrop(QPainter& p, Scene scene)
{
    struct Palette {
        QRgb top, bottom, ground, detail;
    };
    // Built once, on the first call, and keyed by the enum's integer value. Every Scene enumerator
    // has an entry, so value() never falls back to a default palette.
    static const QHash<int, Palette> palettes{
        {int(Scene::Cellar), {0x2a221c, 0x4a3c30, 0x3a2e24, 0x5a4a3a}},
        {int(Scene::Forest), {0x9ac8e8, 0xd8ecc8, 0x4a7a32, 0x2a5a24}},
        {int(Scene::Swamp), {0x7a8a6a, 0xb8c0a0, 0x4a5a32, 0x2a3a1e}},
        {int(Scene::Crypt), {0x1e1a2a, 0x4a4060, 0x34304a, 0x6a6480}},
        {int(Scene::Desert), {0xf0c080, 0xfff0c8, 0xd8a860, 0xb08040}},
        {int(Scene::Mountain), {0x6a8ab8, 0xc8d8e8, 0x7a7a80, 0x4a4a55}},
        {int(Scene::Lava), {0x2a0a0a, 0x8a2a10, 0x3a1a14, 0xff6a10}},
        {int(Scene::Void), {0x05040c, 0x201838, 0x100c1c, 0x8070c0}},
        {int(Scene::Throne), {0x2a0a2a, 0x6a2040, 0x4a2a2a, 0xe0b030}},
    };
    const Palette pal = palettes.value(int(scene));
    // Runs from the top edge to the bottom edge, so the sky blends across all 240 rows before the
    // ground hides the lowest part.
    QLinearGradient sky(0, 0, 0, kPictureSize);
    sky.setColorAt(0, rgb(pal.top));
    sky.setColorAt(1, rgb(pal.bottom));
    p.fillRect(QRectF(0, 0, kPictureSize, kPictureSize), sky);

    // Shapes are filled without an outline. The scenes that draw lines set a pen and put NoPen
    // back afterwards, so the ground and later fills stay unoutlined.
    p.setPen(Qt::NoPen);
    p.setBrush(rgb(pal.detail));
    switch (scene) {
    case Scene::Cellar:
        // Seven triangles hang from the top edge, 34 units apart. Their length, 22 + (i * 13) %
        // 25, varies without randomness: i = 1 gives 35 and i = 2 gives 23.
        for (int i = 0; i < 7; ++i) {
            const double x = 10 + i * 34;
            QPolygonF drip{{x - 10, 0}, {x + 10, 0}, {x, 22.0 + (i * 13) % 25}};
            p.drawPolygon(drip);
        }
        break;
    case Scene::Forest:
        // Five trees stand 52 units apart, at x = 15, 67, 119, 171 and 223. Each is a trunk from y
        // = 95 to 165 under an elliptical crown centred at y = 85.
        for (int i = 0; i < 5; ++i) {
            const double x = 15 + i * 52;
            p.drawRect(QRectF(x - 4, 95, 8, 70));
            p.drawEllipse(QPointF(x, 85), 26, 34);
        }
        break;
    case Scene::Swamp:
        p.setPen(QPen(rgb(pal.detail), 3));
        // Twelve reeds rise from y = 195. The term (i % 3) * 4 leans them by +4, 0 or -4, and (i *
        // 7) % 30 varies their tops; i = 5 ends at y = 145.
        for (int i = 0; i < 12; ++i) {
            const double x = 8 + i * 20;
            p.drawLine(QPointF(x, 195), QPointF(x + 4 - (i % 3) * 4, 150 - (i * 7) % 30));
        }
        p.setPen(Qt::NoPen);
        break;
    case Scene::Crypt:
        for (int i = 0; i < 4; ++i) {
            const double x = 20 + i * 65;
            QPainterPath stone;
            stone.addRoundedRect(QRectF(x - 14, 140, 28, 45), 12, 12);
            p.drawPath(stone);
        }
        break;
    case Scene::Desert:
        // The sun uses its own colour, so the detail brush is set again before the dune. The
        // dune's ellipse is centred on the ground line, so only its upper half shows.
        p.setBrush(rgb(0xfff4a0));
        p.drawEllipse(QPointF(195, 40), 22, 22);
        p.setBrush(rgb(pal.detail));
        p.drawEllipse(QPointF(40, 200), 120, 40);
        break;
    case Scene::Mountain:
        // Two peaks. The snow triangles share their apex points, (60, 60) and (180, 40), with the
        // mountains.
        p.drawPolygon(QPolygonF{{-20, 180}, {60, 60}, {130, 180}});
        p.drawPolygon(QPolygonF{{90, 180}, {180, 40}, {260, 180}});
        p.setBrush(rgb(0xf0f4f8));
        p.drawPolygon(QPolygonF{{60, 60}, {47, 82}, {73, 82}});
        p.drawPolygon(QPolygonF{{180, 40}, {165, 64}, {195, 64}});
        break;
    case Scene::Lava:
        p.setPen(QPen(rgb(pal.detail), 3));
        // Each crack is two strokes that start at y = 240 and bend back up to y = 190. The ground
        // strip painted later covers the part below y = 200.
        for (int i = 0; i < 6; ++i) {
            const double x = 10 + i * 42;
            p.drawLine(QPointF(x, 240), QPointF(x + 18, 205));
            p.drawLine(QPointF(x + 18, 205), QPointF(x + 8, 190));
        }
        p.setPen(Qt::NoPen);
        break;
    case Scene::Void:
        // Forty stars are scattered without randomness by taking multiples of the index modulo 240
        // and 170. For example, i = 3 lands at (51, 13).
        for (int i = 0; i < 40; ++i) {
            const double x = (i * 97) % 240, y = (i * 61) % 170;
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
        }
        break;
    case Scene::Throne:
        // Sixteen rays spread kPi / 8 apart, each a 0.12-radian wedge 200 units long from (120,
        // 100). Alpha 60 lets the sky and the overlapping rays show through.
        for (int i = 0; i < 16; ++i) {
            const double a = i * kPi / 8;
            QColor ray = rgb(pal.detail);
            ray.setAlpha(60);
            p.setBrush(ray);
            p.drawPolygon(QPolygonF{{120, 100},
                                    {120 + 200 * std::cos(a), 100 + 200 * std::sin(a)},
                                    {120 + 200 * std::cos(a + 0.12), 100 + 200 * std::sin(a + 0.12)}});
        }
        // The two side posts are drawn after the rays so they cover them.
        p.setBrush(rgb(0x5a3a2a));
        p.drawRect(QRectF(12, 40, 22, 160));
        p.drawRect(QRectF(206, 40, 22, 160));
        break;
    }
    p.setBrush(rgb(pal.ground));
    p.drawRect(QRectF(0, 200, kPictureSize, 40));
    // These extras sit on top of the ground strip, which is why they come after it.
    if (scene == Scene::Lava) {
        p.setBrush(rgb(0xff7a10));
        p.drawEllipse(QPointF(60, 222), 40, 7);
        p.drawEllipse(QPointF(185, 230), 50, 6);
    }
    if (scene == Scene::Throne) {
        p.setBrush(rgb(0x8a1020));
        p.drawRect(QRectF(80, 200, 80, 40));
    }
}

// A flat translucent ellipse whose height is 16 % of its width; w = 70 gives radii of 70 and 11.2.
void shadow(QPainter& p, QPointF at, double w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(at, w, w * 0.16);
}

} // namespace

// Looks up the monster's Look, paints the backdrop, places the figures and reduces the result with
// toIndexed8. Any groupSize of 1 or less, including 0, paints the single large figure.
QImage monsterPicture(int number, int groupSize)
{
    const Look& look = lookFor(number);
    QImage img(kPictureSize, kPictureSize, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackdrop(p, look.scene);

    // A group shows three figures (a pair two), a lone monster one big one.
    const bool group = groupSize > 1;
    const bool pair = groupSize == 2;
    // Each figure is drawn in its own units with its feet near y = 90, so the shadow goes at y +
    // 90 * scale. The shadow is drawn first so the figure covers it. save and restore keep one
    // figure's translate and scale from leaking into the next.
    const auto place = [&](double x, double y, double scale) {
        shadow(p, QPointF(x, y + 90 * scale), 70 * scale);
        p.save();
        p.translate(x, y);
        p.scale(scale, scale);
        paintFigure(p, look);
        p.restore();
    };
    // Back figures stand at y = 118 at 0.9 of the group scale, and the front one at y = 140 at
    // 1.05, drawn last so it overlaps them. For size 1.0, s = 0.52, so the back figures scale to
    // 0.468 and the front one to 0.546. A pair stands at x = 75 and 160; three stand at 60 and
    // 180, with 120 in front.
    if (group) {
        const double s = 0.52 * look.size;
        if (!pair)
            place(60, 118, s * 0.9);
        place(pair ? 75 : 180, 118, s * 0.9);
        place(pair ? 160 : 120, 140, s * 1.05);
    } else {
        // y = 205 - 90 * s puts the feet at y = 205, just below the ground line. For size 1.0, s =
        // 0.78 and the figure's origin sits at y = 134.8.
        const double s = 0.78 * look.size;
        place(120, 205 - 90 * s, s);
    }
    // Painting is ended here so every figure is in the image before it is read for reduction.
    p.end();
    return toIndexed8(img);
}

// Counts the exact colours and splits them by median cut into at most 256 boxes. Each box gets its
// pixel-weighted mean colour, and each pixel is written as the index of its colour's box. An image
// with fewer than 256 colours ends with one box, and so one exact entry, per colour.
QImage toIndexed8(const QImage& picture)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    // The alpha byte is forced to 0xff here and in the final lookup, so both use the same key for
    // a colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    struct Entry {
        QRgb c;
        int n;
    };
    QVector<Entry> colours;
    colours.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours << Entry{it.key(), it.value()};
    // Sorting by value fixes the starting order, so the splits do not depend on QHash's iteration
    // order.
    std::sort(colours.begin(), colours.end(), [](const Entry& a, const Entry& b) { return a.c < b.c; });

    // Median cut: keep splitting the box with the widest channel spread,
    // weighted by how many pixels it covers, at its pixel median.
    struct Box {
        // A half-open range [begin, end) of colours. The boxes always partition the whole vector
        // between them.
        int begin, end; // into colours
    };
    const auto channel = [](QRgb c, int ch) { return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c); };
    // Returns the widest channel range times the square root of the box's pixel count, and reports
    // that channel; ties prefer red, then green. A range of 100 over 400 pixels scores 2000 and
    // beats a range of 200 over 25 pixels, which scores 1000, so crowded boxes split first.
    const auto spread = [&](const Box& b, int& widest) {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        qint64 pixels = 0;
        for (int i = b.begin; i < b.end; ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                lo[ch] = std::min(lo[ch], channel(colours[i].c, ch));
                hi[ch] = std::max(hi[ch], channel(colours[i].c, ch));
            }
            pixels += colours[i].n;
        }
        widest = 0;
        for (int ch = 1; ch < 3; ++ch)
            if (hi[ch] - lo[ch] > hi[widest] - lo[widest])
                widest = ch;
        return double(hi[widest] - lo[widest]) * std::sqrt(double(pixels));
    };
    QVector<Box> boxes{Box{0, int(colours.size())}};
    // Indexed8 holds at most 256 colour table entries.
    while (boxes.size() < 256) {
        int best = -1, bestChannel = 0;
        double bestScore = 0;
        for (int i = 0; i < boxes.size(); ++i) {
            // A box holding a single colour cannot be split.
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int ch = 0;
            const double score = spread(boxes[i], ch);
            if (score > bestScore) {
                bestScore = score;
                best = i;
                bestChannel = ch;
            }
        }
        // Every box with two or more distinct colours has a nonzero score, so this only happens
        // once each box holds exactly one colour.
        if (best < 0)
            break;
        Box b = boxes[best];
        // Only this box's range is reordered. The other boxes cover disjoint ranges, so they stay
        // valid.
        std::sort(colours.begin() + b.begin, colours.begin() + b.end, [&](const Entry& x, const Entry& y) {
            return channel(x.c, bestChannel) < channel(y.c, bestChannel);
        });
        qint64 total = 0, half = 0;
        for (int i = b.begin; i < b.end; ++i)
            total += colours[i].n;
        // The cut falls after the first colour where the running pixel count reaches half the box.
        // It never falls before begin + 1 or after end - 1, so both halves keep a colour. Counts
        // 5, 1, 1, 1 cut after the first colour. Counts 1, 1, 1, 5 reach only 3 of 8 before the
        // loop ends, so they cut before the last.
        int cut = b.begin + 1;
        for (int i = b.begin; i < b.end - 1; ++i) {
            half += colours[i].n;
            cut = i + 1;
            if (half * 2 >= total)
                break;
        }
        // The first half keeps the same slot and the second half is appended.
        boxes[best] = Box{b.begin, cut};
        boxes << Box{cut, b.end};
    }

    QVector<QRgb> table;
    QHash<QRgb, int> index;
    // Each box is non-empty and every count is at least 1, so n is never 0.
    for (const Box& b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (int i = b.begin; i < b.end; ++i) {
            r += qRed(colours[i].c) * double(colours[i].n);
            g += qGreen(colours[i].c) * double(colours[i].n);
            bl += qBlue(colours[i].c) * double(colours[i].n);
            n += colours[i].n;
        }
        const int slot = int(table.size());
        table << qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n)));
        // The slot equals the box's position, so every original colour maps to the entry of the
        // box it ended in.
        for (int i = b.begin; i < b.end; ++i)
            index.insert(colours[i].c, slot);
    }

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        // Every colour of src was counted above, so this lookup always finds it.
        for (int x = 0; x < src.width(); ++x)
            dst[x] = uchar(index.value(line[x] | 0xff000000u));
    }
    return out;
}

} // namespace pel::gamedata
