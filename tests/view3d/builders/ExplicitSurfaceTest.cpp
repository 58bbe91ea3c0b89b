// Explicit surface grids: counts and positions of the grid segments, clipping
// at the cube, points left out, the parameter and segment modes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "support/TestHooks.h"
#include "view3d/builders/ExplicitSurface.h"
#include "view3d/builders/ExplicitSurfaceState.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

void ExpectEnds(const TSegment3D& s, double x1, double y1, double z1, double x2, double y2, double z2) {
    EXPECT_NEAR(s.X1, x1, 1e-6);
    EXPECT_NEAR(s.Y1, y1, 1e-6);
    EXPECT_NEAR(s.Z1, z1, 1e-6);
    EXPECT_NEAR(s.X2, x2, 1e-6);
    EXPECT_NEAR(s.Y2, y2, 1e-6);
    EXPECT_NEAR(s.Z2, z2, 1e-6);
}

class ExplicitSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        Graph3DSimulationRunning = 0;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 3;
        SurfaceRange = 5;
        SurfaceBoxXFrom = SurfaceBoxYFrom = SurfaceBoxZFrom = -1;
        SurfaceBoxXTo = SurfaceBoxYTo = SurfaceBoxZTo = 1;
        SurfaceParamStart = 0;
        SurfaceParamStep = 1;
        RadianMode = 0;
        input.Range = 5;
    }
    ExplicitSurfaceOutcome Coarse(const char* formula) {
        input.Formula = QString::fromLatin1(formula);
        return BuildExplicitSurfaceCoarse({800, 600}, input);
    }

    ExplicitSurfaceInput input;
    static constexpr double kDx = 10.0 / 21 + 0.001;   // coarse step over -5..5
};

TEST_F(ExplicitSurfaceTest, GridSizesOfTheThreeKinds) {
    // A flat surface inside the cube: every grid edge is whole, 2 n (n + 1).
    struct Case {
        ExplicitSurfaceOutcome (*build)(const ScenePicture&, const ExplicitSurfaceInput&);
        const SegmentArray* array;
        int segments;
    };
    const Case kCases[] = {
        {BuildExplicitSurfaceCoarse, &SurfaceCoarseSegments, 924},
        {BuildExplicitSurfaceMedium, &SurfaceMediumSegments, 1984},
        {BuildExplicitSurfaceFine, &SurfaceFineSegments, 3444},
        {BuildSecondExplicitSurfaceCoarse, &SecondSurfaceCoarseSegments, 924},
        {BuildSecondExplicitSurfaceMedium, &SecondSurfaceMediumSegments, 1984},
    };
    input.Formula = QStringLiteral("0");
    input.Formula2 = QStringLiteral("1");
    for (const Case& c : kCases) {
        const ExplicitSurfaceOutcome out = c.build({800, 600}, input);
        EXPECT_EQ(out.Segments, c.segments);
        EXPECT_EQ(c.array->size(), static_cast<std::size_t>(c.segments) + 1);
        EXPECT_EQ(out.UndefinedPoints, 0);
    }
    EXPECT_EQ(RadianMode, 1);
    // The second formula's surface lies at z = 1: engine y = 1 * 0.4 * 80.
    EXPECT_NEAR(SecondSurfaceMediumSegments[0].Y1, 32, 1e-9);
}

TEST_F(ExplicitSurfaceTest, FirstSegmentsOfAFlatCoarseSurface) {
    Coarse("0");
    // Grid point (-5, -5): its y edge, then its x edge; engine (x, z, y) * 0.4 * 80.
    ExpectEnds(SurfaceCoarseSegments[0], -160, 0, -160, -160, 0, (-5 + kDx) * 32);
    ExpectEnds(SurfaceCoarseSegments[1], -160, 0, -160, (-5 + kDx) * 32, 0, -160);
    EXPECT_EQ(SceneScale, 0.4);
    EXPECT_EQ(ScreenCentreX, 400);
}

TEST_F(ExplicitSurfaceTest, NothingIsDrawnOfASurfaceOutsideOrUndefinedEverywhere) {
    struct Case {
        const char* formula;
        bool undefinedEverywhere;
    };
    constexpr Case kCases[] = {
        {"100", false},        // constant above the cube
        {"5.0001", false},     // just above the upper bound
        {"Y*1000", false},     // every y edge crosses top and bottom, every x edge lies outside
        {"LN(X-100)", true},   // undefined at every grid point
        {"1/0", true},
        {"10^1000", true},                 // an overflow of the power operator
        {"1E4900*1E4900", true},           // beyond the extended range
        {"1E4000", true},                  // no double holds it: left out like an undefined value
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.formula);
        const ExplicitSurfaceOutcome out = Coarse(c.formula);
        EXPECT_TRUE(out.Empty());
        EXPECT_EQ(out.UndefinedEverywhere(), c.undefinedEverywhere);
        EXPECT_EQ(SurfaceCoarseSegments.size(), 1u);
    }
}

TEST_F(ExplicitSurfaceTest, AValueOnTheUpperBoundCountsAsInside) {
    EXPECT_EQ(Coarse("5").Segments, 924);
    EXPECT_EQ(Coarse("-5").Segments, 924);
}

TEST_F(ExplicitSurfaceTest, AnUndefinedPointRemovesOnlyItsOwnEdges) {
    // LN(0) at the corner (-5, -5) only; the corner has two edges.
    const ExplicitSurfaceOutcome out = Coarse("LN(X+5+Y+5)");
    EXPECT_EQ(out.Segments, 922);
    EXPECT_GT(out.UndefinedPoints, 0);
    EXPECT_FALSE(out.UndefinedEverywhere());
}

TEST_F(ExplicitSurfaceTest, EdgesLeavingTheTopAreCutAtTheCrossing) {
    // z = x + 0.5 leaves the cube at x = 4.5, between columns 19 and 20.
    // y edges of columns 0..19 (420) and x edges of columns 0..18 (418) are
    // whole; the x edges of column 19 are cut at z = 5 for rows 0..20 (21);
    // row 21 lies 0.021 beyond the range, outside the cube in y.
    EXPECT_EQ(Coarse("X+0.5").Segments, 859);
    // The cut piece runs from the crossing (4.5, -5, 5) to the grid point.
    const double x19 = -5 + 19 * kDx;
    bool found = false;
    for (const TSegment3D& s : SurfaceCoarseSegments) {
        if (std::fabs(s.X1 - 144) < 1e-6 && std::fabs(s.Z1 + 160) < 1e-6) {
            ExpectEnds(s, 144, 160, -160, x19 * 32, (x19 + 0.5) * 32, -160);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // The same surface upside down is cut at the bottom.
    EXPECT_EQ(Coarse("-X-0.5").Segments, 859);
}

TEST_F(ExplicitSurfaceTest, ParameterIsPutInAsANumber) {
    struct Case {
        const char* formula;
        double start;
        int position;
        const char* term;
    };
    constexpr Case kCases[] = {
        {"P*X", -5, 0, "((-5)*X)"},
        {"P*X", -5, 3, "((-2)*X)"},
        {"P*X", 1e-17, 0, "((0)*X)"},   // a remainder with an exponent is used as 0
        {" P*PI+P ", 0.5, 0, "((0.5)*(3.14159265358979)+(0.5))"},
    };
    input.ParameterMode = true;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.term);
        SurfaceParamStart = c.start;
        input.ParameterPosition = c.position;
        EXPECT_EQ(Coarse(c.formula).Term, QString::fromLatin1(c.term));
    }
    input.ParameterMode = false;
    EXPECT_EQ(Coarse("  X*Y ").Term, QStringLiteral("X*Y"));
}

TEST_F(ExplicitSurfaceTest, ADecimalCommaGivesTheSameSurface) {
    const int withPoint = Coarse("X+1").Segments;
    input.ParameterMode = true;
    SurfaceParamStart = -2.5;
    EXPECT_EQ(Coarse("P*X").Term, QStringLiteral("((-2.5)*X)"));
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(Coarse("P*X").Term, QStringLiteral("((-2,5)*X)"));
    input.ParameterMode = false;
    EXPECT_EQ(Coarse("X+1").Segments, withPoint);
    EXPECT_LT(withPoint, 924);   // the surface leaves the cube on one side
}

TEST_F(ExplicitSurfaceTest, ParameterModeWithoutPKeepsTheBracketedFormula) {
    input.ParameterMode = true;
    EXPECT_EQ(Coarse("X+Y").Term, QStringLiteral("(X+Y)"));
}

TEST_F(ExplicitSurfaceTest, SegmentModeSwapsTheBoxBoundsAndCutsAtItsHeights) {
    SurfaceBoxXFrom = -1, SurfaceBoxXTo = 1;
    SurfaceBoxYFrom = -2, SurfaceBoxYTo = 2;
    SurfaceBoxZFrom = -1, SurfaceBoxZTo = 1;
    input.ShowSegment = true;
    input.Range = std::numeric_limits<double>::quiet_NaN();   // not read in segment mode
    const ExplicitSurfaceOutcome out = Coarse("0");
    EXPECT_EQ(out.Segments, 924);
    // X runs over the y bounds along engine x, Y over the x bounds along engine z.
    ExpectEnds(SurfaceCoarseSegments[0], -64, 0, -32, -64, 0, (-1 + 2.0 / 21 + 0.001) * 32);
    EXPECT_EQ(SurfaceFrameYFrom, -2);
    EXPECT_EQ(SurfaceFrameXTo, 1);
    // A surface above the box's top is gone, though it lies inside the cube.
    EXPECT_TRUE(Coarse("2").Empty());
    // The fine grid has no segment mode.
    input.Formula = QStringLiteral("0");
    EXPECT_TRUE(BuildExplicitSurfaceFine({800, 600}, input).Empty());
    EXPECT_EQ(SurfaceFineSegments.size(), 1u);
}

TEST_F(ExplicitSurfaceTest, StretchAndCaption) {
    input.StretchPosition = 200;
    const ExplicitSurfaceOutcome out = Coarse("0");
    EXPECT_EQ(SurfaceRange, 10);
    EXPECT_EQ(AxisLabelRange, 10);
    EXPECT_EQ(AxisExtent, 5);
    EXPECT_EQ(SceneExtent, 10);
    EXPECT_EQ(out.Caption, QStringLiteral("3D-Surfaces in explicit form   -10.000 <= X, Y, Z <= 10.000    1 unit = 0.500"));
    Graph3DShowCoordAxes = 0;
    input.StretchPosition = 100;
    EXPECT_EQ(Coarse("0").Caption, QStringLiteral("3D-Surfaces in explicit form  -5.000 <= X, Y, Z <= 5.000"));
    Graph3DFrameStyle = 0;
    EXPECT_EQ(Coarse("0").Caption, QStringLiteral("3D-Surfaces in explicit form  "));
}

TEST_F(ExplicitSurfaceTest, ASimulationShrinksThePictureButNotTheClipping) {
    Graph3DSimulationRunning = 1;
    EXPECT_EQ(Coarse("5").Segments, 924);
    EXPECT_NEAR(SurfaceCoarseSegments[0].X1, -160 / std::numbers::sqrt2, 1e-9);
    EXPECT_EQ(Coarse("5.0001").Segments, 0);
}

TEST_F(ExplicitSurfaceTest, ADegenerateRangeDoesNotStopTheBuild) {
    input.StretchPosition = 0;   // range 0
    const ExplicitSurfaceOutcome zero = Coarse("0");
    EXPECT_EQ(SceneScaleBase, 2);
    for (const TSegment3D& s : SurfaceCoarseSegments) EXPECT_TRUE(std::isfinite(s.X1) && std::isfinite(s.Z2));
    EXPECT_GE(zero.Segments, 0);
    input.StretchPosition = 100;
    input.Range = -5;
    EXPECT_TRUE(Coarse("0").Empty());
}

TEST_F(ExplicitSurfaceTest, SegmentFrameBoxEdges) {
    SurfaceBoxXFrom = -2, SurfaceBoxXTo = 2;
    SurfaceBoxYFrom = -1, SurfaceBoxYTo = 1;
    SurfaceBoxZFrom = -1, SurfaceBoxZTo = 1;
    Coarse("0");   // leaves the copies and SceneScale 0.4
    BuildSurfaceSegmentFrame({800, 600});
    ASSERT_EQ(SurfaceFrameSegments.size(), 17u);
    // Engine x over the y bounds (-1..1), depth over the x bounds (-2..2), times 0.4 * 80.
    ExpectEnds(SurfaceFrameSegments[0], -32, 32, -64, 32, 32, -64);
    ExpectEnds(SurfaceFrameSegments[1], -32, 32, -64, -32, 32, 64);
    ExpectEnds(SurfaceFrameSegments[11], -32, -32, 64, -32, 32, 64);
    for (std::size_t i = 12; i < 17; ++i) EXPECT_EQ(SurfaceFrameSegments[i].X1, 0) << i;
    SurfaceBoxXFrom = 0.5;
    Coarse("0");
    BuildSurfaceSegmentFrame({800, 600});
    EXPECT_NEAR(SurfaceFrameSegments[0].Z1, 0.5 * 32, 1e-9);   // the far side of the centre
}

}  // namespace
}  // namespace kv
