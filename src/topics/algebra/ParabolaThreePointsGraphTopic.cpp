// What the 2D graph window asks of the topic "Parabola through three points":
// its parameter form and its figure. The parabola is fitted through the
// dragged points P1..P3; the parabola-line window behind the graph computes
// its zeros, the intersection points with the straight line and the result
// lines, which the figure writes and marks.
#include <cmath>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/base/NumberText.h"
#include "platform/gfx/Canvas.h"
#include "topics/algebra/ParabolaLineResults.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/graph-topic-frame/FigureTexts.h"
#include "topics/algebra/ParabolaThreePointsMath.h"
#include "topics/graph-topic-frame/ColumnSampledCurve.h"
#include "topics/algebra/ThreePointParabolaPanel.h"
#include "topics/algebra/TopicPointLabels.h"

namespace kv {

namespace {

// The parabola reads entry 1 of this record and the straight line entry 2, for pens as well as for
// the colours of the result texts.
constexpr std::size_t kStyleRecord = 79;

// Entries count from 1 and the arrays from 0, so entry 2 reads Colors[1] and Styles[1]. Entry 0
// must not be passed: entry - 1 would turn into a huge unsigned index.
void StylePen(Canvas& c, int entry, int width) {
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    const std::size_t k = static_cast<std::size_t>(entry - 1);
    SetCanvasPen(c, record.Colors[k], record.Styles[k], static_cast<std::uint8_t>(width));
}

int BoldWidth(int entry) { return GraphStyles[kStyleRecord].Bold[static_cast<std::size_t>(entry - 1)] ? 2 : 1; }

// Leaves the font in the colour of the stroke, but WriteResults sets the font colour again for
// each text. The stroke keeps width 2 whatever the Bold flag says.
void KeyLine(Canvas& c, int entry, int y) {
    StylePen(c, entry, 2);
    c.MoveTo(5, y);
    c.LineTo(15, y);
    c.Font.Color = c.Pen.Color;
}

void Write(Canvas& c, int x, int y, const QString& text) {
    const FigureText t{x, y, text};
    DrawFigureTexts(c, std::span(&t, 1));
}

// The analysis points at the lists of the parabola-line window instead of computing anything, so
// HandToCalculation has to run before this for the texts to belong to the present points.
void WriteResults(Canvas& c, const Quadratic& parabola, ThreePointsLine line) {
    ParabolaLineAnalysis analysis{ParabolaLineLegend1.get(), ParabolaLineLegend2.get(), ParabolaLineLegend3.get(),
                                  ParabolaLineRoots, {}, {}};
    FormatQuadraticA(analysis.firstQuadratic);
    FormatQuadraticB(analysis.secondQuadratic);
    // The printed texts are compared, not the numbers, so P4 and P5 count as vertical as soon as
    // their x values look alike in the text. The f2 lines are then left out, while the line itself
    // is still drawn.
    const bool vertical = FixedText(PointX[4], 12, 3) == FixedText(PointX[5], 12, 3);
    const ThreePointsBlock block =
        ParabolaThreePointsTexts(parabola, gThreePointParabolaPanel->Scr_Parab_Streck->Position(), line, vertical, analysis);
    KeyLine(c, 1, 25);
    // A secondKeyY of 0 means the block ended before its f2 part, so there is no text for a second
    // stroke to stand beside.
    if (block.secondKeyY != 0) KeyLine(c, 2, block.secondKeyY);
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    for (const ParabolaLineText& t : block.texts) {
        // Style 0 has no entry in the record and has to be caught before the subtraction; style 2
        // reads Colors[1], the colour the line is drawn in.
        c.Font.Color = t.style == 0 ? clBlack : TColor(record.Colors[static_cast<std::size_t>(t.style - 1)]);
        DrawFigureTexts(c, std::span(&t.text, 1));
    }
}

// A filled circle with its letter at the pixel of (x, y) on the x axis row
// or at the point.
void MarkAt(Canvas& c, int px, int py, TColor colour, const QString& letter) {
    // The brush is solid just for the circle and goes back to Clear before the letter, which is
    // the state ParabolaThreePointsBlock sets at its start. The circle spans 8 pixels around (px,
    // py), and the letter is placed at that same pixel.
    c.Brush.SetStyle(BrushStyle::Solid);
    c.Brush.SetColor(colour);
    c.Ellipse(px - 4, py - 4, px + 4, py + 4);
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Font.Color = colour;
    Write(c, px, py, letter);
    c.Font.Color = clBlack;
}

// The zeros and intersection points the window listed; a list text that is
// no number ends the marking.
void MarkZerosAndIntersections(Canvas& c) {
    // Slot 2 holds the zeros, slots 0 and 1 the x and y texts of the intersections; slot 3 is only
    // tested for being there. A zero that cannot be read returns from the whole function, so the
    // intersections stay unmarked too.
    const QStringList* zeros = ParabolaLineMarks[2].get();
    if (zeros && ParabolaLineMarks[3] && !zeros->isEmpty())
        for (const QString& t : *zeros) {
            long double x = 0;
            if (!TryStrToFloat(t, x)) return;
            // The scale is in units per pixel: with ViewScaleX 0.02 and ViewOriginX 300, x = 2
            // lands on pixel 2 / 0.02 + 300 = 400. The row is that of the x axis, since y is 0 at
            // a zero.
            MarkAt(c, GuardedPixel(x / ViewScaleX + ViewOriginX), GuardedPixel(ViewOriginY) + GraphTopOffset, clGreen,
                   QStringLiteral("Z"));
        }
    const QStringList* xs = ParabolaLineMarks[0].get();
    const QStringList* ys = ParabolaLineMarks[1].get();
    // The two lists are paired by index, so lists of different length give no marks at all.
    if (!xs || !ys || xs->isEmpty() || xs->size() != ys->size()) return;
    for (qsizetype j = 0; j < xs->size(); ++j) {
        long double x = 0, y = 0;
        if (!TryStrToFloat(xs->at(j), x) || !TryStrToFloat(ys->at(j), y)) return;
        // Written as a negated comparison so that a NaN is skipped as well. Only this point is
        // passed over: the label counts list positions, so if the first of two is skipped the
        // other is still "IP 2".
        if (!(std::fabs(y) < 1000000)) continue;
        MarkAt(c, FigurePixelX(x), FigurePixelY(y), clRed,
               xs->size() > 1 ? QStringLiteral("IP ") + IntToStr(j + 1) : QStringLiteral("IP"));
    }
}

void LabelPoints(Canvas& c) {
    if (gThreePointParabolaPanel->Chb_Punkte->Checked())
        DrawTopicPointLabels(c, gThreePointParabolaPanel->Chb_Koord->Checked());
}

// The coefficients are stored even when the window is closed. A zero square term makes the second
// function a straight line, which lets the parabola-line calculation serve this topic too.
void HandToCalculation(const Quadratic& parabola, const Quadratic& line) {
    Quadratic1A = static_cast<double>(parabola.a);
    Quadratic1B = static_cast<double>(parabola.b);
    Quadratic1C = static_cast<double>(parabola.c);
    Quadratic2A = 0;
    Quadratic2B = static_cast<double>(line.b);
    Quadratic2C = static_cast<double>(line.c);
    if (!gParabolaLineWindow) return;
    // Both choices are set before the click handler is called directly, so the calculation starts
    // with the selection and the six coefficients already in place.
    gParabolaLineWindow->Rb_1->SetChecked(true);
    gParabolaLineWindow->Rb_4->SetChecked(true);
    gParabolaLineWindow->Btn_BerechnenClick(nullptr);
}

bool IsParabolaThreePointsMode() { return GraphMode == kModeParabolaThreePoints; }

// Fits the parabola, hands it over for calculation, draws line and curve, and then writes and
// marks the results. Continue is returned only while the panel does not exist; from there on the
// block ends the call, even when nothing could be drawn.
IllustrationEnd ParabolaThreePointsBlock(Canvas& c) {
    if (!gThreePointParabolaPanel) return IllustrationEnd::Continue;
    c.Brush.SetStyle(BrushStyle::Clear);
    c.Pen.Width = 1;
    c.Pen.Color = clBlue;
    // The point arrays count from 1 here, the arrays of the fit from 0.
    const long double xs[3] = {PointX[1], PointX[2], PointX[3]}, ys[3] = {PointY[1], PointY[2], PointY[3]};
    const std::optional<Quadratic> parabola = ParabolaThroughPoints(xs, ys);
    // Points too close in x end the block before PointCount, the pickers or the handed-over
    // coefficients change.
    if (!parabola) return IllustrationEnd::EndCall;
    const ThreePointsLine line = gThreePointParabolaPanel->Rb_Par_Ger->Checked()      ? ThreePointsLine::Slope
                            : gThreePointParabolaPanel->Rb_Par_Ger_2P->Checked() ? ThreePointsLine::TwoPoint
                                                                : ThreePointsLine::None;
    // The slope line needs P4 in addition to P1 to P3, and the two-point line needs P5 as well.
    PointCount = line == ThreePointsLine::None ? 3 : line == ThreePointsLine::Slope ? 4 : 5;
    const int position = gThreePointParabolaPanel->Scr_Parab_Streck->Position();
    // The bar counts hundredths: position 150 is shown as 1.5 and gives the slope 1.5.
    gThreePointParabolaPanel->Label1->SetCaption(FloatToStr(position / 100.0L));
    Quadratic straight{};
    if (line == ThreePointsLine::Slope) straight = SlopeLineThrough(PointX[4], PointY[4], position / 100.0L);
    if (line == ThreePointsLine::TwoPoint) straight = TwoPointLineThrough(PointX[4], PointY[4], PointX[5], PointY[5]);
    // Has to come before WriteResults and MarkZerosAndIntersections, which both read the lists of
    // the parabola-line window.
    HandToCalculation(*parabola, straight);
    const TopicGraphStyle& record = GraphStyles[kStyleRecord];
    if (line != ThreePointsLine::None)
        DrawClippedLine(c, record.Colors[1], record.Styles[1], static_cast<std::uint8_t>(BoldWidth(2)), straight.b,
                        straight.c, PointX[4], PointY[4]);
    // All five pickers are set, whatever PointCount says. Pixel rows grow downwards, hence the
    // minus for y: with ViewOriginY 200 and ViewScaleY 0.05, y = 2 gives 200 - 40 = 160, plus the
    // top offset.
    for (std::size_t k = 1; k <= 5; ++k)
        PointPickers[k] = {GuardedPixel(PointX[k] / ViewScaleX + ViewOriginX),
                           GuardedPixel(ViewOriginY - PointY[k] / ViewScaleY) + GraphTopOffset};
    StylePen(c, 1, BoldWidth(1));
    // Set before the curve is sampled. ReuseBracketCount below divides by the same 3, so the two
    // change together: a PlotWidth of 600 gives 602 / 3 + 1, cut to 201.
    PlotStep = 3.0;
    DrawColumnSampledCurve(c, [q = *parabola](long double x) { return q.At(x); });
    ReuseBracketCount = static_cast<std::int32_t>((PlotWidth + 2) / 3 + 1);
    if (GraphShowText) WriteResults(c, *parabola, line);
    // Takes the curve's pen away again, so that the marks get a thin black outline.
    c.Pen.Width = 1;
    c.Pen.Color = clBlack;
    if (gThreePointParabolaPanel->Chb_Bez->Checked()) MarkZerosAndIntersections(c);
    LabelPoints(c);
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    return IllustrationEnd::EndCall;
}

constexpr GraphTopicParameterForm kParabolaThreePointsForms[] = {
    OwnParameterForm<ThreePointParabolaPanel, gThreePointParabolaPanel>(780, "Form347", kModeParabolaThreePoints),
};

}  // namespace

// A const object at namespace scope is local to its file by default; extern makes the record
// visible to others.
extern const GraphTopicRecord kParabolaThreePointsTopic{
    .Name = "Parabola through three points (Form347)",
    .Illustration = {.Place = 139, .Runs = IsParabolaThreePointsMode, .Paint = ParabolaThreePointsBlock},
    .ParameterForms = kParabolaThreePointsForms,
};
const GraphTopicRegistration kParabolaThreePointsTopicRegistration{kParabolaThreePointsTopic};

}  // namespace kv
