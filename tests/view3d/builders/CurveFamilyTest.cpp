// A family of space curves: the formula texts of its members, and the
// curves of three members against their formulas evaluated here.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/ParamCurves.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWorld = 80;   // every builder scales its array by the world factor

CurveFamilyInput Family(const char* x, const char* y, const char* z, double from, double to, double step) {
    CurveFamilyInput in;
    in.X = QString::fromLatin1(x);
    in.Y = QString::fromLatin1(y);
    in.Z = QString::fromLatin1(z);
    in.From = from;
    in.To = to;
    in.Step = step;
    in.Range = 10;
    in.Bounds = CurveRangeOfTexts(QStringLiteral("-3.14159"), QStringLiteral("3.14159"));
    return in;
}

TEST(CurveFamilyFormulas, OneMemberPerValueOfP) {
    const auto members = CurveFamilyFormulas(Family("2*COS(K)-COS(P*K)", "2*SIN(K)-SIN(P*K)", "P", -3, 3, 1));
    ASSERT_EQ(members.size(), 7u);
    EXPECT_EQ(members[0].X, QStringLiteral("(2*COS(K)-COS((-3)*K))"));
    EXPECT_EQ(members[0].Z, QStringLiteral("((-3))"));
    EXPECT_EQ(members[3].Z, QStringLiteral("(0)"));
    EXPECT_EQ(members[6].Y, QStringLiteral("(2*SIN(K)-SIN(3*K))"));

    const struct {
        double from, to, step;
        std::size_t members;
    } counts[] = {{-2, 2, 0.5, 9}, {3, -3, 1, 0}, {0, 19, 1, 20}, {-10, 10, 1, 20}, {1, 3, 0, 0}, {1, 3, -1, 0}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(CurveFamilyFormulas(Family("P", "K", "K", c.from, c.to, c.step)).size(), c.members);
    }

    // -0.3 + 0.1 + 0.1 + 0.1 is not quite 0: the fourth member takes 0, and
    // the steps go on from there: 0.1, 0.2, then 0.30000000000000004 is past the end.
    const auto nearZero = CurveFamilyFormulas(Family("P*K", "K", "K", -0.3, 0.3, 0.1));
    ASSERT_EQ(nearZero.size(), 6u);
    EXPECT_EQ(nearZero[3].X, QStringLiteral("(0*K)"));

    // The P of PI is no family parameter; PI becomes the number pi.
    const auto withPi = CurveFamilyFormulas(Family("SIN(K*PI)+P", "K", "K", 1, 2, 1));
    ASSERT_EQ(withPi.size(), 2u);
    EXPECT_EQ(withPi[1].X, QStringLiteral("(SIN(K*(3.14159265358979))+2)"));

    // Without P one curve of the trimmed formulas, whatever the range of p.
    const auto plain = CurveFamilyFormulas(Family(" COS(K) ", "SIN(K*PI)", "K", 5, -5, 1));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].X, QStringLiteral("COS(K)"));
    EXPECT_EQ(plain[0].Y, QStringLiteral("SIN(K*PI)"));
}

class CurveFamilyBuild : public ::testing::Test {
protected:
    void SetUp() override {
        Graph3DSimulationRunning = 0;
        Resolution3D = 1;
    }
    void TearDown() override { EmptyParamCurveArrays(); }
};

// Circles of radius p about the z axis, rising with k, for p = -1, 0.5 and 2.
TEST_F(CurveFamilyBuild, EachMemberFollowsItsFormula) {
    const CurveFamilyInput in = Family("P*COS(K)", "P*SIN(K)", "K/2", -1, 2, 1.5);
    const ParamCurveOutcome out = BuildCurveFamily({800, 600, nullptr}, in);
    EXPECT_TRUE(out.Caption.isEmpty());
    EXPECT_EQ(AxisLabelRange, 15);   // the range and half as much again
    const SegmentSpan curves = ParamCurveArrayOfResolution();
    ASSERT_EQ(static_cast<int>(curves.size()), out.Segments + 1);
    ASSERT_EQ(out.Segments % 3, 0);
    const int perMember = out.Segments / 3;
    // k from -pi while k < pi + 0.01 in steps of a 90th of the range: 91 steps.
    EXPECT_EQ(perMember, 91);
    const double scale = 2.0 / 15;   // the cube -15 .. 15 onto -2 .. 2
    const double dk = (2 * kPi + 0.01) / 90;
    const double ps[3] = {-1, 0.5, 2};
    for (int m = 0; m < 3; ++m) {
        for (int j : {0, 30, 90}) {
            SCOPED_TRACE(m * 1000 + j);
            const double k = -kPi + j * dk;
            const double x = ps[m] * std::cos(k), y = ps[m] * std::sin(k), z = k / 2;
            const TSegment3D& s = curves[static_cast<std::size_t>(m * perMember + j)];
            // (x, y, z) goes in as (y, z, -x)
            EXPECT_NEAR(s.X1 / kWorld, y * scale, 1e-9);
            EXPECT_NEAR(s.Y1 / kWorld, z * scale, 1e-9);
            EXPECT_NEAR(s.Z1 / kWorld, -x * scale, 1e-9);
            EXPECT_NEAR(s.Y2 / kWorld, (k + dk) / 2 * scale, 1e-9);
        }
    }
}

TEST_F(CurveFamilyBuild, NoMemberNoCurve) {
    // p from above p to: frame and axes only.
    EXPECT_EQ(BuildCurveFamily({800, 600, nullptr}, Family("P*COS(K)", "SIN(K)", "K", 3, -3, 1)).Segments, 0);
    EXPECT_EQ(ParamCurveArrayOfResolution().size(), 1u);
    // Bounds that are no numbers: no curve either.
    CurveFamilyInput in = Family("COS(K)", "SIN(K)", "K", 0, 1, 1);
    in.Bounds.reset();
    EXPECT_EQ(BuildCurveFamily({800, 600, nullptr}, in).Segments, 0);
    // A formula that cannot be evaluated anywhere counts as 0 and stays finite.
    const ParamCurveOutcome out = BuildCurveFamily({800, 600, nullptr}, Family("LN(-1-K*K)", "P", "K/2", 0, 1, 1));
    EXPECT_GT(out.Segments, 0);
    for (const TSegment3D& s : ParamCurveArrayOfResolution()) ASSERT_TRUE(std::isfinite(s.Z1) && std::isfinite(s.X2));
}

}  // namespace
}  // namespace kv
