// The trigonometry panel of the sine-cosine topic: the read-outs against the
// closed forms, and the construction probed on a layer as the angle moves,
// each step taking away what the one before drew. In the view of these tests
// (0.01 world units per pixel, the origin at pixel (500, 450), rows 5 lower)
// the circle's centre is (150, 105) with a radius of 100 pixels, the sine
// axis is row 105, the cosine axis row 305 and the graphs' vertical axis
// column 500 - 100 pi/2 = 342.9; the graph point of angle a lies at column
// 342.9 + 100 a.
#include <gtest/gtest.h>

#include "../painters/PainterTestState.h"
#include "graph2d/draw/UnitCircleAnimation.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "platform/gfx/Bitmap.h"

namespace kv {
namespace {

TEST(TrigonometryReadouts, FollowTheClosedFormsWithFiveDecimals) {
    const struct {
        int alpha;
        const char *degrees, *radians, *sine, *cosine, *tangent, *cotangent;
    } cases[] = {
        {0, "0°", "0.00000", "0.00000", "1.00000", "0.00000", "Not defined"},
        // sin 30° = 1/2, cos 30° = sqrt(3)/2 = 0.866025, pi/6 = 0.523599
        {30, "30°", "0.52360", "0.50000", "0.86603", "0.57735", "1.73205"},
        {90, "90°", "1.57080", "1.00000", "0.00000", "Not defined", "0.00000"},
        // 3 pi / 4 = 2.356194; sin = sqrt(2)/2 = 0.707107
        {135, "135°", "2.35619", "0.70711", "-0.70711", "-1.00000", "-1.00000"},
        {180, "180°", "3.14159", "0.00000", "-1.00000", "0.00000", "Not defined"},
        {270, "270°", "4.71239", "-1.00000", "0.00000", "Not defined", "0.00000"},
        // 5 pi / 3 = 5.235988; sin = -sqrt(3)/2
        {300, "300°", "5.23599", "-0.86603", "0.50000", "-1.73205", "-0.57735"},
        {360, "360°", "6.28319", "0.00000", "1.00000", "0.00000", "Not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        const TrigonometryReadouts r = TrigonometryReadoutsOf(c.alpha);
        EXPECT_EQ(r.Degrees, QString::fromUtf8(c.degrees));
        EXPECT_EQ(r.Radians, QString::fromLatin1(c.radians));
        EXPECT_EQ(r.Sine, QString::fromLatin1(c.sine));
        EXPECT_EQ(r.Cosine, QString::fromLatin1(c.cosine));
        EXPECT_EQ(r.Tangent, QString::fromLatin1(c.tangent));
        EXPECT_EQ(r.Cotangent, QString::fromLatin1(c.cotangent));
    }
}

class UnitCircleConstruction : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewScaleX = ViewScaleY = 0.01;
        ViewOriginX = 500;
        ViewOriginY = 450;
        TrigAnimState.fill(0);
        TrigAnimCosineFoot = {};
        layer_.SetSize(1100, 600);
        Canvas& c = layer_.Canvas();
        c.Brush.SetColor(clWhite);
        c.FillRect(0, 0, 1100, 600);
        c.Pen = CanvasPen{};
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    bool Near(int x, int y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
    Bitmap layer_;
};

TEST_F(UnitCircleConstruction, TheProjectionsReachBothGraphsAndMoveWithTheAngle) {
    struct Probe {
        int x, y;
        TColor colour;
    };
    const struct {
        int alpha;
        std::vector<Probe> drawn;
    } steps[] = {
        // 30°: P = (236.6, 55); sine point (395.3, 55) down to row 105;
        // cosine point at height 1.5 + cos 30° = 2.366, row 218.4, down to row 305
        {30, {{316, 55, clGreen}, {395, 80, clGreen}, {370, 218, clBlue}, {395, 260, clBlue}}},
        // 120°: P = (100, 18.4); sine point (552.4, 18.4); cosine point at height 1, row 355, up to row 305
        {120, {{400, 18, clGreen}, {552, 60, clGreen}, {450, 355, clBlue}, {552, 330, clBlue}}},
        // 300°: P = (200, 191.6); sine point (866.52, 191.6), column 867, up to row 105;
        // cosine point at height 2, row 255, down to row 305
        {300, {{800, 192, clGreen}, {867, 150, clGreen}, {800, 255, clBlue}, {867, 280, clBlue}}},
    };
    const std::vector<Probe>* before = nullptr;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.alpha);
        AnimateUnitCircle(layer_.Canvas(), step.alpha);
        for (const Probe& p : step.drawn) EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << ", " << p.y;
        if (before) {
            for (const Probe& p : *before) EXPECT_EQ(At(p.x, p.y), clWhite) << "left at " << p.x << ", " << p.y;
        }
        before = &step.drawn;
        EXPECT_EQ(layer_.Canvas().Pen.Mode, PenMode::Copy);
    }
}

TEST_F(UnitCircleConstruction, TheTransferArcColoursTheStaticArcItLiesOn) {
    // The arcs about (350, 105): radius 2 at 90 degrees, radius 3 at 180,
    // each probed at 45 degrees below the horizontal to the left.
    const QPoint radius2(209, 246), radius3(138, 317);
    AnimateUnitCircle(layer_.Canvas(), 30);
    EXPECT_FALSE(Near(radius2.x(), radius2.y(), clBlue));
    AnimateUnitCircle(layer_.Canvas(), 90);
    EXPECT_TRUE(Near(radius2.x(), radius2.y(), clBlue));
    EXPECT_FALSE(Near(radius3.x(), radius3.y(), clBlue));
    AnimateUnitCircle(layer_.Canvas(), 180);
    EXPECT_TRUE(Near(radius3.x(), radius3.y(), clBlue));
    EXPECT_FALSE(Near(radius2.x(), radius2.y(), clBlue));
}

}  // namespace
}  // namespace kv
