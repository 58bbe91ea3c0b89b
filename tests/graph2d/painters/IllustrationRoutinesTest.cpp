// The function texts of the parabola topics and the point maps of the
// polygon topic.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graph2d/painters/IllustrationRoutines.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class QuadraticTexts : public testing::TestWithParam<char16_t> {};

TEST_P(QuadraticTexts, TermsFollowTheirCoefficients) {
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        double a, b, c;
        const char* text;
    } cases[] = {
        {1, 0, 0, "X^2"},           {2.5, -1, 1, "2.5*X^2-1*X+1"}, {0, 1, 0, "X"},
        {0, 0, -3, "-3"},           {-1, 1, 0, "-1*X^2+X"},       {0, 2, 0.25, "2*X+0.25"},
        {0, 0, 0, ""},              {1e-4, 0, 0, "0*X^2"},         {0, -0.5, 0, "-0.5*X"},
        {3, 0.0001, 0, "3*X^2+0*X"},
    };
    for (const auto& c : cases) {
        Quadratic1A = c.a;
        Quadratic1B = c.b;
        Quadratic1C = c.c;
        Quadratic2A = -c.a;
        Quadratic2B = 7;
        Quadratic2C = 0;
        QString first, second;
        FormatQuadraticA(first);
        FormatQuadraticB(second);
        QString expected = QString::fromLatin1(c.text);
        expected.replace(u'.', GetParam());
        EXPECT_EQ(first, expected) << c.a << " " << c.b << " " << c.c;
        // The second function reads its own coefficients.
        EXPECT_TRUE(second.endsWith(QStringLiteral("7*X"))) << second.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, QuadraticTexts, testing::Values(u'.', u','));

TEST(PolygonMaps, StretchingAndPointReflectionUseTheCentre) {
    PolygonCentreX = 1;
    PolygonCentreY = -2;
    PolygonMapFactor = 3;
    EXPECT_DOUBLE_EQ(StretchedX(2, 100), 4);
    EXPECT_DOUBLE_EQ(StretchedY(100, 0), 4);
    EXPECT_DOUBLE_EQ(PointReflectedX(4, 100), -2);
    EXPECT_DOUBLE_EQ(PointReflectedY(100, 1), -5);
}

TEST(PolygonMaps, ReflectionAtALineInEveryDirection) {
    const struct {
        double x1, y1, x2, y2;   // the mirror line
        double x, y;             // the point
        double rx, ry;           // its image
    } cases[] = {
        {0, 0, 1, 1, 2, 0, 0, 2},        // rising line, point right of it
        {0, 0, 1, 1, -1, 3, 3, -1},      // rising line, point left of it
        {0, 4, 4, 0, 0, 0, 4, 4},        // falling line
        {0, 4, 4, 0, 5, 3, 1, -1},
        {0, 1, 4, 1, 2, 3, 2, -1},       // horizontal line, point above
        {0, 1, 4, 1, -3, -2, -3, 4},     // below
        {0, 0, 0, 1, 2, 5, -2, 5},       // vertical line
        {3, -1, 3, 7, 1, 2, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2 << " P " << c.x << ","
                                        << c.y);
        IllustrationLineX1 = c.x1;
        IllustrationLineY1 = c.y1;
        IllustrationLineX2 = c.x2;
        IllustrationLineY2 = c.y2;
        EXPECT_NEAR(LineReflectedX(c.x, c.y), c.rx, 1e-6);
        EXPECT_NEAR(LineReflectedY(c.x, c.y), c.ry, 1e-6);
    }
    // A vertical line is tilted by a nanometre, for good.
    EXPECT_DOUBLE_EQ(IllustrationLineX1, 3 - 1e-9);
}

// Without a graph window the plot box has no height: every y is held at 0,
// and an x far outside still gives a line into the picture.
TEST(LayerLines, CoordinatesAreHeldWithinThePlotBox) {
    ASSERT_EQ(gGraphWindow, nullptr);
    GraphObjectLayer = std::make_unique<Bitmap>(20, 20);
    Canvas& canvas = GraphObjectLayer->Canvas();
    canvas.FillSolid(0, 0, 20, 20, clWhite);
    canvas.Pen.Color = clRed;
    LayerMoveTo(-1e15L, 12);
    LayerLineTo(10, 500);
    EXPECT_EQ(canvas.Pixel(0, 0), clRed);
    EXPECT_EQ(canvas.Pixel(9, 0), clRed);
    EXPECT_EQ(canvas.Pixel(5, 12), clWhite);
    EXPECT_EQ(canvas.PenPos(), QPoint(10, 0));
    GraphObjectLayer.reset();
}

}  // namespace
}  // namespace kv
