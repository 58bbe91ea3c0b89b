// The Archimedean vertex scene: the tables against the published vertices 1
// and 2 (and vertex 9 of the snub solids, the whole cuboctahedron), every
// vertex on the circumsphere, and the size factor of the 3D window.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/ArchimedeanTables.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/JohnsonCatalanTables.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// What one solid is checked against. Vertex 0 has no column: it lies on the positive Y axis, so
// the loop below builds it from the radius as {0, radius, 0}.
struct SolidRow {
    std::size_t count;
    double radius;
    ArchimedeanVertex v1, v2;
};

// The row number is the solid's index, as the loop hands the same k to ArchimedeanVertices, so the
// rows must stay in that order. The counts add up to 558, the total tested at the end.
constexpr SolidRow kSolids[kArchimedeanSolidCount] = {
    {24, 0.700284, {0.0, 0.50636235, 0.4837339}, {0.4390802, 0.50636235, 0.20299565}},
    {60, 0.6682195, {0.0, 0.5963321, 0.30150705}, {0.26587665, 0.5963321, 0.1421836}},
    {24, 0.6773065, {0.0, 0.57028075, 0.36540985}, {0.19038045, 0.57028075, -0.31189665}},
    {12, 0.750555, {0.0, 0.3752775, 0.65}, {0.61282585, 0.3752775, 0.21666645}},
    {12, 0.718601, {0.0, 0.4572919, 0.55432195}, {0.30641325, 0.4572919, -0.46193485}},
    {24, 0.695968, {0.0, 0.51816375, 0.46462845}, {0.45961955, 0.51816375, -0.0680433}},
    {24, 0.6851585, {0.0, 0.5481281, 0.4110964}, {0.30641325, 0.5481281, -0.27406405}},
    {30, 0.683449, {0.0, 0.55292315, 0.4017221}, {0.3593109, 0.55292315, 0.17965545}},
    {48, 0.665678, {0.0, 0.60371025, 0.28046135}, {0.2801266, 0.60371025, -0.01369089}},
    {60, 0.6669325, {0.2906891, 0.6000553, -0.01536587}, {0.0, 0.6000553, 0.2910947}},
    {60, 0.659412, {0.0, 0.622012335, 0.218899595}, {0.111033, 0.622012335, -0.18864495}},
    {60, 0.66365, {0.0, 0.6096116, 0.2623062}, {0.21666645, 0.6096116, -0.1478516}},
    {120, 0.655694, {0.0, 0.6330181, 0.1709448}, {0.17091815, 0.6330181, -0.00300786}},
};

double Distance(const ArchimedeanVertex& a, const ArchimedeanVertex& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z);
}

// Compares axis by axis, so a turned or mirrored vertex fails even when its distance from the
// origin is right.
void ExpectNear(const ArchimedeanVertex& got, const ArchimedeanVertex& want) {
    EXPECT_NEAR(got.X, want.X, 1e-4);
    EXPECT_NEAR(got.Y, want.Y, 1e-4);
    EXPECT_NEAR(got.Z, want.Z, 1e-4);
}

TEST(ArchimedeanTables, PlacedAndNumberedAsPublished) {
    std::size_t total = 0;
    for (std::size_t k = 0; k < kArchimedeanSolidCount; ++k) {
        SCOPED_TRACE(k);
        const auto t = ArchimedeanVertices(k);
        const SolidRow& row = kSolids[k];
        // Ends the test on a wrong count, before t[0] to t[2] are read from a view that may be
        // shorter.
        ASSERT_EQ(t.size(), row.count);
        total += t.size();
        ExpectNear(t[0], {0, row.radius, 0});
        ExpectNear(t[1], row.v1);
        ExpectNear(t[2], row.v2);
        // every vertex on the circumsphere; all edges (nearest neighbours) of one length
        double edge = 1e9;
        // Vertex 0 sets the edge length for the solid. The loop starts at 1 because its distance
        // to itself, 0, would win every minimum.
        for (std::size_t i = 1; i < t.size(); ++i) edge = std::min(edge, Distance(t[0], t[i]));
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_NEAR(std::hypot(t[i].X, t[i].Y, t[i].Z), row.radius, 1e-6) << i;
            double nearest = 1e9;
            // Every vertex must have its nearest neighbour at that same distance. A vertex stored
            // twice shows up here too, with a nearest distance of 0.
            for (std::size_t j = 0; j < t.size(); ++j)
                if (j != i) nearest = std::min(nearest, Distance(t[i], t[j]));
            EXPECT_NEAR(nearest, edge, 1e-6) << i;
        }
    }
    EXPECT_EQ(total, 558u);
    EXPECT_TRUE(ArchimedeanVertices(13).empty());
}

TEST(ArchimedeanTables, SnubFormsAndTheWholeCuboctahedron) {
    // A mirror image of a snub solid has the same radius and edge lengths, so those checks cannot
    // tell the two forms apart; fixed coordinates can.
    ExpectNear(ArchimedeanVertices(0)[9], {0.6778005, 0.04424492, 0.1703715});
    ExpectNear(ArchimedeanVertices(1)[9], {0.48726795, 0.3967821, 0.2272712});
    constexpr ArchimedeanVertex kCuboctahedron[12] = {
        {0.0, 0.750555, 0.0},           {0.0, 0.3752775, 0.65},         {0.61282585, 0.3752775, 0.21666645},
        {0.0, 0.3752775, -0.65},        {-0.61282585, 0.3752775, -0.21666645}, {0.0, -0.3752775, 0.65},
        {-0.61282585, 0.0, 0.4333333},  {0.61282585, 0.0, -0.4333333},  {0.61282585, -0.3752775, 0.21666645},
        {0.0, -0.3752775, -0.65},       {-0.61282585, -0.3752775, -0.21666645}, {0.0, -0.750555, 0.0},
    };
    const auto t = ArchimedeanVertices(3);
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(t[i], kCuboctahedron[i]);
    }
}

// The builder works on variables that outlive a test, so SetUp clears the segments and both
// listing switches. SolidIndex is not reset; each test sets it before its first build.
class PolyhedronVerticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 10;
        PolyhedronSegments.clear();
        PolyhedronListing = SpecialPolyhedronListing = 0;
    }
    const ScenePicture picture{601, 400, nullptr};
};

TEST_F(PolyhedronVerticesTest, ListingKeepsTheTableValues) {
    SolidIndex = 0;
    PolyhedronListing = 1;
    // In listing mode the position 7 must have no effect. Scaled, vertex 0 would have Y1 =
    // 0.700284 x 0.07 x 120 = 5.88.
    BuildPolyhedronVertices(picture, {.ArchimedeanOpen = true, .StretchPosition = 7});
    ASSERT_EQ(PolyhedronSegments.size(), 25u);
    EXPECT_NEAR(PolyhedronSegments[0].Y1, 0.700284, 1e-9);
    // An Archimedean vertex fills both end points, unlike the special polyhedra, whose second end
    // is the origin.
    EXPECT_EQ(PolyhedronSegments[0].Y1, PolyhedronSegments[0].Y2);
    EXPECT_EQ(PolyhedronSegments[5].X1, PolyhedronSegments[5].X2);
    EXPECT_DOUBLE_EQ(SinTable[10], std::sin(2 * 3.14159265358979323846 / 180));
    // 601 / 2 = 300.5 becomes 300, while a width of 603 gives 302 in the regular solids test:
    // halves go to the even number.
    EXPECT_EQ(ScreenCentreX, 300);
}

TEST_F(PolyhedronVerticesTest, SizeFactorOfTheStretchBar) {
    SolidIndex = 0;
    BuildPolyhedronVertices(picture, {.ArchimedeanOpen = true, .StretchPosition = 100});
    // 0.700284 x 100 / 100 x 120. The factor 120 is 1.5 times the world factor 80.
    EXPECT_NEAR(PolyhedronSegments[0].Y1, 84.03408, 1e-5);
    SolidIndex = 3;
    BuildPolyhedronVertices(picture, {.ArchimedeanOpen = true, .StretchPosition = 200});
    ASSERT_EQ(PolyhedronSegments.size(), 13u);
    // 0.750555 x 200 / 100 x 120 = 180.1332, computed from the table and not from the segments of
    // the build before.
    EXPECT_NEAR(PolyhedronSegments[0].Y1, 180.1332, 1e-4);
    BuildPolyhedronVertices(picture, {.ArchimedeanOpen = true, .StretchPosition = 0});
    EXPECT_EQ(PolyhedronSegments[4].X1, 0);
    // an index beyond the solids keeps the array
    SolidIndex = 13;
    BuildPolyhedronVertices(picture, {.ArchimedeanOpen = true, .StretchPosition = 100});
    EXPECT_EQ(PolyhedronSegments.size(), 13u);
}

// The special polyhedra: each vertex as end point 1 and the origin as end
// point 2, scaled by position / 100 and by the world factor 80.
TEST_F(PolyhedronVerticesTest, SpecialTablesWithTheOriginAsSecondEnd) {
    SolidIndex = 41;   // J42, 40 vertices
    SpecialPolyhedronListing = 1;
    BuildPolyhedronVertices(picture, {.SpecialOpen = true});
    ASSERT_EQ(PolyhedronSegments.size(), 41u);
    const auto j42 = JohnsonVertices(41);
    for (std::size_t k = 0; k < 40; ++k) {
        EXPECT_EQ(PolyhedronSegments[k].X1, j42[k].X);
        EXPECT_EQ(PolyhedronSegments[k].Z1, j42[k].Z);
        EXPECT_EQ(PolyhedronSegments[k].X2, 0);
        EXPECT_EQ(PolyhedronSegments[k].Y2, 0);
    }
    SpecialPolyhedronListing = 0;
    SolidIndex = 0;   // J1: vertex 0 has y = 1.0
    BuildPolyhedronVertices(picture, {.SpecialOpen = true, .StretchPosition = 100});
    ASSERT_EQ(PolyhedronSegments.size(), 6u);
    // 1.0 x 100 / 100 x 80: the special polyhedra are not enlarged by the 1.5 of the Archimedean
    // solids.
    EXPECT_DOUBLE_EQ(PolyhedronSegments[0].Y1, 80.0);
    EXPECT_EQ(PolyhedronSegments[0].Y2, 0);
}

TEST_F(PolyhedronVerticesTest, TheFurtherListFollowsItsOwnIndex) {
    SpecialPolyhedronListing = 1;
    SolidIndex = 60;   // still the Johnson entry chosen before
    // With FurtherActive set, FurtherIndex picks the solid and SolidIndex 60 is ignored. The 15
    // elements are 14 vertices and a spare one.
    BuildPolyhedronVertices(picture, {.SpecialOpen = true, .JohnsonActive = false, .FurtherActive = true,
                                      .FurtherIndex = 15});
    ASSERT_EQ(PolyhedronSegments.size(), 15u);   // the rhombic dodecahedron
    EXPECT_DOUBLE_EQ(PolyhedronSegments[6].X1, 1.0);
    // no entry selected: the array stays as it was
    BuildPolyhedronVertices(picture, {.SpecialOpen = true, .JohnsonActive = false, .FurtherActive = true,
                                      .FurtherIndex = -1});
    EXPECT_EQ(PolyhedronSegments.size(), 15u);
    // There are 92 Johnson solids, indices 0 to 91, so 92 is the first one outside.
    SolidIndex = 92;   // beyond the Johnson list
    BuildPolyhedronVertices(picture, {.SpecialOpen = true});
    EXPECT_EQ(PolyhedronSegments.size(), 15u);
}

}  // namespace
}  // namespace kv
