/*
 * Draws a triangle onto a canvas, with whichever special lines, circles, fills and labels the
 * figure asks for. World coordinates and side lengths come from shared globals and are copied into
 * a painter that lives for one call, while TriangleFillPoints holds the vertex pixels that the
 * segments end on. The outline comes first, then the altitudes, medians, bisectors, perpendicular
 * bisectors and excircles. That order matters: the bisector step computes the incentre and the
 * bisector feet that the excircles start from, and the altitude step writes the angle gamma that
 * goes into the excircle area. Several results, such as angles, area and excircle centres, are
 * written back to globals.
 */
#include "topics/geometry/TriangleFigure.h"

#include <QPoint>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/formula/FormulaText.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "platform/gfx/Canvas.h"
#include "topics/geometry/PlaneGeometryState.h"

namespace kv {

namespace {

constexpr long double kDegrees = 180 / std::numbers::pi_v<long double>;
constexpr long double kSteepSlope = 1e10;   // stands in for the slope of a vertical line

struct Pt {
    long double x = 0, y = 0;
};

Pt operator+(Pt p, Pt q) { return {p.x + q.x, p.y + q.y}; }
Pt operator-(Pt p, Pt q) { return {p.x - q.x, p.y - q.y}; }
Pt operator*(long double k, Pt p) { return {k * p.x, k * p.y}; }
Pt Mid(Pt p, Pt q) { return 0.5L * (p + q); }

// Pixel coordinates of a world point before rounding.
long double PixelX(long double x) { return x / ViewScaleX + ViewOriginX; }
// World y grows upward and pixel y downward, hence the subtraction. The scales are world units per
// pixel: at a scale of 0.02, one world unit covers 50 pixels.
long double PixelY(long double y) { return ViewOriginY - y / ViewScaleY + GraphTopOffset; }

// Rounds to the nearest pixel within -32767 to 32767. The negated comparison also catches NaN,
// which would fail a plain "less than" test and reach lround.
int Guarded(long double v) {
    if (!(v > -32767)) return -32767;
    return static_cast<int>(std::lround(std::min<long double>(v, 32767)));
}

QPoint Pixel(Pt p) { return {Guarded(PixelX(p.x)), Guarded(PixelY(p.y))}; }
QPoint Pixel(double x, double y) { return Pixel(Pt{x, y}); }

// A line through two points as slope and intercept, a vertical one with the
// steep slope.
struct Line {
    // The line is y = m * x + n.
    long double m = 0, n = 0;
};
Line Through(Pt p, Pt q) {
    const long double m = q.x == p.x ? kSteepSlope : (q.y - p.y) / (q.x - p.x);
    return {m, p.y - p.x * m};
}
// The two slopes must differ, since their difference is the divisor.
Pt Intersection(Line l1, Line l2) {
    const long double x = (l2.n - l1.n) / (l1.m - l2.m);
    return {x, l1.n + l1.m * x};
}

// The foot of the perpendicular from p on the line through u and w.
Pt Foot(Pt p, Pt u, Pt w) {
    const Pt d = w - u;
    const long double len2 = d.x * d.x + d.y * d.y;
    // With u and w in the same place there is no direction to project on, and the division below
    // would be by zero.
    if (len2 == 0) return u;
    // t is the position along u to w and is not limited to 0..1, so the foot may lie on the
    // extended side, as in obtuse triangles. For u = (0,0), w = (4,0), p = (5,3), t is 20/16 =
    // 1.25 and the foot is (5,0).
    const long double t = ((p.x - u.x) * d.x + (p.y - u.y) * d.y) / len2;
    return u + t * d;
}

class Painter {
public:
    Painter(Canvas& canvas, const TriangleFigure& f) : canvas_(canvas), f_(f) {}

    void Run();

private:
    // Entries: 0 outline, 1 bisectors, 2 medians, 3 incircle, 4 circumcircle, 5 altitudes, 6
    // perpendicular bisectors, 7 excircles and the extended internal bisectors.
    void UsePen(int entry) {
        const TrianglePen& pen = f_.Pens[static_cast<std::size_t>(entry)];
        SetCanvasPen(canvas_, pen.Color, pen.Style, pen.Width);
    }
    // A segment from a computed point to a vertex pixel, in a pen, then the
    // outline's pen again.
    void Segment(int entry, Pt from, QPoint vertex) {
        UsePen(entry);
        ClampedMoveTo(canvas_, PixelX(from.x), PixelY(from.y));
        ClampedLineTo(canvas_, vertex.x(), vertex.y());
        UsePen(0);
    }
    // The radius is divided by each axis scale separately, so unequal scales give an ellipse on
    // screen that still matches the drawn triangle.
    void Circle(int entry, Pt centre, long double r) {
        UsePen(entry);
        canvas_.Brush.SetStyle(BrushStyle::Clear);
        const QPoint c = Pixel(centre);
        EllipseZeichnen(canvas_, c.x() + r / ViewScaleX, c.y() - r / ViewScaleY, c.x() - r / ViewScaleX,
                        c.y() + r / ViewScaleY);
        UsePen(0);
    }
    void CentreMark(Pt centre, TColor fill, const QString& label) {
        const QPoint c = Pixel(centre);
        SetCanvasPen(canvas_, clBlack, 0, 1);
        canvas_.Brush.SetColor(fill);
        canvas_.Brush.SetStyle(BrushStyle::Solid);
        canvas_.Ellipse(c.x() + 4, c.y() - 4, c.x() - 4, c.y() + 4);
        canvas_.Brush.SetStyle(BrushStyle::Clear);
        canvas_.Font.Color = clBlack;
        canvas_.Font.Style = fsBold;
        canvas_.TextOut(c.x() + 8, c.y() - 5, label);
        canvas_.Font.Style = 0;
        UsePen(0);
    }
    void BoldText(QPoint at, const QString& text) {
        canvas_.Brush.SetStyle(BrushStyle::Clear);
        canvas_.Font.Style = fsBold;
        canvas_.TextOut(at.x(), at.y(), text);
        canvas_.Font.Style = 0;
    }
    // Takes entries 1 to 3 of the arrays and overwrites TriangleFillPoints in that order, which
    // need not be A, B, C. Run puts the vertex order right again before any segment uses it.
    void FillFrom(const std::array<double, 4>& xs, const std::array<double, 4>& ys, TColor colour) {
        for (int k = 0; k < 3; ++k) TriangleFillPoints[static_cast<std::size_t>(k)] = Pixel(xs[k + 1], ys[k + 1]);
        canvas_.Brush.SetColor(colour);
        canvas_.Brush.SetStyle(BrushStyle::Solid);
        canvas_.Polygon(TriangleFillPoints);
    }
    void OutlineAndFill();
    void Altitudes();
    void Bisectors();
    void PerpendicularBisectors();
    void Excircles();

    Canvas& canvas_;
    const TriangleFigure& f_;
    Pt A_{PickerX1, PickerY1}, B_{PickerX2, PickerY2}, C_{PickerX3, PickerY3};
    // The lengths are not derived from the vertices above, so both sets of globals must describe
    // the same triangle.
    long double a_ = TriSideA, b_ = TriSideB, c_ = TriSideC;
    Pt I_{}, D_{}, E_{}, F_{};
    bool incentre_ = false;
};

void Painter::OutlineAndFill() {
    canvas_.Pen.Mode = PenMode::Copy;
    // Fewer than three vertex pickers in use: the points beyond the last one
    // in use coincide with it.
    std::array<QPoint, 4> points{QPoint(0, 0), TriangleFillPoints[0], TriangleFillPoints[1], TriangleFillPoints[2]};
    // With 2 in use, the third point falls on the second and the outline shrinks to a segment;
    // with 0, all three fall on pixel (0,0).
    const int used = LinePickerCount;
    if (used <= 3)
        for (int k = used; k <= 3; ++k) points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(used)];
    for (int k = 0; k < 3; ++k) TriangleFillPoints[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k + 1)];
    UsePen(0);
    canvas_.Brush.SetStyle(BrushStyle::Clear);
    canvas_.Polygon(TriangleFillPoints);
    if (!f_.Text && !f_.RightFill && !f_.GeneralFill) return;
    if (f_.RightOpen && f_.RightFill) FillFrom(f_.RightX, f_.RightY, f_.RightFillColour);
    if (f_.GeneralOpen && f_.GeneralFill) FillFrom(f_.GeneralX, f_.GeneralY, f_.GeneralFillColour);
    if (f_.Text) {
        const bool sideLabels = f_.RightOpen || (f_.GeneralOpen && !f_.GeneralThreePoints);
        const auto& xs = f_.RightOpen ? f_.RightX : f_.GeneralX;
        const auto& ys = f_.RightOpen ? f_.RightY : f_.GeneralY;
        // The side labels rely on the entries being B, C, A: c then lies between the first and
        // third, a between the first and second.
        const Pt e1{xs[1], ys[1]}, e2{xs[2], ys[2]}, e3{xs[3], ys[3]};
        canvas_.Font.Color = clBlack;
        if (sideLabels) {
            BoldText(Pixel(Mid(e1, e3)) + QPoint(0, 4), QStringLiteral("c"));
            BoldText(Pixel(Mid(e1, e2)) + QPoint(10, -12), QStringLiteral("a"));
            BoldText(Pixel(Mid(e2, e3)) + QPoint(-10, -12), QStringLiteral("b"));
        }
        if (f_.GeneralOpen && f_.GeneralThreePoints) {
            const char* names[] = {"A", "B", "C"};
            for (int k = 1; k <= 3; ++k)
                BoldText(Pixel(f_.GeneralX[k], f_.GeneralY[k]) + QPoint(5, 5), QString::fromLatin1(names[k - 1]));
        }
    }
    canvas_.Brush.SetStyle(BrushStyle::Clear);
}

void Painter::Altitudes() {
    UsePen(5);
    const long double a = a_, b = b_, c = c_;
    // Law of cosines solved for each angle. Sides 3, 4, 5 give (9 - 16 - 25) / -40 = 0.8 for
    // alpha, about 36.87 degrees.
    const long double cosines[] = {(a * a - b * b - c * c) / (-2 * b * c), (b * b - a * a - c * c) / (-2 * a * c),
                                   (c * c - a * a - b * b) / (-2 * a * b)};
    double* angles[] = {&FigureAngleAlpha, &FigureAngleBeta, &FigureAngleGamma};
    // A fault in one angle leaves it and the angles after it as they were.
    for (int k = 0; k < 3; ++k) {
        // A side of length 0 makes a divisor zero and the cosine infinite or NaN.
        if (!std::isfinite(cosines[k])) break;
        *angles[k] = static_cast<double>(ClampedArcCos(cosines[k]) * kDegrees);
    }
    if (a == 0 || b == 0 || c == 0) return;
    // With the right angle at C, the altitudes from A and B coincide with the legs, so only the
    // one from C is drawn.
    if (!f_.RightOpen) {
        Segment(5, Foot(B_, A_, C_), TriangleFillPoints[1]);
        Segment(5, Foot(A_, B_, C_), TriangleFillPoints[0]);
    }
    TriSideA += 1e-10;
    a_ = TriSideA;
    Segment(5, Foot(C_, A_, B_), TriangleFillPoints[2]);
}

void Painter::Bisectors() {
    const long double a = a_, b = b_, c = c_;
    if (a == 0 || b == 0 || c == 0) return;
    // A bisector divides the opposite side in the ratio of the adjacent sides. With a = 3, b = 4,
    // c = 5, D_ lies 4/9 of the way from C to B. The feet are set even when the bisectors are not
    // drawn, because the incentre and the excircles need them.
    D_ = C_ + (b / (b + c)) * (B_ - C_);
    E_ = B_ + (a / (a + b)) * (A_ - B_);
    F_ = A_ + (c / (c + a)) * (C_ - A_);
    if (f_.Bisectors) {
        Segment(1, D_, TriangleFillPoints[0]);
        Segment(1, E_, TriangleFillPoints[2]);
        Segment(1, F_, TriangleFillPoints[1]);
    }
    if (!f_.Incircle && !f_.Excircles) return;
    // Two bisectors are enough, as the third passes through the same point.
    I_ = Intersection(Through(A_, D_), Through(C_, E_));
    incentre_ = true;
    if (!f_.Incircle) return;
    const long double s = (a + b + c) / 2;
    // Heron's area divided by s, in one root: sides 3, 4, 5 give sqrt(3 * 2 * 1 / 6) = 1.
    Circle(3, I_, std::sqrt((s - a) * (s - b) * (s - c) / s));
    if (f_.Text) CentreMark(I_, f_.IncentreMark, QStringLiteral("I"));
    UsePen(0);
}

void Painter::PerpendicularBisectors() {
    struct Side {
        Pt u, w;
    };
    const Side sides[] = {{A_, C_}, {B_, C_}, {A_, B_}};
    Line bisectors[3];
    for (int k = 0; k < 3; ++k) {
        const auto [u, w] = sides[k];
        const Pt m = Mid(u, w);
        const bool horizontal = u.y == w.y, vertical = u.x == w.x;
        const long double theta = vertical ? 90 : std::atan((w.y - u.y) / (w.x - u.x)) * kDegrees;
        // q is a second point on the bisector, 8 units to the right at slope -tan(90 - theta). For
        // a side from (0,0) to (2,2), m is (1,1) and q is (9,-7), a slope of -1. For a horizontal
        // side q keeps the x of m, so Through returns the steep slope whatever the y.
        Pt q{horizontal ? m.x : m.x + 8, vertical ? m.y : m.y - 8 * std::tan((90 - theta) / kDegrees)};
        bisectors[k] = Through(m, q);
        // The skip comes after the line is stored, because the circumcentre below needs it even
        // when no perpendiculars are drawn.
        if (!f_.Perpendiculars) continue;
        UsePen(6);
        if (horizontal) {
            ClampedMoveTo(canvas_, PixelX(m.x), PixelY(ViewYMax));
            ClampedLineTo(canvas_, PixelX(m.x), PixelY(ViewYMin));
        } else {
            DrawClippedLine(canvas_, canvas_.Pen.Color, f_.Pens[6].Style, static_cast<std::uint8_t>(canvas_.Pen.Width),
                            bisectors[k].m, bisectors[k].n, m.x, m.y);
        }
        UsePen(0);
    }
    if (!f_.Circumcircle) return;
    const Pt o = Intersection(bisectors[0], bisectors[1]);
    const long double a = a_, b = b_, c = c_, s = (a + b + c) / 2;
    // The circumradius is abc / (4 * area): for 3, 4, 5 that is 60 / 24 = 2.5.
    Circle(4, o, a * b * c / (4 * std::sqrt(s * (s - a) * (s - b) * (s - c))));
    if (f_.Text) CentreMark(o, f_.CircumcentreMark, QStringLiteral("O"));
}

void Painter::Excircles() {
    if (!incentre_) return;   // a side of length 0: no incentre, no excircles
    const long double a = a_, b = b_, c = c_;
    struct Round {
        Pt foot, vertex;
        long double side;
        double *x, *y;
        const char* label;
    };
    // Each row pairs the foot of one internal bisector with a vertex at an end of the side it lies
    // on, and with that side's length. The centre's y is stored with its sign reversed.
    const Round rounds[] = {{D_, B_, a, &ExcircleCentreAX, &ExcircleCentreAY, "MPA1"},
                            {E_, A_, c, &ExcircleCentreCX, &ExcircleCentreCY, "MPA2"},
                            {F_, C_, b, &ExcircleCentreBX, &ExcircleCentreBY, "MPA3"}};
    TriangleArea = static_cast<double>(a * b * std::sin(FigureAngleGamma / kDegrees) / 2);
    TriangleSemiPerimeter = static_cast<double>((a + b + c) / 2);
    const long double area = TriangleArea, s = TriangleSemiPerimeter;
    for (const Round& r : rounds) {
        // The external bisector at a vertex is perpendicular to the internal
        // one there, which runs to the incentre.
        const Pt inward = I_ - r.vertex;
        // Turning the inward direction by 90 degrees gives a second point on the external
        // bisector.
        const Pt second = r.vertex + Pt{-inward.y, inward.x};
        const Line internal = Through(I_, r.foot), external = Through(r.vertex, second);
        if (f_.Ledgers) {
            if (I_.x != r.foot.x)
                DrawClippedLine(canvas_, f_.Pens[7].Color, f_.Pens[7].Style, f_.Pens[7].Width, internal.m, internal.n,
                                I_.x, I_.y);
            if (r.vertex.x != second.x)
                DrawClippedLine(canvas_, clBlack, 0, 1, external.m, external.n, r.vertex.x, r.vertex.y);
        }
        const Pt centre = Intersection(internal, external);
        if (f_.Text) CentreMark(centre, f_.Pens[7].Color, QString::fromLatin1(r.label));
        // For 3, 4, 5 the area and s are both 6, so the radii are 2, 3 and 6 for a, b and c. s
        // equals a side only when the other two add up to it; the radius is then 0 instead of a
        // division by zero.
        const long double radius = s - r.side == 0 ? 0 : area / (s - r.side);
        *r.x = static_cast<double>(centre.x);
        *r.y = static_cast<double>(-centre.y);
        Circle(7, centre, radius);
    }
}

void Painter::Run() {
    OutlineAndFill();
    // The special lines end at the vertices of the window's own arrays.
    if (f_.GeneralOpen && !f_.GeneralThreePoints)
        for (int k = 0; k < 3; ++k)
            TriangleFillPoints[static_cast<std::size_t>(k)] = Pixel(f_.GeneralX[(k + 2) % 3 + 1], f_.GeneralY[(k + 2) % 3 + 1]);
    // The window's entries 1 to 3 are B, C, A. The index (k + 2) % 3 + 1 yields 3, 1, 2 and so
    // stores A, B, C, the order the segments expect.
    if (f_.RightOpen)
        for (int k = 0; k < 3; ++k)
            TriangleFillPoints[static_cast<std::size_t>(k)] = Pixel(f_.RightX[(k + 2) % 3 + 1], f_.RightY[(k + 2) % 3 + 1]);
    if (f_.Altitudes) Altitudes();
    if (f_.Medians) {
        Segment(2, Mid(A_, B_), TriangleFillPoints[2]);
        Segment(2, Mid(B_, C_), TriangleFillPoints[0]);
        Segment(2, Mid(C_, A_), TriangleFillPoints[1]);
    }
    // Runs for the circles and perpendiculars too; inside, each drawing step checks its own flag.
    if (f_.Bisectors || f_.Incircle || f_.Circumcircle || f_.Perpendiculars || f_.Excircles) Bisectors();
    if (f_.Perpendiculars || f_.Incircle || f_.Circumcircle) PerpendicularBisectors();
    if (f_.Excircles) Excircles();
}

}  // namespace

void PaintTriangleFigure(Canvas& canvas, const TriangleFigure& figure) {
    if (!figure.Shown) return;
    // Must precede Run, since OutlineAndFill takes its vertices from this array.
    TriangleFillPoints = {Pixel(PickerX1, PickerY1), Pixel(PickerX2, PickerY2), Pixel(PickerX3, PickerY3)};
    Painter(canvas, figure).Run();
}

}  // namespace kv
