#include "graph2d/painters/Illustration.h"

#include <QStringView>
#include <cstdint>

#include "graph2d/modes/Unit245.h"
#include "graph2d/modes/Unit246.h"
#include "graph2d/modes/Unit271.h"
#include "graph2d/modes/Unit279.h"
#include "graph2d/modes/Unit293.h"
#include "graph2d/modes/Unit294.h"
#include "graph2d/modes/Unit322.h"
#include "graph2d/painters/CircleMouseFigure.h"
#include "graph2d/painters/IntegrationStrips.h"
#include "graph2d/painters/MouseQuadrilateralFigure.h"
#include "graph2d/painters/MouseTriangleFigure.h"
#include "graph2d/painters/PiecewiseFigure.h"
#include "graph2d/painters/PolygonFigure.h"
#include "graph2d/painters/PolynomialsIIFigure.h"
#include "graph2d/painters/RightTriangleFigure.h"
#include "graph2d/painters/SineCosineCurves.h"
#include "graph2d/painters/TangentSecantFigure.h"
#include "graph2d/painters/VariableWidthHistogram.h"
#include "graph2d/window/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/ParameterForms.h"
#include "platform/base/NumberText.h"
#include "platform/ui/RangeControls.h"

namespace kv {

namespace {

// The theorem forms whose scroll bar "Scr_Radius" sets TopicSliderValue, in
// the order they are read: the last open one wins.
constexpr QStringView kSliderForms[] = {u"Form254", u"Form255", u"Form256", u"Form257",
                                        u"Form258", u"Form259", u"Form260", u"Form262"};

void ReadTopicSliderValue() {
    TopicSliderValue = 8.0;
    for (QStringView name : kSliderForms) {
        Form* form = ParameterFormNamed(name);
        if (!form) continue;
        if (auto* radius = form->findChild<ScrollBar*>(QStringLiteral("Scr_Radius")))
            TopicSliderValue = radius->Position() / 10.0;
    }
}

enum class BlockEnd : std::uint8_t { Continue, EndCall };

struct FigureBlock {
    bool (*runs)();                     // tests GraphMode afresh
    BlockEnd (*paint)(Canvas& layer);
};

BlockEnd RightTriangleBlock(Canvas& layer) {
    PaintRightTriangleSection(layer);
    return BlockEnd::Continue;
}

// The figure blocks in the order the painter runs them. At most one of them
// runs for a GraphMode; a block may end the whole call.
bool IsMeasuredValuesMode() { return GraphMode == kModeMeasuredValues; }

// The histogram of the class width the panel sets.
BlockEnd VariableWidthHistogramBlock(Canvas& layer) {
    PaintVariableWidthHistogram(layer);
    return BlockEnd::Continue;
}

// The polynomial through the dragged points, with what its panel switches on.
BlockEnd PolynomialsIIBlock(Canvas& layer) {
    PaintPolynomialsII(layer, CurrentPolynomialsIIOptions());
    return BlockEnd::Continue;
}

// The pieces of the piecewise function with the panel's parameter, which
// the panel's label then shows.
BlockEnd PiecewiseFunctionsBlock(Canvas& layer) {
    const QString parameter = PaintPiecewiseFunctions(layer, CurrentPiecewiseFigureOptions());
    if (Form322 && !parameter.isNull()) Form322->Label1->SetCaption(parameter);
    return BlockEnd::Continue;
}

// The regular polygon with what its panel sets; the panel's value labels
// follow the scroll bars.
BlockEnd PolygonBlock(Canvas& layer) {
    if (Form279) Form279->ShowValues();
    PaintPolygonFigure(layer, CurrentPolygonFigureOptions());
    return BlockEnd::Continue;
}

// The rectangles of the upper and lower sums with the panel's count, whose
// label follows it.
BlockEnd UpperLowerSumsBlock(Canvas& layer) {
    const SumsFigureOptions options = CurrentSumsFigureOptions();
    if (Form293) Form293->Label1->SetCaption(IntToStr(options.Rectangles.Count));
    PaintSumsFigure(layer, options);
    return BlockEnd::Continue;
}

constexpr FigureBlock kFigureBlocks[] = {
    {IsRightTriangleMode, RightTriangleBlock},
    {IsPolygonMode, PolygonBlock},
    {IsMeasuredValuesMode, VariableWidthHistogramBlock},
    {IsUpperLowerSumsMode, UpperLowerSumsBlock},
    {IsPolynomialsIIMode, PolynomialsIIBlock},
    {IsPiecewiseFunctionsMode, PiecewiseFunctionsBlock},
};

bool IsTriangleGraphically() { return GraphMode == kModeTriangleGraphically; }

// The triangle dragged with the mouse, with what its panel switches on; a
// triangle whose height shows as 0.000 ends the call after its outline.
BlockEnd MouseTriangleBlock(Canvas& layer) {
    const MouseTriangleOptions options = Form245 ? Form245->Options() : MouseTriangleOptions{};
    return PaintMouseTriangle(layer, options) ? BlockEnd::Continue : BlockEnd::EndCall;
}

// The circle with a point, a second circle or a straight line, with what its
// panel sets.
BlockEnd CircleLinePointBlock(Canvas& layer) {
    PaintCircleMouseFigure(layer, CurrentCircleLinePointOptions());
    return BlockEnd::Continue;
}

bool IsSineCosineMode() { return GraphMode == kModeSineCosineParameters; }

// The curves the panel's scroll bars set, whose value labels follow them.
BlockEnd SineCosineBlock(Canvas& layer) {
    if (!Form271) return BlockEnd::Continue;
    Form271->ShowValues();
    PaintSineCosineCurves(layer, Form271->Settings());
    return BlockEnd::Continue;
}

// The strips of the rule the panel chooses under the integration methods
// window's function, with the text block while the texts are shown.
BlockEnd IntegrationMethodsBlock(Canvas& layer) {
    PaintIntegrationMethodsFigure(layer, CurrentIntegrationMethodsOptions(), GraphShowText != 0);
    return BlockEnd::Continue;
}

// The secant through P and Q and, on request, the tangent at P.
BlockEnd TangentSecantBlock(Canvas& layer) {
    PaintTangentSecant(layer, CurrentTangentSecantOptions());
    return BlockEnd::Continue;
}

bool IsQuadrilateralGraphically() { return GraphMode == kModeQuadrilateralGraphically; }

// The quadrilateral dragged with the mouse, with what its panel switches on.
BlockEnd MouseQuadrilateralBlock(Canvas& layer) {
    PaintMouseQuadrilateral(layer, Form246 ? Form246->Options() : MouseQuadrilateralOptions{});
    return BlockEnd::Continue;
}

// The blocks drawn over the construction objects, in their order.
constexpr FigureBlock kLateFigureBlocks[] = {
    {IsCircleLinePointMode, CircleLinePointBlock},
    {IsSineCosineMode, SineCosineBlock},
    {IsIntegrationMethodsMode, IntegrationMethodsBlock},
    {IsTangentSecantMode, TangentSecantBlock},
    {IsTriangleGraphically, MouseTriangleBlock},
    {IsQuadrilateralGraphically, MouseQuadrilateralBlock},
};

}  // namespace

void PaintIllustration(QObject* Sender) {
    (void)Sender;
    if (!GraphObjectLayer) return;
    Canvas& layer = GraphObjectLayer->Canvas();
    ReadTopicSliderValue();
    for (const FigureBlock& block : kFigureBlocks) {
        if (!block.runs()) continue;
        if (block.paint(layer) == BlockEnd::EndCall) return;
    }
    // Whatever the mode, the objects of the plane construction.
    GraphObjects().Paint(layer);
    for (const FigureBlock& block : kLateFigureBlocks) {
        if (!block.runs()) continue;
        if (block.paint(layer) == BlockEnd::EndCall) return;
    }
}

}  // namespace kv
