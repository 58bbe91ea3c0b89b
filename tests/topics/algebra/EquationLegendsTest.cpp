// The legend blocks of the polynomial, equation and differential equation topics.
#include <gtest/gtest.h>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Make.h"
#include "platform/ui/MaskEdit.h"
#include "support/TestHooks.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/EquationLegends.h"
#include "topics/algebra/FirstOrderOdeWindow.h"
#include "topics/algebra/SecondOrderOdeWindow.h"
#include "topics/algebra/OdeSystemWindow.h"
#include "topics/algebra/PolynomialsIWindow.h"

namespace kv {

// Tests the legend lines of the algebra topics by two routes. The equation legend gets values
// filled in by hand and passed straight to its builder. For the other topics a bare window is
// built and put into its global pointer, ReadLegend takes the values through the topic's record,
// and the builder turns them into items. Rows then cuts the items down to what the expectations
// compare. The windows, graph styles and counters are globals, so the fixtures must put them back
// for the next test.
extern const GraphTopicRecord kPolynomialsITopic;
extern const GraphTopicRecord kFirstOrderEquationTopic;
extern const GraphTopicRecord kSecondOrderEquationTopic;
extern const GraphTopicRecord kEquationSystemTopic;

// The definition stands in EquationsWindowTest.cpp, so this declaration must stay in kv, outside
// the unnamed namespace, or it would name another function. GoogleTest finds it by argument lookup
// and prints a readable item when a comparison fails.
void PrintTo(const LegendItem& item, std::ostream* os);

namespace {

// The legend values the topic's reader takes of its window now.
template <class Values>
Values ReadLegend(const GraphTopicRecord& record) {
    // Values can't be deduced from the record, so the caller names it. The three differential
    // equation records all give OdeLegendValues, while the polynomials record gives its own type.
    return CurrentLegendTopics().Topics.Get<Values>(record);
}

// Serves the tests that fill EquationLegendValues themselves; no window is needed here.
class EquationLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles;
        // The red sets the curve's key and text apart from the black value lines, which the pixel
        // test counts separately. The head items expected below name the same entry, record 29 and
        // slot 0.
        GraphStyles[29].Colors[0] = clRed;
        // The same single entry "0" that the equations window hands to the graph window. The list
        // is a global, so TearDown has to release it.
        GraphItemList = std::make_unique<QStringList>(QStringList{QStringLiteral("0")});
    }
    void TearDown() override {
        GraphStyles = saved_;
        GraphItemList.reset();
        PainterStateTest::TearDown();
    }
    // Starts from an empty vector on each call, because the builder appends; results of two calls
    // can then be compared on their own.
    static std::vector<LegendItem> Items(const EquationLegendValues& values) {
        std::vector<LegendItem> items;
        AddEquationLegend(items, values);
        return items;
    }
    // A full copy of the style table, taken before the first change and written back in TearDown.
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

// Line, text, x and text colour of one legend line.
struct Row {
    int line;
    QString text;
    int x;
    // Holds -1 when the item has no colour of its own, see Rows.
    TColor colour;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "line " << r.line << " x " << r.x << " colour " << r.colour << " \"" << r.text.toStdString() << "\"";
}

// Drops the parts of an item that these topics don't use. An item with a key is reported but still
// turned into a row, so the whole comparison is printed as well.
std::vector<Row> Rows(const std::vector<LegendItem>& items) {
    std::vector<Row> rows;
    for (const LegendItem& item : items) {
        EXPECT_EQ(item.Record, -1) << item.Text.toStdString();   // no key
        // An item without a text colour becomes -1 and so differs from a row made by B, which asks
        // for an explicit clBlack.
        rows.push_back({item.Line, item.Text, item.TextX, item.TextColour.value_or(-1)});
    }
    return rows;
}

Row B(int line, const char* text, int x = 55) { return {line, QString::fromUtf8(text), x, clBlack}; }

template <class F>
F* NewForm(F*& global) {
    // The global is overwritten without a delete, so an earlier window must have gone through
    // DropForm first.
    global = new F(nullptr);
    return global;
}

template <class F>
void DropForm(F*& global) {
    // Deleting the window takes its child controls along. Null is fine here, which lets TearDown
    // drop all four windows whichever of them a test has made.
    delete global;
    global = nullptr;
}

// Serves the tests whose values are read from windows. Some tests leave their windows open at the
// end and rely on TearDown to drop them.
class AlgebraTopicLegendsTest : public test::PainterStateTest {
protected:
    void TearDown() override {
        DropForm(gPolynomialsIWindow);
        DropForm(gFirstOrderOdeWindow);
        DropForm(gSecondOrderOdeWindow);
        DropForm(gOdeSystemWindow);
        GraphStyles = saved_;
        PolyConditionX = {};
        PolyConditionValue = {};
        // The tests set this count and the bold flag directly, so both go back to 0 along with the
        // condition arrays.
        OdeSystemCount = 0;
        GraphTextBold = 0;
        PainterStateTest::TearDown();
    }
    void SetUp() override {
        PainterStateTest::SetUp();
        saved_ = GraphStyles;
    }
    template <class C = Edit, class F>
    static C* E(F* form, const char* name, const char* text) {
        // The control type comes first in the template list so that E<MaskEdit>(...) can name it
        // while the form type is deduced. The form is the edit's parent; the returned pointer is
        // only stored in the form's field.
        auto* edit = Make<C>(form, name);
        edit->SetText(QString::fromUtf8(text));
        return edit;
    }
    std::array<TopicGraphStyle, kGraphStyleCount> saved_{};
};

TEST_F(AlgebraTopicLegendsTest, PolynomialsRestateFunctionAndConditions) {
    test::ScopedDecimalSeparator point(u'.');
    // Three different colours show that the function and each derivative take their own slot, and
    // that the conditions take none of them.
    GraphStyles[117].Colors[0] = clRed;
    GraphStyles[117].Colors[1] = clBlue;
    GraphStyles[117].Colors[2] = clGreen;
    // Entry 0 of both arrays is unused: the group with index j reads entry j + 1. The second group
    // therefore takes x = -2.5 and value 0, which gives "f`(-2.500) = 0.000".
    PolyConditionX = {0, 1, -2.5L, 0, 3, 0.125L, 7};
    PolyConditionValue = {0, 4, 0, -1, 2, 10, 0};
    struct Case {
        bool first, second;
        int degree;
        std::vector<int> buttons;   // the checked button (0..3) of each group, -1 none
        std::vector<Row> expected;
    };
    const Row f{0, QStringLiteral("f(x) = 2*X^2 - 1"), 55, clRed};
    const std::vector<Case> cases = {
        {false, false, 1, {0, 1},
         {f, B(2, "Conditions:"), B(4, "f(1.000) = 4.000"), B(5, "f`(-2.500) = 0.000")}},
        {true, true, 2, {2, 3, 0},
         {f, {1, "1st derivative of f(x)", 55, clBlue}, {2, "2nd derivative of f(x)", 55, clGreen},
          B(4, "Conditions:"), B(6, "f``(1.000) = 4.000"), B(7, "a(1) = 0.000"), B(8, "f(0.000) = -1.000")}},
        {false, true, 5, {0, 0, 0, 3, 1, 2},
         {f, {1, "2nd derivative of f(x)", 55, clGreen}, B(3, "Conditions:"), B(5, "f(1.000) = 4.000"),
          B(6, "f(-2.500) = 0.000"), B(7, "f(0.000) = -1.000"), B(8, "a(3)  = 2.000"),
          B(9, "f`(0.125) = 10.000"), B(10, "f``(7.000) = 0.000")}},
        // A group without a checked button keeps its line empty.
        {true, false, 2, {0, -1, 1},
         {f, {1, "1st derivative of f(x)", 55, clBlue}, B(3, "Conditions:"), B(5, "f(1.000) = 4.000"),
          B(7, "f`(0.000) = -1.000")}},
    };
    for (const Case& c : cases) {
        PolynomialsIWindow* form = NewForm(gPolynomialsIWindow);
        form->Spin_Grad = Make<SpinEdit>(form, "Spin_Grad");
        // The maximum is raised before the value is set, so that degree 5 of the third case is
        // within range.
        form->Spin_Grad->SetMaxValue(5);
        form->Spin_Grad->SetValue(c.degree);
        // The outer blanks are there to be trimmed; those inside the formula must survive, as the
        // expected "2*X^2 - 1" shows.
        form->Lbl_Funktion = Make<Label>(form, "Lbl_Funktion", {}, QStringLiteral("  2*X^2 - 1 "));
        form->Chb_Ableit1 = Make<CheckBox>(form, "Chb_Ableit1");
        form->Chb_Ableit2 = Make<CheckBox>(form, "Chb_Ableit2");
        form->Chb_Ableit1->SetChecked(c.first);
        form->Chb_Ableit2->SetChecked(c.second);
        for (std::size_t j = 0; j < 6; ++j) {
            // Each group in its own box, as the window has them.
            auto* group = new QWidget(form);
            // The array is flat with four buttons to a group, so button 3 of group 2 is entry 11.
            // Radio buttons of one parent exclude each other; on a shared parent only one of the
            // 24 could stay checked.
            for (std::size_t k = 0; k < 4; ++k)
                form->RadioButtons[4 * j + k] = Make<RadioButton>(group, "RadioButton");
            form->Lbl[j] = Make<Label>(form, "Lbl", {}, QStringLiteral("a(%1)").arg(j));
        }
        form->Lbl[3]->SetCaption(QStringLiteral("a(3) "));   // label captions are not trimmed
        // Buttons 0 to 2 choose f, f` and f``, button 3 the coefficient named by the group's
        // label. The test for -1 must come before the cast to an unsigned index.
        for (std::size_t j = 0; j < c.buttons.size(); ++j)
            if (c.buttons[j] >= 0) form->RadioButtons[4 * j + static_cast<std::size_t>(c.buttons[j])]->SetChecked(true);
        std::vector<LegendItem> items;
        AddPolynomialsLegend(items, ReadLegend<PolynomialsLegendValues>(kPolynomialsITopic));
        EXPECT_EQ(Rows(items), c.expected) << "degree " << c.degree;
        // Dropped inside the loop so that the next case starts with a new window, and so that the
        // global is null for the check after the loop.
        DropForm(gPolynomialsIWindow);
    }
    std::vector<LegendItem> items;
    // With no window open the reader still returns values, and the builder adds nothing for them.
    AddPolynomialsLegend(items, ReadLegend<PolynomialsLegendValues>(kPolynomialsITopic));
    EXPECT_TRUE(items.empty());
}

TEST_F(AlgebraTopicLegendsTest, FirstAndSecondOrderRestateTheProblem) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        const char *formula, *x0, *x1, *start, *start2, *steps;
        std::vector<Row> first, second;
    };
    // The texts are trimmed and the numbers written anew: " 0.50 " becomes 0.5 and "4.000" becomes
    // 4. Only the second order block uses start2, so its later lines move down by one.
    const std::vector<Case> cases = {
        {" x*y ", " 0.50 ", "4.000", "1.0", "-2.25", " 100 ",
         {B(0, "Results of the differential equation:  dy = x*y"), B(1, "Initial value: y(0.5) = 1"),
          B(2, "Range : 0.5 <= x <= 4"), B(3, "Count of steps : 100")},
         {B(0, "Results of differential equation:  f`` = x*y"), B(1, "Initial value: y(0.5) = 1"),
          B(2, "Initial value: y\u00B4(0.5) = -2.25"), B(3, "Range : 0.5 <= x <= 4"),
          B(4, "Count of steps : 100")}},
        // Empty edits give the fixed texts alone.
        {"", "", "", "", "", "",
         {B(0, "Results of the differential equation:  dy = "), B(1, "Initial value: y() = "),
          B(2, "Range :  <= x <= "), B(3, "Count of steps : ")},
         {B(0, "Results of differential equation:  f`` = "), B(1, "Initial value: y() = "),
          B(2, "Initial value: y\u00B4() = "), B(3, "Range :  <= x <= "), B(4, "Count of steps : ")}},
    };
    for (const Case& c : cases) {
        FirstOrderOdeWindow* one = NewForm(gFirstOrderOdeWindow);
        one->Ed_Formel = E(one, "Ed_Formel", c.formula);
        one->Ed_Von_Anz = E<MaskEdit>(one, "Ed_Von_Anz", c.x0);
        one->Ed_Bis_Anz = E<MaskEdit>(one, "Ed_Bis_Anz", c.x1);
        one->Ed_Start = E<MaskEdit>(one, "Ed_Start", c.start);
        one->Ed_Anz = E<MaskEdit>(one, "Ed_Anz", c.steps);
        // Both windows are open at the same time, which shows that each record reads its own
        // window although the value type is the same.
        SecondOrderOdeWindow* two = NewForm(gSecondOrderOdeWindow);
        two->Ed_Formel1 = E(two, "Ed_Formel1", c.formula);
        two->Ed_Von_Anz = E<MaskEdit>(two, "Ed_Von_Anz", c.x0);
        two->Ed_Bis_Anz = E<MaskEdit>(two, "Ed_Bis_Anz", c.x1);
        two->Ed_Start1 = E<MaskEdit>(two, "Ed_Start1", c.start);
        two->Ed_Start2 = E<MaskEdit>(two, "Ed_Start2", c.start2);
        two->Ed_Anz = E<MaskEdit>(two, "Ed_Anz", c.steps);
        std::vector<LegendItem> first, second;
        AddFirstOrderOdeLegend(first, ReadLegend<OdeLegendValues>(kFirstOrderEquationTopic));
        AddSecondOrderOdeLegend(second, ReadLegend<OdeLegendValues>(kSecondOrderEquationTopic));
        EXPECT_EQ(Rows(first), c.first);
        EXPECT_EQ(Rows(second), c.second);
        DropForm(gFirstOrderOdeWindow);
        DropForm(gSecondOrderOdeWindow);
    }
    std::vector<LegendItem> none;
    AddFirstOrderOdeLegend(none, ReadLegend<OdeLegendValues>(kFirstOrderEquationTopic));
    AddSecondOrderOdeLegend(none, ReadLegend<OdeLegendValues>(kSecondOrderEquationTopic));
    EXPECT_TRUE(none.empty());
}

TEST_F(AlgebraTopicLegendsTest, SetOfEquationsByCountAndBoldText) {
    test::ScopedDecimalSeparator point(u'.');
    struct Case {
        std::uint8_t count, bold;
        std::vector<Row> expected;
    };
    const Row head = B(0, "Results of the set of equations:  dy = y2");
    const Row y1 = B(3, "Initial value: y1(0) = 1");
    const Row range = B(6, "Range : 0 <= x <= 2.5");
    const Row steps = B(7, "Count of steps : 50");
    // The lines have fixed places: formula i on line i - 1, initial value i on line i + 2, the
    // range on 6 and the steps on 7. A smaller count leaves gaps instead of moving lines up. Bold
    // text shifts the second and third formula from x = 198 to 225, while the other rows stay at
    // 55.
    const std::vector<Case> cases = {
        {1, 1, {head, y1, range, steps}},
        {2, 0, {head, B(1, "dy = -y1", 198), y1, B(4, "Initial value: y2(0) = 0"), range, steps}},
        {3, 1,
         {head, B(1, "dy = -y1", 225), B(2, "dy = y1*y3", 225), y1, B(4, "Initial value: y2(0) = 0"),
          B(5, "Initial value: y3(0) = -0.5"), range, steps}},
        {3, 0,
         {head, B(1, "dy = -y1", 198), B(2, "dy = y1*y3", 198), y1, B(4, "Initial value: y2(0) = 0"),
          B(5, "Initial value: y3(0) = -0.5"), range, steps}},
    };
    // One window serves all cases with every edit filled, so the count alone decides which
    // formulas and initial values appear.
    OdeSystemWindow* form = NewForm(gOdeSystemWindow);
    form->Ed_Formel1 = E(form, "Ed_Formel1", "y2 ");
    form->Ed_Formel2 = E(form, "Ed_Formel2", " -y1");
    form->Ed_Formel3 = E(form, "Ed_Formel3", "y1*y3");
    form->Ed_Start1 = E<MaskEdit>(form, "Ed_Start1", "1.00");
    form->Ed_Start2 = E<MaskEdit>(form, "Ed_Start2", "0");
    form->Ed_Start3 = E<MaskEdit>(form, "Ed_Start3", "-0.50");
    form->Ed_Von_Anz = E<MaskEdit>(form, "Ed_Von_Anz", "0");
    form->Ed_Bis_Anz = E<MaskEdit>(form, "Ed_Bis_Anz", "2.50");
    form->Ed_Anz = E<MaskEdit>(form, "Ed_Anz", "50");
    for (const Case& c : cases) {
        OdeSystemCount = c.count;
        GraphTextBold = c.bold;
        std::vector<LegendItem> items;
        AddOdeSystemLegend(items, ReadLegend<OdeLegendValues>(kEquationSystemTopic));
        // The casts are needed because a std::uint8_t would be streamed as a character.
        EXPECT_EQ(Rows(items), c.expected) << "n = " << int(c.count) << " bold " << int(c.bold);
    }
}

TEST_F(AlgebraTopicLegendsTest, BlocksRunInTheOrderOfTheTopics) {
    // Polynomials before the equations, the differential equations after them.
    NewForm(gPolynomialsIWindow);
    NewForm(gFirstOrderOdeWindow);
    NewForm(gOdeSystemWindow);
    // The windows get no edits, so each heading below ends after its fixed words.
    OdeSystemCount = 1;
    const std::vector<LegendItem> items = CollectLegendItems();
    QStringList heads;
    for (const LegendItem& item : items)
        if (item.Line == 0) heads << item.Text;
    EXPECT_EQ(heads, (QStringList{"f(x) = ", "Results of the differential equation:  dy = ",
                                  "Results of the set of equations:  dy = "}));
}

TEST_F(EquationLegendsTest, PolynomialKeyedAndRootsWhenShown) {
    EquationLegendValues v{true, QStringLiteral("1*X^3-4*X"), true, {"0", "2.56155281280883", "-2"}, {"1", "2", "4"}};
    const LegendItem head{0, QStringLiteral("f(x) = 1*X^3-4*X"), 29, 0, 105};
    // Roots in fixed notation with four significant digits and four decimals.
    EXPECT_EQ(Items(v), (std::vector<LegendItem>{head,
                                                 {1, QStringLiteral("Zero X1 (0.0000 / 0)")},
                                                 {2, QStringLiteral("Zero X2 (2.5620 / 0)")},
                                                 {3, QStringLiteral("Zero X4 (-2.0000 / 0)")}}));
    v.ShowValues = false;
    EXPECT_EQ(Items(v), std::vector<LegendItem>{head});
    // "Show values" without a real root writes line 0 only.
    v.ShowValues = true;
    // Both lists are cleared together to keep them the same length.
    v.Roots.clear();
    v.Rows.clear();
    EXPECT_EQ(Items(v), std::vector<LegendItem>{head});
    // All coefficients 0: the line holds "f(x) = " alone.
    v.Polynomial.clear();
    EXPECT_EQ(Items(v), (std::vector<LegendItem>{{0, QStringLiteral("f(x) = "), 29, 0, 105}}));
    EXPECT_TRUE(Items(EquationLegendValues{}).empty());
}

TEST_F(EquationLegendsTest, KeyInThePenOfTheCurveAndBlackValues) {
    Bitmap layer(300, 60);
    layer.Canvas().FillSolid(0, 0, 300, 60, clWhite);
    DrawLegendItems(layer.Canvas(), Items({true, QStringLiteral("1*X^2-1"), true, {"1"}, {"1"}}));
    layer.Canvas().End();
    EXPECT_EQ(layer.Canvas().Pixel(75, 18), clRed);   // key of line 0
    int red = 0, black = 0;
    for (int x = 105; x < 300; ++x) {
        for (int y = 12; y < 27; ++y) red += layer.Canvas().Pixel(x, y) == clRed;
        for (int y = 27; y < 42; ++y) black += layer.Canvas().Pixel(x, y) == clBlack;
    }
    // A low bound proves that text was drawn in the colour without depending on the exact shape of
    // the font.
    EXPECT_GT(red, 20);
    EXPECT_GT(black, 20);
}

}  // namespace
}  // namespace kv
