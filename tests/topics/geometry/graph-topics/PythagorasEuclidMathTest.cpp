// The squares of the theorem of Pythagoras and the rectangle of Euclid's
// theorem on the right triangle in a semicircle: the squares' corners and the
// lengths and areas the figures write, against values worked out by hand at
// three places of the apex (a^2 + b^2 = c^2, a^2 = c*p, b^2 = c*q).
#include <gtest/gtest.h>

#include <map>

#include "topics/geometry/PlaneGeometryState.h"
#include "topics/geometry/graph-topics/PythagorasEuclidMath.h"

namespace kv {
namespace {

// Each entry pairs a radius and an apex position with the square corners and figure texts expected
// for them. The tests feed R and x to RightTriangleInSemicircle and pass the resulting values on
// to SquaresOnTheLegs or to the two text builders. The angles take another path: TriangleAngles
// leaves them in shared variables, so it has to run before those variables are handed to a
// builder. The text maps list only part of what a figure writes, and the comparison looks only for
// the listed places; separate size checks on one triangle cover the full number of texts.
struct Apex {
    // The other lengths follow from these two: h = sqrt(R^2 - x^2), q = R + x, p = R - x. For R =
    // 5, x = 3 they are 4, 8 and 2, which puts the outer corners at (-9, 8), (-1, 12), (9, 2) and
    // (7, 6). A new entry needs |x| < R to have a real height.
    long double R, x;
    // The squares' outer corners: on AC (-R - h, q) and (x - h, h + q), on BC
    // (R + h, p) and (x + h, h + p).
    WorldPoint acOuter1, acOuter2, bcOuter1, bcOuter2;
    // The texts of the figure by their pixel place.
    std::map<std::pair<int, int>, QString> pythagoras, euclid;
};

// R = 8, x = 0: h = q = p = 8, a = b = 8 sqrt 2, angles 45, 45, 90.
// R = 5, x = 3: h = 4, q = 8, p = 2, a = sqrt 20, b = sqrt 80; tan alpha = 1/2.
// R = 5, x = -4: h = 3, q = 1, p = 9, a = sqrt 90, b = sqrt 10; tan alpha = 3.
const Apex kApexes[] = {
    {8, 0, {-16, 8}, {-8, 16}, {16, 8}, {8, 16},
     {{{20, 20}, QStringLiteral("Line segm. BC = a = 11.314")},
      {{20, 40}, QStringLiteral("Line segm. AC = b = 11.314")},
      {{20, 60}, QStringLiteral("Line segm. AB = c = 16.000")},
      {{36, 80}, QStringLiteral("= 128.000")},
      {{36, 100}, QStringLiteral("= 128.000")},
      {{94, 120}, QStringLiteral("= 256.000")},
      {{20, 200}, QStringLiteral("Point C (0.000 / 8.000)")},
      {{20, 260}, QStringLiteral("Angle CAB = 45.000\u00B0")},
      {{20, 280}, QStringLiteral("Angle ABC = 45.000\u00B0")},
      {{20, 300}, QStringLiteral("Angle ACB = 90.000\u00B0")},
      {{20, 320}, QStringLiteral("Line segm. AF = q = 8.000")},
      {{20, 340}, QStringLiteral("Line segm. FB = p = 8.000")},
      {{20, 360}, QStringLiteral("Area ABC = 64.000 SU")},
      {{20, 380}, QStringLiteral("Area AFC = 32.000 SU")},
      {{20, 400}, QStringLiteral("Area FCB = 32.000 SU")}},
     {{{20, 20}, QStringLiteral("Cathetus BC = a = 11.314")},
      {{20, 40}, QStringLiteral("Hypotenuse AB = c = 16.000")},
      {{20, 60}, QStringLiteral("Hypotenuse segm. AF = q = 8.000")},
      {{20, 80}, QStringLiteral("Hypotenuse segm. FB = p = 8.000")},
      {{36, 100}, QStringLiteral("= c*p = 128.000")},
      {{20, 120}, QStringLiteral("Rectangle area A = 128.000 SU")},
      {{20, 250}, QStringLiteral("Angle CAB = 45.000\u00B0")},
      {{20, 270}, QStringLiteral("Angle ABC = 45.000\u00B0")},
      {{20, 290}, QStringLiteral("Angle ACB = 90.000\u00B0")},
      {{20, 330}, QStringLiteral("Line segm. AC = b = 11.314")},
      {{20, 370}, QStringLiteral("Area ABC = 64.000 SU")}}},
    {5, 3, {-9, 8}, {-1, 12}, {9, 2}, {7, 6},
     {{{20, 20}, QStringLiteral("Line segm. BC = a = 4.472")},
      {{20, 40}, QStringLiteral("Line segm. AC = b = 8.944")},
      {{20, 60}, QStringLiteral("Line segm. AB = c = 10.000")},
      {{36, 80}, QStringLiteral("= 20.000")},
      {{36, 100}, QStringLiteral("= 80.000")},
      {{94, 120}, QStringLiteral("= 100.000")},
      {{20, 200}, QStringLiteral("Point C (3.000 / 4.000)")},
      {{20, 220}, QStringLiteral("Point F (3.000 / 0.000)")},
      {{20, 260}, QStringLiteral("Angle CAB = 26.565\u00B0")},
      {{20, 280}, QStringLiteral("Angle ABC = 63.435\u00B0")},
      {{20, 320}, QStringLiteral("Line segm. AF = q = 8.000")},
      {{20, 340}, QStringLiteral("Line segm. FB = p = 2.000")},
      {{20, 360}, QStringLiteral("Area ABC = 20.000 SU")},
      {{20, 380}, QStringLiteral("Area AFC = 16.000 SU")},
      {{20, 400}, QStringLiteral("Area FCB = 4.000 SU")}},
     {{{20, 20}, QStringLiteral("Cathetus BC = a = 4.472")},
      {{20, 60}, QStringLiteral("Hypotenuse segm. AF = q = 8.000")},
      {{20, 80}, QStringLiteral("Hypotenuse segm. FB = p = 2.000")},
      {{36, 100}, QStringLiteral("= c*p = 20.000")},
      {{20, 120}, QStringLiteral("Rectangle area A = 20.000 SU")},
      {{20, 250}, QStringLiteral("Angle CAB = 26.565\u00B0")},
      {{20, 270}, QStringLiteral("Angle ABC = 63.435\u00B0")},
      {{20, 330}, QStringLiteral("Line segm. AC = b = 8.944")},
      {{20, 390}, QStringLiteral("Area AFC = 16.000 SU")},
      {{20, 410}, QStringLiteral("Area FCB = 4.000 SU")}}},
    {5, -4, {-8, 1}, {-7, 4}, {8, 9}, {-1, 12},
     {{{20, 20}, QStringLiteral("Line segm. BC = a = 9.487")},
      {{20, 40}, QStringLiteral("Line segm. AC = b = 3.162")},
      {{36, 80}, QStringLiteral("= 90.000")},
      {{36, 100}, QStringLiteral("= 10.000")},
      {{94, 120}, QStringLiteral("= 100.000")},
      {{20, 160}, QStringLiteral("Point A (-5.000 / 0.000)")},
      {{20, 180}, QStringLiteral("Point B (5.000 / 0.000)")},
      {{20, 200}, QStringLiteral("Point C (-4.000 / 3.000)")},
      {{20, 220}, QStringLiteral("Point F (-4.000 / 0.000)")},
      {{20, 260}, QStringLiteral("Angle CAB = 71.565\u00B0")},
      {{20, 280}, QStringLiteral("Angle ABC = 18.435\u00B0")},
      {{20, 300}, QStringLiteral("Angle ACB = 90.000\u00B0")},
      {{20, 320}, QStringLiteral("Line segm. AF = q = 1.000")},
      {{20, 340}, QStringLiteral("Line segm. FB = p = 9.000")},
      {{20, 360}, QStringLiteral("Area ABC = 15.000 SU")},
      {{20, 380}, QStringLiteral("Area AFC = 1.500 SU")},
      {{20, 400}, QStringLiteral("Area FCB = 13.500 SU")}},
     {{{20, 20}, QStringLiteral("Cathetus BC = a = 9.487")},
      {{20, 40}, QStringLiteral("Hypotenuse AB = c = 10.000")},
      {{20, 60}, QStringLiteral("Hypotenuse segm. AF = q = 1.000")},
      {{20, 80}, QStringLiteral("Hypotenuse segm. FB = p = 9.000")},
      {{36, 100}, QStringLiteral("= c*p = 90.000")},
      {{20, 120}, QStringLiteral("Rectangle area A = 90.000 SU")},
      {{20, 160}, QStringLiteral("Point A (-5.000 / 0.000)")},
      {{20, 220}, QStringLiteral("Point F (-4.000 / 0.000)")},
      {{20, 250}, QStringLiteral("Angle CAB = 71.565\u00B0")},
      {{20, 270}, QStringLiteral("Angle ABC = 18.435\u00B0")},
      {{20, 290}, QStringLiteral("Angle ACB = 90.000\u00B0")},
      {{20, 310}, QStringLiteral("Line segm. BC = a = 9.487")},
      {{20, 350}, QStringLiteral("Line segm. AB = c = 10.000")},
      {{20, 370}, QStringLiteral("Area ABC = 15.000 SU")},
      {{20, 390}, QStringLiteral("Area AFC = 1.500 SU")},
      {{20, 410}, QStringLiteral("Area FCB = 13.500 SU")}}},
};

// EXPECT_NEAR works on doubles, hence the casts from long double. The tolerance is absolute, in
// world units, which suits coordinates of the size used here (up to 16).
void ExpectAt(WorldPoint got, WorldPoint expected) {
    EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(expected.x), 1e-12);
    EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(expected.y), 1e-12);
}

// Indexes the texts by pixel place and then looks up each expected one. A text at a place missing
// from expected is not reported, so a caller that wants completeness must also check the number of
// texts.
void ExpectTexts(const std::vector<PlacedText>& texts, const std::map<std::pair<int, int>, QString>& expected) {
    std::map<std::pair<int, int>, QString> placed;
    for (const PlacedText& t : texts) {
        // A map holds one text per place, so without this check a second text at the same pixel
        // would silently replace the first.
        EXPECT_EQ(placed.count({t.x, t.y}), 0u) << "two texts at " << t.x << ", " << t.y;
        placed[{t.x, t.y}] = t.text;
    }
    for (const auto& [place, text] : expected) {
        SCOPED_TRACE(testing::Message() << place.first << ", " << place.second);
        // The assertion leaves only this helper, and the calling test goes on. It also guards the
        // lookup below, because operator[] on a missing place would insert an empty string instead
        // of failing clearly.
        ASSERT_EQ(placed.count(place), 1u);
        EXPECT_EQ(placed[place], text);
    }
}

TEST(PythagorasEuclidMath, TheSquaresStandOnTheLegsOutsideTheTriangle) {
    for (const Apex& apex : kApexes) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(apex.R) << ", x " << static_cast<double>(apex.x));
        const RightTriangleValues v = RightTriangleInSemicircle(apex.R, apex.x);
        const LegSquares s = SquaresOnTheLegs(v);
        // The corners run from A over the two outer ones to C, so both the order and the places
        // are fixed. For R = 5, x = 3 the path (-5, 0), (-9, 8), (-1, 12), (3, 4) goes clockwise
        // and encloses 80 = b^2.
        ExpectAt(s.onAC[0], {-apex.R, 0});
        ExpectAt(s.onAC[1], apex.acOuter1);
        ExpectAt(s.onAC[2], apex.acOuter2);
        ExpectAt(s.onAC[3], v.C);
        // This square starts at B and also ends at C, so it runs the other way round: (5, 0), (9,
        // 2), (7, 6), (3, 4) is counterclockwise and encloses 20 = a^2.
        ExpectAt(s.onBC[0], {apex.R, 0});
        ExpectAt(s.onBC[1], apex.bcOuter1);
        ExpectAt(s.onBC[2], apex.bcOuter2);
        ExpectAt(s.onBC[3], v.C);
    }
}

TEST(PythagorasEuclidMath, TheWrittenLengthsAndAreasFollowTheTheorems) {
    for (const Apex& apex : kApexes) {
        SCOPED_TRACE(testing::Message() << "R " << static_cast<double>(apex.R) << ", x " << static_cast<double>(apex.x));
        const RightTriangleValues v = RightTriangleInSemicircle(apex.R, apex.x);
        // The angles as the figure measures them, at A, B and C.
        TriangleAngles(v.A, v.C, v.B);
        {
            SCOPED_TRACE("Pythagoras");
            // The builders take the angles at A, B and C, while TriangleAngles was given A, C, B.
            // Its second result, RightTriangleAngle, therefore goes last and its third,
            // GeneralTriangleGamma, goes in the middle. For R = 5, x = 3 that passes 26.565,
            // 63.435 and 90; swapping two would put them on the wrong lines.
            ExpectTexts(PythagorasResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle),
                        apex.pythagoras);
        }
        {
            SCOPED_TRACE("Euclid");
            // Here a^2 is written as c*p, the area of the rectangle: for R = 5, x = 3 it is 10 * 2
            // = 20, equal to the square on BC.
            ExpectTexts(EuclidResultTexts(v, SegmentAngle, GeneralTriangleGamma, RightTriangleAngle), apex.euclid);
        }
    }
}

TEST(PythagorasEuclidMath, TheSumOfTheSquaresIsSpelledOutWithRaisedExponents) {
    const RightTriangleValues v = RightTriangleInSemicircle(8, 0);
    const std::map<std::pair<int, int>, QString> pythagoras = {
        {{20, 80}, QStringLiteral("a")}, {{28, 76}, QStringLiteral("2")},  {{20, 100}, QStringLiteral("b")},
        {{28, 96}, QStringLiteral("2")}, {{20, 120}, QStringLiteral("c")}, {{28, 116}, QStringLiteral("2")},
        {{36, 120}, QStringLiteral("= a")}, {{56, 116}, QStringLiteral("2")}, {{65, 120}, QStringLiteral("+")},
        {{75, 120}, QStringLiteral("b")}, {{85, 116}, QStringLiteral("2")},
        {{20, 160}, QStringLiteral("Point A (-8.000 / 0.000)")},
        {{20, 180}, QStringLiteral("Point B (8.000 / 0.000)")},
        {{20, 220}, QStringLiteral("Point F (0.000 / 0.000)")},
    };
    // The angles are passed as plain numbers, so this test does not depend on what an earlier one
    // left in the shared angle variables.
    const std::vector<PlacedText> texts = PythagorasResultTexts(v, 45, 45, 90);
    // The 14 places above and the 15 in the first kApexes entry do not overlap and add up to these
    // 29 texts. A line added to or removed from the figure must change this number as well as a
    // map.
    EXPECT_EQ(texts.size(), 29u);
    ExpectTexts(texts, pythagoras);
    const std::vector<PlacedText> euclid = EuclidResultTexts(v, 45, 45, 90);
    EXPECT_EQ(euclid.size(), 21u);
    ExpectTexts(euclid, {{{20, 100}, QStringLiteral("a")}, {{28, 96}, QStringLiteral("2")},
                         {{20, 180}, QStringLiteral("Point B (8.000 / 0.000)")},
                         {{20, 200}, QStringLiteral("Point C (0.000 / 8.000)")},
                         {{20, 310}, QStringLiteral("Line segm. BC = a = 11.314")}});
}

TEST(PythagorasEuclidMath, AnApexCloseToBShrinksTheSquareOnBCToThePointB) {
    // The wanted x = 20 lies outside the semicircle and is clamped to 7.999, which leaves p =
    // 0.001 and h about 0.126.
    const RightTriangleValues v = RightTriangleInSemicircle(8, ClampApexX(20, 8));
    const LegSquares s = SquaresOnTheLegs(v);
    for (const WorldPoint& corner : s.onBC) {
        // The corner farthest from B is off by about h = 0.126 in each direction, so 0.3 leaves
        // room while still showing that the square has collapsed.
        EXPECT_NEAR(static_cast<double>(corner.x), 8, 0.3);
        EXPECT_NEAR(static_cast<double>(corner.y), 0, 0.3);
    }
    // b tends to c = 16: the square on AC nearly the square on AB.
    EXPECT_NEAR(static_cast<double>(v.b), 16, 1e-3);
    // h^2 = 64 - 7.999^2 = 0.015999, b^2 = 15.999^2 + h^2 = 255.984.
    ExpectTexts(PythagorasResultTexts(v, 0, 90, 90), {{{36, 100}, QStringLiteral("= 255.984")},
                                                       {{94, 120}, QStringLiteral("= 256.000")}});
}

}  // namespace
}  // namespace kv
