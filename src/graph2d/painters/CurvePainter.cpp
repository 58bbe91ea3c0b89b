// The curve painter: pass set-up, its coordinate system and plot box, the
// parameter curves with their marks, and the end of the pass.
#include "graph2d/painters/CurvePainter.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/painters/CoordinateSystem.h"
#include "graph2d/painters/CurvePainterState.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/painters/PainterState.h"
#include "graph2d/painters/ParameterCurves.h"
#include "graph2d/window/CompositeLayer.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/window/Unit2.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Rounding.h"
#include "platform/base/SymbolText.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Surface.h"

namespace kv {

namespace {

constexpr int kParametricStyleRecord = 2;
constexpr int kEscapePollSteps = 512;   // steps between two looks at the Esc key

FontStyles WindowFontStyle(const QWidget& window) {
    const QFont font = window.font();
    return static_cast<FontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0));
}

void ClearLayer(Bitmap* layer) {
    if (!layer) return;
    FillWithBrush(layer->Canvas(), layer->Width(), layer->Height(), GraphMainColor);
    layer->NoteFilledWith(GraphMainColor);
}

void GraphPen(Canvas& canvas) {
    canvas.Pen.Color = GraphPenColor;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Style = static_cast<PenStyle>(GraphPenStyle);
}

void GraphFont(Canvas& canvas) {
    canvas.Font.Color = GraphFontColor;
    if (GraphFontSize > 0) canvas.Font.SetSize(GraphFontSize);
    if (!GraphFontName.isEmpty()) canvas.Font.Name = GraphFontName;
}

// Raised to end the curves of a pass; the end of the pass still runs.
struct CurvesEnded {};

class CurvePainter {
public:
    CurvePainter(TForm2& form, PaintBox* sender) : form_(form), sender_(sender) {}
    void Run();

private:
    void SetUp(bool firstPass);
    void SwitchesFromStyle();
    void PlaceCanvases();
    void AxisArrows();
    Canvas& AxisCanvas();
    void Curves();
    void Curve(int i, int count);
    void Marks();
    void EndOfPass(bool firstPass);

    TForm2& form_;
    PaintBox* sender_;
    CoordinateSystemContext coordinates_;
    int lastRow_ = 0;   // the row of the last y tick of the equal-unit layout
    CurveTopics topics_;
};

Canvas& CurvePainter::AxisCanvas() {
    if (TopicFormOpen) return GraphPicture->Canvas();
    return sender_ == form_.Pb_PaintBox2 ? form_.PaintBox2Canvas() : form_.PaintBox1Canvas();
}

void CurvePainter::SwitchesFromStyle() {
    const TopicGraphStyle& style = GraphStyles.at(GraphStyleIndex);
    GraphShowAxes = style.KoordZeig;
    GraphShowAxisLabels = style.KoordBeschr;
    GraphShowGrid = style.RasterZeig;
    if (!ExampleRunning) GraphShowText = style.TextZeig;
    GraphShowScale = style.KoordSkal;
    GraphAxesInFront = style.Koordvorn;
    GraphAxesInside = style.KoordInnen;
    GraphAxisColor = style.KoordCol;
}

void CurvePainter::SetUp(bool firstPass) {
    if (firstPass) {
        // Copies still due would be made over the cleared layers.
        DropAuxLayerCopy();
        DropCompositeCopy();
        DropCurveLayerPatches();
        for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                              GraphComposite.get()})
            ClearLayer(layer);
    }
    SwitchesFromStyle();
    SetScreenCursor(CursorShape::HourGlass);
    ViewOriginX = static_cast<double>(CheckedDiv(PlotWidth * -static_cast<long double>(ViewXMin),
                                                 static_cast<long double>(ViewXMax) - ViewXMin));
    ViewOriginY = static_cast<double>(CheckedDiv(ViewYTop, ViewScaleY));
    if (!LinearScaling) ViewOriginY += 1;
    Canvas& picture = GraphPicture->Canvas();
    GraphFont(picture);
    GraphPen(picture);
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    coordinates_.PaintBoxWidth = form_.Pb_PaintBox1->Width();
    // The picture goes onto the graph area PaintBoxReserve + 20 rows above the
    // paint box's top; the rows above the horizontal scroll bar are shown.
    coordinates_.ShownRows = form_.Scb_ScrollBar_Hor->Top() - form_.Pb_PaintBox1->Top() -
                             (form_.Pb_PaintBox1->Top() - PaintBoxReserve - 20);
    coordinates_.ScaleMarksInnerWithGrid = true;
    lastRow_ = DrawCoordinateSystem(picture, coordinates_, 0);
    picture.End();
    PlaceCanvases();
    GraphTopOffset = 5;
}

void CurvePainter::PlaceCanvases() {
    Canvas& axes = AxisCanvas();
    axes.Pen.Color = clGray;
    axes.Pen.Style = PenStyle::Dot;
    axes.Font.Color = clGray;
    GraphFont(axes);
    GraphPen(axes);
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    const int width = static_cast<int>(Round(CheckFinite(10 * CheckedDiv(CheckedDiv(ViewXRange, ViewScaleX), 10))));
    int height = static_cast<int>(Round(CheckFinite(10 * CheckedDiv(CheckedDiv(ViewYRange, ViewScaleY), 10))));
    if (LinearScaling) height = lastRow_;
    PaintBox* box1 = form_.Pb_PaintBox1;
    form_.EndPaintBoxCanvases();
    form_.Pb_PaintBox2->SetBounds(PaintBoxReserve2 + 45, box1->Top() + 5, width, height);
    form_.OverlayCanvas().Pen.Color = clBlack;
    // Refreshing the plot box shows the new coordinate system below it.
    CombineLayer(form_.PaintBox1Canvas(), 0, box1->Top() - PaintBoxReserve - 20, *GraphPicture, RasterOp::SrcCopy);
}

void CurvePainter::AxisArrows() {
    std::uint8_t axisShift = 0;
    int tickCounter = 0;
    long double midAxisY = 0;
    DrawAxisArrows(AxisCanvas(), WindowFontStyle(form_), form_.PaintBox1Canvas(), lastRow_, 1, axisShift,
                   tickCounter, midAxisY);
}

void CurvePainter::Curves() {
    topics_ = CurrentCurveTopics();
    const ParameterCurveOptions& options = topics_.ParameterCurves;
    if (!options.Open) return;
    const int count = ParameterCurveCount(options);
    for (int i = 0; i < count; ++i) {
        if (EscapeKeyDown()) return;
        Curve(i, count);
    }
}

// The marks at the head of a curve, of the kind DerivativeOrder still holds
// from the curve before.
void CurvePainter::Marks() {
    const ParameterCurveOptions& options = topics_.ParameterCurves;
    if (!options.PiLabels && !options.SingleMark) return;
    const bool derivative = DerivativeOrder == 1;
    const std::vector<ParameterMark> marks = ParameterMarks(options, derivative);
    const TopicGraphStyle& style = GraphStyles[kParametricStyleRecord];
    Canvas& canvas = form_.OverlayCanvas();
    canvas.Brush.SetStyle(BrushStyle::Clear);
    const TColor colour = style.Colors[DerivativeOrder < 24 ? DerivativeOrder : 0];
    for (const ParameterMark& mark : marks) {
        CurvePoint point;
        try {
            point = EvaluateCurvePoint(GraphFormulaList ? *GraphFormulaList : QStringList(), options.Polar, derivative,
                                       mark.T);
        } catch (const MathError&) {
            point.Valid = false;   // a zero slope denominator
        }
        canvas.Pen.Color = colour;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Pen.Width = 1;
        canvas.Font.Color = colour;
        canvas.Font.Style = fsBold;
        canvas.Font.SetSize(11);
        if (!point.Valid) continue;
        const int px = GuardedPixel(point.X / ViewScaleX + ViewOriginX);
        const int py = GuardedPixel(-point.Y / ViewScaleY + ViewOriginY);
        canvas.Ellipse(px - 3, py + 3, px + 3, py - 3);
        canvas.TextOut(px + 8, mark.Single ? py + 8 : py - 8, SymbolToUnicode(mark.Label));
    }
    GraphFont(canvas);
    canvas.Font.Style = 0;
}

void CurvePainter::Curve(int i, int count) {
    const ParameterCurveOptions& options = topics_.ParameterCurves;
    Marks();
    Canvas& canvas = form_.OverlayCanvas();
    if (count == 2) DerivativeOrder = static_cast<std::uint8_t>(i);
    PenFromStyle(canvas, kParametricStyleRecord, CurveItem(count == 2 ? i : 0));
    canvas.Pen.Mode = PenMode::Copy;
    const long double from = WithoutZeroEnd(CurveParamFrom), to = WithoutZeroEnd(CurveParamTo);
    const bool derivative = DerivativeOrder == 1;
    form_.MovetoLn(ViewOriginX, ViewOriginY);
    if (i == 0) GraphObjects().UpdatePickerPositions();
    SimulationRunning = SimulationPaused = SimulationEnded = 0;
    const QStringList formulas = GraphFormulaList ? *GraphFormulaList : QStringList();
    ParameterStepper steps(from, to, options.Resolution);
    long double previousX = 0, previousY = 0;
    bool first = true, gap = false;
    int sinceEscape = 0;
    while (const std::optional<long double> t = steps.Next()) {
        if (++sinceEscape == kEscapePollSteps) {
            // A range of thousands of pi takes millions of steps: Esc ends the curve.
            sinceEscape = 0;
            if (EscapeKeyDown()) throw CurvesEnded{};
        }
        const CurvePoint point = EvaluateCurvePoint(formulas, options.Polar, derivative, *t);
        if (!point.Valid) {
            // A point the formula does not define breaks the curve.
            gap = true;
            continue;
        }
        const long double px = ClampCurvePixel(point.X / ViewScaleX + ViewOriginX);
        const long double py = ClampCurvePixel(-point.Y / ViewScaleY + ViewOriginY);
        if (first || gap || CurveSegmentBroken(previousX, previousY, point.X, point.Y)) form_.MovetoLn(px, py);
        else form_.LinetoLn(px, py);
        first = gap = false;
        previousX = point.X;
        previousY = point.Y;
    }
}

void CurvePainter::EndOfPass(bool firstPass) {
    if (GraphAxesInFront) AxisArrows();
    CaptureGraphToBuffer();
    if (firstPass && GraphPicture && GraphCurveLayer)
        CombineLayer(CurveLayer()->Canvas(), 0, 0, *GraphPicture, RasterOp::SrcAnd);
    if (!PickersEnabled) return;
    if (GraphMarginLayout) {
        form_.Scr_ZyklBewegungChangeChange(form_.Pb_PaintBox2);
        return;
    }
    if (Bitmap* curves = CurveLayer()) {
        if (GraphMode == kModeFunctionParameters && GraphPicture)
            BitBlt(curves->Canvas(), 0, 0, curves->Width(), curves->Height(), GraphPicture->Canvas(), 45, 1,
                   RasterOp::SrcCopy);
        else
            BitBlt(curves->Canvas(), 0, 0, curves->Width(), curves->Height(), form_.PaintBox2Canvas(), 0, 0,
                   RasterOp::SrcCopy);
        curves->Canvas().End();
    }
    form_.MausOperation(form_.Pb_PaintBox2);
    CaptureGraphToBuffer();
}

void CurvePainter::Run() {
    if (!GraphPicture) return;
    ClearEscapeKeyState();
    try {
        SetUp(true);
        if (!GraphAxesInFront) AxisArrows();
        if (GraphMode != kModeFunctionParameters) Curves();
    } catch (...) {
        // a fault ends the drawing; the picture is still captured and composed
    }
    SetScreenCursor(CursorShape::Default);
    EndOfPass(true);
    form_.EndPaintBoxCanvases();
}

}  // namespace

void PaintParameterCurves(TForm2& form, PaintBox* sender) {
    CurvePainter(form, sender).Run();
}

}  // namespace kv
