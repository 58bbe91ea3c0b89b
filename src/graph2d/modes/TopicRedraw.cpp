// The redraw of the graph window's topic picture: the layers are cleared,
// the topic-point pickers drawn, and the function picture, the object layer
// and the legend combined by AND into the picture on the screen.
#include <algorithm>
#include <memory>
#include <span>

#include "graph2d/legends/LegendPainter.h"
#include "graph2d/painters/Illustration.h"
#include "graph2d/painters/LayerCombine.h"
#include "graph2d/window/GraphAppearance.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/GraphWorkState.h"
#include "graph2d/window/TopicPoints.h"
#include "graph2d/window/Unit2.h"
#include "graph2d/window/WindowTopics.h"

namespace kv {

namespace {

void Fill(Bitmap& bitmap) {
    FillWithBrush(bitmap.Canvas(), bitmap.Width(), bitmap.Height(), GraphMainColor);
}

// A layer still in the background colour since its last fill needs no new
// fill; only the brush is set as the fill leaves it.
void FillUnlessBlank(Bitmap& bitmap) {
    if (bitmap.FilledWith(GraphMainColor)) {
        bitmap.Canvas().Brush.SetColor(GraphMainColor);
        bitmap.Canvas().Brush.SetStyle(BrushStyle::Solid);
        return;
    }
    Fill(bitmap);
    bitmap.NoteFilledWith(GraphMainColor);
}

// An AND with a layer that is white all over changes nothing.
void AndUnlessWhite(Canvas& target, int x, int y, const Bitmap& layer) {
    if (!layer.FilledWith(clWhite)) CombineLayer(target, x, y, layer, RasterOp::SrcAnd);
}

// The first steps of both redraws: a working picture of the plot box's size
// and the topic, text and object layers, all in the background colour. The
// working picture is cleared by StartWorkingPicture, together with the
// curve layer that comes into it first.
Bitmap& ClearTopicLayers(TForm2& form) {
    if (!form.RedrawPicture) form.RedrawPicture = std::make_unique<Bitmap>();
    Bitmap& working = *form.RedrawPicture;
    working.SetSize(std::max(1, form.Pb_PaintBox2->Width()), std::max(1, form.Pb_PaintBox2->Height()));
    for (Bitmap* layer : {TopicLayer.get(), TextLayer.get()}) {
        if (!layer) continue;
        layer->SetSize(std::max(1, PaintBoxWidth), std::max(1, PaintBoxHeight));
        FillUnlessBlank(*layer);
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

// The outline square of a topic point on the object layer.
void DrawPickerOutline(QPoint point) {
    if (!GraphObjectLayer) return;
    Canvas& objects = GraphObjectLayer->Canvas();
    objects.Pen.Width = 1;
    objects.Pen.Color = clBlack;
    objects.Pen.Style = PenStyle::Solid;
    objects.Brush.SetStyle(BrushStyle::Clear);
    if (ShowAllPickers) {
        const int r = SnapRange;
        objects.Rectangle(point.x() - r, point.y() - r, point.x() + r, point.y() + r);
    }
}

// The legend on the text layer, combined from x = 45 into the working picture.
void ComposeLegend(Canvas& working) {
    if (!TextLayer) return;
    PaintLegend(TextLayer->Canvas());
    AndUnlessWhite(working, -45, 0, *TextLayer);
}

// The working picture into the whole picture at the plot box's place, and
// the whole picture onto the graph area.
void ShowWorkingPicture(TForm2& form, const Bitmap& working) {
    if (!GraphPicture) return;
    const PaintBox* box2 = form.Pb_PaintBox2;
    const QPoint place(box2->Left() - PaintBoxReserve2, box2->Top() - PaintBoxReserve - 28);
    constexpr QPoint kShown(0, 4);  // where the whole picture goes on the graph area
    // Where the picture was just taken from the screen at the place it is
    // shown again, those pixels are on the screen already.
    const QImage& picture = GraphPicture->Image();
    const QRect onScreen = GraphPicture->Transparent ? QRect()
                                                     : UnchangedScreenCopy(&picture, form.PaintBox1Canvas(), kShown);
    CombineLayer(GraphPicture->Canvas(), place.x(), place.y(), working, RasterOp::SrcCopy);
    Canvas& screen = form.PaintBox1Canvas();
    if (onScreen.isEmpty() || onScreen.left() > 0 || onScreen.right() < picture.width() - 1) {
        CombineLayer(screen, kShown.x(), kShown.y(), *GraphPicture, RasterOp::SrcCopy);
    } else {
        // The rows above and below that region, and the working picture.
        const Canvas& from = GraphPicture->Canvas();
        auto show = [&](const QRect& part) {
            if (!part.isEmpty())
                BitBlt(screen, part.left() + kShown.x(), part.top() + kShown.y(), part.width(), part.height(), from,
                       part.left(), part.top(), RasterOp::SrcCopy);
        };
        const int width = picture.width();
        show(QRect(0, 0, width, onScreen.top()));
        show(QRect(0, onScreen.bottom() + 1, width, picture.height() - onScreen.bottom() - 1));
        show(QRect(place, working.Image().size()) & onScreen);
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

// The working picture cleared to the background colour and the curve layer
// combined into it by AND. An opaque curve layer is combined in the same
// pass as the clearing, so the part it covers is written once.
void StartWorkingPicture(Bitmap& working, bool marginLayout) {
    const bool withMargin = CurveLayerHasMargin(marginLayout);
    const int x = withMargin ? -45 : 0, y = withMargin ? 4 : 0;
    Canvas& canvas = working.Canvas();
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

void AndObjectLayer(Canvas& working) {
    if (GraphObjectLayer) AndUnlessWhite(working, 0, 0, *GraphObjectLayer);
}

// What the topic redraw draws on the cleared layers before it composes them:
// the pickers of the topic points on the object layer. Both redraws call
// this, so a topic figure belongs here, not in MausOperation's composition.
void DrawTopicFigures() {
    for (int k = 1; k <= PointCount && k < static_cast<int>(PointPickers.size()); ++k) DrawPickerOutline(PointPickers[k]);
    ResetObjectLayerPens();
}

}  // namespace

void TForm2::MausOperation(QObject* Sender) {
    Bitmap& working = ClearTopicLayers(*this);
    PaintIllustration(Sender);
    DrawTopicFigures();
    StartWorkingPicture(working, GraphMarginLayout != 0);
    Canvas& canvas = working.Canvas();
    AndObjectLayer(canvas);
    if (GraphShowText && (GraphMode == kModeNone || GraphMode == kModeFunctionValues)) ComposeLegend(canvas);
    static constexpr std::uint8_t kCompositeModes[] = {
        kModeNone, kModeCycloids, kModeHypocycloid, kModeEpicycloid, kModeSineCosineParameters,
        kModeLogarithmicFunction, kModeBinomialDistribution, kModePoissonDistribution,
        kModeHypergeometricDistribution, kModeMeasuredValues, kModeUpperLowerSums, kModeTriangleGraphically,
        kModeQuadrilateralGraphically, kModeTangentSecant, kModeFunctionParameters, kModeFunctionValues,
        kModePiecewiseFunctions, kModeIntegration};
    for (std::uint8_t mode : kCompositeModes) {
        if (GraphMode == mode && GraphComposite) CombineLayer(GraphComposite->Canvas(), 0, 0, working, RasterOp::SrcCopy);
    }
    ShowWorkingPicture(*this, working);
}

void TForm2::Scr_ZyklBewegungChangeChange(QObject* Sender) {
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
    StartWorkingPicture(working, GraphMarginLayout || CurrentWindowTopics().DistributionOpen);
    Canvas& canvas = working.Canvas();
    AndObjectLayer(canvas);
    if (GraphShowText && TopicLayer) AndUnlessWhite(canvas, 0, 0, *TopicLayer);
    if (GraphShowText && GraphMode != kModeTriangleGraphically && GraphMode != kModeQuadrilateralGraphically)
        ComposeLegend(canvas);
    if (!GraphMarginLayout) {
        CombineLayer(PaintBox2Canvas(), 0, 0, working, RasterOp::SrcCopy);
        EndPaintBoxCanvases();
    }
    if (GraphComposite) CombineLayer(GraphComposite->Canvas(), 0, 0, working, RasterOp::SrcCopy);
    ShowWorkingPicture(*this, working);
}

}  // namespace kv
