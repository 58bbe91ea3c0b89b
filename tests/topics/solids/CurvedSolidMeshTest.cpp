// The meshes of the curve-faced solids: the segment count of every solid of
// both pages and the positions the round-solid fill relies on, at scene
// factor 2 and stretching 100 (world units = solid units x 2 / divisor x 80).
#include <gtest/gtest.h>

#include <cmath>

#include "topics/solids/CurvedSolidMesh.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr double kTol = 1e-9;

struct MeshCase {
    bool volumes;
    int item;
    int corners;
    int segments;
};

// Counts by hand from the rings, spokes and edges of each mesh.
constexpr MeshCase kCounts[] = {
    {false, 0, 5, 21 * 24 + 18 * 24},      // sphere: 21 parallels, 18 meridians
    {false, 1, 5, 48 + 8 * 48},            // spherical segment
    {false, 2, 5, 48 + 6 * 48 + 72},       // spherical sector
    {false, 3, 5, 48 + 5 * 48 + 72},       // sphere cap
    {false, 4, 5, 72 + 216 + 48},          // cylinder
    {false, 5, 5, 48 + 240 + 72 + 216 + 48},   // hollow cylinder
    {false, 6, 5, 72 + 240},               // cone
    {false, 7, 5, 48 + 120 + 72},          // frustum
    {false, 8, 5, 24 + 24 * 48},           // torus
    {false, 9, 5, 120 + 144 + 76},         // elliptical cylinder
    {true, 0, 3, 9},                       // prism: 3 n up to 4 corners
    {true, 0, 4, 12},
    {true, 0, 5, 35},                      // 7 n from 5 on
    {true, 0, 6, 42},
    {true, 0, 100, 700},
    {true, 1, 5, 336},                     // the cylinder, the cone and the sphere of page 1
    {true, 2, 5, 8},                       // the square pyramid
    {true, 3, 5, 312},
    {true, 4, 5, 936},
};

class CurvedSolidMesh : public ::testing::Test {
protected:
    void SetUp() override { SceneScale = 2.0; }
    int Build(const CurvedSolidChoice& c, int stretch = 100) {
        return BuildRoundSolid(ScenePicture{400, 300, nullptr}, mesh, c, stretch);
    }
    SegmentArray mesh;
};

TEST_F(CurvedSolidMesh, EverySolidHasItsSegmentsAndAnEmptyTail) {
    for (const MeshCase& c : kCounts) {
        SCOPED_TRACE(testing::Message() << c.volumes << " " << c.item << " " << c.corners);
        EXPECT_EQ(Build({.VolumesPage = c.volumes, .Item = c.item, .Corners = c.corners}), c.segments);
        ASSERT_EQ(mesh.size(), 1200u);
        for (std::size_t k = static_cast<std::size_t>(c.segments); k < mesh.size(); ++k) {
            const TSegment3D& s = mesh[k];
            ASSERT_TRUE(s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0) << k;
        }
    }
    // no corners or no such item: nothing
    EXPECT_EQ(Build({.VolumesPage = true, .Item = 0, .Corners = 0}), 0);
    EXPECT_EQ(Build({.Item = 10}), 0);
}

TEST_F(CurvedSolidMesh, PositionsOfTheWorkedCases) {
    // sphere: the first parallel at the south pole, element 24 at rho = sqrt(0.0475) on -x
    Build({.Item = 0});
    for (int k = 0; k < 24; ++k) {
        EXPECT_NEAR(mesh[static_cast<std::size_t>(k)].Y1, -80, kTol);
        EXPECT_NEAR(mesh[static_cast<std::size_t>(k)].X1, 0, kTol);
    }
    EXPECT_NEAR(mesh[24].X1, -std::sqrt(0.0475) * 160, 1e-9);
    EXPECT_NEAR(mesh[24].Y1, -72, 1e-9);
    // cylinder (divisor 2): base radius 0.3 -> 24, top at 80
    Build({.Item = 4});
    EXPECT_NEAR(std::hypot(mesh[0].X1, mesh[0].Z1), 24, kTol);
    EXPECT_NEAR(mesh[1].Y2, 80, kTol);
    EXPECT_NEAR(mesh[335].X2, 0, kTol);
    EXPECT_NEAR(mesh[335].Y2, 80, kTol);
    // spherical segment: the first joining edge of each level has no length
    Build({.Item = 1});
    for (std::size_t k = 48; k <= 384; k += 48) {
        const TSegment3D& s = mesh[k];
        EXPECT_NEAR(std::hypot(s.X2 - s.X1, s.Y2 - s.Y1, s.Z2 - s.Z1), 0, 1e-9) << k;
    }
    // frustum: the top ring from element 168 on, every third, radius 16 at height 48
    Build({.Item = 7});
    for (std::size_t k = 168; k < 240; k += 3) {
        EXPECT_NEAR(std::hypot(mesh[k].X1, mesh[k].Z1), 16, 1e-9) << k;
        EXPECT_NEAR(mesh[k].Y1, 48, 1e-9) << k;
    }
    // torus (divisor 1.6): the outermost points 0.8 x 2 / 1.6 x 80 = 80 from the z axis
    Build({.Item = 8});
    double outer = 0;
    for (std::size_t k = 0; k < 1176; ++k) outer = std::max(outer, std::hypot(mesh[k].X1, mesh[k].Y1));
    EXPECT_NEAR(outer, 80, 1e-9);
    // prism of 4: corner 0 at 45 degrees, 0.6 / sqrt 2 = 0.42426 solid units (divisor 1.5)
    Build({.VolumesPage = true, .Item = 0, .Corners = 4});
    EXPECT_NEAR(mesh[0].X1, 0.6 / std::sqrt(2.0) * 2 / 1.5 * 80, 1e-9);
    EXPECT_NEAR(mesh[0].Z1, 0.6 / std::sqrt(2.0) * 2 / 1.5 * 80, 1e-9);
    Build({.VolumesPage = true, .Item = 0, .Corners = 5});
    EXPECT_NEAR(mesh[0].X1, 0, kTol);
    EXPECT_NEAR(mesh[0].Z1, 0.6 * 2 / 1.5 * 80, 1e-9);
    // pyramid (divisor 1.8): the apex at 0.8 x 2 / 1.8 x 80 = 71.11111
    Build({.VolumesPage = true, .Item = 2});
    EXPECT_NEAR(mesh[4].Y2, 0.8 * 2 / 1.8 * 80, 1e-9);
    EXPECT_NEAR(mesh[7].Y2, 71.11111, 1e-5);
    // stretching 0 puts every point at the origin
    Build({.Item = 6}, 0);
    for (std::size_t k = 0; k < 312; ++k) ASSERT_TRUE(mesh[k].X1 == 0 && mesh[k].Y2 == 0) << k;
}

// The rings of the elliptical cylinder above y = 0.6 keep only the edges
// below the oblique cut: 18, 14, 14, 12, 10 and 8 of 24.
TEST_F(CurvedSolidMesh, EllipticalCylinderRingsStopAtTheCut) {
    Build({.Item = 9});
    const struct {
        double y;
        int edges;
    } rings[] = {{0.1, 24}, {0.6, 24}, {0.7, 18}, {0.8, 14}, {0.9, 14}, {1.0, 12}, {1.1, 10}, {1.2, 8}};
    for (const auto& r : rings) {
        int count = 0;
        for (std::size_t k = 120; k < 340; ++k)
            if (std::fabs(mesh[k].Y1 - r.y * 80) < 1e-6 && std::fabs(mesh[k].Y2 - r.y * 80) < 1e-6) ++count;
        EXPECT_EQ(count, r.edges) << r.y;
    }
    // the points at +-60 degrees are left out of the ring at 0.8
    for (std::size_t k = 120; k < 340; ++k) {
        if (std::fabs(mesh[k].Y1 - 64) > 1e-6) continue;
        const double angle = std::atan2(mesh[k].Z1, mesh[k].X1) * 180 / M_PI;
        EXPECT_GE(std::fabs(angle), 75 - 1e-6) << k;
    }
}

}  // namespace
}  // namespace kv
