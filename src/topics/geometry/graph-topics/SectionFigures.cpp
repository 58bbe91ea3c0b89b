// Drawing of the pyramid and cone section figures.
#include "topics/geometry/graph-topics/SectionFigures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/numeric/LinearSolvers.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/draw/SectionSystems.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/SectionLines.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/TextControls.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;

// World to pixel for the section figures: the row offset is the fixed 5 of
// the figures, not the plot's top offset.
long double Px(long double x) {
    return x / ViewScaleX + ViewOriginX;
}
long double Qy(long double y) {
    return ViewOriginY - y / ViewScaleY + 5;
}
int R(long double v) {
    return static_cast<int>(Round(v));
}
QPoint PixelOf(long double x, long double y) {
    return {R(Px(x)), R(Qy(y))};
}

QString AngleText(long double degrees) {
    return FloatToStrF(degrees, ffFixed, 5, 2) + QChar(0x00B0);
}

// Both solids rise 2.5 over the half base 1 (apex (-2, 3) above the base
// corners (-3, 0.5) and (-1, 0.5)): the slope of their sides in the side or
// front view, and the angle of those sides with the base, 68.20 degrees.
constexpr double kSideSlope = 2.5;
double SideAngleDegrees() { return std::atan(kSideSlope) * 180 / kPi; }

// Computes the crossing of the cutting line with edge k (1 right slant edge,
// 2 left slant edge, 3 base line) through the shared solver.
TParamPoint SectionPoint(int k) {
    SolverUnknowns = 3;
    ClearComplexSystem();
    switch (k) {
    case 1: SetUpSectionSystem1(); break;
    case 2: SetUpSectionSystem2(); break;
    default: SetUpSectionSystem3(); break;
    }
    SolveComplexLinearSystem();
    switch (k) {
    case 1: StoreSectionPoint1(); break;
    case 2: StoreSectionPoint2(); break;
    default: StoreSectionPoint3(); break;
    }
    return ParamPoints[static_cast<std::size_t>(k)];
}

double Distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// The drawing state shared by both figures: the figure canvas, the section
// panel of the graph window, the style record of the topic and the world
// moves and lines.
class FigurePen {
public:
    FigurePen(FigureCanvas& canvas, GraphWindow& form, int styleIndex)
        : canvas_(canvas), form_(form), style_(GraphStyles[static_cast<std::size_t>(styleIndex)]) {}
    Canvas& C() { return canvas_.Curves(); }
    void Pen(int entry) {
        const auto e = static_cast<std::size_t>(entry);
        SetCanvasPen(C(), style_.Colors[e], style_.Styles[e], style_.Bold[e] ? 2 : 1);
    }
    void MoveW(long double x, long double y) { canvas_.MoveTo(Px(x), Qy(y)); }
    void LineW(long double x, long double y) { canvas_.LineTo(Px(x), Qy(y)); }
    void LineWW(long double x1, long double y1, long double x2, long double y2) {
        MoveW(x1, y1);
        LineW(x2, y2);
    }
    void MoveP(long double x, long double y) { canvas_.MoveTo(x, y); }
    void LineP(long double x, long double y) { canvas_.LineTo(x, y); }
    // A hollow circle six pixels across about the rounded pixel of (x, y).
    void Mark(long double x, long double y) {
        const QPoint p = PixelOf(x, y);
        C().Brush.SetStyle(BrushStyle::Clear);
        C().Ellipse(p.x() + 3, p.y() - 3, p.x() - 3, p.y() + 3);
    }
    // The arc about C = (PickerX1, 0) with radius r, counter-clockwise from
    // the folded point (PickerX1 + r, PickerY1) to the point (x, y).
    void FoldArc(double r, double x, double y) {
        const long double cx = R(PickerX1 / ViewScaleX + ViewOriginX);
        const long double cy = R(ViewOriginY + 5);
        const QPoint from = PixelOf(PickerX1 + r, PickerY1);
        const QPoint to = PixelOf(x, y);
        C().Arc(R(cx + r / ViewScaleX), R(cy - r / ViewScaleY), R(cx - r / ViewScaleX), R(cy + r / ViewScaleY),
                from.x(), from.y(), to.x(), to.y());
    }
    GraphWindow& Form() { return form_; }

private:
    FigureCanvas& canvas_;
    GraphWindow& form_;
    const TopicGraphStyle& style_;
};

void SetLabel(Label* label, const QString& text) {
    if (label) label->SetCaption(text);
}

bool FillChecked(const GraphWindow& form) {
    return form.Chb_Fuell && form.Chb_Fuell->Checked();
}

void SetLinePickers() {
    LinePickers[1] = PixelOf(PickerX1, PickerY1);
    LinePickers[2] = PixelOf(PickerX2, PickerY2);
}

// ---------------------------------------------------------------- pyramid

// |x| - 2 measured without sign: the distance of a point left of the origin
// from the pyramid's axis, for the auxiliary lines.
double AxisDistance(double x) {
    return std::abs(std::abs(x) - 2);
}

// Horizontal lines of the top view that run 20 pixels right of the true shape
// whose folded x is foldX.
void AuxiliaryLines(FigurePen& p, double foldX, double fromX, double v) {
    const long double endX = Px(foldX) + 20;
    p.MoveW(-3.5, -1.5);
    p.LineP(endX, Qy(-1.5));
    p.MoveW(fromX, -1.5 - v);
    p.LineP(endX, Qy(-1.5 - v));
    p.MoveW(fromX, -1.5 + v);
    p.LineP(endX, Qy(-1.5 + v));
}

// The quadrilateral of cases A and B: a vertical pair about column x and the
// two corners at column toX on the base square's rows.
void TrapezoidView(FigurePen& p, double x, double half, double toX, bool upperToFront) {
    p.LineWW(x, -1.5, x, -1.5 + half);
    p.LineWW(x, -1.5, x, -1.5 - half);
    if (upperToFront) {
        p.LineWW(x, -1.5 + half, toX, -0.5);
        p.MoveW(x, -1.5 - half);
    } else {
        p.LineWW(x, -1.5 - half, toX, -0.5);
        p.MoveW(x, -1.5 + half);
    }
    p.LineW(toX, -2.5);
    p.LineW(toX, -0.5);
}

void QuadrilateralView(FigurePen& p, double xa, double wa, double xb, double wb) {
    p.LineWW(xa, -1.5, xa, -1.5 + wa);
    p.MoveW(xa, -1.5);
    p.LineW(xa, -1.5 - wa);
    p.LineW(xb, -1.5 - wb);
    p.LineW(xb, -1.5 + wb);
    p.LineW(xa, -1.5 + wa);
}

}  // namespace

void DrawPyramidSection(FigureCanvas& canvas, GraphWindow& form) {
    FigurePen p(canvas, form, 26);
    const QString none = QStringLiteral("None section");
    SetLabel(form.Lbl_Art, none);
    SetLabel(form.Lbl_Schnitt_Winkel, none);
    p.C().Brush.SetStyle(BrushStyle::Clear);
    SetLinePickers();
    const bool fill = FillChecked(form);

    // Front view.
    p.Pen(0);
    if (fill) {
        p.C().Brush.SetColor(FillColours[25]);
        p.C().Pen.Mode = PenMode::Copy;
        const QPoint front[] = {PixelOf(-1, 0.5), PixelOf(-3, 0.5), PixelOf(-2, 3)};
        p.C().Polygon(front);
        p.C().Brush.SetStyle(BrushStyle::Clear);
    } else {
        p.MoveW(-1, 0.5);
        p.LineW(-3, 0.5);
        p.LineW(-2, 3);
        p.LineW(-1, 0.5);
    }
    // Top view with its diagonals, the lateral edges.
    p.Pen(0);
    if (fill) {
        p.C().Brush.SetColor(FillColours[25]);
        p.C().Pen.Mode = PenMode::Copy;
        const QPoint top[] = {PixelOf(-3, -0.5), PixelOf(-1, -0.5), PixelOf(-1, -2.5), PixelOf(-3, -2.5),
                              PixelOf(-3, -0.5)};
        p.C().Polygon(top);
        p.C().Brush.SetStyle(BrushStyle::Clear);
        p.LineWW(-3, -0.5, -1, -2.5);
        p.LineWW(-3, -2.5, -1, -0.5);
    } else {
        p.MoveW(-3, -0.5);
        p.LineW(-1, -0.5);
        p.LineW(-1, -2.5);
        p.LineW(-3, -2.5);
        p.LineW(-3, -0.5);
        p.LineW(-1, -2.5);
        p.MoveW(-3, -2.5);
        p.LineW(-1, -0.5);
    }
    // The axis through the apex in both views.
    p.Pen(2);
    p.LineWW(-2, 3, -2, -3);

    // Section points.
    p.Pen(2);
    const TParamPoint s1 = SectionPoint(1);
    if (s1.Y >= 0.5 && s1.X >= -2) p.Mark(s1.X, s1.Y);
    const TParamPoint s2 = SectionPoint(2);
    if (s2.Y >= 0.5 && s2.X <= -2) p.Mark(s2.X, s2.Y);
    const bool section = s2.Y >= 0.5;
    TParamPoint s3 = ParamPoints[3];
    if (section) {
        s3 = SectionPoint(3);
        if (s3.X <= -1) p.Mark(s3.X, s3.Y);
    }

    if (section) {
        const double alpha = 90 - std::abs(std::atan((s2.X - s1.X) / (s2.Y - s1.Y)) * 180 / kPi);
        SetLabel(form.Lbl_Schnitt_Winkel, AngleText(alpha <= 89.3 ? alpha : 89.99L));
        SetLabel(form.Lbl_Keg_Winkel, AngleText(SideAngleDegrees()));
        SetLabel(form.Lbl_Art, QStringLiteral("Trapezoid"));

        const double r1 = Distance(PickerX1, PickerY1, s1.X, s1.Y);
        const double r2 = Distance(PickerX1, PickerY1, s2.X, s2.Y);
        const double r3 = Distance(PickerX1, PickerY1, s3.X, s3.Y);
        const double f1 = PickerX1 + r1, f2 = PickerX1 + r2, f3 = PickerX1 + r3;
        if (s3.X <= -1 && s2.X <= -2) {   // case A: the base and the two left lateral edges
            const double a = std::abs(s2.X) - 2;
            const double x2 = -std::abs(s2.X);
            p.Pen(2);
            p.LineWW(s2.X, s2.Y, s2.X, -3);
            p.LineWW(s3.X, s3.Y, s3.X, -3);
            p.Pen(3);
            TrapezoidView(p, x2, a, s3.X, true);
            p.Pen(2);
            p.FoldArc(r3, s3.X, s3.Y);
            p.FoldArc(r2, s2.X, s2.Y);
            p.LineWW(f3, 0, f3, -3);
            p.LineWW(f2, 0, f2, -3);
            p.Pen(3);
            TrapezoidView(p, f2, a, f3, true);
            p.Pen(2);
            AuxiliaryLines(p, f2, s3.X, AxisDistance(s3.X));
            AuxiliaryLines(p, f2, s2.X, AxisDistance(s2.X));
        }
        if (s3.X <= -1 && s2.X >= -2) {   // case B: the base and the two right lateral edges
            const double b = std::abs(s1.X) - 2;
            const double x1 = -std::abs(s1.X);
            p.Pen(2);
            p.LineWW(s1.X, s1.Y, s1.X, -3);
            p.LineWW(s3.X, s3.Y, s3.X, -3);
            p.LineWW(f3, 0, f3, -3);
            p.LineWW(f1, 0, f1, -3);
            p.FoldArc(r3, s3.X, s3.Y);
            p.FoldArc(r1, s2.X, s2.Y);
            p.Pen(4);
            TrapezoidView(p, f1, b, f3, false);
            TrapezoidView(p, x1, b, s3.X, false);
            p.Pen(2);
            AuxiliaryLines(p, f1, s3.X, AxisDistance(s3.X));
            AuxiliaryLines(p, f1, s1.X, AxisDistance(s1.X));
        }
        if (s3.X > -1) {   // case C: both pairs of lateral edges
            const double w1 = AxisDistance(s1.X), w2 = AxisDistance(s2.X);
            const double rc1 = s1.X <= -1 ? r1 : r3;
            const double fc1 = PickerX1 + rc1;
            p.Pen(2);
            p.LineWW(fc1, 0, fc1, -3);
            p.LineWW(f2, 0, f2, -3);
            p.LineWW(s1.X, s1.Y, s1.X, -3);
            p.LineWW(s2.X, s2.Y, s2.X, -3);
            p.Pen(4);
            QuadrilateralView(p, s2.X, w2, s1.X, w1);
            p.Pen(2);
            p.FoldArc(rc1, s3.X, s3.Y);
            p.FoldArc(r2, s2.X, s2.Y);
            p.Pen(4);
            QuadrilateralView(p, f2, w2, fc1, w1);
            p.Pen(2);
            AuxiliaryLines(p, f2, s1.X, w1);
            AuxiliaryLines(p, f2, s2.X, w2);
        }
    }
    p.Pen(2);
    DrawPyramidSectionLine();
}

// ---------------------------------------------------------------- cone

namespace {

struct ConeSection {
    double k = 0, m = 0;
    TParamPoint s1, s2, s3;
    double mx = 0, my = 0;
    double d1 = 0, d2 = 0, d3 = 0, dM = 0;
    double angle = 0, a = 0;
};

// The half-width of the section on the base circle where the cutting line
// meets the base at x.
double BaseHalfWidth(double s3x) {
    const double g = 1 - std::abs(1 - std::abs(1 - std::abs(s3x)));
    const double q = 2 * g - g * g;
    return q > 0 ? std::sqrt(q) : 0;
}

double ChordHalfWidth(double e, double r) {
    const double q = 2 * e * r - e * e;
    return q > 0 ? std::sqrt(q) : 0;
}

// The section of a cutting line at least as steep as the generators: from
// the vertex S2 on the left generator down to the base chord through S3; a
// hyperbola, or a parabola when the line runs parallel to the right generator.
void Hyperbola(FigurePen& p, const ConeSection& c, bool parabola) {
    SetLabel(p.Form().Lbl_Art, parabola ? QStringLiteral("Parabola") : QStringLiteral("Hyperbola"));
    const auto& s2 = c.s2;
    const auto& s3 = c.s3;
    const double s = (s2.Y - 0.5) / 50;
    const double limit = std::abs(std::abs(s3.X) - std::abs(s2.X));
    const double wb = BaseHalfWidth(s3.X);
    struct Step {
        double u, w;
    };
    std::vector<Step> steps;
    double u = 0;
    int j = 0;
    do {
        ++j;
        const double h = j * s;
        const double r = std::abs(s2.X) - 2 + h / c.k;
        u = h / c.m;
        const double e = h / c.k + u;
        steps.push_back({u, ChordHalfWidth(e, r)});
    } while (u < limit && j < 100000);

    const long double cy = R(Qy(-1.5));
    const long double rightEnd = Px(PickerX1 + c.d2) + 20;
    auto planHalf = [&](int sign) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (i == 0) p.MoveP(Px(s2.X), cy);
            else p.LineP(Px(s2.X + steps[i].u), cy + sign * std::min(steps[i].w, wb) / ViewScaleY);
        }
    };
    p.Pen(5);
    planHalf(-1);
    p.Pen(2);
    const double lastU = steps.back().u;
    for (int sign : {-1, 1}) {
        p.MoveP(Px(s2.X + lastU), cy + sign * wb / ViewScaleY);
        p.LineP(rightEnd, cy + sign * wb / ViewScaleY);
    }
    p.Pen(5);
    planHalf(1);
    p.Pen(2);
    p.LineWW(s3.X, s3.Y, s3.X, -3);
    p.Pen(5);
    const long double cx = R(Px(PickerX1));
    const double toBase = static_cast<double>(CheckedDiv(c.d2 - c.d3, s3.X - s2.X));
    for (int sign : {1, -1}) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (i == 0) p.MoveP(cx + c.d2 / ViewScaleX, cy);
            else p.LineP(cx + (c.d2 - steps[i].u * toBase) / ViewScaleX, cy + sign * steps[i].w / ViewScaleY);
        }
    }
}

void FoldLine(FigurePen& p, double d) {
    p.LineWW(PickerX1 + d, 0, PickerX1 + d, -3);
}

void DrawConeFigure(FigurePen& p) {
    GraphWindow& form = p.Form();
    // The cone: side view and the base circle in plan.
    p.Pen(0);
    p.MoveW(-1, 0.5);
    p.LineW(-3, 0.5);
    p.LineW(-2, 3);
    p.LineW(-1, 0.5);
    const long double bx = R(Px(-2)), by = R(Qy(-1.5));
    const long double rx = 1 / static_cast<long double>(ViewScaleX), ry = 1 / static_cast<long double>(ViewScaleY);
    if (FillChecked(form)) {
        p.C().Brush.SetColor(FillColours[24]);
        p.C().Pen.Mode = PenMode::Copy;
        EllipseZeichnen(p.C(), bx + rx, by + ry, bx - rx, by - ry);
        const QPoint side[] = {PixelOf(-3, 0.5), PixelOf(-1, 0.5), PixelOf(-2, 3)};
        p.C().Polygon(side);
        p.C().Brush.SetStyle(BrushStyle::Clear);
    } else {
        EllipseZeichnen(p.C(), bx + rx, by + ry, bx - rx, by - ry);
    }

    ConeSection c;
    p.Pen(2);
    // The generators as drawn; a cutting line as steep as they are (to the
    // rounding of the picker positions) runs parallel to the right one and
    // cuts a parabola: it never meets that generator.
    c.k = kSideSlope;
    c.m = std::abs((PickerY2 - PickerY1) / (PickerX2 - PickerX1));
    const bool parabola = std::abs(c.m - c.k) <= 1e-9 * c.k;
    const bool flat = !parabola && c.m < c.k, steep = !flat;
    if (!parabola) {
        c.s1 = SectionPoint(1);
        if (c.s1.Y >= 0.5 && (flat || (steep && c.s1.X > -2))) p.Mark(c.s1.X, c.s1.Y);
    }
    c.s2 = SectionPoint(2);
    if (c.s2.Y >= 0.5 && (flat || (steep && c.s2.X < -2))) p.Mark(c.s2.X, c.s2.Y);
    c.mx = (c.s1.X + c.s2.X) / 2;
    c.my = (c.s1.Y + c.s2.Y) / 2;
    if (flat && c.my >= 0.5) p.Mark(c.mx, c.my);
    p.LineWW(-3, 0.5, -3, -1.5);
    p.LineWW(-1, 0.5, -1, -1.5);
    p.LineWW(-2, 3, -2, -3);
    if (c.s2.Y < 0.5) return;   // the cutting line misses the cone

    c.s3 = SectionPoint(3);
    const auto& s1 = c.s1;
    const auto& s2 = c.s2;
    const auto& s3 = c.s3;
    if (s3.X <= -1) p.Mark(s3.X, s3.Y);
    if (parabola) {
        // no S1: the drop line from S3 follows with the section
    } else if (s1.X > -1) {
        p.LineWW(s3.X, s3.Y, s3.X, -3);
    } else if (flat || (steep && s2.X > -2)) {
        p.LineWW(s1.X, s1.Y, s1.X, -3);
    }
    if (flat || (steep && s2.X < -2)) p.LineWW(s2.X, s2.Y, s2.X, -3);
    if (flat && s3.X >= c.mx) p.LineWW(c.mx, c.my, c.mx, -3);
    p.C().Pen.Style = PenStyle::Solid;

    const double dy = s2.Y - s1.Y;
    if (parabola) c.angle = SideAngleDegrees();
    else c.angle = dy != 0 ? 90 - std::abs(std::atan((s2.X - s1.X) / dy) * 180 / kPi) : 0;
    SetLabel(form.Lbl_Schnitt_Winkel, AngleText(c.angle <= 89.3 ? c.angle : 89.99L));
    SetLabel(form.Lbl_Keg_Winkel, AngleText(SideAngleDegrees()));
    c.d1 = Distance(PickerX1, PickerY1, s1.X, s1.Y);
    c.d2 = Distance(PickerX1, PickerY1, s2.X, s2.Y);
    c.d3 = Distance(PickerX1, PickerY1, s3.X, s3.Y);
    c.dM = Distance(PickerX1, PickerY1, c.mx, c.my);
    c.a = std::cos(c.angle * kPi / 180) * Distance(s1.X, s1.Y, s2.X, s2.Y) / 2;

    const long double cy = R(Qy(-1.5));
    const double wb = BaseHalfWidth(s3.X);
    const bool full = s1.X <= -1, larger = !full && s3.X >= c.mx;
    double b = 0;
    if (steep) Hyperbola(p, c, parabola);
    if (flat) {
        const long double cx = R(Px(c.mx));
        if (full) {
            p.Pen(3);
            EllipseZeichnen(p.C(), cx + c.a / ViewScaleY, cy + c.a / ViewScaleY, cx - c.a / ViewScaleY,
                            cy - c.a / ViewScaleY);
        } else if (larger) {
            p.Pen(4);
            SetLabel(form.Lbl_Art, QStringLiteral("Ellipse segment"));
            const double r1 = std::abs(1 - std::abs((c.my - 0.5) / c.k));
            b = ChordHalfWidth(r1 - (c.mx + 2), r1);
            const long double xs = cx + (s3.X - c.mx) / ViewScaleX;
            p.C().Arc(R(cx + c.a / ViewScaleY), R(cy - b / ViewScaleY), R(cx - c.a / ViewScaleY),
                      R(cy + b / ViewScaleY), R(xs), R(cy - wb / ViewScaleY), R(xs), R(cy + wb / ViewScaleY));
            p.MoveP(xs, cy - wb / ViewScaleY);
            p.LineP(xs, cy + wb / ViewScaleY);
        } else {
            p.Pen(4);
            SetLabel(form.Lbl_Art, QStringLiteral("Ellipse segment"));
            const double l = std::abs(s2.X - s3.X);
            const double rc = static_cast<double>(CheckedDiv(l * l + wb * wb, 2 * l));
            const long double ccx = Px(s2.X + rc), ccy = Qy(-1.5);
            const long double xs = Px(s3.X);
            p.C().Arc(R(ccx + rc / ViewScaleX), R(ccy - rc / ViewScaleY), R(ccx - rc / ViewScaleX),
                      R(ccy + rc / ViewScaleY), R(xs), R(cy - wb / ViewScaleY), R(xs), R(cy + wb / ViewScaleY));
            p.MoveP(xs, cy - wb / ViewScaleY);
            p.LineP(xs, cy + wb / ViewScaleY);
        }
    }

    // The cutting plane folded about P1 onto the x axis.
    p.Pen(2);
    if (steep) {
        p.FoldArc(c.d3, s3.X, s3.Y);
        FoldLine(p, c.d3);
        p.FoldArc(c.d2, s2.X, s2.Y);
        FoldLine(p, c.d2);
    } else if (flat) {
        const double first = full ? c.d1 : c.d3;
        if (full) p.FoldArc(c.d1, s1.X, s1.Y);
        else p.FoldArc(c.d3, s3.X, s3.Y);
        if (s3.X >= c.mx) p.FoldArc(c.dM, c.mx, c.my);
        p.FoldArc(c.d2, s2.X, s2.Y);
        FoldLine(p, first);
        if (s3.X >= c.mx) FoldLine(p, c.dM);
        FoldLine(p, c.d2);
    }
    p.C().Pen.Style = PenStyle::Solid;

    // True shape.
    const long double rightEnd = Px(PickerX1 + c.d2) + 20;
    if (flat) {
        const int x1 = R(Px(PickerX1 + c.d1)), x2 = R(Px(PickerX1 + c.d2)), x3 = R(Px(PickerX1 + c.d3));
        if (full) {
            p.Pen(3);
            SetLabel(form.Lbl_Art, QStringLiteral("Ellipse"));
            EllipseZeichnen(p.C(), x1, cy + c.a / ViewScaleY, x2, cy - c.a / ViewScaleY);
        } else if (larger) {
            p.Pen(4);
            SetLabel(form.Lbl_Art, QStringLiteral("Ellipse segment"));
            const int top = R(cy - b / ViewScaleY), bottom = R(cy + b / ViewScaleY);
            p.C().Arc(x2, bottom, R(Px(PickerX1 + c.d2 - 2 * std::abs(c.d2 - c.dM))), top, x3,
                      R(cy + wb / ViewScaleY), x3, R(cy - wb / ViewScaleY));
            p.MoveP(x3, cy + wb / ViewScaleY);
            p.LineP(x3, cy - wb / ViewScaleY);
            p.Pen(2);
            for (int row : {bottom, top}) {
                p.MoveP(rightEnd, row);
                p.LineP(R(Px(c.mx)), row);
            }
        } else {
            p.Pen(4);
            SetLabel(form.Lbl_Art, QStringLiteral("Ellipse segment"));
            p.C().Arc(x2, R(cy + wb / ViewScaleY), R(Px(PickerX1 + c.d2 - 2 * std::abs(c.d2 - c.d3))),
                      R(cy - wb / ViewScaleY), x3, R(cy + wb / ViewScaleY), x3, R(cy - wb / ViewScaleY));
            p.MoveP(x3, cy + wb / ViewScaleY);
            p.LineP(x3, cy - wb / ViewScaleY);
        }
    }
    p.Pen(2);
    p.MoveW(-4, -1.5);
    p.LineP(rightEnd, Qy(-1.5));
    if (flat) {
        if (full) {
            for (double y : {-1.5 - c.a, -1.5 + c.a}) {
                p.MoveW(c.mx, y);
                p.LineP(rightEnd, Qy(y));
            }
        } else {
            for (int sign : {-1, 1}) {
                p.MoveP(Px(s3.X), cy + sign * wb / ViewScaleY);
                p.LineP(rightEnd, cy + sign * wb / ViewScaleY);
            }
        }
    }
}

}  // namespace

void DrawConicSection(FigureCanvas& canvas, GraphWindow& form) {
    FigurePen p(canvas, form, 25);
    const QString none = QStringLiteral("None section");
    SetLabel(form.Lbl_Art, none);
    SetLabel(form.Lbl_Schnitt_Winkel, none);
    p.C().Brush.SetStyle(BrushStyle::Clear);
    SetLinePickers();
    try {
        DrawConeFigure(p);
    } catch (const MathError&) {
        // a section point on the vertical through another ends the figure here
    }
    p.C().Pen.Style = PenStyle::Solid;
    DrawConicSectionLine();
    SetScreenCursor(CursorShape::Default);
}

}  // namespace kv
