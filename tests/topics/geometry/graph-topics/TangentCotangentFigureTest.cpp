// The unit circle with tangent and cotangent: the value texts against the
// closed forms, and the figure probed on a layer at three angles and at the
// poles. In the view of these tests (0.02 world units per pixel, the origin
// at pixel (400, 200), rows 5 lower) the centre lies at (150, 205), the
// radius is 75 pixels, the tangent line is the column 225 and degree d of
// the graph axis the column 225 + d.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "topics/geometry/graph-topics/TangentCotangentFigure.h"

namespace kv {
namespace {

TEST(TangentCotangentTexts, ValuesFollowTheClosedFormsAndThePoles) {
    const struct {
        int alpha;
        bool radians;
        const char* tangent;
        const char* cotangent;
    } cases[] = {
        // tan 30° = 1/sqrt(3) = 0.577350..., cot 30° = sqrt(3) = 1.732050...
        {30, false, "TAN(30 °) = 0.57735", "COT(30 °) = 1.73205"},
        {45, false, "TAN(45 °) = 1", "COT(45 °) = 1"},
        {120, false, "TAN(120 °) = -1.73205", "COT(120 °) = -0.57735"},
        // 30° = pi/6 = 0.523598..., 45° = pi/4 = 0.785398..., 120° = 2pi/3 = 2.094395...
        {30, true, "TAN(0.5236) = 0.57735", "COT(0.5236) = 1.73205"},
        {45, true, "TAN(0.7854) = 1", "COT(0.7854) = 1"},
        {120, true, "TAN(2.0944) = -1.73205", "COT(2.0944) = -0.57735"},
        {0, false, "TAN(0 °) = 0", "COT(0 °) not defined"},
        {90, false, "TAN(90 °) not defined", "COT(90 °) = 0"},
        {180, false, "TAN(180 °) = 0", "COT(180 °) not defined"},
        {270, false, "TAN(270 °) not defined", "COT(270 °) = 0"},
        {360, false, "TAN(360 °) = 0", "COT(360 °) not defined"},
        {90, true, "TAN(1.5708) not defined", "COT(1.5708) = 0"},
        {180, true, "TAN(3.14159) = 0", "COT(3.14159) not defined"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alpha << (c.radians ? " rad" : " deg"));
        EXPECT_EQ(TangentValueText(c.alpha, c.radians), QString::fromUtf8(c.tangent));
        EXPECT_EQ(CotangentValueText(c.alpha, c.radians), QString::fromUtf8(c.cotangent));
    }
}

class TangentCotangentPicture : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        ViewScaleX = ViewScaleY = 0.02;
        ViewOriginX = 400;
        ViewOriginY = 200;
        ViewXMin = -8;
        ViewYMax = ViewYTop = 4;   // the world height of row 5
        GraphTopOffset = 5;
        PlotWidth = 800;
        TangentCurvePoints = {};
        CotangentCurvePoints = {};
        layer_.SetSize(800, 500);
    }
    void Paint(int alpha, bool cotangent = true) {
        Canvas& c = layer_.Canvas();
        c.Brush.SetColor(clWhite);
        c.Brush.SetStyle(BrushStyle::Solid);
        c.FillRect(0, 0, layer_.Width(), layer_.Height());
        c.Pen = CanvasPen{};
        c.Font = CanvasFont{};
        PaintTangentCotangent(c, {.Alpha = alpha, .Cotangent = cotangent, .Radians = false, .PaintBox2Top = 60});
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    bool Near(int x, int y, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (At(x + dx, y + dy) == colour) return true;
        return false;
    }
    bool AnyPixel(TColor colour) {
        for (int x = 0; x < layer_.Width(); ++x)
            for (int y = 0; y < layer_.Height(); ++y)
                if (At(x, y) == colour) return true;
        return false;
    }
    Bitmap layer_;
};

TEST_F(TangentCotangentPicture, TheRayTheGraphPointAndTheTableMeetTheTangentAtThreeAngles) {
    const struct {
        int alpha;
        int tangentRow;        // round(205 - 75 tan(alpha))
        QPoint onRay;          // a point of the ray through the centre to the tangent line
    } cases[] = {
        {30, 162, {200, 176}},    // 205 - 75/sqrt(3) = 161.70; at x = 200: 205 - 50 tan 30° = 176.13
        {45, 130, {195, 160}},    // 205 - 75
        // 205 + 75 sqrt(3) = 334.90; the ray starts 50 pixels out at 120°, at x = 200 it is at 291.6
        {120, 335, {200, 292}},
    };
    Paint(0);   // builds the tables
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alpha);
        Paint(c.alpha);
        const int graphX = 225 + c.alpha;
        EXPECT_EQ(TangentCurvePoints.X[c.alpha], graphX);
        EXPECT_EQ(TangentCurvePoints.Y[c.alpha], c.tangentRow);
        EXPECT_TRUE(Near(c.onRay.x(), c.onRay.y(), clBlue));
        // the tangent's value on the tangent line (x = 225): blue over the black line, from
        // the axis to the tangent's height
        EXPECT_EQ(At(225, (205 + c.tangentRow) / 2), clBlue);
        EXPECT_EQ(At(225, c.tangentRow + (c.tangentRow < 205 ? 3 : -3)), clBlue);
        // the value on the graph axis: a blue segment from the axis up or down to the tangent's height
        EXPECT_EQ(At(graphX, (205 + c.tangentRow) / 2), clBlue);
        EXPECT_TRUE(Near(graphX, c.tangentRow, clBlue) || Near(graphX, c.tangentRow, clBlack));
        EXPECT_NE(At(graphX, c.tangentRow + (c.tangentRow < 205 ? -8 : 8)), clBlue);
        // the angle grown so far is drawn on the graph axis in blue
        EXPECT_TRUE(Near(225 + c.alpha / 2, 205, clBlue));   // under the black x axis, two pixels wide
        // the green tangent curve runs up to the angle
        EXPECT_TRUE(AnyPixel(clGreen));
        EXPECT_TRUE(AnyPixel(clRed));
    }
}

TEST_F(TangentCotangentPicture, AtThePolesTheRayRisesAndNoSegmentIsDrawn) {
    Paint(0);
    Paint(90);
    EXPECT_EQ(TangentCurvePoints.Y[90], 5000);   // 100 / 0.02: far below the view
    // the ray runs straight up from the centre to 24 pixels above the plot
    // box (near the centre the black mark of the y axis lies over it)
    EXPECT_TRUE(Near(150, 80, clBlue));
    EXPECT_TRUE(Near(150, 60 - 24 + 3, clBlue));
    // no value segment at the graph point 315 and no dashed line at the tangent's height
    for (int y = 100; y < 195; ++y) EXPECT_NE(At(315, y), clBlue) << y;
    Paint(270);
    EXPECT_EQ(TangentCurvePoints.Y[270], 5000);
    EXPECT_TRUE(Near(150, 80, clBlue));
    for (int y = 215; y < 400; ++y) EXPECT_NE(At(495, y), clBlue) << y;
}

TEST_F(TangentCotangentPicture, TheFullTurnAndTheStartCloseTheAngleMark) {
    // 225° on the mark of radius 50: (150 - 35.36, 205 + 35.36)
    Paint(30);
    EXPECT_FALSE(Near(115, 240, clBlack));
    // at 0 degrees both ends of the mark coincide: the whole circle as well
    Paint(0);
    EXPECT_TRUE(Near(115, 240, clBlack));
    Paint(360);
    EXPECT_TRUE(Near(115, 240, clBlack));
    EXPECT_TRUE(Near(150, 155, clBlack));
}

// The two values under the circle, in the strip left of the tangent line's
// scale (x 55 .. 190): the tangent's at 3.2 / 0.02 = 160 rows below the origin,
// the cotangent's 0.4 / 0.02 = 20 rows lower. On a picture that ends 10 rows
// below the cotangent's place both lines move up together and show whole.
TEST_F(TangentCotangentPicture, BothValuesShowWholeOnThePicture) {
    struct Band {
        int top, bottom;
    };
    const auto bands = [this] {
        std::vector<Band> found;
        for (int y = 300; y < layer_.Height(); ++y) {
            bool ink = false;
            for (int x = 55; x <= 190 && !ink; ++x) ink = At(x, y) == clBlack;
            if (!ink) continue;
            if (!found.empty() && found.back().bottom == y - 1) found.back().bottom = y;
            else found.push_back({y, y});
        }
        return found;
    };
    for (int height : {500, 390}) {
        SCOPED_TRACE(height);
        layer_.SetSize(800, height);
        Paint(0);
        Paint(30);
        const std::vector<Band> lines = bands();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NEAR(lines[1].top - lines[0].top, 20, 1);
        EXPECT_EQ(lines[1].bottom - lines[1].top, lines[0].bottom - lines[0].top);
        EXPECT_LT(lines[1].bottom, height - 2);
        if (height == 500) {
            EXPECT_GE(lines[0].top, 360);   // the text row itself, above its letters
            EXPECT_LE(lines[0].top, 370);
        }
    }
}

TEST_F(TangentCotangentPicture, WithoutTheCotangentNoRedIsDrawn) {
    Paint(0, false);
    Paint(200, false);
    EXPECT_FALSE(AnyPixel(clRed));
    EXPECT_TRUE(AnyPixel(clGreen));
}

}  // namespace
}  // namespace kv
