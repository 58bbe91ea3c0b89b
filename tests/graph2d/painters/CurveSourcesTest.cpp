/*
 * Checks the numbers a plotted curve gets at one x, with topic windows stood in for by a
 * hand-built snapshot. A case stores coefficients in shared globals, marks topics open in a
 * CurveTopics, and passes both that snapshot and a preset y to FormulaListValue or
 * SingleFunctionValue. The evaluators write through y, so a start value that survives the call
 * means nothing was plotted for that step. PlanCurveValues is checked separately for whether typed
 * formulas are evaluated at all.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PainterTestState.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/base/Error.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/CramersRuleWindow.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/StochasticsCurveTopics.h"

namespace kv {

// The records whose curve values the cases run.
extern const GraphTopicRecord kFunctionsIITopic, kDerivativesTopic, kRationalFunctionsTopic, kParabolaLineTopic,
    kPolynomialDivisionTopic, kCramerTopic, kTangentNormalTopic, kNormalDistributionTopic, kFourierTopic,
    kPolynomialsITopic, kEquationsTopic, kNewtonTopic, kMeasuredValuesTopic, kRegressionTopic,
    kDistributionFunctionsTopic, kPiecewiseTopic;

namespace {

// A snapshot with the given topic windows open.
CurveTopics Opened(std::initializer_list<const GraphTopicRecord*> records) {
    CurveTopics topics;
    // SetOpen just marks a record as open. A topic that also needs settings, such as a
    // distribution page or a regression kind, gets them afterwards through Topics.Put.
    for (const GraphTopicRecord* record : records) topics.Topics.SetOpen(*record);
    return topics;
}

class CurveSourcesTest : public test::PainterStateTest {
protected:
    // The coefficients and flags are globals that outlive a case, so whatever a case assigns here
    // must be zeroed or the next one would start with it. A new case that sets another topic
    // global needs a line here, unless the base fixture resets it.
    void TearDown() override {
        DistributionValues = {};
        EquationCoefficients = {};
        NewtonValues = {};
        PolyCoefficients = {};
        RationalCoefficients = {};
        RationalTermCount = 0;
        CramerValues = {};
        CramerFirstNonzero = CramerSecondNonzero = 0;
        NormalDistValues = {};
        PainterStateTest::TearDown();
    }
    // Line j of the list is the formula of curve j, the index handed to FormulaListValue. Both
    // lists are replaced on each call, so nothing from an earlier call remains.
    static void SetList(std::initializer_list<const char*> lines, std::initializer_list<const char*> kinds = {}) {
        GraphFormulaList = std::make_unique<QStringList>();
        for (const char* line : lines) GraphFormulaList->append(QString::fromLatin1(line));
        GraphItemKinds = std::make_unique<QStringList>();
        for (const char* kind : kinds) GraphItemKinds->append(QString::fromLatin1(kind));
        GraphFormulaListMode = 1;
    }
};

TEST_F(CurveSourcesTest, GeneralPower) {
    struct Case { long double base, exponent, result; };
    // Covers the branches of a power: a negative base with whole exponents, where (-2)^-2 = 0.25,
    // 0^0 taken as 1, and fractional exponents on a positive base.
    static constexpr Case kCases[] = {{2, 10, 1024}, {-2, 3, -8}, {-2, -2, 0.25L}, {0, 3, 0}, {7, 0, 1},
                                      {0, 0, 1},     {4, 0.5L, 2}, {8, 1.0L / 3, 2}};
    for (const Case& c : kCases) {
        // Labels a failure with one number: base -2 and exponent 3 show as -197.
        SCOPED_TRACE(static_cast<double>(c.base * 100 + c.exponent));
        // Near 1024 doubles lie more than 1e-13 apart, so this tolerance demands an exact match
        // there after narrowing.
        EXPECT_NEAR(static_cast<double>(GeneralPower(c.base, c.exponent)), static_cast<double>(c.result), 1e-15);
    }
    EXPECT_THROW(GeneralPower(-8, 1.0L / 3), MathError);   // no real root through the logarithm
    EXPECT_THROW(GeneralPower(0, -1), MathError);
}

TEST_F(CurveSourcesTest, FormulaListEvaluatesLineJ) {
    SetList({"X^2", "2*X+1"});
    long double y = 999999;
    FormulaListValue({}, 0, 3, y);
    EXPECT_EQ(y, 9);
    FormulaListValue({}, 1, 3, y);
    EXPECT_EQ(y, 7);
    // The mode is set after the plain checks because it changes what curve 0 does with the very
    // same list.
    GraphMode = 67;   // curve 0 keeps its start value in this mode
    y = 999999;
    FormulaListValue({}, 0, 3, y);
    EXPECT_EQ(y, 999999);
}

// Which open topic window keeps the formulas from being evaluated: the single
// function, curve 0 of the list, and the list's further curves.
TEST_F(CurveSourcesTest, OpenTopicsHideTheFormulas) {
    struct Case {
        const char* name;
        const GraphTopicRecord* open;
        bool single, first, further;
    };
    static const Case kCases[] = {
        {"functions II", &kFunctionsIITopic, true, false, false},
        {"derivatives", &kDerivativesTopic, true, false, false},
        {"rational functions", &kRationalFunctionsTopic, true, false, false},
        {"parabola - straight line", &kParabolaLineTopic, true, false, false},
        {"polynomial functions", &kPolynomialDivisionTopic, false, false, false},
        {"linear systems", &kCramerTopic, true, false, false},
        {"tangent and normal", &kTangentNormalTopic, false, true, false},
        {"normal distribution", &kNormalDistributionTopic, false, false, false},
        {"fourier series", &kFourierTopic, true, false, false},
        {"polynomials I", &kPolynomialsITopic, true, false, false},
        {"equations", &kEquationsTopic, false, true, true},
        {"newton interpolation", &kNewtonTopic, false, true, true},
        {"measured values", &kMeasuredValuesTopic, false, true, true},
        {"regression", &kRegressionTopic, false, true, true},
        {"continuous distributions", &kDistributionFunctionsTopic, false, true, true},
        {"piecewise functions", &kPiecewiseTopic, true, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const CurveTopics topics = Opened({c.open});
        // The second argument selects the formula list. Without it the single function is planned,
        // and its answer is read from FirstFormula too.
        EXPECT_EQ(PlanCurveValues(topics, false).FirstFormula, c.single);
        const CurveValuePlan list = PlanCurveValues(topics, true);
        EXPECT_EQ(list.FirstFormula, c.first);
        EXPECT_EQ(list.FurtherFormulas, c.further);
    }
    GraphMode = 67;   // the curve family draws its first curve itself
    const CurveValuePlan family = PlanCurveValues({}, true);
    EXPECT_FALSE(family.FirstFormula);
    EXPECT_TRUE(family.FurtherFormulas);
    EXPECT_TRUE(PlanCurveValues({}, false).FirstFormula);
}

TEST_F(CurveSourcesTest, CumulativeNormalDistribution) {
    // Exact comparison, since beyond the bounds the result is a fixed 0 or 1 and no longer a
    // numeric approximation. With variance 4 and mean 3 the lower bound is -7, so -7.5 gives 0.
    EXPECT_EQ(CumulativeNormal(1, 0, -10.5L), 0);
    EXPECT_NEAR(static_cast<double>(CumulativeNormal(1, 0, 0)), 0.5, 1e-6);
    EXPECT_NEAR(static_cast<double>(CumulativeNormal(1, 0, 1)), 0.841345, 1e-5);
    EXPECT_EQ(CumulativeNormal(1, 0, 10.5L), 1);
    // Variance 4, mean 3: the bounds are 3 -+ 10.
    EXPECT_EQ(CumulativeNormal(4, 3, -7.5L), 0);
    EXPECT_NEAR(static_cast<double>(CumulativeNormal(4, 3, 3)), 0.5, 1e-6);

    SetList({"X", "X"});
    NormalDistValues = {1, 0};
    const CurveTopics topics = Opened({&kNormalDistributionTopic});
    long double y = 999999;
    FormulaListValue(topics, 0, 0, y);
    EXPECT_NEAR(static_cast<double>(y), 0.5, 1e-6);
    FormulaListValue(topics, 1, 0, y);   // further curves are the density
    EXPECT_NEAR(static_cast<double>(y), 1 / std::sqrt(2 * M_PI), 1e-12);
}

TEST_F(CurveSourcesTest, RationalCurvesNeedSeveralTerms) {
    SetList({"X1", "X6", "X7"});
    // Six numerator coefficients come first, then six for the denominator, each from x^5 down to
    // the constant. Slot 4 is therefore x, slot 9 is x^2 and slot 11 is 1; at x = 2 this gives 2 /
    // 5 = 0.4.
    RationalCoefficients = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1};   // x / (x^2 + 1)
    const CurveTopics topics = Opened({&kRationalFunctionsTopic});
    RationalTermCount = 1;
    long double y = 999999;
    FormulaListValue(topics, 0, 2, y);
    EXPECT_NEAR(static_cast<double>(y), 0.4, 1e-15);
    y = 999999;
    FormulaListValue(topics, 1, 2, y);
    EXPECT_EQ(y, 999999);
    // With several terms the further curves are drawn as well; curve 2 yields 5 at x = 2, equal to
    // the denominator 2^2 + 1.
    RationalTermCount = 3;
    FormulaListValue(topics, 2, 2, y);
    EXPECT_EQ(y, 5);

    RationalCoefficients = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};   // x / x: a zero denominator at 0
    // The preset 7 shows that y is not touched before the division fails.
    y = 7;
    EXPECT_THROW(FormulaListValue(topics, 0, 0, y), MathError);
    EXPECT_EQ(y, 7);
}

TEST_F(CurveSourcesTest, ClosedFormsOfTheSingleFunctionTopics) {
    CurveTopics topics = Opened({&kDistributionFunctionsTopic});
    // A reference, so that later changes of Page reach the evaluator through topics. It must not
    // be used once topics is assigned anew below.
    ContinuousDistributionCurves& distribution =
        topics.Topics.Put<ContinuousDistributionCurves>(kDistributionFunctionsTopic);
    distribution.Page = 5;   // chi square
    DistributionValues = {61, 1, 0};
    long double y = 999999;
    SingleFunctionValue(topics, 2, y);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(EvaluationError, 0);
    // Here a gap is reported through EvaluationError with y unchanged, not by an exception.
    y = 3;
    SingleFunctionValue(topics, -1, y);
    EXPECT_EQ(EvaluationError, 1);   // a gap left of 0
    EXPECT_EQ(y, 3);

    // At x = -2 a negative base would meet the exponent 1.5, which has no real value; no exception
    // leaves the call.
    distribution.Page = 3;   // Weibull with a broken exponent keeps the last value
    DistributionValues = {1, 1.5L, 0};
    y = 5;
    SingleFunctionValue(topics, -2, y);
    EXPECT_EQ(y, 5);

    topics = Opened({&kEquationsTopic, &kNewtonTopic});   // both open: the quintic is drawn
    EquationCoefficients = {1, 0, 0, 0, 0};
    // Six coefficients from x^5 down, here 2x + 1, so x = 3 gives 7. The lone 1 among the
    // equation's coefficients could not produce that.
    NewtonValues = {0, 0, 0, 0, 2, 1};
    SingleFunctionValue(topics, 3, y);
    EXPECT_EQ(y, 7);

    topics = Opened({&kRegressionTopic});
    topics.Topics.Put<RegressionCurves>(kRegressionTopic).Kind = 1;   // A ln x + B: no own guard, the step keeps its value
    RegressionCoefA = 2, RegressionCoefB = 1;
    y = 4;
    EXPECT_THROW(SingleFunctionValue(topics, 0, y), MathError);
    EXPECT_EQ(y, 4);
    // ln e = 1, hence 2 * 1 + 1 = 3.
    SingleFunctionValue(topics, std::exp(1.0L), y);
    EXPECT_NEAR(static_cast<double>(y), 3, 1e-15);
}

TEST_F(CurveSourcesTest, CramerLines) {
    SetList({"X", "X"});
    CramerValues = {0, 0, 2, 1, -1, 4};   // g1: 2x + 1, g2: -x + 4
    const CurveTopics topics = Opened({&kCramerTopic});
    long double y = 0;
    // With just the second flag set, curve 0 moves up to the second line: -2 + 4 = 2. Once the
    // first flag is set too, curve 0 is g1 with 2 * 2 + 1 = 5 and g2 becomes curve 1.
    CramerSecondNonzero = 1;
    FormulaListValue(topics, 0, 2, y);
    EXPECT_EQ(y, 2);   // only the second line exists
    CramerFirstNonzero = 1;
    FormulaListValue(topics, 0, 2, y);
    EXPECT_EQ(y, 5);
    FormulaListValue(topics, 1, 2, y);
    EXPECT_EQ(y, 2);
}

}  // namespace
}  // namespace kv
