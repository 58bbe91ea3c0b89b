// The scene renderer: the frame pass with its stored face orientations, the
// hidden-edge line pass that draws only the frame faces in front, the fill
// pass through the painters of the open topic, and the integral cells.
#include <gtest/gtest.h>

#include <QColor>
#include <set>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SceneRenderer.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;

// A painter of the tests only: it applies while the test says so.
bool gPainterOpen = false;
bool gPainterGoesOn = false;
int gPainterCalls = 0;
bool gOnwardOpen = false;
int gOnwardCalls = 0;

void PaintTestSolid(Bitmap& bitmap, SegmentSpan) {
    ++gPainterCalls;
    bitmap.Canvas().Brush.SetColor(kBlue);
    bitmap.Canvas().FillRect(10, 10, 20, 20);
}

const SceneFillPainter kTestPainter{
    .Name = "test solid", .Place = 1000001, .Applies = [] { return gPainterOpen; }, .Paint = PaintTestSolid};
const SceneFillPainterRegistration kTestPainterRegistration{kTestPainter};
// Ahead of the test solid: applies, paints nothing and lets the tests go on.
const SceneFillPainter kOnwardPainter{.Name = "test cells",
                                      .Place = 1000000,
                                      .Applies = [] { return gOnwardOpen; },
                                      .Paint = [](Bitmap&, SegmentSpan) { ++gOnwardCalls; },
                                      .GoesOn = true};
const SceneFillPainterRegistration kOnwardPainterRegistration{kOnwardPainter};

TSegment3D Seg(double x1, double y1, double z1, double x2, double y2, double z2) {
    TSegment3D s;
    s.X1 = x1, s.Y1 = y1, s.Z1 = z1, s.X2 = x2, s.Y2 = y2, s.Z2 = z2;
    return s;
}

class SceneRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewDistance = 1000;
        ScreenCentreX = 400;
        ScreenCentreY = 300;
        RotationStep3D = 1;
        BuildRotationTables();
        Graph3DFrameStyle = 1;
        Graph3DFramePass = Graph3DFillPass = Graph3DFillSuppressed = 0;
        Graph3DFill = 0;
        Graph3DShowScaling = 0;
        Graph3DShowFunctionTerm = 0;
        Graph3DFrameColor = kRed;
        Graph3DFrameColor2 = kGreen;
        Graph3DFrameFillColor = 0x808080;
        Graph3DFillColor = 0x00FFFF;
        gPainterOpen = gPainterGoesOn = gOnwardOpen = false;
        gPainterCalls = gOnwardCalls = 0;
        // No topic's scene: its fill painter would take the fill pass.
        SceneKind = 0;
        ResetFrameFaceOrientations();
        bitmap.Canvas().Brush.SetColor(kWhite);
        bitmap.Canvas().FillRect(0, 0, 800, 600);
        WorldFactor = 80;
        BuildScaleFrame({800, 600});
    }
    TColor At(int x, int y) { return FromQColor(QColor(bitmap.Image().pixel(x, y))); }
    int CountOf(TColor colour) {
        int n = 0;
        for (int y = 0; y < 600; y += 1)
            for (int x = 0; x < 800; x += 1)
                if (At(x, y) == colour) ++n;
        return n;
    }
    // Marks every screen field, so that a projection shows in them.
    void MarkScreenFields() {
        for (TSegment3D& s : ScaleFrameSegments) s.ScreenX1 = s.ScreenY1 = s.ScreenX2 = s.ScreenY2 = -7;
    }
    std::set<std::size_t> ProjectedElements() {
        std::set<std::size_t> drawn;
        for (std::size_t i = 0; i + 1 < ScaleFrameSegments.size(); ++i)
            if (ScaleFrameSegments[i].ScreenX1 != -7) drawn.insert(i);
        return drawn;
    }

    Bitmap bitmap{800, 600};
};

TEST(FaceOrientation, SignedAreaOfTheCornerTurn) {
    // (0,0) -> (10,0) -> (10,10) runs clockwise on a screen whose y points down: -100
    EXPECT_DOUBLE_EQ(FaceOrientation(0, 0, 10, 0, 10, 10), -100);
    EXPECT_DOUBLE_EQ(FaceOrientation(0, 0, 10, 0, 10, -10), 100);
    EXPECT_DOUBLE_EQ(FaceOrientation(0, 0, 10, 0, 20, 0), 0);   // corners on one line
}

TEST(FrameFaceOfElement, ElementsOfTheThreeFaces) {
    struct Case {
        std::size_t element;
        int face;
    };
    const Case cases[] = {{0, 0},    {40, 0},   {60, 0},   {123, 0},  {124, 0},  {125, 0},   {127, 0},
                          {61, 1},   {80, 1},   {82, 1},   {101, 1},  {126, 1},  {41, 2},    {59, 2},
                          {81, 2},   {102, 2},  {122, 2},  {128, 2},  {129, -1}, {132, -1}};
    for (const Case& c : cases) EXPECT_EQ(FrameFaceOfElement(c.element), c.face) << c.element;
}

TEST_F(SceneRendererTest, FramePassStyleOneDrawsTheGridWithoutFacesAndStoresNegativeOrientations) {
    Graph3DFramePass = 1;
    RenderSegments(bitmap, kBlue, ScaleFrameSegments);
    for (double o : FrameFaceOrientations()) EXPECT_LT(o, 0);
    EXPECT_GT(CountOf(kRed), 500);       // the grid in the frame colour, not in the colour passed
    EXPECT_EQ(CountOf(kBlue), 0);
    EXPECT_EQ(CountOf(0x808080), 0);     // no face filled
}

TEST_F(SceneRendererTest, FramePassStyleThreeFillsTheFacesAndDrawsInTheSecondFrameColour) {
    Graph3DFrameStyle = 3;
    Graph3DFramePass = 1;
    RenderSegments(bitmap, kBlue, ScaleFrameSegments);
    // the far face z = 2 spans x, y = 400 +- 160 * 1000 / 1160 = 400 +- 138;
    // a point inside a grid cell of it shows the fill colour
    EXPECT_EQ(At(400 + 8, 300 + 8), 0x808080);
    EXPECT_GT(CountOf(kGreen), 500);
    EXPECT_EQ(CountOf(kRed), 0);
}

TEST_F(SceneRendererTest, FramePassIsNotTakenForTheBoxStyle) {
    Graph3DFrameStyle = 2;
    Graph3DFramePass = 1;
    Graph3DFillPass = 1;   // a plain line pass: every element in the colour passed
    RenderSegments(bitmap, kBlue, ScaleFrameSegments);
    EXPECT_GT(CountOf(kBlue), 500);
    EXPECT_EQ(CountOf(kRed), 0);
}

TEST_F(SceneRendererTest, HiddenEdgePassDrawsOnlyTheFacesInFront) {
    Graph3DFramePass = 1;
    RenderSegments(bitmap, kRed, ScaleFrameSegments);
    Graph3DFramePass = 0;
    // unrotated: every face lies behind the scene, nothing is drawn
    MarkScreenFields();
    RenderSegments(bitmap, kBlue, ScaleFrameSegments);
    EXPECT_TRUE(ProjectedElements().empty());
    EXPECT_EQ(CountOf(kBlue), 0);

    // 60 degrees about the first axis: the floor comes to lie in front
    for (int k = 0; k < 30; ++k) RotateSegments(ScaleFrameSegments, 1, 0, 0);
    Graph3DFramePass = 1;
    RenderSegments(bitmap, kRed, ScaleFrameSegments);
    Graph3DFramePass = 0;
    const auto& o = FrameFaceOrientations();
    EXPECT_LT(o[0], 0);
    EXPECT_LT(o[1], 0);
    EXPECT_GT(o[2], 0);
    MarkScreenFields();
    RenderSegments(bitmap, kBlue, ScaleFrameSegments);
    std::set<std::size_t> floor;
    for (std::size_t i = 41; i <= 59; ++i) floor.insert(i);
    for (std::size_t i = 102; i <= 122; ++i) floor.insert(i);
    floor.insert(81);
    floor.insert(128);
    EXPECT_EQ(ProjectedElements(), floor);
    EXPECT_GT(CountOf(kBlue), 100);
}

TEST_F(SceneRendererTest, FillPassHandsTheSceneToThePainterOfTheOpenTopic) {
    Graph3DFill = 1;
    Graph3DFillPass = 1;
    gPainterOpen = true;
    SegmentArray lines{Seg(0, 0, 0, 100, 0, 0), {}};
    RenderSegments(bitmap, kRed, lines);
    EXPECT_EQ(gPainterCalls, 1);
    EXPECT_EQ(At(15, 15), kBlue);
    EXPECT_EQ(At(450, 300), kWhite);   // no line pass after the painter

    // With the fill suppressed (the axes over a filled scene) the painter is not asked.
    Graph3DFillSuppressed = 1;
    RenderSegments(bitmap, kRed, lines);
    EXPECT_EQ(gPainterCalls, 1);
    EXPECT_EQ(At(450, 300), kRed);
}

TEST_F(SceneRendererTest, APainterThatGoesOnLeavesTheTestsToTheNextOne) {
    Graph3DFill = 1;
    Graph3DFillPass = 1;
    gOnwardOpen = true;
    gPainterOpen = true;
    SegmentArray lines{Seg(0, 0, 0, 100, 0, 0), {}};
    RenderSegments(bitmap, kRed, lines);
    EXPECT_EQ(gOnwardCalls, 1);
    EXPECT_EQ(gPainterCalls, 1);
    EXPECT_EQ(At(450, 300), kWhite);
    // no painter after it: the line pass draws the array
    gPainterOpen = false;
    RenderSegments(bitmap, kRed, lines);
    EXPECT_EQ(gOnwardCalls, 2);
    EXPECT_EQ(At(450, 300), kRed);
}

TEST_F(SceneRendererTest, FillPassWithoutATopicDrawsTheLinesAndWritesTheLegend) {
    Graph3DFill = 1;
    Graph3DFillPass = 1;
    int legendCalls = 0;
    Graph3DShowFunctionTerm = 1;
    SceneKind = 101;
    SetSceneLegendWriter(SceneLegendSlot::ExplicitSurfaces, [&](SceneLegendPage&) {
        ++legendCalls;
        return true;
    });
    SegmentArray lines{Seg(0, 0, 0, 100, 0, 0), {}};
    RenderSegments(bitmap, kRed, lines);
    SetSceneLegendWriter(SceneLegendSlot::ExplicitSurfaces, {});
    EXPECT_EQ(At(450, 300), kRed);
    EXPECT_EQ(legendCalls, 1);
}

TEST_F(SceneRendererTest, LinePassStopsAtAFaultAndKeepsWhatItDrew) {
    Graph3DFillPass = 1;
    // the second segment lies beyond the pixel range: the third is not drawn
    SegmentArray lines{Seg(0, 0, 0, 100, 0, 0), Seg(0, 0, 0, 1e12, 0, 0), Seg(0, 50, 0, 100, 50, 0), {}};
    RenderSegments(bitmap, kRed, lines);
    EXPECT_EQ(At(450, 300), kRed);
    EXPECT_EQ(At(450, 250), kWhite);
}

TEST(IntegralCells, QuadsBetweenEveryOtherElementFromTheTwentySixth) {
    ViewDistance = 1000;
    ScreenCentreX = 400;
    ScreenCentreY = 300;
    Graph3DFillColor = 0x00FFFF;
    Bitmap bitmap(800, 600);
    bitmap.Canvas().Brush.SetColor(kWhite);
    bitmap.Canvas().FillRect(0, 0, 800, 600);
    bitmap.Canvas().Pen.Color = kRed;
    // 29 elements and the spare: vertical segments of length 100 at x = 20 * (k - 24)
    SegmentArray cells(30);
    for (std::size_t k = 0; k < 29; ++k) {
        const double x = 20.0 * (static_cast<double>(k) - 24);
        cells[k] = Seg(x, -50, 0, x, 50, 0);
    }
    FillIntegralCells(bitmap, cells);
    auto at = [&](int x, int y) { return FromQColor(QColor(bitmap.Image().pixel(x, y))); };
    EXPECT_EQ(at(420, 300), 0x00FFFF);   // the one cell: between elements 24 (x 0) and 26 (x 40)
    EXPECT_EQ(at(460, 300), kWhite);     // element 28 is High - 1: no cell ends there
    EXPECT_EQ(at(380, 300), kWhite);     // no cell before element 26
    EXPECT_EQ(cells[0].ScreenX1, 400 - 480);   // every element is projected and stored
}

}  // namespace
}  // namespace kv
