/*
 * Lays one described shape into a raster, clipped to its cell. DrawShape first settles what the
 * frame changes (visibility, offset, fill), then takes one of three paths: text goes to a glyph
 * drawer, a line is painted by its distance to each pixel, and other kinds become an inside test
 * with an adjustable inset. Paint turns these tests into pixels. Nothing is kept between calls, so
 * the order of calls alone decides which shape lies on top.
 */
#include "tools/content/Drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/content/TextRaster.h"

namespace sweetshop::tools {

// Each channel is scaled in integers and truncated, so 200 becomes 120. Alpha is kept, so a
// translucent fill gets an equally translucent outline.
Rgba Darker(Rgba c) {
    return {uint8_t(c.r * 3 / 5), uint8_t(c.g * 3 / 5), uint8_t(c.b * 3 / 5), c.a};
}

namespace {

struct Box {
    int x0, y0, x1, y1;  // clip, x1 and y1 excluded
};

// Projects the point onto the segment and clamps to its ends, which gives lines round caps. A
// segment of no length would divide by zero, so t stays 0 and the distance is that to the single
// point.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double len = dx * dx + dy * dy;
    double t = len > 0 ? ((px - ax) * dx + (py - ay) * dy) / len : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

bool InRoundRect(double px, double py, double x, double y, double w, double h, double rad) {
    if (w <= 0 || h <= 0 || px < x || py < y || px > x + w || py > y + h)
        return false;
    // Limiting the radius to half the shorter side keeps the clamp bounds below in order: a 10 x 4
    // box with radius 5 uses 2. A radius at or below 0, as a deep inset yields, means square
    // corners.
    rad = std::min({rad, w / 2, h / 2});
    if (rad <= 0)
        return true;
    // The nearest point of the inner rectangle is the corner's centre near a corner; elsewhere the
    // distance stays within the radius by itself.
    const double cx = std::clamp(px, x + rad, x + w - rad);
    const double cy = std::clamp(py, y + rad, y + h - rad);
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= rad * rad;
}

bool InEllipse(double px, double py, double x, double y, double w, double h) {
    if (w <= 0 || h <= 0)
        return false;
    const double rx = w / 2, ry = h / 2;
    const double u = (px - x - rx) / rx, v = (py - y - ry) / ry;
    return u * u + v * v <= 1;
}

// Even-odd rule: each edge crossed to the right of the point flips the answer, so self-overlapping
// areas can be holes. The uneven comparison of yi and yj skips level edges, which keeps the
// division away from zero.
bool InPoly(double px, double py, const std::vector<double>& p) {
    bool in = false;
    const size_t n = p.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi)
            in = !in;
    }
    return in;
}

// The test gets the pixel's centre, the colour function its whole coordinates. A box whose end is
// not beyond its start paints nothing, so callers need not check for an empty clip.
void Paint(Raster& r, const Box& b, const std::function<bool(double, double)>& inside,
           const std::function<Rgba(int, int)>& colour) {
    for (int py = b.y0; py < b.y1; ++py)
        for (int px = b.x0; px < b.x1; ++px)
            if (inside(px + 0.5, py + 0.5))
                r.Blend(px, py, colour(px, py));
}

}  // namespace

// The shape's layers are not consulted here: a caller drawing parts has to choose by layer before
// calling.
void DrawShape(Raster& r, const Shape& s, int x, int y, int w, int h, int frame) {
    if (!s.frames.empty() && std::find(s.frames.begin(), s.frames.end(), frame) == s.frames.end())
        return;
    const Box clip{std::max(x, 0), std::max(y, 0), std::min(x + w, r.Width()),
                   std::min(y + h, r.Height())};
    std::vector<double> c;
    for (size_t i = 0; i < s.coords.size(); ++i) {
        const bool isX = i % 2 == 0;
        // rect, ellipse and text carry a size in their last two numbers
        const bool isSize = (s.kind == ShapeKind::Rect || s.kind == ShapeKind::Ellipse ||
                             s.kind == ShapeKind::Text) &&
                            i >= 2;
        // Positions move with the cell and the frame, sizes do not: rect 2,3,10,5 in a cell at
        // 40,0 with step 4,0 becomes 50,3,10,5 in frame 2. Lines and polygons hold only points, so
        // all their numbers move.
        c.push_back(s.coords[i] + (isSize ? 0 : isX ? x + frame * s.stepX : y + frame * s.stepY));
    }
    std::optional<Rgba> fill = s.fill;
    // The list repeats and overrides the plain fill: with three fills, frame 4 takes index 1.
    if (!s.frameFills.empty())
        fill = s.frameFills[size_t(frame) % s.frameFills.size()];
    // Computed after the frame's fill is known, so a dark outline follows the changing colour.
    // With no fill to darken, the explicit edge colour is used.
    const std::optional<Rgba> edge = s.darkEdge && fill ? Darker(*fill) : s.edge;
    const double t = s.width;

    if (s.kind == ShapeKind::Text) {
        const int bx = int(c[0]), by = int(c[1]);
        // The text box is cut at the cell's right and bottom, and alignment then works within what
        // remains.
        const int bw = std::min(int(c[2]), clip.x1 - bx), bh = std::min(int(c[3]), clip.y1 - by);
        if (bw > 0 && bh > 0 && s.font == "pixel") {
            // the project's own 5 x 7 letters, for cells too small for outlines
            const int tw = Raster::TextWidth(s.text);
            const int tx = s.align == 'l' ? bx : s.align == 'r' ? bx + bw - tw : bx + (bw - tw) / 2;
            r.DrawText(tx, by + (bh - Raster::kGlyphHeight) / 2, s.text,
                       fill.value_or(Rgba{0, 0, 0, 255}), bw - (tx - bx), bh);
        } else if (bw > 0 && bh > 0)
            DrawShapedText(r, s.font, s.text, {bx, by, bw, bh}, s.size,
                           fill.value_or(Rgba{0, 0, 0, 255}), s.align);
        return;
    }
    if (s.kind == ShapeKind::Line) {
        const Rgba lc = fill.value_or(edge.value_or(Rgba{0, 0, 0, 255}));
        Paint(
            r, clip,
            [&](double px, double py) {
                // line ends name pixels: measured from their centres
                return SegmentDistance(px, py, c[0] + 0.5, c[1] + 0.5, c[2] + 0.5, c[3] + 0.5) <=
                       t / 2;
            },
            [&](int, int) { return lc; });
        return;
    }
    // The inset d serves both passes: d = 0 is the shape itself, d = width its interior without
    // the outline.
    std::function<bool(double, double, double)> inside;  // inset by d
    double gx0 = 0, gy0 = 0, gspan = 1;
    if (s.kind == ShapeKind::Poly) {
        inside = [&](double px, double py, double d) {
            if (!InPoly(px, py, c))
                return false;
            if (d <= 0)
                return true;
            const size_t n = c.size() / 2;
            // A point closer than d to any side belongs to the outline band, not to the inset
            // polygon.
            for (size_t i = 0, j = n - 1; i < n; j = i++)
                if (SegmentDistance(px, py, c[2 * i], c[2 * i + 1], c[2 * j], c[2 * j + 1]) < d)
                    return false;
            return true;
        };
        double minX = c[0], maxX = c[0], minY = c[1], maxY = c[1];
        for (size_t i = 0; i + 1 < c.size(); i += 2) {
            minX = std::min(minX, c[i]);
            maxX = std::max(maxX, c[i]);
            minY = std::min(minY, c[i + 1]);
            maxY = std::max(maxY, c[i + 1]);
        }
        gx0 = minX;
        gy0 = minY;
        gspan = s.gradientRight ? maxX - minX : maxY - minY;
    } else {
        const bool ellipse = s.kind == ShapeKind::Ellipse;
        inside = [&, ellipse](double px, double py, double d) {
            // Insetting shrinks both sides, so a rect 3 wide with width 2 has an inner width of
            // -1, nothing counts as inside it, and the whole shape becomes outline. The radius
            // shrinks by d too, keeping inner and outer corners concentric.
            return ellipse ? InEllipse(px, py, c[0] + d, c[1] + d, c[2] - 2 * d, c[3] - 2 * d)
                           : InRoundRect(px, py, c[0] + d, c[1] + d, c[2] - 2 * d, c[3] - 2 * d,
                                         s.radius - d);
        };
        gx0 = c[0];
        gy0 = c[1];
        gspan = s.gradientRight ? c[2] : c[3];
    }
    if (fill) {
        const Rgba a = *fill, b = s.gradient.value_or(*fill);
        Paint(
            r, clip, [&](double px, double py) { return inside(px, py, 0); },
            [&](int px, int py) {
                // Measured at pixel centres: a span of 4 gives 0.125, 0.375, 0.625 and 0.875. The
                // lower bound of 1 prevents division by zero on a flat polygon.
                const double k = std::clamp(
                    ((s.gradientRight ? px - gx0 : py - gy0) + 0.5) / std::max(gspan, 1.0), 0.0,
                    1.0);
                auto mix = [k](uint8_t u, uint8_t v) {
                    return uint8_t(std::lround(u + (v - u) * k));
                };
                return Rgba{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
            });
    }
    // Painted after the fill, on the band inside the shape, so an outline never enlarges it. Width
    // 0 leaves no band.
    if (edge)
        Paint(
            r, clip, [&](double px, double py) { return inside(px, py, 0) && !inside(px, py, t); },
            [&](int, int) { return *edge; });
}

}  // namespace sweetshop::tools
