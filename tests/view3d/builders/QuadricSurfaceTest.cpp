// Second-order surface grids: every vertex lies on the surface's equation (or
// is a node outside its domain at height 0, or a cut at a face of the cube),
// the grid lines, the sheets, the sizes of both grids and the captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "view3d/builders/QuadricSurface.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

struct Vertex {
    double x, y, z;   // topic coordinates
};

// The vertices of the built array in topic coordinates: the engine point
// (X, Z, Y) x SceneScale x 80 taken back.
std::vector<Vertex> Vertices(bool fine) {
    const SegmentSpan a = QuadricArray(fine);
    const double k = SceneScale * 80;
    std::vector<Vertex> v;
    for (std::size_t i = 0; i < ProcessedCount(a); ++i) {
        v.push_back({a[i].X1 / k, a[i].Z1 / k, a[i].Y1 / k});
        v.push_back({a[i].X2 / k, a[i].Z2 / k, a[i].Y2 / k});
    }
    return v;
}

class QuadricSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        Graph3DShowCoordAxes = 1;
        Graph3DFrameStyle = 3;
        input.Range = 2;
        input.ZoomPosition = 100;
    }

    // Builds form 1 (a, b, c, d) or form 2 (e, f, g, h) as the window stores
    // them: b, a, c, d, f, e, g, h.
    QuadricSurfaceOutcome Build(std::uint8_t variant, bool firstForm, std::array<double, 4> v) {
        input.Variant = variant;
        input.Coefficients = {};
        const std::size_t at = firstForm ? 0 : 4;
        input.Coefficients[at + 0] = v[1];
        input.Coefficients[at + 1] = v[0];
        input.Coefficients[at + 2] = v[2];
        input.Coefficients[at + 3] = v[3];
        return BuildQuadricSurface({800, 600}, input);
    }

    // Every vertex lies on `residual` = 0 to 9 digits, or is a node without a
    // real height (`outside`) at height 0, or a cut at Z = +-R.
    void ExpectOnSurface(const std::function<double(const Vertex&)>& residual,
                         const std::function<bool(const Vertex&)>& outside, int& cuts, int& low) {
        const double r = input.Range * input.ZoomPosition / 100.0;
        cuts = low = 0;
        for (const Vertex& p : Vertices(input.Fine)) {
            if (std::fabs(residual(p)) < 1e-9) continue;
            if (p.z == 0 && outside(p)) {
                ++low;
                continue;
            }
            if (std::fabs(std::fabs(p.z) - r) < 1e-9) {
                ++cuts;
                continue;
            }
            ADD_FAILURE() << "off the surface: " << p.x << ", " << p.y << ", " << p.z << " residual " << residual(p);
            return;
        }
    }

    QuadricSurfaceInput input;
};

TEST_F(QuadricSurfaceTest, EveryVertexSatisfiesTheEquationOfItsSurface) {
    struct Case {
        const char* name;
        std::uint8_t variant;
        bool firstForm;
        std::array<double, 4> stored;                    // as the window stores them (a, b, c, d)
        std::function<double(const Vertex&)> equation;   // the surface as typed, = 0
        std::function<bool(const Vertex&)> outside;      // no real height over (x, y)
        bool twoSheets, cut;
    };
    const Case cases[] = {
        {"ellipsoid X^2/4 + Y^2/4 + Z^2/4 = 1", 1, true, {4, 4, 4, 1},
         [](const Vertex& p) { return p.x * p.x / 4 + p.y * p.y / 4 + p.z * p.z / 4 - 1; },
         [](const Vertex& p) { return 1 - p.x * p.x / 4 - p.y * p.y / 4 < 0; }, true, false},
        {"two-sheeted hyperboloid X^2/1 + Y^2/2 - Z^2 = -2", 1, true, {1, 2, -1, -2},
         [](const Vertex& p) { return p.x * p.x + p.y * p.y / 2 - p.z * p.z + 2; }, [](const Vertex&) { return false; },
         true, true},
        {"one-sheeted hyperboloid -X^2 - Y^2 + Z^2 = -1", 1, true, {-1, -1, 1, -1},
         [](const Vertex& p) { return -p.x * p.x - p.y * p.y + p.z * p.z + 1; },
         [](const Vertex& p) { return p.x * p.x + p.y * p.y - 1 < 0; }, true, true},
        {"elliptic cone X^2 - Y^2 + Z^2 = 0", 1, true, {1, -1, 1, 0},
         [](const Vertex& p) { return p.x * p.x - p.y * p.y + p.z * p.z; },
         [](const Vertex& p) { return p.y * p.y - p.x * p.x < 0; }, true, false},   // the cuts lie beyond y = 2
        // X^2 - Z^2 = 1 is stored with a and d negated because c < 0.
        {"hyperbolic cylinder X^2 - Z^2 = 1", 3, true, {-1, 0, -1, -1},
         [](const Vertex& p) { return p.x * p.x - p.z * p.z - 1; }, [](const Vertex& p) { return p.x * p.x < 1; },
         true, false},   // |Z| <= 1.75 at x = 2.021
        {"elliptic cylinder X^2 + Z^2/2 = 1", 3, true, {1, 0, 2, 1},
         [](const Vertex& p) { return p.x * p.x + p.z * p.z / 2 - 1; }, [](const Vertex& p) { return p.x * p.x > 1; },
         true, false},
        {"intersecting planes X^2/4 - Z^2 = 0", 4, true, {4, 0, -1, 0},
         [](const Vertex& p) { return p.x * p.x / 4 - p.z * p.z; }, [](const Vertex&) { return false; }, true, false},
        {"elliptic paraboloid X^2 + Y^2 + Z = 2", 2, false, {1, 1, 1, 2},
         [](const Vertex& p) { return p.x * p.x + p.y * p.y + p.z - 2; }, [](const Vertex&) { return false; }, false,
         true},
        {"hyperbolic paraboloid X^2 - Y^2 + Z/2 = 1", 2, false, {1, -1, 2, 1},
         [](const Vertex& p) { return p.x * p.x - p.y * p.y + p.z / 2 - 1; }, [](const Vertex&) { return false; },
         false, true},
        {"parabolic cylinder -X^2/2 + Z = -1", 5, false, {-2, 0, 1, -1},
         [](const Vertex& p) { return -p.x * p.x / 2 + p.z + 1; }, [](const Vertex&) { return false; }, false,
         false},   // -1 <= Z <= 1.04
    };
    for (const bool fine : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (fine ? ", fine" : ""));
            input.Fine = fine;
            const QuadricSurfaceOutcome out = Build(c.variant, c.firstForm, c.stored);
            ASSERT_GT(out.Segments, 0);
            EXPECT_EQ(QuadricArray(fine).size(), static_cast<std::size_t>(out.Segments) + 1);
            int cuts = 0, low = 0;
            ExpectOnSurface(c.equation, c.outside, cuts, low);
            EXPECT_EQ(cuts > 0, c.cut);
            const std::vector<Vertex> v = Vertices(fine);
            const bool above = std::any_of(v.begin(), v.end(), [](const Vertex& p) { return p.z > 1e-9; });
            const bool below = std::any_of(v.begin(), v.end(), [](const Vertex& p) { return p.z < -1e-9; });
            if (c.twoSheets) {
                EXPECT_TRUE(above && below);
            }
            for (const Vertex& p : v) {
                EXPECT_LE(std::fabs(p.z), 2 + 1e-9);   // nothing beyond the faces
            }
        }
    }
}

// Range 2, zoom 1: the grid lines lie at -2 + k (4/21 + 0.001), the last at
// 2.021; a surface inside the cube keeps every edge, 2 x 21 x 22 per sheet.
TEST_F(QuadricSurfaceTest, GridLinesAndSizesOfBothGrids) {
    // X^2/100 + Y^2/100 + Z^2 = 1 has a real height over the whole grid.
    const QuadricSurfaceOutcome normal = Build(1, true, {100, 100, 1, 1});
    EXPECT_EQ(normal.Segments, 2 * 2 * 21 * 22);
    std::set<long> xs;
    for (const Vertex& p : Vertices(false)) xs.insert(std::lround(p.x * 1e6));
    ASSERT_EQ(xs.size(), 22u);
    EXPECT_EQ(*xs.begin(), -2000000);
    EXPECT_EQ(*std::next(xs.begin()), std::lround((-2 + 4.0 / 21 + 0.001) * 1e6));
    EXPECT_EQ(*xs.rbegin(), 2021000);
    input.Fine = true;
    EXPECT_EQ(Build(1, true, {100, 100, 1, 1}).Segments, 2 * 2 * 41 * 42);
    // One sheet for the paraboloid.
    input.Fine = false;
    EXPECT_EQ(Build(2, false, {100, 100, 0.01, 1}).Segments, 2 * 21 * 22);
}

TEST_F(QuadricSurfaceTest, NothingIsDrawnWithoutADrawableFamily) {
    for (const std::uint8_t variant : {0, 6}) {
        SCOPED_TRACE(variant);
        EXPECT_EQ(Build(variant, true, {1, 0, 0, 1}).Segments, 0);
        EXPECT_EQ(QuadricSegments.size(), 1u);   // the spare alone
    }
    // Zero divisors and imaginary surfaces give heights of 0 only: no segment.
    EXPECT_EQ(Build(1, true, {1, 1, 1, -1}).Segments, 0);
    EXPECT_EQ(Build(2, false, {0, 0, 1, 1}).Segments, 0);
}

TEST_F(QuadricSurfaceTest, RangeZoomAndCaptions) {
    input.ZoomPosition = 50;
    Build(1, true, {4, 4, 4, 1});
    EXPECT_DOUBLE_EQ(SceneExtent, 1);
    EXPECT_DOUBLE_EQ(QuadricRange, 1);
    EXPECT_DOUBLE_EQ(AxisLabelRange, 1);
    EXPECT_DOUBLE_EQ(AxisExtent, 2);
    EXPECT_DOUBLE_EQ(SceneScale, 2);
    input.ZoomPosition = 100;

    struct Case {
        std::uint8_t axes, frame;
        bool fine;
        const char16_t* caption;
    } cases[] = {
        {1, 3, false, u"3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"},
        {1, 0, true, u"3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"},
        {0, 3, false, u"3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000"},
        {0, 3, true, u"3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000"},
        {0, 0, false, u"3D - Second order surfaces  "},
        {0, 0, true, u"3D - Second order surfaces  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.caption).toStdString());
        Graph3DShowCoordAxes = c.axes;
        Graph3DFrameStyle = c.frame;
        input.Fine = c.fine;
        EXPECT_EQ(Build(1, true, {4, 4, 4, 1}).Caption, QString::fromUtf16(c.caption));
    }
    // A range of 0 falls back to the scale 2 and steps of 0.001; a negative
    // range is taken by its size.
    Graph3DShowCoordAxes = 1;
    input.Fine = false;
    input.Range = 0;
    Build(1, true, {4, 4, 4, 1});
    EXPECT_DOUBLE_EQ(SceneScale, 2);
    input.Range = -2;
    const QuadricSurfaceOutcome negative = Build(1, true, {4, 4, 4, 1});
    EXPECT_DOUBLE_EQ(AxisLabelRange, 2);
    EXPECT_EQ(negative.Caption, QStringLiteral("3D - Second order surfaces   -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"));
}

}  // namespace
}  // namespace kv
