// The redraw of the graph window's topic picture: the layers are cleared,
// the topic-point pickers drawn, and the function picture, the object layer
// and the legend combined by AND into the picture on the screen.
#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/formula/FormulaState.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/state/CompositeLayer.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/PickerPainters.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/window/WindowTopics.h"
#include "platform/base/Rounding.h"
#include "platform/gfx/CanvasWrites.h"

namespace kv {

namespace {

void Fill(Bitmap& bitmap) {
    FillWithBrush(bitmap.Canvas(), bitmap.Width(), bitmap.Height(), GraphMainColor);
}

// Where a layer was drawn on since it was filled with one colour, as its
// canvas noted it: the next clearing fills only that part again, and an AND
// of the layer is only that part. The pixels' key tells whether anything
// wrote on the layer since.
struct SeenDrawing {
    const Bitmap* Layer = nullptr;
    qint64 Key = 0;
    TColor Colour = clWhite;
    QRect Drawn;
};
SeenDrawing gSeenDrawing;

// Notes where the layer, filled with colour before, was drawn on since.
void NoteDrawing(const Bitmap& layer, TColor colour, const QRect& drawn) {
    gSeenDrawing = SeenDrawing{&layer, layer.Image().cacheKey(), colour, drawn};
}

// The rectangle outside which every pixel of the layer has the colour it
// was last filled with: empty when it is still blank, all of it when that
// is not known.
QRect DrawnSinceFill(const Bitmap& layer, TColor colour) {
    if (layer.FilledWith(colour)) return {};
    const SeenDrawing& seen = gSeenDrawing;
    if (seen.Layer == &layer && seen.Colour == colour && !layer.Empty() && seen.Key == layer.Image().cacheKey())
        return seen.Drawn;
    return QRect(0, 0, layer.Width(), layer.Height());
}

// A layer in the background colour since its last fill, but for what was
// drawn on it since, gets only that part filled again; the brush is left as
// a whole fill leaves it.
void FillDrawnPart(Bitmap& bitmap) {
    const QRect drawn = DrawnSinceFill(bitmap, GraphMainColor);
    if (drawn == QRect(0, 0, bitmap.Width(), bitmap.Height())) {
        Fill(bitmap);
    } else {
        Canvas& canvas = bitmap.Canvas();
        canvas.Brush.SetColor(GraphMainColor);
        canvas.Brush.SetStyle(BrushStyle::Solid);
        if (drawn.isEmpty()) return;
        canvas.FillSolid(drawn.left(), drawn.top(), drawn.right() + 1, drawn.bottom() + 1, GraphMainColor);
    }
    bitmap.NoteFilledWith(GraphMainColor);
}

// An AND with white pixels changes nothing: of a layer filled white, only
// what was drawn on it since is combined.
void AndUnlessWhite(Canvas& target, int x, int y, const Bitmap& layer) {
    if (layer.Empty()) return;
    const QRect drawn = layer.Transparent ? layer.Image().rect() : DrawnSinceFill(layer, clWhite);
    if (drawn.isEmpty()) return;
    if (drawn == layer.Image().rect()) {
        CombineLayer(target, x, y, layer, RasterOp::SrcAnd);
        return;
    }
    const QImage& pixels = layer.Image();
    const QImage part(pixels.constScanLine(drawn.top()) + drawn.left() * 4, drawn.width(), drawn.height(),
                      pixels.bytesPerLine(), QImage::Format_RGB32);
    target.CombineImage(x + drawn.left(), y + drawn.top(), part, RasterOp::SrcAnd);
}

// The first steps of both redraws: a working picture of the plot box's size
// and the topic, text and object layers, all in the background colour. The
// working picture is cleared by StartWorkingPicture, together with the
// curve layer that comes into it first.
Bitmap& ClearTopicLayers(GraphWindow& form) {
    if (!form.RedrawPicture) form.RedrawPicture = std::make_unique<Bitmap>();
    Bitmap& working = *form.RedrawPicture;
    working.SetSize(std::max(1, form.Pb_PaintBox2->Width()), std::max(1, form.Pb_PaintBox2->Height()));
    for (Bitmap* layer : {TopicLayer.get(), TextLayer.get()}) {
        if (!layer) continue;
        layer->SetSize(std::max(1, PaintBoxWidth), std::max(1, PaintBoxHeight));
        FillDrawnPart(*layer);
    }
    if (GraphObjectLayer) {
        Canvas& objects = GraphObjectLayer->Canvas();
        if (objects.Brush.Style() == BrushStyle::Solid) {
            const TColor colour = objects.Brush.Color();
            if (!GraphObjectLayer->FilledWith(colour)) {
                objects.FillSolid(0, 0, GraphObjectLayer->Width(), GraphObjectLayer->Height(), colour);
                GraphObjectLayer->NoteFilledWith(colour);
            }
        } else
            objects.FillRect(0, 0, GraphObjectLayer->Width(), GraphObjectLayer->Height());
        objects.Pen.Color = clBlack;
        objects.Pen.Style = PenStyle::Solid;
        objects.Brush.SetColor(GraphMainColor);
    }
    return working;
}

void ResetObjectLayerPens() {
    if (!GraphObjectLayer) return;
    Canvas& objects = GraphObjectLayer->Canvas();
    objects.Brush.SetColor(GraphMainColor);
    objects.Pen.Width = 1;
    objects.Pen.Color = clBlack;
}

constexpr QPoint kShown(0, 4);  // where the whole picture goes on the graph area

// Where the working picture goes in the whole picture: the plot box's place.
QPoint PlotBoxPlace(const GraphWindow& form) {
    const PaintBox* box2 = form.Pb_PaintBox2;
    return QPoint(box2->Left() - PaintBoxReserve2, box2->Top() - PaintBoxReserve - 28);
}

// Whether the region of the picture still on the screen (see
// UnchangedScreenCopy) spans the picture's whole width, so that only the
// rows above and below it and what changed inside it need showing.
bool SpansThePicture(const QRect& onScreen, const QImage& picture) {
    return !onScreen.isEmpty() && onScreen.left() <= 0 && onScreen.right() >= picture.width() - 1;
}

// Shows the picture's rows above and below the region still on the screen.
void ShowRowsAround(Canvas& screen, const QRect& onScreen) {
    const Canvas& from = GraphPicture->Canvas();
    const int width = GraphPicture->Width(), height = GraphPicture->Height();
    for (const QRect& part : {QRect(0, 0, width, onScreen.top()),
                              QRect(0, onScreen.bottom() + 1, width, height - onScreen.bottom() - 1)}) {
        if (!part.isEmpty())
            BitBlt(screen, part.left() + kShown.x(), part.top() + kShown.y(), part.width(), part.height(), from,
                   part.left(), part.top(), RasterOp::SrcCopy);
    }
}

// The working picture into the whole picture at the plot box's place, and
// the whole picture onto the graph area.
void ShowWorkingPicture(GraphWindow& form, const Bitmap& working) {
    if (!GraphPicture) return;
    const QPoint place = PlotBoxPlace(form);
    // Where the picture was just taken from the screen at the place it is
    // shown again, those pixels are on the screen already.
    const QImage& picture = GraphPicture->Image();
    const QRect onScreen = GraphPicture->Transparent ? QRect()
                                                     : UnchangedScreenCopy(&picture, form.PaintBox1Canvas(), kShown);
    CombineLayer(GraphPicture->Canvas(), place.x(), place.y(), working, RasterOp::SrcCopy);
    Canvas& screen = form.PaintBox1Canvas();
    if (!SpansThePicture(onScreen, picture)) {
        CombineLayer(screen, kShown.x(), kShown.y(), *GraphPicture, RasterOp::SrcCopy);
    } else {
        // The rows above and below that region, and the working picture.
        ShowRowsAround(screen, onScreen);
        const QRect part = QRect(place, working.Image().size()) & onScreen;
        if (!part.isEmpty())
            BitBlt(screen, part.left() + kShown.x(), part.top() + kShown.y(), part.width(), part.height(),
                   GraphPicture->Canvas(), part.left(), part.top(), RasterOp::SrcCopy);
    }
    GraphPictureScreenCopy = ScreenCopy{};
    form.EndPaintBoxCanvases();
}

// Whether the curve layer holds the whole picture, margin and all, rather
// than a copy of the plot box. Only a paint with the pickers on and without
// the margin layout copies the plot box into it; every other paint ANDs the
// whole picture into it, and taking that from (0, 0) would show the plot 45
// pixels right of its scales.
bool CurveLayerHasMargin(bool marginLayout) {
    return marginLayout || !PickersEnabled;
}

// Where the curve layer's corner lies in the working picture.
QPoint CurveLayerOffset(bool marginLayout) {
    return CurveLayerHasMargin(marginLayout) ? QPoint(-45, 4) : QPoint(0, 0);
}

// The working picture cleared to the background colour and the curve layer
// combined into it by AND. An opaque curve layer is combined in the same
// pass as the clearing, so the part it covers is written once.
void StartWorkingPicture(Bitmap& working, bool marginLayout) {
    const QPoint at = CurveLayerOffset(marginLayout);
    const int x = at.x(), y = at.y();
    Canvas& canvas = working.Canvas();
    CurveLayer();   // parts of it kept aside are put back before it is read
    if (!GraphCurveLayer || GraphCurveLayer->Empty() || GraphCurveLayer->Transparent) {
        Fill(working);
        if (GraphCurveLayer) CombineLayer(canvas, x, y, *GraphCurveLayer, RasterOp::SrcAnd);
        return;
    }
    canvas.Brush.SetColor(GraphMainColor);
    canvas.Brush.SetStyle(BrushStyle::Solid);
    canvas.FillAndCombine(0, 0, working.Width(), working.Height(), GraphMainColor, x, y, GraphCurveLayer->Image(),
                          RasterOp::SrcAnd);
}

// The working picture into the composite picture's corner. Onto a composite
// still due to be cleared whole, the copy is noted with the clearing and
// made when the composite is read.
void CopyIntoComposite(const Bitmap& working) {
    if (!GraphComposite) return;
    const std::optional<TColor> clearing = CompositeClearDue();
    if (clearing && !working.Transparent && !working.Empty()) {
        NoteCompositeCopy(working.Image(), working.Image().rect(), QPoint(0, 0), *clearing);
        return;
    }
    CombineLayer(Composite()->Canvas(), 0, 0, working, RasterOp::SrcCopy);
}

// A layer the redraw combines into the working picture by AND, at an offset.
struct LayerAnd {
    const Bitmap* Layer;
    QPoint At;
};

// The working picture is the picture's own plot box part, given the layers,
// when the background is white and the curve layer shares the picture's
// pixels and is taken from where the working picture goes back. The layers
// are then combined straight into the picture, and only the parts they
// change are shown again. Returns false, having changed nothing, otherwise.
bool ComposeIntoPicture(GraphWindow& form, const Bitmap& working, bool curveMargin, std::span<const LayerAnd> layers,
                        bool toComposite) {
    if (GraphMainColor != clWhite || !GraphPicture || !GraphCurveLayer || GraphPicture->Empty() ||
        GraphPicture->Transparent || GraphCurveLayer->Transparent)
        return false;
    const Bitmap& whole = *GraphPicture;
    const QImage& picture = whole.Image();
    if (GraphCurveLayer->Image().cacheKey() != picture.cacheKey() || CurveLayerPatchesDue()) return false;
    const QPoint place = PlotBoxPlace(form);
    if (place != -CurveLayerOffset(curveMargin)) return false;
    // The part of the working picture that lies on the picture; the rest of
    // it is background, and no layer may draw there.
    const QRect plot = QRect(place, QSize(working.Width(), working.Height())) & picture.rect();
    std::vector<std::pair<const LayerAnd*, QRect>> drawn;   // picture coordinates
    for (const LayerAnd& layer : layers) {
        if (layer.Layer->Empty()) continue;
        if (layer.Layer->Transparent) return false;
        const QRect part = DrawnSinceFill(*layer.Layer, clWhite);
        if (part.isEmpty()) continue;
        const QRect target = part.translated(place + layer.At);
        if (!plot.contains(target)) return false;
        drawn.emplace_back(&layer, target);
    }
    if (toComposite && !CompositeClearDue()) return false;

    const QRect onScreen = UnchangedScreenCopy(&picture, form.PaintBox1Canvas(), kShown);
    // The curve layer keeps its pixels of the parts written aside and lets go
    // of the shared ones, so that the picture is written in place.
    LayerPatches kept;
    for (const auto& [layer, target] : drawn) kept.emplace_back(target.topLeft(), picture.copy(target));
    const bool share = !kept.empty();
    if (share) GraphCurveLayer->Assign(QImage());
    Canvas& into = GraphPicture->Canvas();
    for (const auto& [layer, target] : drawn) {
        const QImage& pixels = layer->Layer->Image();
        const QPoint from = target.topLeft() - place - layer->At;
        const QImage part(pixels.constScanLine(from.y()) + from.x() * 4, target.width(), target.height(),
                          pixels.bytesPerLine(), QImage::Format_RGB32);
        into.CombineImage(target.left(), target.top(), part, RasterOp::SrcAnd);
    }
    if (share) {
        into.End();
        GraphCurveLayer->ShareImage(*GraphPicture);
        NoteCurveLayerPatches(std::move(kept));
    }
    if (toComposite) NoteCompositeCopy(GraphPicture->Image(), plot, plot.topLeft() - place, clWhite);
    Canvas& screen = form.PaintBox1Canvas();
    if (!SpansThePicture(onScreen, GraphPicture->Image())) {
        CombineLayer(screen, kShown.x(), kShown.y(), *GraphPicture, RasterOp::SrcCopy);
    } else {
        ShowRowsAround(screen, onScreen);
        for (const auto& [layer, target] : drawn) {
            const QRect part = target & onScreen;
            if (!part.isEmpty())
                BitBlt(screen, part.left() + kShown.x(), part.top() + kShown.y(), part.width(), part.height(),
                       GraphPicture->Canvas(), part.left(), part.top(), RasterOp::SrcCopy);
        }
    }
    GraphPictureScreenCopy = ScreenCopy{};
    form.EndPaintBoxCanvases();
    return true;
}

// The end of both redraws: the curve layer and the layers combined into the
// working picture, which goes to the plot box (without the margin layout),
// the composite picture and, through the whole picture, the graph area.
void ComposeRedraw(GraphWindow& form, Bitmap& working, bool curveMargin, std::span<const LayerAnd> layers, bool toPlotBox,
                   bool toComposite) {
    if (!toPlotBox && ComposeIntoPicture(form, working, curveMargin, layers, toComposite)) return;
    StartWorkingPicture(working, curveMargin);
    for (const LayerAnd& layer : layers) AndUnlessWhite(working.Canvas(), layer.At.x(), layer.At.y(), *layer.Layer);
    if (toPlotBox) {
        CombineLayer(form.PaintBox2Canvas(), 0, 0, working, RasterOp::SrcCopy);
        form.EndPaintBoxCanvases();
    }
    if (toComposite) CopyIntoComposite(working);
    ShowWorkingPicture(form, working);
}

// The legend painted on the text layer, which is combined from x = 45.
std::optional<LayerAnd> Legend(bool shown) {
    if (!shown || !TextLayer) return {};
    const bool blank = TextLayer->FilledWith(GraphMainColor);
    Canvas& canvas = TextLayer->Canvas();
    StartNotingWrites(canvas);
    PaintLegend(canvas);
    const QRect drawn = StopNotingWrites(canvas);
    if (blank) NoteDrawing(*TextLayer, GraphMainColor, drawn);
    return LayerAnd{TextLayer.get(), QPoint(-45, 0)};
}

// Whether the construction objects' pickers are drawn: while they are shown,
// and neither the construction with auxiliary lines, a parametric curve nor
// a window that takes the picker commands away (the parametric functions;
// the conic sections without a graph mode) is on.
bool ObjectPickersShown() {
    return PickersVisible && !AuxConstructionMode && !ParametricCurveMode && !CurrentWindowTopics().NoPickerCommands;
}

// What the topic redraw draws on the cleared layers before it composes them:
// the curve illustrations, then the pickers of the topic points and of the
// construction objects on the object layer. Both redraws call this, so a
// topic figure belongs here, not in MausOperation's composition.
void DrawTopicFigures() {
    PaintCurveIllustrations();
    for (int k = 1; k <= PointCount && k < static_cast<int>(PointPickers.size()); ++k) DrawPickerOutline(PointPickers[k]);
    if (ObjectPickersShown()) GraphObjects().DrawPickers();
    ResetObjectLayerPens();
}

}  // namespace

void GraphWindow::MausOperation(QObject* Sender) {
    Bitmap& working = ClearTopicLayers(*this);
    PaintIllustration(Sender);
    DrawTopicFigures();
    std::vector<LayerAnd> layers;
    if (GraphObjectLayer) layers.push_back({GraphObjectLayer.get(), QPoint(0, 0)});
    if (const auto legend = Legend(GraphShowText && (GraphMode == kModeNone || GraphMode == kModeFunctionValues)))
        layers.push_back(*legend);
    static constexpr std::uint8_t kCompositeModes[] = {
        kModeNone, kModeCycloids, kModeHypocycloid, kModeEpicycloid, kModeSineCosineParameters,
        kModeLogarithmicFunction, kModeBinomialDistribution, kModePoissonDistribution,
        kModeHypergeometricDistribution, kModeMeasuredValues, kModeUpperLowerSums, kModeTriangleGraphically,
        kModeQuadrilateralGraphically, kModeTangentSecant, kModeFunctionParameters, kModeFunctionValues,
        kModePiecewiseFunctions, kModeIntegration};
    const bool toComposite =
        std::find(std::begin(kCompositeModes), std::end(kCompositeModes), GraphMode) != std::end(kCompositeModes);
    ComposeRedraw(*this, working, GraphMarginLayout != 0, layers, false, toComposite);
}

void GraphWindow::Scr_PunkteChange(QObject* Sender) {
    (void)Sender;
    ReuseBracketCount = 0;
    Scr_ZyklBewegungChangeChange(Pb_PaintBox2);
}

void GraphWindow::Scr_ZyklBewegungChangeChange(QObject* Sender) {
    Bitmap& working = ClearTopicLayers(*this);
    // The figure of the mode and, in most modes, the topic picture. The
    // topic picture's layers are composed below once more, into the same
    // places, so only its drawing is done here and its composition left to
    // this redraw.
    static constexpr std::uint8_t kFigureAndTopicModes[] = {
        kModeCycloids, kModeHypocycloid, kModeEpicycloid, kModeCircleVectorForm, kModeParabolaLine,
        kModeMeasuredValues, kModeIntegrationMethods, kModeUpperLowerSums, kModeCircleLinePoint, kModeTangentSecant,
        kModeLineIntersection, kModeLinePoint, kModeInterest, kModeSquareRoots, kModeDecimalFraction,
        kModeComplexRoots, kModeComplexFormats, kModePolynomialsII, kModeConicMidpointLine, kModeConicMidpoint,
        kModeConicAxisParallel, kModeCircleCoordinates, kModeLogisticEquationI, kModeLogisticEquationII,
        kModeCircleTangents, kModeFunctionValues, kModePlaneMotions, kModeAffineMaps, kModeVectorAddition};
    static constexpr std::uint8_t kTopicOnlyModes[] = {
        kModeNone, kModeLineSlopeIntercept, kModeLinePointSlope, kModeLineTwoPoint, kModeRectangleShearing,
        kModeCircleAngles, kModeTriangleGraphically, kModeQuadrilateralGraphically, kModeFunctionParameters,
        kModePiecewiseFunctions, kModeIntegration};
    static constexpr std::uint8_t kFigureOnlyModes[] = {
        kModeSineCosineParameters, kModeLogarithmicFunction, kModeIrrationalNumbers, kModeAdditionSubtraction,
        kModeBinomialDistribution, kModePoissonDistribution, kModeHypergeometricDistribution,
        kModeNormalDistribution};
    auto is = [](std::uint8_t mode, std::span<const std::uint8_t> modes) {
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    };
    if (is(GraphMode, kFigureAndTopicModes)) {
        PaintIllustration(Sender);
        DrawTopicFigures();
    } else if (GraphMode == kModeBellCurve) {
        for (int twice = 0; twice < 2; ++twice) {
            PaintIllustration(Sender);
            DrawTopicFigures();
        }
    } else if (GraphMode == kModeConicSections) {
        PaintIllustration(Sender);
        DrawTopicFigures();
        DrawTopicFigures();
    } else if (is(GraphMode, kTopicOnlyModes)) {
        // The topic redraw alone still draws what the illustration painter
        // draws in every mode: the construction objects.
        PaintIllustration(Sender);
        DrawTopicFigures();
    } else if (is(GraphMode, kFigureOnlyModes)) {
        PaintIllustration(Sender);
    }
    ResetObjectLayerPens();
    std::vector<LayerAnd> layers;
    if (GraphObjectLayer) layers.push_back({GraphObjectLayer.get(), QPoint(0, 0)});
    if (GraphShowText && TopicLayer) layers.push_back({TopicLayer.get(), QPoint(0, 0)});
    if (const auto legend =
            Legend(GraphShowText && GraphMode != kModeTriangleGraphically && GraphMode != kModeQuadrilateralGraphically))
        layers.push_back(*legend);
    ComposeRedraw(*this, working, GraphMarginLayout || CurrentWindowTopics().CurvesWithMargin, layers, !GraphMarginLayout, true);
}

}  // namespace kv

namespace kv {

namespace {

// The running point: a red dot of diameter 6 with a black outline.
void DrawRunningPoint(Canvas& layer, long double px, long double py) {
    layer.Pen.Color = clBlack;
    layer.Pen.Style = PenStyle::Solid;
    layer.Pen.Width = 1;
    layer.Brush.SetStyle(BrushStyle::Solid);
    layer.Brush.SetColor(clRed);
    layer.Ellipse(static_cast<int>(Round(px + 3)), static_cast<int>(Round(py - 3)), static_cast<int>(Round(px - 3)),
                  static_cast<int>(Round(py + 3)));
}

}  // namespace

void GraphWindow::ShowRunningPointFrame(const RunningPointStep& step) {
    if (!GraphObjectLayer) return;
    Canvas& layer = GraphObjectLayer->Canvas();
    FillWithBrush(layer, GraphObjectLayer->Width(), GraphObjectLayer->Height(), GraphMainColor);
    GraphObjectLayer->NoteFilledWith(GraphMainColor);
    DrawRunningPoint(layer, step.PixelX, step.PixelY);
    DrawRunningPointTopics(layer, step);
    layer.Brush.SetStyle(BrushStyle::Solid);
    layer.Brush.SetColor(GraphMainColor);
    layer.Pen.Color = clBlack;
    layer.Pen.Width = 1;
    if (!RedrawPicture) RedrawPicture = std::make_unique<Bitmap>();
    Bitmap& working = *RedrawPicture;
    working.SetSize(std::max(1, Pb_PaintBox2->Width()), std::max(1, Pb_PaintBox2->Height()));
    const LayerAnd layers[] = {{GraphObjectLayer.get(), QPoint(0, 0)}};
    ComposeRedraw(*this, working, GraphMarginLayout || CurrentWindowTopics().CurvesWithMargin, layers, false, false);
}

}  // namespace kv
