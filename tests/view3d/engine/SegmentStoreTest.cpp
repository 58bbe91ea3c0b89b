// Segment store: appending, the three transformations of whole arrays and the
// clamped pen moves.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/gfx/Canvas.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// Checks the segment helpers on small arrays whose results can be worked out by hand: a test
// builds segments with Seg, sets the globals the call depends on, runs it and mostly compares
// coordinates through ExpectEnds. Those counters, totals and rotation tables survive from one test
// to the next, so they are set before use. The transformations skip the last element of an array,
// which is why a case with one segment passes two elements.
TSegment3D Seg(double x1, double y1, double z1, double x2, double y2, double z2) {
    TSegment3D s;
    s.X1 = x1, s.Y1 = y1, s.Z1 = z1, s.X2 = x2, s.Y2 = y2, s.Z2 = z2;
    return s;
}

// Compares the space coordinates only; the screen fields need their own check.
void ExpectEnds(const TSegment3D& s, double x1, double y1, double z1, double x2, double y2, double z2,
                double tol = 1e-12) {
    EXPECT_NEAR(s.X1, x1, tol);
    EXPECT_NEAR(s.Y1, y1, tol);
    EXPECT_NEAR(s.Z1, z1, tol);
    EXPECT_NEAR(s.X2, x2, tol);
    EXPECT_NEAR(s.Y2, y2, tol);
    EXPECT_NEAR(s.Z2, z2, tol);
}

TEST(SegmentStore, AppendWritesAtTheCounterAndLeavesTheScreenFields) {
    SegmentArray a(3);
    // A marker: appending must fill the coordinates without replacing the whole element, or the 7
    // would be lost.
    a[1].ScreenX1 = 7;
    SegmentCount = 1;
    AppendSegment(a, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(SegmentCount, 2);
    ExpectEnds(a[1], 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(a[1].ScreenX1, 7);
    ExpectEnds(a[0], 0, 0, 0, 0, 0, 0);
}

TEST(SegmentStore, TheSpareLastElementIsNeverTransformed) {
    // Size 0 has no element to compare, so the calls only have to return; size 1 holds nothing but
    // the spare.
    for (std::size_t size : {0u, 1u, 2u}) {
        SCOPED_TRACE(size);
        SegmentArray a(size, Seg(1, 2, 3, 4, 5, 6));
        SinTable[1] = 1;
        CosTable[1] = 0;
        // Both counters start well below their limits, so scaling and the z move really take
        // effect.
        ZoomSteps = 0;
        TranslateTotalZ = 0;
        ScaleSegments(a, 2);
        TranslateSegments(a, 1, 1, 1);
        RotateSegments(a, 1, 1, 1);
        if (size == 1) {
            ExpectEnds(a[0], 1, 2, 3, 4, 5, 6);
        } else if (size == 2) {
            ExpectEnds(a[1], 1, 2, 3, 4, 5, 6);
            // The start (1,2,3) is scaled to (2,4,6), moved to (3,5,7) and turned to (3,-7,5), so
            // X1 ends at 3.
            EXPECT_NE(a[0].X1, 1);
        }
    }
}

TEST(SegmentStore, ScalingStopsEnlargingAtFiveHundredSteps) {
    SegmentArray a{Seg(1, 1, 1, 1, 1, 1), TSegment3D{}};
    ZoomSteps = 0;
    for (int i = 0; i < 499; ++i) ScaleSegments(a, 1.01);
    EXPECT_EQ(ZoomSteps, 499);
    // The tolerance is relative because the rounding of 499 multiplications grows with the value,
    // here about 143.
    EXPECT_NEAR(a[0].X1, std::pow(1.01, 499), 1e-9 * std::pow(1.01, 499));
    const double before = a[0].X1;
    ScaleSegments(a, 1.01);   // the 500th enlargement scales by 1
    EXPECT_EQ(ZoomSteps, 500);
    EXPECT_EQ(a[0].X1, before);
    // At 500 the counter stays put, so further enlargements leave no backlog to undo.
    ScaleSegments(a, 1.01);
    EXPECT_EQ(ZoomSteps, 500);
    EXPECT_EQ(a[0].X1, before);
    // Shrinking still works at the limit and frees one step.
    ScaleSegments(a, 0.99);
    EXPECT_EQ(ZoomSteps, 499);
    EXPECT_DOUBLE_EQ(a[0].X1, before * 0.99);
    const double shrunk = a[0].X1;
    ScaleSegments(a, 1.01);   // back to 500: again no enlargement
    EXPECT_EQ(ZoomSteps, 500);
    EXPECT_EQ(a[0].X1, shrunk);
}

TEST(SegmentStore, ScalingByOneLeavesTheZoomCounter) {
    SegmentArray a{Seg(2, 2, 2, 2, 2, 2), TSegment3D{}};
    // A start other than 0 would reveal a reset as well as a step up or down.
    ZoomSteps = 7;
    ScaleSegments(a, 1);
    EXPECT_EQ(ZoomSteps, 7);
    EXPECT_EQ(a[0].X1, 2);
}

TEST(SegmentStore, TranslationDropsAZMoveThatReachesTheLimit) {
    struct Case {
        double totalZ;
        int dz;
        double expectedZ;       // of a point starting at z = 0
        double expectedTotalZ;
    };
    constexpr Case kCases[] = {
        {2495, 5, 0, 2495},     // 2500 would be reached
        {2490, 5, 5, 2495},
        {-2495, -5, 0, -2495},
        {0, -5, -5, -5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.totalZ);
        SegmentArray a{Seg(0, 0, 0, 1, 1, 0), TSegment3D{}};
        TranslateTotalX = TranslateTotalY = 0;
        TranslateTotalZ = c.totalZ;
        TranslateSegments(a, 1, 2, c.dz);
        // Only the z part of a move is dropped at the limit; x and y still shift by 1 and 2.
        ExpectEnds(a[0], 1, 2, c.expectedZ, 2, 3, c.expectedZ);
        EXPECT_EQ(TranslateTotalX, 1);
        EXPECT_EQ(TranslateTotalY, 2);
        // A dropped move must not count: 2495 + 5 leaves the total at 2495, while 2490 + 5 brings
        // it to 2495.
        EXPECT_EQ(TranslateTotalZ, c.expectedTotalZ);
    }
}

TEST(SegmentStore, RotationTurnsAboutZThenXThenY) {
    // A quarter turn in every table entry 1 makes the order visible.
    SinTable[1] = 1;
    CosTable[1] = 0;
    SegmentArray a{Seg(1, 0, 0, 0, 1, 0), TSegment3D{}};
    // Zero steps about all three axes must change nothing.
    RotateSegments(a, 0, 0, 0);
    ExpectEnds(a[0], 1, 0, 0, 0, 1, 0);
    RotateSegments(a, 1, 0, 1);
    // (1,0,0): about z to (0,1,0), then about x to (0,0,1).
    // (0,1,0): about z to (-1,0,0), about x unchanged.
    ExpectEnds(a[0], 0, 0, 1, -1, 0, 0);
    RotateSegments(a, 0, 1, 0);
    // About y: z' = z c - x s, x' = z s + x c.
    ExpectEnds(a[0], 1, 0, 0, 0, 0, 1);
}

TEST(SegmentStore, RotationByOneTableStepOfTheBuiltTables) {
    RotationStep3D = 1;   // one step is 2 degrees
    // Needs RotationStep3D set first, and replaces the quarter turn other tests write into entry
    // 1.
    BuildRotationTables();
    SegmentArray a{Seg(100, 0, 0, 0, 100, 0), TSegment3D{}};
    RotateSegments(a, 0, 0, 1);
    const double c = std::cos(2 * std::numbers::pi / 180), s = std::sin(2 * std::numbers::pi / 180);
    ExpectEnds(a[0], 100 * c, 100 * s, 0, -100 * s, 100 * c, 0, 1e-9);
    // A negative step must turn by the same angle the other way, which brings both ends back.
    RotateSegments(a, 0, 0, -1);
    ExpectEnds(a[0], 100, 0, 0, 0, 100, 0, 1e-9);
}

TEST(SegmentStore, PenMovesAreClampedAndRoundedHalvesToEven) {
    struct Case {
        long double x, y;
        int px, py;
    };
    // The lower clamp is -2147483647, one above the smallest int. Halves go to the even neighbour:
    // 2.5 gives 2, but 3.5 gives 4.
    constexpr Case kCases[] = {
        {3.0e9L, 0, 2147483647, 0},
        {-3.0e9L, 0, -2147483647, 0},
        {2.5L, 3.5L, 2, 4},
        {-2.5L, 0.4L, -2, 0},
    };
    Canvas canvas;
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        MoveToClamped(canvas, c.x, c.y);
        EXPECT_EQ(canvas.PenPos(), QPoint(c.px, c.py));
        // Moves the pen away first, so that the line's end is not mistaken for the position left
        // by the move before.
        MoveToClamped(canvas, 0, 0);
        LineToClamped(canvas, c.x, c.y);
        EXPECT_EQ(canvas.PenPos(), QPoint(c.px, c.py));
    }
}

TEST(SegmentStore, ClosingTheWindowEmptiesAndZeroesTheSceneArrays) {
    RotationStep3D = 1;
    BuildFrameBox({800, 600});
    BuildCoordinateAxes({800, 600});
    // A nonzero mark, so that the clearing shows.
    PlaneVectorSegments[2].Y1 = 3;
    EmptySceneArrays();
    EXPECT_TRUE(FrameBoxSegments.empty());
    // The axes array keeps its 155 elements and is only zeroed, unlike the frame box, which loses
    // its elements.
    EXPECT_EQ(AxesSegments.size(), 155u);
    EXPECT_EQ(AxesSegments[0].X1, 0);
    EXPECT_EQ(AxesSegments[152].X2, 0);
    EXPECT_EQ(PlaneVectorSegments[2].Y1, 0);
}

}  // namespace
}  // namespace kv
