// The curve painter: pass set-up, its coordinate system and plot box, the
// parameter curves with their marks, and the end of the pass.
#include "graph2d/painters/CurvePainter.h"

#include <cmath>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/painters/CoordinateSystem.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/painters/WindowFigureCanvas.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Clock.h"
#include "platform/base/Rounding.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/Surface.h"

namespace kv {

namespace {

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

class CurvePainter {
public:
    CurvePainter(GraphWindow& form, PaintBox* sender) : form_(form), sender_(sender) {}
    void Run();

private:
    void SetUp(bool firstPass);
    void SwitchesFromStyle();
    void PlaceCanvases();
    void AxisArrows();
    Canvas& AxisCanvas();
    // false when the running point was terminated: the painter leaves at once.
    bool Curves(int pass);
    StepPacing Pace();
    void EndOfPass(bool firstPass);

    GraphWindow& form_;
    PaintBox* sender_;
    CoordinateSystemContext coordinates_;
    int lastRow_ = 0;   // the row of the last y tick of the equal-unit layout
    // The end of the pass draws the axis arrows in front when they are asked for.
    bool axisArrowsAtFinish_ = true;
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
    coordinates_.ShownColumns = form_.Scb_ScrollBar_Ver->x() - form_.Pb_PaintBox1->x();
    // The picture goes onto the graph area PaintBoxReserve + 20 rows above the
    // paint box's top; the rows above the horizontal scroll bar are shown.
    coordinates_.ShownRows = form_.Scb_ScrollBar_Hor->Top() - form_.Pb_PaintBox1->Top() -
                             (form_.Pb_PaintBox1->Top() - PaintBoxReserve - 20);
    coordinates_.ScaleMarksInnerWithGrid = true;
    coordinates_.PercentAxes = CurrentCurveTopics().PercentAxes;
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
                   tickCounter, midAxisY, coordinates_.XSteps);
}

// The curves of the records of the parameter curve cascade, on the figure
// canvas; a step that says the paint does not go on ends the curves.
bool CurvePainter::Curves(int pass) {
    const CurveTopics topics = CurrentCurveTopics();
    WindowFigureCanvas canvas(form_, axisArrowsAtFinish_, PlotStep);
    if (pass == 1) canvas.RunningPass([this] { return Pace(); });
    for (const GraphTopicRecord* record : GraphTopicsAt(&ParameterCurvesPlaceOf)) {
        const FigureStep step = record->ParameterCurves.Paint(canvas, topics, 0);
        if (step == FigureStep::EndPainting) return false;
        if (step != FigureStep::Continue) return true;
    }
    return true;
}

// The pace of the running-point pass, before every step: the pause the
// simulation control sets, the window's events, Esc, Terminate and Pause.
StepPacing CurvePainter::Pace() {
    if (!SimulationControlOpen()) return StepPacing::EndPainting;
    SimulationRunning = 1;
    SetScreenCursor(CursorShape::Default);
    Sleep(SimulationDelay());
    ProcessMessages();
    if (EscapeKeyDown()) return StepPacing::LeaveCurve;
    if (SimulationEnded) return StepPacing::EndPainting;
    if (SimulationPaused) return StepPacing::Wait;
    return StepPacing::Step;
}

void CurvePainter::EndOfPass(bool firstPass) {
    if (GraphAxesInFront && axisArrowsAtFinish_) AxisArrows();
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
    // The running point makes a second pass over the finished picture.
    const int passes = RunningPointMode ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        try {
            SetUp(pass == 0);
            if (!GraphAxesInFront) AxisArrows();
            if (GraphMode != kModeFunctionParameters && !Curves(pass)) {
                // Terminated: no end of the pass, no change of the buttons.
                SetScreenCursor(CursorShape::Default);
                form_.EndPaintBoxCanvases();
                return;
            }
        } catch (...) {
            // a fault ends the drawing; the picture is still captured and composed
        }
        SetScreenCursor(CursorShape::Default);
        EndOfPass(pass == 0);
    }
    if (RunningPointMode) ShowSimulationStage(SimulationStage::PassEnded);
    form_.EndPaintBoxCanvases();
}

}  // namespace

int ParameterCurvesPlaceOf(const GraphTopicRecord& record) {
    return record.ParameterCurves.Paint ? record.ParameterCurves.Place : 0;
}

void PaintParameterCurves(GraphWindow& form, PaintBox* sender) {
    CurvePainter(form, sender).Run();
}

}  // namespace kv
