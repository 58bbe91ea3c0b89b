// The parameter-mode figure of "Piecewise defined functions" drawn on a small
// bitmap: each piece over the interval of its two topic points with the
// panel's parameter, the interval lines, the bound labels and the legend.
#include <gtest/gtest.h>

#include <QString>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/PiecewiseParameterState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "topics/calculus/PiecewiseFigure.h"
#include "topics/calculus/PiecewiseState.h"

namespace kv {
namespace {

// Index of the one GraphStyles record the fixture recolours, saves and restores. The painted
// pieces are expected in its colours.
constexpr std::size_t kRecord = 3;

// Fixture that puts the figure's global inputs (styles, view, parameter, formulas, points) into a
// known state, paints on a private bitmap and reads pixels back. Base SetUp runs first and base
// TearDown last, so the fixture's own changes sit inside those of the base.
class PiecewiseFigure : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // The record must be copied before the loop below overwrites it, because TearDown writes
        // this copy back.
        saved_ = GraphStyles[kRecord];
        // Three distinct colours, so that the colour of a pixel tells which piece drew it.
        const TColor colours[] = {clBlue, clRed, clGreen};
        for (std::size_t n = 0; n < 3; ++n) {
            GraphStyles[kRecord].Colors[n] = colours[n];
            GraphStyles[kRecord].Styles[n] = 0;
            GraphStyles[kRecord].Bold[n] = 0;
        }
        // 400 x 300 pixels for x in -10..10 and y in -7.5..7.5.
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -7.5;
        ViewYMax = ViewYTop = 7.5;
        // World units per pixel: 20 / 400 and 15 / 300 both give 0.05. With the origin at pixel
        // (200, 150), the point (-5, 2) lands at column 100, row 110.
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 150;
        PlotWidth = 400;
        GraphTopOffset = 0;
        LinearScaling = 1;
        GraphShowText = 0;
        // P = 2 * 0.5 + 1 = 2 at slider position 2.
        PiecewiseScale = 0.5;
        PiecewiseOffset = 1;
        // Piece 1 takes slot 0, blue, and piece 2 slot 1, red.
        Pieces({"P", "-X/2"}, {"0", "1"});
        Intervals({-8, -2, 2, 6});
        Clear();
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        GraphFormulaList.reset();
        GraphItemList.reset();
        PiecewiseLeftBounds.reset();
        PiecewiseRightBounds.reset();
        PiecewiseScale = PiecewiseOffset = 0;
        PointCount = 0;
        PainterStateTest::TearDown();
    }

    // The formulas and slots handed over; the bound lists as the window
    // fills them in the parameter mode.
    static void Pieces(const QStringList& formulas, const QStringList& items) {
        GraphFormulaList = std::make_unique<QStringList>(formulas);
        GraphItemList = std::make_unique<QStringList>(items);
        // One placeholder per formula, so each piece has an entry that painting can replace with
        // its real bound.
        PiecewiseLeftBounds = std::make_unique<QStringList>(QStringList(formulas.size(), QStringLiteral("0")));
        PiecewiseRightBounds = std::make_unique<QStringList>(QStringList(formulas.size(), QStringLiteral("0")));
    }
    // Points are numbered from 1 and read in pairs: points 1 and 2 bound piece 1, points 3 and 4
    // piece 2. All get y = 0, which the label test relies on when it works out the label row.
    static void Intervals(std::initializer_list<double> xs) {
        int k = 0;
        for (double x : xs) {
            ++k;
            PointX[static_cast<std::size_t>(k)] = x;
            PointY[static_cast<std::size_t>(k)] = 0;
        }
        PointCount = static_cast<std::uint8_t>(k);
    }
    void Clear() {
        bitmap_.Canvas().Brush.SetColor(clWhite);
        bitmap_.Canvas().FillRect(0, 0, bitmap_.Width(), bitmap_.Height());
    }
    // Clears first, so a test can paint several times without finding pixels of an earlier call.
    // Returns the painter's text, the parameter value with three decimals.
    QString Paint(int slider = 2, bool range = false, bool points = false, bool coordinates = false) {
        Clear();
        return PaintPiecewiseFunctions(bitmap_.Canvas(), {slider, range, points, coordinates, 300});
    }
    TColor At(double x, double y) { return bitmap_.Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y)); }
    // Scans the full height, so a false result means the colour is absent at that x altogether,
    // not just missing from one expected pixel.
    bool ColourInColumn(double x, TColor colour) {
        const int column = WorldToPlotX(x);
        for (int y = 0; y < bitmap_.Height(); ++y)
            if (bitmap_.Canvas().Pixel(column, y) == colour) return true;
        return false;
    }
    // The right and bottom edges are excluded. Used for text, where the exact pixels set depend on
    // the font.
    bool ColourIn(TColor colour, int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (bitmap_.Canvas().Pixel(x, y) == colour) return true;
        return false;
    }

    Bitmap bitmap_{400, 300};
    TopicGraphStyle saved_{};
};

TEST_F(PiecewiseFigure, EachPieceIsPlottedOverTheIntervalOfItsPointsWithTheParameter) {
    EXPECT_EQ(Paint(), QStringLiteral("2.000"));
    // Piece 1 is y = P = 2 on -8..-2, piece 2 is y = -x/2 on 2..6.
    EXPECT_EQ(At(-5, 2), clBlue);
    EXPECT_EQ(At(-3, 2), clBlue);
    // -x/2 at x = 4 is -2.
    EXPECT_EQ(At(4, -2), clRed);
    EXPECT_FALSE(ColourInColumn(-9, clBlue));
    EXPECT_FALSE(ColourInColumn(0, clBlue));
    EXPECT_FALSE(ColourInColumn(0, clRed));
    EXPECT_FALSE(ColourInColumn(-5, clRed));
    EXPECT_FALSE(ColourInColumn(8, clRed));
    // The bounds go back to the lists.
    EXPECT_EQ(*PiecewiseLeftBounds, (QStringList{"-8", "2"}));
    EXPECT_EQ(*PiecewiseRightBounds, (QStringList{"-2", "6"}));

    // The slider moves P: position -4 gives -4 * 0.5 + 1 = -1.
    EXPECT_EQ(Paint(-4), QStringLiteral("-1.000"));
    EXPECT_EQ(At(-5, -1), clBlue);
    // The line has moved from y = 2 to y = -1, so its old place must be empty.
    EXPECT_NE(At(-5, 2), clBlue);
}

TEST_F(PiecewiseFigure, IntervalsDecideWhereAPieceShows) {
    // Each case probes piece 1 at its constant height 2, and piece 2 at x = 0, where -x/2 is 0. In
    // the last case the ends -2 and -8 are not swapped: piece 1 vanishes while piece 2 still shows
    // over -4..6.
    const struct {
        const char* what;
        std::initializer_list<double> points;
        bool blueAtMinus5, blueAt0, redAt0;
    } cases[] = {
        {"apart", {-8, -2, 2, 6}, true, false, false},
        {"overlapping: both over the overlap", {-8, 4, -4, 6}, true, true, true},
        {"the right end left of the left one: nothing of that piece", {-2, -8, -4, 6}, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Intervals(c.points);
        Paint();
        EXPECT_EQ(At(-5, 2) == clBlue, c.blueAtMinus5);
        EXPECT_EQ(At(0, 2) == clBlue, c.blueAt0);
        EXPECT_EQ(At(0, 0) == clRed, c.redAt0);
    }
}

TEST_F(PiecewiseFigure, AValueThatFailsLeavesAGap) {
    // The root fails for the negative half of -4..4. The rest must still be drawn, through (1, 1)
    // and (2.25, 1.5).
    Pieces({"SQRT(X)"}, {"0"});
    Intervals({-4, 4});
    Paint();
    EXPECT_FALSE(ColourInColumn(-2, clBlue));
    EXPECT_FALSE(ColourInColumn(-0.5, clBlue));
    EXPECT_EQ(At(1, 1), clBlue);
    EXPECT_EQ(At(2.25, 1.5), clBlue);
}

TEST_F(PiecewiseFigure, RangeLinesLabelsAndLegendFollowTheirSwitches) {
    // The right bound of piece 1 and the left bound of piece 2, at columns 160 and 240.
    const int column = WorldToPlotX(-2), column3 = WorldToPlotX(2);
    Paint(2, true);
    // Row 50 is y = 5, far from the piece itself at y = 2, so blue here can come only from the
    // interval line.
    EXPECT_EQ(bitmap_.Canvas().Pixel(column, 50), clBlue);    // in the colour of its piece
    EXPECT_EQ(bitmap_.Canvas().Pixel(column, 290), clBlue);
    EXPECT_EQ(bitmap_.Canvas().Pixel(column3, 50), clRed);
    Paint(2, false);
    EXPECT_EQ(bitmap_.Canvas().Pixel(column, 50), clWhite);

    // Labels: B1 beside point 1, B2 fifteen pixels lower than its point.
    const int b1x = WorldToPlotX(-8) + 15, b2x = WorldToPlotX(-2) + 15, row = WorldToPlotY(0) - 5;
    Paint(2, false, true);
    EXPECT_TRUE(ColourIn(clBlack, b1x, row, b1x + 18, row + 12));
    EXPECT_TRUE(ColourIn(clBlack, b2x, row + 15, b2x + 18, row + 27));
    EXPECT_FALSE(ColourIn(clBlack, b2x, row, b2x + 18, row + 12));
    // The strip right of "B1" stays empty until coordinates are switched on. It ends at column
    // 145, before B2 starts at 175.
    EXPECT_FALSE(ColourIn(clBlack, b1x + 30, row, b1x + 90, row + 12));
    Paint(2, false, true, true);
    EXPECT_TRUE(ColourIn(clBlack, b1x + 30, row, b1x + 90, row + 12));   // "B1  -8.000"
    // Coordinates without the points switch draw no label at all.
    Paint(2, false, false, true);
    EXPECT_FALSE(ColourIn(clBlack, b1x, row, b1x + 90, row + 12));

    // The legend, one line a piece in the piece's colour, only with the texts shown.
    Paint();
    // Piece 1 itself runs at row 110, well below this area, so blue found here would belong to the
    // legend.
    EXPECT_FALSE(ColourIn(clBlue, 20, 10, 200, 40));
    GraphShowText = 1;
    Paint();
    EXPECT_EQ(bitmap_.Canvas().Pixel(30, 18), clBlue);
    EXPECT_EQ(bitmap_.Canvas().Pixel(30, 33), clRed);
    EXPECT_TRUE(ColourIn(clBlue, 50, 12, 150, 26));   // "f1(x) = (2)"
    EXPECT_TRUE(ColourIn(clRed, 50, 27, 150, 41));    // "f2(x) = -X/2"
    // The pieces are drawn as without the legend, and the figure ends with the black pen.
    EXPECT_EQ(At(-5, 2), clBlue);
    // Later drawing on the same canvas would otherwise inherit the colour of the last piece.
    EXPECT_EQ(bitmap_.Canvas().Pen.Color, clBlack);
}

TEST(PiecewiseWorkingFormula, PiAndTheParameterBecomeNumbers) {
    // The parentheses keep a negative value valid after an operator: -P with P = -1.5 becomes
    // -(-1.5). The third case checks that the P of PI is not taken for the parameter.
    const struct {
        const char* formula;
        long double p;
        const char* expected;
    } cases[] = {
        {"P*X", 2, "(2)*X"},
        {"-P*X^2/10", -1.5L, "-(-1.5)*X^2/10"},
        {"X-PI*P", 0.25L, "X-(3.14159265358979)*(0.25)"},
        {"P+P", 1e20L, "(0)+(0)"},   // a parameter shown with an exponent counts as 0
        {"SIN(X)", 3, "SIN(X)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(PiecewiseWorkingFormula(QString::fromLatin1(c.formula), c.p), QString::fromLatin1(c.expected));
    }
}

TEST(PiecewiseParameterValue, IsTheSliderTimesTheStepPlusTheStart) {
    PiecewiseScale = 0.1;
    PiecewiseOffset = -5;
    EXPECT_NEAR(static_cast<double>(PiecewiseParameter(0)), -5.0, 1e-12);
    // 37 * 0.1 - 5 = -1.3. The comparison has a tolerance because 0.1 has no exact binary form.
    EXPECT_NEAR(static_cast<double>(PiecewiseParameter(37)), -1.3, 1e-12);
    EXPECT_NEAR(static_cast<double>(PiecewiseParameter(-20)), -7.0, 1e-12);
    // This test has no fixture to tidy up after it, so it resets the shared globals itself.
    PiecewiseScale = PiecewiseOffset = 0;
}

}  // namespace
}  // namespace kv
