// The point maps of the stretching, the similarity transformation and the
// shearings, and the parameters they refuse, against values worked out by
// hand from p' = P + k*(p - P), p' = P + k*R(alpha)*(p - P), x' = x + m*y
// and y' = y + m*x.
#include <gtest/gtest.h>

#include <cmath>

#include "objects2d/transform/AffineMaps.h"

namespace kv {
namespace {

// The fields not set here keep the defaults of AffineMap. Similarity below builds on this
// function, so a change to what it sets reaches the similarity rows too.
AffineMap Stretching(double px, double py, double k) {
    AffineMap m;
    m.Operation = AffineOperation::Stretching;
    m.Px = px, m.Py = py, m.K = k;
    return m;
}
AffineMap Similarity(double px, double py, double alpha, double k) {
    AffineMap m = Stretching(px, py, k);
    // Has to come after the call above, which left Operation at Stretching.
    m.Operation = AffineOperation::Similarity;
    m.Alpha = alpha;
    return m;
}
// The factor goes into M and not into K, so a shearing map carries the default P and K.
AffineMap Shearing(AffineOperation op, double factor) {
    AffineMap m;
    m.Operation = op;
    m.M = factor;
    return m;
}

// Each row gives a point and its image. For k = -2 through (1;2) the point (3;1) goes to 1 - 2*(3
// - 1) = -3 and 2 - 2*(1 - 2) = 4. For 90 degrees about (2;-1) the offset (1;1) turns to (-1;1),
// which gives (1;0).
TEST(AffineMapsTest, PointsGoWhereTheMapsSendThem) {
    struct Case {
        const char* what;
        AffineMap map;
        double x, y, ex, ey;
    };
    const Case cases[] = {
        {"stretching from (1;1) by 2", Stretching(1, 1, 2), 3, 4, 5, 7},
        {"the centre stays", Stretching(1, 1, 2), 1, 1, 1, 1},
        {"k = -1 is the point reflection at P", Stretching(0, 0, -1), 4, 1, -4, -1},
        {"k = -2 through P, twice as far", Stretching(1, 2, -2), 3, 1, -3, 4},
        {"k = 1 keeps the point", Stretching(-3, 5, 1), 2.5, -7, 2.5, -7},
        {"left of and below P", Stretching(2, 2, 3), 1, 0, -1, -4},
        {"similarity 90, 2 about the origin", Similarity(0, 0, 90, 2), 1, 1, -2, 2},
        {"similarity -90, 2", Similarity(0, 0, -90, 2), 1, 1, 2, -2},
        {"P + (1,1) by 90, 1", Similarity(2, -1, 90, 1), 3, 0, 1, 0},
        {"P + (0,1) by 90, 1", Similarity(2, -1, 90, 1), 2, 0, 1, -1},
        {"180 with -1 brings the point back", Similarity(1, 1, 180, -1), 4, -2, 4, -2},
        {"360 brings the point back", Similarity(1, 1, 360, 1), 4, -2, 4, -2},
        {"-360 too", Similarity(1, 1, -360, 1), 4, -2, 4, -2},
        {"shearing x by 1", Shearing(AffineOperation::ShearingX, 1), 1, 2, 3, 2},
        {"the x axis stays under the shearing x", Shearing(AffineOperation::ShearingX, 1), 5, 0, 5, 0},
        {"shearing x by 0.5", Shearing(AffineOperation::ShearingX, 0.5), 2, 2, 3, 2},
        {"shearing x by -2", Shearing(AffineOperation::ShearingX, -2), 1, 3, -5, 3},
        {"shearing y by 1", Shearing(AffineOperation::ShearingY, 1), 2, 1, 2, 3},
        {"the y axis stays under the shearing y", Shearing(AffineOperation::ShearingY, 1), 0, 5, 0, 5},
        {"shearing y by 0.5", Shearing(AffineOperation::ShearingY, 0.5), 2, 2, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // MapPoint writes the image over its arguments, so the row's point is copied first.
        double x = c.x, y = c.y;
        MapPoint(c.map, x, y);
        EXPECT_NEAR(x, c.ex, 1e-12);
        EXPECT_NEAR(y, c.ey, 1e-12);
    }
}

// The numbers are binary fractions, so the results are exact and EXPECT_EQ can be used: 0.5 +
// 4*(1.5 - 0.5) = 4.5 and -0.25 + 4*(0.75 + 0.25) = 3.75. The 99 stands in the coordinate that
// must have no influence; if it were used, the result would be far off.
TEST(AffineMapsTest, TheStretchingIsExactAndTheCoordinateFunctionsUseOnlyTheirOwnCoordinate) {
    const AffineMap s = Stretching(0.5, -0.25, 4);
    EXPECT_EQ(StretchMapX(s, 1.5, 99), 4.5);
    EXPECT_EQ(StretchMapY(s, 99, 0.75), 3.75);
    const AffineMap shx = Shearing(AffineOperation::ShearingX, 0.25);
    EXPECT_EQ(ShearMapX(shx, 1, 4), 2.0);
    EXPECT_EQ(ShearMapY(Shearing(AffineOperation::ShearingY, 0.25), 4, 1), 2.0);
    EXPECT_EQ(KeepCoordinate(-7.5), -7.5);
}

TEST(AffineMapsTest, TheSimilarityLeavesTheTurnedPointAndAPointOnTheCentreStaysWithinRounding) {
    double x = 1, y = 1, tx = 0, ty = 0;
    // The two extra pointers receive the point after the turn and before the factor: (1;1) by 90
    // degrees is (-1;1), while x and y go on to (-2;2).
    MapPoint(Similarity(0, 0, 90, 2), x, y, &tx, &ty);
    EXPECT_NEAR(tx, -1, 1e-12);
    EXPECT_NEAR(ty, 1, 1e-12);
    // On P the distance counts as 1e-9: the image is P + k*1e-9*(sin a, -cos a).
    double px = 3, py = -2;
    // With a = 90 and k = 2 the shift is (2e-9; 0). The tolerance of 1e-15 is far below that
    // shift, so a map that returned P itself would fail here.
    MapPoint(Similarity(3, -2, 90, 2), px, py);
    EXPECT_NEAR(px, 3 + 2e-9, 1e-15);
    EXPECT_NEAR(py, -2, 1e-15);
    EXPECT_TRUE(std::isfinite(px) && std::isfinite(py));
}

// An empty text means that the map can be used. The bounds of the angle are inclusive: 360 and
// -360 pass, 360.5 and -360.5 do not, and 0 is refused. Factors may be negative, but not 0.
TEST(AffineMapsTest, ZeroFactorsAndUnusableAnglesAreRefusedWithTheirArgument) {
    struct Case {
        AffineMap map;
        const char* refused;   // empty: passes
    };
    const Case cases[] = {
        {Stretching(1, 2, 0), "stretching factor"},
        {Stretching(1, 2, -0.001), ""},
        {Similarity(0, 0, 0, 2), "absolute rotation angle"},
        {Similarity(0, 0, 0, 0), "absolute rotation angle"},   // only the angle is told
        {Similarity(0, 0, 360.5, 2), "absolute rotation angle"},
        {Similarity(0, 0, -360.5, 2), "absolute rotation angle"},
        {Similarity(0, 0, 360, 2), ""},
        {Similarity(0, 0, -360, 2), ""},
        {Similarity(0, 0, 45, 0), "real stretching factor"},
        {Shearing(AffineOperation::ShearingX, 0), "real shearing factor"},
        {Shearing(AffineOperation::ShearingY, 0), "real shearing factor"},
        {Shearing(AffineOperation::ShearingY, -3), ""},
    };
    for (const Case& c : cases) {
        // The rows have no name, so the trace identifies them by operation, factor, angle and
        // shearing factor.
        SCOPED_TRACE(testing::Message() << int(c.map.Operation) << " k " << c.map.K << " a " << c.map.Alpha
                                        << " m " << c.map.M);
        EXPECT_EQ(AffineMapRefusal(c.map), QString::fromLatin1(c.refused));
    }
}

// The dialog tests expect the same pairs in TransformKind and OperationCode of the records, so a
// number or code changed here has to change there as well.
TEST(AffineMapsTest, OperationNumbersAndCodes) {
    const struct {
        AffineOperation op;
        int number;
        const char* code;
    } rows[] = {{AffineOperation::Stretching, 5, "S"},
                {AffineOperation::Similarity, 6, "DS"},
                {AffineOperation::ShearingX, 7, "SX"},
                {AffineOperation::ShearingY, 8, "SY"}};
    for (const auto& r : rows) {
        AffineMap m;
        m.Operation = r.op;
        EXPECT_EQ(OperationNumberOf(m), r.number);
        EXPECT_EQ(OperationCodeOf(m), QString::fromLatin1(r.code));
    }
}

}  // namespace
}  // namespace kv
