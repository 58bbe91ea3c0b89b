// What the curve painter draws after the curves while a conic-section window
// is open: the marked analysis position, the tangents and normals at the
// analysed point with their subtangent and subnormal, the labelled points,
// and the straight line with its intersection points and the asymptotes.
// The windows compute every coordinate; this draws them.
#include <algorithm>
#include <cmath>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/FigureCanvas.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/gfx/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EscapeKey.h"
#include "topics/conics/ConicSectionState.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"

namespace kv {

namespace {

// Colour values hold red in the lowest byte, so 0x000080 is a dark red and 0x008000 a dark green.
constexpr TColor kMaroon = 0x000080, kGreen = 0x008000;

// The view scale is world units per pixel, hence the division. Only the origin is rounded, not the
// offset: with an origin of 200.4 and a scale of 0.05, x = 2 lands on 200 + 40 = 240.
long double ScreenX(long double x) { return std::nearbyint(ViewOriginX) + x / ViewScaleX; }
// Rows grow downwards while y grows upwards, so the offset is subtracted.
long double ScreenY(long double y) { return std::nearbyint(ViewOriginY) - y / ViewScaleY; }

struct Pt {
    long double X = 0, Y = 0;
};

// The ends of the plot box in the curve canvas.
long double PlotLeft() { return gGraphWindow ? gGraphWindow->Pb_PaintBox2->Left() - 45 : 0; }
long double PlotRight() { return gGraphWindow ? gGraphWindow->Pb_PaintBox2->Left() + gGraphWindow->Pb_PaintBox2->Width() - 45 : PlotWidth; }
long double PlotBottom() { return gGraphWindow ? gGraphWindow->Pb_PaintBox2->Height() : PlotHeight; }

// Takes colour, dash style and width from one slot of the conic-section styles: slot 1 for the
// straight line, slot 2 for the asymptotes. A style number above 3 falls back to 0.
void Pen(Canvas& c, int slot) {
    const TopicGraphStyle& style = GraphStyles[kStyleConicSections];
    c.Pen.Color = style.Colors[slot];
    c.Pen.Style = static_cast<PenStyle>(style.Styles[slot] <= 3 ? style.Styles[slot] : 0);
    c.Pen.Width = style.Bold[slot] ? 2 : 1;
}

void Line(FigureCanvas& f, long double x1, long double y1, long double x2, long double y2) {
    f.MoveTo(x1, y1);
    f.LineTo(x2, y2);
}
// Ends at `b`, so a following LineTo continues from there; DrawAnalysis relies on this to reach
// its third point.
void WorldLine(FigureCanvas& f, Pt a, Pt b) { Line(f, ScreenX(a.X), ScreenY(a.Y), ScreenX(b.X), ScreenY(b.Y)); }
void VerticalAt(FigureCanvas& f, long double x) { Line(f, ScreenX(x), 0, ScreenX(x), PlotBottom()); }
void HorizontalAt(FigureCanvas& f, long double y) { Line(f, PlotLeft(), ScreenY(y), PlotRight(), ScreenY(y)); }

// Draws a red disc six pixels across, centred on a world point. It leaves the pen black and solid
// and the brush clear, so lines drawn afterwards need their own pen colour.
void Mark(Canvas& c, Pt p) {
    const long double x = ScreenX(p.X), y = ScreenY(p.Y);
    c.Pen.Color = clBlack;
    c.Pen.Style = PenStyle::Solid;
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(clRed);
    c.Ellipse(GuardedPixel(x + 3), GuardedPixel(y - 3), GuardedPixel(x - 3), GuardedPixel(y + 3));
    c.Brush.SetStyle(BrushStyle::Clear);
}
// Switches the font to bold and leaves it so; DrawAnalysis takes bold off again once all its
// labels are written.
void Label(Canvas& c, Pt p, const QString& text) {
    c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
    c.TextOut(GuardedPixel(std::nearbyint(ScreenX(p.X)) + 5), GuardedPixel(std::nearbyint(ScreenY(p.Y)) - 8), text);
}

// The tangent figure A, the normal figure B, the single normal line and
// which pair failed, of either window.
struct Analysis {
    // World coordinates. In the regular case each triple is a path 0-1-2 whose ends are the
    // analysed points and whose middle is the corner where the two lines join. In the other cases
    // only A[0], and A[1] if there are two points, are used.
    Pt A[3], B[3];
    // The y of the horizontal normal when FirstVoid is set, but the x of the vertical normal when
    // only SecondVoid is set.
    long double Aux = 0;
    bool FirstVoid = false, SecondVoid = false;
};

// Throws ConvertError on text that is not a number, which ends the drawing step in progress, so
// callers test their switches before they read a field.
long double Number(const QString& text) {
    long double v = 0;
    if (!TryStrToFloat(Trim(text), v)) throw ConvertError(text);
    return v;
}

// A template because it needs only the check boxes of the same names in both windows.
template <class Window>
void DrawAnalysis(FigureCanvas& f, const Window& w, const Analysis& a) {
    Canvas& c = f.Curves();
    const bool tangents = w.Chb_Tang->Checked(), normals = w.Chb_Norm->Checked();
    c.Pen.Width = 1;
    c.Pen.Style = PenStyle::Solid;
    // Three cases: sloped tangents and normals; a vertical tangent with a horizontal normal at one
    // point (FirstVoid, which wins if both flags are set); two horizontal tangents sharing one
    // vertical normal.
    if (!a.FirstVoid && !a.SecondVoid) {
        if (tangents) {
            c.Pen.Color = clBlue;
            WorldLine(f, a.A[0], a.A[1]);
            f.LineTo(ScreenX(a.A[2].X), ScreenY(a.A[2].Y));
        }
        if (normals) {
            c.Pen.Color = kGreen;
            WorldLine(f, a.B[0], a.B[1]);
            f.LineTo(ScreenX(a.B[2].X), ScreenY(a.B[2].Y));
        }
        if (w.Chb_Sub->Checked() && gGraphWindow) {
            // Both arrows are horizontal, at the height of the corner point. With B[0] at (3, 2.4)
            // and B[1] at (1.92, 0), the green one runs from 3 to 1.92 at height 0, a subnormal of
            // 1.08.
            gGraphWindow->Pfeil2(0, 1, gGraphWindow->PaintBox2Canvas(), a.B[0].X, a.B[1].X, a.B[1].Y, a.B[1].Y, 5, 15, kGreen, kGreen,
                          1, 0, 1, 0);
            gGraphWindow->Pfeil2(0, 1, gGraphWindow->PaintBox2Canvas(), a.A[0].X, a.A[1].X, a.A[1].Y, a.A[1].Y, 5, 15, clBlue,
                          clBlue, 1, 0, 1, 0);
        }
        c.Brush.SetStyle(BrushStyle::Clear);
        if (w.Chb_PunktText->Checked()) {
            Label(c, a.B[0], QStringLiteral("IP1"));
            Mark(c, a.B[0]);
            Mark(c, a.B[2]);
            Label(c, a.B[2], QStringLiteral("IP2"));
        }
    } else if (a.FirstVoid) {
        c.Pen.Color = clBlue;
        if (tangents) VerticalAt(f, a.A[0].X);
        c.Pen.Color = kGreen;
        if (normals) HorizontalAt(f, a.Aux);
        c.Brush.SetStyle(BrushStyle::Clear);
        if (w.Chb_PunktText->Checked()) {
            Label(c, a.A[0], QStringLiteral("IP1"));
            Mark(c, a.A[0]);
        }
    } else {
        c.Pen.Color = clBlue;
        if (tangents) {
            HorizontalAt(f, a.A[0].Y);
            HorizontalAt(f, a.A[1].Y);
        }
        c.Pen.Color = kGreen;
        if (normals) VerticalAt(f, a.Aux);
        c.Brush.SetStyle(BrushStyle::Clear);
        if (w.Chb_PunktText->Checked()) {
            Label(c, a.A[0], QStringLiteral("IP1"));
            Mark(c, a.A[0]);
            Label(c, a.A[1], QStringLiteral("IP2"));
            Mark(c, a.A[1]);
        }
    }
    c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
}

// The analysis position of an open window, dashed in maroon.
template <class Window>
void AnalysisPosition(FigureCanvas& f, const Window* w) {
    // The field is read only while the box is checked, so unfinished input in it cannot throw
    // otherwise.
    if (!w || !w->Chb_Ubereich->Checked()) return;
    Canvas& c = f.Curves();
    c.Pen.Color = kMaroon;
    c.Pen.Style = PenStyle::Dash;
    VerticalAt(f, Number(w->Ed_P1X->Text()));
    c.Pen.Style = PenStyle::Solid;
}

// A line swept over the plot in steps of three columns, the rows clamped.
template <class Y>
void Sweep(FigureCanvas& f, Y y) {
    PlotStep = 3.0;
    bool first = true;
    for (int p = 0; p <= PlotWidth; p += 3) {
        const long double x = p * static_cast<long double>(ViewScaleX) + ViewXMin;
        // A steep line leaves the plot quickly; the clamp keeps its rows within a drawable range.
        // With a top of 8, a scale of 0.05 and y = 10, the row is (8 - 10) / 0.05 = -40, above the
        // plot.
        const long double row = std::clamp<long double>((ViewYTop - y(x)) / ViewScaleY, -10000, 10000);
        if (first) f.MoveTo(p, row);
        else f.LineTo(p, row);
        first = false;
    }
}

void IntersectionPoints(Canvas& c) {
    if (!gMidpointConicWindow || !(ConicLineGraph || ConicShowAsymptotes) || !gMidpointConicWindow->Chb_Punkte->Checked()) return;
    // The window's two result labels tell whether there is an intersection to show; one visible
    // label is enough.
    if (!gMidpointConicWindow->Lbl_Schnittp_1->Visible() && !gMidpointConicWindow->Lbl_Schnittp_2->Visible()) return;
    if (!ConicPointListX || !ConicPointListY || ConicPointListX->isEmpty()) return;
    const TColor colour = GraphStyles[kStyleConicSections].Colors[1];
    // The shorter list sets the count, so an x without its y is never read.
    const qsizetype n = std::min(ConicPointListX->size(), ConicPointListY->size());
    // A touching line gives two points of one abscissa: one label "IP".
    const auto rounded = [](const QString& t) { return FloatToStrF(Number(t), ffFixed, 3, 3); };
    // Compares the abscissas at three decimals: 1.2341 and 1.2344 both read 1.234 and count as
    // one, while 1.234 and 1.236 become "IP 1" and "IP 2". Both discs are drawn either way.
    const bool apart = n >= 2 && rounded(ConicPointListX->at(0)) != rounded(ConicPointListX->at(1));
    for (qsizetype k = 0; k < n; ++k) {
        const long double x = Number(ConicPointListX->at(k)), y = Number(ConicPointListY->at(k));
        c.Pen.Color = colour;
        c.Brush.SetColor(colour);
        c.Brush.SetStyle(BrushStyle::Solid);
        const int p = GuardedPixel(x / ViewScaleX + ViewOriginX) + 1, q = GuardedPixel(ViewOriginY - y / ViewScaleY);
        c.Ellipse(p - 3, q + 3, p + 2, q - 2);
        c.Brush.SetStyle(BrushStyle::Clear);
        c.Font.Color = colour;
        c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
        c.TextOut(p + 6, q - 6, apart ? QStringLiteral("IP ") + IntToStr(static_cast<int>(k + 1)) : QStringLiteral("IP"));
        c.Font.Style = static_cast<FontStyles>(c.Font.Style & ~fsBold);
    }
}

void LineAndAsymptotes(FigureCanvas& f) {
    if (!gMidpointConicWindow || !(ConicLineGraph || ConicShowAsymptotes)) return;
    Canvas& c = f.Curves();
    enum class Which { Line, First, Second };
    std::vector<Which> lines;
    if (ConicLineGraph) lines.push_back(Which::Line);
    if (ConicShowAsymptotes) {
        lines.push_back(Which::First);
        lines.push_back(Which::Second);
    }
    for (const Which which : lines) {
        Pen(c, which == Which::Line ? 1 : 2);
        // Whatever its name suggests, this flag turns each requested line into a vertical one at
        // the typed abscissa, since a vertical has no slope to sweep.
        if (ConicNoAsymptotes) {
            const long double x = Number(gMidpointConicWindow->Ed_P1X->Text()) / ViewScaleX + ViewOriginX;
            Line(f, x, GraphTopOffset, x, PlotBottom());
            continue;
        }
        if (which == Which::Line) Sweep(f, [](long double x) { return ConicLineValue1 * x + ConicLineValue2; });
        // The asymptotes cross at (-AsymptoteShiftX, AsymptoteShiftY): the x shift carries the
        // opposite sign. With shifts -2 and 1 and slope 0.5 the line passes through (2, 1) and (4,
        // 2).
        const long double slope = which == Which::First ? AsymptoteSlope1 : AsymptoteSlope2;
        if (which != Which::Line)
            Sweep(f, [slope](long double x) { return (x + AsymptoteShiftX) * slope + AsymptoteShiftY; });
    }
    SetScreenCursor(CursorShape::Default);
}

// Elements 0 and 1 of AxisConicPoints serve as the shifts, again with the x of the crossing point
// negated.
void AxisParallelAsymptotes(FigureCanvas& f) {
    if (!gAxisParallelConicWindow || !AxisConicShowAsymptotes) return;
    Pen(f.Curves(), 2);
    for (const double slope : {AxisConicValueA, AxisConicValueB})
        Sweep(f, [slope](long double x) { return (x + AxisConicPoints[0]) * slope + AxisConicPoints[1]; });
}

// Draws from shared state the windows have filled and changes none of their results. Later steps
// paint over earlier ones, so the lines lie above the intersection discs. The variant selects one
// window's analysis, 1 for the midpoint window and 2 for the axis-parallel one.
FigureStep ConicOverlays(FigureCanvas& f, const CurveTopics&, int) {
    if (!gMidpointConicWindow && !gAxisParallelConicWindow) return FigureStep::Continue;
    AnalysisPosition(f, gMidpointConicWindow);
    AnalysisPosition(f, gAxisParallelConicWindow);
    if (ConicSectionVariant == 1 && ConicAnalysisValid && gMidpointConicWindow) {
        DrawAnalysis(f, *gMidpointConicWindow,
                     Analysis{{{ConicFigA1X, ConicFigA1Y}, {ConicFigA2X, ConicFigA2Y}, {ConicFigA3X, ConicFigA3Y}},
                              {{ConicFigB1X, ConicFigB1Y}, {ConicFigB2X, ConicFigB2Y}, {ConicFigB3X, ConicFigB3Y}},
                              ConicAuxValue, ConicFirstPairVoid != 0, ConicSecondPairVoid != 0});
    }
    if (ConicSectionVariant == 2 && AxisConicFlagA && gAxisParallelConicWindow) {
        // The array does not store its points as neighbouring pairs: the first is (t[2], t[4]),
        // the second (t[3], t[5]), the third (t[6], t[7]). Flag C is the first void flag and flag
        // B the second, so keep that order.
        const auto& t = AxisConicPoints;
        DrawAnalysis(f, *gAxisParallelConicWindow,
                     Analysis{{{t[2], t[4]}, {t[3], t[5]}, {t[6], t[7]}},
                              {{ConicAxisFig1X, ConicAxisFig1Y}, {ConicAxisFig2X, ConicAxisFig2Y},
                               {ConicAxisFig3X, ConicAxisFig3Y}},
                              AxisConicPointBuffer[0], AxisConicFlagC != 0, AxisConicFlagB != 0});
    }
    IntersectionPoints(f.Curves());
    LineAndAsymptotes(f);
    AxisParallelAsymptotes(f);
    return FigureStep::Continue;
}

}  // namespace

// A const object at namespace scope is local to its file by default; `extern` makes the record
// visible to others.
extern const GraphTopicRecord kConicOverlaysTopic{
    .Name = "Conic sections: the overlays of the curve painter (Form104, Form185)",
    .ParameterCurves = {30, ConicOverlays},
};
const GraphTopicRegistration kConicOverlaysTopicRegistration{kConicOverlaysTopic};

}  // namespace kv
