// Engine set-up: the common build steps, the frame box, the scale frame and
// the coordinate axes.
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

// Compares the world coordinates of both ends, within 1e-9 because they come out of scaled
// floating-point products. The screen positions of the segment are not looked at.
void ExpectEnds(const TSegment3D& s, double x1, double y1, double z1, double x2, double y2, double z2) {
    EXPECT_NEAR(s.X1, x1, 1e-9);
    EXPECT_NEAR(s.Y1, y1, 1e-9);
    EXPECT_NEAR(s.Z1, z1, 1e-9);
    EXPECT_NEAR(s.X2, x2, 1e-9);
    EXPECT_NEAR(s.Y2, y2, 1e-9);
    EXPECT_NEAR(s.Z2, z2, 1e-9);
}

// Exact comparison without a tolerance: a spare element has to hold plain zeros, not merely small
// values.
bool IsZero(const TSegment3D& s) {
    return s.X1 == 0 && s.Y1 == 0 && s.Z1 == 0 && s.X2 == 0 && s.Y2 == 0 && s.Z2 == 0;
}

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180); }

// The box corners lie at 2 units on each axis, so with the world factor 80 they are expected at
// 160. Pen colour and zoom count start at 0, so that the green pen and the single zoom step found
// afterwards can only come from this build.
TEST(EngineSetup, FrameBoxOnAnOddPictureWidth) {
    Canvas canvas;
    canvas.Pen.Color = 0;
    ZoomSteps = 0;
    RotationStep3D = 1;
    BuildFrameBox({801, 600, &canvas});
    EXPECT_EQ(ScreenCentreX, 400);   // 400.5 goes to the even neighbour
    EXPECT_EQ(ScreenCentreY, 300);
    ASSERT_EQ(FrameBoxSegments.size(), 13u);
    ExpectEnds(FrameBoxSegments[0], -160, 160, 160, 160, 160, 160);
    ExpectEnds(FrameBoxSegments[4], -160, 160, -160, 160, 160, -160);
    ExpectEnds(FrameBoxSegments[11], 160, 160, -160, 160, 160, 160);
    EXPECT_TRUE(IsZero(FrameBoxSegments[12]));
    EXPECT_EQ(WorldFactor, 80.0);
    EXPECT_EQ(ViewDistance, 1000.0);
    EXPECT_EQ(ZoomSteps, 1);   // the world scaling counts as one enlargement
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00);
    EXPECT_EQ(ScenePaintBox.Width, 801);
}

TEST(EngineSetup, RotationTablesCoverOnlyTheStepRange) {
    // Marks the entries just outside the range -5 to 5. The tables take negative indices, so an
    // overrun at either end would replace a 7.
    SinTable[6] = 7;
    SinTable[-6] = 7;
    RotationStep3D = 5;
    BuildRotationTables();
    // One index step is 0.4 degrees: entry 1 holds sin 0.4, entry -5 holds sin(-2) and entry 5 of
    // the cosine table holds cos 2.
    EXPECT_NEAR(SinTable[1], Sin(0.4), 1e-15);
    EXPECT_NEAR(SinTable[-5], Sin(-2), 1e-15);
    EXPECT_NEAR(CosTable[5], std::cos(2 * std::numbers::pi / 180), 1e-15);
    EXPECT_EQ(SinTable[0], 0);
    EXPECT_EQ(CosTable[0], 1);
    EXPECT_EQ(SinTable[6], 7);
    EXPECT_EQ(SinTable[-6], 7);
}

// Grid lines lie 0.2 units apart, which is 16 after the factor 80. Element 19 is therefore
// expected at 160 - 19 * 16 = -144.
TEST(EngineSetup, ScaleFrameLayout) {
    RotationStep3D = 1;
    BuildScaleFrame({800, 600});
    ASSERT_EQ(ScaleFrameSegments.size(), 133u);
    const auto& f = ScaleFrameSegments;
    ExpectEnds(f[0], -160, 160, 160, 160, 160, 160);        // far face, y = 2
    ExpectEnds(f[19], -160, -144, 160, 160, -144, 160);     // y = -1.8
    ExpectEnds(f[20], -160, 160, 160, -160, -160, 160);     // far face, x = -2
    ExpectEnds(f[40], -160, -160, 160, 160, -160, 160);     // floor, z = 2
    ExpectEnds(f[60], 160, -160, 160, 160, 160, 160);
    ExpectEnds(f[61], -160, 160, -160, -160, -160, -160);   // left face, z = -2
    ExpectEnds(f[81], -160, -160, -160, 160, -160, -160);
    ExpectEnds(f[82], -160, 160, -160, -160, 160, 160);
    ExpectEnds(f[122], 160, -160, -160, 160, -160, 160);    // floor, x = 2
    ExpectEnds(f[123], -160, 160, 160, 160, 160, 160);
    ExpectEnds(f[124], 160, -160, 160, -160, -160, 160);
    ExpectEnds(f[125], -160, 160, 160, -160, -160, 160);
    ExpectEnds(f[126], -160, -160, -160, -160, 160, -160);
    ExpectEnds(f[127], -160, -160, 160, 160, -160, 160);
    ExpectEnds(f[128], 160, -160, -160, -160, -160, -160);
    // Four elements at the end carry no line, so code that walks the array by its size meets zero
    // segments there.
    for (std::size_t i = 129; i < 133; ++i) EXPECT_TRUE(IsZero(f[i])) << i;
}

TEST(EngineSetup, CoordinateAxesAndTheirLetters) {
    struct Case {
        std::size_t element;
        double x1, y1, z1, x2, y2, z2;   // before the world factor
    };
    constexpr Case kAxes[] = {
        {0, -2, 0, 0, 2, 0, 0},
        {2, 0, 0, 2, 0, 0, -2},
        {3, -1.9, 0.05, 0, -1.9, -0.05, 0},
        {119, 0, 0.05, 1.9, 0, -0.05, 1.9},
        {120, -2, 0, 0, -1.9, -0.1, 0},
        {131, 0, 0, -2, 0, 0.1, -1.9},
        {132, -2.3, 0, 0, -2.2, 0, 0},          // the minus of "-Y"
        {152, -0.15, -2.2, 0, -0.1, -2.2, 0},   // the minus of "-Z"
    };
    RotationStep3D = 1;
    // Cleared before the build, so that the zero check below does not depend on an X1 left there
    // earlier. The array must already reach this index before the builder runs.
    AxesSegments[153].X1 = 0;
    BuildCoordinateAxes({800, 600});
    for (const Case& c : kAxes) {
        SCOPED_TRACE(c.element);
        // The table is in units, the segments are in world coordinates: the tick of element 3 at x
        // = -1.9 becomes -152, and its half height 0.05 becomes 4.
        ExpectEnds(AxesSegments[c.element], c.x1 * 80, c.y1 * 80, c.z1 * 80, c.x2 * 80, c.y2 * 80, c.z2 * 80);
    }
    EXPECT_TRUE(IsZero(AxesSegments[153]));
    EXPECT_TRUE(IsZero(AxesSegments[154]));
}

// The numbers here already include the factor 80. Element 3 is the same tick as in the test above,
// while element 132 onwards holds different letter strokes, so the two builders overwrite each
// other's letters in the shared array.
TEST(EngineSetup, IntegralAxesShareTheTicksAndLetterOtherwise) {
    RotationStep3D = 1;
    BuildIntegralAxes({800, 600});
    ExpectEnds(AxesSegments[3], -152, 4, 0, -152, -4, 0);
    ExpectEnds(AxesSegments[132], 184, 8, 0, 168, -8, 0);       // "X" right of x = 2
    ExpectEnds(AxesSegments[152], 0, 0, 164, 0, 0, 168);        // the minus of "-Z"
    EXPECT_TRUE(IsZero(AxesSegments[153]));
}

// The topic axes are permuted to (y, z, -x) and multiplied by the scale: (1, 2, 3) at 0.5 gives
// (1, 1.5, -0.5). The factor 80 is not part of this mapping. Halves are exact in binary, so exact
// comparison is fine.
TEST(EngineSetup, TopicPointsMapOntoEngineAxes) {
    SceneScale = 0.5;
    const EnginePoint p = MapTopicPoint(1, 2, 3);
    EXPECT_EQ(p.X, 1);
    EXPECT_EQ(p.Y, 1.5);
    EXPECT_EQ(p.Z, -0.5);
}

}  // namespace
}  // namespace kv
