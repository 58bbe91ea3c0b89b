// The parametric surface lattice: its segment counts by resolution, the
// positions of chosen lattice segments, the rows and columns it leaves out,
// and the cut at the cube.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/formula/FormulaState.h"
#include "view3d/builders/ParametricSurface.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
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

class ParametricSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        Graph3DSimulationRunning = 0;
        RadianMode = 0;
    }
    // The formulas in X (for u) and Y (for v), both parameters over -extent .. extent.
    int Build(const char* x, const char* y, const char* z, double extentU, double extentV, int lines) {
        ParamSurfaceFormulaX = QString::fromLatin1(x);
        ParamSurfaceFormulaY = QString::fromLatin1(y);
        ParamSurfaceFormulaZ = QString::fromLatin1(z);
        ParamSurfaceExtentU = extentU;
        ParamSurfaceExtentV = extentV;
        ParamSurfaceExtent = std::max(extentU, extentV);
        return BuildParametricSurface({800, 600}, lines);
    }
    // Steps of the coarse lattice over -1 .. 1, and the world factor times the scale 2 / 1.
    static constexpr double kStep = 2.0 / 21 + 0.001;
    static constexpr double kUnit = 80 * 2;
};

TEST_F(ParametricSurfaceTest, SurfaceInsideTheCubeGivesTheWholeLattice) {
    // A small tube well inside the cube of extent 4: n lines of constant v with
    // n segments and n - 1 lines of constant u with n - 1 segments.
    const struct {
        int lines, segments;
    } cases[] = {{kParamSurfaceLinesCoarse, 21 * 21 + 20 * 20},
                 {kParamSurfaceLinesMedium, 31 * 31 + 30 * 30},
                 {kParamSurfaceLinesFine, 41 * 41 + 40 * 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(Build("COS(X)/2", "SIN(X)/2", "Y/2", 4, 4, c.lines), c.segments);
        EXPECT_EQ(ParamSurfaceSegments.size(), static_cast<std::size_t>(c.segments) + 1);
        const TSegment3D& spare = ParamSurfaceSegments.back();
        EXPECT_EQ(spare.X1, 0);
        EXPECT_EQ(spare.Z2, 0);
    }
    EXPECT_EQ(RadianMode, 1);
    EXPECT_EQ(ReuseBracketCount, 0);
    EXPECT_DOUBLE_EQ(SceneExtent, 4);
    EXPECT_DOUBLE_EQ(SceneScale, 0.5);
}

TEST_F(ParametricSurfaceTest, FlatSquareLatticeIsCutAtTheFarFace) {
    // x = u, y = v, z = 0 over -1 .. 1: the last column u = 1 + 21 * 0.001
    // lies beyond the face x = +1, so each row ends with a piece up to it.
    ASSERT_EQ(Build("X", "Y", "0", 1, 1, kParamSurfaceLinesCoarse), 841);
    const SegmentArray& a = ParamSurfaceSegments;
    // The surface point (x, y, z) is the engine point (y, z, -x) times 2 * 80.
    ExpectEnds(a[0], -kUnit, 0, kUnit, -kUnit, 0, -(-1 + kStep) * kUnit);
    // Row v = -1 ends at j = 21 with the piece from the face x = 1 back to u = u(20).
    ExpectEnds(a[20], -kUnit, 0, -kUnit, -kUnit, 0, -(-1 + 20 * kStep) * kUnit);
    // Row 1: first its segment of constant v, then the one of constant u at u(1).
    ExpectEnds(a[21], (-1 + kStep) * kUnit, 0, kUnit, (-1 + kStep) * kUnit, 0, -(-1 + kStep) * kUnit);
    ExpectEnds(a[22], -kUnit, 0, -(-1 + kStep) * kUnit, (-1 + kStep) * kUnit, 0, -(-1 + kStep) * kUnit);
    double highestV = -1e9;
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        highestV = std::max({highestV, a[k].X1, a[k].X2});
        // no line of constant u at u(0) = -1
        EXPECT_FALSE(a[k].Z1 == kUnit && a[k].Z2 == kUnit) << k;
    }
    // The last row v(21) is never drawn: the highest v is v(20).
    EXPECT_NEAR(highestV, (-1 + 20 * kStep) * kUnit, 1e-6);
}

TEST_F(ParametricSurfaceTest, SegmentsLeavingTheCubeAreCutAtTheirFace) {
    // z = 10 u: only u(10) = -0.0376 and u(11) = 0.0586 lie inside; each row
    // gives the piece from z = -1, the whole middle segment and the piece up to
    // z = +1; the inner rows add their two segments of constant u.
    ASSERT_EQ(Build("0", "Y", "10*X", 1, 1, kParamSurfaceLinesCoarse), 21 * 3 + 20 * 2);
    const double u10 = -1 + 10 * kStep, u11 = -1 + 11 * kStep;
    const SegmentArray& a = ParamSurfaceSegments;
    // The crossing is the first end of a piece.
    ExpectEnds(a[0], -kUnit, -kUnit, 0, -kUnit, 10 * u10 * kUnit, 0);
    ExpectEnds(a[1], -kUnit, 10 * u10 * kUnit, 0, -kUnit, 10 * u11 * kUnit, 0);
    ExpectEnds(a[2], -kUnit, kUnit, 0, -kUnit, 10 * u11 * kUnit, 0);
    // z = 30 u: no lattice point lies inside; a segment from below the cube to
    // above it draws nothing.
    EXPECT_EQ(Build("0", "Y", "30*X", 1, 1, kParamSurfaceLinesCoarse), 0);
    EXPECT_EQ(ParamSurfaceSegments.size(), 1u);
}

TEST_F(ParametricSurfaceTest, UndefinedValuesCountAsZero) {
    // LN of a negative number cannot be evaluated: x is 0 everywhere.
    ASSERT_EQ(Build("LN(X-10)", "Y", "X", 1, 1, kParamSurfaceLinesCoarse), 841);
    ExpectEnds(ParamSurfaceSegments[0], -kUnit, -kUnit, 0, -kUnit, (-1 + kStep) * kUnit, 0);
}

TEST_F(ParametricSurfaceTest, SimulationShrinksThePictureButNotTheCut) {
    Graph3DSimulationRunning = 1;
    ASSERT_EQ(Build("X", "Y", "0", 1, 1, kParamSurfaceLinesCoarse), 841);
    const double unit = kUnit / std::numbers::sqrt2;
    ExpectEnds(ParamSurfaceSegments[0], -unit, 0, unit, -unit, 0, -(-1 + kStep) * unit);
    ExpectEnds(ParamSurfaceSegments[20], -unit, 0, -unit, -unit, 0, -(-1 + 20 * kStep) * unit);
    Graph3DSimulationRunning = 0;
}

}  // namespace
}  // namespace kv
