// The constructions of the circle - straight line - point figure against
// hand-computed cases: tangents from a point outside, on and inside the
// circle, straight lines cutting, touching and missing it, and two circles
// cutting, touching, apart, concentric and identical.
#include <gtest/gtest.h>

#include <cmath>

#include "graph2d/painters/IllustrationRoutines.h"
#include "support/TestHooks.h"
#include "topics/conics/CircleLineState.h"
#include "topics/conics/CircleLinePointMath.h"

namespace kv {
namespace {

constexpr double kRoot3 = 1.7320508075688772;
constexpr double kRoot2 = 1.4142135623730951;

// Narrows the long double results to double for the comparison and leaves 1e-9 for rounding; the
// last argument names the point in a failure message.
void ExpectPoint(long double x, long double y, double ex, double ey, const char* what) {
    EXPECT_NEAR(static_cast<double>(x), ex, 1e-9) << what;
    EXPECT_NEAR(static_cast<double>(y), ey, 1e-9) << what;
}

// Every hand-over value and switch off, C1 around (mx, my) with r1^2 = r2.
void HandOver(double mx, double my, double r2) {
    CircleC1X = mx;
    CircleC1Y = my;
    CircleC1RadiusSq = r2;
    // The calculation reads its inputs from globals that outlive a test, so the tests call this
    // first and then set what they need. Of the results, only the cut flags and the texts are
    // reset; computed points and radii keep their last values.
    TangentPointX = TangentPointY = 0;
    CircleC2X = CircleC2Y = CircleC2RadiusSq = 0;
    ConstructionLineX1 = ConstructionLineY1 = ConstructionLineX2 = ConstructionLineY2 = 0;
    IllustrationLineDirMode = IllustrationLineTwoPointMode = 0;
    CircleLineShowPoint = CircleLineShowCircle2 = 0;
    CircleLineNoCut1 = CircleLineNoCut2 = CirclesNoCut1 = CirclesNoCut2 = 0;
    // A text that is merely not written would still read "old", so a check for an empty text
    // proves that the calculation cleared it.
    TangentT1Text = TangentT2Text = TouchPointB1Text = TouchPointB2Text = LineCutText = CirclesCutText =
        QStringLiteral("old");
}

// The equation is u^2 + p*u + q = 0. With the discriminant written as p^2/4 - q, the first case
// has 1 + 3 = 4 and the roots 1 - 2 = -1 and 1 + 2 = 3. Below 0 both roots become -p/2, and the
// negative flag tells whether the value fell outside the threshold: -1e-6 passes as a double root
// with 1e-5 but not with 1e-10.
TEST(CircleLinePointMath, TheQuadraticClampsSmallAndNegativeDiscriminants) {
    const struct {
        long double p, q, threshold;
        double lower, upper;
        bool negative;
    } cases[] = {
        {-2, -3, 1e-10L, -1, 3, false},            // (u + 1)(u - 3)
        {0, 1, 1e-10L, 0, 0, true},                // u^2 + 1: no real root
        {2, 1 + 1e-12L, 1e-10L, -1, -1, false},    // just below 0, within the threshold
        {2, 1 + 1e-6L, 1e-5L, -1, -1, false},      // the coarser threshold of the touch points
        {2, 1 + 1e-6L, 1e-10L, -1, -1, true},      // the same outside the finer threshold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.q));
        const CircleQuadraticRoots roots = SolveReducedQuadratic(c.p, c.q, c.threshold);
        EXPECT_NEAR(static_cast<double>(roots.lower), c.lower, 1e-12);
        EXPECT_NEAR(static_cast<double>(roots.upper), c.upper, 1e-12);
        EXPECT_EQ(roots.negative, c.negative);
    }
}

// The touch points lie where the circle meets the Thales circle over PM;
// B1 and B2 are ordered by the quadrant of P around M.
TEST(CircleLinePointMath, TangentsFromAPointOutsideTheCircle) {
    const struct {
        double mx, my, r2, px, py;
        // In these three cases B1 is the touch point met first when turning counter-clockwise from
        // P around M: in the first, P stands at 0 degrees, B1 at 60 and B2 at -60.
        double b1x, b1y, b2x, b2y;
        // A tangent prints as a*X+b*Y = c with a = By - Py, b = Px - Bx and c = a*Px + b*Py, not
        // normalised. P (4/0) and B1 (1/1.732) give a = 1.732, b = 3 and c = 6.928.
        const char16_t *t1, *t2, *touch1, *touch2;
    } cases[] = {
        {0, 0, 4, 4, 0, 1, kRoot3, 1, -kRoot3, u"1.732*X+3.000*Y = 6.928", u"-1.732*X+3.000*Y = -6.928",
         u"B1 (1.00/1.73)", u"B2 (1.00/-1.73)"},
        {0, 0, 4, 0, 4, -kRoot3, 1, kRoot3, 1, u"-3.000*X+1.732*Y = 6.928", u"-3.000*X-1.732*Y = -6.928",
         u"B1 (-1.73/1.00)", u"B2 (1.73/1.00)"},
        // r = 3, |PM| = 5: the touch points sit 1.8 towards P and 2.4 aside.
        {1, 1, 9, -4, 1, -0.8, -1.4, -0.8, 3.4, u"-2.400*X-3.200*Y = 6.400", u"2.400*X-3.200*Y = -12.800",
         u"B1 (-0.80/-1.40)", u"B2 (-0.80/3.40)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "P " << c.px << " " << c.py);
        HandOver(c.mx, c.my, c.r2);
        TangentPointX = c.px;
        TangentPointY = c.py;
        CircleLineShowPoint = 1;
        // Takes no arguments: it reads the globals set above and leaves its results in others, so
        // the inputs must be in place before the call. The point, the line and the second circle
        // are worked out according to their own switches.
        PaintCircleTangents();
        ExpectPoint(CircleLineTouch1X, CircleLineTouch1Y, c.b1x, c.b1y, "B1");
        ExpectPoint(CircleLineTouch2X, CircleLineTouch2Y, c.b2x, c.b2y, "B2");
        EXPECT_EQ(TangentT1Text, QString::fromUtf16(c.t1));
        EXPECT_EQ(TangentT2Text, QString::fromUtf16(c.t2));
        EXPECT_EQ(TouchPointB1Text, QString::fromUtf16(c.touch1));
        EXPECT_EQ(TouchPointB2Text, QString::fromUtf16(c.touch2));
        EXPECT_EQ(LineCutText, QString());   // emptied at the start, no line
        EXPECT_EQ(CircleLineShowLine, 0);
    }
}

TEST(CircleLinePointMath, APointOnOrInsideTheCircleHasNoTangentTexts) {
    // For r = 2 this puts P on the circle, inside it and on its centre. The last is the edge case:
    // a division by the distance 0 would leave no finite touch point.
    for (double px : {2.0, 1.0, 0.0}) {
        SCOPED_TRACE(px);
        HandOver(0, 0, 4);
        TangentPointX = px;
        CircleLineShowPoint = 1;
        PaintCircleTangents();
        EXPECT_NEAR(static_cast<double>(CircleLinePointDistance), px, 1e-12);
        EXPECT_EQ(CircleLineRadius, 2);
        for (const QString* text : {&TangentT1Text, &TangentT2Text, &TouchPointB1Text, &TouchPointB2Text})
            EXPECT_EQ(*text, QString());
        EXPECT_TRUE(std::isfinite(static_cast<double>(CircleLineTouch1X)));
    }
}

TEST(CircleLinePointMath, TheGeneralFormOfTheFirstCircle) {
    HandOver(1, -2, 9);
    PaintCircleTangents();
    // The form is X^2 + Y^2 + D*X + E*Y + F = 0, with D = -2*1, E = -2*(-2) and F = 1 + 4 - 9 =
    // -4. Whole numbers this small are exact in floating point, so EXPECT_EQ is enough.
    EXPECT_EQ(CircleC1CoefD, -2);
    EXPECT_EQ(CircleC1CoefE, 4);
    EXPECT_EQ(CircleC1CoefF, -4);
    EXPECT_EQ(CircleLineCentreX, 1);
    EXPECT_EQ(CircleLineCentreY, -2);
    EXPECT_EQ(CircleLineRadius, 3);
    // A negative squared radius is rooted by its size.
    HandOver(0, 0, -16);
    PaintCircleTangents();
    EXPECT_EQ(CircleLineRadius, 4);
    // Only the radius drops the sign; F = 0 + 0 - (-16) = 16 uses the squared radius as handed
    // over.
    EXPECT_EQ(CircleC1CoefF, 16);
}

TEST(CircleLinePointMath, AStraightLineCutsTouchesOrMissesTheCircle) {
    const struct {
        double x1, y1, x2, y2;
        // Decides how the second pair is read. As a direction, (10/0) makes the line through
        // (-5/2) the horizontal y = 2, which touches the circle; as a point it would make the line
        // slope down to (10/0).
        bool dirMode;
        // The missing line y = 3 raises the first flag and the missing vertical x = 3 the second,
        // so cut points are valid only while both are 0.
        std::uint8_t noCut1, noCut2;
        double ip1x, ip1y, ip2x, ip2y;   // checked without a flag only
        const char16_t* text;
    } cases[] = {
        {-5, -5, 5, 5, false, 0, 0, kRoot2, kRoot2, -kRoot2, -kRoot2, u"(1.41/1.41) ; (-1.41/-1.41 )"},
        {-5, 5, 5, -5, false, 0, 0, -kRoot2, kRoot2, kRoot2, -kRoot2, u"(-1.41/1.41) ; (1.41/-1.41 )"},
        {-5, 2, 5, 2, false, 0, 0, 0, 2, 0, 2, u"(0.00/2.00)"},
        {-5, 2, 10, 0, true, 0, 0, 0, 2, 0, 2, u"(0.00/2.00)"},    // point and direction
        {1, -5, 1, 5, false, 0, 0, 1, -kRoot3, 1, kRoot3, u"(1.00/-1.73) ; (1.00/1.73 )"},   // vertical
        {-5, 3, 5, 3, false, 1, 0, 0, 0, 0, 0, u"None intersection point"},
        {3, -5, 3, 5, false, 0, 1, 0, 0, 0, 0, u"None intersection point"},   // vertical, missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2);
        HandOver(0, 0, 4);
        ConstructionLineX1 = c.x1;
        ConstructionLineY1 = c.y1;
        ConstructionLineX2 = c.x2;
        ConstructionLineY2 = c.y2;
        (c.dirMode ? IllustrationLineDirMode : IllustrationLineTwoPointMode) = 1;
        PaintCircleTangents();
        EXPECT_EQ(CircleLineShowLine, 1);
        EXPECT_EQ(CircleLineNoCut1, c.noCut1);
        EXPECT_EQ(CircleLineNoCut2, c.noCut2);
        if (!c.noCut1 && !c.noCut2) {
            // The cuts are stored as x1, x2, y1, y2, so indices 0 and 2 make one point.
            ExpectPoint(CircleLineLineCuts[0], CircleLineLineCuts[2], c.ip1x, c.ip1y, "IP1");
            ExpectPoint(CircleLineLineCuts[1], CircleLineLineCuts[3], c.ip2x, c.ip2y, "IP2");
        }
        // A touching line yields two equal cuts, and the text then holds the point once. In a pair
        // a blank stands before the last bracket, and the comparison requires it.
        EXPECT_EQ(LineCutText, QString::fromUtf16(c.text));
        EXPECT_EQ(TangentT1Text, QString());   // no point
    }
}

// With only one coordinate solved, the one candidate left is reported when it
// lies inside the circle.
TEST(CircleLinePointMath, TheOneSidedCaseReportsAPointInsideTheCircle) {
    long double chord = -1;
    // The first flag leaves the pair {1, 1}. It lies sqrt(1 + 1) = 1.414 from the centre, less
    // than the radius 2, so it is reported and chord receives that distance in place of -1.
    const LineCircleCuts inside{{0.5L, 0.5L}, {1, 1}, true, false};
    EXPECT_EQ(CutPointsText(inside, {0, 0}, 2, chord), QStringLiteral("(1.00/1.00 )"));
    EXPECT_NEAR(static_cast<double>(chord), kRoot2, 1e-12);
    // The second flag leaves {3, 0}, at distance 3 and so beyond the radius 2: no point is
    // reported, yet chord is still written.
    const LineCircleCuts outside{{3, 0}, {0, 0}, false, true};
    EXPECT_EQ(CutPointsText(outside, {0, 0}, 2, chord), QStringLiteral("None intersection point"));
    EXPECT_EQ(chord, 3);
}

TEST(CircleLinePointMath, TwoCirclesAndTheirChordale) {
    const struct {
        double m2x, m2y, r1sq, r2sq;
        std::uint8_t noCut1, noCut2;
        // Measured from M1 towards M2 the chordale lies at (d^2 + r1^2 - r2^2) / (2*d): 4 / 4 = 1,
        // 16 / 8 = 2 and 25 / 10 = 2.5 for the first three rows. Its two points take 1 and 2 as
        // the free coordinate.
        double axis[4];   // x1, y1, x2, y2 of the chordale
        double s1x, s1y, s2x, s2y;   // checked without a flag only
        const char16_t* text;
    } cases[] = {
        // Cutting: the chordale is x = 1.
        {2, 0, 4, 4, 0, 0, {1, 1, 1, 2}, 1, -kRoot3, 1, kRoot3, u"(1.00/-1.73) ; (1.00/1.73 )"},
        // Touching at (0, 2): the chordale is y = 2.
        {0, 4, 4, 4, 0, 0, {1, 2, 2, 2}, 0, 2, 0, 2, u"(0.00/2.00)"},
        // Apart: the chordale x = 2.5 misses C1.
        {5, 0, 1, 1, 0, 1, {2.5, 1, 2.5, 2}, 0, 0, 0, 0, u"None intersection point"},
        // Concentric: no chordale.
        {0, 0, 4, 9, 1, 1, {0, 1, 0, 0}, 0, 0, 0, 0, u"None intersection point"},
        // Identical: nothing is constructed.
        {0, 0, 4, 4, 1, 1, {0, 0, 0, 0}, 0, 0, 0, 0, u"Circles have same position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "M2 " << c.m2x << " " << c.m2y << " r2^2 " << c.r2sq);
        HandOver(0, 0, c.r1sq);
        CircleC2X = c.m2x;
        CircleC2Y = c.m2y;
        CircleC2RadiusSq = c.r2sq;
        CircleLineShowCircle2 = 1;
        PaintCircleTangents();
        EXPECT_EQ(CirclesNoCut1, c.noCut1);
        EXPECT_EQ(CirclesNoCut2, c.noCut2);
        EXPECT_NEAR(IllustrationLineX1, c.axis[0], 1e-12);
        EXPECT_NEAR(IllustrationLineY1, c.axis[1], 1e-12);
        EXPECT_NEAR(IllustrationLineX2, c.axis[2], 1e-12);
        EXPECT_NEAR(IllustrationLineY2, c.axis[3], 1e-12);
        if (!c.noCut1 && !c.noCut2) {
            ExpectPoint(CirclesCutPoints[0], CirclesCutPoints[2], c.s1x, c.s1y, "S1");
            ExpectPoint(CirclesCutPoints[1], CirclesCutPoints[3], c.s2x, c.s2y, "S2");
        }
        EXPECT_EQ(CirclesCutText, QString::fromUtf16(c.text));
        // Both radii, the centre distance and the squared input are wanted in all rows, even for
        // identical circles, where there is no chordale. CircleLineInputs[1] holds the square, not
        // the root.
        EXPECT_EQ(CircleLineRadius2, std::sqrt(c.r2sq));
        EXPECT_EQ(CircleLineCentreDistance, std::hypot(c.m2x, c.m2y));
        EXPECT_EQ(CircleLineInputs[1], c.r2sq);
    }
}

TEST(CircleLinePointMath, BlocksThatDoNotRunKeepTheirValues) {
    HandOver(0, 0, 4);
    // The sevens are markers. With the switches off the numbers of an earlier run stay while the
    // texts are still emptied, so code that uses the numbers has to look at the switches first.
    CircleLineTouch1X = 7;
    CircleLineLineCuts = {7, 7, 7, 7};
    CirclesCutPoints = {7, 7, 7, 7};
    CircleLineRadius2 = 7;
    PaintCircleTangents();
    EXPECT_EQ(CircleLineTouch1X, 7);
    EXPECT_EQ(CircleLineLineCuts[0], 7);
    EXPECT_EQ(CirclesCutPoints[0], 7);
    EXPECT_EQ(CircleLineRadius2, 7);
    for (const QString* text :
         {&TangentT1Text, &TangentT2Text, &TouchPointB1Text, &TouchPointB2Text, &LineCutText, &CirclesCutText})
        EXPECT_EQ(*text, QString());
}

TEST(CircleLinePointMath, TextsFollowTheDecimalSeparator) {
    // Being a named object, it lives to the end of the test and so spans the calculation that
    // formats the texts. Only the decimal sign changes; the "/" and " ; " between numbers stay.
    test::ScopedDecimalSeparator comma(u',');
    HandOver(0, 0, 4);
    TangentPointX = 4;
    CircleLineShowPoint = 1;
    ConstructionLineX1 = -5;
    ConstructionLineY1 = -5;
    ConstructionLineX2 = 5;
    ConstructionLineY2 = 5;
    IllustrationLineTwoPointMode = 1;
    PaintCircleTangents();
    EXPECT_EQ(TangentT1Text, QStringLiteral("1,732*X+3,000*Y = 6,928"));
    EXPECT_EQ(TouchPointB2Text, QStringLiteral("B2 (1,00/-1,73)"));
    EXPECT_EQ(LineCutText, QStringLiteral("(1,41/1,41) ; (-1,41/-1,41 )"));
}

}  // namespace
}  // namespace kv
