// A sphere and a plane: the foot of the perpendicular from the centre, the
// squared distance and the intersection circle against values computed apart
// from this program (exact fractions, square roots to twenty digits; the
// window's worked examples among them), the touching limits, and the plane of
// a point with respect to the sphere.
#include <gtest/gtest.h>

#include <cmath>

#include "topics/solids/SpherePlaneMath.h"

namespace kv {
namespace {

using Rel = PlaneSphereRelation;

// Centre to PlanePoint are the arguments of RelateSphereAndPlane in its order, Foot to
// CircleRadius what it has to return for them. The rows below are matched to the members by
// position alone, so a member moved or inserted here shifts the meaning of the numbers after it.
struct Case {
    SpaceTriple Centre;
    // The square, not the radius itself: 33.0 in the second row belongs to a sphere of radius
    // 5.745.
    double RadiusSquared;
    // The normal need not have unit length. (1, 1, 3) has the squared length 11, and the division
    // by it belongs to the calculation under test.
    SpaceTriple Normal, PlanePoint;
    SpaceTriple Foot;
    double DistanceSquared;
    Rel Relation;
    // sqrt(RadiusSquared - DistanceSquared) where the plane cuts, and 0 in the rows that touch or
    // miss. Second row: 33 - 7.363636 = 25.636364, whose root is 5.063236.
    double CircleRadius;
};

// The second row by hand: M - P = (-2, -1, 4), its product with n = (1, 1, 3) is 9, and n . n =
// 11. The foot is M - 9/11 n = (-20/11, -42/11, -27/11) and the squared distance 81/11 = 7.363636.
// That is less than 33, so the plane cuts.
const Case kCases[] = {
    {{1.0, 1.0, 0.0}, 1.0, {0.0, 0.0, 1.0}, {1.0, 0.0, 1.0}, {1, 1, 1}, 1.0, Rel::Touches, 0},
    {{-1.0, -3.0, 0.0}, 33.0, {1.0, 1.0, 3.0}, {1.0, -2.0, -4.0}, {-1.81818181818, -3.81818181818, -2.45454545455}, 7.363636363636363, Rel::Cuts, 5.06323647842},
    {{5.5, 4.166666666666667, 1.5}, 22.52777777777778, {2.0, 1.0, 1.0}, {1.0, 2.0, 2.0}, {1.94444444444, 2.38888888889, -0.277777777778}, 18.962962962962962, Rel::Cuts, 1.88807171866},
    {{3.4, -1.6, 2.9}, 18.4, {-0.1, -2.7, 1.2}, {2.4, -1.3, 3.7}, {3.3971395881, -1.67723112128, 2.93432494279}, 0.007151029748283753, Rel::Cuts, 4.2886884907},
    {{-1.2, -0.4, 2.2}, 10.9, {-0.9, -0.2, -2.6}, {-0.8, -1.6, -2.0}, {-2.47726675427, -0.683837056505, -1.48988173456}, 15.327201051248357, Rel::Misses, 0},
    {{-2.9, 1.6, 2.8}, 18.8, {-1.8, 0.0, 2.0}, {0.1, -1.0, 1.1}, {-0.712154696133, 1.6, 0.369060773481}, 10.696132596685082, Rel::Cuts, 2.84672924658},
    {{1.4, -1.4, -3.2}, 22.1, {-0.1, -1.1, -1.7}, {-2.6, 3.9, 0.2}, {1.67274939173, 1.600243309, 1.43673965937}, 30.57520681265207, Rel::Misses, 0},
    {{-0.6, 1.0, 0.8}, 11.8, {-0.3, -2.6, -0.5}, {1.3, -4.0, 1.9}, {-1.10197183099, -3.35042253521, -0.0366197183099}, 19.878084507042253, Rel::Misses, 0},
    {{-1.3, 2.8, -2.8}, 17.7, {2.0, -2.9, -0.7}, {0.6, -3.9, -0.7}, {2.07364341085, -2.09178294574, -3.9807751938}, 36.70524031007752, Rel::Misses, 0},
    {{3.2, -2.1, -3.6}, 22.2, {-1.9, -1.3, -2.6}, {-2.1, 1.1, 0.6}, {3.98930348259, -1.55995024876, -2.51990049751}, 2.081268656716418, Rel::Cuts, 4.48539087965},
    {{3.2, 2.0, -1.9}, 25.6, {2.4, 2.6, 0.2}, {-0.1, -1.7, 2.7}, {0.0242038216561, -1.44044585987, -2.16464968153}, 21.992388535031846, Rel::Cuts, 1.89937133414},
    {{-4.0, -3.0, -3.2}, 1.7, {0.6, -0.8, 0.4}, {1.6, -2.5, 3.8}, {-1.02068965517, -6.9724137931, -1.21379310345}, 28.60137931034483, Rel::Misses, 0},
    {{3.7, 1.8, -2.3}, 9.2, {2.9, 2.0, -1.8}, {3.0, 1.7, -2.3}, {3.28677316294, 1.51501597444, -2.043514377}, 0.31775718849840257, Rel::Cuts, 2.98030918052},
    {{-3.0, -2.1, -0.1}, 17.3, {-0.6, -2.6, -2.7}, {3.0, 3.0, 0.4}, {-2.24177654407, 1.18563497571, 3.3120055517}, 23.01208188757807, Rel::Misses, 0},
    {{1.9, -3.3, -1.6}, 14.3, {1.3, 2.2, -1.0}, {-2.9, -0.5, -2.1}, {1.97250996016, -3.17729083665, -1.65577689243}, 0.02342629482071713, Rel::Cuts, 3.77843535146},
    {{-0.8, 1.9, -1.4}, 21.8, {-2.3, 0.3, 2.1}, {0.0, -0.9, -2.8}, {0.520326864147, 1.7277834525, -2.60551583248}, 3.2261899897854955, Rel::Cuts, 4.30973433174},
    {{-0.5, -1.8, -3.9}, 0.8, {1.0, -0.5, 2.4}, {3.8, 1.8, 3.2}, {2.28744650499, -3.1937232525, 2.78987161198}, 54.46670470756063, Rel::Misses, 0},
    {{-3.5, 0.3, -1.0}, 14.0, {0.0, 1.2, -1.8}, {3.0, 3.5, 2.8}, {-3.5, -0.469230769231, 0.153846153846}, 1.9230769230769231, Rel::Cuts, 3.47518676864},
    {{0.0, 0.2, -3.8}, 6.9, {-1.2, -0.8, 1.3}, {0.6, 1.1, 1.1}, {-1.56923076923, -0.846153846154, -2.1}, 6.446923076923077, Rel::Cuts, 0.673109889303},
    {{-3.4, -1.2, 2.6}, 3.4, {-1.7, -2.1, 1.2}, {-2.5, -2.2, 0.3}, {-2.97402745995, -0.673798627002, 2.29931350114}, 0.5487528604118993, Rel::Cuts, 1.68856363208},
    {{-2.5, 0.7, -3.7}, 23.0, {2.5, 1.2, -1.8}, {0.6, 2.5, 4.0}, {-3.40347666972, 0.266331198536, -3.0494967978}, 1.4274931381518756, Rel::Cuts, 4.64462128293},
    {{3.0, -1.4, -2.4}, 23.5, {0.4, 0.5, -1.0}, {-0.2, -0.2, -0.8}, {2.35319148936, -2.2085106383, -0.782978723404}, 3.686808510638298, Rel::Cuts, 4.45120112884},
    {{-1.0, 1.5, -1.4}, 23.3, {-1.1, 1.8, -2.8}, {-0.9, -3.4, 3.4}, {1.00219690806, -1.77632221318, 3.6965012205}, 40.71740439381611, Rel::Misses, 0},
    {{0.3, 1.6, 1.6}, 2.7, {-1.3, 0.5, 1.5}, {-1.4, -3.6, 1.9}, {0.28138424821, 1.60715990453, 1.6214797136}, 0.0008591885441527447, Rel::Cuts, 1.64290620897},
    {{3.9, -3.3, -3.9}, 21.1, {2.9, -0.2, 1.2}, {-0.5, 3.8, -2.2}, {0.340242669363, -3.05449949444, -5.37300303337}, 14.901880687563196, Rel::Cuts, 2.4896022398},
    {{2.2, -3.3, -3.6}, 13.7, {0.8, 1.0, -2.3}, {-2.9, 3.9, 1.7}, {1.15295815296, -4.6088023088, -0.589754689755}, 11.870836940836941, Rel::Cuts, 1.35246554824},
    {{0.3, 2.6, -3.1}, 7.6, {0.0, 1.5, -0.4}, {-2.7, -0.7, -4.0}, {0.3, -0.256846473029, -2.33817427386}, 8.74195020746888, Rel::Misses, 0},
};

TEST(SpherePlaneMath, FootAndCircleAgainstIndependentValues) {
    for (const Case& c : kCases) {
        // Names the row in a failure message, since the expectations below are the same source
        // lines for all rows.
        SCOPED_TRACE(testing::Message() << "centre " << static_cast<double>(c.Centre[0]) << " r2 " << c.RadiusSquared);
        const SpherePlaneOutcome out = RelateSphereAndPlane(c.Centre, c.RadiusSquared, c.Normal, c.PlanePoint);
        // An assertion, not an expectation: without a plane the foot and the distance mean
        // nothing, so the test ends here instead of adding failures that follow from this one.
        ASSERT_TRUE(out.PlaneDefined);
        // The table gives the foot to twelve significant digits, so its own rounding stays far
        // below the tolerance of 1e-9.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(static_cast<double>(out.Foot[k]), static_cast<double>(c.Foot[k]), 1e-9);
        // Squaring drops the sign and the root: the table can hold a plain fraction, and the test
        // does not depend on which side of the plane the centre lies.
        EXPECT_NEAR(static_cast<double>(out.Distance * out.Distance), c.DistanceSquared, 1e-9);
        EXPECT_EQ(out.Relation, c.Relation);
        // Checked in all rows, so a plane that misses or touches has to leave a radius of 0 and
        // not the root of a negative or tiny remainder.
        EXPECT_NEAR(static_cast<double>(out.CircleRadius), c.CircleRadius, 1e-9);
        // The text is present exactly when the plane cuts. A touching plane has the radius 0 but
        // an empty text, not "0".
        EXPECT_EQ(out.CircleText.isEmpty(), c.Relation != Rel::Cuts);
    }
}

// The number format: at most five decimals, rounded, with trailing zeros dropped. -27/11 =
// -2.454545... becomes -2.45455, and 1 stays "1".
TEST(SpherePlaneMath, TextsOfTheExamples) {
    // Example 3: foot (-20/11, -42/11, -27/11), circle radius sqrt(282/11)
    SpherePlaneOutcome out = RelateSphereAndPlane({-1, -3, 0}, 33, {1, 1, 3}, {1, -2, -4});
    EXPECT_EQ(out.FootText, QStringLiteral("(-1.81818/-3.81818/-2.45455)"));
    EXPECT_EQ(out.CircleText, QStringLiteral("5.06324"));
    EXPECT_EQ(out.StatusText, QStringLiteral("Plane intersects the sphere"));
    // Example 2: the plane z = 1 touches the unit sphere about (1, 1, 0)
    out = RelateSphereAndPlane({1, 1, 0}, 1, {0, 0, 1}, {1, 0, 1});
    EXPECT_EQ(out.FootText, QStringLiteral("(1/1/1)"));
    EXPECT_EQ(out.StatusText, QStringLiteral("Plane touches the sphere"));
    EXPECT_TRUE(out.CircleText.isEmpty());
}

// The tolerance is one-sided. A remainder of 1e-9 still counts as touching and 1e-7 already cuts,
// so the limit lies between them, while on the other side -1e-12 is enough to miss.
TEST(SpherePlaneMath, TouchingLimits) {
    const struct {
        double rest;   // R squared - d squared with d = 2 (the plane z = 2, centre 0)
        Rel relation;
    } cases[] = {{1e-9, Rel::Touches}, {1e-7, Rel::Cuts}, {-1e-12, Rel::Misses}, {0, Rel::Touches}};
    for (const auto& c : cases) {
        // The L suffix makes the sum a long double, so the small remainder reaches the function
        // with as little rounding as the type allows.
        const SpherePlaneOutcome out = RelateSphereAndPlane({0, 0, 0}, 4.0L + c.rest, {0, 0, 1}, {0, 0, 2});
        EXPECT_EQ(out.Relation, c.relation) << c.rest;
    }
    // decimal steps: centre (0.3, 0.1, 0.7), r squared 0.01, the plane z = 0.8 touches
    EXPECT_EQ(RelateSphereAndPlane({0.3L, 0.1L, 0.7L}, 0.01L, {0, 0, 1}, {0, 0, 0.8L}).Relation, Rel::Touches);
    // A zero normal vector is an ordinary input and is answered through PlaneDefined. A caller has
    // to ask for it before using the other members.
    EXPECT_FALSE(RelateSphereAndPlane({0, 0, 0}, 1, {0, 0, 0}, {1, 1, 1}).PlaneDefined);
}

// The equation is (P - M) . (X - M) = r squared, multiplied out. Second row: P - M = (5, 1, 2),
// its product with M = (1, 1, 0) is 6, and the constant is -6 - 1 = -7.
TEST(SpherePlaneMath, PlaneOfAPoint) {
    const struct {
        SpaceTriple centre;
        long double r2;
        SpaceTriple p;
        const char* text;
    } cases[] = {
        {{0, 0, 0}, 1, {1, 0, 0}, "1.000*X+0.000*Y+0.000*Z-1.000= 0"},
        {{1, 1, 0}, 1, {6, 2, 2}, "5.000*X+1.000*Y+2.000*Z-7.000= 0"},
        {{-1, -3, 0}, 33, {0, 0, 0}, "1.000*X+3.000*Y+0.000*Z-23.000= 0"},
        // Example 1's sphere (centre (11/2, 25/6, 3/2), r squared 811/36) in A, B, C, D
        {{5.5L, 25.0L / 6, 1.5L}, 811.0L / 36, {3, 1, 4}, "-2.500*X-3.167*Y+2.500*Z+0.667= 0"},
        {{5.5L, 25.0L / 6, 1.5L}, 811.0L / 36, {2, 1, 1}, "-3.500*X-3.167*Y-0.500*Z+10.667= 0"},
        {{5.5L, 25.0L / 6, 1.5L}, 811.0L / 36, {1, 4, 3}, "-4.500*X-0.167*Y+1.500*Z+0.667= 0"},
        {{5.5L, 25.0L / 6, 1.5L}, 811.0L / 36, {2, 1, 2}, "-3.500*X-3.167*Y+0.500*Z+9.167= 0"},
        // The sphere through (1,0,0), (0,1,0), (0,0,1) and (0,0,0) in its last point, with a
        // constant just below zero as the four-point calculation leaves it: shown as +0.000.
        {{0.5L, 0.5L, 0.5L}, 0.75L + 1e-18L, {0, 0, 0}, "-0.500*X-0.500*Y-0.500*Z+0.000= 0"},
        // Long terms stand whole. The sphere through (1001, 1000, 1000), (1000, 1001, 1000),
        // (1000, 1000, 1001), (999, 1000, 1000): 3 * 1000 * 1000 - 1 = 2999999.
        {{1000, 1000, 1000}, 1, {0, 0, 0}, "-1000.000*X-1000.000*Y-1000.000*Z+2999999.000= 0"},
        // The fields at the ends of their masks: P - M = 1099999.998 on each axis, and
        // 3 * 1099999.998 * 99999.999 - 99999.999 = 329999896100.001 beyond ten digits.
        {{-99999.999L, -99999.999L, -99999.999L}, 99999.999L, {999999.999L, 999999.999L, 999999.999L},
         "1099999.998*X+1099999.998*Y+1099999.998*Z+3.299998961E11= 0"},
        // A four-point sphere of a radius near 4 * 10^15: (1 + 4 + 10.89 - 15) * 10^30.
        {{1e15L, -2e15L, 3.3e15L}, 1.5e31L, {0, 0, 0}, "-1E15*X+2E15*Y-3.3E15*Z+8.9E29= 0"},
    };
    // The whole string is compared, including the missing blank before "=" and the signs of zero
    // terms. The window tests expect the same format in labels and on the printed sheet, so a
    // change of it shows in both files.
    for (const auto& c : cases) EXPECT_EQ(TangentPlaneEquation(c.centre, c.r2, c.p), QString::fromLatin1(c.text));
    // The second argument is the radius here, not its square as in TangentPlaneEquation. A point
    // 0.0005 off the sphere still counts as lying on it, one 0.002 off does not.
    EXPECT_EQ(PointPlaneKind({0, 0, 0}, 2, {2.0005L, 0, 0}), QStringLiteral("Tangential"));
    EXPECT_EQ(PointPlaneKind({0, 0, 0}, 2, {2.002L, 0, 0}), QStringLiteral("Polar"));
    EXPECT_EQ(PointPlaneKind({1, 1, 0}, 1, {6, 2, 2}), QStringLiteral("Polar"));   // sqrt 30 from the centre
}

// No tangent or polar plane belongs to the centre, nor to a point whose
// offsets from it all show as 0.000 in the equation.
TEST(SpherePlaneMath, NoPlaneOfThePointAtTheCentre) {
    const struct {
        const char* name;
        SpaceTriple centre;
        long double r2;
        SpaceTriple p;
        // A null pointer instead of an empty text, because PlaneOfPoint does fill Equation when
        // there is no plane: with the sentence expected further down.
        const char* equation;   // nullptr: none
        const char* kind;
    } cases[] = {
        {"the centre itself", {0, 0, 0}, 25, {0, 0, 0}, nullptr, ""},
        {"a centre off the origin", {1, -2, 3}, 4, {1, -2, 3}, nullptr, ""},
        // Example 1's sphere, centre (11/2, 25/6, 3/2): 4.167 lies 1/3000 above 25/6
        {"the centre typed to three decimals", {5.5L, 25.0L / 6, 1.5L}, 811.0L / 36, {5.5L, 4.167L, 1.5L}, nullptr, ""},
        // 0.0006 shows as 0.001: (0.0006, 0, 0) . X = 25
        {"just beside the centre", {0, 0, 0}, 25, {0.0006L, 0, 0}, "0.001*X+0.000*Y+0.000*Z-25.000= 0", "Polar"},
        // (0, 0, 0.0006) . (X - (1, 1, 1)) = 1: 0.0006 Z - 1.0006 = 0
        {"beside a centre off the origin", {1, 1, 1}, 1, {1, 1, 1.0006L}, "0.000*X+0.000*Y+0.001*Z-1.001= 0", "Polar"},
        {"on the sphere", {0, 0, 0}, 1, {1, 0, 0}, "1.000*X+0.000*Y+0.000*Z-1.000= 0", "Tangential"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the squared radius and the radius side by side. The two must belong together: the
        // equation rests on the square, the kind on a comparison with the radius.
        const PointPlane plane = PlaneOfPoint(c.centre, c.r2, std::sqrt(c.r2), c.p);
        EXPECT_EQ(plane.Exists, c.equation != nullptr);
        // Without a plane the member carries the message for the user. Code that needs a real
        // equation has to look at Exists and not at whether the text is empty.
        EXPECT_EQ(plane.Equation, c.equation ? QString::fromLatin1(c.equation) : QStringLiteral("No polar plane, P is the centre"));
        // The kind is empty whenever no plane exists, so a label built from it shows neither
        // "Polar" nor "Tangential".
        EXPECT_EQ(plane.Kind, QString::fromLatin1(c.kind));
    }
}

}  // namespace
}  // namespace kv
