// The figure of "Bell-shaped curve ": the special points against the
// closed forms of f(x) = b*e^(-(a*x)^2) (f'' = 0 at the inflection points,
// their height b*e^(-1/2), the extremum (0, b)), the texts in both decimal
// separators, and the curve and its marks probed on a small layer.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <memory>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/stochastics/BellCurveFigure.h"

namespace kv {
namespace {

// Index of the global style record that the picture tests overwrite in SetUp and put back in
// TearDown. PaintBellCurve has to take its pen from this record, or the colours probed on the
// layer would not be the ones set there.
constexpr std::size_t kRecord = 109;

// Replaces every dot, so an expected text may contain dots only as decimal separators.
QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

// The reference curve, kept apart from BellCurveValue so that the two can be compared. The minus
// binds to the first factor, which gives -(a*x)^2, and the sign of a drops out. It has no cut at
// |x| = 20.
double Bell(double a, double b, double x) { return b * std::exp(-(a * x) * (a * x)); }

TEST(BellCurveMath, SpecialPointsAreTheInflectionPointsAndTheExtremumOfTheCurve) {
    const struct {
        int positionA, positionB;
        double inflectionX;   // 1 / (|a| sqrt 2), by hand
        bool maximum;
    } cases[] = {
        {1, 60, 7.0710678, true},      // a = 0.1, b = 6
        {-25, 40, 0.2828427, true},    // a = -2.5, b = 4
        {8, -35, 0.8838835, false},    // a = 0.8, b = -3.5
        {80, 80, 0.0883883, true},     // both bars at their upper ends
        {-80, -80, 0.0883883, false},  // and at their lower ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.positionA);
        // A bar position is ten times its parameter: position -25 stands for a = -2.5.
        const BellCurveParameters p = BellCurveParametersOf({c.positionA, c.positionB, true});
        const double a = c.positionA / 10.0, b = c.positionB / 10.0;
        const BellCurvePoints s = BellCurveSpecialPoints(p);
        EXPECT_NEAR(static_cast<double>(s.InflectionX), c.inflectionX, 1e-6);
        // The curve's height there, and no bending: f'' by central differences.
        EXPECT_NEAR(static_cast<double>(s.InflectionY), Bell(a, b, c.inflectionX), 1e-5 * std::fabs(b));
        EXPECT_NEAR(static_cast<double>(s.InflectionY), b * std::exp(-0.5), 1e-5 * std::fabs(b));
        // The step is relative to x because the curves differ in width by a factor of 80. As |a|*x
        // is 1/sqrt 2 in each case, |a|*h is always about 7.07e-5, and rounding and truncation
        // weigh the same for wide and narrow curves.
        const double h = 1e-4 * c.inflectionX, x = c.inflectionX;
        const double second = (Bell(a, b, x + h) - 2 * Bell(a, b, x) + Bell(a, b, x - h)) / (h * h);
        // At x = 0 the second derivative is -2*a^2*b, so after dividing by this scale the bend at
        // the top has size 2. Against that, the tolerance of 1e-3 means practically straight.
        const double scale = std::fabs(b) * a * a;   // the size of f'' over the curve
        EXPECT_NEAR(second / scale, 0, 1e-3);
        // Exact comparison works because every b in the table (6, 4, -3.5, 8, -8) has an exact
        // binary form.
        EXPECT_EQ(static_cast<double>(s.ExtremumY), b);
        // The kind of extremum follows the sign of b alone: a = -2.5 with b = 4 still gives a
        // maximum.
        EXPECT_EQ(s.Maximum, c.maximum);
        // The curve is highest (lowest) at 0.
        EXPECT_EQ(static_cast<double>(BellCurveValue(p, 0)), b);
    }
}

TEST(BellCurveMath, TheCurveIsTheDensityShapeInsideTwentyAndZeroBeyond) {
    const BellCurveParameters p = BellCurveParametersOf({5, 30, false});   // a = 0.5, b = 3
    const struct {
        double x, y;
    } cases[] = {
        {0, 3}, {1, 3 * 0.7788008}, {-2, 3 * 0.3678794}, {4, 3 * 0.0183156}, {19.9, 3 * std::exp(-99.0025)},
        {20, 0}, {-20, 0}, {35, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(BellCurveValue(p, c.x)), c.y, 1e-6) << c.x;
    // Without a, the line y = b.
    const BellCurveParameters flat = BellCurveParametersOf({0, -45, false});
    // The cut at |x| = 20 does not apply to the line: -30 and 25 still give -4.5.
    for (double x : {-30.0, 0.0, 7.5, 25.0}) EXPECT_EQ(static_cast<double>(BellCurveValue(flat, x)), -4.5);
}

// The parameter is the decimal separator. Each test installs it before any text is built and
// converts its expected texts with the same character.
class BellCurveWords : public testing::TestWithParam<char16_t> {};

TEST_P(BellCurveWords, ValueLabelsShowPositionOverTenWithOneDecimal) {
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        int position;
        const char* text;
    } cases[] = {{1, "0.1"}, {60, "6.0"}, {-80, "-8.0"}, {80, "8.0"}, {0, "0.0"}, {-5, "-0.5"}};
    // Position -5 checks that the sign survives when the whole part is 0.
    for (const auto& c : cases) EXPECT_EQ(BellCurveValueText(c.position), WithSeparator(c.text, GetParam()));
}

TEST_P(BellCurveWords, TheEquationAndThePointRows) {
    test::ScopedDecimalSeparator separator(GetParam());
    struct Text {
        int x, y;
        const char* text;
    };
    // Expected rows in the order they are returned, 20 units apart, with the row at y = 60 left
    // out between equation and points. IP1 is the left point whatever the sign of a. Its height
    // for b = 6 is 6*e^(-1/2) = 3.639.
    const struct {
        const char* what;
        BellCurveSettings settings;
        std::vector<Text> texts;
    } cases[] = {
        {"start position with the points",
         {1, 60, true},
         {{20, 20, "Bell-shaped curve"},
          {20, 40, "f(x) = 6.000*e^(-(0.100*x)^2)"},
          {20, 80, "Max (0.000 / 6.000 )"},
          {20, 100, "IP1 (-7.071 / 3.639 )"},
          {20, 120, "IP2 (7.071 / 3.639 )"}}},
        {"negative a",
         {-25, 40, true},
         {{20, 20, "Bell-shaped curve"},
          {20, 40, "f(x) = 4.000*e^(-(-2.500*x)^2)"},
          {20, 80, "Max (0.000 / 4.000 )"},
          {20, 100, "IP1 (-0.283 / 2.426 )"},
          {20, 120, "IP2 (0.283 / 2.426 )"}}},
        {"negative b: a minimum",
         {8, -35, true},
         {{20, 20, "Bell-shaped curve"},
          {20, 40, "f(x) = -3.500*e^(-(0.800*x)^2)"},
          {20, 80, "Min (0.000 / -3.500 )"},
          {20, 100, "IP1 (-0.884 / -2.123 )"},
          {20, 120, "IP2 (0.884 / -2.123 )"}}},
        {"without the points", {8, -35, false}, {{20, 20, "Bell-shaped curve"}, {20, 40, "f(x) = -3.500*e^(-(0.800*x)^2)"}}},
        {"a = 0: the line, no point rows", {0, 25, true}, {{20, 20, "y = 2.500"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch for the points is passed beside the parameters. In the last case it is on,
        // yet a = 0 leaves only the equation of the line.
        const std::vector<FigureText> texts = BellCurveTexts(BellCurveParametersOf(c.settings), c.settings.Points);
        // Has to stop the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, c.texts[i].x);
            EXPECT_EQ(texts[i].y, c.texts[i].y);
            EXPECT_EQ(texts[i].text, WithSeparator(c.texts[i].text, GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, BellCurveWords, testing::Values(u'.', u','));

TEST(BellCurveLabels, EachLabelStandsBesideItsPoint) {
    const std::vector<FigureLabel> labels = BellCurveLabels(BellCurveParametersOf({1, 60, true}));
    ASSERT_EQ(labels.size(), 3u);
    // The labels are compared by index, and their order is IP2, IP1, extremum, unlike the text
    // rows, which begin with the extremum.
    const struct {
        double x, y;
        int dx, dy;
        const char* text;
    } expected[] = {
        {7.0710678, 3.63918, 10, -15, "IP2 (7.071 / 3.639 )"},
        {-7.0710678, 3.63918, 10, 0, "IP1 (-7.071 / 3.639 )"},
        {0, 6, 10, -15, "Max (0.000 / 6.000 )"},
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(labels[i].x), expected[i].x, 1e-6);
        EXPECT_NEAR(static_cast<double>(labels[i].y), expected[i].y, 1e-5);
        EXPECT_EQ(labels[i].dx, expected[i].dx);
        EXPECT_EQ(labels[i].dy, expected[i].dy);
        EXPECT_EQ(labels[i].text, QString::fromUtf8(expected[i].text));
    }
    // With a = 0 there is nothing to label, even with the points switched on.
    EXPECT_TRUE(BellCurveLabels(BellCurveParametersOf({0, 60, true})).empty());
}

// A view from -10 to 10 and -10 to 10 on a layer of 400 x 400 pixels.
class BellCurvePicture : public test::PainterStateTest {
protected:
    static constexpr TColor kCurve = clBlue;

    // The base fixture is set up first, then the global view state is given the values these tests
    // calculate with.
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        // The three entries get equal line styles and widths, so a test can tell them apart by
        // colour only.
        for (int k = 0; k < 3; ++k) {
            style.Styles[k] = 0;
            style.Bold[k] = 0;
        }
        style.Colors[0] = kCurve;
        style.Colors[2] = clGreen;
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -10;
        ViewYMax = ViewYTop = 10;
        // 20 units over 400 pixels make 0.05 units per pixel. With the origin at pixel (200, 200),
        // y = -4.5 falls on row 200 + 4.5/0.05 = 290.
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 200;
        GraphTopOffset = 0;
        PlotWidth = 400;
        // Texts are off by default, so that the pixel probes meet only the curve and its marks.
        GraphShowText = 0;
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
        layer_.SetSize(400, 400);
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        GraphItemList.reset();
        PainterStateTest::TearDown();
    }
    // Wipes the layer before painting, so a test can paint several times and each count sees the
    // last picture only.
    void Paint(const BellCurveSettings& settings) {
        layer_.Canvas().FillSolid(0, 0, layer_.Width(), layer_.Height(), clWhite);
        PaintBellCurve(layer_.Canvas(), settings);
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    // Allows one row of rounding up or down. The caller must keep y at least one row away from the
    // layer's edges.
    bool Near(int x, int y, TColor colour) {
        for (int dy = -1; dy <= 1; ++dy)
            if (At(x, y + dy) == colour) return true;
        return false;
    }
    int Count(TColor colour) {
        int n = 0;
        for (int x = 0; x < layer_.Width(); ++x)
            for (int y = 0; y < layer_.Height(); ++y)
                if (At(x, y) == colour) ++n;
        return n;
    }
    // Probes every third column, the columns where the painted curve has its samples. Between them
    // it runs in straight pieces that can leave the true curve far behind: for a = b = 8 the value
    // falls from 8 at x = 0 to about 1.9 at x = 0.15, which is some 122 rows within one step.
    void ExpectCurve(double a, double b, TColor colour) {
        int probed = 0;
        for (int column = 0; column < 400; column += 3) {
            const double x = -10 + column * 0.05;
            const int row = WorldToPlotY(Bell(a, b, x));
            // Drops rows off the layer, and also its first and last row, because Near looks one
            // row further.
            if (row < 1 || row >= layer_.Height() - 1) continue;
            ++probed;
            EXPECT_TRUE(Near(column, row, colour)) << column;
        }
        // Of the 134 columns visited more than 100 must have been compared; otherwise a curve
        // outside the view would pass without a check.
        EXPECT_GT(probed, 100);
    }

    Bitmap layer_;
    TopicGraphStyle saved_{};
};

TEST_F(BellCurvePicture, EverySampleLiesOnTheCurveOfItsParameters) {
    const struct {
        const char* what;
        BellCurveSettings settings;
    } cases[] = {
        {"start position", {1, 60, false}},
        {"narrow and low", {-25, 40, false}},
        {"opening downwards", {8, -35, false}},
        {"both bars at their upper ends", {80, 80, false}},
        {"both bars at their lower ends", {-80, -80, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(c.settings);
        // ExpectCurve relies on this step; with another one its columns would no longer be the
        // sample columns.
        EXPECT_EQ(PlotStep, 3);
        ExpectCurve(c.settings.PositionA / 10.0, c.settings.PositionB / 10.0, kCurve);
    }
}

TEST_F(BellCurvePicture, WithoutATheCurveIsTheLineYEqualsBAndNoPointIsMarked) {
    Paint({0, -45, true});
    const int row = WorldToPlotY(-4.5);
    // A step of 7 also meets columns between the samples, and the row must match exactly, as a
    // level line leaves no rounding between points.
    for (int x = 0; x < 400; x += 7) EXPECT_EQ(At(x, row), kCurve) << x;
    EXPECT_EQ(Count(clRed), 0);
}

TEST_F(BellCurvePicture, BeyondTwentyTheCurveLiesOnTheXAxis) {
    // A view from -40 to 40: the columns beyond |x| = 20 lie on the axis row.
    ViewXMin = -40;
    ViewXMax = 40;
    // 80 units over 400 pixels. The vertical scale stays at 0.05, so without the cut the curve at
    // x = 20.6 would still stand 0.086/0.05, almost two rows, above the axis.
    ViewScaleX = 0.2;
    Paint({1, 60, false});   // a = 0.1: e^(-4) * 6 = 0.11 at x = 20, which the cut drops to 0
    const int axis = WorldToPlotY(0);
    for (int column = 0; column < 400; column += 3) {
        const double x = -40 + column * 0.2;
        // Leaves out the columns around the jump at 20, where the line comes down to the axis.
        if (std::fabs(x) < 20.5) continue;
        EXPECT_EQ(At(column, axis), kCurve) << column;
    }
    // In the middle the curve is at y = 6, so the axis row must not carry its colour there. This
    // shows that the hits above come from the curve and not from the axis.
    EXPECT_NE(At(WorldToPlotX(0), axis), kCurve);
}

TEST_F(BellCurvePicture, PointsMarksTheExtremumAndBothInflectionPointsInRed) {
    Paint({8, -35, false});
    EXPECT_EQ(Count(clRed), 0);
    Paint({8, -35, true});
    const double x = 0.8838835, y = -3.5 * std::exp(-0.5);
    for (const auto& [px, py] : {std::pair{x, y}, std::pair{-x, y}, std::pair{0.0, -3.5}}) {
        SCOPED_TRACE(px);
        // The inside of the mark of radius 4 about the point, less what the
        // curve drawn over it covers.
        int red = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (At(WorldToPlotX(px) + dx, WorldToPlotY(py) + dy) == clRed) ++red;
        // 20 of the 49 pixels probed are enough, which leaves room for the curve's line across the
        // mark.
        EXPECT_GE(red, 20);
    }
    EXPECT_EQ(layer_.Canvas().Brush.Style(), BrushStyle::Clear);
}

TEST_F(BellCurvePicture, TheFirstGraphItemNamesThePenEntry) {
    *GraphItemList = QStringList{QStringLiteral("2")};
    Paint({5, 50, false});
    ExpectCurve(0.5, 5, clGreen);
    // No pixel in the colour of entry 0 may remain, so the whole curve is drawn with the chosen
    // entry.
    EXPECT_EQ(Count(kCurve), 0);
    // A first item that is no entry of the record takes entry 0.
    *GraphItemList = QStringList{QStringLiteral("x")};
    Paint({5, 50, false});
    ExpectCurve(0.5, 5, kCurve);
}

TEST_F(BellCurvePicture, TheTextsFollowTheTextSwitch) {
    auto inkIn = [this](int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (At(x, y) == clBlack) return true;
        return false;
    };
    // inkIn looks for pure black, so the font has to be set to exactly that colour.
    layer_.Canvas().Font.Color = clBlack;
    Paint({8, -35, true});   // the curve lies below, away from the text rows
    EXPECT_FALSE(inkIn(20, 18, 120, 135));
    GraphShowText = 1;
    Paint({8, -35, true});
    for (int row : {20, 40, 80, 100, 120}) EXPECT_TRUE(inkIn(20, row, 120, row + 14)) << row;
    EXPECT_FALSE(inkIn(20, 62, 120, 76));   // the row left empty
    EXPECT_EQ(layer_.Canvas().Font.Style & fsBold, 0);
}

}  // namespace
}  // namespace kv
