// The surface plot: the painter's algorithm (the nearer face wins whatever
// the order it comes in), the projection of known points, the colour scale,
// the box faces seen from inside, and cells suppressed by the handler.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "platform/plot3d/SurfacePlot3D.h"

namespace kv {
namespace {

constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kBack = 0x800000;

TColor PixelAt(const QImage& image, int x, int y) {
    const QColor c(image.pixel(x, y));
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

PlotFace Square(double left, double top, double size, double depth, TColor fill) {
    PlotFace f;
    f.Corners << QPointF(left, top) << QPointF(left + size, top) << QPointF(left + size, top + size)
              << QPointF(left, top + size);
    f.Depth = depth;
    f.Fill = fill;
    f.Outline = fill;
    return f;
}

TEST(PaintDepthSorted, TheNearerOfTwoOverlappingQuadsWinsInEitherOrder) {
    // red lies at depth 2 (nearer), blue at depth -1; they overlap in 40..60
    for (bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        std::vector<PlotFace> faces;
        const PlotFace red = Square(20, 20, 40, 2, kRed), blue = Square(40, 40, 40, -1, kBlue);
        if (redFirst) faces = {red, blue};
        else faces = {blue, red};
        PaintDepthSorted(p, faces);
        p.end();
        EXPECT_EQ(PixelAt(image, 50, 50), kRed);    // in both: the nearer one
        EXPECT_EQ(PixelAt(image, 70, 70), kBlue);   // in blue only
        EXPECT_EQ(PixelAt(image, 30, 30), kRed);
        EXPECT_EQ(PixelAt(image, 90, 10), 0xFFFFFFu);
    }
}

class PlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        s.CentX = 100;
        s.CentY = 100;
        s.ColorBakGnd = kBack;
        s.ViewAngleX = 0;   // looking straight down
        s.ViewAngleZ = 0;
        s.BoundBoxStyle = BoundBox::None;
        s.MeshVisible = false;
    }
    SurfacePlotSettings s;
};

TEST_F(PlotTest, KnownPointsProjectByTheAngles) {
    // 200 x 200 with magnification 1: one unit of the ranges is 0.28 * 200 = 56 pixels
    struct Case {
        double angleX, angleZ, x, y, z, sx, sy, depth;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, 156, 100, 0},    // from above: x to the right
        {0, 0, 0, 1, 0, 100, 44, 0},     // y away from the viewer, up the screen
        {0, 0, 0, 0, 1, 100, 100, 1},    // z towards the viewer
        {90, 0, 0, 0, 1, 100, 44, 0},    // from the side: z up
        {90, 0, 0, 1, 0, 100, 100, -1},  // y away from the viewer
        {0, 90, 1, 0, 0, 100, 44, 0},    // turned a quarter: x runs where y ran
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angleX << " " << c.angleZ << " " << c.x << c.y << c.z);
        s.ViewAngleX = c.angleX;
        s.ViewAngleZ = c.angleZ;
        const PlotProjection proj(s, 200, 200);
        const QPointF at = proj.Screen(c.x, c.y, c.z);
        EXPECT_NEAR(at.x(), c.sx, 1e-9);
        EXPECT_NEAR(at.y(), c.sy, 1e-9);
        EXPECT_NEAR(proj.Depth(c.x, c.y, c.z), c.depth, 1e-9);
    }
    // ranges and stretches: x over -3..3 with stretch 2 puts x = 3 at two units
    s.ViewAngleX = s.ViewAngleZ = 0;
    s.RangeXLow = -3;
    s.RangeXHigh = 3;
    s.ScaleFactX = 2;
    EXPECT_NEAR(PlotProjection(s, 200, 200).Screen(3, 0, 0).x(), 212, 1e-9);
}

TEST_F(PlotTest, ColourScaleRunsFromLowToHighAndHoldsAtItsEnds) {
    s.ColorLow = 0x000000;
    s.ColorHigh = 0x0000C8;   // red 200
    s.ColorScaleLow = -1;
    s.ColorScaleHigh = 3;
    EXPECT_EQ(PlotColourOf(s, -1), 0x000000u);
    EXPECT_EQ(PlotColourOf(s, 3), 0x0000C8u);
    EXPECT_EQ(PlotColourOf(s, 1), 0x000064u);   // half way: red 100
    EXPECT_EQ(PlotColourOf(s, -50), 0x000000u);
    EXPECT_EQ(PlotColourOf(s, 50), 0x0000C8u);
}

TEST_F(PlotTest, TheSurfaceHidesTheBoxFloorSeenFromInside) {
    SurfacePlot3D plot;
    plot.Settings = s;
    plot.Settings.BoundBoxStyle = BoundBox::Faces;
    plot.Settings.ColorCubeFaceLow = kGreen;
    QImage image(200, 200, QImage::Format_RGB32);
    // no data: from above only the floor is seen from inside the box
    plot.Render(image);
    EXPECT_EQ(PixelAt(image, 100, 100), kGreen);
    EXPECT_EQ(PixelAt(image, 5, 5), kBack);
    // a flat cell over the whole range at z = 1 (the top of the colour scale) covers it
    plot.SetMatrixSize(2, 2);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) plot.SetElement(c, r, 1);
    plot.Settings.ColorScaleLow = 0;
    plot.Settings.ColorScaleHigh = 1;
    plot.Settings.ColorHigh = kRed;
    plot.Render(image);
    EXPECT_EQ(PixelAt(image, 100, 100), kRed);
    // seen from below the cell is still drawn (a surface has two sides) and
    // now hides the top face of the box, the one seen from inside
    plot.Settings.ViewAngleX = 180;
    plot.Settings.ColorCubeFaceLow = kBlue;
    plot.Render(image);
    EXPECT_EQ(PixelAt(image, 100, 100), kRed);
    // a cell the handler takes over is not drawn: the face behind shows
    plot.OnBeforeRenderPolygon = [](int column, int row) { return column == 0 && row == 0; };
    plot.Render(image);
    EXPECT_EQ(PixelAt(image, 100, 100), kBlue);
}

}  // namespace
}  // namespace kv
