// The trapezoid and the parallelogram with two horizontal sides: their
// measures for figures known by hand (the start figures, a left leg leaning
// outwards, an upper corner beyond the lower one, a rectangle), the kept
// diagonal angle of a collapsed figure, and their result lines.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/TrapezoidFiguresMath.h"

namespace kv {
namespace {

// Radians in one degree: dividing an angle in radians by it gives degrees. The measures use both
// units, alpha in radians and beta in degrees, so only alpha is divided below.
constexpr double kDegree = std::numbers::pi / 180;

double Length(AxisPoint p, AxisPoint q) { return std::hypot(double(p.x - q.x), double(p.y - q.y)); }

// The acute angle between the diagonals P1P5 and P3P7, from their directions.
double DiagonalAngle(AxisPoint p1, AxisPoint p3, AxisPoint p5, AxisPoint p7) {
    // Taking the absolute dot product folds an obtuse angle back to its acute partner, so the
    // result lies in 0 to 90 degrees. Start trapezoid: u = (18, 12), v = (20, -12), dot product
    // 216, 216 / sqrt(468 * 544) = 0.428, which gives 64.65 degrees. Both diagonals need a length
    // above 0, otherwise the quotient is 0/0.
    const double ux = p5.x - p1.x, uy = p5.y - p1.y, vx = p7.x - p3.x, vy = p7.y - p3.y;
    const double angle = std::acos(std::fabs(ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy)));
    return angle / kDegree;
}

// Finds a line by its place, the column x = 20 and the row y. A missing row is recorded as a
// failure without ending the test, and the empty string returned then fails the caller's
// comparison too.
QString Line(const std::vector<FigureText>& lines, int y) {
    for (const FigureText& t : lines)
        if (t.y == y && t.x == 20) return t.text;
    ADD_FAILURE() << "no line at " << y;
    return {};
}

// Expected numbers pass through FixedText with fixed arguments, so the line tests pin wording, row
// and value but not the formatter's own padding.
QString Num(double v) { return FixedText(v, 12, 3); }

// The corners run clockwise from the lower left: P1 lower left, P3 upper left, P5 upper right, P7
// lower right. P1P7 and P3P5 are the horizontal sides.
struct Corners {
    const char* what;
    AxisPoint p1, p3, p5, p7;
};

// Corners take the odd indices, the points between them the even ones; p[0] is not written. P2 and
// P6 get y = 0, which is the middle of a leg only because each figure here reaches as far below
// the x axis as above it. For the start trapezoid P6 is ((8 + 14) / 2, 0) = (11, 0).
void Fill(const Corners& c, AxisPoint (&p)[9]) {
    p[1] = c.p1;
    p[3] = c.p3;
    p[5] = c.p5;
    p[7] = c.p7;
    p[2] = {(c.p1.x + c.p3.x) / 2, 0};
    p[6] = {(c.p5.x + c.p7.x) / 2, 0};
    p[4] = {0, c.p3.y};
    p[8] = {0, c.p1.y};
}

TEST(TrapezoidFiguresMath, MeasuresTrapezoidsKnownByHand) {
    const Corners cases[] = {
        {"start trapezoid", {-10, -6}, {-6, 6}, {8, 6}, {14, -6}},
        {"left leg leaning outwards", {-4, -5}, {-9, 5}, {3, 5}, {10, -5}},
        {"upper right corner beyond the lower", {-6, -3}, {-2, 3}, {12, 3}, {8, -3}},
    };
    for (const Corners& c : cases) {
        SCOPED_TRACE(c.what);
        AxisPoint p[9];
        Fill(c, p);
        // The second argument is the diagonal angle to fall back on. None of these figures has an
        // angle of 0, so a fallback returned by mistake would fail the beta check.
        const CornerQuadrilateralMeasures m = MeasureTrapezoid(p, 0);
        const double h = c.p3.y - c.p1.y, a = c.p7.x - c.p1.x, cc = c.p5.x - c.p3.x;
        const double b = Length(c.p5, c.p7), d = Length(c.p1, c.p3);
        // atan2 keeps the angle at P1 right when the leg leans outwards: a rise of 10 over a run
        // of -5 gives 116.57 degrees, where a plain arctangent of the quotient would give -63.43.
        EXPECT_NEAR(m.alpha / kDegree, std::atan2(h, c.p3.x - c.p1.x) / kDegree, 1e-9);
        EXPECT_NEAR(m.h, h, 1e-12);
        EXPECT_NEAR(m.a, a, 1e-12);
        EXPECT_NEAR(m.c, cc, 1e-12);
        EXPECT_NEAR(m.b, b, 1e-12);
        EXPECT_NEAR(m.d, d, 1e-12);
        EXPECT_NEAR(m.area, (a + cc) * h / 2, 1e-9);
        EXPECT_NEAR(m.perimeter, a + b + cc + d, 1e-9);
        EXPECT_NEAR(m.e, Length(c.p1, c.p5), 1e-9);
        EXPECT_NEAR(m.f, Length(c.p3, c.p7), 1e-9);
        EXPECT_NEAR(m.beta, DiagonalAngle(c.p1, c.p3, c.p5, c.p7), 1e-7);
        EXPECT_NEAR(m.m, (a + cc) / 2, 1e-12);
    }
}

TEST(TrapezoidFiguresMath, MeasuresParallelogramsKnownByHand) {
    const Corners cases[] = {
        {"start parallelogram", {-10, -6}, {-7, 6}, {13, 6}, {10, -6}},
        {"rectangle", {-10, -6}, {-10, 6}, {10, 6}, {10, -6}},
        {"leaning left", {-6, -4}, {-9, 4}, {11, 4}, {14, -4}},
    };
    for (const Corners& c : cases) {
        SCOPED_TRACE(c.what);
        AxisPoint q[9];
        Fill(c, q);
        // The rectangle covers a leg with a run of 0 (alpha 90 degrees), the last case an obtuse
        // alpha: atan2(8, -3) is 110.56 degrees.
        const CornerQuadrilateralMeasures m = MeasureParallelogram(q, 0);
        const double h = c.p3.y - c.p1.y, a = c.p7.x - c.p1.x, d = Length(c.p1, c.p3);
        EXPECT_NEAR(m.alpha / kDegree, std::atan2(h, c.p3.x - c.p1.x) / kDegree, 1e-9);
        EXPECT_NEAR(m.a, a, 1e-12);
        // Sides c and b are measured between their own corners, not copied from a and d, so a
        // measure that mixes up the corners shows here.
        EXPECT_NEAR(m.c, Length(c.p3, c.p5), 1e-12);
        EXPECT_NEAR(m.b, Length(c.p5, c.p7), 1e-12);
        EXPECT_NEAR(m.d, d, 1e-12);
        EXPECT_NEAR(m.h, h, 1e-12);
        EXPECT_NEAR(m.area, a * h, 1e-9);
        EXPECT_NEAR(m.perimeter, 2 * a + 2 * d, 1e-9);
        EXPECT_NEAR(m.e, Length(c.p1, c.p5), 1e-9);
        EXPECT_NEAR(m.f, Length(c.p3, c.p7), 1e-9);
        EXPECT_NEAR(m.beta, DiagonalAngle(c.p1, c.p3, c.p5, c.p7), 1e-7);
    }
}

TEST(TrapezoidFiguresMath, CollapsedFiguresKeepTheDiagonalAngle) {
    AxisPoint p[9];   // every point at the origin
    for (const CornerQuadrilateralMeasures& m : {MeasureTrapezoid(p, 37), MeasureParallelogram(p, 37)}) {
        // With both diagonals of length 0 no angle between them is defined, so the value passed in
        // has to come back unchanged.
        EXPECT_EQ(m.beta, 37);
        // This differs from atan2(0, 0), which is 0, so the atan2 expectation of the tests above
        // does not extend to a collapsed figure.
        EXPECT_NEAR(m.alpha / kDegree, 90, 1e-12);   // a leg of length 0 stands upright
    }
    for (const auto& lines : {TrapezoidResultTexts(MeasureTrapezoid(p, 37)),
                              ParallelogramResultTexts(MeasureParallelogram(p, 37))})
        for (const FigureText& t : lines) EXPECT_FALSE(t.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.text.toStdString();
}

TEST(TrapezoidFiguresMath, ResultLinesOfTheStartFigures) {
    AxisPoint p[9];
    Fill({"start trapezoid", {-10, -6}, {-6, 6}, {8, 6}, {14, -6}}, p);
    const auto t = TrapezoidResultTexts(MeasureTrapezoid(p, 0));
    // A wrong count ends the test here, before the lookups by row.
    ASSERT_EQ(t.size(), 20u);
    EXPECT_EQ(Line(t, 20), QStringLiteral("Point P1 (") + Num(-10) + QStringLiteral(" / ") + Num(-6) + u')');
    EXPECT_EQ(Line(t, 120), QStringLiteral("Point P6 (") + Num(11) + QStringLiteral(" / ") + Num(0) + u')');
    // The left leg runs 4 across for 12 up, so it leans atan(4 / 12) from the vertical and alpha
    // is 71.57 degrees.
    EXPECT_EQ(Line(t, 180), QStringLiteral("Angle alpha = ") + Num(90 - std::atan(1.0 / 3) / kDegree) + QStringLiteral(" °"));
    EXPECT_EQ(Line(t, 200), QStringLiteral("Side a = ") + Num(24));
    EXPECT_EQ(Line(t, 220), QStringLiteral("Side b = ") + Num(std::sqrt(180.0)));
    EXPECT_EQ(Line(t, 250), QStringLiteral("Side c = ") + Num(14));
    EXPECT_EQ(Line(t, 270), QStringLiteral("Side d = ") + Num(std::sqrt(160.0)));
    EXPECT_EQ(Line(t, 290), QStringLiteral("Height h = ") + Num(12));
    EXPECT_EQ(Line(t, 310), QStringLiteral("Area A = ") + Num(228));
    EXPECT_EQ(Line(t, 330), QStringLiteral("Perimeter p = ") + Num(38 + std::sqrt(180.0) + std::sqrt(160.0)));
    EXPECT_EQ(Line(t, 350), QStringLiteral("Diagonal e = ") + Num(std::sqrt(468.0)));
    EXPECT_EQ(Line(t, 370), QStringLiteral("Diagonal f = ") + Num(std::sqrt(544.0)));
    // This uses the sine where DiagonalAngle uses the cosine: the cross product of (18, 12) and
    // (20, -12) has the size 456, twice the area of 228.
    EXPECT_EQ(Line(t, 390), QStringLiteral("Diagonal angle beta = ") +
                                Num(std::asin(456 / std::sqrt(468.0 * 544.0)) / kDegree) + QStringLiteral(" °"));
    EXPECT_EQ(Line(t, 410), QStringLiteral("Centre parallel m = ") + Num(19));

    // The array is reused, as Fill overwrites the indices 1 to 8. From side c on the
    // parallelogram's rows differ from the trapezoid's (260 against 250), so the two lists need
    // their own row numbers.
    Fill({"start parallelogram", {-10, -6}, {-7, 6}, {13, 6}, {10, -6}}, p);
    const auto q = ParallelogramResultTexts(MeasureParallelogram(p, 0));
    ASSERT_EQ(q.size(), 19u);
    EXPECT_EQ(Line(q, 220), QStringLiteral("Side b = ") + Num(std::sqrt(153.0)));
    EXPECT_EQ(Line(q, 260), QStringLiteral("Side c = ") + Num(20));
    EXPECT_EQ(Line(q, 280), QStringLiteral("Side d = ") + Num(std::sqrt(153.0)));
    EXPECT_EQ(Line(q, 300), QStringLiteral("Height ha = ") + Num(12));
    EXPECT_EQ(Line(q, 320), QStringLiteral("Area A = ") + Num(240));
    EXPECT_EQ(Line(q, 340), QStringLiteral("Perimeter p = ") + Num(40 + 2 * std::sqrt(153.0)));
    // Diagonal e runs 23 across and 12 up, 529 + 144 = 673; f runs 17 across and 12 down, 289 +
    // 144 = 433.
    EXPECT_EQ(Line(q, 360), QStringLiteral("Diagonal e = ") + Num(std::sqrt(673.0)));
    EXPECT_EQ(Line(q, 380), QStringLiteral("Diagonal f = ") + Num(std::sqrt(433.0)));
}

}  // namespace
}  // namespace kv
