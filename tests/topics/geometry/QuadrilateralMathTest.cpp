// The quadrilateral calculations without the window: the rectangle,
// trapezoid and deltoid, and the parallelogram from any three measures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "topics/geometry/QuadrilateralMath.h"

namespace kv {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// The parallelogram A = (0, 0), B = (a, 0), D = b (cos alpha, sin alpha),
// C = B + D measured from its corners: distances and the cross product.
struct Reference {
    double a, b, h, alpha, e, f, area, angle, perimeter, hb;
};
Reference FromCorners(double a, double b, double alpha) {
    const double dx = b * std::cos(alpha * kDeg), dy = b * std::sin(alpha * kDeg);
    const double e = std::hypot(a + dx, dy), f = std::hypot(dx - a, dy);
    const double area = a * dy;
    // the angle between AC and BD from their directions
    const double cross = std::fabs((a + dx) * dy - dy * (dx - a)), dot = (a + dx) * (dx - a) + dy * dy;
    double angle = std::atan2(cross, dot) / kDeg;
    if (angle > 90) angle = 180 - angle;
    return {a, b, dy, alpha, e, f, area, angle, 2 * a + 2 * b, area / b};
}

void ExpectMeasures(const QuadrilateralMeasures& m, const Reference& r) {
    const auto near = [](long double got, double want, const char* name) {
        EXPECT_NEAR(static_cast<double>(got), want, 1e-9 * std::max(1.0, std::fabs(want))) << name;
    };
    near(m.A, r.a, "a");
    near(m.B, r.b, "b");
    near(m.H, r.h, "h");
    near(m.Alpha, r.alpha, "alpha");
    near(m.E, r.e, "e");
    near(m.F, r.f, "f");
    near(m.Area, r.area, "area");
    near(m.Angle, r.angle, "angle");
    near(m.Perimeter, r.perimeter, "perimeter");
    near(m.HeightB, r.hb, "hb");
}

QuadrilateralResult Parallelogram(const Reference& r, std::initializer_list<ParallelogramMeasure> given) {
    ParallelogramGiven which{};
    std::array<long double, kParallelogramMeasureCount> values{r.a, r.b, r.h, r.alpha, r.e, r.f};
    for (ParallelogramMeasure k : given) which[k] = true;
    return SolveParallelogram(which, values);
}

// Every three of the six measures but {b, h, alpha}, which leave side a
// free, give the parallelogram back. The angles are chosen so that the
// longer root of the quadratic rows is the parallelogram itself.
TEST(ParallelogramSolver, EveryThreeMeasuresGiveTheParallelogramBack) {
    const Reference figures[] = {FromCorners(10, 7, 60), FromCorners(6, 8, 50), FromCorners(12, 9, 80)};
    for (const Reference& r : figures) {
        for (int first = 0; first < 6; ++first)
            for (int second = first + 1; second < 6; ++second)
                for (int third = second + 1; third < 6; ++third) {
                    const auto k1 = static_cast<ParallelogramMeasure>(first), k2 = static_cast<ParallelogramMeasure>(second),
                               k3 = static_cast<ParallelogramMeasure>(third);
                    SCOPED_TRACE(testing::Message() << "a " << r.a << " measures " << first << second << third);
                    const QuadrilateralResult got = Parallelogram(r, {k1, k2, k3});
                    if (k1 == kParallelogramB && k2 == kParallelogramH && k3 == kParallelogramAlpha) {
                        EXPECT_EQ(got.Outcome, QuadrilateralOutcome::Infinite);
                        continue;
                    }
                    // a, h and f fit two parallelograms; the one with the smaller angle is taken
                    if (k1 == kParallelogramA && k2 == kParallelogramH && k3 == kParallelogramF) continue;
                    ASSERT_EQ(got.Outcome, QuadrilateralOutcome::Solved);
                    // alpha and the diagonals fit a and b either way round: the longer is taken as a
                    const bool swapped = k1 == kParallelogramAlpha && r.a < r.b;
                    ExpectMeasures(got.Measures, swapped ? FromCorners(r.b, r.a, r.alpha) : r);
                }
    }
}

// The values of which the literal formulas gave wrong parallelograms or none.
TEST(ParallelogramSolver, AnglesAboveNinetyAndBothDiagonalsAreSolved) {
    struct Case {
        const char* name;
        std::initializer_list<ParallelogramMeasure> given;
        Reference values;   // the given entries are used
        Reference want;
    };
    const Reference obtuseE = FromCorners(10, 7, 180 - 87.9532869023274);   // e = 12 with a 10, b 7
    const Reference obtuseShort = FromCorners(10, 7, 120);                  // e = 8.88819
    const Reference base = FromCorners(10, 7, 60);
    const Case cases[] = {
        {"a, b, e with e^2 < a^2 + b^2", {kParallelogramA, kParallelogramB, kParallelogramE}, obtuseE, obtuseE},
        {"a, b, the short diagonal as e", {kParallelogramA, kParallelogramB, kParallelogramE}, obtuseShort, obtuseShort},
        {"a, e, f", {kParallelogramA, kParallelogramE, kParallelogramF}, base, base},
        {"b, e, f", {kParallelogramB, kParallelogramE, kParallelogramF}, base, base},
        {"alpha, e, f", {kParallelogramAlpha, kParallelogramE, kParallelogramF}, base, base},
        {"h, e, f", {kParallelogramH, kParallelogramE, kParallelogramF}, base, base},
        {"b, alpha, f: the positive root", {kParallelogramB, kParallelogramAlpha, kParallelogramF}, base, base},
        {"h, alpha, f: the positive root", {kParallelogramH, kParallelogramAlpha, kParallelogramF}, base, base},
        {"b, h, f: the positive root", {kParallelogramB, kParallelogramH, kParallelogramF}, base, base},
        {"a, h, e with a negative cotangent", {kParallelogramA, kParallelogramH, kParallelogramE}, obtuseShort,
         obtuseShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadrilateralResult got = Parallelogram(c.values, c.given);
        ASSERT_EQ(got.Outcome, QuadrilateralOutcome::Solved);
        ExpectMeasures(got.Measures, c.want);
    }
    // a 10, b 7, e 12: the other diagonal 12.40967, the angle 92.04671 (python3, from the corners)
    ParallelogramGiven which{true, true, false, false, true, false};
    QuadrilateralResult r = SolveParallelogram(which, {10, 7, 0, 0, 12, 0});
    ASSERT_EQ(r.Outcome, QuadrilateralOutcome::Solved);
    EXPECT_NEAR(static_cast<double>(r.Measures.F), 12.409673645990857, 1e-9);
    EXPECT_NEAR(static_cast<double>(r.Measures.Alpha), 92.0467130976726, 1e-9);
    // a 10, e 14.799, f 8.888: b 7 and alpha 60 to the digits given
    which = {true, false, false, false, true, true};
    r = SolveParallelogram(which, {10, 0, 0, 0, 14.799, 8.888});
    ASSERT_EQ(r.Outcome, QuadrilateralOutcome::Solved);
    EXPECT_NEAR(static_cast<double>(r.Measures.B), 7, 1e-3);
    EXPECT_NEAR(static_cast<double>(r.Measures.Alpha), 60, 2e-2);
}

TEST(ParallelogramSolver, RefusesWhatGivesNoParallelogram) {
    struct Case {
        const char* name;
        ParallelogramGiven given;
        std::array<long double, kParallelogramMeasureCount> values;
        QuadrilateralOutcome want;
        int needed;
    };
    const Case cases[] = {
        {"two values", {true, true, false, false, false, false}, {10, 7, 0, 0, 0, 0}, QuadrilateralOutcome::TooFew, 3},
        {"four values", {true, true, true, true, false, false}, {10, 7, 6, 60, 0, 0}, QuadrilateralOutcome::TooMany, 3},
        {"angle 90", {true, true, false, true, false, false}, {10, 7, 0, 90, 0, 0}, QuadrilateralOutcome::AngleTooLarge, 0},
        {"b, h, alpha", {false, true, true, true, false, false}, {0, 7, 6, 60, 0, 0}, QuadrilateralOutcome::Infinite, 0},
        {"h above b", {true, true, true, false, false, false}, {10, 5, 6, 0, 0, 0}, QuadrilateralOutcome::NoComputation, 0},
        {"a diagonal longer than a + b", {true, true, false, false, true, false}, {10, 7, 0, 0, 18, 0},
         QuadrilateralOutcome::NoComputation, 0},
        {"acute angle with e shorter than f", {false, false, false, true, true, true}, {0, 0, 0, 60, 8, 12},
         QuadrilateralOutcome::NoComputation, 0},
        {"diagonals shorter than the height", {false, false, true, false, true, true}, {0, 0, 9, 0, 8, 12},
         QuadrilateralOutcome::NoComputation, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadrilateralResult r = SolveParallelogram(c.given, c.values);
        EXPECT_EQ(r.Outcome, c.want);
        EXPECT_EQ(r.Needed, c.needed);
    }
}

// The rectangle, trapezoid and deltoid against their corners.
TEST(QuadrilateralSolver, RectangleTrapezoidAndDeltoid) {
    QuadrilateralResult r = SolveRectangle(2, 8, 6);
    ASSERT_EQ(r.Outcome, QuadrilateralOutcome::Solved);
    EXPECT_EQ(r.Measures.E, 10);
    EXPECT_EQ(r.Measures.Area, 48);
    EXPECT_EQ(r.Measures.Perimeter, 28);
    EXPECT_EQ(SolveRectangle(1, 8, 6).Outcome, QuadrilateralOutcome::TooFew);

    struct Trapezoid { double a, c, h, alpha; };
    for (const Trapezoid t : {Trapezoid{13, 4, 7, 40}, Trapezoid{6, 8, 5, 60}, Trapezoid{10, 6, 7, 80}}) {
        SCOPED_TRACE(t.a);
        const double x = t.h / std::tan(t.alpha * kDeg);
        // corners (0, 0), (x, h), (x + c, h), (a, 0)
        const double e = std::hypot(x + t.c, t.h), f = std::hypot(t.a - x, t.h);
        const double p = t.a + t.c + std::hypot(x, t.h) + std::hypot(t.a - x - t.c, t.h);
        const double area = t.h * (t.a + t.c) / 2;
        const double angle = std::asin(2 * area / (e * f)) / kDeg;
        r = SolveTrapezoid(4, t.a, t.c, t.h, t.alpha);
        ASSERT_EQ(r.Outcome, QuadrilateralOutcome::Solved);
        EXPECT_NEAR(static_cast<double>(r.Measures.E), e, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.Measures.F), f, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.Measures.Perimeter), p, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.Measures.Area), area, 1e-9);
        EXPECT_NEAR(static_cast<double>(r.Measures.Angle), angle, 1e-9);
    }
    // the worked example: perimeter 34.92090, angle 85.92065
    r = SolveTrapezoid(4, 13, 4, 7, 40);
    EXPECT_NEAR(static_cast<double>(r.Measures.Perimeter), 34.92090, 5e-6);
    EXPECT_NEAR(static_cast<double>(r.Measures.Angle), 85.92065, 5e-6);
    EXPECT_EQ(SolveTrapezoid(3, 13, 4, 7, 40).Outcome, QuadrilateralOutcome::TooFew);
    EXPECT_EQ(SolveTrapezoid(4, 13, 4, 7, 90).Outcome, QuadrilateralOutcome::AngleTooLarge);

    // deltoid a = 6, b = 12, alpha = 30: f 3.10583, e 17.69465, area 27.47827
    r = SolveDeltoid(3, 6, 12, 30);
    ASSERT_EQ(r.Outcome, QuadrilateralOutcome::Solved);
    EXPECT_NEAR(static_cast<double>(r.Measures.F), 3.10583, 5e-6);
    EXPECT_NEAR(static_cast<double>(r.Measures.E), 17.69465, 5e-6);
    EXPECT_NEAR(static_cast<double>(r.Measures.Area), 27.47827, 5e-6);
    EXPECT_EQ(r.Measures.Perimeter, 36);
    EXPECT_EQ(SolveDeltoid(3, 6, 12, 90).Outcome, QuadrilateralOutcome::DeltoidAngle);
    EXPECT_EQ(SolveDeltoid(3, 10, 2, 80).Outcome, QuadrilateralOutcome::NoComputation);
    EXPECT_EQ(SolveDeltoid(2, 10, 2, 80).Outcome, QuadrilateralOutcome::TooFew);

    // corners of the trapezoid a = 10, c = 6, h = 7, alpha = 80 and the deltoid a = 5, b = 15, alpha = 60
    QuadrilateralMeasures t;
    t.A = 10;
    t.C = 6;
    t.H = 7;
    t.Alpha = 80;
    QuadrilateralCorners c = QuadrilateralCornersOf(QuadrilateralKind::Trapezoid, t);
    EXPECT_NEAR(static_cast<double>(c.X[1]), 1.23429, 5e-6);
    EXPECT_NEAR(static_cast<double>(c.X[2]), 7.23429, 5e-6);
    EXPECT_EQ(c.X[3], 10);
    EXPECT_EQ(c.Y[2], 7);
    r = SolveDeltoid(3, 5, 15, 60);
    c = QuadrilateralCornersOf(QuadrilateralKind::Deltoid, r.Measures, 5, 60);
    EXPECT_NEAR(static_cast<double>(c.X[1]), 4.33013, 5e-6);
    EXPECT_NEAR(static_cast<double>(c.Y[1]), -2.5, 1e-12);
    EXPECT_NEAR(static_cast<double>(c.X[2]), 19.12033, 5e-6);
}

}  // namespace
}  // namespace kv
