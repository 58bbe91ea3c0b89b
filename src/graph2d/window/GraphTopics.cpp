// The topics of the 2D graph window.
//
// How a topic plugs in:
//  1. In the topic's own folder, GraphTopicRecords.cpp defines one
//     GraphTopicRecord with what the window asks of the topic: the caption
//     rule, the reader that copies the topic window's few values into the
//     view-preset snapshot and its fixed view ranges, the starting points of
//     its draggable points, the reader for the painter's per-pass snapshot,
//     its curve pens and its curve values, the reader for what the window's
//     own commands consult (WindowTopics), the windows it opens beside the
//     graph, what it hands back to its window when the graph window
//     closes, the reader for what its legend block shows (LegendTopics),
//     the reader for what the graph styles and the scaling settings dialogs
//     consult (StyleTopics) and the style swatches it repaints, its graph
//     layout items, layout example and colour examples (listed in
//     graph2d/styles GraphLayoutTopics.cpp and ExamplePresets.cpp), its help
//     page, the triangle's pickers its window sets and the simulation
//     control of an animation. The curve values are chosen once per curve:
//     the record returns the rule the plotting loop then runs at every sample
//     (CurveValueSource), so the loop asks no record per sample. Leave out
//     what the topic does not take part in. Rules test the graph state and
//     the snapshot they are given; only the readers (and the triangle
//     pickers and simulation control, which serve the window at the moment
//     it asks) touch the topic's window.
//  2. Here: one declaration below, the record in kAllTopics, and one line in
//     each list whose cascade it takes part in.
// A list keeps the order in which the window has always tested its topics:
// every rule that holds overwrites what an earlier one set, so the last one
// wins, and a new line goes where its topic must win over the others (the
// help list asks for every page that answers, in the list's order). A
// topic whose rules sit at two places of one cascade is two records. The
// window, the view presets, the painters and the legend loop over these
// lists; they name no topic window.
#include "graph2d/window/GraphTopics.h"

#include "graph2d/legends/LegendTopics.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphModes.h"
#include "graph2d/window/GraphState.h"
#include "graph2d/window/ViewMapping.h"
#include "graph2d/window/WindowTopics.h"

namespace kv {

// graph2d/modes
extern const GraphTopicRecord kAdditionSubtractionTopic;
extern const GraphTopicRecord kAuxConstructionTopic;
extern const GraphTopicRecord kCircleConicNumberModesTopic;
extern const GraphTopicRecord kCircleTangentsTopic;
extern const GraphTopicRecord kConeSectionTopic;
extern const GraphTopicRecord kCurveGrowthModesTopic;
extern const GraphTopicRecord kFiguresGraphicallyTopic;
extern const GraphTopicRecord kFunctionsITopic;
extern const GraphTopicRecord kInteractiveModesTopic;
extern const GraphTopicRecord kLineSlopeTopic;
extern const GraphTopicRecord kLinearCombinationTopic;
extern const GraphTopicRecord kLinesAndVectorsTopic;
extern const GraphTopicRecord kObjectConstructionTopic;
extern const GraphTopicRecord kPanelModesTopic;
extern const GraphTopicRecord kPyramidSectionTopic;
extern const GraphTopicRecord kRunningPointTopic;
extern const GraphTopicRecord kSineCosineTopic;
extern const GraphTopicRecord kTangentCotangentTopic;
// topics/algebra
extern const GraphTopicRecord kCramerTopic;
extern const GraphTopicRecord kDirectionFieldsTopic;
extern const GraphTopicRecord kEquationSystemTopic;
extern const GraphTopicRecord kEquationsTopic;
extern const GraphTopicRecord kFirstOrderEquationTopic;
extern const GraphTopicRecord kNewtonTopic;
extern const GraphTopicRecord kParabolaLineTopic;
extern const GraphTopicRecord kPolynomialDivisionTopic;
extern const GraphTopicRecord kPolynomialsITopic;
extern const GraphTopicRecord kRationalFunctionsTopic;
extern const GraphTopicRecord kSecondOrderEquationTopic;
// topics/calculus
extern const GraphTopicRecord kCurveDiscussionTopic;
extern const GraphTopicRecord kCurveFamilyTopic;
extern const GraphTopicRecord kDerivativesTopic;
extern const GraphTopicRecord kFourierTopic;
extern const GraphTopicRecord kFunctionsIITopic;
extern const GraphTopicRecord kHarmonicSynthesisTopic;
extern const GraphTopicRecord kIntegralTopic;
extern const GraphTopicRecord kIntegrationMethodsTopic;
extern const GraphTopicRecord kIntersectionTopic;
extern const GraphTopicRecord kParametricTopic;
extern const GraphTopicRecord kPiecewiseTopic;
extern const GraphTopicRecord kSumsTopic;
extern const GraphTopicRecord kTangentNormalTopic;
extern const GraphTopicRecord kTaylorTopic;
extern const GraphTopicRecord kZerosTopic;
// topics/conics
extern const GraphTopicRecord kAxisParallelConicsTopic;
extern const GraphTopicRecord kCircleLinePointTopic;
extern const GraphTopicRecord kMidpointConicsTopic;
// topics/geometry
extern const GraphTopicRecord kAffineMapsTopic;
extern const GraphTopicRecord kCircleAnglesTopic;
extern const GraphTopicRecord kCircleSectionTopic;
extern const GraphTopicRecord kEllipsePolygonTopic;
extern const GraphTopicRecord kGeneralTriangleTopic;
extern const GraphTopicRecord kPolygonsTopic;
extern const GraphTopicRecord kQuadrilateralsTopic;
extern const GraphTopicRecord kRightTriangleTopic;
extern const GraphTopicRecord kTriangleGraphTopic;
// topics/numbers
extern const GraphTopicRecord kDefinedPairsTopic;
extern const GraphTopicRecord kSequencesTopic;
extern const GraphTopicRecord kSeriesTopic;
// topics/stochastics
extern const GraphTopicRecord kBinomialTopic;
extern const GraphTopicRecord kDistributionFunctionsTopic;
extern const GraphTopicRecord kHypergeometricTopic;
extern const GraphTopicRecord kHypothesisTestGraphTopic;
extern const GraphTopicRecord kHypothesisTestTopic;
extern const GraphTopicRecord kLargeNumbersTopic;
extern const GraphTopicRecord kMeasuredValuesIITopic;
extern const GraphTopicRecord kMeasuredValuesTopic;
extern const GraphTopicRecord kMeasurementSeriesTopic;
extern const GraphTopicRecord kNormalDistributionTopic;
extern const GraphTopicRecord kPoissonTopic;
extern const GraphTopicRecord kRegressionTopic;

namespace {

constexpr const GraphTopicRecord* kAllTopics[] = {
    &kAdditionSubtractionTopic,
    &kAuxConstructionTopic,
    &kCircleConicNumberModesTopic,
    &kCircleTangentsTopic,
    &kConeSectionTopic,
    &kCurveGrowthModesTopic,
    &kFiguresGraphicallyTopic,
    &kFunctionsITopic,
    &kInteractiveModesTopic,
    &kLineSlopeTopic,
    &kLinearCombinationTopic,
    &kLinesAndVectorsTopic,
    &kObjectConstructionTopic,
    &kPanelModesTopic,
    &kPyramidSectionTopic,
    &kRunningPointTopic,
    &kSineCosineTopic,
    &kTangentCotangentTopic,
    &kCramerTopic,
    &kDirectionFieldsTopic,
    &kEquationSystemTopic,
    &kEquationsTopic,
    &kFirstOrderEquationTopic,
    &kNewtonTopic,
    &kParabolaLineTopic,
    &kPolynomialDivisionTopic,
    &kPolynomialsITopic,
    &kRationalFunctionsTopic,
    &kSecondOrderEquationTopic,
    &kCurveDiscussionTopic,
    &kCurveFamilyTopic,
    &kDerivativesTopic,
    &kFourierTopic,
    &kFunctionsIITopic,
    &kHarmonicSynthesisTopic,
    &kIntegralTopic,
    &kIntegrationMethodsTopic,
    &kIntersectionTopic,
    &kParametricTopic,
    &kPiecewiseTopic,
    &kSumsTopic,
    &kTangentNormalTopic,
    &kTaylorTopic,
    &kZerosTopic,
    &kAxisParallelConicsTopic,
    &kCircleLinePointTopic,
    &kMidpointConicsTopic,
    &kAffineMapsTopic,
    &kCircleAnglesTopic,
    &kCircleSectionTopic,
    &kEllipsePolygonTopic,
    &kGeneralTriangleTopic,
    &kPolygonsTopic,
    &kQuadrilateralsTopic,
    &kRightTriangleTopic,
    &kTriangleGraphTopic,
    &kDefinedPairsTopic,
    &kSequencesTopic,
    &kSeriesTopic,
    &kBinomialTopic,
    &kDistributionFunctionsTopic,
    &kHypergeometricTopic,
    &kHypothesisTestGraphTopic,
    &kHypothesisTestTopic,
    &kLargeNumbersTopic,
    &kMeasuredValuesIITopic,
    &kMeasuredValuesTopic,
    &kMeasurementSeriesTopic,
    &kNormalDistributionTopic,
    &kPoissonTopic,
    &kRegressionTopic,
};

constexpr const GraphTopicRecord* kCaptionTopics[] = {
    &kDefinedPairsTopic,
    &kInteractiveModesTopic,
    &kMeasuredValuesIITopic,
    &kPolynomialsITopic,
    &kMeasurementSeriesTopic,
    &kLargeNumbersTopic,
    &kAuxConstructionTopic,
    &kObjectConstructionTopic,
    &kLinearCombinationTopic,
    &kLinesAndVectorsTopic,
    &kTangentCotangentTopic,
    &kLineSlopeTopic,
    &kSequencesTopic,
    &kSeriesTopic,
    &kCircleAnglesTopic,
    &kFunctionsIITopic,
    &kParametricTopic,
    &kDerivativesTopic,
    &kIntegralTopic,
    &kFunctionsITopic,
    &kCurveDiscussionTopic,
    &kTangentNormalTopic,
    &kIntersectionTopic,
    &kParabolaLineTopic,
    &kZerosTopic,
    &kNewtonTopic,
    &kPolynomialDivisionTopic,
    &kCramerTopic,
    &kFourierTopic,
    &kHarmonicSynthesisTopic,
    &kTaylorTopic,
    &kFirstOrderEquationTopic,
    &kSecondOrderEquationTopic,
    &kEquationSystemTopic,
    &kRightTriangleTopic,
    &kGeneralTriangleTopic,
    &kEllipsePolygonTopic,
    &kCircleSectionTopic,
    &kQuadrilateralsTopic,
    &kTriangleGraphTopic,
    &kFiguresGraphicallyTopic,
    &kCircleLinePointTopic,
    &kCircleTangentsTopic,
    &kMidpointConicsTopic,
    &kAxisParallelConicsTopic,
    &kRationalFunctionsTopic,
    &kPolygonsTopic,
    &kAffineMapsTopic,
    &kConeSectionTopic,
    &kPyramidSectionTopic,
    &kSineCosineTopic,
    &kDirectionFieldsTopic,
    &kEquationsTopic,
    &kSumsTopic,
    &kIntegrationMethodsTopic,
    &kMeasuredValuesTopic,
    &kBinomialTopic,
    &kPoissonTopic,
    &kHypergeometricTopic,
    &kHypothesisTestTopic,
    &kNormalDistributionTopic,
    &kRegressionTopic,
    &kDistributionFunctionsTopic,
    &kCurveFamilyTopic,
    &kPiecewiseTopic,
    &kCircleTangentsTopic,
};

// The view presets at creation, before the plot size is known.
constexpr const GraphTopicRecord* kCreationViewTopics[] = {
    &kBinomialTopic,
    &kPoissonTopic,
    &kHypergeometricTopic,
    &kHypothesisTestTopic,
    &kNormalDistributionTopic,
    &kPolynomialDivisionTopic,
    &kMeasuredValuesTopic,
    &kObjectConstructionTopic,
    &kLargeNumbersTopic,
    &kInteractiveModesTopic,
    &kHypothesisTestGraphTopic,
    &kAffineMapsTopic,
    &kSumsTopic,
    &kFourierTopic,
    &kRationalFunctionsTopic,
    &kCircleAnglesTopic,
    &kLineSlopeTopic,
    &kTangentNormalTopic,
    &kAdditionSubtractionTopic,
};

// The view presets at creation once the plot size is known.
constexpr const GraphTopicRecord* kCreationSectionViewTopics[] = {
    &kConeSectionTopic,
    &kPyramidSectionTopic,
    &kTangentCotangentTopic,
};

// The view presets of the reset command, after the default range.
constexpr const GraphTopicRecord* kResetViewTopics[] = {
    &kConeSectionTopic,
    &kPyramidSectionTopic,
    &kBinomialTopic,
    &kPoissonTopic,
    &kHypergeometricTopic,
    &kHypothesisTestTopic,
    &kNormalDistributionTopic,
    &kCircleAnglesTopic,
    &kLineSlopeTopic,
    &kTangentNormalTopic,
    &kInteractiveModesTopic,
    &kObjectConstructionTopic,
    &kMeasuredValuesTopic,
    &kAffineMapsTopic,
    &kLargeNumbersTopic,
    &kPolynomialDivisionTopic,
    &kHypothesisTestGraphTopic,
    &kIntegralTopic,
};

// The curve pens, from the integral graphs to the regression.
constexpr const GraphTopicRecord* kCurvePenTopics[] = {
    &kIntegralTopic,
    &kIntersectionTopic,
    &kTangentNormalTopic,
    &kCurveFamilyTopic,
    &kEquationsTopic,
    &kPiecewiseTopic,
    &kPolynomialDivisionTopic,
    &kDerivativesTopic,
    &kPolynomialsITopic,
    &kRationalFunctionsTopic,
    &kFunctionsIITopic,
    &kSumsTopic,
    &kNewtonTopic,
    &kFunctionsITopic,
    &kParabolaLineTopic,
    &kZerosTopic,
    &kCramerTopic,
    &kMeasuredValuesTopic,
    &kNormalDistributionTopic,
    &kDistributionFunctionsTopic,
    &kRegressionTopic,
};

// The starting points of the draggable points. A topic sets them only for its
// own modes, so no two rules hold at once.
constexpr const GraphTopicRecord* kStartingPointTopics[] = {
    &kInteractiveModesTopic,
    &kFiguresGraphicallyTopic,
    &kCircleTangentsTopic,
    &kFunctionsITopic,
    &kAffineMapsTopic,
    &kPiecewiseTopic,
    &kIntegralTopic,
};

// The curve values: the single function's rules, then the formula list's,
// each in the order they have always overwritten one another.
constexpr const GraphTopicRecord* kCurveValueTopics[] = {
    &kEquationsTopic,
    &kDistributionFunctionsTopic,
    &kNewtonTopic,
    &kMeasuredValuesTopic,
    &kRegressionTopic,
    &kPolynomialsITopic,
    &kFourierTopic,
    &kNormalDistributionTopic,
    &kTangentNormalTopic,
    &kCramerTopic,
    &kPolynomialDivisionTopic,
    &kParabolaLineTopic,
    &kRationalFunctionsTopic,
    &kFunctionsIITopic,
    &kDerivativesTopic,
};

// The help pages: every topic on show asks for its page, in this order.
constexpr const GraphTopicRecord* kHelpTopics[] = {
    &kFunctionsITopic,
    &kFunctionsIITopic,
    &kParametricTopic,
    &kIntegralTopic,
    &kDerivativesTopic,
    &kParabolaLineTopic,
    &kPolynomialDivisionTopic,
    &kSequencesTopic,
    &kGeneralTriangleTopic,
    &kEllipsePolygonTopic,
    &kCircleAnglesTopic,
    &kAffineMapsTopic,
    &kTriangleGraphTopic,
    &kSineCosineTopic,
    &kFiguresGraphicallyTopic,
    &kCircleLinePointTopic,
    &kIntersectionTopic,
    &kCramerTopic,
    &kMeasurementSeriesTopic,
    &kBinomialTopic,
    &kPoissonTopic,
    &kHypergeometricTopic,
    &kRegressionTopic,
    &kObjectConstructionTopic,
    &kAuxConstructionTopic,
    &kPiecewiseTopic,
    &kCurveFamilyTopic,
    &kRationalFunctionsTopic,
    &kNewtonTopic,
    &kTangentNormalTopic,
    &kFourierTopic,
    &kSumsTopic,
    &kZerosTopic,
    &kRightTriangleTopic,
    &kCircleSectionTopic,
    &kQuadrilateralsTopic,
    &kPolygonsTopic,
    &kConeSectionTopic,
    &kPyramidSectionTopic,
    &kMidpointConicsTopic,
    &kAxisParallelConicsTopic,
    &kEquationsTopic,
    &kFirstOrderEquationTopic,
    &kSecondOrderEquationTopic,
    &kEquationSystemTopic,
    &kMeasuredValuesTopic,
    &kNormalDistributionTopic,
    &kDefinedPairsTopic,
    &kLinearCombinationTopic,
    &kDistributionFunctionsTopic,
    &kSeriesTopic,
    &kDirectionFieldsTopic,
    &kIntegrationMethodsTopic,
    &kHypothesisTestTopic,
    &kLargeNumbersTopic,
    &kLinesAndVectorsTopic,
    &kInteractiveModesTopic,
    &kLineSlopeTopic,
    &kTangentCotangentTopic,
    &kCircleConicNumberModesTopic,
    &kMeasuredValuesIITopic,
    &kCurveGrowthModesTopic,
    &kPolynomialsITopic,
    &kPanelModesTopic,
    &kTaylorTopic,
};

// The triangle's pickers: the right-angled triangle's window wins over the
// general one's.
constexpr const GraphTopicRecord* kTrianglePickerTopics[] = {
    &kGeneralTriangleTopic,
    &kRightTriangleTopic,
};

// The simulation controls of the running-point animation.
constexpr const GraphTopicRecord* kSimulationTopics[] = {
    &kRunningPointTopic,
};

// The lists go to the window's loops (GraphTopicCascades.cpp) when the
// library is loaded: the loops are widget-free code, and only this file
// names the records, which are defined with the topic windows.
[[maybe_unused]] const bool kListsHandedOver = [] {
    SetGraphTopicLists({kAllTopics, kCaptionTopics, kCreationViewTopics, kCreationSectionViewTopics, kResetViewTopics,
                        kCurvePenTopics, kStartingPointTopics, kCurveValueTopics, kHelpTopics, kTrianglePickerTopics,
                        kSimulationTopics});
    return true;
}();

}  // namespace

}  // namespace kv
