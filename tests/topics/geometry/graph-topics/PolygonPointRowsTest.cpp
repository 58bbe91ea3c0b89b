// The rows of the twelve-row point coordinates by panel, motion and count,
// their heights, and the parabola's test of three distinct x values (the
// products (x1 - x2)(x1 - x3)(x2 - x3) worked out with exact fractions).
#include <gtest/gtest.h>

#include "topics/geometry/graph-topics/PolygonPointRows.h"

namespace kv {
namespace {

// Three tables of inputs and expected results pin three functions, and the tests share no state,
// so their order does not matter. The first function turns a panel, a motion and two counts into a
// number of rows, a list of labels and a flag for the first row. The second turns a number of rows
// into a frame height. The third decides whether three x values lie far enough apart for a
// parabola.
TEST(PolygonPointRows, RowsAndLabelsFollowThePanelTheMotionAndTheCount) {
    struct Case {
        PolygonPanel panel;
        PlaneMotion motion;
        // pointCount includes the points a motion puts in front of the counted ones: rotation 3
        // gives 3 + 1 = 4, parallel stretching 3 gives 3 + 4 = 7. The vector and parabola cases
        // pass count 0, so their rows can only follow pointCount.
        int count, pointCount;
        int rows;
        const char* first;    // label of row 1
        const char* fifth;    // label of row 5
        bool fixed;
    };
    using enum PlaneMotion;
    constexpr PolygonPanel M = PolygonPanel::PlaneMotions;
    constexpr Case kCases[] = {
        {M, Translation, 3, 3, 3, "P1:", "P5:", false},
        {M, TranslationStretching, 10, 10, 10, "P1:", "P5:", false},
        {M, Rotation, 3, 4, 4, "RP:", "P4:", false},
        {M, Similarity, 10, 11, 11, "RP:", "P4:", false},
        {M, CentralStretching, 5, 6, 6, "IP:", "P4:", false},
        {M, PointReflection, 4, 5, 5, "IP:", "P4:", false},
        {M, ParallelStretching, 3, 7, 7, "IP1:", "P1:", true},
        {M, ParallelStretching, 7, 11, 11, "IP1:", "P1:", true},
        {M, ParallelStretching, 10, 14, 12, "IP1:", "P1:", true},   // a count above 7 shows all
        {M, LineReflection, 9, 11, 11, "IP1:", "P3:", false},
        {M, LineReflection, 10, 12, 12, "IP1:", "P3:", false},
        {PolygonPanel::AffineMaps, Similarity, 4, 4, 4, "P1:", "P5:", false},
        {PolygonPanel::AffineMaps, Similarity, 11, 11, 12, "P1:", "P5:", false},
        {PolygonPanel::VectorAddition, Similarity, 0, 9, 9, "P1:", "P5:", false},
        {PolygonPanel::VectorAddition, Similarity, 0, 10, 12, "P1:", "P5:", false},
        {PolygonPanel::ParabolaThreePoints, Similarity, 0, 5, 5, "P1:", "P5:", false},
        {PolygonPanel::ParabolaThreePoints, Similarity, 0, 2, 12, "P1:", "P5:", false},
        {PolygonPanel::None, Rotation, 3, 4, 12, "P1:", "P5:", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.panel) << " " << static_cast<int>(c.motion) << " "
                                        << c.count << " " << c.pointCount);
        const PolygonPointRows rows = PolygonPointRowsFor(c.panel, c.motion, c.count, c.pointCount);
        EXPECT_EQ(rows.rows, c.rows);
        EXPECT_EQ(rows.labels[0], QString::fromLatin1(c.first));
        EXPECT_EQ(rows.labels[4], QString::fromLatin1(c.fifth));
        EXPECT_EQ(rows.firstRowFixed, c.fixed);
    }
    // The line reflection names its two line points, then P1 .. P10.
    const PolygonPointRows line = PolygonPointRowsFor(PolygonPanel::PlaneMotions, PlaneMotion::LineReflection, 10, 12);
    EXPECT_EQ(line.labels[1], QStringLiteral("IP2:"));
    EXPECT_EQ(line.labels[11], QStringLiteral("P10:"));
    const PolygonPointRows parallel =
        PolygonPointRowsFor(PolygonPanel::PlaneMotions, PlaneMotion::ParallelStretching, 7, 11);
    // Four IP labels fill indices 0 to 3, so P1 sits at index 4 and P8 at index 11. Only 11 rows
    // are shown for this count, yet the twelfth label must be filled too.
    EXPECT_EQ(parallel.labels[3], QStringLiteral("IP4:"));
    EXPECT_EQ(parallel.labels[11], QStringLiteral("P8:"));
}

TEST(PolygonPointRows, TheFrameGrowsThirtyTwoPixelsARow) {
    // The step is 32 only in the middle: 3 to 7 rows adds 128, as does 7 to 11. The first two
    // steps are 35 and the last is 28, so one straight line through all the heights would not
    // pass.
    constexpr std::pair<int, int> kHeights[] = {{1, 43}, {2, 78}, {3, 113}, {7, 241}, {11, 369}, {12, 397}};
    for (const auto& [rows, height] : kHeights) EXPECT_EQ(PolygonPointBevelHeight(rows), height) << rows;
}

TEST(PolygonPointRows, AParabolaNeedsThreeXValuesFarEnoughApart) {
    struct Case {
        double x1, x2, x3;
        bool accepted;   // |(x1 - x2)(x1 - x3)(x2 - x3)| >= 1e-5
    };
    // Rising x values make the product negative, so its sign must not count. Equal spacing d gives
    // 2d^3 in size, which puts the limit near d = 0.0171, between the cases 0.015 and 0.02.
    constexpr Case kCases[] = {
        {0, 1, 2, true},            // product -2
        {-3, 2, 7, true},           // -250
        {1, 1, 5, false},           // x1 = x2
        {4, -2, 4, false},          // x1 = x3
        {0, 0.01, 0.02, false},     // -2e-6
        {0, 0.015, 0.03, false},    // -6.75e-6
        {0, 0.02, 0.04, true},      // -1.6e-5
    };
    for (const Case& c : kCases)
        EXPECT_EQ(ParabolaAbscissasDistinct(c.x1, c.x2, c.x3), c.accepted) << c.x1 << " " << c.x2 << " " << c.x3;
}

}  // namespace
}  // namespace kv
