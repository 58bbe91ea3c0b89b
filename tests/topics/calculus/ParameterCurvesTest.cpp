// Curves in parameter form: how the parameter steps through its range, the
// points of parametric and polar curves and of their derivative, the gaps of
// a curve and the marks at multiples of pi.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/formula/FormulaState.h"
#include "platform/base/Error.h"
#include "support/TestHooks.h"
#include "topics/calculus/ParameterCurves.h"

namespace kv {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

std::vector<long double> Steps(long double from, long double to, int resolution) {
    std::vector<long double> values;
    ParameterStepper steps(from, to, resolution);
    while (const auto t = steps.Next()) values.push_back(*t);
    return values;
}

TEST(ParameterCurves, TheParameterStepsInGrowingStepsUntilItReachesTheEnd) {
    // -pi .. pi at 360 segments per 4 pi: N = 360, D = 4 pi / 360.
    ParameterStepper stepper(-kPi, kPi, 360);
    EXPECT_DOUBLE_EQ(static_cast<double>(stepper.N()), 360);
    EXPECT_NEAR(static_cast<double>(stepper.D()), static_cast<double>(4 * kPi / 360), 1e-15);
    const std::vector<long double> t = Steps(-kPi, kPi, 360);
    ASSERT_EQ(t.size(), 361u);   // steps 0 .. 360; step 360 passes pi
    EXPECT_EQ(t[0], -kPi);
    EXPECT_NEAR(static_cast<double>(t[1] - t[0]), static_cast<double>(4 * kPi / 360 / 360), 1e-15);
    EXPECT_LT(t[359], kPi);
    EXPECT_GT(t[360], kPi);
    EXPECT_NEAR(static_cast<double>(t[359] - t[358]), 0.035, 0.001);

    // A range with an end at 0 starts just beside it.
    EXPECT_EQ(Steps(WithoutZeroEnd(0), 2 * kPi, 360).front(), 1E-8L);
    EXPECT_EQ(WithoutZeroEnd(-2), -2);

    // -1 .. 2 gives N = 360 (3 + 2 pi) / (4 pi) = 265.9: step 265 stays below
    // 2, and the point after it is drawn at exactly 2.
    const std::vector<long double> odd = Steps(-1, 2, 360);
    ASSERT_EQ(odd.size(), 267u);
    EXPECT_LT(odd[265], 2);
    EXPECT_EQ(odd[266], 2);

    // A start that is not below the end draws nothing.
    EXPECT_TRUE(Steps(1, 1, 360).empty());
    EXPECT_TRUE(Steps(2, -2, 1440).empty());
    // The resolution sets the number of steps over the same range.
    EXPECT_EQ(Steps(-kPi, kPi, 180).size(), 181u);
    EXPECT_EQ(Steps(-kPi, kPi, 2880).size(), 2881u);
}

TEST(ParameterCurves, PointsOfParametricAndPolarCurvesAndTheirSlopes) {
    RadianMode = 1;
    const struct {
        const char* name;
        QStringList formulas;
        bool polar, derivative;
        long double t;
        double x, y, tolerance;
    } cases[] = {
        {"circle", {"COS(K)", "SIN(K)"}, false, false, kPi / 3, 0.5, std::sqrt(3.0) / 2, 1e-9},
        // dy/dx = cos t / -sin t, by forward differences of 0.005.
        {"slope of the circle", {"COS(K)", "SIN(K)"}, false, true, kPi / 3, 0.5, -1 / std::sqrt(3.0), 5e-3},
        {"parabola x = k, y = k^2", {"K", "K^2"}, false, true, 1.5, 1.5, 3.005, 1e-8},
        {"unit circle in polar form", {"(1)", ""}, true, false, kPi / 4, std::sqrt(0.5), std::sqrt(0.5), 1e-9},
        // r = w: r' = 1, slope (sin 1 + cos 1) / (cos 1 - sin 1).
        {"spiral", {"(K)", ""}, true, true, 1, std::cos(1.0), (std::sin(1.0) + std::cos(1.0)) / (std::cos(1.0) - std::sin(1.0)),
         1e-9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CurvePoint p = EvaluateCurvePoint(c.formulas, c.polar, c.derivative, c.t);
        EXPECT_TRUE(p.Valid);
        EXPECT_NEAR(static_cast<double>(p.X), c.x, c.tolerance);
        EXPECT_NEAR(static_cast<double>(p.Y), c.y, c.tolerance);
    }
    // A point the formula does not define is no valid point; a vertical
    // tangent of the derivative is a fault of the division.
    EXPECT_FALSE(EvaluateCurvePoint({"K", "1/K"}, false, false, 0).Valid);
    EXPECT_TRUE(EvaluateCurvePoint({"K", "1/K"}, false, false, 0.5).Valid);
    EXPECT_THROW(EvaluateCurvePoint({"0", "K"}, false, true, 1), ZeroDivideError);
}

TEST(ParameterCurves, ASegmentIsLeftOutWhereTheCoordinatesAddUpToMoreThan80) {
    const struct {
        long double px, py, x, y;
        bool broken;
    } cases[] = {
        {45, 0, 45.1L, 0, true},     // close together, yet far out
        {10, 10, 12, 12, false},
        {0, 79, 0, 2, true},        // |y_prev| + |y|
        {79, 0, 0, 2, true},        // |x_prev| + |y|
        {0, 79, 2, 0, true},        // |y_prev| + |x|
        {-40, -40, 40, 40, false},  // 80 exactly stays
        {-40, 0, 40.5L, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurveSegmentBroken(c.px, c.py, c.x, c.y), c.broken)
            << static_cast<double>(c.px) << " " << static_cast<double>(c.py) << " " << static_cast<double>(c.x)
            << " " << static_cast<double>(c.y);
    }
    EXPECT_EQ(ClampCurvePixel(12000), 10000);
    EXPECT_EQ(ClampCurvePixel(-20000.5L), -10000);
    EXPECT_EQ(ClampCurvePixel(-37.25L), -37.25L);
}

TEST(ParameterCurves, MarksAtFractionsOfPiAndAtOneValue) {
    ParameterCurveOptions options;
    options.Open = options.Function = options.Polar = true;
    options.PiLabels = true;
    options.PiDivisor = 4;
    const std::vector<ParameterMark> quarters = ParameterMarks(options, false);
    const QStringList labels{"0", "p/4", "p/2", "3*p/4", "p"};
    ASSERT_EQ(quarters.size(), 5u);
    // On the unit circle r = 1 the marks lie at (1, 0), (0.707, 0.707), (0, 1),
    // (-0.707, 0.707) and (-1, 0).
    const double expected[][2] = {{1, 0}, {std::sqrt(0.5), std::sqrt(0.5)}, {0, 1}, {-std::sqrt(0.5), std::sqrt(0.5)},
                                  {-1, 0}};
    RadianMode = 1;
    for (std::size_t k = 0; k < quarters.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(quarters[k].Label, labels[static_cast<int>(k)]);
        EXPECT_FALSE(quarters[k].Single);
        const CurvePoint p = EvaluateCurvePoint({"(1)", ""}, true, false, quarters[k].T);
        EXPECT_NEAR(static_cast<double>(p.X), expected[k][0], 1e-9);
        EXPECT_NEAR(static_cast<double>(p.Y), expected[k][1], 1e-9);
    }
    options.PiDivisor = 12;
    EXPECT_EQ(ParameterMarks(options, false).size(), 13u);
    EXPECT_EQ(ParameterMarks(options, false)[5].Label, QStringLiteral("5*p/12"));
    options.PiDivisor = 6;
    EXPECT_EQ(ParameterMarks(options, false).back().Label, QStringLiteral("p"));
    // In the polar derivative mark k lies at k pi/6 + (k + 1) 0.0001.
    const std::vector<ParameterMark> raised = ParameterMarks(options, true);
    ASSERT_EQ(raised.size(), 7u);
    EXPECT_NEAR(static_cast<double>(raised[0].T), 0.0001, 1e-15);
    EXPECT_NEAR(static_cast<double>(raised[3].T), static_cast<double>(3 * kPi / 6 + 4 * 0.0001L), 1e-15);
    options.Polar = false;
    EXPECT_EQ(ParameterMarks(options, true)[3].T, 3 * (kPi / 6));

    // The single mark, labelled with five decimals in the locale's separator.
    options.PiLabels = false;
    options.SingleMark = true;
    const struct {
        QChar separator;
        const char* text;
        const char* label;
    } singles[] = {{u'.', " 1", "1.00000"}, {u',', "3,14159", "3,14160"}, {u'.', "-0.5", "-0.50000"}};
    for (const auto& s : singles) {
        test::ScopedDecimalSeparator sep(s.separator);
        options.SingleMarkText = QString::fromLatin1(s.text);
        const std::vector<ParameterMark> marks = ParameterMarks(options, false);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_TRUE(marks[0].Single);
        EXPECT_EQ(marks[0].Label, QString::fromLatin1(s.label));
    }
    options.SingleMarkText = QStringLiteral("k");
    EXPECT_THROW(ParameterMarks(options, false), ConvertError);
    options.SingleMark = false;
    EXPECT_TRUE(ParameterMarks(options, false).empty());
}

TEST(ParameterCurves, FunctionAndDerivativeTogetherAreTwoCurves) {
    ParameterCurveOptions options;
    const struct {
        bool function, derivative;
        int count;
    } cases[] = {{true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const auto& c : cases) {
        options.Function = c.function;
        options.Derivative = c.derivative;
        EXPECT_EQ(ParameterCurveCount(options), c.count);
    }
}

}  // namespace
}  // namespace kv
