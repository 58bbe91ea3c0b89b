// The space grid scene: the stored cells checked against the shape of each
// lattice (closed parallelepipeds, face centres, the edges and angles of the
// cells), the sizing of the points in the 3D window and the points listing.
#include <gtest/gtest.h>

#include <cmath>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/solids/SpaceGrids.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

struct Vec {
    double x, y, z;
};
Vec operator-(const GridPoint& p, const GridPoint& q) { return {p.X - q.X, p.Y - q.Y, p.Z - q.Z}; }
double Dot(Vec u, Vec v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
double Length(Vec u) { return std::sqrt(Dot(u, u)); }
double Angle(Vec u, Vec v) { return std::acos(Dot(u, v) / Length(u) / Length(v)) * 180 / M_PI; }

TEST(SpaceGrids, EveryTypeHasItsNumberOfPoints) {
    constexpr std::size_t kCounts[kSpaceGridTypeCount] = {14, 14, 9, 8, 10, 8, 10, 8, 14, 9, 8, 9, 8, 8};
    for (int type = 0; type < kSpaceGridTypeCount; ++type) EXPECT_EQ(SpaceGridPoints(type).size(), kCounts[type]) << type;
    EXPECT_TRUE(SpaceGridPoints(14).empty());
    EXPECT_EQ(QString::fromUtf16(kSpaceGridTypeNames[6]), QString::fromUtf16(kSpaceGridTypeNames[8]));
}

// Each cell is P0, P0 + a, P0 + b, P0 + a + b, P0 + c, ... to the three
// decimals of the tables, its face centres the means of their faces, and
// its edges and angles those of its lattice.
TEST(SpaceGrids, CellsAreClosedParallelepipedsOfTheirLattice) {
    struct Cell {
        int type;
        double a, b, c, ab, ac, bc;   // edge lengths; angles in degrees
    };
    // The cells as the lattices describe them (edges to 0.002, angles to 0.2 degrees).
    const Cell cells[] = {
        {1, 1.067, 1.067, 1.067, 90, 90, 90},      {2, 1.067, 1.067, 1.067, 90, 90, 90},
        {3, 1.066, 1.066, 1.066, 90, 90, 90},      {4, 1.066, 0.4475, 0.800, 90, 90, 116.5},
        {5, 1.066, 0.4475, 0.800, 90, 90, 116.5},  {6, 1.066, 0.400, 0.800, 90, 90, 90},
        {7, 1.066, 0.400, 0.800, 90, 90, 90},      {8, 1.066, 0.400, 0.800, 90, 90, 90},
        {9, 1.066, 0.400, 0.800, 90, 90, 90},      {10, 0.378, 0.481, 0.746, 78.7, 71.6, 68.2},
        {11, 1.334, 0.800, 0.800, 90, 90, 90},     {12, 1.334, 0.800, 0.800, 90, 90, 90},
        {13, 1.074, 0.4475, 0.800, 96.3, 90.0, 116.5},
    };
    constexpr int kCorners[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0},
                                    {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    constexpr int kFaces[6][4] = {{4, 5, 6, 7}, {0, 1, 2, 3}, {2, 3, 6, 7}, {0, 1, 4, 5}, {1, 3, 5, 7}, {0, 2, 4, 6}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.type);
        const std::span<const GridPoint> p = SpaceGridPoints(cell.type);
        const Vec a = p[1] - p[0], b = p[2] - p[0], c = p[4] - p[0];
        EXPECT_NEAR(Length(a), cell.a, 0.002);
        EXPECT_NEAR(Length(b), cell.b, 0.002);
        EXPECT_NEAR(Length(c), cell.c, 0.002);
        EXPECT_NEAR(Angle(a, b), cell.ab, 0.2);
        EXPECT_NEAR(Angle(a, c), cell.ac, 0.2);
        EXPECT_NEAR(Angle(b, c), cell.bc, 0.2);
        for (int k = 0; k < 8; ++k) {
            const auto [i, j, l] = kCorners[k];
            EXPECT_NEAR(p[k].X, p[0].X + i * a.x + j * b.x + l * c.x, 0.0031) << k;
            EXPECT_NEAR(p[k].Y, p[0].Y + i * a.y + j * b.y + l * c.y, 0.0031) << k;
            EXPECT_NEAR(p[k].Z, p[0].Z + i * a.z + j * b.z + l * c.z, 0.0031) << k;
        }
        // The face centres of the 10- and 14-point cells, the body centre at the origin.
        const std::size_t centres = p.size() == 10 || p.size() == 14 ? p.size() - 8 : 0;
        for (std::size_t f = 0; f < centres; ++f) {
            double x = 0, y = 0, z = 0;
            for (int k : kFaces[f]) {
                x += p[k].X / 4;
                y += p[k].Y / 4;
                z += p[k].Z / 4;
            }
            EXPECT_NEAR(p[8 + f].X, x, 0.001) << f;
            EXPECT_NEAR(p[8 + f].Y, y, 0.001) << f;
            EXPECT_NEAR(p[8 + f].Z, z, 0.001) << f;
        }
        if (p.size() == 9) {
            EXPECT_EQ(p[8].X, 0);
            EXPECT_EQ(p[8].Y, 0);
            EXPECT_EQ(p[8].Z, 0);
        }
    }
}

// Two hexagons around their centres, the second one the first moved along the axis.
TEST(SpaceGrids, HexagonalPrismHasTwoCentredHexagonsOnOneAxis) {
    const std::span<const GridPoint> p = SpaceGridPoints(0);
    for (int hexagon : {0, 7}) {
        double x = 0, y = 0, z = 0;
        for (int k = 0; k < 6; ++k) {
            x += p[hexagon + k].X / 6;
            y += p[hexagon + k].Y / 6;
            z += p[hexagon + k].Z / 6;
        }
        EXPECT_NEAR(p[hexagon + 6].X, x, 0.001);
        EXPECT_NEAR(p[hexagon + 6].Y, y, 0.001);
        EXPECT_NEAR(p[hexagon + 6].Z, z, 0.001);
    }
    for (int k = 0; k < 7; ++k) {
        const Vec axis = p[7 + k] - p[k];
        EXPECT_NEAR(axis.x, 0.7, 0.0015) << k;
        EXPECT_NEAR(axis.y, -0.404, 0.0015) << k;
        EXPECT_NEAR(axis.z, 0.466, 0.0015) << k;
    }
}

class SpaceGridBuild : public ::testing::Test {
protected:
    void SetUp() override { RotationStep3D = 1; }
    void TearDown() override {
        SpaceGridSegments.clear();
        SolidIndex = 0;
    }
};

TEST_F(SpaceGridBuild, PointsAreSizedByTheStretchBarTheTypeFactorAndTheWorld) {
    struct Case {
        int type, position;
        double x, y, z;   // point 0 as built: table x position / 100 x factor x 80
    };
    const Case cases[] = {
        {0, 100, -21.24, 12.24, -69.6},        // -0.177 x 1.5 x 80 ...
        {4, 200, -68.64, -88.4, -56.784},      // factor 2 x 1.3 x 80 = 208
        {12, 160, -58.88, -64.512, -69.888},   // 1.6 x 80 = 128
        {4, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SolidIndex = static_cast<std::uint8_t>(c.type);
        BuildSpaceGrid({800, 600, nullptr}, c.position);
        ASSERT_EQ(SpaceGridSegments.size(), SpaceGridPoints(c.type).size() + 1);
        EXPECT_NEAR(SpaceGridSegments[0].X1, c.x, 1e-9);
        EXPECT_NEAR(SpaceGridSegments[0].Y1, c.y, 1e-9);
        EXPECT_NEAR(SpaceGridSegments[0].Z1, c.z, 1e-9);
        for (const TSegment3D& s : SpaceGridSegments) {
            EXPECT_EQ(s.X2, 0);
            EXPECT_EQ(s.Y2, 0);
            EXPECT_EQ(s.Z2, 0);
        }
        const TSegment3D& spare = SpaceGridSegments.back();
        EXPECT_EQ(spare.X1, 0);
        EXPECT_EQ(spare.Z1, 0);
    }
    EXPECT_EQ(ScreenCentreX, 400);
    EXPECT_EQ(ScreenCentreY, 300);
}

TEST_F(SpaceGridBuild, TypeBeyondTheListLeavesTheArrayAsItWas) {
    SolidIndex = 3;
    BuildSpaceGrid({800, 600, nullptr}, 100);
    const double x = SpaceGridSegments[0].X1;
    SolidIndex = 14;
    BuildSpaceGrid({800, 600, nullptr}, 100);
    ASSERT_EQ(SpaceGridSegments.size(), 9u);
    // the old points are sized again: 100 / 100 x factor 1 x 80
    EXPECT_NEAR(SpaceGridSegments[0].X1, x * 80, 1e-9);
}

TEST_F(SpaceGridBuild, ListingGivesTheStoredPointsAndEmptiesTheArray) {
    const QStringList hexagonal = ListSpaceGridPoints({20, 20, nullptr}, 0);
    ASSERT_EQ(hexagonal.size(), 16);
    EXPECT_EQ(hexagonal[0], QStringLiteral("Points\tX\tY\tZ"));
    EXPECT_EQ(hexagonal[1], QString());
    EXPECT_EQ(hexagonal[2], QStringLiteral("Point 0 :\t-0.177\t0.102\t-0.580"));
    EXPECT_EQ(hexagonal[15], QStringLiteral("Point 13 :\t0.350\t-0.202\t0.233"));
    EXPECT_TRUE(SpaceGridSegments.empty());
    EXPECT_EQ(SpaceGridListing, 0);
    const QStringList bodyCentred = ListSpaceGridPoints({20, 20, nullptr}, 2);
    ASSERT_EQ(bodyCentred.size(), 11);
    EXPECT_EQ(bodyCentred[10], QStringLiteral("Point 8 :\t0.000\t0.000\t0.000"));
}

}  // namespace
}  // namespace kv
