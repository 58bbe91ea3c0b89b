// The fill of the round solids: the recipes' cells at chosen element indices
// as the cell tables list them, the number of candidate cells of the sphere,
// and the picture of a filled sphere against its wire mesh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/builders/SphereScenes.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/RoundSolidFill.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

// The cells of a type at one index, written "0s 1s 24s 47s F3; ...".
std::string CellsText(std::uint8_t type, int i, int prism = 0) {
    std::vector<RoundSolidCell> cells;
    AppendRoundSolidCells(type, i, prism, cells);
    static const char* const tests[] = {"-", "F1", "F2", "F3", "F4"};
    std::string out;
    for (const RoundSolidCell& c : cells) {
        if (!out.empty()) out += "; ";
        for (int k = 0; k < c.Count; ++k) {
            const RoundSolidCorner& q = c.Corners[static_cast<std::size_t>(k)];
            out += std::to_string(q.Element) + (q.End ? "e " : "s ");
        }
        out += tests[static_cast<int>(c.Facing)];
    }
    return out;
}

struct RecipeCase {
    int type, i, prism;
    const char* cells;
};

// From the cell tables of the recipes, with i substituted by hand.
constexpr RecipeCase kRecipeCases[] = {
    {0, 0, 0, "0s 1s 24s 47s F3"},
    {0, 30, 0, "30s 29s 5s 6s F3"},                 // ring 1, j = 6
    {0, 48, 0, "48s 71s 47s 24s F3"},               // closing cell of ring 2
    {0, 24, 0, ""},                                  // ring 1 point 0: no cell
    {0, 503, 0, "503s 502s 478s 479s F3"},
    {0, 504, 0, ""},
    {10, 0, 0, "0s 1s 24s 47s F3; 456s 457s 498s -; 456s 479s 498s -"},
    {10, 22, 0, "478s 479s 498s -"},
    {10, 479, 0, "479s 478s 454s 455s F3"},
    {10, 480, 0, ""},
    {11, 100, 0, "100s 99s 75s 76s F3"},
    {1, 0, 0, "1e 0s 2s F2; 383s 384s 385s F1; 46s 95s 49s 1s F2"},
    {1, 95, 0, "95s 143s 97s 49s F2"},               // i mod 48 = 47
    {1, 337, 0, "337s 385s 387s 339s F2; 337s 339s 385s F1"},
    {2, 337, 0, "288s 290s 335e F1"},
    {3, 289, 0, "296e 289s 292s F1; 292s 289s 288s 291s F1"},   // i mod 3 = 1: a disc triangle, then the band
    {3, 290, 0, "293s 290s 289s 292s F1"},
    {4, 96, 0, "96s 119s 95s 72s F3"},
    {4, 288, 0, "288s 290s 265s 264s F4; 288s 301e 290s F2"},
    {4, 334, 0, "264s 288s 334s 287s F3; 334s 301e 288s F2"},
    {4, 336, 0, "336s 301e 338s F2"},
    {4, 72, 0, "72s 0s 3s 73s F1"},
    {5, 383, 0, "357s 288s 360s 383s -"},
    {5, 622, 0, "622s 576s 264s 287s -"},
    {6, 0, 0, "0s 26e 2s F1"},
    {7, 167, 0, "167s 166s 142s 143s F3; 167s 144s 168s 237s F1"},
    {7, 168, 0, "168s 212e 171s F2"},
    {8, 27, 0, "26s 24s 27s 27e F3"},
    {8, 73, 0, "72s 71s 73s 73e F3"},
    {9, 115, 0, "1e 0s 115s F1; 115s 0s 120s 143s F1"},
    {9, 143, 0, "143s 120s 144s 167s F1"},
    {9, 263, 0, ""},
    {12, 0, 3, "0s 1e 2e 3s -; 3s 4e 5e 6s -; 6s 7e 8e 0s -; 0s 0e 3e -"},
    {12, 16, 5, "7s 8e 7e -"},
    {12, 17, 5, "7s 10e 11e 7e -"},
    {12, 41, 5, "32s 33e 32e -"},                    // the last corner's bottom triangle
    {12, 0, 2, ""},
    {13, 7, 0, "0s 1s 2s 3s -; 0s 1s 4e -; 1s 2s 4e -; 2s 3s 4e -; 3s 0s 4e -"},
    {14, 0, 0, ""},
};

TEST(RoundSolidRecipes, CellsAtChosenIndicesAreThoseOfTheTables) {
    for (const RecipeCase& c : kRecipeCases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " i " + std::to_string(c.i));
        EXPECT_EQ(CellsText(static_cast<std::uint8_t>(c.type), c.i, c.prism), c.cells);
    }
}

TEST(RoundSolidRecipes, CountsOfTheLoopsAndOfTheSphereCells) {
    EXPECT_EQ(RoundSolidCellLoopCount(0, 0), 504);
    EXPECT_EQ(RoundSolidCellLoopCount(8, 0), 1176);
    EXPECT_EQ(RoundSolidCellLoopCount(10, 0), 480);
    EXPECT_EQ(RoundSolidCellLoopCount(13, 0), 50);
    EXPECT_EQ(RoundSolidCellLoopCount(5, 0), 1000);
    EXPECT_EQ(RoundSolidCellLoopCount(12, 5), 42);     // max(8 n, 7 n + 7)
    EXPECT_EQ(RoundSolidLinePassCount(12, 5), 40);
    EXPECT_EQ(RoundSolidLinePassCount(14, 0), 1000);
    // 23 quadrilaterals in each of the rings 1 to 20, the closing cells of
    // rings 2 to 20 and the closing cell of ring 1: 480 candidates.
    std::vector<RoundSolidCell> cells;
    for (int i = 0; i < 504; ++i) AppendRoundSolidCells(0, i, 0, cells);
    EXPECT_EQ(cells.size(), 480u);
    // the spheres of the sphere topics close their top with 24 triangles
    cells.clear();
    for (int i = 0; i < 480; ++i) AppendRoundSolidCells(10, i, 0, cells);
    const auto caps = std::count_if(cells.begin(), cells.end(), [](const RoundSolidCell& c) { return c.Facing == CellFacing::None; });
    EXPECT_EQ(caps, 24);
}

constexpr TColor kBack = 0x202020, kFill = 0x0000FF, kLine = 0x00FF00, kMesh = 0xFFFFFF;

class RoundSolidFillPicture : public ::testing::Test {
protected:
    void SetUp() override {
        RotationStep3D = 1;
        SceneScale = 1;
        Graph3DFillColor = kFill;
        Graph3DFillLineColor = kLine;
        Graph3DFillPass = 1;
        Graph3DFrameStyle = 0;
        // radius 2: 160 pixels in engine units, at the centre of the picture
        BuildSphereMeshInto(picture, mesh, SphereRecord{0, 0, 0, 2});
        for (Bitmap* b : {&fill, &lines}) {
            b->Canvas().Brush.SetColor(kBack);
            b->Canvas().FillRect(0, 0, 600, 400);
        }
    }
    void Turn() {
        for (int k = 0; k < 20; ++k) RotateSegments(mesh, 1, 1, 0);   // the window turns by one step at a time
    }

    const ScenePicture picture{600, 400, nullptr};
    SegmentArray mesh;
    Bitmap fill{600, 400}, lines{600, 400};
};

TEST_F(RoundSolidFillPicture, FilledSphereCoversItsDiscAndStaysInsideItsMesh) {
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "unturned");
        SetUp();
        if (turned) Turn();
        FillRoundSolidMesh(fill, 0, mesh, kRoundSolidFirstSphere, RoundSolidPaintOf(kRoundSolidFirstSphere, false, 0));
        // the mesh of the same sphere as lines, only where both ends are in front
        Canvas& c = lines.Canvas();
        c.Pen.Color = kMesh;
        for (std::size_t i = 0; i + 1 < mesh.size(); ++i) {
            TSegment3D s = mesh[i];
            if (!SegmentInFront(s, kNearLimitLines)) continue;
            ProjectSegment(s);
            c.MoveTo(s.ScreenX1, s.ScreenY1);
            c.LineTo(s.ScreenX2, s.ScreenY2);
        }
        // The sphere of radius 160 seen from 1000 away has the silhouette
        // radius 1000 * 160 / sqrt(1000^2 - 160^2) = 162.07 about (300, 200);
        // the mesh, 24-gons and cones to the poles, reaches in to about 0.96
        // of it however it is turned.
        int filled = 0, outsideMesh = 0, holes = 0, wrong = 0;
        for (int y = 0; y < 400; ++y) {
            int left = 600, right = -1;
            for (int x = 0; x < 600; ++x) {
                if (lines.Canvas().Pixel(x, y) == kMesh) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
            for (int x = 0; x < 600; ++x) {
                const TColor p = fill.Canvas().Pixel(x, y);
                const double r = std::hypot(x - 300.0, y - 200.0);
                if (p == kFill) {
                    ++filled;
                    // a cell's outline may reach a pixel or two past the line
                    // drawn along the same edge, where the edge is shallow
                    if (x < left - 3 || x > right + 3 || r > 163.5) ++outsideMesh;
                } else if (p != kBack) {
                    ++wrong;   // no outlines in another colour
                } else if (r < 150) {
                    ++holes;
                }
            }
        }
        EXPECT_GT(filled, 75000);   // pi * 160^2 = 80425
        EXPECT_EQ(outsideMesh, 0);
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(RoundSolidFillPicture, SphereOfTheLineTopicShowsOutlinesInTheLineColour) {
    FillRoundSolidMesh(fill, 0, mesh, kRoundSolidFirstSphere, RoundSolidPaintOf(kRoundSolidFirstSphere, true, 0));
    int line = 0;
    for (int x = 150; x < 450; ++x) line += fill.Canvas().Pixel(x, 200) == kLine;
    EXPECT_GT(line, 5);
    EXPECT_EQ(fill.Canvas().Pixel(300, 200) == kFill || fill.Canvas().Pixel(300, 200) == kLine, true);
}

TEST_F(RoundSolidFillPicture, SecondSphereTakesTheSecondColourPair) {
    Graph3DFillColor2 = 0xFF00FF;
    Graph3DFillLineColor2 = 0x00FFFF;
    const RoundSolidPaint paint = RoundSolidPaintOf(kRoundSolidSecondSphere, false, 0);
    EXPECT_EQ(paint.Fill, 0xFF00FFu);
    EXPECT_EQ(paint.Line, 0x00FFFFu);
    FillRoundSolidMesh(fill, 0, mesh, kRoundSolidSecondSphere, paint);
    EXPECT_EQ(fill.Canvas().Pixel(300, 200), 0xFF00FFu);
}

TEST_F(RoundSolidFillPicture, CornerOnTheEyePlaneEndsTheCellsSilently) {
    // element 30's start on the eye plane (D + z = 0): the cells from there on are left out
    mesh[30].Z1 = -ViewDistance;
    EXPECT_NO_THROW(FillRoundSolidMesh(fill, 0, mesh, kRoundSolidFirstSphere,
                                       RoundSolidPaintOf(kRoundSolidFirstSphere, false, 0)));
    int filled = 0;
    for (int x = 0; x < 600; ++x) filled += fill.Canvas().Pixel(x, 200) == kFill;
    EXPECT_LT(filled, 50);   // only the cells before it: the bottom cap
}

TEST_F(RoundSolidFillPicture, SolidTypeBeyondTheRecipesDrawsOnlyTheMeshLines) {
    FillRoundSolidMesh(fill, 0, mesh, 14, RoundSolidPaintOf(14, false, 0));
    int fillPixels = 0, linePixels = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x) {
            const TColor p = fill.Canvas().Pixel(x, y);
            fillPixels += p == kFill;
            linePixels += p == kLine;
        }
    EXPECT_EQ(fillPixels, 0);
    EXPECT_GT(linePixels, 500);
}

}  // namespace
}  // namespace kv
