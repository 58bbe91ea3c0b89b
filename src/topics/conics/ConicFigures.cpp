/*
 * Paints the figures of the dragged conics on a canvas: the curve, its foci and asymptotes, the
 * analysed position or the straight line, and the text block with the point labels. Both paint
 * functions first have the open computing window calculate, then read its labels and, for the
 * analysed position, the shared conic state, so the calculation has to stay ahead of that reading.
 * World coordinates become pixels through the shared view state. The helpers change pen and brush
 * as they go, and both paint functions end with a clear brush and a black pen of width 1.
 */
#include "topics/conics/ConicFigures.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/formula/FormulaEngine.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/TextControls.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/graph-topic-frame/FigureTexts.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;
// The lowest byte of a TColor is red, so 0x000080 is a dark red and not a blue.
constexpr TColor kDarkRed = 0x000080, kGreen = 0x008000;

bool AxisParallel(const ConicFigureValues& v) { return v.Place == FigurePlace::AxisParallel; }

// May return null when the window is not open; WindowLabel accepts that. The casts give both
// branches of the conditional one common type.
QWidget* ComputingWindow(const ConicFigureValues& v) {
    return AxisParallel(v) ? static_cast<QWidget*>(gAxisParallelConicWindow) : static_cast<QWidget*>(gMidpointConicWindow);
}

// The axis-parallel window's handler is called directly with the sender, while the midpoint
// window's button is looked up by its object name and clicked. Without the window or the button
// nothing is calculated and the painting goes on, so renaming the button would switch the
// calculation off without an error.
void Calculate(const ConicFigureValues& v, QObject* sender) {
    if (AxisParallel(v)) {
        if (gAxisParallelConicWindow) gAxisParallelConicWindow->Btn_BerechnenClick(sender);
        return;
    }
    if (!gMidpointConicWindow) return;
    if (auto* button = gMidpointConicWindow->findChild<BitBtn*>(QStringLiteral("Btn_Berechnen"))) button->Click();
}

// A label of the computing window: its caption trimmed, and whether it is
// there and shown (a window closed or without it shows nothing).
struct LabelText {
    QString text;
    bool shown = false;
};
// The label is found by its object name at run time; a wrong name compiles and simply gives an
// empty, unshown text.
LabelText WindowLabel(QWidget* window, const char* name) {
    if (!window) return {};
    const auto* label = window->findChild<Label*>(QString::fromLatin1(name));
    if (!label) return {};
    // isVisibleTo asks about the label relative to the window, so a label counts as shown even
    // while the window itself is hidden, as long as neither it nor a parent in between was hidden.
    return {label->Caption().trimmed(), label->isVisibleTo(window)};
}

// The disc is outlined with whatever pen is set at the moment. The brush goes back to clear so
// that shapes drawn later are not filled.
void Mark(Canvas& c, ConicPoint p, TColor colour) {
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    const int x = FigurePixelX(p.X), y = FigurePixelY(p.Y);
    c.Ellipse(x - 4, y - 4, x + 4, y + 4);
    c.Brush.SetStyle(BrushStyle::Clear);
}

// The pen stays at b, and AnalysedPosition relies on this to continue to a third point with
// LineTo.
void Segment(Canvas& c, ConicPoint a, ConicPoint b) {
    c.MoveTo(FigurePixelX(a.X), FigurePixelY(a.Y));
    c.LineTo(FigurePixelX(b.X), FigurePixelY(b.Y));
}

void Curve(Canvas& c, const ConicFigureValues& v) {
    // The parameter runs over a fixed span of 4 pi in about 600 steps per branch, whatever the
    // view shows. An ellipse is therefore traced twice, and a hyperbola with A = 1 reaches about
    // 268 units from its centre, as cosh(2 pi) is about 267.7.
    const long double step = kPi / 150;
    for (int branch = 0; branch < (v.Kind == FigureConic::Hyperbola ? 2 : 1); ++branch)
        for (long double t = -2 * kPi; t < 2 * kPi; t += step)
            Segment(c, FigureCurvePoint(v, t, branch == 1), FigureCurvePoint(v, t + step, branch == 1));
}

// A line y = (x + sx)*m + sy across the plot in steps of three columns; a
// row far outside is skipped and the line goes on from the last point.
void Asymptote(Canvas& c, double m, double sx, double sy) {
    // The 2 extra columns make the steps of three reach the right edge for any width: a width of
    // 101 ends at column 102, one of 100 also at 102.
    for (int px = 0; px <= PlotWidth + 2; px += 3) {
        const long double x = px * static_cast<long double>(ViewScaleX) + ViewXMin;
        const long double y = (x + sx) * m + sy;
        // Pixel rows grow downwards while y grows upwards, hence the subtraction.
        long double row = ViewOriginY - y / ViewScaleY + GraphTopOffset;
        if (!std::isfinite(static_cast<double>(row))) continue;
        // A row beyond the limits becomes exactly 10000 or -10000 and then fails the "< 10000"
        // test below, which is how it gets skipped. The first column only moves the pen, so a
        // clamped row is accepted there.
        row = std::clamp<long double>(row, -10000, 10000);
        if (px == 0) c.MoveTo(px, GuardedPixel(row));
        else if (std::fabs(row) < 10000) c.LineTo(px, GuardedPixel(row));
    }
}

// Pairs the texts by index up to the shorter list; a missing list gives no points.
std::vector<ConicPoint> PointsOf(const QStringList* xs, const QStringList* ys) {
    std::vector<ConicPoint> points;
    if (!xs || !ys) return points;
    for (int i = 0; i < xs->size() && i < ys->size(); ++i)
        points.push_back({static_cast<double>(StrToFloat(xs->at(i))), static_cast<double>(StrToFloat(ys->at(i)))});
    return points;
}

// What AnalysedPosition draws: A is a blue line through three points, B a green one, Points the
// red marks. AuxValue is the abscissa of the green vertical for an ellipse analysed at its centre.
struct AnalysisFigures {
    ConicPoint A[3], B[3];
    double AuxValue = 0;
    std::vector<ConicPoint> Points;
};

// Brings the separate globals of the two computing windows into one form, so the drawing need not
// know which window supplied them. PaintConicFigure calls it after Calculate for that reason.
AnalysisFigures AnalysisOf(const ConicFigureValues& v) {
    AnalysisFigures f;
    if (AxisParallel(v)) {
        // The pairs are not stored side by side: the first two points take x from 2 and 3 and y
        // from 4 and 5, only the third has its x and y adjacent in 6 and 7. Entries 0 and 1 are
        // the shifts of the asymptotes.
        f.A[0] = {AxisConicPoints[2], AxisConicPoints[4]};
        f.A[1] = {AxisConicPoints[3], AxisConicPoints[5]};
        f.A[2] = {AxisConicPoints[6], AxisConicPoints[7]};
        f.B[0] = {ConicAxisFig1X, ConicAxisFig1Y};
        f.B[1] = {ConicAxisFig2X, ConicAxisFig2Y};
        f.B[2] = {ConicAxisFig3X, ConicAxisFig3Y};
        f.AuxValue = AxisConicPointBuffer[0];
        f.Points = PointsOf(AxisConicPointListX.get(), AxisConicPointListY.get());
    } else {
        f.A[0] = {ConicFigA1X, ConicFigA1Y};
        f.A[1] = {ConicFigA2X, ConicFigA2Y};
        f.A[2] = {ConicFigA3X, ConicFigA3Y};
        f.B[0] = {ConicFigB1X, ConicFigB1Y};
        f.B[1] = {ConicFigB2X, ConicFigB2Y};
        f.B[2] = {ConicFigB3X, ConicFigB3Y};
        f.AuxValue = ConicAuxValue;
        f.Points = PointsOf(ConicPointListX.get(), ConicPointListY.get());
    }
    return f;
}

// Pfeil takes both x values before both y values, not point by point. Without a graph window no
// arrow is drawn.
void Arrow(Canvas& c, ConicPoint from, ConicPoint to, TColor colour) {
    if (gGraphWindow) gGraphWindow->Pfeil(0, 1, c, from.X, to.X, from.Y, to.Y, 5, 15, colour, colour, 1, 0, 1, 0);
}

void AnalysedPosition(Canvas& c, const ConicFigureValues& v, const AnalysisFigures& f) {
    const bool parabola = v.Kind == FigureConic::Parabola || v.Kind == FigureConic::ParabolaVertical;
    const double off = std::fabs(v.AnalysedX - v.CentreX);
    // The lines need calculated points. Central conics must also be non-degenerate and analysed
    // away from the centre; a parabola about the origin must be analysed away from its vertex,
    // while an axis-parallel one is drawn there too.
    const bool figures = !f.Points.empty() && (parabola ? (AxisParallel(v) || off > 0.0001)
                                                        : v.NonDegenerate && off > 0.0001);
    if (figures) {
        c.Pen.Color = clBlue;
        Segment(c, f.A[0], f.A[1]);
        c.LineTo(FigurePixelX(f.A[2].X), FigurePixelY(f.A[2].Y));
        c.Pen.Color = kGreen;
        Segment(c, f.B[0], f.B[1]);
        c.LineTo(FigurePixelX(f.B[2].X), FigurePixelY(f.B[2].Y));
        // The arrow starts at the x of the first point but at the height of the second, so it runs
        // horizontally and ends at the middle point of the line.
        Arrow(c, {f.B[0].X, f.B[1].Y}, f.B[1], kGreen);
        Arrow(c, {f.A[0].X, f.A[1].Y}, f.A[1], clBlue);
    }
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // The vertical through the analysed abscissa is drawn even when the lines above were left out.
    c.MoveTo(FigurePixelX(v.AnalysedX), FigurePixelY(ViewYMax));
    c.LineTo(FigurePixelX(v.AnalysedX), FigurePixelY(ViewYMin));
    if (v.Kind == FigureConic::Ellipse && off < 0.0001) {
        // The ellipse analysed at its centre: its tangents are horizontal,
        // its normal is the vertical through the centre.
        const int left = gGraphWindow ? gGraphWindow->Pb_PaintBox2->x() - 45 : 0;
        const int right = left + (gGraphWindow ? gGraphWindow->Pb_PaintBox2->width() : PlotWidth);
        // The second horizontal tangent mirrors the first about the centre. Axis-parallel, this
        // takes A[0] as the upper one: centre height 1 and B = 3 put it at 4, and 4 - 2 * 3 = -2
        // is the lower. About the origin a change of sign is enough.
        const double other = AxisParallel(v) ? f.A[0].Y - 2 * v.B : -f.A[0].Y;
        c.Pen.Color = clBlue;
        for (double y : {f.A[0].Y, other}) {
            c.MoveTo(left, FigurePixelY(y));
            c.LineTo(right, FigurePixelY(y));
        }
        c.Pen.Color = kGreen;
        c.MoveTo(FigurePixelX(f.AuxValue), 0);
        c.LineTo(FigurePixelX(f.AuxValue), gGraphWindow ? gGraphWindow->Pb_PaintBox2->height() : PlotHeight);
        c.Pen.Color = clBlack;
    }
    if (parabola ? std::fabs(v.P) > 0.0001 : v.NonDegenerate)
        for (const ConicPoint& p : f.Points) Mark(c, p, clRed);
}

// The five data rows of an ellipse or hyperbola, 20 pixels apart from top:
// both half axes, the parameter and both eccentricities, as the computing
// window's labels show them.
void CentralConicData(std::vector<FigureText>& rows, QWidget* w, int top) {
    // Shared by both text blocks, with top 70 and 180. The last row lies at top + 80, and the
    // callers' next rows at 170 and 300 are fixed numbers, so an added row means moving those as
    // well.
    const auto put = [&rows](int y, const QString& text, int x = 20, FigureFace face = FigureFace::Standard) {
        rows.push_back({x, y, text, face});
    };
    put(top, QStringLiteral("Half axis a = ") + WindowLabel(w, "Lbl_Halb_a").text);
    put(top + 20, QStringLiteral("Half axis b = ") + WindowLabel(w, "Lbl_Halb_b").text);
    put(top + 40, QStringLiteral("Parameter 2p = ") + WindowLabel(w, "Lbl_Param").text);
    put(top + 60, QStringLiteral("Eccentricity e = ") + WindowLabel(w, "Lbl_Exz").text);
    put(top + 80, QStringLiteral("Num. eccentricity "));
    // The symbol needs the Greek face, so this row is put together from three texts at the same
    // height with fixed x positions.
    put(top + 80, QStringLiteral("e ="), 125, FigureFace::Greek);
    put(top + 80, WindowLabel(w, "Lbl_Num_Exz").text, 144);
}

// The rows of the text block at the top left.
std::vector<FigureText> TextRows(const ConicFigureValues& v) {
    std::vector<FigureText> rows;
    QWidget* w = ComputingWindow(v);
    const bool parabola = v.Kind == FigureConic::Parabola || v.Kind == FigureConic::ParabolaVertical;
    // A degenerate conic was not calculated for this paint, so the labels may not belong to it and
    // no rows are written.
    if (!v.NonDegenerate) return rows;
    const auto put = [&rows](int y, const QString& text, int x = 20, FigureFace face = FigureFace::Standard) {
        rows.push_back({x, y, text, face});
    };
    const auto heading = FigureHeadingRows(v, WindowLabel(w, "Lbl_Param").text);
    put(10, heading[0]);
    put(30, heading[1]);
    put(50, heading[2]);
    // The height of the next free row. The parabola has two rows from 70 on and continues at 110,
    // the central conics have six and continue at 190.
    int y = 70;
    const QString analysed = (!AxisParallel(v) && v.Kind == FigureConic::Ellipse)
                                 ? QStringLiteral("Analysed position: X = ")
                                 : QStringLiteral("Analysed pos.: X = ");
    if (parabola) {
        put(70, QStringLiteral("Parameter 2p = ") + WindowLabel(w, "Lbl_Param").text);
        put(90, analysed + FixedText(v.AnalysedX, 12, 3));
        y = 110;
    } else {
        CentralConicData(rows, w, 70);
        put(170, analysed + FixedText(v.AnalysedX, 12, 3));
        y = 190;
    }
    const FigureRowGates g = FigureGatesOf(v);
    if (!g.FirstPoint) return rows;
    // y moves on even when the row is not shown, so every quantity keeps its place while the user
    // drags. In the parabola's block the first tangent stands at 150 whether or not point 2 at 130
    // is written.
    const auto row = [&](const char* name, const QString& words, bool shown) {
        if (shown) put(y, words + WindowLabel(w, name).text);
        y += 20;
    };
    const auto label = [&](const char* name) { return WindowLabel(w, name); };
    const auto filled = [](const LabelText& l) { return l.shown && !l.text.isEmpty(); };
    // A caption containing "def" is a message instead of coordinates here and is kept out of the
    // figure.
    const LabelText p1 = label("Lbl_Punkt1");
    row("Lbl_Punkt1", QStringLiteral("Point 1: "), p1.shown && !p1.text.contains(QStringLiteral("def")));
    row("Lbl_Punkt2", QStringLiteral("Point 2: "), label("Lbl_Punkt2").shown);
    row("Label36", QStringLiteral("Tangent 1: "), filled(label("Label36")));
    const LabelText t2 = label("Label37");
    // "---" in the label stands for no second tangent; the same test is used for the second
    // normal.
    row("Label37", QStringLiteral("Tangent 2: "), filled(t2) && !t2.text.contains(QStringLiteral("---")));
    row("Label38", QStringLiteral("Normal 1: "), g.Normals && filled(label("Label38")));
    const LabelText n2 = label("Label39");
    row("Label39", QStringLiteral("Normal 2: "), g.Normals && filled(n2) && !n2.text.contains(QStringLiteral("---")));
    // Lengths that the window shows as infinite are left out: either the character 0xA5 or the
    // text from ConicInfinityText() marks them.
    const auto finite = [&](const char* name) {
        const LabelText l = label(name);
        return l.shown && !l.text.contains(QChar(0xA5)) && !l.text.contains(ConicInfinityText());
    };
    row("Label40", QStringLiteral("Tangent length t = "), g.Normals && finite("Label40"));
    row("Label41", QStringLiteral("Normal length n = "), finite("Label41"));
    row("Label42", QStringLiteral("Sub normal sn = "), filled(label("Label42")));
    row("Label43", QStringLiteral("Sub tangent st = "), g.Normals && filled(label("Label43")));
    // Written without the row helper because the Greek letter splits it into three texts; y is
    // therefore advanced by hand below, shown or not.
    if (filled(label("Label44"))) {
        put(y, QStringLiteral("Curvature radius "));
        put(y, QStringLiteral("r = "), 125, FigureFace::Greek);
        put(y, label("Label44").text, 145);
    }
    y += 20;
    row("Label45", QStringLiteral("Curvature centre: "), filled(label("Label45")));
    return rows;
}

// raised is the number of the point whose label sits higher, at -20 instead of -5. Points count
// from 1, so 0 raises none.
void PointLabels(Canvas& c, int raised) {
    std::vector<FigureLabel> labels;
    // PointCount is also limited by kTopicPointCount, which keeps the index within the topic's
    // points.
    for (int k = 1; k <= PointCount && k <= kTopicPointCount; ++k)
        labels.push_back({PointX[k], PointY[k], 15, k == raised ? -20 : -5,
                          QStringLiteral("P") + IntToStr(k) + QStringLiteral(" (") + FixedText(PointX[k], 12, 3) +
                              QStringLiteral(" / ") + FixedText(PointY[k], 12, 3) + u')'});
    DrawFigureLabels(c, labels);
}

// The rows of the text block of the conic with the line.
std::vector<FigureText> LineFigureRows(const ConicLineFigure& f) {
    const ConicFigureValues& v = f.Conic;
    // LineFigureOf always places the conic about the origin, so the midpoint window is the one
    // that calculates it.
    QWidget* w = gMidpointConicWindow;
    std::vector<FigureText> rows;
    const auto put = [&rows](int y, const QString& text, int x = 20, FigureFace face = FigureFace::Standard) {
        rows.push_back({x, y, text, face});
    };
    // The parameter text can stay empty because only the axis-parallel parabola writes it into its
    // equation.
    const auto heading = FigureHeadingRows(v, QString());
    put(20, heading[0]);
    put(40, heading[1]);
    put(60, heading[2]);
    put(100, QStringLiteral("Straight line:"));
    put(120, LineFigureLineText(f));
    const bool parabola = v.Kind == FigureConic::Parabola || v.Kind == FigureConic::ParabolaVertical;
    const LabelText first = WindowLabel(w, "Lbl_Schnittp_1"), second = WindowLabel(w, "Lbl_Schnittp_2");
    // The parabola has one data row at 180, the central conics five from 180 to 260, so their
    // intersection points start lower.
    const int pointsAt = parabola ? 220 : 300;
    if (parabola) {
        put(160, QStringLiteral("Data of parabola:"));
        put(180, QStringLiteral("Parameter 2p = ") + WindowLabel(w, "Lbl_Param").text);
    } else {
        put(160, v.Kind == FigureConic::Ellipse ? QStringLiteral("Data of ellipse:") : QStringLiteral("Hyperbola data:"));
        CentralConicData(rows, w, 180);
    }
    put(pointsAt, QStringLiteral("Intersection points:"));
    if (first.shown && !first.text.isEmpty()) put(pointsAt + 20, first.text);
    if (second.shown && !second.text.isEmpty()) put(pointsAt + 40, second.text);
    // Requires the window to exist, since missing labels also count as not shown and would
    // otherwise produce this message.
    if (v.Kind == FigureConic::ParabolaVertical && !first.shown && !second.shown && w)
        put(pointsAt + 20, QStringLiteral("Straight line does not intersect parabola"));
    return rows;
}

}  // namespace

void PaintConicFigure(Canvas& c, const ConicFigureValues& v, const ConicFigureSwitches& switches, QObject* sender) {
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // Has to come before the asymptotes, AnalysisOf and TextRows, which read values and labels of
    // the computing window. A degenerate conic skips it, yet its curve is still drawn.
    if (v.NonDegenerate) Calculate(v, sender);
    Curve(c, v);
    if (switches.Foci && v.NonDegenerate)
        for (const ConicPoint& focus : FigureFoci(v)) Mark(c, focus, clBlue);
    if (v.Kind == FigureConic::Hyperbola && v.NonDegenerate && switches.Asymptotes) {
        c.Pen.Color = kDarkRed;
        const bool ap = AxisParallel(v);
        // Slopes and shifts come from the state belonging to the conic's place; the shifts move
        // the asymptotes from the origin to the centre.
        for (double m : {ap ? AxisConicValueA : AsymptoteSlope1, ap ? AxisConicValueB : AsymptoteSlope2})
            Asymptote(c, m, ap ? AxisConicPoints[0] : AsymptoteShiftX, ap ? AxisConicPoints[1] : AsymptoteShiftY);
        c.Pen.Color = clBlack;
    }
    AnalysedPosition(c, v, AnalysisOf(v));
    c.Font.Color = clBlack;
    if (GraphShowText) {
        const std::vector<FigureText> rows = TextRows(v);
        DrawFigureTexts(c, rows);
    }
    if (switches.PointLabels) {
        // In the axis-parallel position the raised label is that of the vertex P2 or the centre
        // P3.
        const int raised = !AxisParallel(v) ? 0
                           : (v.Kind == FigureConic::Parabola || v.Kind == FigureConic::ParabolaVertical) ? 2 : 3;
        PointLabels(c, raised);
    }
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

void PaintConicLineFigure(Canvas& c, const ConicLineFigure& f, const ConicFigureSwitches& switches, QObject* sender) {
    const ConicFigureValues& v = f.Conic;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    if (v.NonDegenerate) Calculate(v, sender);
    Curve(c, v);
    c.Pen.Color = clBlack;
    // Tested first because a vertical line has no usable slope or intercept; otherwise the line is
    // drawn between the left and right edge of the view.
    if (f.Line.Vertical) {
        c.MoveTo(FigurePixelX(f.Line.X), FigurePixelY(ViewYMax));
        c.LineTo(FigurePixelX(f.Line.X), FigurePixelY(ViewYMin));
    } else {
        Segment(c, {ViewXMin, f.Line.Slope * ViewXMin + f.Line.Intercept},
                {ViewXMax, f.Line.Slope * ViewXMax + f.Line.Intercept});
    }
    if (v.Kind == FigureConic::Hyperbola && v.NonDegenerate && switches.Asymptotes) {
        c.Pen.Color = kDarkRed;
        // The centre is the origin, so the slopes follow directly from the half axes without
        // shifts: A = 2 and B = 3 give 1.5 and -1.5. The NonDegenerate test above keeps A from
        // being zero.
        for (double m : {v.B / v.A, -v.B / v.A}) Asymptote(c, m, 0, 0);
        c.Pen.Color = clBlack;
    }
    if (switches.Foci && v.NonDegenerate)
        for (const ConicPoint& focus : FigureFoci(v)) Mark(c, focus, clBlue);
    // The marks are computed here from the figure itself, whereas the text block quotes the
    // window's labels.
    const LineIntersection meeting = LineFigureIntersections(f);
    for (int i = 0; i < meeting.Count; ++i) Mark(c, meeting.Points[static_cast<std::size_t>(i)], clRed);
    c.Font.Color = clBlack;
    // LineFigureRows does not test for a degenerate conic itself, unlike TextRows, so the test
    // stands here.
    if (GraphShowText && v.NonDegenerate) DrawFigureTexts(c, LineFigureRows(f));
    if (switches.PointLabels) PointLabels(c, 0);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
}

}  // namespace kv
