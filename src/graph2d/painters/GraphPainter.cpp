// The main painter: passes, pass set-up, world-to-pixel origin, placement of
// the plot box, the curve loop with the figure steps of the records, and the
// composition of the layers at the end of a pass.
#include "graph2d/painters/GraphPainter.h"

#include <QPointer>
#include <algorithm>
#include <vector>

#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/draw/AxisArrows.h"
#include "graph2d/draw/Primitives.h"
#include "graph2d/mouse/Pickers.h"
#include "graph2d/mouse/TopicMouseRules.h"
#include "graph2d/painters/CoordinateSystem.h"
#include "graph2d/painters/CurvePens.h"
#include "graph2d/painters/DerivedCurves.h"
#include "graph2d/painters/DerivedOverlays.h"
#include "graph2d/painters/GraphMarks.h"
#include "graph2d/painters/GraphSwitchPresets.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/painters/PlottingLoop.h"
#include "graph2d/painters/WindowFigureCanvas.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/PainterState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/RangeControls.h"
#include "platform/ui/Surface.h"

namespace kv {

namespace {

// The plotting loop's view of the curve canvas: guarded moves and lines on
// the canvas the graph window's MovetoLn and LinetoLn draw on, taken once per
// curve, and the plot box for the pole test. Where nothing shows the screen
// while a curve is drawn (every pass but the animated one), the lines of a
// run are kept and drawn in one call when the run ends, before any other
// drawing or pen change: the same pixels, without the cost of a call per
// point, and without the drawing interleaved with the evaluation.
class WindowCurveCanvas final : public CurveCanvas {
public:
    WindowCurveCanvas(GraphWindow& form, bool keepRuns) : form_(form), canvas_(form.OverlayCanvas()), keepRuns_(keepRuns) {}
    ~WindowCurveCanvas() override { DrawRun(); }
    WindowCurveCanvas(const WindowCurveCanvas&) = delete;
    WindowCurveCanvas& operator=(const WindowCurveCanvas&) = delete;
    void MoveTo(const long double& x, const long double& y) override {
        DrawRun();
        ClampedMoveTo(canvas_, x, y);
    }
    void LineTo(const long double& x, const long double& y) override {
        if (!keepRuns_) {
            ClampedLineTo(canvas_, x, y);
            return;
        }
        run_.emplace_back(GuardedPixel(x), GuardedPixel(y));
        if (run_.size() >= kLongestRun) DrawRun();
    }
    void SetPixel(int x, int y) override {
        DrawRun();
        canvas_.SetPixel(x, y, canvas_.Pen.Color);
    }
    int BoxTop() const override { return form_.Pb_PaintBox2->Top(); }
    int BoxHeight() const override { return form_.Pb_PaintBox2->Height(); }
    int AreaHeight() const override { return form_.Pb_PaintBox1->Height(); }
    void RunningPointFrame(const RunningPointStep& step) override {
        DrawRun();
        form_.ShowRunningPointFrame(step);
    }
    void SetPen(TColor colour, int width) override {
        DrawRun();
        canvas_.Pen.Color = colour;
        canvas_.Pen.Style = PenStyle::Solid;
        canvas_.Pen.Width = width;
    }
    void SetPenColor(TColor colour) override {
        DrawRun();
        canvas_.Pen.Color = colour;
    }
    void SetPenMode(PenMode mode) override {
        DrawRun();
        canvas_.Pen.Mode = mode;
    }

private:
    static constexpr std::size_t kLongestRun = 4096;
    void DrawRun() {
        if (run_.empty()) return;
        canvas_.LinesTo(run_);
        run_.clear();
    }
    GraphWindow& form_;
    Canvas& canvas_;
    const bool keepRuns_;
    std::vector<QPoint> run_;
};

// How the figure steps of the curve loop let the paint go on.
// Continue: the curve is plotted; Finish: the finishing sequence ends the
// paint; EndLoop: no further curve, the end of the pass composes the layers.
enum class Branch : std::uint8_t { Continue, Finish, EndLoop };

// Raised to leave the painter at once (the running-point pass was ended).
struct EndPainting {};
// Raised to end the body of a pass; the end of the pass still runs.
struct EndOfPassBody {};

FontStyles WindowFontStyle(const QWidget& window) {
    const QFont font = window.font();
    return static_cast<FontStyles>((font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0));
}

// The graph's font and pen on a canvas before anything is drawn on it.
void PrepareCanvas(Canvas& canvas) {
    canvas.Font.Color = GraphFontColor;
    if (GraphFontSize > 0) canvas.Font.SetSize(GraphFontSize);
    if (!GraphFontName.isEmpty()) canvas.Font.Name = GraphFontName;
    canvas.Pen.Color = GraphPenColor;
    canvas.Pen.Mode = PenMode::Copy;
    canvas.Pen.Style = static_cast<PenStyle>(GraphPenStyle);
}

void PrepareLayer(Bitmap* layer) {
    if (layer) PrepareCanvas(layer->Canvas());
}

void ClearLayer(Bitmap* layer) {
    if (!layer) return;
    FillWithBrush(layer->Canvas(), layer->Width(), layer->Height(), GraphMainColor);
    layer->NoteFilledWith(GraphMainColor);
}

// GraphPicture combined into GraphCurveLayer by AND.
void AndPictureIntoCurveLayer() {
    if (GraphPicture && GraphCurveLayer) CombineLayer(CurveLayer()->Canvas(), 0, 0, *GraphPicture, RasterOp::SrcAnd);
}

// Clears the layer to the background colour except the rectangle that a copy
// will cover next, with the brush left as a whole clear leaves it.
void ClearLayerOutside(Bitmap& layer, const QRect& covered) {
    Canvas& canvas = layer.Canvas();
    const QRect all(0, 0, layer.Width(), layer.Height());
    const QRect inside = covered & all;
    if (inside.isEmpty()) {
        ClearLayer(&layer);
        return;
    }
    canvas.Brush.SetColor(GraphMainColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    const int right = inside.left() + inside.width(), bottom = inside.top() + inside.height();
    canvas.FillSolid(0, 0, all.width(), inside.top(), GraphMainColor);
    canvas.FillSolid(0, bottom, all.width(), all.height(), GraphMainColor);
    canvas.FillSolid(0, inside.top(), inside.left(), bottom, GraphMainColor);
    canvas.FillSolid(right, inside.top(), all.width(), bottom, GraphMainColor);
}

// A layer cleared and then given a whole copy of the picture at (x, y): the
// copy is written at once and only the rest of the layer is cleared.
void ClearAndCopyPicture(Bitmap& layer, int x, int y) {
    ClearLayerOutside(layer, QRect(QPoint(x, y), GraphPicture->Image().size()));
    CombineLayer(layer.Canvas(), x, y, *GraphPicture, RasterOp::SrcCopy);
}

class FunctionPainter {
public:
    FunctionPainter(GraphWindow& form, PaintBox* sender) : form_(form), sender_(sender) {}
    ~FunctionPainter() { ShowGraphArea(); }
    FunctionPainter(const FunctionPainter&) = delete;
    FunctionPainter& operator=(const FunctionPainter&) = delete;
    void Run();

private:
    void SetUp(int pass);
    void ComputeOrigin();
    void PlaceCanvases();
    // Returns true when a figure step finished the paint.
    bool CurveLoop(int pass);
    Branch FigureSteps(int j);
    void Finish();
    void EndOfPass(int pass);
    void AxisArrows();
    Canvas& TextCanvas();
    StepPacing Pace();

    GraphWindow& form_;
    PaintBox* sender_;
    CoordinateSystemContext coordinates_;
    int bottom_ = 0;          // the bottom pixel B of the equal-unit layout
    double setUpStep_ = 1;
    int curves_ = 0;
    CurveTopics topics_;
    // The curve layer is cleared when it is next used, not at the start of
    // the paint: its next use is mostly the picture combined into it by AND,
    // which on a clear layer is a copy.
    bool curveLayerClearDue_ = false;
    bool auxLayerClearDue_ = false;
    // The finishing sequence draws the axis arrows in front when they are asked for.
    bool axisArrowsAtFinish_ = true;
    void ClearCurveLayerIfDue();
    void CombinePictureIntoCurveLayer();
    // The graph area's surface is not painted on the screen from the moment
    // the new coordinate system is put on it until the first Esc poll of the
    // curve loop has pumped its events: that paint would only show the axes
    // without curves. The topics and curves drawn after it are shown as the
    // events pumped while they are drawn ask.
    QPointer<Surface> heldArea_;
    void HoldGraphArea();
    void ShowGraphArea();
};

void FunctionPainter::HoldGraphArea() {
    if (heldArea_) return;
    heldArea_ = HostSurface(form_.Pb_PaintBox1);
    if (heldArea_) heldArea_->HoldPaints();
}

void FunctionPainter::ShowGraphArea() {
    if (heldArea_) heldArea_->ReleasePaints();
    heldArea_ = nullptr;
}

void FunctionPainter::ClearCurveLayerIfDue() {
    if (!curveLayerClearDue_) return;
    curveLayerClearDue_ = false;
    CurveLayer();   // makes the clearing noted at the start
}

void FunctionPainter::CombinePictureIntoCurveLayer() {
    if (curveLayerClearDue_ && GraphPicture && GraphCurveLayer && !GraphPicture->Transparent &&
        !GraphPicture->Empty()) {
        curveLayerClearDue_ = false;
        if (GraphCurveLayer->Width() == GraphPicture->Width() && GraphCurveLayer->Height() == GraphPicture->Height()) {
            // The picture covers the whole layer: the layer takes its pixels,
            // copied only when one of the two is written next.
            CurveLayerTakesPicture();
            GraphCurveLayer->Canvas().Brush.SetColor(GraphMainColor);
            GraphCurveLayer->Canvas().Brush.SetStyle(BrushStyle::Solid);
        } else {
            DropCurveLayerPatches();
            ClearAndCopyPicture(*GraphCurveLayer, 0, 0);
        }
        return;
    }
    ClearCurveLayerIfDue();
    AndPictureIntoCurveLayer();
}

Canvas& FunctionPainter::TextCanvas() {
    if (TopicFormOpen) return GraphPicture->Canvas();
    return sender_ == form_.Pb_PaintBox2 ? form_.PaintBox2Canvas() : form_.PaintBox1Canvas();
}

void FunctionPainter::AxisArrows() {
    std::uint8_t axisShift = 0;
    int tickCounter = 0;
    long double midAxisY = 0;
    DrawAxisArrows(TextCanvas(), WindowFontStyle(form_), form_.PaintBox1Canvas(), bottom_, 1, axisShift, tickCounter,
                   midAxisY, coordinates_.XSteps);
}

void FunctionPainter::ComputeOrigin() {
    try {
        ViewOriginX = static_cast<double>(CheckedDiv(PlotWidth * -static_cast<long double>(ViewXMin),
                                                     static_cast<long double>(ViewXMax) - ViewXMin));
        if (TangentCotangentMode || LineSlopeMode || LinesAndVectorsMode || LinearCombinationMode) ViewOriginX += 1;
        ViewOriginY = static_cast<double>(CheckedDiv(ViewYTop, ViewScaleY));
        if (!LinearScaling) ViewOriginY += 1;
        if (SineCosineMode)
            ViewOriginY = static_cast<double>(CheckedDiv(PlotHeight * static_cast<long double>(ViewYMax),
                                                         static_cast<long double>(ViewYMax) - ViewYMin));
    } catch (...) {
        // a zero range or scale keeps the origin of the previous paint
    }
    GraphObjects().UpdatePickerPositions();   // the object pickers follow the view of this paint
}

void FunctionPainter::SetUp(int pass) {
    if (pass == 0) {
        // The curve layer, the auxiliary layer and (unless a parameter form
        // is open) the composite picture are cleared when they are next
        // read; meanwhile they let go of the picture's pixels, which are
        // then cleared and drawn on in place. The curve layer is mostly
        // given the picture at the end, the auxiliary layer the picture
        // below.
        NoteCurveLayerClear(GraphMainColor);
        curveLayerClearDue_ = true;
        if (GraphAuxLayer) {
            Canvas& aux = GraphAuxLayer->Canvas();
            aux.Brush.SetColor(GraphMainColor);
            aux.Brush.SetStyle(BrushStyle::Solid);
            NoteAuxLayerCopy(QImage(), QPoint(0, 4), GraphMainColor);
        }
        auxLayerClearDue_ = true;
        // The composite picture takes the curves while a parameter form is
        // open; otherwise it is first written by the redraw at the end.
        if (TopicFormOpen) {
            DropCompositeCopy();
            ClearLayer(GraphComposite.get());
        } else if (GraphComposite) {
            Canvas& composite = GraphComposite->Canvas();
            composite.Brush.SetColor(GraphMainColor);
            composite.Brush.SetStyle(BrushStyle::Solid);
            NoteCompositeCopy(QImage(), QRect(), QPoint(), GraphMainColor);
        }
        for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get()}) ClearLayer(layer);
    }
    EvaluationError = 0;
    if (ApplyGraphSwitchPresets()) {
        form_.Optionen1->SetEnabled(false);
        form_.Sp_Btn_Einstellungen->SetEnabled(false);
    }
    SetScreenCursor(CursorShape::HourGlass);
    // A step of 0 pixels would never reach the end of the plot: the step is at least 1.
    PlotStep = GraphStepWidth > 0 ? GraphStepWidth : 1;
    if (IntegralGraph) PlotStep = DerivativeOrder == 2 ? 0.1 : 0.2;
    const CurveTopics shown = CurrentCurveTopics();
    if (shown.PixelPlotStep) PlotStep = 1.0;
    StartDerivedCurvePass(shown.Derived.ItemKinds, IntegralGraph && GraphFormulaListMode);
    setUpStep_ = PlotStep;
    curves_ = GraphFormulaListMode ? (GraphFormulaList ? static_cast<int>(GraphFormulaList->size()) : 0) : 1;
    ComputeOrigin();
    for (Bitmap* layer : {GraphPicture.get(), GraphObjectLayer.get(), GraphCurveLayer.get(), GraphAuxLayer.get(),
                          GraphComposite.get()})
        PrepareLayer(layer);
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    GraphAxisColor = GraphStyleAxisColor;
    coordinates_.PaintBoxWidth = form_.Pb_PaintBox1->Width();
    coordinates_.ShownColumns = form_.Scb_ScrollBar_Ver->x() - form_.Pb_PaintBox1->x();
    // The picture goes onto the graph area PaintBoxReserve + 20 rows above the
    // paint box's top; the rows above the horizontal scroll bar are shown.
    coordinates_.ShownRows = form_.Scb_ScrollBar_Hor->Top() - form_.Pb_PaintBox1->Top() -
                             (form_.Pb_PaintBox1->Top() - PaintBoxReserve - 20);
    coordinates_.LargeNumbersStep = form_.ScrollBar200 ? form_.ScrollBar200->Position() : 1;
    coordinates_.TenthYLabels = shown.TenthYLabels;
    coordinates_.PercentAxes = shown.PercentAxes;
    bottom_ = DrawCoordinateSystem(GraphPicture->Canvas(), coordinates_, bottom_);
    GraphPicture->Canvas().End();
    if (pass == 0) HoldGraphArea();
    PlaceCanvases();
}

void FunctionPainter::PlaceCanvases() {
    PaintBox* box1 = form_.Pb_PaintBox1;
    PaintBox* box2 = form_.Pb_PaintBox2;
    ViewXRange = ViewXMax - ViewXMin;
    ViewYRange = ViewYMax - ViewYMin;
    int width = box2->Width();
    try {
        const long double columns = CheckedDiv(ViewXRange, ViewScaleX);
        width = static_cast<int>(Round(coordinates_.XSteps * columns / 20));
        PlotBottomPixel = static_cast<std::int32_t>(Round(CheckFinite(CheckedDiv(ViewYRange, ViewScaleY))));
        if (LinearScaling) PlotBottomPixel = bottom_;
    } catch (...) {
        // a zero scale keeps the previous plot size
    }
    const int top = box1->Top() + CurrentCurveTopics().PlotTopShift;
    form_.EndPaintBoxCanvases();
    box2->SetBounds(PaintBoxReserve2 + 45, top, width, PlotBottomPixel + 5);

    Canvas& curves = form_.OverlayCanvas();
    curves.Pen.Color = clBlack;
    curves.Pen.Style = PenStyle::Solid;
    // Refreshing the plot box shows the graph area's picture, with the new
    // coordinate system, below it.
    CombineLayer(form_.PaintBox1Canvas(), 0, box1->Top() - PaintBoxReserve - 20, *GraphPicture, RasterOp::SrcCopy);

    PrepareCanvas(TextCanvas());
    GraphTopOffset = LinearScaling ? 5 : 4;
    if (!SineCosineMode && !LargeNumbersMode && !coordinates_.PercentAxes && !GraphAxesInFront) AxisArrows();
    if (GraphAuxLayer) {
        if (auxLayerClearDue_ && !GraphPicture->Transparent && !GraphPicture->Empty()) {
            // Cleared and given the picture when it is read.
            Canvas& aux = GraphAuxLayer->Canvas();
            aux.Brush.SetColor(GraphMainColor);
            aux.Brush.SetStyle(BrushStyle::Solid);
            NoteAuxLayerCopy(GraphPicture->Image(), QPoint(0, 4), GraphMainColor);
        } else {
            if (auxLayerClearDue_) {
                DropAuxLayerCopy();
                ClearLayer(GraphAuxLayer.get());
            }
            CombineLayer(AuxLayer()->Canvas(), 0, 4, *GraphPicture, RasterOp::SrcCopy);
        }
    }
    auxLayerClearDue_ = false;
}

StepPacing FunctionPainter::Pace() {
    // The pace comes from the simulation control form; without it the
    // animated pass has nothing to run by and ends.
    if (!SimulationControlOpen()) throw EndOfPassBody{};
    SimulationRunning = 1;
    SetScreenCursor(CursorShape::Default);
    Sleep(SimulationDelay());   // the speed control of the simulation form
    ProcessMessages();
    if (EscapeKeyDown()) return StepPacing::LeaveCurve;
    if (SimulationEnded) return StepPacing::EndPainting;
    if (SimulationPaused) return StepPacing::Wait;
    return StepPacing::Step;
}

Branch FunctionPainter::FigureSteps(int j) {
    WindowFigureCanvas canvas(form_, axisArrowsAtFinish_, setUpStep_);
    for (const GraphTopicRecord* record : GraphTopicsAt(&FigurePlaceOf)) {
        switch (record->Figure.Paint(canvas, topics_, j)) {
        case FigureStep::Continue: break;
        case FigureStep::Finish: return Branch::Finish;
        case FigureStep::EndLoop: return Branch::EndLoop;
        case FigureStep::EndPainting: throw EndPainting{};
        case FigureStep::Capture:
            if (GraphAxesInFront) AxisArrows();
            SetScreenCursor(CursorShape::Default);
            CaptureGraphToBuffer();
            throw EndPainting{};
        }
    }
    return Branch::Continue;
}

bool FunctionPainter::CurveLoop(int pass) {
    static constexpr TColor kCurveColours[] = {clBlack, clBlue, clGreen, clPurple, clFuchsia, clNavy};
    topics_ = CurrentCurveTopics();
    const bool listSgnTopics = topics_.SgnLineCurves && GraphFormulaListMode;
    const bool termSgnTopics = topics_.SgnTermCurve && !GraphFormulaListMode;
    for (int j = 0; j < curves_; ++j) {
        const bool escape = EscapeKeyDown();
        ShowGraphArea();
        if (escape) break;
        ReuseBracketCount = 0;
        Canvas& curves = form_.OverlayCanvas();
        curves.Pen.Color = j < 6 ? kCurveColours[j] : topics_.MaroonExtraCurves ? clMaroon : clBlue;
        curves.Pen.Style = PenStyle::Solid;
        std::uint8_t dotMode = 0;
        if (listSgnTopics) {
            const bool sgn = GraphFormulaList && GraphFormulaList->at(j).contains(QStringLiteral("SGN("));
            PlotStep = sgn ? 0.2 : setUpStep_;
            dotMode = sgn ? 1 : 0;
        }
        if (termSgnTopics) {
            const bool sgn = GraphFunctionTerm.contains(QStringLiteral("SGN("));
            PlotStep = sgn ? 1.0 : setUpStep_;
            dotMode = sgn ? 1 : 0;
        }
        const Branch branch = FigureSteps(j);
        if (branch == Branch::Finish) return true;
        if (branch == Branch::EndLoop) return false;
        ApplyCurvePen(curves, j, dotMode);
        if (topics_.TopicDrawsCurves) continue;
        WindowCurveCanvas target(form_, pass == 0);
        if (PlotFunctionCurve(topics_, target, j, static_cast<std::uint8_t>(pass), dotMode, [this] { return Pace(); }) ==
            CurveEnd::EndPainting)
            throw EndPainting{};
    }
    return false;
}

void FunctionPainter::Finish() {
    if (GraphAxesInFront && axisArrowsAtFinish_) AxisArrows();
    SetScreenCursor(CursorShape::Default);
    if (TopicFormOpen) ClearCurveLayerIfDue();   // the capture may compose through it
    CaptureGraphToBuffer();
    CombinePictureIntoCurveLayer();
    form_.Scr_ZyklBewegungChangeChange(form_.Pb_PaintBox2);
}

void FunctionPainter::EndOfPass(int pass) {
    if (IntegralGraph) AxisArrows();
    if (GraphAxesInFront) AxisArrows();
    if (TopicFormOpen) ClearCurveLayerIfDue();   // the capture may compose through it
    CaptureGraphToBuffer();
    if (pass == 0) CombinePictureIntoCurveLayer();
    ClearCurveLayerIfDue();
    // The tangent window's interactive secant is drawn over the new graph.
    if (TangentNormalGraph) form_.Scr_PunkteChange(nullptr);
    if (PickersEnabled) {
        if (GraphMarginLayout) {
            form_.Scr_ZyklBewegungChangeChange(form_.Pb_PaintBox2);
        } else {
            if (Bitmap* curves = CurveLayer()) {
                BitBlt(curves->Canvas(), 0, 0, curves->Width(), curves->Height(), form_.PaintBox2Canvas(), 0, 0,
                       RasterOp::SrcCopy);
                curves->Canvas().End();
            }
            form_.MausOperation(form_.Pb_PaintBox2);
            CaptureGraphToBuffer();
        }
    }
}

void FunctionPainter::Run() {
    const int passes = RunningPointMode ? 2 : 1;
    ClearEscapeKeyState();
    for (int pass = 0; pass < passes; ++pass) {
        try {
            bool finished = false;
            {
                // The graph area is shown however the set-up and the curve
                // loop end.
                struct ShowAfterLoop {
                    FunctionPainter& painter;
                    ~ShowAfterLoop() { painter.ShowGraphArea(); }
                } show{*this};
                SetUp(pass);
                finished = CurveLoop(pass);
            }
            if (finished) {
                EndDerivedCurvePass();
                Finish();
                form_.EndPaintBoxCanvases();
                return;
            }
            // The inverse and integral functions, once all their points are known.
            if (topics_.Derived.ItemKinds)
                DrawDerivedOverlays(form_.OverlayCanvas(), topics_.Derived.InverseF, topics_.Derived.InverseG);
            SetScreenCursor(CursorShape::Default);
        } catch (const EndPainting&) {
            EndDerivedCurvePass();
            SetScreenCursor(CursorShape::Default);
            ClearCurveLayerIfDue();
            form_.EndPaintBoxCanvases();
            return;
        } catch (...) {
            // a failure ends the pass body; the layers are still composed
            SetScreenCursor(CursorShape::Default);
            if (auxLayerClearDue_) {
                DropAuxLayerCopy();
                ClearLayer(GraphAuxLayer.get());
            }
            auxLayerClearDue_ = false;
        }
        EndDerivedCurvePass();
        EndOfPass(pass);
    }
    if (RunningPointMode) ShowSimulationStage(SimulationStage::PassEnded);
    form_.EndPaintBoxCanvases();
}

// The calculation marks and the marker lines before each curve; the loop
// goes on and plots the curve over them.
FigureStep CalculationMarksStep(FigureCanvas& canvas, const CurveTopics& topics, int j) {
    DrawCalculationMarks(canvas.Curves(), topics, MarkArea{canvas.PlotBoxWidth(), canvas.PlotBoxHeight()}, j);
    return FigureStep::Continue;
}

// An interactive topic draws its figure itself: its pickers follow the view
// of this paint, and without the margin layout the end of the pass hands the
// picture to the topic redraw.
FigureStep InteractivePickersStep(FigureCanvas&, const CurveTopics&, int) {
    if (GraphMode == kModeNone || !PickersEnabled) return FigureStep::Continue;
    if (GraphMarginLayout) {
        RefreshTopicPointPickers();
        return FigureStep::Continue;
    }
    if (HandOverRefreshesPickers(GraphMode)) RefreshTopicPointPickers();
    return FigureStep::EndLoop;
}

}  // namespace

int FigurePlaceOf(const GraphTopicRecord& record) {
    return record.Figure.Paint ? record.Figure.Place : 0;
}

// The window's own steps of the figure cascade.
const GraphTopicRecord kCalculationMarksFigure{.Name = "Calculation marks of the graph window",
                                               .Figure = {20, CalculationMarksStep}};
const GraphTopicRegistration kCalculationMarksFigureRegistration{kCalculationMarksFigure};
const GraphTopicRecord kInteractivePickersFigure{.Name = "Pickers of the interactive modes",
                                                 .Figure = {170, InteractivePickersStep}};
const GraphTopicRegistration kInteractivePickersFigureRegistration{kInteractivePickersFigure};

namespace {

// The Esc polling of a paint lets pending window events run, among them a
// resize that asks for a repaint while the picture is half drawn. Such a
// request is kept and served once the running paint is done, so two paints
// never draw into the same layers at once.
inline constinit bool gPainting = false;
inline constinit bool gRepaintRequested = false;
inline constinit PaintBox* gRequestedSender = nullptr;
// Where the graph area lay at the last paint, in its window.
inline constinit QRect gLastPaintedPlace{};

}  // namespace

void PaintFunctionGraph(GraphWindow& form, PaintBox* sender) {
    if (!GraphPicture) return;
    if (gPainting) {
        gRepaintRequested = true;
        gRequestedSender = sender;
        return;
    }
    const QPointer<GraphWindow> alive(&form);
    // A refill of the graph area that is still due (after a resize or a
    // control shown) is done before drawing: run from the Esc polling, it
    // would wipe the axes and curves drawn so far. Otherwise the paint covers
    // the graph area itself, unless the area moved or changed its size since
    // the last paint, which leaves old pixels beside it.
    auto refillDue = [&form] {
        Surface* area = HostSurface(form.Pb_PaintBox1);
        const QRect place = form.Pb_PaintBox1->geometry();
        if (area && (area->RefillDue() || place != gLastPaintedPlace)) area->RefillNow();
        gLastPaintedPlace = place;
    };
    gPainting = true;
    try {
        refillDue();
        FunctionPainter(form, sender).Run();
        while (gRepaintRequested && alive && GraphPicture) {
            gRepaintRequested = false;
            refillDue();
            FunctionPainter(form, gRequestedSender ? gRequestedSender : sender).Run();
        }
    } catch (...) {
        gPainting = gRepaintRequested = false;
        throw;
    }
    gPainting = gRepaintRequested = false;
}

}  // namespace kv
