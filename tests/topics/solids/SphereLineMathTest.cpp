// Where a straight line meets a sphere: a table of cases whose points and
// chords were computed apart from this program, with exact fractions for the
// inputs and square roots to twenty digits (the worked examples of the window
// among them), then the touching and missing lines.
#include <gtest/gtest.h>

#include <limits>

#include "topics/solids/SphereLineMath.h"

namespace kv {
namespace {

// One row of the table: the sphere, the line as a point and a direction, and the outcome.
// Direction need not have length 1, and it decides which point is First: the one farther along it.
// In the row with the direction (0, 1, 1), First has y -0.775 and Second y -3.225.
struct Case {
    SpaceVector Centre;
    double RadiusSquared;
    SpaceVector Point, Direction;
    // True for a touching line as well. The line x = 1 along y meets the unit sphere in (1, 0, 0),
    // so First and Second are equal there and Chord is 0.
    bool Cut;
    SpaceVector First, Second;
    double Chord;
};

// The second row by hand: the foot of the centre (1, -3, -1) on the line is (1, -2, -2), at the
// squared distance 2. Half the chord is sqrt(5 - 2) = 1.73205, the chord 3.46410. Along y and z
// this is 1.73205 / sqrt 2 = 1.22474 to either side of -2, which gives -0.77526 and -3.22474.
const Case kCases[] = {
    {{0.0, 0.0, 0.0}, 4.0, {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, true, {2, 0, 0}, {-2, 0, 0}, 4},
    {{1.0, -3.0, -1.0}, 5.0, {1.0, 1.0, 1.0}, {0.0, 1.0, 1.0}, true, {1, -0.775255128608, -0.775255128608}, {1, -3.22474487139, -3.22474487139}, 3.46410161514},
    {{5.5, 4.166666666666667, 1.5}, 22.52777777777778, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, true, {5.9002550871, 5.9002550871, 5.9002550871}, {1.54418935734, 1.54418935734, 1.54418935734}, 7.54492716505},
    {{0.0, 0.0, 0.0}, 1.0, {5.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, false, {}, {}, 0},
    {{0.0, 0.0, 0.0}, 1.0, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, true, {1, 0, 0}, {1, 0, 0}, 0},
    {{2.7, 1.6, 1.3}, 19.7, {2.6, 2.7, -2.1}, {-0.4, 2.0, -1.4}, true, {2.43282743015, 3.53586284925, -2.68510399448}, {3.68220524959, -2.71102624795, 1.68771837356}, 7.72697507378},
    {{2.5, -1.0, 0.6}, 4.4, {-2.9, -0.4, -0.4}, {-1.6, -1.4, -1.2}, false, {}, {}, 0},
    {{-1.0, 0.0, 3.0}, 14.9, {-0.2, -0.4, -1.7}, {-0.8, 0.0, 2.0}, true, {-3.30741067224, -0.4, 6.06852668061}, {-0.554658293273, -0.4, -0.813354266817}, 7.41201261699},
    {{2.8, 1.3, -0.9}, 8.5, {-0.3, -2.5, 1.0}, {1.3, 1.1, 0.5}, false, {}, {}, 0},
    {{-2.5, -1.7, 0.6}, 6.3, {-2.8, -1.8, -2.4}, {-1.5, -0.8, -0.4}, false, {}, {}, 0},
    {{1.4, 1.8, -1.2}, 7.9, {1.4, -1.4, -2.0}, {1.9, -1.3, -1.9}, true, {0.698361809937, -0.919931764694, -1.29836180994}, {-0.320808499051, -0.222604711176, -0.279191500949}, 1.60114997955},
    {{-1.3, 1.5, -1.6}, 5.7, {0.6, -1.5, -2.7}, {-2.0, 1.9, -0.1}, true, {-3.21053236576, 2.12000574747, -2.89052661829}, {-0.518601492513, -0.437328582113, -2.75593007463}, 3.71544976135},
    {{-1.3, -2.2, 1.4}, 16.6, {-0.9, 0.8, 1.6}, {0.8, -1.1, 2.0}, true, {0.419285703006, -1.01401784163, 4.89821425751}, {-1.51364467736, 1.64376143138, 0.0658883065885}, 5.84391860102},
    {{-1.3, 0.5, 2.3}, 11.1, {-2.0, -2.0, -0.5}, {-1.3, -1.2, 1.7}, false, {}, {}, 0},
    {{-0.3, -0.8, -1.6}, 3.0, {2.8, 0.8, -2.7}, {1.3, -0.8, 0.7}, false, {}, {}, 0},
    {{-1.9, -1.9, 2.3}, 2.1, {-2.3, 2.0, 2.6}, {-0.2, -2.0, 0.0}, true, {-2.79957908006, -2.99579080062, 2.6}, {-2.56477735558, -0.647773555819, 2.6}, 2.35972812665},
    {{1.3, 1.6, -0.5}, 11.8, {0.3, 1.8, 1.8}, {-1.7, -1.0, -1.3}, true, {-1.89724199709, 0.507504707594, 0.119756119873}, {1.58935669243, 2.55844511319, 2.78597864715}, 4.84473627085},
    {{3.0, -0.1, 0.5}, 8.6, {-3.0, -2.6, 0.6}, {-1.4, -1.5, 0.1}, true, {0.233751013117, 0.864733228339, 0.369017784777}, {1.83449543238, 2.57981653469, 0.254678897687}, 2.34882243361},
    {{-1.4, 1.1, -2.5}, 17.0, {1.9, -1.1, 1.2}, {-1.8, -1.9, -0.8}, false, {}, {}, 0},
    {{-1.6, 0.2, 0.2}, 18.0, {-3.0, -2.0, -2.9}, {1.3, -1.2, -0.1}, true, {-2.43118915556, -2.5250561641, -2.94375468034}, {-4.50447963425, -0.611249568381, -2.78427079737}, 2.82606160652},
    {{2.5, -2.2, -0.4}, 7.1, {-2.4, -0.6, -2.4}, {-0.7, -0.5, -0.8}, false, {}, {}, 0},
    {{2.4, -1.6, -2.4}, 7.8, {-2.2, 0.5, -0.6}, {-1.2, -1.5, 0.8}, false, {}, {}, 0},
    {{0.1, -3.0, -1.9}, 4.9, {2.2, 1.0, -1.1}, {0.5, -1.4, -0.2}, false, {}, {}, 0},
    {{-1.7, -0.7, 0.9}, 7.7, {-2.1, 1.3, 1.6}, {-1.4, -2.0, -0.3}, true, {-4.249042067, -1.77006009572, 1.13949098564}, {-1.64021413134, 1.95683695522, 1.69852554328}, 4.58347733307},
    {{-2.7, 2.6, -0.6}, 9.6, {1.7, -1.2, -0.5}, {0.9, -1.4, -1.6}, false, {}, {}, 0},
    {{0.6, 0.0, -1.7}, 0.3, {1.4, 1.6, 0.3}, {-1.6, 1.5, 1.9}, false, {}, {}, 0},
    {{-0.9, 1.5, -3.0}, 4.6, {-1.3, -1.2, 0.8}, {-1.4, -2.0, -1.8}, false, {}, {}, 0},
};

TEST(SphereLineMath, PointsAndChordAgainstIndependentValues) {
    for (const Case& c : kCases) {
        // The rows have no names, so a failure is traced by its centre and r squared.
        SCOPED_TRACE(testing::Message() << "centre " << c.Centre[0] << " " << c.Centre[1] << " " << c.Centre[2]
                                        << " r2 " << c.RadiusSquared);
        const SphereLineOutcome out = IntersectSphereLine(c.Centre, c.RadiusSquared, c.Point, c.Direction);
        ASSERT_EQ(out.Cut, c.Cut);
        if (!c.Cut) {
            // The row's points and chord are blank for a line that misses, so the loop goes on
            // before it compares them.
            EXPECT_TRUE(out.FirstText.isEmpty());
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            // The table holds about twelve significant digits, so its own rounding stays far below
            // this tolerance.
            EXPECT_NEAR(out.First[k], c.First[k], 1e-9);
            EXPECT_NEAR(out.Second[k], c.Second[k], 1e-9);
        }
        EXPECT_NEAR(out.Chord, c.Chord, 1e-9);
    }
}

// The texts of the window's second example: the intersection points to five
// decimals and the chord 2 sqrt 3.
TEST(SphereLineMath, TextsOfTheSecondExample) {
    const SphereLineOutcome out = IntersectSphereLine({1, -3, -1}, 5, {1, 1, 1}, {0, 1, 1});
    // Whole numbers come without decimals and trailing zeros are dropped: x is written 1, and the
    // chord 3.46410 below becomes 3.4641.
    EXPECT_EQ(out.FirstText, QStringLiteral("IP1 (1 / -0.77526 / -0.77526)"));
    EXPECT_EQ(out.SecondText, QStringLiteral("IP2 (1 / -3.22474 / -3.22474)"));
    EXPECT_EQ(out.ChordText, QStringLiteral("3.4641"));
    EXPECT_FALSE(out.Touches);
}

// A line that touches has a discriminant of zero, which rounding can push to either side. Such a
// line must still count as a cut, with Touches set and a chord of about 0. In the third case the
// line runs along z through (0.5, 0.1, 0.7), and the foot of the centre on it is (0.5, 0.1, 0).
TEST(SphereLineMath, TouchingLines) {
    struct Touch {
        SpaceVector Centre;
        double RadiusSquared;
        SpaceVector Point, Direction, At;
    };
    // decimal inputs whose binary values put the discriminant a rounding error below zero
    const Touch cases[] = {
        {{0, 0, 0}, 1, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}},
        {{0, 0, 0}, 0.01, {0.1, 0, 0}, {0, 1, 0}, {0.1, 0, 0}},
        {{0.3, 0.1, 0}, 0.04, {0.5, 0.1, 0.7}, {0, 0, 0.1}, {0.5, 0.1, 0}},
        {{0.1, 0.2, 0.3}, 0.09, {0.1, 0.2, 0.6}, {0.3, 0.7, 0}, {0.1, 0.2, 0.6}},
    };
    for (const Touch& c : cases) {
        const SphereLineOutcome out = IntersectSphereLine(c.Centre, c.RadiusSquared, c.Point, c.Direction);
        ASSERT_TRUE(out.Cut) << c.RadiusSquared;
        EXPECT_TRUE(out.Touches) << c.RadiusSquared;
        // Wider than the 1e-9 of the table: the square root of a rounding error near 1e-16 is
        // already about 1e-8.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(out.First[k], c.At[k], 1e-7);
        EXPECT_NEAR(out.Chord, 0, 1e-6);
    }
}

TEST(SphereLineMath, MissingLinesAndUnusableSpheres) {
    struct Miss {
        SpaceVector Centre;
        double RadiusSquared;
        SpaceVector Point, Direction;
    };
    const Miss cases[] = {
        {{0, 0, 0}, 1, {1.001, 0, 0}, {0, 1, 0}},   // just outside
        {{0, 0, 0}, -4, {0, 0, 0}, {1, 0, 0}},      // r squared negative
        {{0, 0, 0}, 4, {0, 0, 0}, {0, 0, 0}},       // no direction
        {{0, 0, 0}, std::numeric_limits<double>::infinity(), {0, 0, 0}, {1, 0, 0}},
    };
    for (const Miss& c : cases) {
        const SphereLineOutcome out = IntersectSphereLine(c.Centre, c.RadiusSquared, c.Point, c.Direction);
        EXPECT_FALSE(out.Cut) << c.RadiusSquared;
        // Compared exactly: an outcome without a cut holds plain zeros, not values left from a
        // calculation broken off, such as an infinity from the last case.
        EXPECT_EQ(out.First, (SpaceVector{0, 0, 0}));
        EXPECT_EQ(out.Chord, 0);
    }
}

}  // namespace
}  // namespace kv
