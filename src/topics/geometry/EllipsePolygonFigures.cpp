/*
 * Paints four labelled sketches, an ellipse, a regular hexagon, a right triangle and a general
 * triangle, each onto the canvas of an Image. The proportions come from the image size and fixed
 * constants, never from numbers the user typed. Each drawing function clears its canvas through
 * Prepare, works out the geometry, draws outlines and measures, then dots and letters, and
 * finishes with canvas.End. The helpers leave their pen, brush and font settings behind on the
 * canvas, so the order of the drawing calls matters.
 */
#include "topics/geometry/EllipsePolygonFigures.h"

#include <QPoint>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/forms/TopicFormLayout.h"
#include "platform/base/Rounding.h"
#include "platform/ui/Containers.h"

namespace kv {

namespace {

constexpr TColor kFigureColour = clNavy;
constexpr TColor kMeasureColour = clRed;
constexpr TColor kLabelColour = clBlack;

// Leaves a solid brush in the background colour, so a caller that wants an open outline must set
// the Clear style before its first ellipse. The caller also has to call End on the returned
// canvas.
Canvas& Prepare(Image& image) {
    Canvas& canvas = image.Canvas();
    canvas.Brush.SetColor(kTopicFaceColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillRect(0, 0, image.Width(), image.Height());
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.SetSize(8);
    canvas.Font.Style = 0;
    return canvas;
}

void Line(Canvas& canvas, TColor colour, int x1, int y1, int x2, int y2) {
    canvas.Pen.Color = colour;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

// A text centred on (x, y) on a clear background.
void Text(Canvas& canvas, TColor colour, int x, int y, const QString& text, bool bold = false) {
    // Without the clear style the text would paint a box over the lines beneath it.
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Font.Color = colour;
    // The style has to be set before the text is measured, because bold letters are wider and
    // would otherwise sit off centre.
    canvas.Font.Style = bold ? fsBold : 0;
    canvas.TextOut(x - canvas.TextWidth(text) / 2, y - canvas.TextHeight(text) / 2, text);
}

// The bounds reach 2 back and 3 forward because the right and bottom edges are exclusive, which
// centres a dot of 5 pixels on (x, y). The brush stays solid black afterwards, so closed outlines
// are drawn before any dot.
void Dot(Canvas& canvas, int x, int y) {
    canvas.Pen.Color = kLabelColour;
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.Brush.SetColor(kLabelColour);
    canvas.Ellipse(x - 2, y - 2, x + 3, y + 3);
}

}  // namespace

void DrawEllipseFigure(Image& image) {
    Canvas& canvas = Prepare(image);
    const int cx = image.Width() / 2, cy = image.Height() / 2;
    // The major axis stands upright. The margins of 24 and 14 keep room for the letters outside
    // the curve, and b is at most half of a, so the foci lie clearly apart from the centre.
    const int a = std::min(cy - 24, 76), b = std::min(cx - 14, a / 2);
    // the focal distance and the half chord through the focus, to scale
    const int e = static_cast<int>(Round(std::sqrt(static_cast<long double>(a * a - b * b))));
    // Half parameter b * b / a. An image 200 wide and 240 high gives a = 76, b = 38, e = 66 and p
    // = 19.
    const int p = static_cast<int>(Round(static_cast<long double>(b) * b / a));

    canvas.Pen.Width = 1;
    canvas.Pen.Color = kFigureColour;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Ellipse(cx - b, cy - a, cx + b + 1, cy + a + 1);
    Line(canvas, kFigureColour, cx, cy - a, cx, cy + a + 1);   // major axis
    Line(canvas, kFigureColour, cx - b, cy, cx + b + 1, cy);   // minor axis
    // The red measures come after the navy axes because b lies on the minor axis and would be
    // covered by it. The line for e runs one pixel to the right of the major axis, which leaves
    // the axis visible beside it.
    Line(canvas, kMeasureColour, cx - p, cy - e, cx + p + 1, cy - e);   // the chord 2p through F
    Line(canvas, kMeasureColour, cx, cy, cx + b, cy);                  // b
    Line(canvas, kMeasureColour, cx + 1, cy, cx + 1, cy - e);          // e

    for (auto [x, y] : {std::pair{cx, cy}, std::pair{cx, cy - e}, std::pair{cx, cy - a}, std::pair{cx, cy + a},
                        std::pair{cx + b, cy}, std::pair{cx - b, cy}})
        Dot(canvas, x, y);
    Text(canvas, kLabelColour, cx - 9, cy + 8, QStringLiteral("M"), true);
    Text(canvas, kLabelColour, cx - p - 8, cy - e, QStringLiteral("F"), true);
    Text(canvas, kLabelColour, cx, cy - a - 9, QStringLiteral("A"), true);
    Text(canvas, kLabelColour, cx, cy + a + 9, QStringLiteral("B"), true);
    Text(canvas, kLabelColour, cx + b + 7, cy - 8, QStringLiteral("C"), true);
    Text(canvas, kLabelColour, cx - b - 7, cy - 8, QStringLiteral("D"), true);
    Text(canvas, kMeasureColour, cx + b / 2, cy + 8, QStringLiteral("b"));
    Text(canvas, kMeasureColour, cx + 8, cy - e / 2, QStringLiteral("e"));
    // The letter a stands by the lower half of the major axis, since e takes up the upper half.
    Text(canvas, kMeasureColour, cx - 8, cy + a / 2, QStringLiteral("a"));
    Text(canvas, kMeasureColour, cx + p + 10, cy - e, QStringLiteral("2p"));
    canvas.End();
}

void DrawRegularPolygonFigure(Image& image) {
    Canvas& canvas = Prepare(image);
    const int cx = image.Width() / 2, cy = image.Height() / 2;
    // The margin of 12 leaves room for the corner letters, which are centred 8 pixels outside the
    // circumcircle.
    const long double radius = std::min(cx - 12, cy - 12);
    // The inradius meets a side at its middle, 30 degrees from the nearest corner, hence the
    // cosine of pi / 6. A radius of 88 gives 76.2, drawn as 76.
    const long double inradius = radius * std::cos(std::numbers::pi_v<long double> / 6);
    const auto R = static_cast<int>(Round(radius));
    const auto r = static_cast<int>(Round(inradius));

    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clGray;
    canvas.Ellipse(cx - R, cy - R, cx + R + 1, cy + R + 1);
    canvas.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);

    // corners A .. F counter-clockwise from the right
    std::vector<QPoint> corners;
    for (int k = 0; k < 6; ++k) {
        const long double t = std::numbers::pi_v<long double> * k / 3;
        // The sine is subtracted because y grows downwards on the canvas. With radius 88, corner B
        // (k = 1) lies 44 to the right of the centre and 76 above it.
        corners.emplace_back(cx + static_cast<int>(Round(radius * std::cos(t))),
                             cy - static_cast<int>(Round(radius * std::sin(t))));
    }
    // The first corner is repeated only to close the polyline and is removed again afterwards, so
    // the vector holds just the six corners A to F.
    corners.push_back(corners.front());
    canvas.Pen.Color = kFigureColour;
    canvas.Polyline(corners);
    corners.pop_back();

    Line(canvas, kMeasureColour, cx, cy, corners[0].x(), corners[0].y());                 // R
    Line(canvas, kMeasureColour, cx, cy, corners[1].x(), corners[1].y());
    // Middle of the bottom side EF, whose ends lie at 240 and 300 degrees. The inradius therefore
    // runs straight down, away from the two radii to A and B.
    const QPoint foot((corners[4].x() + corners[5].x()) / 2, (corners[4].y() + corners[5].y()) / 2);
    Line(canvas, kMeasureColour, cx, cy, foot.x(), foot.y());                             // r
    // the interior angle at B, between the sides to C and to A, inside the hexagon
    canvas.Pen.Color = kMeasureColour;
    const QPoint b = corners[1];
    // The last four arguments give the directions in which the arc starts and ends: left towards
    // C, then down and right towards A. Running counter-clockwise between them, it passes below B
    // and spans the 120 degrees inside the hexagon; swapping the two points would draw the outer
    // part.
    canvas.Arc(b.x() - 9, b.y() - 9, b.x() + 10, b.y() + 10, b.x() - 9, b.y(), b.x() + 5, b.y() + 8);

    Dot(canvas, cx, cy);
    static const char16_t* const kNames[] = {u"A", u"B", u"C", u"D", u"E", u"F"};
    for (int k = 0; k < 6; ++k) {
        const long double t = std::numbers::pi_v<long double> * k / 3;
        Text(canvas, kLabelColour, cx + static_cast<int>(Round((radius + 8) * std::cos(t))),
             cy - static_cast<int>(Round((radius + 8) * std::sin(t))), QString::fromUtf16(kNames[k]), true);
    }
    Text(canvas, kLabelColour, cx - 10, cy + 2, QStringLiteral("M"), true);
    Text(canvas, kMeasureColour, cx + R / 2 + 2, cy + 7, QStringLiteral("R"));
    Text(canvas, kMeasureColour, (cx + foot.x()) / 2 + 8, (cy + foot.y()) / 2, QStringLiteral("r"));
    Text(canvas, kMeasureColour, (corners[0].x() + corners[1].x()) / 2 + 8, (corners[0].y() + corners[1].y()) / 2,
         QStringLiteral("s"));
    Text(canvas, kMeasureColour, b.x() - 3, b.y() + 13, QString(QChar(u'\u03C6')));
    canvas.End();
}

void DrawRightTriangleFigure(Image& image) {
    Canvas& canvas = Prepare(image);
    const long double width = image.Width();
    // The margin of 16 on both sides holds the letters A and B.
    const long double R = width / 2 - 16;           // half the hypotenuse
    const long double cx = width / 2, y0 = image.Height() * 0.62L;
    const long double alpha = std::numbers::pi_v<long double> / 6;   // 30 degrees at A
    const long double c = 2 * R, a = c * std::sin(alpha), b = c * std::cos(alpha);
    // q is the part of the hypotenuse below b, measured from A, and h the altitude. A width of 232
    // gives c = 200, a = 100, b = 173.2, q = 150 and h = 86.6.
    const long double q = b * b / c, h = a * b / c;
    const auto X = [](long double v) { return static_cast<int>(Round(v)); };
    // F takes its x from C and its y from A after rounding, so the altitude is exactly vertical
    // and ends on the base line.
    const QPoint A(X(cx - R), X(y0)), B(X(cx + R), X(y0)), C(X(cx - R + q), X(y0 - h)), F(C.x(), A.y());

    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clGray;
    // the upper half of the circumcircle, from B to A over the top
    canvas.Arc(X(cx - R), X(y0 - R), X(cx + R) + 1, X(y0 + R) + 1, B.x(), B.y(), A.x(), A.y());
    // This short form of the inradius holds only with a right angle at C. With the sides 100,
    // 173.2 and 200 it gives r = 36.6 and s = 236.6.
    const long double r = (a + b - c) / 2, s = (a + b + c) / 2;
    // The incircle touches AB at the distance s - a from A, here 136.6, and its centre lies r
    // above that point.
    const int ix = X(cx - R + s - a), iy = X(y0 - r), ir = X(r);
    canvas.Ellipse(ix - ir, iy - ir, ix + ir + 1, iy + ir + 1);

    canvas.Pen.Color = kFigureColour;
    // A appears twice so that the polyline closes.
    const std::array<QPoint, 4> outline{A, B, C, A};
    canvas.Polyline(outline);
    Line(canvas, kMeasureColour, C.x(), C.y(), F.x(), F.y());   // h
    Dot(canvas, ix, iy);

    Text(canvas, kLabelColour, A.x() - 8, A.y() + 8, QStringLiteral("A"), true);
    Text(canvas, kLabelColour, B.x() + 8, B.y() + 8, QStringLiteral("B"), true);
    Text(canvas, kLabelColour, C.x(), C.y() - 10, QStringLiteral("C"), true);
    Text(canvas, kMeasureColour, (B.x() + C.x()) / 2 + 8, (B.y() + C.y()) / 2 - 6, QStringLiteral("a"));
    Text(canvas, kMeasureColour, (A.x() + C.x()) / 2 - 8, (A.y() + C.y()) / 2 - 6, QStringLiteral("b"));
    // Set 22 below the base line, under the letters q and p at 9 below, because c spans both
    // sections.
    Text(canvas, kMeasureColour, X(cx), A.y() + 22, QStringLiteral("c"));
    Text(canvas, kMeasureColour, F.x() + 7, (F.y() + C.y()) / 2, QStringLiteral("h"));
    Text(canvas, kMeasureColour, (A.x() + F.x()) / 2, A.y() + 9, QStringLiteral("q"));
    Text(canvas, kMeasureColour, (F.x() + B.x()) / 2, A.y() + 9, QStringLiteral("p"));
    Text(canvas, kLabelColour, A.x() + 22, A.y() - 6, QString(QChar(u'\u03B1')));
    Text(canvas, kLabelColour, B.x() - 16, B.y() - 6, QString(QChar(u'\u03B2')));
    Text(canvas, kLabelColour, C.x(), C.y() + 12, QString(QChar(u'\u03B3')));
    canvas.End();
}

// A scalene triangle ABC with the sides a, b, c, the angles, the altitude h
// from C onto c and the incircle.
void DrawGeneralTriangleFigure(Image& image) {
    Canvas& canvas = Prepare(image);
    // Here h is the height of the image; the altitude has no variable of its own and is ay - cy.
    const long double w = image.Width(), h = image.Height();
    const auto X = [](long double v) { return static_cast<int>(Round(v)); };
    // A and B share one base line and C stands left of the middle, which makes the three sides
    // unequal. An image of 200 by 200 puts them at (16, 132), (184, 132) and (72, 40).
    const long double ax = 16, ay = h * 0.66L, bx = w - 16, by = ay, cx = w * 0.36L, cy = h * 0.2L;
    const QPoint A(X(ax), X(ay)), B(X(bx), X(by)), C(X(cx), X(cy)), F(C.x(), A.y());
    const long double a = std::hypot(bx - cx, by - cy), b = std::hypot(ax - cx, ay - cy), c = bx - ax;
    const long double s = (a + b + c) / 2;
    const long double r = (ay - cy) * c / 2 / s;   // area / s
    // The incentre is the mean of the corners, each weighted by the length of the opposite side.
    // In the 200 by 200 example the sides are 144.9, 107.7 and 168, so the centre falls on (81,
    // 95) with radius 37.
    const int ix = X((a * ax + b * bx + c * cx) / (2 * s)), iy = X(ay - r), ir = X(r);

    canvas.Pen.Width = 1;
    canvas.Brush.SetStyle(BrushStyle::Clear);
    canvas.Pen.Color = clGray;
    canvas.Ellipse(ix - ir, iy - ir, ix + ir + 1, iy + ir + 1);
    canvas.Pen.Color = kFigureColour;
    const std::array<QPoint, 4> outline{A, B, C, A};
    canvas.Polyline(outline);
    Line(canvas, kMeasureColour, C.x(), C.y(), F.x(), F.y());   // h
    // Drawn after the outlines, since the dot leaves a solid brush that would fill a later circle.
    Dot(canvas, ix, iy);

    Text(canvas, kLabelColour, A.x() - 6, A.y() + 10, QStringLiteral("A"), true);
    Text(canvas, kLabelColour, B.x() + 4, B.y() + 10, QStringLiteral("B"), true);
    Text(canvas, kLabelColour, C.x(), C.y() - 10, QStringLiteral("C"), true);
    Text(canvas, kMeasureColour, (B.x() + C.x()) / 2 + 10, (B.y() + C.y()) / 2 - 6, QStringLiteral("a"));
    Text(canvas, kMeasureColour, (A.x() + C.x()) / 2 - 10, (A.y() + C.y()) / 2 - 6, QStringLiteral("b"));
    Text(canvas, kMeasureColour, (A.x() + B.x()) / 2 + 20, A.y() + 14, QStringLiteral("c"));
    Text(canvas, kMeasureColour, F.x() - 8, (F.y() + C.y()) / 2 - 20, QStringLiteral("h"));
    Text(canvas, kLabelColour, A.x() + 24, A.y() - 7, QString(QChar(u'\u03B1')));
    Text(canvas, kLabelColour, B.x() - 22, B.y() - 7, QString(QChar(u'\u03B2')));
    Text(canvas, kLabelColour, C.x() + 1, C.y() + 16, QString(QChar(u'\u03B3')));
    canvas.End();
}

}  // namespace kv
