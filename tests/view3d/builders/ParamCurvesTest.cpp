// Parametric space curves: the steps of k by resolution, the segments of a
// helix, the cuts at the faces of the cube, the formulas with the parameter
// p, the simulation's smaller cube and the caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/builders/ParamCurveState.h"
#include "view3d/builders/ParamCurves.h"
#include "view3d/builders/RotationSolid.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWorld = 80;   // every builder scales its array by the world factor

class ParamCurvesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        Graph3DSimulationRunning = 0;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 3;
        Resolution3D = 2;
        SurfaceParamStart = 0;
        SurfaceParamStep = 1;
        from = QStringLiteral("-3.14159");
        to = QStringLiteral("3.14159");
        RadianMode = 0;
        input.Range = 5;
    }
    void TearDown() override { EmptyParamCurveArrays(); }

    ParamCurveOutcome Build(const char* x, const char* y, const char* z) {
        input.X = QString::fromLatin1(x);
        input.Y = QString::fromLatin1(y);
        input.Z = QString::fromLatin1(z);
        // the bounds of k as the window's Graph command reads them from its texts
        input.Bounds = CurveRangeOfTexts(from, to);
        return BuildParametricCurves({800, 600}, input);
    }

    ParamCurveInput input;
    QString from, to;   // the bounds of k as typed
};

// With the default bounds k runs from -pi to pi + 0.01; the repeated
// addition of the step decides whether the last step is taken.
TEST_F(ParamCurvesTest, StepsOfKByResolution) {
    struct Case {
        const char* from;
        const char* to;
        std::uint8_t resolution;
        int segments;
    };
    const Case kCases[] = {
        {"-3.14159", "3.14159", 1, 91},
        {"-3.14159", "3.14159", 4, 720},
        {"1", "3", 1, 90},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.segments);
        Resolution3D = c.resolution;
        from = QString::fromLatin1(c.from);
        to = QString::fromLatin1(c.to);
        const ParamCurveOutcome outcome = Build("COS(K)", "SIN(K)", "K/10");
        EXPECT_EQ(outcome.Segments, c.segments);
        ASSERT_EQ(ParamCurveSegments[c.resolution - 1u].size(), static_cast<std::size_t>(c.segments) + 1);
        for (std::uint8_t r = 1; r <= 4; ++r) {
            if (r != c.resolution) {
                EXPECT_TRUE(ParamCurveSegments[r - 1u].empty()) << int(r);
            }
        }
    }
    EXPECT_EQ(RadianMode, 1);
}

// The helix x = 2 cos k, y = 2 sin k, z = k / 3 inside the cube of R = 5:
// each point (x, y, z) goes in as (y, z, -x) * 2 / R, times the world factor.
TEST_F(ParamCurvesTest, HelixSegmentsRunFromStepToStep) {
    Resolution3D = 2;
    to = QStringLiteral("9.42478");
    const ParamCurveOutcome outcome = Build("2*COS(K)", "2*SIN(K)", "K/3");
    const double lower = -kPi, upper = 9.42478 + 0.01;
    const double dk = (upper - lower) / 180;
    const double s = 2.0 / 5 * kWorld;
    const auto expectPoint = [&](double ex, double ey, double ez, double k) {
        EXPECT_NEAR(ex, 2 * std::sin(k) * s, 1e-6);
        EXPECT_NEAR(ey, k / 3 * s, 1e-6);
        EXPECT_NEAR(ez, -2 * std::cos(k) * s, 1e-6);
    };
    ASSERT_GE(outcome.Segments, 180);
    const SegmentArray& a = ParamCurveSegments[1];
    expectPoint(a[0].X1, a[0].Y1, a[0].Z1, lower);
    expectPoint(a[0].X2, a[0].Y2, a[0].Z2, lower + dk);
    expectPoint(a[90].X1, a[90].Y1, a[90].Z1, lower + 90 * dk);
    // the curve runs on: each segment starts where the one before it ended
    for (int i = 1; i < outcome.Segments; ++i) {
        EXPECT_NEAR(a[i].X1, a[i - 1].X2, 1e-4);
        EXPECT_NEAR(a[i].Y1, a[i - 1].Y2, 1e-4);
    }
    EXPECT_DOUBLE_EQ(SceneScaleX, 0.4);
    EXPECT_DOUBLE_EQ(AxisLabelRange, 5);
}

// A straight line along one axis from -3 to 3 in the cube R = 2 is cut at
// both faces of that axis: the first piece starts at -2, the last ends at 2.
TEST_F(ParamCurvesTest, SegmentsAreCutAtTheFaces) {
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        int engineAxis;    // where the topic axis lies in the engine: (y, z, -x)
        double sign;
    };
    const Case kCases[] = {{"K", "0", "0", 2, -1}, {"0", "K", "0", 0, 1}, {"0", "0", "K", 1, 1}};
    input.Range = 2;
    from = QStringLiteral("-3");
    to = QStringLiteral("3");
    Resolution3D = 1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.engineAxis);
        const ParamCurveOutcome outcome = Build(c.x, c.y, c.z);
        ASSERT_GT(outcome.Segments, 2);
        const SegmentArray& a = ParamCurveSegments[0];
        const auto coord = [&](const TSegment3D& s, bool second) {
            const double v[3] = {second ? s.X2 : s.X1, second ? s.Y2 : s.Y1, second ? s.Z2 : s.Z1};
            return v[c.engineAxis];
        };
        // The cut piece runs from the face to the end inside.
        EXPECT_NEAR(coord(a[0], false), c.sign * -2 * kWorld, 1e-6);
        EXPECT_NEAR(coord(a[static_cast<std::size_t>(outcome.Segments) - 1], false), c.sign * 2 * kWorld, 1e-6);
        for (int i = 0; i < outcome.Segments; ++i) {
            EXPECT_LE(std::fabs(coord(a[static_cast<std::size_t>(i)], false)), 2 * kWorld + 1e-9);
            EXPECT_LE(std::fabs(coord(a[static_cast<std::size_t>(i)], true)), 2 * kWorld + 1e-9);
        }
    }
}

TEST_F(ParamCurvesTest, ASegmentWithBothEndsOutsideIsDropped) {
    // x jumps from 3 to -3 where k changes sign: that segment crosses the cube.
    input.Range = 2;
    from = QStringLiteral("-1");
    to = QStringLiteral("1");
    EXPECT_EQ(Build("3*SGN(-K)", "0", "0").Segments, 0);
    EXPECT_EQ(ParamCurveSegments[1].size(), 1u);
}

TEST_F(ParamCurvesTest, TheParameterAndPiArePutInAsNumbers) {
    input.ParameterMode = true;
    SurfaceParamStep = 0.5;
    SurfaceParamStart = -5;
    input.ParameterPosition = 4;   // p = -3
    Build("P*COS(K*PI)", "K", " SIN(K) ");
    EXPECT_EQ(CurveFormulaX, QStringLiteral("((-3)*COS(K*(3.14159265358979)))"));
    EXPECT_EQ(CurveFormulaY, QStringLiteral("(K)"));
    EXPECT_EQ(CurveFormulaZ, QStringLiteral("(SIN(K))"));

    // A parameter left a tiny remainder by the additions is 0.
    SurfaceParamStep = 0.1;
    SurfaceParamStart = -0.3;
    input.ParameterPosition = 3;
    Build("P+K", "K", "K");
    EXPECT_EQ(CurveFormulaX, QStringLiteral("((0)+K)"));

    // Without p in any formula the plain texts are used.
    Build("COS(K*PI)", "K", "K");
    EXPECT_EQ(CurveFormulaX, QStringLiteral("COS(K*PI)"));
    EXPECT_EQ(CurveFormulaY, QStringLiteral("K"));
}

TEST_F(ParamCurvesTest, TheSimulationDrawsTheSameCurveSmaller) {
    Resolution3D = 1;
    Build("COS(K)", "SIN(K)", "0");
    const TSegment3D plain = ParamCurveSegments[0][0];
    Graph3DSimulationRunning = 1;
    const ParamCurveOutcome outcome = Build("COS(K)", "SIN(K)", "0");
    EXPECT_EQ(outcome.Segments, 91);
    const TSegment3D small = ParamCurveSegments[0][0];
    EXPECT_NEAR(small.Z1, plain.Z1 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(small.X2, plain.X2 / std::sqrt(2.0), 1e-9);
}

TEST_F(ParamCurvesTest, ZoomAndCaption) {
    struct Case {
        int zoom;
        bool axes;
        std::uint8_t frame;
        const char* caption;
    };
    const Case kCases[] = {
        {100, true, 3, "3D - Parametric curves   -5.000 <= X, Y, Z <= 5.000    1 unit = 0.250"},
        {200, true, 3, "3D - Parametric curves   -10.000 <= X, Y, Z <= 10.000    1 unit = 0.500"},
        {100, false, 1, "3D - Parametric curves   -5.000 <= X, Y, Z <= 5.000"},
        {100, false, 0, "3D - Parametric curves  "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.caption);
        input.ZoomPosition = c.zoom;
        Graph3DShowCoordAxes = c.axes;
        Graph3DFrameStyle = c.frame;
        EXPECT_EQ(Build("K", "K", "K").Caption, QString::fromLatin1(c.caption));
        EXPECT_DOUBLE_EQ(AxisExtent, 5);
        EXPECT_DOUBLE_EQ(ParamCurveFactor, 5 * c.zoom / 100.0);
        EXPECT_DOUBLE_EQ(SceneExtent, 5 * c.zoom / 100.0);
    }
}

TEST_F(ParamCurvesTest, BoundsOfK) {
    struct Case {
        const char* from;
        const char* to;
        double lower, upper;
    };
    const Case kCases[] = {
        {"-3.14159", "3.14159", -kPi, kPi + 0.01},
        {"-3,14159", "3,14159", -kPi, kPi + 0.01},
        {"-3.1416", "2", -3.1416, 2.01},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.from);
        const CurveParameterRange r = CurveRangeOfTexts(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        EXPECT_DOUBLE_EQ(r.Lower, c.lower);
        EXPECT_DOUBLE_EQ(r.Upper, c.upper);
    }
    test::ScopedDecimalSeparator comma(',');
    const CurveParameterRange r = CurveRangeOfTexts(QStringLiteral("1,5"), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(r.Lower, 1.5);
    EXPECT_DOUBLE_EQ(r.Upper, 2.51);
}

}  // namespace
}  // namespace kv
