/*
 * Checks the legend lines that AddCalculusMethodLegend appends for six kinds of values: zeros,
 * integrals, integration methods, Fourier, harmonic synthesis and Taylor series. A test fills a
 * values struct, sets the global graph state the legend depends on, such as GraphStyles,
 * GraphFormulaListMode or GraphMode, and compares the flattened result of Lines with the expected
 * rows. The last test takes the longer way: it fills the controls of a real window, reads the
 * values through the topic record and paints the legend into a bitmap. As the styles are global,
 * the fixture saves them and puts them back.
 */
#include <gtest/gtest.h>

#include "platform/ui/MaskEdit.h"

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "topics/calculus/CalculusMethodLegends.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Make.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/RootFindingWindow.h"

namespace kv {

// Stands outside the unnamed namespace below; declared inside it, the name would mean a different
// object and would not link to the topic's record.
extern const GraphTopicRecord kZerosTopic;

namespace {

// The legend values the topic's reader takes of its window now.
template <class Values>
Values ReadLegend(const GraphTopicRecord& record) {
    return CurrentLegendTopics().Topics.Get<Values>(record);
}

// One legend line as the tests compare it.
struct Line {
    // Row in the legend, not the index in the vector: the Taylor legend goes from row 1 straight
    // to row 3.
    int line;
    QString text;
    TColor colour;   // of the key and the text; clBlack for a value line
    // Compares row, text and colour together, so that comparing two vectors also checks the order
    // of the lines.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Line;
// without it a failed comparison would not show the line in readable form.
void PrintTo(const Line& l, std::ostream* os) {
    *os << "line " << l.line << " \"" << l.text.toStdString() << "\" colour " << l.colour;
}

class CalculusMethodLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // Copied after the base set-up and before the colours below are written, so that TearDown
        // can undo whatever a test does to the records.
        saved_ = GraphStyles;
        // Distinct colours per slot let an expected line show which record and slot its key came
        // from: clNavy means record 14, clRed and clBlue the two slots of record 41.
        GraphStyles[14].Colors[0] = clNavy;
        GraphStyles[41].Colors[0] = clRed;
        GraphStyles[41].Colors[1] = clBlue;
        GraphStyles[41].Styles[0] = 1;   // dashed, not used by the key
        GraphItemList = std::make_unique<QStringList>(QStringList{"0"});
    }
    void TearDown() override {
        // Most tests here open no window, hence the null checks.
        if (gRootFindingWindow) gRootFindingWindow->Free();
        if (gIntegralsWindow) gIntegralsWindow->Free();
        GraphStyles = saved_;
        PainterStateTest::TearDown();
    }
    // The lines of the blocks, with the colour each is written in.
    template <class Values>
    static std::vector<Line> Lines(const Values& values) {
        std::vector<LegendItem> items;
        AddCalculusMethodLegend(items, values);
        std::vector<Line> lines;
        for (const LegendItem& item : items) {
            // A colour set on the item itself wins over the style record; an item with neither,
            // its Record being negative, counts as black. A line keyed by record 14, slot 0
            // therefore yields clNavy.
            TColor colour = clBlack;
            if (item.KeyColour) colour = *item.KeyColour;
            else if (item.Record >= 0) colour = GraphStyles[item.Record].Colors[item.Slot];
            lines.push_back({item.Line, item.Text, colour});
        }
        return lines;
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(CalculusMethodLegendsTest, ZerosNameTheMarkedMethodsInTheirColours) {
    ZerosLegendValues v;
    v.From = QStringLiteral("-2"), v.To = QStringLiteral("3.5"), v.Formula = QStringLiteral("X^2-2");
    // The indexes choose both name and colour: 0 gives the Newton method in purple, 4 the Brent
    // method in black.
    v.LeftMethod = 0, v.RightMethod = 4;
    struct Case {
        bool left, right;
        std::vector<Line> marks;
    };
    // The marks close up: with the left one hidden, the Brent method moves from row 3 to row 2.
    const Case cases[] = {
        {true, true, {{2, "Newton method", clPurple}, {3, "Brent method", clBlack}}},
        {false, true, {{2, "Brent method", clBlack}}},
        {true, false, {{2, "Newton method", clPurple}}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << c.right);
        v.ShowLeft = c.left, v.ShowRight = c.right;
        std::vector<Line> expected{{0, "Analysis range : -2 <= x <= 3.5", clBlack}, {1, "f(x) = X^2-2", clNavy}};
        expected.insert(expected.end(), c.marks.begin(), c.marks.end());
        EXPECT_EQ(Lines(v), expected);
    }
    // A method index outside the list writes nothing.
    v.LeftMethod = 7;
    // With the right mark hidden too, just the range and the function remain.
    v.ShowRight = false;
    EXPECT_EQ(Lines(v).size(), 2u);
}

TEST_F(CalculusMethodLegendsTest, IntegralsByPageAndFormulaListMode) {
    IntegralsLegendValues v;
    v.Page = 1;
    v.From = QStringLiteral("0"), v.To = QStringLiteral("3.14");
    v.Upper = QStringLiteral("SIN(X)"), v.Lower = QStringLiteral("X/4");
    // List mode 1 numbers the two functions f1 and f2; mode 0 below writes a lone formula as plain
    // f(x).
    GraphFormulaListMode = 1;
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Integration range : 0 <= x <= 3.14", clBlack},
                                           {1, "f1(x) = SIN(X)", clRed},
                                           {2, "f2(x) = X/4", clBlue}}));
    GraphFormulaListMode = 0;
    v.Lower.clear();
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Integration range : 0 <= x <= 3.14", clBlack},
                                           {1, "f(x) = SIN(X)", clRed}}));
    // The lower function alone moves up to row 1 but keeps its own colour, slot 1 of record 41.
    v.Upper.clear();
    v.Lower = QStringLiteral("X/4");
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Integration range : 0 <= x <= 3.14", clBlack},
                                           {1, "f(x) = X/4", clBlue}}));
    // The polar page keys its curve in the parametric topic's record.
    GraphStyles[2].Colors[1] = clGreen;
    GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1"});
    v.Page = 2;
    v.PolarFrom = QStringLiteral("0"), v.PolarTo = QStringLiteral("6.28");
    v.Polar = QStringLiteral("1+COS(K)");
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Integration range : 0 <= w <= 6.28", clBlack},
                                           {1, "r = f(w) = 1+COS(K)", clGreen}}));
    // Only without a topic mode.
    GraphMode = 72;
    // The values are still filled in, so the empty result comes from GraphMode alone.
    EXPECT_TRUE(Lines(v).empty());
}

TEST_F(CalculusMethodLegendsTest, IntegrationMethodsAndFourier) {
    // The method's name is keyed by a fill colour, the function below it by record 49, so the two
    // come from different tables.
    FillColours[35] = clOlive;
    GraphStyles[49].Colors[0] = clTeal;
    GraphStyles[11].Colors[0] = clMaroon;
    GraphStyles[11].Colors[1] = clFuchsia;
    IntegrationMethodsLegendValues v;
    v.Method = 1;
    v.Formula = QStringLiteral("X^2");
    v.From = QStringLiteral("1"), v.To = QStringLiteral("2");
    v.Steps = 12;
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Trapezoidal method", clOlive},
                                           {1, "f(x) = X^2", clTeal},
                                           {2, "Integration range : 1 <= x <= 2", clBlack},
                                           {3, "Step count : 12", clBlack}}));
    // Checking drops the method, range and step count, and the function moves from row 1 to row 0.
    v.Checking = true;
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "f(x) = X^2", clTeal}}));

    FourierLegendValues f;
    f.Formula = QStringLiteral("SGN(SIN(X))");
    f.Abscissas = QStringLiteral("64");
    EXPECT_TRUE(Lines(f).empty());   // not the harmonic analysis
    f.Analysis = true;
    GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1"});
    EXPECT_EQ(Lines(f), (std::vector<Line>{{0, "Function", clMaroon},
                                           {1, "f(x) = SGN(SIN(X))", clFuchsia},
                                           {2, "Count of abscissas  = 64", clBlack}}));
}

TEST_F(CalculusMethodLegendsTest, HarmonicSynthesisNamesTheStepsOfItsSingleFunctions) {
    HarmonicLegendValues v;
    v.Formula = QStringLiteral("SIN(K*X)/K");
    v.From = QStringLiteral("1"), v.To = QStringLiteral("10");
    // These two rows open the legend in every display mode tried below.
    const std::vector<Line> head{{0, "f(x,k) = SIN(K*X)/K", clBlack}, {1, "Summation range 1 to 10", clBlack}};
    auto step = [](int line, int n, TColor colour) {
        return Line{line, QStringLiteral("Complete function after execution of step ") + QString::number(n), colour};
    };
    // Seven single functions: the steps count down from 10; lines 6 to 8 fuchsia.
    v.Display = 2;
    v.Count = 7;
    std::vector<Line> expected = head;
    const TColor colours[] = {clBlack, clBlue, clGreen, clPurple, clFuchsia, clFuchsia, clFuchsia};
    // Row and step add up to 12: row 2 names step 10 and row 8 names step 4, which makes seven
    // rows.
    for (int line = 2; line <= 8; ++line) expected.push_back(step(line, 12 - line, colours[line - 2]));
    EXPECT_EQ(Lines(v), expected);
    // A selection of six curves: lines 2 to 6 only.
    v.Display = 3;
    v.Steps = {"3", "5", "7", "9", "11", "13"};
    GraphFormulaList = std::make_unique<QStringList>(QStringList(6, QStringLiteral("X")));
    expected = head;
    // The step is 2 * line - 1, giving 3, 5, 7, 9 and 11 for rows 2 to 6; the sixth entry, 13,
    // gets no row.
    for (int line = 2; line <= 6; ++line) expected.push_back(step(line, 2 * line - 1, colours[line - 2]));
    EXPECT_EQ(Lines(v), expected);
    // The complete function; no step lines without a whole number in the range's end.
    v.Display = 1;
    expected = head;
    expected.push_back({2, "Complete function", clBlack});
    EXPECT_EQ(Lines(v), expected);
    v.Display = 2;
    // The steps count down from the range's end, so with that text empty only the two head rows
    // are left.
    v.To.clear();
    EXPECT_EQ(Lines(v).size(), 2u);
}

TEST_F(CalculusMethodLegendsTest, TaylorSeriesListsItsPolynomials) {
    TaylorLegendValues v;
    v.Start = QStringLiteral("0.5");
    v.Formula = QStringLiteral("COS(X)");
    // The blanks around the first polynomial are trimmed in the legend. With three entries in
    // GraphFormulaList, the first two polynomials appear, from row 3 on.
    v.Polynomials = {QStringLiteral(" 1 "), QStringLiteral("1-X^2/2"), QStringLiteral("1-X^2/2+X^4/24")};
    GraphFormulaList = std::make_unique<QStringList>(QStringList(3, QStringLiteral("X")));
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Initial position x = 0.5", clBlack},
                                           {1, "f(x) = COS(X)", clBlack},
                                           {3, "f(x) = 1", clBlue},
                                           {4, "f(x) = 1-X^2/2", clGreen}}));
    // A polynomial longer than 300 characters ends the list.
    v.Polynomials[1] = QString(301, u'X');
    // Three entries were enough above for the second polynomial, so its absence now is due to its
    // length. The third is short but goes missing as well, leaving rows 0, 1 and 3.
    GraphFormulaList = std::make_unique<QStringList>(QStringList(4, QStringLiteral("X")));
    EXPECT_EQ(Lines(v).size(), 3u);
    EXPECT_EQ(Lines(v).back().line, 3);
}

TEST_F(CalculusMethodLegendsTest, ReadFromTheWindowsAndDrawnInTheGrid) {
    // The window's own controls, as the user left them.
    CreateFormIfNeeded(gRootFindingWindow);
    // Five items make index 3 valid. Their texts are placeholders: the legend takes the name
    // Secant method from the index.
    gRootFindingWindow->Cbb_Links->Items().SetText(QStringLiteral("a\nb\nc\nd\ne"));
    gRootFindingWindow->Cbb_Links->SetItemIndex(3);
    gRootFindingWindow->Chb_Pkt_Zeigen1->SetChecked(true);
    gRootFindingWindow->Ed_Formel->SetText(QStringLiteral("  COS(X) "));
    // Reading trims the text and drops trailing zeros: -1.500 becomes -1.5 and 4.000 becomes 4.
    gRootFindingWindow->Ed_Von->SetText(QStringLiteral(" -1.500 "));
    gRootFindingWindow->Ed_Bis->SetText(QStringLiteral("4.000"));
    const ZerosLegendValues v = ReadLegend<ZerosLegendValues>(kZerosTopic);
    EXPECT_EQ(Lines(v), (std::vector<Line>{{0, "Analysis range : -1.5 <= x <= 4", clBlack},
                                           {1, "f(x) = COS(X)", clNavy},
                                           {2, "Secant method", clGreen}}));
    Bitmap layer(300, 60);
    layer.Canvas().FillSolid(0, 0, 300, 60, clWhite);
    // Only the canvas is passed; what to draw comes from the global state and the open window.
    PaintLegend(layer.Canvas());
    layer.Canvas().End();
    EXPECT_EQ(layer.Canvas().Pixel(75, 33), clNavy);    // key line of line 1
    // The outline of the point key of line 2, hollow inside.
    int green = 0;
    // Scans a 9 by 9 box centred on (75, 48), the key of row 2, 15 pixels below the key line of
    // row 1.
    for (int x = 71; x <= 79; ++x)
        for (int y = 44; y <= 52; ++y) green += layer.Canvas().Pixel(x, y) == clGreen;
    // A lower bound is enough to show an outline and does not tie the test to its exact pixels.
    EXPECT_GT(green, 6);
    EXPECT_EQ(layer.Canvas().Pixel(75, 48), clWhite);
}

}  // namespace
}  // namespace kv
