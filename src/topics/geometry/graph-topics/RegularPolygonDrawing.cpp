/*
 * Draws a regular polygon from its edge count, radius and world centre. The centre is mapped to
 * pixels, the corners are collected by walking round it, and then come the optional fill, the
 * circles, the spokes and finally the edges over the fill. The circles go to GraphObjectLayer
 * while everything else goes to the canvas passed in. The fill also writes the shared
 * FillPolygonPoints buffer, which limits the number of corners.
 */
#include "topics/geometry/graph-topics/RegularPolygonDrawing.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "graph2d/state/DrawBuffers.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace kv {

namespace {

int RoundToInt(long double v) { return static_cast<int>(Round(v)); }

}  // namespace

void DrawClampedEllipse(Canvas& Canvas, long double X1, long double Y1, long double X2, long double Y2) {
    // Clamping comes before rounding, so a far zoomed value still fits an int: 40000 becomes
    // 32767.
    auto held = [](long double v) { return RoundToInt(std::clamp<long double>(v, -32767, 32767)); };
    Canvas.Ellipse(held(X1), held(Y1), held(X2), held(Y2));
}

void DrawRegularPolygon(Canvas& Canvas, bool Fill, bool ShowCircumcircle, double X, double NegY, bool ShowIncircle,
                        bool RadiusIsCircumradius, double EdgeCount, double Radius) {
    const int n = RoundToInt(EdgeCount);
    // Counts outside this range draw nothing. The check protects the division by n, the writes to
    // FillPolygonPoints and the use of the first and last corner below.
    if (n < 1 || n >= kFillPolygonPointCount) return;
    constexpr long double kDegrees = std::numbers::pi_v<long double> / 180;
    const long double alpha = 360.0L / EdgeCount;
    const long double halfAngle = 180.0L / n * kDegrees;
    // The two radii differ by the cosine of half the central angle. For a square with inradius 5,
    // rc = 5 / cos(45 degrees), about 7.07; with circumradius 5, ri is about 3.54.
    const long double rc = RadiusIsCircumradius ? Radius : Radius / std::cos(halfAngle);
    const long double ri = RadiusIsCircumradius ? Radius * std::cos(halfAngle) : Radius;
    const int cx = RoundToInt(X / ViewScaleX + ViewOriginX);
    // NegY is the negated world y, so it is added, matching pixel rows that grow downwards.
    const int cy = RoundToInt(NegY / ViewScaleY + ViewOriginY) + GraphTopOffset;

    // The angle is walked in half steps from half a step before straight up;
    // every second step is a corner: the even steps for an even count (the
    // top edge lies flat), the odd ones for an odd count (a corner on top).
    std::vector<QPoint> corners;
    corners.reserve(static_cast<std::size_t>(n));
    // The first step lands on 0, straight up. For n = 4 the even steps give 45, 135, 225 and 315
    // degrees; for n = 3 the odd ones give 0, 120 and 240. Angles run clockwise on the screen.
    long double angle = -alpha / 2;
    for (int step = 1; step <= 2 * n; ++step) {
        angle += alpha / 2;
        // Exactly n of the 2 * n steps pass, which the loops below rely on when they index corners
        // up to n - 1.
        if ((step % 2 == 0) != (n % 2 == 0)) continue;
        corners.emplace_back(cx + RoundToInt(rc * std::sin(angle * kDegrees) / ViewScaleX),
                             cy - RoundToInt(rc * std::cos(angle * kDegrees) / ViewScaleY));
    }
    if (Fill) {
        Canvas.Pen.Mode = PenMode::NotXor;
        for (int k = 0; k < n; ++k) {
            Canvas.MoveTo(corners[static_cast<std::size_t>(k)].x(), corners[static_cast<std::size_t>(k)].y());
            const QPoint& next = corners[static_cast<std::size_t>((k + 1) % n)];
            Canvas.LineTo(next.x(), next.y());
        }
        // Overwrites the first n entries of the shared buffer; the span passed to Polygon keeps
        // any later entries out.
        for (int k = 0; k < n; ++k) FillPolygonPoints[static_cast<std::size_t>(k)] = corners[static_cast<std::size_t>(k)];
        Canvas.Pen.Mode = PenMode::Copy;
        Canvas.Brush.SetColor(clBlue);
        Canvas.Polygon(std::span<const QPoint>(FillPolygonPoints.data(), static_cast<std::size_t>(n)));
        Canvas.Brush.SetStyle(BrushStyle::Clear);
    }
    Canvas.Pen.Mode = PenMode::Copy;
    Canvas.Brush.SetStyle(BrushStyle::Clear);
    // Without an object layer the circles are left out and the polygon is still drawn.
    if (GraphObjectLayer) {
        ::kv::Canvas& layer = GraphObjectLayer->Canvas();
        for (const auto& [shown, r] : {std::pair{ShowCircumcircle, rc}, std::pair{ShowIncircle, ri}}) {
            if (!shown) continue;
            DrawClampedEllipse(layer, RoundToInt(cx + r / ViewScaleX), RoundToInt(cy - r / ViewScaleY),
                               RoundToInt(cx - r / ViewScaleX), RoundToInt(cy + r / ViewScaleY));
        }
    }
    // One shown circle is enough to draw the lines from the centre.
    const bool spokes = ShowCircumcircle || ShowIncircle;
    for (int k = 0; k < n; ++k) {
        const QPoint& corner = corners[static_cast<std::size_t>(k)];
        if (spokes) {
            Canvas.MoveTo(cx, cy);
            Canvas.LineTo(corner.x(), corner.y());
        }
        // The first corner has no predecessor; the edge that closes the polygon is drawn after the
        // loop.
        if (k > 0) {
            const QPoint& before = corners[static_cast<std::size_t>(k - 1)];
            Canvas.MoveTo(before.x(), before.y());
            Canvas.LineTo(corner.x(), corner.y());
        }
    }
    Canvas.MoveTo(corners.back().x(), corners.back().y());
    Canvas.LineTo(corners.front().x(), corners.front().y());
}

}  // namespace kv
