// The measures of the regular polygon: polygons whose measures are known by
// hand, inside and around their circle, and the result lines in both
// decimal separators.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/PolygonFigureMath.h"

namespace kv {
namespace {

// The radius g belongs to the given circle: it is the circumradius when the polygon lies inside
// and the inradius when it lies around the circle.
struct KnownPolygon {
    const char* what;
    int n;
    double g;
    bool inside;
    double inradius, circumradius, side, area;
};

TEST(PolygonFigureMath, MeasuresPolygonsKnownByHand) {
    const double r3 = std::sqrt(3.0), r2 = std::sqrt(2.0);
    // For the triangle about a circle of 5, the circumradius is 5 / cos 60 = 10, the side 2 * 5 *
    // tan 60 = 10 sqrt 3, and the area 3 * 10 sqrt 3 * 5 / 2 = 75 sqrt 3.
    const KnownPolygon cases[] = {
        {"square in a circle of 5", 4, 5, true, 2.5 * r2, 5, 5 * r2, 50},
        {"triangle about a circle of 5", 3, 5, false, 5, 10, 10 * r3, 75 * r3},
        {"hexagon in a circle of 2", 6, 2, true, r3, 2, 2, 6 * r3},
        {"square about a circle of 1", 4, 1, false, 1, r2, 2, 4},
        {"triangle in a circle of 1", 3, 1, true, 0.5, 1, r3, 3 * r3 / 4},
    };
    for (const KnownPolygon& c : cases) {
        SCOPED_TRACE(c.what);
        const RegularPolygonMeasures m = MeasureRegularPolygon(c.n, c.g, c.inside);
        EXPECT_NEAR(static_cast<double>(m.inradius), c.inradius, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.circumradius), c.circumradius, 1e-12);
        EXPECT_NEAR(static_cast<double>(m.side), c.side, 1e-12);
        // Areas reach about 130 here, so their absolute tolerance is wider than that of the
        // lengths.
        EXPECT_NEAR(static_cast<double>(m.area), c.area, 1e-11);
    }
    // Many edges: the polygon comes close to its circle from either side.
    const RegularPolygonMeasures inner = MeasureRegularPolygon(200, 1, true);
    const RegularPolygonMeasures outer = MeasureRegularPolygon(200, 1, false);
    EXPECT_LT(inner.area, M_PI);
    EXPECT_GT(outer.area, M_PI);
    EXPECT_NEAR(static_cast<double>(inner.area), M_PI, 1e-3);
    EXPECT_NEAR(static_cast<double>(outer.area), M_PI, 1e-3);
}

class PolygonResultLines : public ::testing::TestWithParam<char16_t> {};

TEST_P(PolygonResultLines, ListTheSquareInItsCircle) {
    test::ScopedDecimalSeparator separator(GetParam());
    const QChar separator_(GetParam());
    // Turns every point into the separator under test, so these texts may contain only decimal
    // points.
    auto dec = [separator_](const char* text) { return QString::fromUtf8(text).replace(u'.', separator_); };
    const auto lines = RegularPolygonResultLines(MeasureRegularPolygon(4, 5, true), -1.5, 2);
    // The circle area is that of the inscribed circle, 12.5 pi = 39.270, not of the given circle
    // of 5. The error is taken relative to the polygon: (50 - 39.270) / 50 = 21.460 %.
    const struct {
        int y;
        QString text;
    } expected[] = {
        {20, QStringLiteral("Count of edges n = 4")},
        {40, dec("Inradius r = 3.536")},
        {60, dec("Circumradius R = 5.000")},
        {80, dec("Side s = 7.071")},
        {100, dec("Interior angle phi = 90.000 °")},
        {120, dec("Area A = 50.000 SU")},
        {140, QStringLiteral("Sum of angles = 360 °")},
        {160, QStringLiteral("Sum of diagonals = 2")},
        {180, dec("Perimeter p = 28.284")},
        {200, dec("Centre point C (-1.500 / 2.000)")},
        {260, dec("Area of circle Ac = 39.270 SU")},
        {280, dec("Error = 21.460 %")},
    };
    // Equal sizes are required first, since the loop indexes both lists.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k].y, expected[k].y);
        EXPECT_EQ(lines[k].text, expected[k].text);
    }
}

// The indices follow the line order of the test above. The sums are (200 - 2) * 180 = 35640 and
// 200 * 197 / 2 = 19700, whole numbers without a separator.
TEST_P(PolygonResultLines, CountAnglesAndDiagonalsOfLargePolygons) {
    test::ScopedDecimalSeparator separator(GetParam());
    const auto lines = RegularPolygonResultLines(MeasureRegularPolygon(200, 5, false), 0, 0);
    EXPECT_EQ(lines[0].text, QStringLiteral("Count of edges n = 200"));
    EXPECT_EQ(lines[6].text, QStringLiteral("Sum of angles = 35640 °"));
    EXPECT_EQ(lines[7].text, QStringLiteral("Sum of diagonals = 19700"));
    // (200 - 2) * 180 / 200.
    EXPECT_EQ(lines[4].text, QStringLiteral("Interior angle phi = 178") + QChar(GetParam()) + QStringLiteral("200 °"));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, PolygonResultLines, ::testing::Values(u'.', u','));

}  // namespace
}  // namespace kv
