// The polyhedron face painter on the cuboctahedron seen along +z, 100 world
// units per table unit: the faces towards the viewer filled in the colour of
// their number of sides, the outlines of the visible or of all faces in the
// wire models, the numbered vertex marks, and the screen positions stored for
// the vertices in front of the 160-unit limit. Pixel positions follow from
// x * 1000 / (1000 + z) about the centre (100, 100), y upwards.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/PolyhedronFacePainter.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/solids/ArchimedeanTables.h"
#include "view3d/solids/PolyhedronVertices.h"
#include "view3d/state/Graph3DSettings.h"

namespace kv {
namespace {

constexpr TColor kBackground = 0x102030;

class PolyhedronFacePainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewDistance = 1000;
        ScreenCentreX = ScreenCentreY = 100;
        Graph3DObjectColor1 = 0x0000FF;   // triangles
        Graph3DObjectColor2 = 0x00FF00;   // squares
        SolidIndex = 3;                   // the cuboctahedron
        vertices.clear();
        for (const ArchimedeanVertex& v : ArchimedeanVertices(3))
            vertices.push_back({v.X * 100, v.Y * 100, v.Z * 100, v.X * 100, v.Y * 100, v.Z * 100, 0, 0, 0, 0});
        vertices.push_back({});
        bitmap.Canvas().Brush.SetColor(kBackground);
        bitmap.Canvas().FillRect(0, 0, 200, 200);
    }
    TColor At(int x, int y) { return bitmap.Canvas().Pixel(x, y); }
    void Paint(PolyhedronDisplay display) {
        PolyhedronPaintState state;
        state.ArchimedeanOpen = true;
        state.Archimedean = display;
        FillPolyhedronFaces(bitmap, vertices, state);
    }

    SegmentArray vertices;
    Bitmap bitmap{200, 200};
};

TEST_F(PolyhedronFacePainterTest, FilledFacesTakeTheColourOfTheirSides) {
    Paint({.Fill = true});
    // the square 3 9 10 4 left of the middle, the triangle 3 9 7 right of it
    EXPECT_EQ(At(80, 100), 0x00FF00);
    EXPECT_EQ(At(120, 100), 0x0000FF);
    EXPECT_EQ(At(100, 20), kBackground);   // above the solid (its top at y = 75 px)
    // the back edge 5-6 (midpoint at about (71, 118)) lies under the front square
    EXPECT_EQ(At(71, 118), 0x00FF00);
}

TEST_F(PolyhedronFacePainterTest, WireModelsOutlineVisibleOrAllFaces) {
    struct Case {
        bool hidden;
        TColor backEdge;
    };
    for (const Case c : {Case{false, kBackground}, Case{true, 0xFFFFFF}}) {
        SCOPED_TRACE(c.hidden);
        SetUp();
        Paint({.Fill = false, .HiddenLines = c.hidden});
        EXPECT_EQ(At(100, 100), 0xFFFFFF);        // the front edge 3-9 on the middle line
        EXPECT_EQ(At(80, 100), kBackground);      // inside a front face: not filled
        // the edge of the two back faces 1 5 6 and 5 6 10 11, from (0, -35.6) to (-58.6, 0) px
        bool white = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) white = white || At(71 + dx, 118 + dy) == 0xFFFFFF;
        EXPECT_EQ(white, c.backEdge == 0xFFFFFF);
    }
}

TEST_F(PolyhedronFacePainterTest, MarksOnlyWithFillOffAndInscribeOn) {
    // vertex 7 at (61.3, 0, -43.3) projects to (164, 100)
    struct Case {
        PolyhedronDisplay display;
        bool mark;
    };
    for (const Case c : {Case{{.Fill = true, .Inscribe = true}, false}, Case{{.Fill = false, .HiddenLines = false, .Inscribe = true}, true},
                         Case{{.Fill = false, .HiddenLines = true, .Inscribe = false}, false}}) {
        SetUp();
        Paint(c.display);
        EXPECT_EQ(vertices[7].ScreenX1, 164);
        EXPECT_EQ(vertices[7].ScreenY1, 100);
        // the white disc reaches two pixels left of the vertex, outside the solid's outline
        EXPECT_EQ(At(166, 98) == 0xFFFFFF || At(166, 101) == 0xFFFFFF, c.mark);
    }
}

TEST_F(PolyhedronFacePainterTest, NoFacesBeyondTheListButStillTheVertexStage) {
    SolidIndex = 255;
    vertices[0].Z1 = vertices[0].Z2 = -900;   // 100 units before the eye: no screen position
    vertices[0].ScreenX1 = -7;
    Paint({.Fill = false, .Inscribe = true});
    EXPECT_EQ(At(80, 100), kBackground);
    EXPECT_EQ(At(100, 100), kBackground);
    EXPECT_EQ(vertices[0].ScreenX1, -7);
    EXPECT_EQ(vertices[3].ScreenX1, 100);   // vertex 3 at x = 0
    // vertex 3 at (0, 37.5, -65) projects to y = 100 - 40.1: its mark is there
    EXPECT_EQ(At(98, 60), 0xFFFFFF);
}

TEST_F(PolyhedronFacePainterTest, NeitherWindowOpenPaintsNothingButStoresPositions) {
    const PolyhedronPaintState closed;
    FillPolyhedronFaces(bitmap, vertices, closed);
    EXPECT_EQ(At(80, 100), kBackground);
    EXPECT_EQ(vertices[7].ScreenX1, 164);
}

TEST(PolyhedronFaceColour, BySides) {
    Graph3DObjectColor1 = 1;
    Graph3DObjectColor2 = 2;
    Graph3DObjectColor3 = 3;
    Graph3DObjectColor4 = 4;
    Graph3DObjectColor5 = 5;
    Graph3DObjectColor6 = 6;
    const int sides[] = {3, 4, 5, 6, 8, 10};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(PolyhedronFaceColour(sides[k]), k + 1);
}

}  // namespace
}  // namespace kv
