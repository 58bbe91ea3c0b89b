#include "GraphTestState.h"

#include "graph2d/window/GraphState.h"
#include "topics/calculus/CalculusGraphState.h"
#include "topics/stochastics/StochasticsGraphState.h"

namespace kv::test {

void ResetGraphState() {
    ViewXMin = ViewXMax = ViewYMin = ViewYMax = 0;
    ViewScaleX = ViewScaleY = ViewYTop = ViewOriginX = ViewOriginY = ViewXRange = ViewYRange = 0;
    PlotWidth = PlotHeight = PlotBottomPixel = PaintBoxWidth = PaintBoxHeight = 0;
    PaintBoxReserve = 20;
    PaintBoxReserve2 = 0;
    GraphTopOffset = 0;
    SavedViewXMin = SavedViewXMax = SavedViewYMin = SavedViewYMax = SavedXMin = SavedYMin = 0;
    GridStepX = GridStepY = 0;
    StartViewXMin = StartViewXMax = StartViewYMin = StartViewYMax = 0;
    LinearScaling = AxisResolutionMode = TopicLayout = MouseZoomExact = GraphStepWidth = 0;
    SnapRange = 0;
    GraphMode = TopicFormOpen = TopicRedrawByMausOperation = ParametricCurveMode = 0;
    ConicSectionMode = PyramidSectionMode = SineCosineMode = TangentCotangentMode = LineSlopeMode = 0;
    LinesAndVectorsMode = LinearCombinationMode = LargeNumbersMode = 0;
    ObjectConstructionMode = AuxConstructionMode = AuxObjectsMode = ConstructionExample = 0;
    ExampleRunning = ExampleGraphView = ExampleViewFlag = ExampleWithObjectFile = ExampleLoadsObjects = 0;
    ExampleFileLoaded = GraphLayoutApplied = LayoutLinearScaling = GraphShowText = GraphShowValues = 0;
    PickersEnabled = ConicSectionVariant = IntegralGraph = TriangleGraph = 0;
    AffineMapPlot = CircleLinePointGraph = PolygonGraph = DerivativeOrder = GraphFormulaListMode = 0;
    GraphFunctionTerm.clear();
    GraphFormulaList.reset();
    GraphItemList.reset();
    GraphItemKinds.reset();
    ShowDensity = HypothesisTestGraph = RegressionGraph = 0;
    RegressionCoefA = RegressionCoefB = 0;
    TangentNormalGraph = RunningPointMode = RunningPointExample = 0;
}

}  // namespace kv::test
