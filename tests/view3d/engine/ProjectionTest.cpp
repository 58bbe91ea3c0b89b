// Projection of known points, the near limits, the drawing order of the
// line renderers, the scale frame and its labels, and the orientation test.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Projection.h"
#include "view3d/engine/SceneArrays.h"
#include "view3d/engine/SceneLegend.h"
#include "view3d/engine/SegmentStore.h"
#include "view3d/state/Graph3DSettings.h"
#include "view3d/state/Scene3DState.h"

namespace kv {
namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kWhite = 0xFFFFFF;

TSegment3D Seg(double x1, double y1, double z1, double x2, double y2, double z2) {
    TSegment3D s;
    s.X1 = x1, s.Y1 = y1, s.Z1 = z1, s.X2 = x2, s.Y2 = y2, s.Z2 = z2;
    s.ScreenX1 = s.ScreenY1 = s.ScreenX2 = s.ScreenY2 = -1;
    return s;
}

TColor PixelAt(Bitmap& bitmap, int x, int y) { return FromQColor(QColor(bitmap.Image().pixel(x, y))); }

class ProjectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewDistance = 1000;
        ScreenCentreX = 400;
        ScreenCentreY = 300;
        Graph3DFrameStyle = 1;
        Graph3DFramePass = 0;
        Graph3DShowFunctionTerm = 0;
        SceneKind = 101;
        bitmap.SetSize(800, 600);
        bitmap.Canvas().Brush.SetColor(kWhite);
        bitmap.Canvas().FillRect(0, 0, 800, 600);
    }
    void TearDown() override { SetSceneLegendWriter(SceneLegendSlot::ExplicitSurfaces, {}); }

    // Counts the calls of the description block through one of its slots.
    int* CountLegendCalls() {
        Graph3DShowFunctionTerm = 1;
        SetSceneLegendWriter(SceneLegendSlot::ExplicitSurfaces, [this](SceneLegendPage&) {
            ++legendCalls;
            return true;
        });
        return &legendCalls;
    }

    Bitmap bitmap;
    int legendCalls = 0;
};

TEST_F(ProjectionTest, KnownPointsProjectWithCentralPerspective) {
    struct Case {
        double x, y, z;
        int px, py;
    };
    constexpr Case kCases[] = {
        {80, 80, 0, 480, 220},
        {80, 80, 1000, 440, 260},
        {0, 0, 500, 400, 300},
        {-160, 160, -200, 200, 100},
        {1, 0, 1000, 400, 300},      // 0.5 goes to the even neighbour
        {3, -3, 1000, 402, 302},     // 1.5 likewise
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.z);
        const ProjectedPoint p = ProjectPoint(c.x, c.y, c.z);
        EXPECT_EQ(p.X, c.px);
        EXPECT_EQ(p.Y, c.py);
    }
}

TEST_F(ProjectionTest, NearLimitsOfTheGeneralAndTheThickRenderer) {
    struct Case {
        double z;
        bool lines;   // drawn by DrawSegmentLines
        bool thick;   // drawn by DrawThickSegments
    };
    constexpr Case kCases[] = {
        {-700, true, true},
        {-760, false, true},    // D + z = 240
        {-840, false, false},   // D + z = 160
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.z);
        for (bool thick : {false, true}) {
            SetUp();
            SegmentArray a{Seg(-100, 0, c.z, 100, 0, c.z), TSegment3D{}};
            if (thick) DrawThickSegments(bitmap, kRed, a);
            else DrawSegmentLines(bitmap, kRed, a);
            const bool expected = thick ? c.thick : c.lines;
            EXPECT_EQ(a[0].ScreenX1 != -1, expected);
            EXPECT_EQ(PixelAt(bitmap, 400, 300) == kRed, expected);
        }
    }
}

TEST_F(ProjectionTest, ProjectedPositionsAreStoredBack) {
    SegmentArray a{Seg(80, 80, 0, 80, 80, 1000), TSegment3D{}};
    DrawSegmentLines(bitmap, kRed, a);
    EXPECT_EQ(a[0].ScreenX1, 480);
    EXPECT_EQ(a[0].ScreenY1, 220);
    EXPECT_EQ(a[0].ScreenX2, 440);
    EXPECT_EQ(a[0].ScreenY2, 260);
}

TEST_F(ProjectionTest, LaterSegmentsDrawOverEarlierOnes) {
    // Wire frames are not depth sorted: the element drawn last owns the
    // crossing pixel, even when it lies behind the other.
    SegmentArray a{Seg(-100, 0, -200, 100, 0, -200), Seg(0, -100, 500, 0, 100, 500), TSegment3D{}};
    DrawSegmentLines(bitmap, kRed, std::span(a).first(2));   // the front one alone, with a spare
    EXPECT_EQ(PixelAt(bitmap, 400, 300), kRed);
    DrawSegmentLines(bitmap, kBlue, std::span(a).subspan(1));
    EXPECT_EQ(PixelAt(bitmap, 400, 300), kBlue);
    EXPECT_EQ(PixelAt(bitmap, 420, 300), kRed);
}

TEST_F(ProjectionTest, AnArrayWithOnlyTheSpareDrawsNothingButTheLegend) {
    const int* calls = CountLegendCalls();
    SegmentArray a{Seg(-100, 0, 0, 100, 0, 0)};
    DrawSegmentLines(bitmap, kRed, a);
    EXPECT_EQ(PixelAt(bitmap, 400, 300), kWhite);
    EXPECT_EQ(*calls, 1);
    SegmentArray empty;
    DrawSegmentLines(bitmap, kRed, empty);
    EXPECT_EQ(*calls, 2);
}

TEST_F(ProjectionTest, AFaultEndsTheArrayButNotTheLegend) {
    const int* calls = CountLegendCalls();
    SegmentArray a{Seg(1e300, 0, 0, 0, 0, 0), Seg(-100, 0, 0, 100, 0, 0), TSegment3D{}};
    DrawSegmentLines(bitmap, kRed, a);
    EXPECT_EQ(PixelAt(bitmap, 400, 300), kWhite);
    EXPECT_EQ(*calls, 1);
}

TEST_F(ProjectionTest, ThickPenIsResetAfterAFault) {
    SegmentArray a{Seg(-100, 0, 0, 100, 0, 0), Seg(1e300, 0, 0, 0, 0, 0), TSegment3D{}};
    DrawThickSegments(bitmap, kRed, a);
    EXPECT_EQ(bitmap.Canvas().Pen.Width, 1);
    EXPECT_EQ(PixelAt(bitmap, 400, 300), kRed);
    EXPECT_EQ(PixelAt(bitmap, 400, 301), kRed);   // two pixels wide
}

TEST_F(ProjectionTest, ScaleFrameFillsItsFacesAndWritesLabelsOnlyWhenAsked) {
    for (int scaling : {0, 1}) {
        SCOPED_TRACE(scaling);
        SetUp();
        const int* calls = CountLegendCalls();
        legendCalls = 0;
        RotationStep3D = 1;
        BuildScaleFrame({800, 600});
        Graph3DFrameStyle = 3;
        Graph3DFramePass = 1;
        Graph3DShowScaling = static_cast<std::uint8_t>(scaling);
        Graph3DFrameFillColor = kBlue;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = kRed;
        AxisLabelRange = 2.5;
        DrawSegmentLines(bitmap, 0x00FF00, ScaleFrameSegments);
        EXPECT_EQ(*calls, 0);                           // no legend in frame mode
        EXPECT_EQ(PixelAt(bitmap, 393, 307), kBlue);    // inside the far face, between grid lines
        EXPECT_EQ(PixelAt(bitmap, 400, 300), 0);        // a grid line of the far face
        // The first label of the far face sits above its top left corner (262, 162).
        bool text = false;
        for (int y = 140; y < 160; ++y) {
            for (int x = 250; x < 290; ++x) text = text || PixelAt(bitmap, x, y) == kRed;
        }
        EXPECT_EQ(text, scaling == 1);
    }
}

// The scale frame of the 3D window's start view, as a 1600 x 1000 screen
// shows it, labelled for the range 5 and for 100 (wider texts): each label
// the frame writes stands clear of every other, the two ends of every scale
// are among them, and nothing else is written.
TEST_F(ProjectionTest, ScaleLabelsNeverOverlap) {
    for (const long double range : {5.0L, 100.0L}) {
        SCOPED_TRACE(static_cast<double>(range));
        bitmap.SetSize(1600, 980);
        bitmap.Canvas().Brush.SetColor(kWhite);
        bitmap.Canvas().FillRect(0, 0, 1600, 980);
        RotationStep3D = 1;
        BuildScaleFrame({1600, 980});
        Graph3DFrameStyle = 3;
        Graph3DFramePass = 1;
        Graph3DShowScaling = 1;
        Graph3DFrameFillColor = kBlue;
        Graph3DFrameColor2 = 0;
        Graph3DTextColor = kRed;
        AxisLabelRange = range;
        DrawSegmentLines(bitmap, 0x00FF00, ScaleFrameSegments);
        const std::vector<ScaleLabel> labels = ScaleFrameLabels(bitmap.Canvas(), ScaleFrameSegments);
        for (std::size_t a = 0; a < labels.size(); ++a) {
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                EXPECT_FALSE(labels[a].Box.intersects(labels[b].Box))
                    << labels[a].Element << " \"" << labels[a].Text.toStdString() << "\" and " << labels[b].Element
                    << " \"" << labels[b].Text.toStdString() << "\"";
            }
        }
        // The numbers of the top row stand a digit's width apart at least,
        // every second one when all eleven would stand closer.
        std::vector<const ScaleLabel*> row;
        for (const ScaleLabel& l : labels)
            if (l.Element >= 20 && l.Element <= 39) row.push_back(&l);
        std::sort(row.begin(), row.end(), [](const ScaleLabel* a, const ScaleLabel* b) { return a->Box.left() < b->Box.left(); });
        ASSERT_TRUE(row.size() == 11u || row.size() == 6u) << row.size();
        for (std::size_t k = 1; k < row.size(); ++k) {
            EXPECT_GE(row[k]->Box.left() - row[k - 1]->Box.right() - 1,
                      bitmap.Canvas().TextWidth(QStringLiteral("0")))
                << row[k]->Text.toStdString();
            EXPECT_EQ(row[k]->Element - row[k - 1]->Element, row.size() == 11u ? (k == 10 ? 1u : 2u) : (k == 5 ? 3u : 4u));
        }
        // The ends of the three scales: the far face's top row and right
        // column, and the floor's depth scale.
        for (std::size_t end : {std::size_t{20}, std::size_t{39}, std::size_t{0}, std::size_t{18}, std::size_t{40},
                                std::size_t{122}}) {
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [end](const ScaleLabel& l) {
                return l.Element == end;
            })) << end;
        }
        // Every text pixel lies in the box of a label written.
        int stray = 0;
        for (int y = 0; y < 980; ++y) {
            for (int x = 0; x < 1600; ++x) {
                if (PixelAt(bitmap, x, y) != kRed) continue;
                stray += std::none_of(labels.begin(), labels.end(),
                                      [x, y](const ScaleLabel& l) { return l.Box.contains(x, y); });
            }
        }
        EXPECT_EQ(stray, 0);
    }
}

TEST(ScaleFrameLabels, ValuesOfTheLabelledElements) {
    struct Case {
        std::size_t element;
        const char* text;
    };
    constexpr Case kCases[] = {
        {20, "-2.50"}, {22, "-2.00"}, {38, "2.00"}, {39, "2.50"}, {0, "2.50"},  {2, "2.00"},
        {18, "-2.00"}, {40, "-2.50"}, {58, "2.00"}, {122, "2.50"}, {21, ""},    {80, ""},
        {60, ""},      {1, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.element);
        EXPECT_EQ(ScaleFrameLabelText(c.element, 2.5L), QString::fromLatin1(c.text));
    }
    EXPECT_EQ(ScaleFrameLabelText(20, -2.5L), QStringLiteral("2.50"));   // -R
}

TEST(FaceOrientation, SignOfTheProjectedCrossProduct) {
    struct Case {
        ProjectedPoint a, b, c;
        int sign;
        bool drawn;
    };
    const Case kCases[] = {
        {{0, 0}, {10, 0}, {0, 10}, 1, true},     // cross = 100
        {{0, 0}, {10, 0}, {0, 10}, -1, false},
        {{0, 0}, {0, 10}, {10, 0}, -1, true},    // cross = -100
        {{0, 0}, {0, 10}, {10, 0}, 1, false},
        {{0, 0}, {5, 5}, {10, 10}, 1, false},    // edge-on: drawn for neither sign
        {{0, 0}, {5, 5}, {10, 10}, -1, false},
    };
    for (const Case& c : kCases) EXPECT_EQ(FaceTowardsViewer(c.a, c.b, c.c, c.sign), c.drawn);
}

}  // namespace
}  // namespace kv
