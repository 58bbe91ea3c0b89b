// The construction of "Sine - Cosine graphically" painted on a layer in two
// views and probed by pixel: the unit circle, the transfer arcs, the guide
// lines and the two graphs at three angles each against sin and cos, and the
// graphs' short stroke back left of the vertical axis and their end below
// x = 4.9. In view A (100 pixels a unit, origin (500, 500)) the circle's
// centre (-3.5, 3.5) lies at (150, 155) and the graphs' vertical axis
// x = -pi/2 at column 342.92; view B (80 pixels a unit, origin (420, 430))
// only rescales the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <numbers>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/graph-topics/SineCosineConstruction.h"

namespace kv {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr TColor kLoopPen = clPurple;   // the curve pen the loop head left

struct View {
    const char* name;
    double scale, originX, originY;
};
void PrintTo(const View& v, std::ostream* os) { *os << "view " << v.name; }
constexpr View kViews[] = {{"A", 0.01, 500, 500}, {"B", 0.0125, 420, 430}};

class SineCosineConstructionPicture : public test::PainterStateTest, public testing::WithParamInterface<View> {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        const View& v = GetParam();
        ViewScaleX = ViewScaleY = v.scale;
        ViewOriginX = v.originX;
        ViewOriginY = v.originY;
        layer_.SetSize(1100, 620);
        Canvas& c = layer_.Canvas();
        c.Brush.SetColor(clWhite);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.FillRect(0, 0, layer_.Width(), layer_.Height());
        c.Pen = CanvasPen{};
        c.Pen.Color = kLoopPen;
        c.Font = CanvasFont{};
        PaintSineCosineConstruction(c);
    }
    // The pixel of a world point, rows 5 lower.
    static long double Px(long double x) { return x / ViewScaleX + ViewOriginX; }
    static long double Py(long double y) { return ViewOriginY - y / ViewScaleY + 5; }
    TColor At(long double x, long double y) {
        return layer_.Canvas().Pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    bool Near(long double x, long double y, TColor colour, int reach = 1) {
        for (int dx = -reach; dx <= reach; ++dx)
            for (int dy = -reach; dy <= reach; ++dy)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
    bool NearWorld(long double x, long double y, TColor colour) { return Near(Px(x), Py(y), colour); }
    // Whether a dashed line from a to b shows the colour somewhere over the
    // 8 pixels around the point f of the way.
    bool DashNear(long double ax, long double ay, long double bx, long double by, long double f, TColor colour) {
        const long double len = std::hypot((bx - ax) / ViewScaleX, (by - ay) / ViewScaleY);
        for (int k = -4; k <= 4; ++k) {
            const long double g = f + k / len;
            if (NearWorld(ax + g * (bx - ax), ay + g * (by - ay), colour)) return true;
        }
        return false;
    }
    Bitmap layer_;
};

TEST_P(SineCosineConstructionPicture, TheGraphsFollowSineAndCosineOfTheAngleFromTheVerticalAxis) {
    // t counts from x = -pi/2: the sine graph is 3.5 + sin t, the cosine graph 1.5 + cos t.
    for (long double t : {kPi / 6, 3 * kPi / 4, 4 * kPi / 3}) {
        SCOPED_TRACE(static_cast<double>(t));
        const long double x = t - kPi / 2;
        EXPECT_TRUE(NearWorld(x, 3.5L + std::sin(t), clGreen));
        EXPECT_TRUE(NearWorld(x, 1.5L + std::cos(t), clBlue));
        // and nowhere else in their column
        EXPECT_FALSE(NearWorld(x, 3.5L - std::sin(t), clGreen));
        EXPECT_FALSE(NearWorld(x, 1.5L - std::cos(t), clBlue));
    }
    // sin pi/6 = 1/2: in view A the sine graph at column 342.92 + 52.36 = 395 is on row 155 - 50 = 105
    if (GetParam().scale == 0.01) {
        EXPECT_TRUE(Near(395, 105, clGreen));
    }
}

TEST_P(SineCosineConstructionPicture, TheGraphsStartWithAStrokeBackAndEndJustBelowFourPointNine) {
    // 0.15 left of the vertical axis both graphs are drawn, 0.3 left of it not
    const long double a = -kPi / 2;
    EXPECT_TRUE(NearWorld(a - 0.15L, 3.5L + std::cos(a - 0.15L), clGreen));
    EXPECT_TRUE(NearWorld(a - 0.15L, 1.5L - std::sin(a - 0.15L), clBlue));
    EXPECT_FALSE(NearWorld(a - 0.3L, 3.5L + std::cos(a - 0.3L), clGreen));
    EXPECT_FALSE(NearWorld(a - 0.3L, 1.5L - std::sin(a - 0.3L), clBlue));
    EXPECT_TRUE(NearWorld(4.85L, 3.5L + std::cos(4.85L), clGreen));
    EXPECT_TRUE(NearWorld(4.85L, 1.5L - std::sin(4.85L), clBlue));
    EXPECT_FALSE(NearWorld(4.95L, 3.5L + std::cos(4.95L), clGreen));
    EXPECT_FALSE(NearWorld(4.95L, 1.5L - std::sin(4.95L), clBlue));
}

TEST_P(SineCosineConstructionPicture, TheUnitCircleAndTheAxesTakeTheLoopsPen) {
    const long double mx = std::round(Px(-3.5L)), my = std::round(Py(3.5L));
    for (int degree : {30, 135, 250}) {
        SCOPED_TRACE(degree);
        const long double a = degree * kPi / 180;
        EXPECT_TRUE(Near(mx + std::cos(a) / ViewScaleX, my - std::sin(a) / ViewScaleY, kLoopPen));
        EXPECT_FALSE(Near(mx + 0.8L * std::cos(a) / ViewScaleX, my - 0.8L * std::sin(a) / ViewScaleY, kLoopPen));
    }
    // the vertical axis from 4.75 down to -0.5, its arrow head, the grid at pi and the two horizontal axes
    EXPECT_TRUE(NearWorld(-kPi / 2, -0.4L, kLoopPen));
    EXPECT_FALSE(NearWorld(-kPi / 2, -0.6L, kLoopPen));
    EXPECT_TRUE(Near(Px(-kPi / 2) - 4, Py(4.75L) + 8, kLoopPen));
    EXPECT_TRUE(NearWorld(kPi, 0, kLoopPen));
    EXPECT_TRUE(NearWorld(4, 3.5L, kLoopPen));
    EXPECT_TRUE(NearWorld(4, 1.5L, kLoopPen));
    EXPECT_TRUE(Near(Px(5) - 8, Py(1.5L) - 4, kLoopPen));
    // the dashed vertical through the centre, from 4.75 down to 2
    EXPECT_TRUE(DashNear(-3.5L, 4.75L, -3.5L, 2, 0.9L, kLoopPen));
    EXPECT_FALSE(NearWorld(-3.5L, 1.8L, kLoopPen));
}

TEST_P(SineCosineConstructionPicture, TheQuarterArcsAndGuideLinesCarryTheRadiusToTheGraphs) {
    // about (-1.5, 3.5) from the left down to the vertical axis: radius 1 blue, 2 and 3 dashed black
    for (int degree : {195, 225, 255}) {
        SCOPED_TRACE(degree);
        const long double a = degree * kPi / 180;
        EXPECT_TRUE(NearWorld(-1.5L + std::cos(a), 3.5L + std::sin(a), clBlue));
        for (long double r : {2.0L, 3.0L}) {
            bool seen = false;
            for (int k = -8; k <= 8 && !seen; ++k) {
                const long double b = a + k * 0.5L / (r / ViewScaleX);
                seen = NearWorld(-1.5L + r * std::cos(b), 3.5L + r * std::sin(b), clBlack);
            }
            EXPECT_TRUE(seen) << "radius " << static_cast<double>(r);
        }
    }
    // the upper half of the circle about (-1.5, 3.5) is no arc
    EXPECT_FALSE(NearWorld(-1.5L + std::cos(kPi * 3 / 4), 3.5L + std::sin(kPi * 3 / 4), clBlue));
    // the dashed guide lines at the extreme values
    EXPECT_TRUE(DashNear(-3.5L, 4.5L, 5, 4.5L, 0.6L, clBlack));
    EXPECT_TRUE(DashNear(-3.5L, 2.5L, 5, 2.5L, 0.6L, clBlack));
    EXPECT_TRUE(DashNear(-kPi / 2, 0.5L, 5, 0.5L, 0.6L, clBlack));
    EXPECT_FALSE(NearWorld(-kPi / 2 - 0.5L, 0.5L, clBlack));
}

TEST_P(SineCosineConstructionPicture, TheValuesAndThePiMarksStandAtTheirPlaces) {
    const long double mx = std::round(Px(-3.5L)), my = std::round(Py(3.5L));
    const long double axisX = Px(-kPi / 2);
    const long double cosineRow = std::round(ViewOriginY - 1.5L / ViewScaleY) + 10;
    const struct {
        const char* text;
        long double x, y;
    } texts[] = {
        {"circle 1 right", std::round(mx + 1 / ViewScaleX) + 10, my - 15},
        {"circle -1 left", std::round(mx - 1 / ViewScaleX) - 20, my - 15},
        {"circle 1 top", mx + 10, std::round(my - 1 / ViewScaleY) - 20},
        {"circle -1 bottom", mx + 10, std::round(my + 1 / ViewScaleY) + 15},
        {"sine 1", std::round(axisX - 15), std::round(my - 1 / ViewScaleY) - 15},
        {"cosine 0", std::round(axisX + 10), std::round(ViewOriginY - 1.5L / ViewScaleY) + 10},
        {"sine pi/2", std::round(static_cast<long double>(ViewOriginX)) + 10, my + 5},
        {"cosine 2pi", std::round(Px(3 * kPi / 2) + 5), cosineRow},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        bool inked = false;
        for (int dx = 0; dx < 14 && !inked; ++dx)
            for (int dy = 0; dy < 18 && !inked; ++dy) inked = At(t.x + dx, t.y + dy) == clBlack;
        EXPECT_TRUE(inked);
    }
}

TEST_P(SineCosineConstructionPicture, ThePenIsLeftBlackAndThin) {
    EXPECT_EQ(layer_.Canvas().Pen.Color, clBlack);
    EXPECT_EQ(layer_.Canvas().Pen.Width, 1);
}

INSTANTIATE_TEST_SUITE_P(Views, SineCosineConstructionPicture, testing::ValuesIn(kViews),
                         [](const testing::TestParamInfo<View>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kv
