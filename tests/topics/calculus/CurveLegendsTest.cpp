// The legends of "Mathematical functions II" and of the parametric and
// polar curves: the texts of their lines, where their keys lie and in which
// colours.
#include <gtest/gtest.h>

#include <optional>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "topics/calculus/CurveLegends.h"
#include "topics/calculus/FormulaListLegends.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "platform/gfx/Bitmap.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/ParametricFunctionsWindow.h"
#include "topics/calculus/CurveFamiliesWindow.h"

namespace kv {
namespace {

// Legends are checked at two levels. The Add functions and CollectLegendItems yield items whose
// texts, key boxes and slots are compared as data; PaintLegend then draws onto a bitmap, where
// single pixels show the colour. Both start from the global GraphItemList, which each test fills
// through Items.
class CurveLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        // The whole style table is copied because the tests overwrite entries of a global.
        // TearDown writes it back after the windows are freed and before the base class cleans up.
        saved_ = GraphStyles;
        // Each style entry used gets a different colour, so one pixel tells which record and slot
        // a key was drawn with: record 2 for the parametric curves, record 1 for the functions,
        // record 4 for the families.
        GraphStyles[2].Colors[0] = clRed;
        GraphStyles[2].Colors[1] = clBlue;
        GraphStyles[1].Colors[18] = clGreen;
        GraphStyles[4].Colors[0] = clFuchsia;
        // An empty formula store, so the windows opened by the tests start without saved formulas.
        folder_.WriteFile(QStringLiteral("Formulas/fornorm.fxx"), QByteArray());
    }
    void TearDown() override {
        if (gFunctionsIIWindow) gFunctionsIIWindow->Free();
        if (gParametricFunctionsWindow) gParametricFunctionsWindow->Free();
        if (gCurveFamiliesWindow) gCurveFamiliesWindow->Free();
        GraphStyles = saved_;
        PainterStateTest::TearDown();
    }
    // Replaces the global list as a whole, so items of an earlier step do not linger. The entries
    // are curve numbers written as text, "18" for instance standing for the sum f(x)+g(x).
    static void Items(std::initializer_list<const char*> items) {
        GraphItemList = std::make_unique<QStringList>();
        for (const char* item : items) GraphItemList->append(QString::fromLatin1(item));
    }
    // The texts of the items, each after its line number.
    static QStringList Lines(const std::vector<LegendItem>& items) {
        QStringList lines;
        for (const LegendItem& item : items)
            if (!item.Text.isEmpty()) lines << QString::number(item.Line) + u' ' + item.Text;
        return lines;
    }
    // The key lines: rows and the slot of their pen.
    static std::vector<std::array<int, 4>> Keys(const std::vector<LegendItem>& items) {
        std::vector<std::array<int, 4>> keys;
        // Only keys drawn as a segment of their own are collected; items with the key Line, as the
        // functions' legend uses them, are passed over. The fourth value of the box is not
        // compared.
        for (const LegendItem& item : items)
            if (item.Key == LegendKey::Segment) keys.push_back({item.Box[0], item.Box[1], item.Box[2], item.Slot});
        return keys;
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
    test::TempProgramFolder folder_;
};

TEST_F(CurveLegendsTest, FunctionsIINamesEachCurveByItsItem) {
    Items({"0", "4", "12", "18", "21", "22", "23"});
    std::vector<LegendItem> items;
    // The second function is empty. In a line that names g(x) alone nothing follows the equals
    // sign, but in a sum or quotient it is put in as 0, as in (X^2)+(0).
    AddFunctionsIILegend(items, {QStringLiteral("X^2"), QString()});
    EXPECT_EQ(Lines(items), (QStringList{"0 f(x) = X^2", "1 Curvature function of f(x) = X^2",
                                         "2 Inverse function of g(x) = ", "3 f(x)+g(x) = (X^2)+(0)",
                                         "4 f(x)/g(x) = (X^2)/(0)", "5 Primitive F(x) of f(x) = X^2",
                                         "6 Primitive G(x) of g(x) = "}));
    for (const LegendItem& item : items) {
        EXPECT_EQ(item.Record, 1);
        EXPECT_EQ(item.Key, LegendKey::Line);
    }
    EXPECT_EQ(items[3].Slot, 18);

    // From the open window, in the colour of the item's slot.
    CreateFormIfNeeded(gFunctionsIIWindow);
    // The blanks around SIN(X) must not reach the legend; the text expected below is the trimmed
    // one.
    gFunctionsIIWindow->Ed_1->SetText(QStringLiteral(" SIN(X) "));
    gFunctionsIIWindow->Ed_2->SetText(QStringLiteral("X"));
    Items({"9", "18"});
    // No values are passed here: CollectLegendItems takes them from the open window.
    EXPECT_EQ(Lines(CollectLegendItems()), (QStringList{"0 g(x) = X", "1 f(x)+g(x) = (SIN(X))+(X)"}));
    Bitmap layer(300, 60);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 33), clGreen);   // the key of slot 18 on line 1
}

TEST_F(CurveLegendsTest, ParametricAndPolarCurvesKeyEachCurveOnce) {
    const struct {
        const char* name;
        ParametricLegendValues values;
        std::uint8_t topicForm;
        QStringList lines;
        std::vector<std::array<int, 4>> keys;   // x from, y, x to, slot
    } cases[] = {
        {"parametric function",
         {false, true, false, "-3.14159", "3.14159", "SIN(K)", "K", ""},
         0,
         {"0 -3.14159 <= k <= 3.14159", "2 X(k) = SIN(K)", "3 Y(k) = K"},
         {{55, 56, 95, 0}}},
        {"parametric function and derivative under a parameter form",
         {false, true, true, "-1", "2.5", "K^2", "K", ""},
         1,
         {"0 -1 <= k <= 2.5", "2 X(k) = K^2", "3 Y(k) = K", "4 1st derivative of :", "5 X(k) = K^2", "6 Y(k) = K"},
         {{10, 56, 50, 0}, {10, 101, 50, 1}}},
        {"parametric derivative only",
         {false, false, true, "0", "1", "K", "K^3", ""},
         0,
         {"0 0 <= k <= 1", "2 1st derivative of :", "3 X(k) = K", "4 Y(k) = K^3"},
         {{55, 71, 95, 0}}},
        {"polar function and derivative",
         {true, true, true, "0", "6.28", "", "", "W^2"},
         0,
         {"0 0 <= w <= 6.28", "2 f(w) = W^2", "3 1st derivative of :", "4 f(w) = W^2"},
         {{55, 48, 95, 0}, {55, 78, 95, 1}}},
        {"polar derivative only",
         {true, false, true, "-2", "2", "", "", "COS(W)"},
         0,
         {"0 -2 <= w <= 2", "2 1st derivative of :", "3 f(w) = COS(W)"},
         {{55, 63, 95, 0}}},
        {"nothing to plot", {true, false, false, "-2", "2", "", "", "W"}, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the legend is built, since it decides the horizontal place. Under a
        // parameter form keys and texts both move 45 pixels to the left: 55 becomes 10 and 105
        // becomes 60.
        TopicFormOpen = c.topicForm;
        // The items as the window hands them over: "1" alone for the derivative only.
        if (c.values.Function && c.values.Derivative) Items({"0", "1"});
        else Items({c.values.Function ? "0" : "1"});
        // This branch also takes the row with nothing to plot. There the item list still holds
        // "1", but both flags are false and the legend must stay empty.
        if (!c.values.Function) {
            // The derivative alone takes the slot of entry 0.
            std::vector<std::array<int, 4>> keys = c.keys;
            // The table writes slot 0 for these rows, while the key is expected with slot 1: the
            // derivative keeps its own pen even when it is the only curve and so the first entry.
            for (auto& key : keys) key[3] = 1;
            std::vector<LegendItem> items;
            AddParametricLegend(items, c.values);
            EXPECT_EQ(Lines(items), c.lines);
            EXPECT_EQ(Keys(items), keys);
            continue;
        }
        std::vector<LegendItem> items;
        AddParametricLegend(items, c.values);
        EXPECT_EQ(Lines(items), c.lines);
        EXPECT_EQ(Keys(items), c.keys);
        for (const LegendItem& item : items) EXPECT_EQ(item.TextX, c.topicForm ? 60 : 105);
    }
    // Back to 0, since this global would otherwise shift the legends of later tests.
    TopicFormOpen = 0;
}

TEST_F(CurveLegendsTest, TheParametricWindowsLegendIsPaintedInItsSlotsColours) {
    CreateFormIfNeeded(gParametricFunctionsWindow);
    gParametricFunctionsWindow->Ed_X->SetText(QStringLiteral("COS(K)"));
    gParametricFunctionsWindow->Ed_Y->SetText(QStringLiteral("SIN(K)"));
    gParametricFunctionsWindow->Chb_Ableit->SetChecked(true);
    // The items have to match the window: "0" for the function and "1" for the derivative whose
    // box was just ticked.
    Items({"0", "1"});
    const std::vector<LegendItem> items = CollectLegendItems();
    ASSERT_FALSE(items.empty());
    // The range was not entered by the test, so this text comes from the window's initial k range.
    EXPECT_EQ(items[0].Text, QStringLiteral("-3.14159 <= k <= 3.14159"));
    Bitmap layer(300, 120);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 56), clRed);     // the function's key between its two lines
    EXPECT_EQ(layer.Canvas().Pixel(75, 101), clBlue);   // the derivative's
    // 48 is the height of the X(k) line. It stays white because the pair has a single key, lower
    // down between its two lines.
    EXPECT_EQ(layer.Canvas().Pixel(75, 48), clWhite);
}

TEST_F(CurveLegendsTest, CurveFamiliesStateTheirRangesAndKeyAFamilyOfOneColour) {
    using Form = CurveFamilyLegendValues::Form;
    const struct {
        const char* name;
        CurveFamilyLegendValues values;
        QStringList lines;
        std::vector<std::array<int, 4>> keys;   // x from, y, x to, slot
        int textX;
    } cases[] = {
        {"explicit, multi-coloured",
         {Form::Explicit, true, "-2", "2", "0.5", "-3.14159", "3.14159", "P+(P*X^2/10)", "", "", ""},
         {"0 -2 <= p <= 2 Step width : 0.5", "2 f(x,p) = P+(P*X^2/10)"},
         {},
         55},
        {"explicit, one colour",
         {Form::Explicit, false, "1", "4", "1", "-3.14159", "3.14159", "SIN(X/2)+SIN(COS(P+X))", "", "", ""},
         {"0 1 <= p <= 4 Step width : 1", "2 f(x,p) = SIN(X/2)+SIN(COS(P+X))"},
         {{55, 48, 95, 0}},
         105},
        {"parametric, one colour",
         {Form::Parametric, false, "-3", "3", "1", "-3.14159", "3.14159", "", "P*COS(K)", "SIN(K)", ""},
         {"0 -3 <= p <= 3 Step width : 1", "1 -3.14159 <= k <= 3.14159", "3 x = f(p,k) = P*COS(K)",
          "4 y = f(p,k) = SIN(K)"},
         {{55, 70, 95, 0}},
         105},
        {"parametric, multi-coloured",
         {Form::Parametric, true, "-3", "3", "1", "0", "6.28", "", "K", "P*K", ""},
         {"0 -3 <= p <= 3 Step width : 1", "1 0 <= k <= 6.28", "3 x = f(p,k) = K", "4 y = f(p,k) = P*K"},
         {},
         55},
        {"polar, one colour",
         {Form::Polar, false, "-2", "2", "1", "-1", "1", "", "", "", "3*P*SIN(W)"},
         {"0 -2 <= p <= 2 Step width : 1", "1 -1 <= w <= 1", "3 r = f(p,w) = 3*P*SIN(W)"},
         {{55, 63, 95, 0}},
         105},
        {"empty edits give the fixed texts",
         {Form::Polar, true, "", "", "", "", "", "", "", "", ""},
         {"0  <= p <=  Step width : ", "1  <= w <= ", "3 r = f(p,w) = "},
         {},
         55},
    };
    // One item serves all cases, because a whole family counts as a single entry.
    Items({"0"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LegendItem> items;
        AddCurveFamilyLegend(items, c.values);
        EXPECT_EQ(Lines(items), c.lines);
        EXPECT_EQ(Keys(items), c.keys);
        for (const LegendItem& item : items) {
            EXPECT_EQ(item.TextX, c.textX);
            if (item.Key == LegendKey::Segment) {
                // The key is drawn with the pen of the families' own record, unlike the formula's
                // text colour checked below.
                EXPECT_EQ(item.Record, 4);
            }
            // Only the explicit formula takes a colour: that of the parametric curves' record.
            if (item.Line == 2 && !item.Text.isEmpty()) {
                EXPECT_EQ(item.TextColour, std::optional<TColor>(clRed));
            } else if (!item.Text.isEmpty()) {
                EXPECT_FALSE(item.TextColour.has_value());
            }
        }
    }
}

TEST_F(CurveLegendsTest, TheCurveFamiliesLegendIsPaintedWhileNoGraphModeRuns) {
    CreateFormIfNeeded(gCurveFamiliesWindow);
    gCurveFamiliesWindow->Rb_Param->SetChecked(true);
    gCurveFamiliesWindow->Ed_X->SetText(QStringLiteral("P*COS(K)"));
    gCurveFamiliesWindow->Ed_Y->SetText(QStringLiteral("SIN(K)"));
    // Without this the family would be multi-coloured and the key looked for below would not be
    // drawn.
    gCurveFamiliesWindow->Chb_Farbig->SetChecked(false);
    Items({"0"});
    const std::vector<LegendItem> items = CollectLegendItems();
    ASSERT_FALSE(items.empty());
    // The range and step are the window's initial values; the test enters only the two formulas.
    EXPECT_EQ(items[0].Text, QStringLiteral("-3 <= p <= 3 Step width : 1"));
    Bitmap layer(400, 120);
    PaintLegend(layer.Canvas());
    EXPECT_EQ(layer.Canvas().Pixel(75, 70), clFuchsia);   // the family's key beside its y formula
    EXPECT_EQ(layer.Canvas().Pixel(75, 48), clWhite);
    // Multi-coloured: no key.
    gCurveFamiliesWindow->Chb_Farbig->SetChecked(true);
    // A new bitmap is needed, since the first one already carries the key and would show it
    // whatever the second painting did.
    Bitmap coloured(400, 120);
    PaintLegend(coloured.Canvas());
    EXPECT_EQ(coloured.Canvas().Pixel(75, 70), clWhite);
    // Under the parameter mode of the functions the block is not written.
    GraphMode = 67;
    // Looks for the range text of the families and not for an empty legend, so lines from another
    // source may still be present in this mode.
    for (const LegendItem& item : CollectLegendItems()) EXPECT_FALSE(item.Text.contains(QStringLiteral("p <=")));
    // GraphMode is global as well and goes back to 0, the state in which the block is written.
    GraphMode = 0;
}

}  // namespace
}  // namespace kv
