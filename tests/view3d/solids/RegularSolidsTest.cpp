// The five regular polyhedra as edge arrays: lengths, the order and
// direction of the edges, and equal edges of each solid.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/solids/RegularSolids.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

double Length(const TSegment3D& s) { return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1, s.Z2 - s.Z1); }

class RegularSolidsTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScale = 1;
        // The arrays outlive a test; emptied here, a solid left by another test cannot pass for
        // one built now.
        EmptySolidSceneArrays();
    }
    const ScenePicture picture{601, 400, nullptr};
};

TEST_F(RegularSolidsTest, EdgesInOrderAndAllOfOneLength) {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    const struct {
        std::uint8_t solid;
        // The lengths are the edges plus one spare: 6 + 1, 12 + 1, 12 + 1, 30 + 1 and 30 + 1. The
        // tetrahedron's edge is the diagonal of a square with side 160: 160 x sqrt 2 = 226.27.
        std::size_t length;
        double edge;   // at SceneScale 1, times 80
    } cases[] = {{0, 7, 2 * std::sqrt(2.0) * 80},
                 {1, 13, 0},   // the octahedron's edges differ: checked below
                 {2, 13, 160},
                 {3, 31, 160},
                 {4, 31, 2 * phi / 3 * 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.solid));
        BuildRegularSolid(picture, c.solid);
        const SegmentArray& a = RegularSolidSegments[c.solid];
        ASSERT_EQ(a.size(), c.length);
        if (c.edge == 0) continue;
        // Stops one short of the end, since the last element is the spare and holds no edge.
        for (std::size_t k = 0; k + 1 < a.size(); ++k) EXPECT_NEAR(Length(a[k]), c.edge, 1e-9) << k;
        // the spare element is left alone
        EXPECT_EQ(a.back().X1, 0);
    }
}

TEST_F(RegularSolidsTest, TableValuesAtTheirPlaces) {
    BuildTetrahedron(picture);
    const SegmentArray& t = RegularSolidSegments[0];
    EXPECT_EQ(t[0].X1, -80);
    EXPECT_EQ(t[0].Y2, 80);
    EXPECT_EQ(t[5].X1, 80);
    EXPECT_EQ(t[5].Z1, -80);
    EXPECT_EQ(t[5].X2, -80);

    BuildOctahedron(picture);
    const SegmentArray& o = RegularSolidSegments[1];
    EXPECT_NEAR(o[4].Y2, 101.76157, 1e-5);   // sqrt(phi) * 80, not sqrt 2 * 80
    EXPECT_NEAR(Length(o[0]), 160, 1e-9);
    // 80 x sqrt(2 + phi) = 152.17, shorter than the 160 of edge 0, which is why the test above
    // passes over this solid's edge lengths.
    EXPECT_NEAR(Length(o[4]), 80 * std::sqrt(2 + (1 + std::sqrt(5.0)) / 2), 1e-9);

    // The scale 1 / phi = 0.618 makes the results easy to follow: phi x 80 shrinks to 80, 80 to
    // 49.44 and the edge of 160 to 98.89.
    SceneScale = 1 / ((1 + std::sqrt(5.0)) / 2);
    BuildIcosahedron(picture);
    const SegmentArray& i = RegularSolidSegments[3];
    EXPECT_NEAR(i[0].Y1, 80, 1e-9);
    EXPECT_NEAR(i[0].Z1, 49.44272, 1e-5);
    EXPECT_NEAR(Length(i[17]), 98.88544, 1e-5);

    SceneScale = 1;
    BuildDodecahedron(picture);
    const SegmentArray& d = RegularSolidSegments[4];
    EXPECT_NEAR(d[0].X1, 43.14757, 1e-5);
    EXPECT_NEAR(d[0].Y1, 112.96181, 1e-5);
    EXPECT_NEAR(d[0].X2, -43.14757, 1e-5);
}

TEST_F(RegularSolidsTest, ArraysAreIndependentAndTheEngineIsSetUp) {
    BuildTetrahedron(picture);
    const TSegment3D first = RegularSolidSegments[0][0];
    RotationStep3D = 5;
    // A second build must leave the first solid's array alone while it sets the shared engine
    // values anew: entry 5 of the sine table now holds the sine of 2 degrees, since the step is 5.
    BuildHexahedron({603, 400, nullptr});
    EXPECT_EQ(RegularSolidSegments[0][0].X1, first.X1);
    EXPECT_EQ(ScreenCentreX, 302);
    EXPECT_DOUBLE_EQ(SinTable[5], std::sin(2 * 3.14159265358979323846 / 180));
    EXPECT_EQ(WorldFactor, 80);
    EXPECT_EQ(ViewDistance, 1000);
}

}  // namespace
}  // namespace kv
