// The renderers of the construction scene and of the point markers, probed
// at chosen pixels.
#include <gtest/gtest.h>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "view3d/engine/ObjectRenderer.h"
#include "view3d/engine/SegmentStore.h"

namespace kv {
namespace {

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// The projection reads global state, so each test gets it set afresh. With a view distance of
// 1000, a point at z = 0 keeps its size: world x lands on pixel 50 + x, and world y is counted
// upwards from row 50.
class ObjectRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewDistance = 1000;
        ScreenCentreX = 50;
        ScreenCentreY = 50;
        picture.SetSize(100, 100);
        picture.Canvas().Brush.SetColor(kWhite);
        picture.Canvas().FillRect(0, 0, 100, 100);
    }
    static TObjectSegmentStyle Style(TColor colour, std::uint8_t kind) {
        // Value-initialised, so the fields not set here are zero.
        TObjectSegmentStyle s{};
        s.Color = colour, s.Kind = kind, s.PenWidth = 1;
        return s;
    }
    Bitmap picture;
};

TEST_F(ObjectRendererTest, LinesNeedBothEndsInFrontPointsUseTheirLastPixel) {
    SegmentArray segments(4);
    segments[0] = {0, 0, 0, 10, 0, 0};
    // The distance is 1000 - 900 = 100, below 160, so the whole line is dropped although its first
    // end is in view.
    segments[1] = {0, 20, 0, 10, 20, -900};   // second end nearer than the limit of 160
    segments[2] = {0, 0, -950};               // a point behind the limit
    // Set by hand because a point at distance 50 gets no new projection; the marker has to appear
    // at this stored pixel.
    segments[2].ScreenX1 = 20, segments[2].ScreenY1 = 20;
    // One style per segment, the spare included, in the same order as the segments.
    ObjectSegmentStyles3D = {Style(kRed, kSegmentLine), Style(kBlue, kSegmentLine), Style(kGreen, kSegmentPoint),
                             TObjectSegmentStyle{}};
    picture.Canvas().Brush.SetColor(kGreen);
    DrawObjectSegments(picture, 0, segments);
    // Stops before the projected end at x = 60, so nothing is claimed about the end pixel itself.
    for (int x = 50; x < 60; ++x) EXPECT_EQ(picture.Canvas().Pixel(x, 50), kRed) << x;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 100; ++y) ASSERT_NE(picture.Canvas().Pixel(x, y), kBlue);
    // Shows that the near limit suppresses the projection of a point but not its drawing.
    EXPECT_EQ(picture.Canvas().Pixel(20, 20), kGreen);
    EXPECT_EQ(segments[0].ScreenX2, 60);
    EXPECT_EQ(segments[2].ScreenX1, 20);   // not projected again
}

TEST_F(ObjectRendererTest, PointMarkersSkipTheSpareAndNeverStayBold) {
    SegmentArray points(3);
    points[0] = {-200, 0, 0, -200, 0, 0};
    points[1] = {200, 0, 0, 200, 0, 0};
    // Would project to (300, 0), the pixel probed for white below.
    points[2] = {0, 300, 0, 0, 300, 0};   // the spare: never marked
    picture.SetSize(600, 600);
    picture.Canvas().Brush.SetColor(kWhite);
    picture.Canvas().FillRect(0, 0, 600, 600);
    // The centre has to follow the larger bitmap; the markers then fall on x = 300 - 200 = 100 and
    // 300 + 200 = 500.
    ScreenCentreX = ScreenCentreY = 300;
    PointMarkerTopic topic;
    topic.LinePlaneIntersects = true;
    DrawPointMarkers(picture, 2, kRed, points, topic);
    EXPECT_EQ(picture.Canvas().Pixel(100, 300), kRed);
    EXPECT_EQ(picture.Canvas().Pixel(500, 300), kRed);
    EXPECT_EQ(picture.Canvas().Pixel(300, 0), kWhite);
    EXPECT_EQ(points[1].ScreenX1, 500);
    // The style is a set of bits, so only the bold bit is tested.
    EXPECT_EQ(picture.Canvas().Font.Style & fsBold, 0);

    // The self-built points with radius 0: no disc, only the label.
    picture.Canvas().Brush.SetColor(kWhite);
    // Wipes the red markers of the first call, so the probe below sees only what the second call
    // draws.
    picture.Canvas().FillRect(0, 0, 600, 600);
    topic.SelfbuildOpen = true;
    topic.MarkerRadius = 0;
    DrawPointMarkers(picture, 0, kBlue, points, topic);
    // Two pixels left of the marker's centre at (100, 300), where even a small disc would show.
    EXPECT_EQ(picture.Canvas().Pixel(98, 300), kWhite);
}

}  // namespace
}  // namespace kv
