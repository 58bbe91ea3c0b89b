// The legends of the discrete distributions and of the hypothesis test, and
// what the painter takes from the hypothesis test window, with windows made
// in the test.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "../../graph2d/painters/PainterTestState.h"
#include "core/settings/GraphStyles.h"
#include "topics/stochastics/DistributionLegends.h"
#include "graph2d/legends/LegendTopics.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/window/GraphTopics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/DistributionBars.h"
#include "topics/stochastics/HypothesisTestWindow.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"

namespace kv {

extern const GraphTopicRecord kBinomialTopic;
extern const GraphTopicRecord kHypergeometricTopic;
extern const GraphTopicRecord kHypothesisTestTopic;

namespace {

// The legend values the topic's reader takes of its window now.
template <class Values>
Values ReadLegend(const GraphTopicRecord& record) {
    return CurrentLegendTopics().Topics.Get<Values>(record);
}

// The distribution graph the hypothesis test puts into the painter's snapshot.
const DistributionGraph& Graph(const CurveTopics& topics) {
    // The result is a reference, so `topics` has to outlive its use. A temporary passed straight
    // in lasts until the end of the full expression, which is long enough to read one member
    // inside an EXPECT_EQ.
    return topics.Topics.Get<DistributionGraph>(kHypothesisTestTopic);
}

// A legend item cut down to its row and text, so that an expected legend can be written as a
// braced list. Keys, fills and offsets are left out and have to be checked on the items
// themselves.
struct Line {
    int line;
    QString text;
    bool operator==(const Line&) const = default;
};

void PrintTo(const Line& l, std::ostream* os) { *os << "line " << l.line << " \"" << l.text.toStdString() << "\""; }

// Keeps the order of the items, so comparing two results checks the sequence as well as rows and
// texts.
std::vector<Line> Lines(const std::vector<LegendItem>& items) {
    std::vector<Line> lines;
    for (const LegendItem& item : items) lines.push_back({item.Line, item.Text});
    return lines;
}

class DistributionLegendsTest : public test::PainterStateTest {
protected:
    // Frees the windows a test has left open. The first test frees its binomial window itself, so
    // the null checks rely on a global being null again once its window is gone.
    void TearDown() override {
        if (gBinomialDistributionWindow) gBinomialDistributionWindow->Free();
        if (gHypergeometricDistributionWindow) gHypergeometricDistributionWindow->Free();
        if (gHypothesisTestWindow) gHypothesisTestWindow->Free();
        // The tests set globals such as ShowDensity and BinomialGraph and leave them set; without
        // a reset one test's choice would carry over into the next one in the same process.
        ResetStochasticsGraphState();
        PainterStateTest::TearDown();
    }

    // The hypothesis test window with the values the graph window reads.
    static HypothesisTestWindow& MakeHypothesisTest() {
        // Nothing is calculated in this function: captions, checks and density values are put in
        // directly, so the tests know what the readers must find. The window stays owned through
        // the global, and TearDown frees it.
        CreateFormIfNeeded(gHypothesisTestWindow);
        HypothesisTestWindow& f = *gHypothesisTestWindow;
        f.Lbl_Von->SetCaption(QStringLiteral("2"));
        f.Lbl_Bis->SetCaption(QStringLiteral("8"));
        // The leading blank is deliberate input: it survives into the legend, where "Error second
        // kind:" is followed by two blanks.
        f.Lbl_Risiko->SetCaption(QStringLiteral(" 62.3 %"));
        f.Chb_Balken->SetChecked(true);
        f.Chb_Text->SetChecked(false);
        f.Chb_Linie->SetChecked(false);
        *f.DensityList = QStringList{"0.25", "0.5", "0.25"};
        f.Ed_n->SetText(QStringLiteral("10"));
        // The blank here and the trailing zero of "0.50" below test the clean-up of inputs: the
        // legend has to show 4 and 0.5.
        f.Ed_x->SetText(QStringLiteral(" 4"));
        f.Ed_p->SetText(QStringLiteral("0.50"));
        f.Ed_Signifikanz->SetText(QStringLiteral("5"));
        f.Rb_Beide->SetChecked(true);
        return f;
    }
};

TEST_F(DistributionLegendsTest, DistributionBlocksNameTheGraphAndTheInputs) {
    test::ScopedDecimalSeparator point(u'.');
    CreateFormIfNeeded(gBinomialDistributionWindow);
    gBinomialDistributionWindow->Ed_n->SetText(QStringLiteral(" 10"));
    gBinomialDistributionWindow->Ed_p->SetText(QStringLiteral("0.5000"));
    gBinomialDistributionWindow->Ed_x->SetText(QStringLiteral("3"));
    // Only the heading may depend on ShowDensity; the rows for n, p and x are the same in both
    // passes. Blank and trailing zeros of the inputs are dropped, so " 10" gives "n = 10" and
    // "0.5000" gives "p = 0.5".
    for (std::uint8_t density : {1, 0}) {
        ShowDensity = density;
        std::vector<LegendItem> items;
        AddBinomialLegend(items, ReadLegend<BinomialLegendValues>(kBinomialTopic));
        const std::vector<Line> expected = {{0, density ? "Density" : "Distribution"},
                                            {1, "n = 10"},
                                            {2, "p = 0.5"},
                                            {3, "x = 3"}};
        EXPECT_EQ(Lines(items), expected);
        // An ASSERT, because items[0] is read next and an empty vector must end the test first.
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[0].Key, LegendKey::Rectangle);
        EXPECT_EQ(items[0].Fill, FillColours[27]);
    }
    gBinomialDistributionWindow->Free();

    // The hypergeometric block names what the bars show as the others do.
    CreateFormIfNeeded(gHypergeometricDistributionWindow);
    gHypergeometricDistributionWindow->Ed_Anz->SetText(QStringLiteral("12"));
    gHypergeometricDistributionWindow->Ed_d->SetText(QStringLiteral("8"));
    gHypergeometricDistributionWindow->Ed_n->SetText(QStringLiteral("5"));
    // The loop above ended with ShowDensity at 0, so it is raised again to get the "Density"
    // heading.
    ShowDensity = 1;
    std::vector<LegendItem> items;
    AddHypergeometricLegend(items, ReadLegend<HypergeometricLegendValues>(kHypergeometricTopic));
    EXPECT_EQ(Lines(items), (std::vector<Line>{{0, "Density"}, {1, "N = 12"}, {2, "d = 8"}, {3, "n = 5"}}));
}

TEST_F(DistributionLegendsTest, HypothesisTestLegendByPage) {
    test::ScopedDecimalSeparator point(u'.');
    HypothesisTestWindow& f = MakeHypothesisTest();
    std::vector<LegendItem> items;
    AddHypothesisTestLegend(items, ReadLegend<HypothesisTestLegendValues>(kHypothesisTestTopic));
    // Row 2 has no item: the two colour keys are set apart from the text block by an empty row.
    // The second page has no keys, so its text starts at row 0.
    EXPECT_EQ(Lines(items), (std::vector<Line>{{0, "Accept range"},
                                               {1, "Non-accept range"},
                                               {3, "Kind: two-sided test"},
                                               {4, "Extent of the sample: 10"},
                                               {5, "Number of objects with the characteristic: 4"},
                                               {6, "Probability po = 0.5"},
                                               {7, "Probability of mistake: 5 %"}}));
    // The same palette entry is expected as OutsideFill in the painter's snapshot below, which
    // keeps the legend key and the bars outside the range in one colour.
    EXPECT_EQ(items[1].Fill, FillColours[34]);

    // The second page: no keys, 20 pixels lower, from x = 55; an empty
    // probability is shown as its mask leaves it.
    f.PageControl1->setCurrentIndex(1);
    f.Rb_Links->SetChecked(true);
    f.Ed_Signifikanz->SetText(QString());
    // The legend functions append to the vector, so the items of the first page have to go before
    // the second reading.
    items.clear();
    AddHypothesisTestLegend(items, ReadLegend<HypothesisTestLegendValues>(kHypothesisTestTopic));
    EXPECT_EQ(Lines(items), (std::vector<Line>{{0, "Kind: left-sided test"},
                                               {1, "Extent of the sample: 10"},
                                               {2, "Number of objects with the characteristic: 4"},
                                               {3, "Probability po = 0.5"},
                                               {4, "Probability of mistake: . %"},
                                               {5, "Error second kind:  62.3 %"}}));
    for (const LegendItem& item : items) {
        EXPECT_EQ(item.TextX, 55);
        EXPECT_EQ(item.TextDY, 20);
    }
}

TEST_F(DistributionLegendsTest, PainterSnapshotOfTheHypothesisTest) {
    test::ScopedDecimalSeparator point(u'.');
    MakeHypothesisTest();
    HypothesisRangeLow = 1;
    HypothesisRangeHigh = 1;
    HypothesisBarShift = -0.5;
    // Each change of a flag below is followed by a new call of CurrentCurveTopics, since the test
    // is about what a snapshot taken at that moment contains.
    CurveTopics topics = CurrentCurveTopics();
    EXPECT_EQ(Graph(topics).Kind, DistributionGraphKind::Bars);
    EXPECT_TRUE(Graph(topics).Hypothesis);
    // The values arrive as the texts of DensityList, which is why they are compared as strings.
    EXPECT_EQ(Graph(topics).Values, (QStringList{"0.25", "0.5", "0.25"}));
    EXPECT_EQ(Graph(topics).Side, HypothesisSide::Both);
    EXPECT_EQ(Graph(topics).OutsideFill, FillColours[34]);

    // The density chosen: nothing is drawn; the second page: the curve.
    ShowDensity = 1;
    // Nothing and the None at the end are different kinds: here the hypothesis test still supplies
    // the graph but draws no bars, there it gives way to the binomial window.
    EXPECT_EQ(Graph(CurrentCurveTopics()).Kind, DistributionGraphKind::Nothing);
    // ShowDensity is still 1 here, so this also shows that the density choice does not suppress
    // the curve of the second page.
    HypothesisTestGraph = 1;
    topics = CurrentCurveTopics();
    EXPECT_EQ(Graph(topics).Kind, DistributionGraphKind::OperatingCharacteristic);
    // The sample size comes from Ed_n, and the limits 2 and 8 from the captions of Lbl_Von and
    // Lbl_Bis.
    EXPECT_EQ(Graph(topics).SampleSize, 10);
    EXPECT_EQ(Graph(topics).From, 2);
    EXPECT_EQ(Graph(topics).To, 8);
    EXPECT_EQ(topics.PlotTopShift, 35);

    // The binomial window's graph has precedence.
    HypothesisTestGraph = 0;
    BinomialGraph = 1;
    EXPECT_EQ(Graph(CurrentCurveTopics()).Kind, DistributionGraphKind::None);
}

}  // namespace
}  // namespace kv
