// The sine and cosine curves of the parameter topic: the value labels and
// result lines in both decimal separators, and the curves probed on a small
// layer against y = a*sin(b*x+c)+d worked out apart from the painter.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/calculus/SineCosineCurves.h"

namespace kv {
namespace {

// Checks the sine and cosine topic in two ways. The text tests pass slider positions, which are
// hundredths of the parameters a, b, c and d, and compare the resulting strings under a point and
// a comma as decimal separator. The picture tests paint on a bitmap in memory and look for the
// curve colours at the rows that the formula, computed here, gives through WorldToPlotY. The
// painter reads its view, styles and text switch from globals, so these have to be set before each
// painting; the style record is put back afterwards.
constexpr std::size_t kRecord = 80;

// Replaces every point, so an expected text may use points only as decimal separators: "[
// -2.00;2.00]" becomes "[ -2,00;2,00]", with the semicolon still between the bounds.
QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

class SineCosineTexts : public testing::TestWithParam<char16_t> {};

// The small values check that sign and leading zeros survive the division: -1 gives -0.01 and 5
// gives 0.05.
TEST_P(SineCosineTexts, ValueLabelsShowPositionOverAHundredWithTwoDecimals) {
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        char16_t letter;
        int position;
        const char* text;
    } cases[] = {
        {u'a', 200, "a = 2.00"}, {u'b', -1, "b = -0.01"}, {u'c', 1000, "c = 10.00"},
        {u'd', 0, "d = 0.00"},   {u'a', -735, "a = -7.35"}, {u'b', 5, "b = 0.05"},
    };
    for (const auto& c : cases) EXPECT_EQ(SineCosineValueText(c.letter, c.position), WithSeparator(c.text, GetParam()));
}

TEST_P(SineCosineTexts, ResultLinesFollowTheParametersAndTheLayout) {
    test::ScopedDecimalSeparator separator(GetParam());
    struct Line {
        int y;
        const char* text;
    };
    const struct {
        const char* what;
        SineCosineSettings settings;
        // The first flag picks the curve whose lines are built, the second says that both are
        // shown. Both adds a heading, which moves the lines below it down by 20, and starts the
        // cosine at 300 instead of 20.
        bool cosine, both;
        std::vector<Line> lines;
    } cases[] = {
        {"start position, sine alone",
         {200, 200, 0, 0, SineCosineChoice::Sine},
         false,
         false,
         {{20, "Y = a*sin(b*x+c)+d"},
          {40, "Y = 2.00*SIN(2.00*X+0.00)+0.00"},
          {60, "Value range [ -2.00;2.00]"},
          {80, "Period (gradient) = 180.00 °"},
          {100, "Period (radian) = 3.14 = 1.00*PI"}}},
        {"negative amplitude: the larger bound first; negative phase and shift",
         {-150, 50, -25, -100, SineCosineChoice::Cosine},
         true,
         false,
         {{20, "Y = a*cos(b*x+c)+d"},
          {40, "Y = -1.50*COS(0.50*X-0.25)-1.00"},
          {60, "Value range [ 0.50;-2.50]"},
          {80, "Period (gradient) = 720.00 °"},
          {100, "Period (radian) = 12.57 = 4.00*PI"}}},
        {"negative factor of x",
         {100, -400, 300, 250, SineCosineChoice::Sine},
         false,
         false,
         {{20, "Y = a*sin(b*x+c)+d"},
          {40, "Y = 1.00*SIN(-4.00*X+3.00)+2.50"},
          {60, "Value range [ 1.50;3.50]"},
          {80, "Period (gradient) = -90.00 °"},
          {100, "Period (radian) = -1.57 = -0.50*PI"}}},
        {"both curves: the sine under its heading at the top",
         {300, 100, 0, 0, SineCosineChoice::Both},
         false,
         true,
         {{20, "Sine:"},
          {40, "Y = a*sin(b*x+c)+d"},
          {60, "Y = 3.00*SIN(1.00*X+0.00)+0.00"},
          {80, "Value range [ -3.00;3.00]"},
          {100, "Period (gradient) = 360.00 °"},
          {120, "Period (radian) = 6.28 = 2.00*PI"}}},
        {"both curves: the cosine under its heading further down",
         {300, 100, 0, 0, SineCosineChoice::Both},
         true,
         true,
         {{300, "Cosine:"},
          {320, "Y = a*cos(b*x+c)+d"},
          {340, "Y = 3.00*COS(1.00*X+0.00)+0.00"},
          {360, "Value range [ -3.00;3.00]"},
          {380, "Period (gradient) = 360.00 °"},
          {400, "Period (radian) = 6.28 = 2.00*PI"}}},
        {"b = 0: no value range and no period",
         {200, 0, 157, -30, SineCosineChoice::Sine},
         false,
         false,
         {{20, "Y = a*sin(b*x+c)+d"}, {40, "Y = 2.00*SIN(0.00*X+1.57)-0.30"}}},
        {"b = 0 with both curves keeps the heading",
         {200, 0, 0, 0, SineCosineChoice::Both},
         true,
         true,
         {{300, "Cosine:"}, {320, "Y = a*cos(b*x+c)+d"}, {340, "Y = 2.00*COS(0.00*X+0.00)+0.00"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureTextLine> lines =
            SineCosineTextLines(SineCosineParametersOf(c.settings), c.cosine, c.both);
        // Has to stop the test on a difference, as the loop below uses one index for both lists.
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].y, c.lines[i].y);
            EXPECT_EQ(lines[i].text, WithSeparator(c.lines[i].text, GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, SineCosineTexts, testing::Values(u'.', u','));

// A view from -10 to 10 and -5 to 5 on a layer of 400 x 200 pixels.
class SineCosinePicture : public test::PainterStateTest {
protected:
    static constexpr TColor kSine = clGreen, kCosine = clBlue;

    // The base class goes first, so that the values set here hold. The style record is saved
    // before it is overwritten, because GraphStyles outlives the test.
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.Colors[0] = kSine;
        style.Colors[1] = kCosine;
        style.Styles[0] = style.Styles[1] = 0;
        style.Bold[0] = style.Bold[1] = 0;
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -5;
        ViewYMax = ViewYTop = 5;
        // World units per pixel: 20/400 across and 10/200 down, both 0.05. The origin below
        // follows from it, 10/0.05 = 200 columns from the left and 5/0.05 = 100 rows from the top.
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 100;
        GraphTopOffset = 5;
        PlotWidth = 400;
        layer_.SetSize(410, 215);
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        PainterStateTest::TearDown();
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    // Whether the colour lies within a pixel of (x, y) in the column.
    bool Near(int x, int y, TColor colour) {
        // One row of tolerance either way allows for a painted row that is rounded differently
        // from the one computed by the test.
        for (int dy = -1; dy <= 1; ++dy)
            if (At(x, y + dy) == colour) return true;
        return false;
    }

    Bitmap layer_;
    TopicGraphStyle saved_{};
};

TEST_F(SineCosinePicture, EverySampleLiesOnTheCurveOfItsParameters) {
    const struct {
        const char* what;
        SineCosineSettings settings;
    } cases[] = {
        {"start position", {200, 200, 0, 0, SineCosineChoice::Sine}},
        {"flat and shifted down", {-75, 35, 120, -210, SineCosineChoice::Sine}},
        {"cosine, steep", {450, -300, -80, 40, SineCosineChoice::Cosine}},
        {"both", {120, 60, 50, 100, SineCosineChoice::Both}},
    };
    // All the curves stay inside the view from -5 to 5, so their rows can be probed; the steepest
    // reaches 4.50+0.40 = 4.90.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Wiped for each case, or the curve of the case before would still be found. The texts are
        // switched off because they use the curve colours too.
        layer_.Canvas().FillSolid(0, 0, layer_.Width(), layer_.Height(), clWhite);
        GraphShowText = 0;
        PaintSineCosineCurves(layer_.Canvas(), c.settings);
        // The loop below advances by the same 3 columns, so it probes the columns where the
        // painter computed a value and not the lines joining them.
        EXPECT_EQ(PlotStep, 3);
        const double a = c.settings.PositionA / 100.0, b = c.settings.PositionB / 100.0,
                     ph = c.settings.PositionC / 100.0, d = c.settings.PositionD / 100.0;
        const bool sine = c.settings.Choice != SineCosineChoice::Cosine;
        const bool cosine = c.settings.Choice != SineCosineChoice::Sine;
        for (int column = 0; column < 400; column += 3) {
            const double x = -10 + column * 0.05;
            const int sineRow = WorldToPlotY(a * std::sin(b * x + ph) + d);
            const int cosineRow = WorldToPlotY(a * std::cos(b * x + ph) + d);
            // A curve not chosen leaves no trace where it would run.
            if (std::abs(cosineRow - sineRow) > 3) {
                // The rows are at least 4 apart here, so the two probes of 3 rows each cannot
                // overlap and each colour can be judged by itself.
                EXPECT_EQ(Near(column, sineRow, kSine), sine) << column;
                EXPECT_EQ(Near(column, cosineRow, kCosine), cosine) << column;
            } else {
                // Where the curves cross, either may lie on top.
                EXPECT_TRUE((sine && Near(column, sineRow, kSine)) || (cosine && Near(column, sineRow, kCosine)))
                    << column;
            }
        }
    }
}

TEST_F(SineCosinePicture, WithoutAFactorOfXTheCurveIsAHorizontalLine) {
    // y = 2*sin(pi/2) - 1 = 1 all along the plot.
    GraphShowText = 0;
    PaintSineCosineCurves(layer_.Canvas(), {200, 0, 157, -100, SineCosineChoice::Sine});
    // Uses 1.57, the phase that position 157 stands for, rather than an exact pi/2, and is then
    // matched without tolerance.
    const int row = WorldToPlotY(2 * std::sin(1.57) - 1);
    // Steps of 7 also meet columns between the samples, so the joining lines are checked as well.
    for (int x = 0; x < 400; x += 7) EXPECT_EQ(At(x, row), kSine) << x;
}

TEST_F(SineCosinePicture, ARowThatCannotBeComputedKeepsThePreviousOne) {
    // Without a vertical scale no row can be computed: the curve stays on
    // the row it started from instead of jumping to an arbitrary one.
    ViewScaleY = 0;
    GraphShowText = 0;
    PaintSineCosineCurves(layer_.Canvas(), {200, 200, 0, 0, SineCosineChoice::Sine});
    // The row the curve starts from is 0, the top of the layer. The scale needs no resetting here,
    // as SetUp assigns it for each test.
    for (int x = 0; x < 400; x += 9) EXPECT_EQ(At(x, 0), kSine) << x;
    for (int y = 1; y < layer_.Height(); y += 5) EXPECT_NE(At(200, y), kSine) << y;
}

TEST_F(SineCosinePicture, ResultTextsFollowTheTextSwitchInTheCurvesColours) {
    // The curves lie low, away from the text rows at the top.
    const SineCosineSettings settings{50, 100, 0, -400, SineCosineChoice::Sine};
    auto colourIn = [this](TColor colour, int y1, int y2) {
        for (int x = 20; x < 200; ++x)
            for (int y = y1; y < y2; ++y)
                if (At(x, y) == colour) return true;
        return false;
    };
    // The painting without texts has to come first: the layer is not wiped in between, and texts
    // already drawn would still be found. The curve itself lies between -4.50 and -3.50, at least
    // 70 rows below the origin and clear of the rows searched.
    GraphShowText = 0;
    PaintSineCosineCurves(layer_.Canvas(), settings);
    EXPECT_FALSE(colourIn(kSine, 18, 115));
    GraphShowText = 1;
    PaintSineCosineCurves(layer_.Canvas(), settings);
    EXPECT_TRUE(colourIn(kSine, 18, 35));    // the form
    EXPECT_TRUE(colourIn(kSine, 98, 115));   // the period in radians
    // The texts are drawn in the curve colour, but the painter must leave the font black and not
    // bold for whatever is written next.
    EXPECT_EQ(layer_.Canvas().Font.Color, clBlack);
    EXPECT_EQ(layer_.Canvas().Font.Style & fsBold, 0);
}

}  // namespace
}  // namespace kv
