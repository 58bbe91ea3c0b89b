// The topics of the 2D graph window.
//
// How a topic plugs in: the topic defines one GraphTopicRecord in its own
// folder (GraphTopicRecords.cpp there) with what the window asks of it, and
// this file gets one declaration below and one line in each list that should
// test it. A list keeps the order in which the window has always tested its
// topics: every rule that holds overwrites what an earlier one set, so the
// last one wins, and a new line goes where its topic must win over the
// others. The caption loops over its list here; the view presets, starting
// points and painters still test the topics in their own files and move into
// the records the same way.
#include "graph2d/window/GraphTopics.h"

namespace kv {

// graph2d/modes
extern const GraphTopicRecord kAuxConstructionTopic;
extern const GraphTopicRecord kCircleTangentsTopic;
extern const GraphTopicRecord kConeSectionTopic;
extern const GraphTopicRecord kFiguresGraphicallyTopic;
extern const GraphTopicRecord kFunctionsITopic;
extern const GraphTopicRecord kInteractiveModesTopic;
extern const GraphTopicRecord kLineSlopeTopic;
extern const GraphTopicRecord kLinearCombinationTopic;
extern const GraphTopicRecord kLinesAndVectorsTopic;
extern const GraphTopicRecord kObjectConstructionTopic;
extern const GraphTopicRecord kPyramidSectionTopic;
extern const GraphTopicRecord kSineCosineTopic;
extern const GraphTopicRecord kTangentCotangentTopic;
// topics/algebra
extern const GraphTopicRecord kCramerTopic;
extern const GraphTopicRecord kDirectionFieldsTopic;
extern const GraphTopicRecord kEquationSystemTopic;
extern const GraphTopicRecord kEquationsTopic;
extern const GraphTopicRecord kFirstOrderEquationTopic;
extern const GraphTopicRecord kNewtonTopic;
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
extern const GraphTopicRecord kHypothesisTestTopic;
extern const GraphTopicRecord kLargeNumbersTopic;
extern const GraphTopicRecord kMeasuredValuesIITopic;
extern const GraphTopicRecord kMeasuredValuesTopic;
extern const GraphTopicRecord kMeasurementSeriesTopic;
extern const GraphTopicRecord kNormalDistributionTopic;
extern const GraphTopicRecord kPoissonTopic;
extern const GraphTopicRecord kRegressionTopic;

namespace {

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

}  // namespace

std::span<const GraphTopicRecord* const> CaptionTopics() {
    return kCaptionTopics;
}

}  // namespace kv
