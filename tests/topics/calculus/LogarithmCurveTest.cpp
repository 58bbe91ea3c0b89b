// The curve of "Logarithmic functions": its value labels and texts in both
// decimal separators, and the curve probed on a small layer against
// y = ln(b*x)/ln(a) + c worked out apart from the painter, with the gaps
// where b*x is not positive.
#include <gtest/gtest.h>

#include <cmath>

#include "core/settings/GraphStyles.h"
#include "graph2d/painters/PainterTestState.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/calculus/LogarithmCurve.h"

namespace kv {
namespace {

constexpr std::size_t kRecord = 81;

QString WithSeparator(const char* text, char16_t separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

class LogarithmLabels : public testing::TestWithParam<char16_t> {};

TEST_P(LogarithmLabels, ValueLabelsShowPositionOverAHundredWithTwoDecimals) {
    test::ScopedDecimalSeparator separator(GetParam());
    const struct {
        int position;
        const char* text;
    } cases[] = {{20, "0.20"}, {1, "0.01"}, {1000, "10.00"}, {-50, "-0.50"}, {0, "0.00"}, {-5, "-0.05"}};
    for (const auto& c : cases) EXPECT_EQ(LogarithmValueText(c.position), WithSeparator(c.text, GetParam()));
}

TEST_P(LogarithmLabels, TheEquationWithItsBaseSetLowerAndTheDefinitionRange) {
    test::ScopedDecimalSeparator separator(GetParam());
    struct Text {
        int x, y;
        const char* text;
    };
    const struct {
        const char* what;
        LogarithmSettings settings;
        std::vector<Text> texts;
    } cases[] = {
        {"start position",
         {20, 10, 10},
         {{20, 20, "Y = log"}, {62, 28, "0.20"}, {90, 20, "(0.10*X)+0.10"}, {20, 50, "Definition range: X > 0"}}},
        {"negative factor and summand",
         {250, -35, -125},
         {{20, 20, "Y = log"}, {62, 28, "2.50"}, {90, 20, "(-0.35*X)-1.25"}, {20, 50, "Definition range: X < 0"}}},
        {"every bar at its upper end",
         {1000, 50, 500},
         {{20, 20, "Y = log"}, {62, 28, "10.00"}, {90, 20, "(0.50*X)+5.00"}, {20, 50, "Definition range: X > 0"}}},
        {"summand 0 keeps its plus",
         {300, -50, 0},
         {{20, 20, "Y = log"}, {62, 28, "3.00"}, {90, 20, "(-0.50*X)+0.00"}, {20, 50, "Definition range: X < 0"}}},
        {"base 1", {100, 20, 0}, {{20, 20, "Function not defined "}}},
        {"no factor of x", {20, 0, -500}, {{20, 20, "Function not defined "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<FigureText> texts = LogarithmTexts(LogarithmParametersOf(c.settings));
        ASSERT_EQ(texts.size(), c.texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].x, c.texts[i].x);
            EXPECT_EQ(texts[i].y, c.texts[i].y);
            EXPECT_EQ(texts[i].text, WithSeparator(c.texts[i].text, GetParam()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, LogarithmLabels, testing::Values(u'.', u','));

// A view from -10 to 10 and -5 to 5 on a layer of 400 x 200 pixels: the
// y axis at column 200.
class LogarithmPicture : public test::PainterStateTest {
protected:
    static constexpr TColor kCurve = clGreen;

    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles[kRecord];
        TopicGraphStyle& style = GraphStyles[kRecord];
        style.Colors[0] = kCurve;
        style.Styles[0] = 0;
        style.Bold[0] = 0;
        ViewXMin = -10;
        ViewXMax = 10;
        ViewYMin = -5;
        ViewYMax = ViewYTop = 5;
        ViewScaleX = ViewScaleY = 0.05;
        ViewOriginX = 200;
        ViewOriginY = 100;
        GraphTopOffset = 5;
        PlotWidth = 400;
        GraphShowText = 0;
        layer_.SetSize(410, 215);
    }
    void TearDown() override {
        GraphStyles[kRecord] = saved_;
        PainterStateTest::TearDown();
    }
    void Paint(const LogarithmSettings& settings) {
        layer_.Canvas().FillSolid(0, 0, layer_.Width(), layer_.Height(), clWhite);
        PaintLogarithmCurve(layer_.Canvas(), settings);
    }
    TColor At(int x, int y) { return layer_.Canvas().Pixel(x, y); }
    // Whether the curve's colour lies within a pixel of (x, y) in the column.
    bool Near(int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            if (At(x, y + dy) == kCurve) return true;
        return false;
    }
    bool CurveInColumns(int from, int to) {
        for (int x = from; x <= to; ++x)
            for (int y = 0; y < layer_.Height(); ++y)
                if (At(x, y) == kCurve) return true;
        return false;
    }

    Bitmap layer_;
    TopicGraphStyle saved_{};
};

TEST_F(LogarithmPicture, EverySampleLiesOnTheCurveAndNothingWhereBxIsNotPositive) {
    const struct {
        const char* what;
        LogarithmSettings settings;
    } cases[] = {
        {"start position: base below 1", {20, 10, 10}},
        {"base 2.5, negative factor", {250, -35, -125}},
        {"base 10, steep factor, shifted down", {1000, 50, -300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(c.settings);
        EXPECT_EQ(PlotStep, 3);
        const double a = c.settings.PositionA / 100.0, b = c.settings.PositionB / 100.0,
                     s = c.settings.PositionC / 100.0;
        int probed = 0;
        for (int column = 0; column < 400; column += 3) {
            const double x = -10 + column * 0.05;
            if (!(b * x > 0)) continue;
            const int row = WorldToPlotY(std::log(b * x) / std::log(a) + s);
            if (row < 1 || row >= layer_.Height() - 1) continue;
            // The curve's first sample right of the axis is a move, no dot.
            if (std::abs(column - 200) <= 3) continue;
            ++probed;
            EXPECT_TRUE(Near(column, row)) << column;
        }
        EXPECT_GT(probed, 40);
        // The other side of the y axis stays empty.
        if (b > 0) EXPECT_FALSE(CurveInColumns(0, 199));
        else EXPECT_FALSE(CurveInColumns(201, 409));
    }
}

TEST_F(LogarithmPicture, RightOfTheAxisTheCurveStartsAfreshWithoutALineFromTheOldHeight) {
    // The last column left of the axis is 198 (x = -0.1), the first right of
    // it 201 (x = 0.05): a line from the height kept on the left would cross
    // columns 199 and 200.
    Paint({300, 40, 200});
    EXPECT_FALSE(CurveInColumns(0, 200));
    EXPECT_TRUE(CurveInColumns(201, 240));
}

TEST_F(LogarithmPicture, BaseOneOrNoFactorDrawsNothingAndSaysSo) {
    for (const LogarithmSettings settings : {LogarithmSettings{100, 20, 0}, LogarithmSettings{20, 0, -500}}) {
        Paint(settings);
        EXPECT_FALSE(CurveInColumns(0, 409));
    }
}

TEST_F(LogarithmPicture, SlidersAtTheirEndsGiveTheCurveInTheViewAndNoStrayLines) {
    const struct {
        const char* what;
        LogarithmSettings settings;
    } cases[] = {
        {"smallest base, largest factor, largest summand", {1, 50, 500}},
        {"largest base, smallest factor, smallest summand", {1000, -50, -500}},
        {"smallest base, smallest factor, smallest summand", {1, -50, -500}},
        {"largest base, largest factor, largest summand", {1000, 50, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(c.settings);
        const double a = c.settings.PositionA / 100.0, b = c.settings.PositionB / 100.0,
                     s = c.settings.PositionC / 100.0;
        int probed = 0;
        for (int column = 0; column < 400; column += 3) {
            const double x = -10 + column * 0.05;
            if (!(b * x > 0) || std::abs(column - 200) <= 3) continue;
            const int row = WorldToPlotY(std::log(b * x) / std::log(a) + s);
            if (row < 1 || row >= layer_.Height() - 1) continue;
            ++probed;
            EXPECT_TRUE(Near(column, row)) << column;
        }
        EXPECT_GT(probed, 0);
        if (b > 0) EXPECT_FALSE(CurveInColumns(0, 199));
        else EXPECT_FALSE(CurveInColumns(201, 409));
    }
}

TEST_F(LogarithmPicture, AColumnWhoseRowCannotBeComputedIsLeftOut) {
    // Without a vertical scale no row can be computed: no column is drawn,
    // not even at a row kept from before.
    ViewScaleY = 0;
    Paint({20, 10, 10});
    EXPECT_FALSE(CurveInColumns(0, 409));
}

TEST_F(LogarithmPicture, TheTextsFollowTheTextSwitchInBoldAndTheBoldIsTakenOffAfter) {
    auto inkIn = [this](int x1, int y1, int x2, int y2) {
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                if (At(x, y) != clWhite && At(x, y) != kCurve) return true;
        return false;
    };
    layer_.Canvas().Font.Color = clBlack;
    Paint({20, -10, 10});   // the curve lies left, the texts too: b < 0 keeps the top right empty
    EXPECT_FALSE(inkIn(20, 18, 60, 35));
    GraphShowText = 1;
    Paint({20, 10, 10});
    EXPECT_TRUE(inkIn(20, 18, 60, 35));   // "Y = log"
    EXPECT_TRUE(inkIn(62, 28, 88, 44));   // the base
    EXPECT_TRUE(inkIn(20, 50, 150, 64));  // the definition range
    EXPECT_EQ(layer_.Canvas().Font.Style & fsBold, 0);
}

}  // namespace
}  // namespace kv
