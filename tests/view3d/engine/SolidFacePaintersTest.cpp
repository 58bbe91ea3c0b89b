// The painters of the space figures and the rotation paraboloid: which faces
// of a box are filled by their sides, the figure drawn as lines alone when
// it is not filled, and the filled paraboloid inside its outline.
#include <gtest/gtest.h>

#include <array>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/RotationParaboloid.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidFacePainters.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr TColor kBack = 0x202020, kFill = 0x0000FF, kEdge = 0x00FF00, kColour = 0xFF0000;

class SolidFacePaintersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewDistance = 1000;
        ScreenCentreX = 300;
        ScreenCentreY = 200;
        Graph3DFillColor = kFill;
        Graph3DFillLineColor = kEdge;
        bitmap.Canvas().Brush.SetColor(kBack);
        bitmap.Canvas().FillRect(0, 0, 600, 400);
    }
    TColor At(int x, int y) { return bitmap.Canvas().Pixel(x, y); }

    // The box of the space figures with half size h about the origin, by the
    // sign triples of its 17 elements (centre, four edges of the face z+,
    // four of the face z-, the four between them, the four diagonals).
    static SegmentArray Box(double h) {
        constexpr int kSigns[17][2][3] = {
            {{0, 0, 0}, {0, 0, 0}},     {{-1, 1, 1}, {1, 1, 1}},    {{-1, 1, 1}, {-1, -1, 1}},  {{-1, -1, 1}, {1, -1, 1}},
            {{1, -1, 1}, {1, 1, 1}},    {{-1, 1, -1}, {1, 1, -1}},  {{-1, 1, -1}, {-1, -1, -1}}, {{-1, -1, -1}, {1, -1, -1}},
            {{1, -1, -1}, {1, 1, -1}},  {{-1, 1, -1}, {-1, 1, 1}},  {{-1, -1, -1}, {-1, -1, 1}}, {{1, -1, -1}, {1, -1, 1}},
            {{1, 1, -1}, {1, 1, 1}},    {{-1, -1, -1}, {1, 1, 1}},  {{-1, 1, 1}, {1, -1, -1}},  {{1, 1, -1}, {-1, -1, 1}},
            {{1, -1, 1}, {-1, 1, -1}}};
        SegmentArray a(18);
        for (std::size_t k = 0; k < 17; ++k) {
            const auto& f = kSigns[k][0];
            const auto& t = kSigns[k][1];
            a[k] = TSegment3D{f[0] * h, f[1] * h, f[2] * h, t[0] * h, t[1] * h, t[2] * h};
        }
        return a;
    }

    Bitmap bitmap{600, 400};
};

TEST_F(SolidFacePaintersTest, UnfilledFigureIsDrawnInItsColourAlone) {
    SegmentArray box = Box(80);
    FillSpaceFigureFaces(bitmap, kColour, box, {.Kind = kSceneCube});
    // the face z- (nearer the viewer) projects to 300 +- 80 * 1000 / 920 = 300 +- 87
    EXPECT_EQ(At(300, 200), kBack);
    EXPECT_EQ(At(213, 200), kColour);
    int other = 0;
    for (int x = 0; x < 600; ++x) other += At(x, 200) != kBack && At(x, 200) != kColour;
    EXPECT_EQ(other, 0);
}

TEST_F(SolidFacePaintersTest, FilledCubeShowsTheFacesOfTheirSide) {
    SegmentArray box = Box(80);
    FillSpaceFigureFaces(bitmap, kColour, box, {.Kind = kSceneCube, .Filled = true});
    // Seen straight on, the face z- (elements 5..8, the side "greater than 0")
    // faces the viewer; every other face is seen edge-on or turned away, so the
    // middle is filled and the edges are in the fill line colour.
    EXPECT_EQ(At(300, 200), kFill);
    EXPECT_EQ(At(250, 150), kFill);
    EXPECT_EQ(At(213, 200), kEdge);
    EXPECT_EQ(At(200, 200), kBack);
}

TEST_F(SolidFacePaintersTest, FilledParaboloidStaysInsideTheCube) {
    RotationStep3D = 1;
    SceneScale = 2;
    Graph3DObjectColor1 = kEdge;
    Graph3DObjectColor2 = kFill;
    Graph3DShowFunctionTerm = 0;
    BuildRotationParaboloid({600, 400, nullptr}, {0, 150, 6});
    FillRotationParaboloid(bitmap, 0, ParaboloidSegments, 6);
    int fill = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            if (At(x, y) != kFill) continue;
            ++fill;
            // the base ring, radius 1.5 * 2 * 80 = 240, is the widest part
            EXPECT_LE(std::abs(x - 300), 265) << x << " " << y;
        }
    EXPECT_GT(fill, 10000);
}

}  // namespace
}  // namespace kv
