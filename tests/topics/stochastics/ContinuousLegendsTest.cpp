// The legends of the continuous distributions and of the normal distribution,
// with windows made in the test (neither has a window of its own yet), and
// where the painter tries them among the stochastics blocks.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <algorithm>
#include <memory>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "topics/stochastics/ContinuousLegends.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/MeasuredValuesWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/NormalDistributionWindow.h"
#include "topics/stochastics/ContinuousDistributionsWindow.h"

namespace kv {

// Each test fills a window, takes the legend values through the topic's record, lets the Add
// function turn them into items and checks what comes out, as text and position, as key slot or as
// painted pixels. The readers find their window through global pointers, so MakeContinuous or
// MakeNormal has to run before ReadLegend. The last test asks the painter for the items of several
// open windows at once and compares their order. Windows, graph styles and the stochastics state
// are global, so the fixture puts them back after each test.
extern const GraphTopicRecord kDistributionFunctionsTopic;
extern const GraphTopicRecord kNormalDistributionTopic;

namespace {

// The legend values the topic's reader takes of its window now.
template <class Values>
Values ReadLegend(const GraphTopicRecord& record) {
    return CurrentLegendTopics().Topics.Get<Values>(record);
}

// What a legend item writes and where.
struct Shown {
    int line;
    QString text;
    // The defaults are the place of an ordinary legend text, so the expected lists give a position
    // only for shifted parts, such as a raised 2 at x 113 with dy -3.
    int x = 105;
    int dy = 0;
    bool greek = false;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of Shown; without it a failed comparison would print raw bytes.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "line " << s.line << " \"" << s.text.toStdString() << "\" at x " << s.x << " dy " << s.dy
        << (s.greek ? " greek" : "");
}

// Only text and place are compared here. Record, Slot, Key and Fill are left out, and the tests
// check them on the items themselves.
std::vector<Shown> Texts(const std::vector<LegendItem>& items) {
    std::vector<Shown> shown;
    for (const LegendItem& item : items) shown.push_back({item.Line, item.Text, item.TextX, item.TextDY, item.Greek});
    return shown;
}

class ContinuousLegendsTest : public test::PainterStateTest {
protected:
    void SetUp() override {
        PainterStateTest::SetUp();
        savedStyles_ = GraphStyles;
    }
    // The two windows made with new are deleted here and their pointers cleared, so that nothing
    // later reads a destroyed window. A test may make just one of them, since deleting a null
    // pointer does nothing; the other two are freed only if a test created them.
    void TearDown() override {
        delete gContinuousDistributionsWindow;
        gContinuousDistributionsWindow = nullptr;
        delete gNormalDistributionWindow;
        gNormalDistributionWindow = nullptr;
        if (gBinomialDistributionWindow) gBinomialDistributionWindow->Free();
        if (gMeasuredValuesWindow) gMeasuredValuesWindow->Free();
        GraphStyles = savedStyles_;
        ResetStochasticsGraphState();
        PainterStateTest::TearDown();
    }

    // A continuous distributions window with its seven pages and parameter edits.
    static ContinuousDistributionsWindow& MakeContinuous() {
        gContinuousDistributionsWindow = new ContinuousDistributionsWindow(nullptr);
        ContinuousDistributionsWindow& f = *gContinuousDistributionsWindow;
        f.Pg_Cont_1 = new QTabWidget(&f);
        // The names count from 1 but the tab index from 0: setCurrentIndex(3) shows TabSheet4, the
        // page of the Gaussian distribution.
        for (int i = 1; i <= 7; ++i) {
            auto* page = new QWidget;
            page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
            f.Pg_Cont_1->addTab(page, page->objectName());
        }
        const auto edit = [&f](const char* name, const char* text) {
            MaskEdit* e = Make<MaskEdit>(&f, name, {});
            e->SetText(QString::fromLatin1(text));
            return e;
        };
        // Leading blanks and trailing zeros are part of the check, as the legend must drop them: "
        // 2.50" appears as 2.5 and "1.0" as 1.
        f.Ed_Param_A = edit("Ed_Param_A", " 2.50");
        f.Ed_Param_Exp = edit("Ed_Param_Exp", "0.750");
        f.Ed_Param_A_Weib = edit("Ed_Param_A_Weib", "1.0");
        f.Ed_Param_B_Weib = edit("Ed_Param_B_Weib", " 3.25");
        f.Ed_Varianz = edit("Ed_Varianz", "  4.000");
        f.Ed_Freiheit_Chr = edit("Ed_Freiheit_Chr", " 10");
        f.Ed_Freiheit_Stu = edit("Ed_Freiheit_Stu", "120");
        // The slot of the formula's key comes from this entry: " 3" gives slot 3, and without the
        // list the key falls back to slot 0.
        GraphItemList = std::make_unique<QStringList>(QStringList{" 3"});
        DistributionFormulaText = QStringLiteral("EXP(-X)");
        return f;
    }

    // Here the constructor already supplies the edits, unlike in MakeContinuous, so it is enough
    // to remove their masks and set the texts.
    static NormalDistributionWindow& MakeNormal() {
        gNormalDistributionWindow = new NormalDistributionWindow(nullptr);
        NormalDistributionWindow& f = *gNormalDistributionWindow;
        // The texts as typed, without the masks of the window.
        f.Ed_My_Oben->SetEditMask(QString());
        f.Ed_Sigma_Oben->SetEditMask(QString());
        f.Ed_My_Oben->SetText(QStringLiteral("  -1.50"));
        f.Ed_Sigma_Oben->SetText(QStringLiteral("2.000  "));
        return f;
    }

    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
};

TEST_F(ContinuousLegendsTest, ContinuousBlockByPage) {
    test::ScopedDecimalSeparator point(u'.');
    ContinuousDistributionsWindow& f = MakeContinuous();
    const Shown formula{2, "f(x) = EXP(-X)"};
    struct Case {
        int page;
        std::vector<Shown> expected;
    };
    const Case cases[] = {
        {0, {{0, "Maxwell distribution"}, {1, "s = 2.5", 105, 0, true}, formula}},
        {1, {{0, "Exponential distribution"}, {1, "l = 0.75", 105, 0, true}, formula}},
        {2, {{0, "Weibull distribution"}, {1, "a = 1    b = 3.25"}, formula}},
        {3, {{0, "Gaussian distribution"}, {1, "s", 105, 0, true}, {1, "2", 113, -3}, {1, " = 4", 121}, formula}},
        {4, {{0, "Chi square distribution"}, {1, "Degrees of freedom : 10"}, formula}},
        {5, {{0, "Student-t distribution"}, {1, "Degrees of freedom : 120"}, formula}},
        {6, {formula}},   // the F-distribution writes only the keyed formula
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        f.Pg_Cont_1->setCurrentIndex(c.page);
        std::vector<LegendItem> items;
        AddContinuousDistributionLegend(items, ReadLegend<ContinuousLegendValues>(kDistributionFunctionsTopic));
        EXPECT_EQ(Texts(items), c.expected);
        // Names and parameters without a key, black; the formula keyed by
        // the first curve's slot of the continuous distributions' record.
        for (const LegendItem& item : items) EXPECT_EQ(item.Record, item.Line == 2 ? 38 : -1);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back().Slot, 3);
        EXPECT_EQ(items.back().Key, LegendKey::Line);
    }

    // Empty edits leave the fixed texts; an empty item list keys slot 0.
    f.Ed_Param_A->SetText(QString());
    GraphItemList.reset();
    DistributionFormulaText.clear();
    f.Pg_Cont_1->setCurrentIndex(0);
    std::vector<LegendItem> items;
    AddContinuousDistributionLegend(items, ReadLegend<ContinuousLegendValues>(kDistributionFunctionsTopic));
    EXPECT_EQ(Texts(items),
              (std::vector<Shown>{{0, "Maxwell distribution"}, {1, "s = ", 105, 0, true}, {2, "f(x) = "}}));
    EXPECT_EQ(items.back().Slot, 0);
}

TEST_F(ContinuousLegendsTest, NormalBlockWritesMuSigmaAndTheTwoKeys) {
    test::ScopedDecimalSeparator point(u'.');
    MakeNormal();
    std::vector<LegendItem> items;
    AddNormalDistributionLegend(items, ReadLegend<NormalLegendValues>(kNormalDistributionTopic));
    // The comparison depends on the order of the items, which is not left to right: the value at x
    // 135 comes before the raised 2 at x 113.
    EXPECT_EQ(Texts(items), (std::vector<Shown>{{0, "m  =", 105, 0, true},
                                                {0, "-1.5", 125},
                                                {1, "s    = ", 105, 0, true},
                                                {1, "2", 135},
                                                {1, "2", 113, -3},
                                                {2, "Density"},
                                                {3, "Distribution"}}));
    ASSERT_EQ(items.size(), 7U);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i].Record, -1) << i;
    EXPECT_EQ(std::pair(items[5].Record, items[5].Slot), std::pair(37, 0));
    EXPECT_EQ(std::pair(items[6].Record, items[6].Slot), std::pair(37, 1));
}

TEST_F(ContinuousLegendsTest, KeysAreDrawnInTheSlotColoursAndTheParametersInBlack) {
    test::ScopedDecimalSeparator point(u'.');
    MakeNormal();
    GraphStyles[37].Colors[0] = clRed;
    GraphStyles[37].Colors[1] = clBlue;
    GraphStyles[37].Styles[0] = GraphStyles[37].Styles[1] = 0;
    std::vector<LegendItem> items;
    AddNormalDistributionLegend(items, ReadLegend<NormalLegendValues>(kNormalDistributionTopic));
    Bitmap layer(300, 80);
    layer.Canvas().FillSolid(0, 0, 300, 80, clWhite);
    DrawLegendItems(layer.Canvas(), items);
    layer.Canvas().End();
    EXPECT_EQ(layer.Canvas().Pixel(75, 48), clRed);    // key of line 2
    EXPECT_EQ(layer.Canvas().Pixel(75, 63), clBlue);   // key of line 3
    // Counting starts at column 105, right of the keys, so a coloured key cannot pass for coloured
    // text. Blended edge pixels do not match the exact colour, which is why the checks ask only
    // for more than none.
    const auto count = [&](int top, int bottom, TColor colour) {
        int n = 0;
        for (int x = 105; x < 200; ++x)
            for (int y = top; y < bottom; ++y) n += layer.Canvas().Pixel(x, y) == colour;
        return n;
    };
    EXPECT_GT(count(9, 39, clBlack), 0);   // mu and sigma lines
    EXPECT_EQ(count(9, 39, clRed), 0);
    EXPECT_GT(count(42, 57, clRed), 0);    // "Density"
    EXPECT_GT(count(57, 72, clBlue), 0);   // "Distribution"
}

// The painter tries the continuous block before the discrete distributions
// and the normal distribution after the measured values.
TEST_F(ContinuousLegendsTest, DispatchOrderAmongTheStochasticsBlocks) {
    test::ScopedDecimalSeparator point(u'.');
    // Page 6 contributes nothing but the formula item, which is enough to find the block by its
    // record 38.
    MakeContinuous().Pg_Cont_1->setCurrentIndex(6);
    MakeNormal();
    CreateFormIfNeeded(gBinomialDistributionWindow);
    CreateFormIfNeeded(gMeasuredValuesWindow);
    // The statistics window opens with the variable class width, which has
    // no legend block of its own: the fixed width shows the block.
    gMeasuredValuesWindow->Chb_Bedien->SetChecked(false);
    const std::vector<LegendItem> items = CollectLegendItems();
    const auto first = [&](auto&& match) {
        return std::find_if(items.begin(), items.end(), match) - items.begin();
    };
    const auto continuous = first([](const LegendItem& i) { return i.Record == 38; });
    const auto binomial = first([](const LegendItem& i) { return i.Fill == FillColours[27]; });
    const auto measured = first([](const LegendItem& i) { return i.Text.startsWith(QStringLiteral("Class width")); });
    const auto normal = first([](const LegendItem& i) { return i.Record == 37; });
    // An item that is not found gets the index size. The two asserts rule this out for measured
    // and normal; a missing continuous or binomial item then fails the comparisons below, because
    // its index could not be smaller than measured.
    const auto size = static_cast<std::ptrdiff_t>(items.size());
    ASSERT_LT(normal, size);
    ASSERT_LT(measured, size);
    EXPECT_LT(continuous, binomial);
    EXPECT_LT(binomial, measured);
    EXPECT_LT(measured, normal);
}

}  // namespace
}  // namespace kv
