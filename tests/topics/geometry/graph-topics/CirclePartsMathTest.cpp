// The circle cut by a horizontal chord: the measures of its segment and
// sector for chords known by hand (above the centre, through it, near the
// top), a chord off the circle, and the result lines of both figures.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "topics/geometry/graph-topics/CirclePartsMath.h"

namespace kv {
namespace {

// A circle of radius r is cut by a chord at height yc, and MeasureCirclePart's numbers are
// compared with closed formulas written out in the tests. The same measures then feed the result
// lines of the segment and of the sector, which Line looks up by their height on the page and
// which are compared with strings built through Num. A chord above the circle goes the same way,
// to show that neither the measures nor the texts break down there.
constexpr double kPi = std::numbers::pi;

// Expected numbers are formatted with FixedText instead of being typed in, so the line checks
// cover labels and values but not the number format itself.
QString Num(double v) { return FixedText(v, 12, 3); }

// Returns the first line at that height in the column x = 20. When there is none, it records a
// failure and returns an empty string, so the test runs on and reports the other lines too.
QString Line(const std::vector<FigureText>& lines, int y) {
    for (const FigureText& t : lines)
        if (t.y == y && t.x == 20) return t.text;
    ADD_FAILURE() << "no line at " << y;
    return {};
}

// With r = 8 and yc = 5 the half chord is sqrt(64 - 25) = 6.245, the height 3 and the central
// angle 1.791 rad, or 102.64 degrees. The sector 32 * 1.791 = 57.32 less the triangle 6.245 * 5 =
// 31.22 leaves the segment 26.10.
TEST(CirclePartsMath, ChordsKnownByHand) {
    const struct {
        double r, yc;
    } cases[] = {{8, 5}, {8, 0}, {6, 5.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.yc);
        const CirclePartMeasures m = MeasureCirclePart(c.r, c.yc);
        // The arc above the chord subtends 2 arccos(yc / r) at the centre.
        const double angle = 2 * std::acos(c.yc / c.r), half = std::sqrt(c.r * c.r - c.yc * c.yc);
        EXPECT_NEAR(m.w, half, 1e-9);
        // centralAngle is in radians, while alpha below is the same angle in degrees.
        EXPECT_NEAR(m.centralAngle, angle, 1e-12);
        EXPECT_NEAR(m.h, c.r - c.yc, 1e-12);
        EXPECT_NEAR(m.s, 2 * half, 1e-9);
        EXPECT_NEAR(m.alpha, angle * 180 / kPi, 1e-7);
        EXPECT_NEAR(m.segmentArea, c.r * c.r / 2 * (angle - std::sin(angle)), 1e-7);
        EXPECT_NEAR(m.arcLength, c.r * angle, 1e-7);
        EXPECT_NEAR(m.sectorArea, c.r * c.r * angle / 2, 1e-7);
        EXPECT_NEAR(m.circleArea, kPi * c.r * c.r, 1e-9);
        EXPECT_NEAR(m.perimeter, 2 * kPi * c.r, 1e-9);
    }
    const CirclePartMeasures through = MeasureCirclePart(8, 0);
    // Through the centre the angle and the chord must come out exactly, with no tolerance.
    EXPECT_EQ(through.alpha, 180);
    EXPECT_EQ(through.s, 16);
    EXPECT_NEAR(through.segmentArea, 32 * kPi, 1e-9);   // a half disc
}

TEST(CirclePartsMath, AChordOffTheCircleHasNoLength) {
    // Here r^2 - yc^2 = 64 - 81 is negative and yc / r = 1.125 lies outside the range of the
    // arccosine, so unguarded formulas would give NaN instead of the zeros expected.
    const CirclePartMeasures m = MeasureCirclePart(8, 9);
    EXPECT_EQ(m.w, 0);
    EXPECT_EQ(m.s, 0);
    EXPECT_EQ(m.alpha, 0);
    for (const auto& lines : {CircleSegmentResultTexts(m, {0, 8}, {0, 9}), CircleSectorResultTexts(m, {0, 8})})
        for (const FigureText& t : lines)
            EXPECT_FALSE(t.text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.text.toStdString();
}

TEST(CirclePartsMath, ResultLinesOfSegmentAndSector) {
    const CirclePartMeasures m = MeasureCirclePart(8, 5);
    const double angle = 2 * std::acos(5.0 / 8), w = std::sqrt(39.0);
    const auto seg = CircleSegmentResultTexts(m, {0, 8}, {0, 5});
    // Line ignores surplus lines and stops at the first match, so only the count reveals an extra
    // or doubled line.
    ASSERT_EQ(seg.size(), 13u);
    EXPECT_EQ(Line(seg, 20), QStringLiteral("Point P1 (") + Num(0) + QStringLiteral(" / ") + Num(8) + u')');
    EXPECT_EQ(Line(seg, 40), QStringLiteral("Point P2 (") + Num(0) + QStringLiteral(" / ") + Num(5) + u')');
    EXPECT_EQ(Line(seg, 60), QStringLiteral("Point A (") + Num(-w) + QStringLiteral(" / ") + Num(5) + u')');
    EXPECT_EQ(Line(seg, 80), QStringLiteral("Point B (") + Num(w) + QStringLiteral(" / ") + Num(5) + u')');
    EXPECT_EQ(Line(seg, 100), QStringLiteral("Radius r = ") + Num(8));
    EXPECT_EQ(Line(seg, 120), QStringLiteral("Area segment AB = ") + Num(32 * (angle - std::sin(angle))) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(seg, 300), QStringLiteral("Area sector ABM = ") + Num(32 * angle) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(seg, 140), QStringLiteral("Height h = ") + Num(3));
    EXPECT_EQ(Line(seg, 160), QStringLiteral("Angle alpha = ") + Num(angle * 180 / kPi) + QStringLiteral(" °"));
    EXPECT_EQ(Line(seg, 180), QStringLiteral("Arc length a = ") + Num(8 * angle));
    EXPECT_EQ(Line(seg, 200), QStringLiteral("Chord c = ") + Num(2 * w));
    EXPECT_EQ(Line(seg, 220), QStringLiteral("Area circle A = ") + Num(64 * kPi) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(seg, 280), QStringLiteral("Perimeter circle p = ") + Num(16 * kPi));

    // The sector gets only the point P, yet A must still appear at height 5, so that height has to
    // follow from the measures and P. Rows differ from the segment's: the sector area stands at
    // 100 and the segment area at 300.
    const auto sec = CircleSectorResultTexts(m, {0, 8});
    ASSERT_EQ(sec.size(), 12u);
    EXPECT_EQ(Line(sec, 20), QStringLiteral("Point P (") + Num(0) + QStringLiteral(" / ") + Num(8) + u')');
    EXPECT_EQ(Line(sec, 40), QStringLiteral("Point A (") + Num(-w) + QStringLiteral(" / ") + Num(5) + u')');
    EXPECT_EQ(Line(sec, 80), QStringLiteral("Radius r = ") + Num(8));
    EXPECT_EQ(Line(sec, 100), QStringLiteral("Area sector ABM = ") + Num(32 * angle) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(sec, 300), QStringLiteral("Area segment AB = ") + Num(32 * (angle - std::sin(angle))) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(sec, 180), QStringLiteral("Chord c = ") + Num(2 * w));
    EXPECT_EQ(Line(sec, 260), QStringLiteral("Area circle A = ") + Num(64 * kPi) + QStringLiteral(" SU"));
    EXPECT_EQ(Line(sec, 280), QStringLiteral("Circle perimeter p = ") + Num(16 * kPi));
}

}  // namespace
}  // namespace kv
