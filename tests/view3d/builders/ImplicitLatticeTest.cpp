// The implicit function lattice: segment counts and array lengths by
// resolution and style, the edges of chosen regions f(x,y) >= 0 counted by
// hand, and points that cannot be evaluated.
#include <gtest/gtest.h>

#include <cmath>

#include "core/formula/FormulaState.h"
#include "view3d/builders/ImplicitLattice.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

class ImplicitLatticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        Graph3DSimulationRunning = 0;
        RadianMode = 0;
        for (SegmentArray& a : ImplicitSegments) a.clear();
    }
    int Build(const char* formula, double range, std::uint8_t resolution, bool oneSided) {
        ImplicitRange = range;
        ImplicitResolution = resolution;
        ImplicitHatchOneSided = oneSided ? 1 : 0;
        return BuildImplicitLattice({800, 600}, QString::fromLatin1(formula));
    }
    static const SegmentArray& Current() {
        return ImplicitSegments[ImplicitArrayIndex(ImplicitResolution, ImplicitHatchOneSided != 0)];
    }
};

TEST_F(ImplicitLatticeTest, ArrayLengthsByResolutionAndStyle) {
    const struct {
        std::uint8_t resolution;
        bool oneSided;
        std::size_t length;
        int segments;   // f = 1: every edge, N (N + 1) per direction
    } cases[] = {{1, false, 3450, 2 * 41 * 42},  {1, true, 1850, 41 * 42},   {2, false, 7600, 2 * 61 * 62},
                 {2, true, 3800, 61 * 62},       {3, false, 13300, 2 * 81 * 82}, {3, true, 6700, 81 * 82},
                 {4, false, 20845, 2 * 101 * 102}, {4, true, 10445, 101 * 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.resolution) << (c.oneSided ? " one-sided" : " lattice"));
        EXPECT_EQ(Build("1", 5, c.resolution, c.oneSided), c.segments);
        EXPECT_EQ(Current().size(), c.length);
    }
    EXPECT_EQ(RadianMode, 1);
}

TEST_F(ImplicitLatticeTest, PositiveFunctionFillsTheSquare) {
    ASSERT_EQ(Build("1", 5, 1, false), 3444);
    const SegmentArray& a = Current();
    const double step = 10.0 / 41 + 0.001;
    const double unit = 80 * 2 / 5.0;   // world factor times the scale 2 / R
    // The point (x, y) lies at the engine point (x, 0, y): the y edge first, then the x edge.
    EXPECT_DOUBLE_EQ(a[0].X1, -5 * unit);
    EXPECT_DOUBLE_EQ(a[0].Z1, -5 * unit);
    EXPECT_NEAR(a[0].X2, -5 * unit, 1e-9);
    EXPECT_NEAR(a[0].Z2, (-5 + step) * unit, 1e-9);
    EXPECT_NEAR(a[1].X2, (-5 + step) * unit, 1e-9);
    EXPECT_NEAR(a[1].Z2, -5 * unit, 1e-9);
    double farthest = 0;
    for (std::size_t k = 0; k < 3444; ++k) {
        EXPECT_EQ(a[k].Y1, 0);
        EXPECT_EQ(a[k].Y2, 0);
        farthest = std::max({farthest, a[k].X2, a[k].Z2});
    }
    // The grid ends 41 * 0.001 beyond R.
    EXPECT_NEAR(farthest, (5 + 0.041) * unit, 1e-9);
    for (std::size_t k = 3444; k < a.size(); ++k) EXPECT_EQ(a[k].X1, 0);
}

TEST_F(ImplicitLatticeTest, NegativeFunctionDrawsNothing) {
    EXPECT_EQ(Build("-1", 5, 1, false), 0);
    ASSERT_EQ(Current().size(), 3450u);
    for (const TSegment3D& s : Current()) EXPECT_TRUE(s.X1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Z2 == 0);
}

TEST_F(ImplicitLatticeTest, HalfPlanesCountedByHand) {
    // Over -5 .. 5 with 41 steps of 10 / 41 + 0.001 the grid values 21 .. 41
    // are the non-negative ones.
    const struct {
        const char* formula;
        bool oneSided;
        int segments;
    } cases[] = {
        // x >= 0, lines along y only: 21 columns of 41 edges.
        {"X", true, 21 * 41},
        // y >= 0: 42 columns of 20 edges along y, 21 rows of 41 edges along x.
        {"Y", false, 42 * 20 + 21 * 41},
        // y <= 0: 42 columns of 20 edges along y; along x only rows 0 .. 19,
        // because the edge along y of row 20 reaches y > 0 and takes the x
        // edge of that point with it.
        {"-Y", false, 42 * 20 + 20 * 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(Build(c.formula, 5, 1, c.oneSided), c.segments);
    }
    Build("X", 5, 1, true);
    for (std::size_t k = 0; k < 21 * 41; ++k) EXPECT_GT(Current()[k].X1, 0);
}

TEST_F(ImplicitLatticeTest, SphereShowsTheDiscUnderIt) {
    // x^2 + y^2 + z^2 = 4 has real z where 4 - x^2 - y^2 >= 0: the disc of radius 2.
    const int segments = Build("4-X^2-Y^2", 2, 1, false);
    const SegmentArray& a = Current();
    const double step = 4.0 / 41 + 0.001;
    const double unit = 80;   // world factor times the scale 2 / 2
    ASSERT_GT(segments, 0);
    for (int k = 0; k < segments; ++k) {
        const TSegment3D& s = a[static_cast<std::size_t>(k)];
        EXPECT_LE(std::pow(s.X1 / unit, 2) + std::pow(s.Z1 / unit, 2), 4 + 1e-9) << k;
        EXPECT_LE(std::pow(s.X2 / unit, 2) + std::pow(s.Z2 / unit, 2), 4 + 1e-9) << k;
    }
    // Column 20 at x = -0.0288 (|y| <= 1.9998): edges along y from
    // y(1) = -1.9014 up to y(40) = 1.9424, and as many edges along x to
    // x(21) = 0.0698; row 40 has no x edge because y(41) = 2.0410 lies
    // outside the disc.
    const double x20 = -2 + 20 * step, x21 = -2 + 21 * step;
    int alongY = 0, alongX = 0;
    double lowest = 1e9, highest = -1e9;
    for (int k = 0; k < segments; ++k) {
        const TSegment3D& s = a[static_cast<std::size_t>(k)];
        if (std::fabs(s.X1 - x20 * unit) > 1e-6) continue;
        if (std::fabs(s.X2 - x20 * unit) < 1e-6) {
            ++alongY;
            lowest = std::min(lowest, s.Z1);
            highest = std::max(highest, s.Z2);
        } else if (std::fabs(s.X2 - x21 * unit) < 1e-6) {
            ++alongX;
        }
    }
    EXPECT_EQ(alongY, 39);
    EXPECT_EQ(alongX, 39);
    EXPECT_NEAR(lowest, (-2 + step) * unit, 1e-6);
    EXPECT_NEAR(highest, (-2 + 40 * step) * unit, 1e-6);
}

TEST_F(ImplicitLatticeTest, PointsThatCannotBeEvaluatedTakeTheirEdges) {
    // LN(X) is undefined for x <= 0 and negative below 1: only the 17
    // columns from x(25) = 1.12 on carry edges; column 41 has no x edges.
    EXPECT_EQ(Build("LN(X)", 5, 1, false), 17 * 41 + 16 * 42);
}

TEST_F(ImplicitLatticeTest, SimulationShrinksTheScale) {
    Graph3DSimulationRunning = 1;
    Build("1", 5, 2, true);
    EXPECT_DOUBLE_EQ(SceneScale, 0.4 / std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Current()[0].X1, -5 * SceneScale * 80);
    EXPECT_EQ(Current().size(), 3800u);
    Graph3DSimulationRunning = 0;
}

}  // namespace
}  // namespace kv
