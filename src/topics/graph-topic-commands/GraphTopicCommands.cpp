#include "topics/graph-topic-commands/GraphTopicCommands.h"
#include "topics/graph-topic-frame/TopicFormSteps.h"

#include <QStringList>
#include <cstdint>
#include <memory>

#include "core/formula/FormulaState.h"
#include "core/messages/TopicStatus.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/window/GraphObjects.h"
#include "graph2d/window/GraphWindow.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/conics/MidpointConicWindow.h"
#include "topics/conics/AxisParallelConicWindow.h"
#include "topics/conics/CircleLinePointWindow.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MoreControls.h"

namespace kv {

namespace {

// The start of an interactive graph topic: its mode and the style record
// mode + 52, the redraw through the topic redraw, texts shown, the item "0"
// (or the topic's items) and the formula "(X)" handed over; the window runs
// modally. The pickers are given up when the window closes: a topic opened
// next that has none (the panel topics, which then take their start
// vectors from the panel's edits) must not find them set.
// The figure topics drawn with the mouse keep the redraw switch and the
// text block as they were.
struct TopicStart {
    std::uint8_t style;           // GraphStyleIndex
    bool setsRedraw = true;       // TopicRedrawByMausOperation := 1 and GraphShowText := 1
    QStringList items = {QStringLiteral("0")};   // GraphItemList
    // The topic window behind the graph, created hidden before the window
    // opens and released after it closes.
    void (*createAuxiliary)() = nullptr;
    void (*releaseAuxiliary)() = nullptr;
    // With setsRedraw: TopicRedrawByMausOperation := 0 instead, the window's
    // own redraws then going through the topic redraw.
    bool topicRedraw = false;
    // The discrete distributions: their bar shift to -0.5, LinearScaling and
    // ShowDensity to 0 once the scaling is chosen; GraphStyleIndex to 0 at the end.
    double* distributionBarShift = nullptr;
    // A number topic that leaves ExampleRunning as it stands.
    bool keepsExample = false;
    // A figure whose axes have no common unit (years and money): never the
    // square plot of the same unit on both axes.
    bool ownUnits = false;
    // The formula list handed over; empty: "(X)" alone.
    QStringList formulas{};
};

void SetGraphTopic(std::uint8_t mode, const QString& status, TopicStart start) {
    if (!start.keepsExample) ExampleRunning = 0;
    TopicFormOpen = 1;
    PickersEnabled = 1;
    GraphMode = mode;
    GraphStyleIndex = start.style;
    if (start.setsRedraw) {
        TopicRedrawByMausOperation = start.topicRedraw ? 0 : 1;
        GraphShowText = 1;
    }
    SetLinearScalingForGraph();
    if (start.ownUnits) LinearScaling = 0;
    if (start.distributionBarShift) {
        *start.distributionBarShift = -0.5;
        LinearScaling = 0;
        ShowDensity = 0;
    }
    ShowTopicStatus(status);
    if (start.createAuxiliary) start.createAuxiliary();
    GraphItemList = std::make_unique<QStringList>(start.items);
    CreateFormIfNeeded(gGraphWindow);
    GraphFormulaListMode = 1;
    GraphFormulaList = std::make_unique<QStringList>(
        start.formulas.isEmpty() ? QStringList{TopicStartFormula()} : start.formulas);
    RadianMode = 1;
    ShowFormModal(gGraphWindow, 1);
    GraphItemList.reset();
    GraphFormulaList.reset();
    ShowTopicStatus(QString());
    GraphObjects().ClearAll(false);
    if (start.distributionBarShift) GraphStyleIndex = 0;
    PickersEnabled = 0;
    if (start.releaseAuxiliary) start.releaseAuxiliary();
}

void SetGraphTopic(std::uint8_t mode, const QString& status) {
    SetGraphTopic(mode, status, {static_cast<std::uint8_t>(mode + 52)});
}

constexpr std::uint8_t kStyleTriangleGraphically = 23;
constexpr std::uint8_t kStyleQuadrilateralGraphically = 24;

}  // namespace

void RunCircleLinePointGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeCircleLinePoint + 52)};
    start.items = {QStringLiteral("0"), QStringLiteral("3")};
    start.createAuxiliary = CreateForm97Hidden;
    start.releaseAuxiliary = ReleaseForm97;
    SetGraphTopic(kModeCircleLinePoint, QStringLiteral(" Circle - Straight line - Point"), start);
}

namespace {

// The conic windows behind the graph start on the parametric ellipse (the
// window with midpoint formula also with its line through two points).
void ShowParametricEllipse(QWidget* window) {
    auto* pages = window->findChild<PageControl*>(QStringLiteral("PageControl1"));
    auto* page = window->findChild<TabSheet*>(QStringLiteral("TabSheet4"));
    if (pages && page) pages->SetActivePage(page);
}

void CreateForm104OnItsEllipse() {
    CreateFormIfNeeded(gMidpointConicWindow);
    ShowParametricEllipse(gMidpointConicWindow);
    if (auto* twoPoints = gMidpointConicWindow->findChild<RadioButton*>(QStringLiteral("Rb_Zweipkt"))) twoPoints->SetChecked(true);
}

void CreateForm185OnItsEllipse() {
    CreateForm185Hidden();
    ShowParametricEllipse(gAxisParallelConicWindow);
}

}  // namespace

void RunMidpointLineConicsMouseGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeConicMidpointLine + 52)};
    ConicSectionVariant = 0;
    start.createAuxiliary = CreateForm104OnItsEllipse;
    start.releaseAuxiliary = ReleaseForm104;
    SetGraphTopic(kModeConicMidpointLine, QStringLiteral(" Conic sections with midpoint formula - Straight line"), start);
}

void RunMidpointConicsMouseGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeConicMidpoint + 52)};
    ConicSectionVariant = 1;
    start.createAuxiliary = CreateForm104OnItsEllipse;
    start.releaseAuxiliary = ReleaseForm104;
    start.formulas = {QStringLiteral("(X)"), QStringLiteral("(1)")};
    SetGraphTopic(kModeConicMidpoint, QStringLiteral(" Conic sections with midpoint formula"), start);
}

void RunAxisParallelConicsMouseGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeConicAxisParallel + 52)};
    ConicSectionVariant = 2;
    start.createAuxiliary = CreateForm185OnItsEllipse;
    start.releaseAuxiliary = ReleaseForm185;
    SetGraphTopic(kModeConicAxisParallel, QStringLiteral(" Conic sections in axis-parallel position"), start);
}

void RunConicSectionsMouseGraph(MainWindow&) {
    SetGraphTopic(kModeConicSections, QStringLiteral(" Conic sections"));
}

void RunPolygonGraph(MainWindow&) {
    SetGraphTopic(kModePolygons, QStringLiteral(" Polygon"));
}

void RunPolynomialsIIGraph(MainWindow&) {
    SetGraphTopic(kModePolynomialsII, QStringLiteral(" Polynomials II"));
}

void RunSineCosineGraph(MainWindow&) {
    SetGraphTopic(kModeSineCosineParameters, QStringLiteral(" Parameters Sine-Cosine"));
}

void RunThalesGraph(MainWindow&) {
    SetGraphTopic(kModeThales, QStringLiteral(" Thales's theorem"));
}

void RunHeightFormulaGraph(MainWindow&) {
    SetGraphTopic(kModeHeightFormula, QStringLiteral(" Height formula"));
}

void RunTriangleGraph(MainWindow&) {
    SetGraphTopic(kModeTriangleGraphically, QStringLiteral(" Triangle"), {kStyleTriangleGraphically, false});
}

void RunQuadrilateralGraph(MainWindow&) {
    SetGraphTopic(kModeQuadrilateralGraphically, QStringLiteral(" Quadrilateral"),
                  {kStyleQuadrilateralGraphically, false, {QStringLiteral("0"), QStringLiteral("1")}});
}

namespace {

// What a construction leaves when its window has closed: the topic opened
// next starts as after the program's start, without the construction's
// style record (whose print and text commands are off), pickers, mode,
// example or example view.
void EndConstruction(std::uint8_t example) {
    GraphStyleIndex = 0;
    PickersEnabled = 0;
    if (example != 0) {
        ExampleRunning = 0;
        ExampleViewFlag = 0;
    }
}

// "Construction with objects" and its examples: an example loads its
// drawing when the graph window is created; examples 2 and 3 also take the
// example view of the axes.
void RunObjectConstruction(std::uint8_t example) {
    TopicFormOpen = 0;
    PickersEnabled = 1;
    GraphMarginLayout = 0;
    GraphMode = kModeObjectConstruction;
    ConstructionExample = 0;
    ExampleViewFlag = 0;
    if (example != 0) {
        ConstructionExample = example;
        ExampleRunning = 1;
        if (example >= 2) ExampleViewFlag = 1;
    }
    GraphStyleIndex = kStyleObjectConstruction;
    TopicRedrawByMausOperation = 0;
    GraphShowText = 0;
    SetLinearScalingForGraph();
    AuxObjectsMode = 0;
    ObjectConstructionMode = 1;
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    GraphFormulaListMode = 0;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    ShowTopicStatus(QString());
    GraphObjects().ClearAll(false);
    ConstructionExample = 0;
    GraphItemList.reset();
    AuxObjectsMode = 0;
    ObjectConstructionMode = 0;
    GraphMode = kModeNone;
    EndConstruction(example);
}

// "Construction with objects and auxiliary lines" and its three examples
// (1 to 3, loaded as the object files "Example1.obm" to "Example3.obm").
// The construction objects stay after the window closes.
void RunAuxConstruction(std::uint8_t example) {
    PickersEnabled = 1;
    GraphMarginLayout = 1;
    ConstructionExample = 0;
    GraphStyleIndex = kStyleAuxConstruction;
    if (example != 0) {
        ConstructionExample = static_cast<std::uint8_t>(example + 3);
        ExampleRunning = 1;
        if (example == 3) ExampleViewFlag = 1;
    }
    GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    SetLinearScalingForGraph();
    GraphFormulaListMode = 0;
    AuxConstructionMode = 1;
    AuxObjectsMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    AuxConstructionMode = 0;
    AuxObjectsMode = 0;
    GraphItemList.reset();
    ConstructionExample = 0;
    ShowTopicStatus(QString());
    GraphMarginLayout = 0;
    EndConstruction(example);
}

}  // namespace

void RunAuxConstructionGraph(MainWindow&) { RunAuxConstruction(0); }
void RunAuxConstructionExample1Graph(MainWindow&) { RunAuxConstruction(1); }
void RunAuxConstructionExample2Graph(MainWindow&) { RunAuxConstruction(2); }
void RunAuxConstructionExample3Graph(MainWindow&) { RunAuxConstruction(3); }

void RunObjectConstructionGraph(MainWindow&) { RunObjectConstruction(0); }
void RunConstructionExample1Graph(MainWindow&) { RunObjectConstruction(1); }
void RunConstructionExample2Graph(MainWindow&) { RunObjectConstruction(2); }
void RunConstructionExample3Graph(MainWindow&) { RunObjectConstruction(3); }

void RunCircleTangentsGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeCircleTangents + 52)};
    start.createAuxiliary = CreateForm97Hidden;
    start.releaseAuxiliary = ReleaseForm97;
    SetGraphTopic(kModeCircleTangents, QStringLiteral(" Circles - Tangents"), start);
}

void RunCircleCoordinatesGraph(MainWindow&) {
    SetGraphTopic(kModeCircleCoordinates, QStringLiteral(" Circle coordinates"));
}

void RunLineSlopeInterceptGraph(MainWindow&) {
    SetGraphTopic(kModeLineSlopeIntercept, QStringLiteral(" Straight line - Slope intersection form "));
}

void RunLinePointSlopeGraph(MainWindow&) {
    SetGraphTopic(kModeLinePointSlope, QStringLiteral(" Straight line - Point slope form"));
}

void RunLineTwoPointGraph(MainWindow&) {
    SetGraphTopic(kModeLineTwoPoint, QStringLiteral(" Straight line - Two-Point-Form"));
}

void RunLinePerpendicularGraph(MainWindow&) {
    SetGraphTopic(kModeLinePerpendicularForm, QStringLiteral(" Straight line - Perpendicular form"));
}

void RunVectorialRelationGraph(MainWindow&) {
    SetGraphTopic(kModeVectorialRelation, QStringLiteral(" Vectorial relation"));
}

void RunCircleVectorFormGraph(MainWindow&) {
    SetGraphTopic(kModeCircleVectorForm, QStringLiteral(" Circle in vector form"));
}

void RunTangentCotangentGraph(MainWindow&) {
    ExampleRunning = 0;
    TangentCotangentMode = 1;
    TopicFormOpen = 1;
    ShowTopicStatus(QStringLiteral(" Tangent - Cotangent graphically"));
    GraphFormulaListMode = 0;
    LinearScaling = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    GraphObjects().ClearAll(false);
    ShowTopicStatus(QString());
    TangentCotangentMode = 0;
}

namespace {

// A panel topic drawn by the graph window's panel painter: its flag is set
// while the graph window runs modally, the construction objects are cleared
// afterwards.
void RunPanelTopic(std::uint8_t& flag) {
    ExampleRunning = 0;
    TopicFormOpen = 1;
    GraphFormulaListMode = 0;
    flag = 1;
    LinearScaling = 1;
    CreateFormIfNeeded(gGraphWindow);
    ShowFormModal(gGraphWindow, 1);
    flag = 0;
    GraphObjects().ClearAll(false);
    ShowTopicStatus(QString());
}

}  // namespace

void RunLinearCombinationGraph(MainWindow&) { RunPanelTopic(LinearCombinationMode); }

void RunLinesAndVectorsGraph(MainWindow&) { RunPanelTopic(LinesAndVectorsMode); }

void RunLineSlopeGraph(MainWindow&) { RunPanelTopic(LineSlopeMode); }

void RunSineCosineConstructionGraph(MainWindow&) {
    ExampleRunning = 0;
    ShowTopicStatus(QStringLiteral(" Sine - Cosine graphically"));
    SineCosineMode = 1;
    SetLinearScalingForGraph();
    GraphFormulaListMode = 0;
    CreateFormIfNeeded(gGraphWindow);
    gGraphWindow->Scroll_1->SetPosition(45);
    gGraphWindow->Pan_Trigon->Show();
    ShowFormModal(gGraphWindow, 1);
    SineCosineMode = 0;
    ResetLinearScalingAfterGraph();
    ShowTopicStatus(QString());
    GraphObjects().ClearAll(false);
}

void RunInteriorAnglesGraph(MainWindow&) {
    SetGraphTopic(kModeTriangleAngles, QStringLiteral(" Interior angles of a triangle"));
}

void RunAnglesAndParallelsGraph(MainWindow&) {
    SetGraphTopic(kModeAnglesAndParallels, QStringLiteral(" Angles and parallels"));
}

void RunArbelosGraph(MainWindow&) {
    SetGraphTopic(kModeArbelos, QStringLiteral(" Arbelos theorem"));
}

void RunArchimedesCirclesGraph(MainWindow&) {
    SetGraphTopic(kModeArchimedeanCircles, QStringLiteral(" Archimedes circles"));
}

void RunLuneGraph(MainWindow&) {
    SetGraphTopic(kModeLuneOfHippocrates, QStringLiteral(" Lune of Hippocrates"));
}

void RunSoddyCirclesGraph(MainWindow&) {
    SetGraphTopic(kModeSoddyCircles, QStringLiteral(" Soddy circles"));
}

void RunPythagorasGraph(MainWindow&) {
    SetGraphTopic(kModePythagoras, QStringLiteral(" Theorem of Pythagoras"));
}

void RunEuclidGraph(MainWindow&) {
    SetGraphTopic(kModeEuclid, QStringLiteral(" Euclid's theorem"));
}

void RunCircleAnglesGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeCircleAngles + 52)};
    start.topicRedraw = true;
    SetGraphTopic(kModeCircleAngles, QStringLiteral(" Angles in a circle"), start);
}

void RunEllipseGraph(MainWindow&) {
    SetGraphTopic(kModeEllipse, QStringLiteral(" Ellipse"));
}

void RunLogarithmGraph(MainWindow&) {
    SetGraphTopic(kModeLogarithmicFunction, QStringLiteral(" Logarithmic functions"));
}

void RunComplexFormatsGraph(MainWindow&) {
    SetGraphTopic(kModeComplexFormats, QStringLiteral(" Display formats of complex numbers"));
}

void RunLogisticEquationIGraph(MainWindow&) {
    SetGraphTopic(kModeLogisticEquationI, QStringLiteral(" Logistic equation I"));
}

void RunLogisticEquationIIGraph(MainWindow&) {
    SetGraphTopic(kModeLogisticEquationII, QStringLiteral(" Logistic equation II"));
}

void RunVectorAdditionGraph(MainWindow&) {
    SetGraphTopic(kModeVectorAddition, QStringLiteral(" 2D-Vector addition"));
}

void RunResultantGraph(MainWindow&) {
    SetGraphTopic(kModeResultant, QStringLiteral(" Resultant"));
}

void RunParabolaThreePointsGraph(MainWindow&) {
    SetGraphTopic(kModeParabolaThreePoints, QStringLiteral(" Parabola through three points"));
}

void RunNormalDistributionGraph(MainWindow&) {
    SetGraphTopic(kModeNormalDistribution, QStringLiteral(" Normal distribution"));
}

void RunBellCurveGraph(MainWindow&) {
    SetGraphTopic(kModeBellCurve, QStringLiteral(" Bell-shaped curve "));
}

// The charts of the discrete distributions: their style records 34 to 36, no
// topic redraw switch of their own.
void RunBinomialChartGraph(MainWindow&) {
    TopicStart start{34};
    start.topicRedraw = true;
    start.distributionBarShift = &BinomialBarShift;
    SetGraphTopic(kModeBinomialDistribution, QStringLiteral(" Binomial distribution - Graphical analysis"), start);
}

void RunPoissonChartGraph(MainWindow&) {
    TopicStart start{35};
    start.topicRedraw = true;
    start.distributionBarShift = &PoissonBarShift;
    SetGraphTopic(kModePoissonDistribution, QStringLiteral(" Poisson distribution - Graphical analysis"), start);
}

void RunHypergeometricChartGraph(MainWindow&) {
    TopicStart start{36};
    start.topicRedraw = true;
    start.distributionBarShift = &HypergeometricBarShift;
    SetGraphTopic(kModeHypergeometricDistribution,
                  QStringLiteral(" Hypergeometric distribution - Graphical analysis"), start);
}

void RunCycloidGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeCycloids + 52)};
    start.topicRedraw = true;
    start.items = {QStringLiteral("0"), QStringLiteral("1")};
    SetGraphTopic(kModeCycloids, QStringLiteral(" Cycloid"), start);
}

void RunHypocycloidGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeHypocycloid + 52)};
    start.topicRedraw = true;
    start.items = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    SetGraphTopic(kModeHypocycloid, QStringLiteral(" Hypocycloid"), start);
}

void RunPlaneMotionsGraph(MainWindow&) {
    TopicStart start{22};
    start.items = {QStringLiteral("1")};
    SetGraphTopic(kModePlaneMotions, QStringLiteral(" Translation in the plane"), start);
}

// The style record is the affine maps windows' own, whose auxiliary line pen
// the figure draws with.
void RunAffineMapsMouseGraph(MainWindow&) {
    TopicStart start{kStyleAffineMaps};
    start.items = {QStringLiteral("1")};
    SetGraphTopic(kModeAffineMaps, QStringLiteral(" Affine maps"), start);
}

// The "Parabola - Straight line" window behind the straight line topics:
// created hidden before the graph opens, released after it closes.
namespace {

void CreateForm80Hidden() {
    CreateFormIfNeeded(gParabolaLineWindow);
}

void ReleaseForm80() {
    if (!gParabolaLineWindow) return;
    ParabolaLineWindow* form = gParabolaLineWindow;
    gParabolaLineWindow = nullptr;
    form->Release();
}

}  // namespace

void RunLinePointGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeLinePoint + 52)};
    start.createAuxiliary = CreateForm80Hidden;
    start.releaseAuxiliary = ReleaseForm80;
    SetGraphTopic(kModeLinePoint, QStringLiteral(" Straight line - Point"), start);
}

void RunLineIntersectionGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeLineIntersection + 52)};
    start.createAuxiliary = CreateForm80Hidden;
    start.releaseAuxiliary = ReleaseForm80;
    SetGraphTopic(kModeLineIntersection, QStringLiteral(" Straight line - Intersection of two straight lines"), start);
}

void RunParabolaLineMouseGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeParabolaLine + 52)};
    start.items = {QStringLiteral("0"), QStringLiteral("1")};
    start.createAuxiliary = CreateForm80Hidden;
    start.releaseAuxiliary = ReleaseForm80;
    SetGraphTopic(kModeParabolaLine, QStringLiteral(" Parabola - Straight line"), start);
}

void RunIrrationalNumbersGraph(MainWindow&) {
    SetGraphTopic(kModeIrrationalNumbers, QStringLiteral(" Irrational numbers"));
}

void RunAdditionSubtractionGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeAdditionSubtraction + 52)};
    start.keepsExample = true;
    SetGraphTopic(kModeAdditionSubtraction, QStringLiteral(" Addition - Subtraction"), start);
}

void RunRootsOfUnityGraph(MainWindow&) {
    SetGraphTopic(kModeComplexRoots, QStringLiteral(" Complex numbers - Primitive root"));
}

void RunInterestGraph(MainWindow&) {
    TopicStart start{static_cast<std::uint8_t>(kModeInterest + 52)};
    start.keepsExample = true;
    start.ownUnits = true;
    SetGraphTopic(kModeInterest, QStringLiteral(" Interest calculation graphically"), start);
}

void RunSquareRootsGraph(MainWindow&) {
    SetGraphTopic(kModeSquareRoots, QStringLiteral(" Square roots"));
}

void RunDecimalFractionGraph(MainWindow&) {
    SetGraphTopic(kModeDecimalFraction, QStringLiteral(" Decimal fraction"));
}

}  // namespace kv
