// The eight motions of "Motions in the plane": each image against the map
// worked out by hand at three parameter settings, the scroll bars' ends, the
// parallel test of the parallel stretching, the preset vertices, the value
// texts, and the labels and result rows of the figure.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

#include "graph2d/state/TopicPoints.h"
#include "support/TestHooks.h"
#include "topics/geometry/graph-topics/PlaneMotionsFigure.h"
#include "topics/geometry/graph-topics/PlaneMotionsMath.h"

namespace kv {
namespace {

using M = PlaneMotion;

// One motion applied to one vertex. The refs stand in the order in which the motion's defining
// points are numbered, and stay empty for a motion that needs none.
struct ImageCase {
    M motion;
    std::vector<MotionPoint> refs;
    // Raw scroll bar positions, whose meaning depends on the motion: whole degrees for a rotation
    // angle, hundredths for shifts and factors. Entries that a motion does not use are 0.
    MotionPositions positions;
    MotionPoint vertex, image;   // image by hand
};

TEST(PlaneMotionsMath, EachMotionMapsTheVertexAsWorkedOutByHand) {
    // Turning (2, 2) by 45 degrees gives (2h - 2h, 2h + 2h) = (0, 4h).
    const double h = 0.70710678118654752;   // 1 / sqrt 2
    // Three entries traced. Similarity about (1, 1) by 270 degrees and 2: the offset (1, 5) turns
    // into (5, -1), doubles to (10, -2) and gives (11, -1). Translation with stretching: (8, 2)
    // moves to (13, 6), its offset (11, 0) from P1 grows by 1.2 to 13.2, giving (15.2, 6).
    // Parallel stretching with slopes 1 and 2: from (2, 0) along g2 the line y = x is met at (4,
    // 4); the offset (-2, -4) doubles to (-4, -8) and gives (0, -4).
    const ImageCase cases[] = {
        // Translation by (dx, dy) = position / 100.
        {M::Translation, {}, {500, 400, 0}, {2, 6}, {7, 10}},
        {M::Translation, {}, {150, -250, 0}, {2, 6}, {3.5, 3.5}},
        {M::Translation, {}, {-2000, 2000, 0}, {8, 2}, {-12, 22}},
        // Rotation about the centre by the angle in degrees.
        {M::Rotation, {{0, 0}}, {90, 0, 0}, {2, 6}, {-6, 2}},
        {M::Rotation, {{1, 1}}, {90, 0, 0}, {3, 1}, {1, 3}},
        {M::Rotation, {{0, 0}}, {45, 0, 0}, {2, 2}, {0, 4 * h}},
        {M::Rotation, {{0, 0}}, {180, 0, 0}, {8, 2}, {-8, -2}},
        {M::Rotation, {{0, 0}}, {90, 0, 0}, {1, 0}, {0, 1}},
        {M::Rotation, {{0, 0}}, {0, 0, 0}, {2, -6}, {2, -6}},
        {M::Rotation, {{2, 2}}, {90, 0, 0}, {2, 2}, {2, 2}},   // the vertex on the centre stays there
        // Similarity: the rotation, then the stretching from the centre.
        {M::Similarity, {{0, 0}}, {90, 150, 0}, {2, 6}, {-9, 3}},
        {M::Similarity, {{0, 0}}, {0, -50, 0}, {2, 2}, {-1, -1}},
        {M::Similarity, {{1, 1}}, {270, 200, 0}, {2, 6}, {11, -1}},
        // Point reflection at the centre.
        {M::PointReflection, {{0, 0}}, {}, {2, 6}, {-2, -6}},
        {M::PointReflection, {{1, -2}}, {}, {2, 6}, {0, -10}},
        {M::PointReflection, {{3, 3}}, {}, {8, 2}, {-2, 4}},
        // Line reflection at the line through P1 and P2.
        {M::LineReflection, {{0, 0}, {1, 1}}, {}, {2, 6}, {6, 2}},
        {M::LineReflection, {{0, 0}, {5, 0}}, {}, {2, 6}, {2, -6}},
        {M::LineReflection, {{0, 0}, {-2, 9}}, {}, {2, 2}, {-2 - 56.0 / 85, -2 + 252.0 / 85}},
        {M::LineReflection, {{1, 0}, {1, 5}}, {}, {3, 2}, {-1, 2}},
        // Translation, then the stretching from the untranslated P1.
        {M::TranslationStretching, {{2, 6}}, {500, 400, 120}, {2, 6}, {8, 10.8}},
        {M::TranslationStretching, {{2, 6}}, {500, 400, 120}, {8, 2}, {15.2, 6}},
        {M::TranslationStretching, {{2, 6}}, {500, 400, -100}, {2, 2}, {-3, 6}},
        {M::TranslationStretching, {{2, 6}}, {-300, 100, 0}, {8, 2}, {2, 6}},
        // Central stretching from the centre.
        {M::CentralStretching, {{0, 0}}, {190, 0, 0}, {2, 6}, {3.8, 11.4}},
        {M::CentralStretching, {{0, 0}}, {-100, 0, 0}, {8, 2}, {-8, -2}},
        {M::CentralStretching, {{2, 2}}, {50, 0, 0}, {8, 2}, {5, 2}},
        // Parallel stretching: the distance from the line through the origin
        // with the slope of g1, along g2, times k.
        {M::ParallelStretching, {{0, 0}, {1, 1}, {0, 0}, {1, 2}}, {200, 0, 0}, {2, 0}, {0, -4}},
        {M::ParallelStretching, {{0, 0}, {1, 0}, {3, 0}, {3, 5}}, {300, 0, 0}, {3, 2}, {3.0004, 6}},
        {M::ParallelStretching, {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}}, {60, 0, 0}, {2, 6}, {-43.2 / 7, 59.6 / 7}},
    };
    for (const ImageCase& c : cases) {
        // The motion appears in the trace as the number of its enumerator, so the vertex is added
        // to tell apart the cases of one motion.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.motion) << ": " << static_cast<double>(c.vertex.x)
                                        << " / " << static_cast<double>(c.vertex.y));
        // The positions go through MotionParametersOf first, so an error in the scaling of the
        // scroll bars shows here as well as one in the map itself.
        const MotionPoint image =
            MotionImage(c.motion, c.refs, MotionParametersOf(c.motion, c.positions), c.vertex);
        EXPECT_NEAR(static_cast<double>(image.x), static_cast<double>(c.image.x), 1e-6);
        EXPECT_NEAR(static_cast<double>(image.y), static_cast<double>(c.image.y), 1e-6);
    }
}

// At the ends only finiteness is asked for in the loop; two exact images follow after it.
TEST(PlaneMotionsMath, ScrollBarsAtTheirEndsGiveFiniteImages) {
    const struct {
        M motion;
        std::vector<MotionPoint> refs;
        MotionPositions positions;
    } cases[] = {
        {M::Rotation, {{0, 0}}, {0, 0, 0}},
        {M::Rotation, {{0, 0}}, {360, 0, 0}},
        {M::Similarity, {{0, 0}}, {360, -500, 0}},
        {M::Similarity, {{0, 0}}, {0, 500, 0}},
        {M::Translation, {}, {-2000, -2000, 0}},
        {M::TranslationStretching, {{2, 6}}, {2000, 2000, 500}},
        {M::TranslationStretching, {{2, 6}}, {-2000, -2000, -500}},
        {M::CentralStretching, {{0, 0}}, {-500, 0, 0}},
        {M::ParallelStretching, {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}}, {500, 0, 0}},
        {M::ParallelStretching, {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}}, {-500, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.motion));
        // The origin is the centre of the rotations, similarities and the central stretching here,
        // and (2, 6) that of the translation with stretching, so vertices lying on the centre are
        // covered.
        for (const MotionPoint v : {MotionPoint{2, 6}, MotionPoint{0, 0}, MotionPoint{8, 2}}) {
            const MotionPoint image = MotionImage(c.motion, c.refs, MotionParametersOf(c.motion, c.positions), v);
            // The test for finite values rejects infinities as well as NaN, which a comparison
            // with a bound could let through unnoticed.
            EXPECT_TRUE(std::isfinite(static_cast<double>(image.x)) && std::isfinite(static_cast<double>(image.y)));
        }
    }
    // A full turn brings the vertex back; a factor of -5 of the translation
    // with stretching, by hand: (2, 6) + (5 + 20, 6 + 20 - 6) * -5.
    const MotionPoint turned = MotionImage(M::Rotation, {{0, 0}}, MotionParametersOf(M::Rotation, {360, 0, 0}), {2, 6});
    EXPECT_NEAR(static_cast<double>(turned.x), 2, 1e-6);
    EXPECT_NEAR(static_cast<double>(turned.y), 6, 1e-6);
    // The vertex is the stretching centre itself, so only the shift (20, 20) is multiplied by -5,
    // giving (-98, -94).
    const MotionPoint far = MotionImage(M::TranslationStretching, {{2, 6}},
                                        MotionParametersOf(M::TranslationStretching, {2000, 2000, -500}), {2, 6});
    EXPECT_NEAR(static_cast<double>(far.x), 2 - 5 * 20, 1e-9);
    EXPECT_NEAR(static_cast<double>(far.y), 6 - 5 * 20, 1e-9);
}

// The permitted difference of the slopes grows with their steepness, because near the vertical a
// small turn changes the slope a lot. The pairs lie on both sides of the limits: 0.04 apart passes
// at slope -3, while 0.02 apart fails at slope 0.5.
TEST(PlaneMotionsMath, TheParallelTestEndsOnlyBetweenNearlyParallelLines) {
    const struct {
        long double m1, m2;
        bool parallel;
    } cases[] = {
        {1, 1.005L, true},       // the example: P4 = (1, 1.005)
        {1, 2, false},
        {0, 0.009L, true},       // shallow lines: within 0.01
        {0.5L, 0.52L, false},
        {-3, -3.04L, true},      // steep lines: within 0.05
        {-3, -3.06L, false},
        {25, 29, true},          // very steep lines: within 5
        {10000, 10000, true},    // both vertical
        {10000, 3, false},       // one vertical: never parallel
        {3, 10000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(c.m1) << ", " << static_cast<double>(c.m2));
        EXPECT_EQ(MotionLinesParallel(c.m1, c.m2), c.parallel);
    }
    // A vertical line has no finite slope and gets 10000 instead. This is why the image table
    // expects 3.0004 and not 3 for a vertical g2: going down 2 along that slope shifts x by
    // 0.0002, and the factor 3 makes 0.0006 of it, counted from 2.9998.
    EXPECT_EQ(static_cast<double>(MotionSlope({1, 0}, {1, 5})), 10000);
    // Where long double is wider than double, the quotient carries more digits than -2.0 / 3, so
    // it is rounded to double before the exact comparison.
    EXPECT_EQ(static_cast<double>(MotionSlope({-9, 6}, {0, 0})), -2.0 / 3);
}

TEST(PlaneMotionsMath, ThePresetVerticesAndTheDefiningPoints) {
    // Flattens the points to x, y, x, y, so that whole lists can be compared and printed as plain
    // doubles.
    const auto xy = [](const std::vector<MotionPoint>& v) {
        std::vector<double> out;
        for (const MotionPoint& p : v) {
            out.push_back(static_cast<double>(p.x));
            out.push_back(static_cast<double>(p.y));
        }
        return out;
    };
    EXPECT_EQ(xy(MotionVertexList(3)), (std::vector<double>{2, 6, 2, 2, 8, 2}));
    // The lists are not prefixes of each other: the fourth vertex is (8, 6) for four corners but
    // (8, 8) for five and six.
    EXPECT_EQ(xy(MotionVertexList(4)), (std::vector<double>{2, 6, 2, 2, 8, 2, 8, 6}));
    EXPECT_EQ(xy(MotionVertexList(5)), (std::vector<double>{2, 6, 2, 2, 8, 2, 8, 8, 2, 8}));
    EXPECT_EQ(xy(MotionVertexList(6)), (std::vector<double>{2, 6, 2, 2, 8, 2, 8, 8, 7, 8, 6, 8}));
    EXPECT_EQ(MotionVertexList(10).size(), 10u);
    // Only the size and the last vertex are pinned for ten corners.
    EXPECT_EQ(xy({MotionVertexList(10).back()}), (std::vector<double>{2, 8}));

    // Translation with stretching has no defining point of its own, although it has a centre: the
    // first vertex serves as one, which is why its count is 0.
    const struct {
        M motion;
        int count;
        QStringList labels;
    } motions[] = {
        {M::ParallelStretching, 4, {"IP1", "IP2", "IP3", "IP4"}},
        {M::Rotation, 1, {"RP"}},
        {M::Similarity, 1, {"RP"}},
        {M::PointReflection, 1, {"IP"}},
        {M::LineReflection, 2, {"IP1", "IP2"}},
        {M::Translation, 0, {}},
        {M::TranslationStretching, 0, {}},
        {M::CentralStretching, 1, {"IP"}},
    };
    for (const auto& m : motions) {
        SCOPED_TRACE(static_cast<int>(m.motion));
        // The count bounds the label loop below, so a wrong count ends the test before labels are
        // requested for points that do not exist.
        ASSERT_EQ(MotionReferenceCount(m.motion), m.count);
        QStringList labels;
        // Label numbers start at 1, not 0.
        for (int k = 1; k <= m.count; ++k) labels << MotionReferenceLabel(m.motion, k);
        EXPECT_EQ(labels, m.labels);
    }
}

TEST(PlaneMotionsMath, ValueTextsInBothSeparators) {
    EXPECT_EQ(MotionAngleText(90), QStringLiteral("90 \u00b0"));
    EXPECT_EQ(MotionAngleText(0), QStringLiteral("0 \u00b0"));
    // The text always has two decimals, so 150 becomes 1.50 and 5 is padded to 0.05.
    EXPECT_EQ(MotionHundredthsText(150), QStringLiteral("1.50"));
    EXPECT_EQ(MotionHundredthsText(-2000), QStringLiteral("-20.00"));
    EXPECT_EQ(MotionHundredthsText(5), QStringLiteral("0.05"));
    // The expectations above rely on the decimal point, so the comma is set only after them.
    test::ScopedDecimalSeparator comma(u',');
    EXPECT_EQ(MotionHundredthsText(150), QStringLiteral("1,50"));
}

TEST(PlaneMotionsFigure, LabelsAndResultRowsOfTheMotions) {
    // Rotation by 90 about the origin of the preset triangle.
    const std::vector<MotionPoint> points = {{0, 0}, {2, 6}, {2, 2}, {8, 2}};
    // The list of points holds the defining points first and the vertices after them. A rotation
    // has one defining point, so four points yield three images.
    const MotionParameters rotation = MotionParametersOf(M::Rotation, {90, 0, 0});
    const std::vector<MotionPoint> images = MotionImages(M::Rotation, rotation, points);
    ASSERT_EQ(images.size(), 3u);
    QStringList named, plain;
    for (const FigureLabel& l : MotionPointLabels(M::Rotation, points, images, true)) named << l.text;
    for (const FigureLabel& l : MotionPointLabels(M::Rotation, points, images, false)) plain << l.text;
    // Images continue the numbering of the vertices: P1 to P3 map to P4 to P6 in the same order.
    EXPECT_EQ(plain, (QStringList{"RP", "P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(named, (QStringList{"RP (0.000 / 0.000)", "P1 (2.000 / 6.000)", "P2 (2.000 / 2.000)",
                                  "P3 (8.000 / 2.000)", "P4 (-6.000 / 2.000)", "P5 (-2.000 / 2.000)",
                                  "P6 (-2.000 / 8.000)"}));
    // Every label has the same offset from its point, whether it names a defining point, a vertex
    // or an image.
    for (const FigureLabel& l : MotionPointLabels(M::Rotation, points, images, false)) {
        EXPECT_EQ(l.dx, 15);
        EXPECT_EQ(l.dy, -5);
    }

    // Besides collecting the y values, this checks that every row starts at x = 20.
    const auto rows = [](const std::vector<FigureText>& texts) {
        std::vector<int> y;
        for (const FigureText& t : texts) {
            EXPECT_EQ(t.x, 20);
            y.push_back(t.y);
        }
        return y;
    };
    const std::vector<FigureText> rotated = MotionResultTexts(M::Rotation, points, images);
    // The heading is at 20 and the first point at 40. Rows within a group are 15 apart, the
    // vertices start 35 below the last defining point, and the images 30 below the last vertex: 40
    // to 75, then 105 to 135.
    EXPECT_EQ(rows(rotated), (std::vector<int>{20, 40, 75, 90, 105, 135, 150, 165}));
    EXPECT_EQ(rotated[0].text, QStringLiteral("Points:"));
    EXPECT_EQ(rotated[1].text, QStringLiteral("RP (0.000 / 0.000)"));
    EXPECT_EQ(rotated[7].text, QStringLiteral("P6 (-2.000 / 8.000)"));

    // Translation by (5, 4): P1 .. P3 at 40, 55, 70, the images at 100 .. 130.
    const std::vector<MotionPoint> triangle = {{2, 6}, {2, 2}, {8, 2}};
    const std::vector<MotionPoint> shifted =
        MotionImages(M::Translation, MotionParametersOf(M::Translation, {500, 400, 0}), triangle);
    const std::vector<FigureText> moved = MotionResultTexts(M::Translation, triangle, shifted);
    // With no defining points the vertices take the first rows directly, so the gap of 35 does not
    // occur.
    EXPECT_EQ(rows(moved), (std::vector<int>{20, 40, 55, 70, 100, 115, 130}));
    EXPECT_EQ(moved[1].text, QStringLiteral("P1 (2.000 / 6.000)"));
    EXPECT_EQ(moved[4].text, QStringLiteral("P4 (7.000 / 10.000)"));
    EXPECT_EQ(moved[6].text, QStringLiteral("P6 (13.000 / 6.000)"));

    // Line reflection at y = x: IP1, IP2 at 40, 55; P1 at 90; images from 150.
    const std::vector<MotionPoint> mirrored = {{0, 0}, {1, 1}, {2, 6}, {2, 2}, {8, 2}};
    // The line is fixed by its two points alone, so the parameters stay at their defaults.
    const std::vector<MotionPoint> reflected = MotionImages(M::LineReflection, {}, mirrored);
    const std::vector<FigureText> line = MotionResultTexts(M::LineReflection, mirrored, reflected);
    EXPECT_EQ(rows(line), (std::vector<int>{20, 40, 55, 90, 105, 120, 150, 165, 180}));
    EXPECT_EQ(line[2].text, QStringLiteral("IP2 (1.000 / 1.000)"));
    EXPECT_EQ(line[6].text, QStringLiteral("P4 (6.000 / 2.000)"));

    // Parallel stretching: IP1 .. IP4 at 40 .. 85, P1 at 120, images from 180.
    const std::vector<MotionPoint> stretched = {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}, {2, 6}, {2, 2}, {8, 2}};
    const std::vector<MotionPoint> images4 = MotionImages(
        M::ParallelStretching, MotionParametersOf(M::ParallelStretching, {60, 0, 0}), stretched);
    const std::vector<FigureText> parallel = MotionResultTexts(M::ParallelStretching, stretched, images4);
    EXPECT_EQ(rows(parallel), (std::vector<int>{20, 40, 55, 70, 85, 120, 135, 150, 180, 195, 210}));
    // Index 8 is the first image, after the heading, four defining points and three vertices. Its
    // values are -43.2 / 7 and 59.6 / 7 from the image table, rounded to three decimals.
    EXPECT_EQ(parallel[8].text, QStringLiteral("P4 (-6.171 / 8.514)"));
}

}  // namespace
}  // namespace kv
