// Filled faces of the regular polyhedra: the face towards the viewer in its
// colour, faces turned away left out, black outlines, unknown solids ignored.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/RegularPolyhedronFill.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/engine/SolidSceneArrays.h"
#include "view3d/solids/RegularSolids.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

class RegularPolyhedronFillTest : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScale = 1;
        EmptySolidSceneArrays();
        bitmap.Canvas().Brush.SetColor(clWhite);
        bitmap.Canvas().FillRect(0, 0, 600, 400);
    }
    TColor At(int x, int y) { return bitmap.Canvas().Pixel(x, y); }

    Bitmap bitmap{600, 400};
    const ScenePicture picture{600, 400, nullptr};
};

TEST_F(RegularPolyhedronFillTest, CubeShowsItsFrontFaceOnly) {
    BuildHexahedron(picture);
    // the front face z = -80 projects to x, y = 300 +- 87 (80 * 1000 / 920)
    FillRegularPolyhedronFaces(bitmap, clRed, RegularSolidSegments[2], 2);
    EXPECT_EQ(At(300, 200), 0x00FFFF);   // yellow: the face towards the viewer
    EXPECT_EQ(At(230, 130), 0x00FFFF);
    EXPECT_EQ(At(213, 200), 0x000000);   // its outline is black, not the colour passed
    EXPECT_EQ(At(205, 200), 0xFFFFFF);   // outside the solid
}

TEST_F(RegularPolyhedronFillTest, TurnedCubeShowsTwoFaces) {
    BuildHexahedron(picture);
    for (int k = 0; k < 20; ++k) RotateSegments(RegularSolidSegments[2], 0, 1, 0);   // 40 degrees about y
    FillRegularPolyhedronFaces(bitmap, clRed, RegularSolidSegments[2], 2);
    int yellow = 0, other = 0;
    for (int x = 150; x < 450; ++x) {
        const TColor c = At(x, 200);
        if (c == 0x00FFFF) ++yellow;
        else if (c != 0xFFFFFF && c != 0) ++other;
    }
    EXPECT_GT(yellow, 20);
    EXPECT_GT(other, 20);   // a side face in its own colour
}

TEST_F(RegularPolyhedronFillTest, EverySolidPaintsTheMiddleAndUnknownSolidsNothing) {
    for (std::uint8_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(static_cast<int>(k));
        SetUp();
        BuildRegularSolid(picture, k);
        FillRegularPolyhedronFaces(bitmap, clRed, RegularSolidSegments[k], k);
        EXPECT_NE(At(300, 200), 0xFFFFFF);
        EXPECT_EQ(At(5, 5), 0xFFFFFF);
    }
    SetUp();
    BuildRegularSolid(picture, 4);
    FillRegularPolyhedronFaces(bitmap, clRed, RegularSolidSegments[4], 5);
    EXPECT_EQ(At(300, 200), 0xFFFFFF);
    EXPECT_EQ(bitmap.Canvas().Pen.Color, 0);
}

}  // namespace
}  // namespace kv
