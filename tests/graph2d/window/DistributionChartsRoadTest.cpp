// The road of the charts of the binomial, Poisson and hypergeometric
// distributions: from the main menu to the graph window with its side
// panel, the state the commands hand over and leave, the bars probed by
// pixel (their tops at the heights of P(X = k) or F(k), exact values
// computed once outside the program) at three positions of the scroll bars,
// the polyline with its dots, the value labels and the title block, the
// switch that stays on, the extreme positions, and the panel hidden, shown
// again and closed with Esc.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <vector>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/stochastics/DistributionChartPanels.h"

namespace kv {
namespace {

// Checks the bar charts of three distributions by comparing pixels of the graph's object layer
// with probabilities held as constants. RunTopic opens a chart from the main menu and passes the
// open window to the test's own function, which works the side panel and then calls ExpectBars or
// ExpectPolyline. These turn each value into a pixel row through the current view, so they must
// run after the last change of panel or view. The fixture replaces global fill colours and line
// styles with known ones and restores them afterwards.
constexpr TColor kBinomialFill = 0x00C0FF, kPoissonFill = 0xFFC000, kHyperFill = 0x80FF80;
// The polyline's colour differs from the three fills and from the black of edges and labels, so
// one pixel tells which part was drawn.
constexpr TColor kLine = clRed;

// Keeps copies of three pieces of global state that the tests change: the fill colours, three
// style records and the axis resolution mode.
class DistributionChartsRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        savedFills_ = FillColours;
        // The records 34, 35 and 36 belong to the binomial, Poisson and hypergeometric chart; r -
        // 34 maps them to the slots 0 to 2.
        for (int r : {34, 35, 36}) saved_[r - 34] = GraphStyles[static_cast<std::size_t>(r)];
        // The fills 27 to 29 serve the charts in the same order as the style records.
        FillColours[27] = kBinomialFill;
        FillColours[28] = kPoissonFill;
        FillColours[29] = kHyperFill;
        for (int r : {34, 35, 36}) {
            TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(r)];
            style.Colors[0] = kLine;
            style.Styles[0] = 0;
            style.Bold[0] = 0;
        }
        // Saved here because a test may set the mode itself, as the first one does.
        savedResolution_ = AxisResolutionMode;
    }
    // Restores the globals before the base class is taken down. All fill colours go back, not just
    // the three replaced ones.
    void TearDown() override {
        FillColours = savedFills_;
        for (int r : {34, 35, 36}) GraphStyles[static_cast<std::size_t>(r)] = saved_[r - 34];
        AxisResolutionMode = savedResolution_;
        MainWindowTest::TearDown();
    }

    static TColor Layer(int column, int row) { return GraphObjectLayer->Canvas().Pixel(column, row); }
    // Pixel row of a value in the current view. Rows grow downwards, so a larger value gives a
    // smaller row: with an origin at row 300, a scale of 0.005 units per pixel and no offset, 0.4
    // would lie 80 pixels up, at row 220.
    static int Row(long double v) {
        return static_cast<int>(std::lround(ViewOriginY - v / ViewScaleY + GraphTopOffset));
    }
    // Looks for one exact colour in a rectangle whose four borders all belong to it. Callers use
    // it where rounding or the shape of a letter leaves the exact pixel open.
    static bool ColourIn(TColor colour, int x1, int y1, int x2, int y2) {
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                if (Layer(x, y) == colour) return true;
        return false;
    }
    // Saves the whole screen as a picture for viewing when KV_SHOTS names a folder and a screen
    // exists; otherwise it does nothing.
    static void ScreenShot(const QString& name) {
        const QString root = qEnvironmentVariable("KV_SHOTS");
        if (root.isEmpty() || !QGuiApplication::primaryScreen()) return;
        // Lets the event loop handle pending paint events before the grab.
        QTest::qWait(300);
        QDir().mkpath(root + QStringLiteral("/DistributionChartsRoad"));
        QGuiApplication::primaryScreen()->grabWindow(0).save(root + QStringLiteral("/DistributionChartsRoad/") + name +
                                                              QStringLiteral(".png"));
    }

    // The bars alone: the black top edge of bar k at the height of its value,
    // the fill below it, nothing of the bar above it. Bars of less than four
    // pixels show only their edge, bars lower than a pixel nothing.
    static void ExpectBars(const std::vector<long double>& values, TColor fill) {
        // Row of the value 0, the foot of every bar.
        const int axis = static_cast<int>(std::lround(ViewOriginY)) + GraphTopOffset;
        for (std::size_t k = 0; k < values.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "bar " << k << " value " << static_cast<double>(values[k]));
            // A quarter unit right of k is inside bar k but beside its middle, where the polyline
            // has its dot and the value label stands.
            const int column = WorldToPlotX(k + 0.25L);
            const int top = Row(values[k]);
            // A value that rounds to no height has its top on the axis row and so has no edge of
            // its own to check.
            if (top < axis) {
                EXPECT_EQ(Layer(column, top), clBlack);
            }
            // From four pixels up, the rows two below the top and two above the axis both lie
            // within the bar. With the axis at 300 and the top at 296 they are the same row, 298.
            if (axis - top >= 4) {
                EXPECT_EQ(Layer(column, top + 2), fill);
                EXPECT_EQ(Layer(column, axis - 2), fill);
            }
            // Two rows above the top neither fill nor edge may appear, which catches a bar that is
            // too high. For a value of 0 this is the whole check.
            EXPECT_NE(Layer(column, top - 2), fill);
            EXPECT_NE(Layer(column, top - 2), clBlack);
        }
    }

    // The polyline alone: a dot in the fill colour at every point, the line
    // halfway between neighbours, and no bars.
    static void ExpectPolyline(const std::vector<long double>& values, TColor fill) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "point " << k);
            // The dot is centred on k itself; two pixels of play on each side absorb the rounding.
            const int px = WorldToPlotX(k), py = Row(values[k]);
            EXPECT_TRUE(ColourIn(fill, px - 2, py - 2, px + 2, py + 2));
            // The last point has no right neighbour, so no line leaves it.
            if (k + 1 < values.size()) {
                const int x = WorldToPlotX(k + 0.5L);
                // Halfway along a straight line the height is the mean of both ends. Between
                // 0.1004 at k = 8 and 0.0207 at k = 9 the line must pass 0.0605 at 8.5.
                const int y = Row((values[k] + values[k + 1]) / 2);
                EXPECT_TRUE(ColourIn(kLine, x - 1, y - 1, x + 1, y + 1));
            }
            // Inside where a bar would be, below its top, nothing.
            if (py + 6 < static_cast<int>(std::lround(ViewOriginY)) + GraphTopOffset) {
                // Only points more than six pixels above the axis are tested; for lower ones the
                // probe would fall on the axis or below it and say nothing about a bar.
                EXPECT_NE(Layer(WorldToPlotX(k + 0.25L), py + 6), fill);
            }
        }
    }

    // The title block counts as shown if there is any black in this fixed rectangle of the layer,
    // where its text stands; the wording is not read.
    static bool TitleShown() { return ColourIn(clBlack, 20, 22, 200, 32); }

    // Frame of every test here: queue the handler, trigger the menu command, let drive work in the
    // open window, close it and run the deferred deletes. Expectations about the state left behind
    // belong after this call, those about the open chart in drive.
    void RunTopic(const char* item, const std::function<void(GraphWindow&)>& drive) {
        bool shown = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
            shown = true;
            QCoreApplication::processEvents();
            drive(static_cast<GraphWindow&>(form));
            // A drive function may have ended the window itself; then there is nothing left to
            // close.
            if (gGraphWindow) form.Close();
        });
        test::Trigger(*gMainWindow, item);
        test::ProcessDeferredDeletes();
        // Fails if the command opened no window, since drive and its expectations would then have
        // been skipped silently.
        EXPECT_TRUE(shown);
    }

    std::array<std::int32_t, kFillColourCount> savedFills_{};
    TopicGraphStyle saved_[3]{};
    std::uint8_t savedResolution_ = 0;
};

// Exact values of P(X = k) and F(k).
const std::vector<long double> kBinomial20of5{0.32768L, 0.4096L, 0.2048L, 0.0512L, 0.0064L, 0.00032L};
// Running sums of the row above, for instance 0.32768 + 0.4096 = 0.73728. The last is 1 because n
// = 5 allows no further k.
const std::vector<long double> kBinomial20of5Sums{0.32768L, 0.73728L, 0.94208L, 0.99328L, 0.99968L, 1.0L};
// p = 0.37 and n = 12, the positions 37 and 12 of the scroll bars. There is one value for each k
// from 0 to 12, the first being 0.63 to the power 12.
const std::vector<long double> kBinomial37of12{
    0.0039091883284788279L, 0.027550470124517454L, 0.088992391592687330L, 0.17421790946716567L,
    0.23021652322446893L,   0.21633044722045334L,  0.14822641753994025L,  0.074617380258201215L,
    0.027389316166204811L,  0.0071492394931187161L, 0.0012596279106923452L, 0.00013450572206527207L,
    0.0000065829520058400353L};
// p = 0.65 and n = 9, hence ten values, beginning with 0.35 to the power 9.
const std::vector<long double> kBinomial65of9{
    0.000078815638671875L, 0.001317347103515625L, 0.0097860070546875L, 0.0424060305703125L,
    0.11813108516015625L,  0.21938630101171875L,  0.2716211345859375L, 0.2161882499765625L,
    0.10037311606054688L,  0.020711912837890625L};
// Mean 0.20: the first value is exp(-0.2), and each next one is the one before times 0.2 / k, so
// 0.81873 * 0.2 = 0.16375. The distribution has no last k; the list stops at 4 and later bars are
// not probed.
const std::vector<long double> kPoisson20{0.81873075307798186L, 0.16374615061559637L, 0.016374615061559637L,
                                          0.0010916410041039758L, 0.000054582050205198791L};
// Running sums of the values above; they approach 1 without reaching it, since the list ends at k
// = 4.
const std::vector<long double> kPoisson20Sums{0.81873075307798186L, 0.98247690369357823L, 0.99885151875513787L,
                                              0.99994315975924184L, 0.99999774180944704L};
// Mean 0.57, scroll position 57.
const std::vector<long double> kPoisson57{0.56552543869953710L, 0.32234950005873615L, 0.091869607516739801L,
                                          0.017455225428180562L, 0.0024873696235157301L};
// Mean 0.99, the bar's upper end. The first two values are nearly equal, as their ratio is the
// mean itself.
const std::vector<long double> kPoisson99{0.37157669102204569L, 0.36786092411182523L, 0.18209115743535349L,
                                          0.060090081953666652L, 0.014872295283532496L, 0.0029447144661394343L};
// For n = 1 the whole probability stands on k = 0, so bar 0 has height 1 and bar 1 none.
const std::vector<long double> kHyper1{1.0L, 0.0L};
// n = 9, listed up to k = 4 only; the values after that are not checked.
const std::vector<long double> kHyper9{0.68720532114514459L, 0.26890643001331745L, 0.040699351569583181L,
                                       0.0030633920536245405L, 0.00012286331765873826L};
// n = 20, the chart's starting position, listed up to k = 5.
const std::vector<long double> kHyper20{0.12202552018689623L, 0.28623270167296647L, 0.30028093242992188L,
                                        0.18676009212104897L, 0.076967795540795940L, 0.022255748108181959L};

TEST_F(DistributionChartsRoad, TheBinomialChartStartsFromTheMenuWithItsState) {
    AxisResolutionMode = 1;   // would set equal units; the charts never have them
    // A value other than 34, so that the check inside the run shows that the command itself sets
    // the index.
    GraphStyleIndex = 7;
    RunTopic("M_BinomialGraph", [&](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, kModeBinomialDistribution);
        EXPECT_EQ(GraphStyleIndex, 34);
        EXPECT_EQ(TopicRedrawByMausOperation, 0);
        // Two separate switches for text: this one belongs to the window and governs the title
        // block, while the panel's "Text" box, off at the start, governs the value labels.
        EXPECT_EQ(GraphShowText, 1);
        EXPECT_EQ(LinearScaling, 0);
        EXPECT_EQ(ShowDensity, 0);
        EXPECT_EQ(BinomialBarShift, -0.5);
        EXPECT_EQ(Panel(1), QStringLiteral(" Binomial distribution - Graphical analysis"));
        ASSERT_NE(gBinomialChartPanel, nullptr);
        BinomialChartPanel& f = *gBinomialChartPanel;
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Caption(), QStringLiteral("Binomial distribution"));
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Probability p:"));
        EXPECT_EQ(f.Label4->Caption(), QStringLiteral("Parameter n:"));
        EXPECT_EQ(f.Chb_Balken->Caption(), QStringLiteral("Bars"));
        EXPECT_EQ(f.Chb_Linie->Caption(), QStringLiteral("Progression"));
        EXPECT_EQ(f.Chb_Text->Caption(), QStringLiteral("Text"));
        EXPECT_EQ(f.RadioButton1->Caption(), QStringLiteral("Distribution"));
        EXPECT_EQ(f.RadioButton2->Caption(), QStringLiteral("Density"));
        EXPECT_EQ(f.Btn_Hide->Caption(), QStringLiteral("&Hide"));
        EXPECT_TRUE(f.Chb_Balken->Checked());
        EXPECT_TRUE(f.Chb_Linie->Checked());
        EXPECT_FALSE(f.Chb_Text->Checked());
        EXPECT_TRUE(f.RadioButton1->Checked());
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("0.20"));
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("5"));
        EXPECT_EQ(f.Scr_Wahr_Binom->Min(), 1);
        EXPECT_EQ(f.Scr_Wahr_Binom->Max(), 99);
        EXPECT_EQ(f.Scr_Par_Binom->Min(), 3);
        // The first redraw opens the trial bar up to 50.
        EXPECT_EQ(f.Scr_Par_Binom->Max(), 50);
        EXPECT_TRUE(TitleShown());
        ScreenShot(QStringLiteral("binomial-start"));
        test::Snapshot(graph, QStringLiteral("binomial-chart"));
        // The title block goes with the window's texts; the chart stays.
        // "Distribution" is chosen: the bars are the running sums F(k).
        test::Click(graph, "Btn_Text");
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_FALSE(TitleShown());
        // ExpectBars wants the bars alone: the polyline would run through the very columns it
        // probes.
        f.Chb_Linie->SetChecked(false);
        ExpectBars(kBinomial20of5Sums, kBinomialFill);
        test::Click(graph, "Btn_Text");
        EXPECT_TRUE(TitleShown());
    });
    // Closing leaves index 0, neither the chart's 34 nor the 7 set before the start.
    EXPECT_EQ(GraphStyleIndex, 0);
    EXPECT_EQ(gBinomialChartPanel, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(DistributionChartsRoad, BinomialBarsFollowTheScrollBars) {
    RunTopic("M_BinomialGraph", [&](GraphWindow&) {
        ASSERT_NE(gBinomialChartPanel, nullptr);
        BinomialChartPanel& f = *gBinomialChartPanel;
        // Comes first because the chart opens with "Distribution", whose bars are the sums F(k)
        // and would not match these lists.
        test::Click(f, "RadioButton2");   // "Density": P(X = k)
        f.Chb_Linie->SetChecked(false);
        ExpectBars(kBinomial20of5, kBinomialFill);
        // The probability bar counts hundredths, so 37 is p = 0.37, while the other bar gives n
        // directly. Both are set before the bars are compared.
        f.Scr_Wahr_Binom->SetPosition(37);
        f.Scr_Par_Binom->SetPosition(12);
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("0.37"));
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("12"));
        ExpectBars(kBinomial37of12, kBinomialFill);
        f.Scr_Wahr_Binom->SetPosition(65);
        f.Scr_Par_Binom->SetPosition(9);
        ExpectBars(kBinomial65of9, kBinomialFill);
        ScreenShot(QStringLiteral("binomial-bars"));
        // The polyline alone, with its dots.
        f.Chb_Linie->SetChecked(true);
        // The line was switched on first. With the line still off, "Bars" would be the last
        // switch, which the panel does not let go.
        f.Chb_Balken->SetChecked(false);
        ExpectPolyline(kBinomial65of9, kBinomialFill);
        // The last switch cannot go off: "Bars" comes back.
        f.Chb_Linie->SetChecked(false);
        EXPECT_TRUE(f.Chb_Balken->Checked());
        ExpectBars(kBinomial65of9, kBinomialFill);
    });
}

TEST_F(DistributionChartsRoad, BinomialDensityAndLabels) {
    RunTopic("M_BinomialGraph", [&](GraphWindow&) {
        ASSERT_NE(gBinomialChartPanel, nullptr);
        BinomialChartPanel& f = *gBinomialChartPanel;
        f.Chb_Linie->SetChecked(false);
        // A deliberately wrong shift: if the click did not restore -0.5, the check of the shift
        // below would fail.
        BinomialBarShift = 3;   // the radio buttons put it back
        // "Density" shows the probabilities P(X = k), as the window's
        // "Density" button does.
        test::Click(f, "RadioButton2");
        EXPECT_EQ(ShowDensity, 1);
        EXPECT_EQ(BinomialBarShift, -0.5);
        // "Density" and "Distribution" use different height ranges, -1.2 to 1.2 here and from -1
        // there. The same value lies on another row after the change, so no row may be carried
        // across a click.
        EXPECT_DOUBLE_EQ(ViewYMin, -1.2);
        EXPECT_DOUBLE_EQ(ViewYMax, 1.2);
        ExpectBars(kBinomial20of5, kBinomialFill);
        // The labels over the bars of 0.0001 and more.
        f.Chb_Text->SetChecked(true);
        // Stops before the last value, 0.00032 at k = 5, whose label is not probed.
        for (std::size_t k = 0; k + 1 < kBinomial20of5.size(); ++k) {
            SCOPED_TRACE(k);
            const int x = WorldToPlotX(k), top = Row(kBinomial20of5[k]);
            // The search begins four rows above the top, so the bar's own black edge cannot be
            // taken for a label.
            EXPECT_TRUE(ColourIn(clBlack, x - 3, top - 15, x + 3, top - 4));
        }
        ScreenShot(QStringLiteral("binomial-density"));
        // "Distribution" shows the distribution function F(k).
        test::Click(f, "RadioButton1");
        EXPECT_EQ(ShowDensity, 0);
        EXPECT_DOUBLE_EQ(ViewYMin, -1);
        f.Chb_Text->SetChecked(false);
        ExpectBars(kBinomial20of5Sums, kBinomialFill);
        // The largest n and extreme p draw without fault.
        for (int p : {1, 99}) {
            f.Scr_Par_Binom->SetPosition(50);
            // With n at its maximum of 50, p goes to both ends of its bar. Switching the labels on
            // and off makes the chart draw with and without them.
            f.Scr_Wahr_Binom->SetPosition(p);
            f.Chb_Text->SetChecked(true);
            EXPECT_EQ(f.Label2->Caption(), QStringLiteral("50"));
            f.Chb_Text->SetChecked(false);
        }
        // The last round had p at position 99.
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("0.99"));
    });
}

TEST_F(DistributionChartsRoad, PoissonChartFromTheMenu) {
    RunTopic("M_PoissonGraph", [&](GraphWindow&) {
        EXPECT_EQ(GraphMode, kModePoissonDistribution);
        EXPECT_EQ(GraphStyleIndex, 35);
        EXPECT_EQ(TopicRedrawByMausOperation, 0);
        EXPECT_EQ(PoissonBarShift, -0.5);
        EXPECT_EQ(Panel(1), QStringLiteral(" Poisson distribution - Graphical analysis"));
        ASSERT_NE(gPoissonChartPanel, nullptr);
        PoissonChartPanel& f = *gPoissonChartPanel;
        EXPECT_EQ(f.Caption(), QStringLiteral("Poisson distribution"));
        // The caption is divided between two labels, so only the two joined give the whole text.
        EXPECT_EQ(f.Label1->Caption() + f.Label3->Caption(), QStringLiteral("Parameter \u03BC:"));
        // The member's name and the object name differ here; a search by name needs the longer
        // one.
        EXPECT_EQ(f.Chb_Balken->objectName(), QStringLiteral("Chb_Balken_Poisson"));
        EXPECT_EQ(f.Chb_Text->Caption(), QStringLiteral("Text"));
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("0.20"));
        EXPECT_EQ(f.Scr_Poisson_My->Min(), 1);
        EXPECT_EQ(f.Scr_Poisson_My->Max(), 99);
        EXPECT_TRUE(TitleShown());
        test::Click(f, "RadioButton2");   // "Density": P(X = k)
        f.Chb_Linie->SetChecked(false);
        ExpectBars(kPoisson20, kPoissonFill);
        // This bar counts hundredths as well: 57 stands for a mean of 0.57.
        f.Scr_Poisson_My->SetPosition(57);
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("0.57"));
        ExpectBars(kPoisson57, kPoissonFill);
        f.Scr_Poisson_My->SetPosition(99);
        ExpectBars(kPoisson99, kPoissonFill);
        ScreenShot(QStringLiteral("poisson-bars"));
        // Value labels at mu 0.20: over bars 0 to 4, none from bar 5 on.
        f.Scr_Poisson_My->SetPosition(20);
        f.Chb_Text->SetChecked(true);
        // A bar without height has its top on the axis, so the search for a label that must be
        // absent starts from this row.
        const int axis = static_cast<int>(std::lround(ViewOriginY)) + GraphTopOffset;
        EXPECT_TRUE(ColourIn(clBlack, WorldToPlotX(0) - 3, Row(kPoisson20[0]) - 15, WorldToPlotX(0) + 3,
                             Row(kPoisson20[0]) - 4));
        // At k = 7 the probability is about 0.000000002, far too small for a label, and the space
        // above the axis must be free of black.
        EXPECT_FALSE(ColourIn(clBlack, WorldToPlotX(7) - 2, axis - 15, WorldToPlotX(7) + 2, axis - 4));
        // "Distribution": the running sums, labelled "1" from bar 4 on.
        test::Click(f, "RadioButton1");
        f.Chb_Text->SetChecked(false);
        ExpectBars(kPoisson20Sums, kPoissonFill);
        ScreenShot(QStringLiteral("poisson-density"));
        f.Scr_Poisson_My->SetPosition(1);
        // The lower end of the bar keeps a positive mean, 0.01; the position 0 does not exist.
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("0.01"));
    });
    EXPECT_EQ(GraphStyleIndex, 0);
}

TEST_F(DistributionChartsRoad, HypergeometricChartFromTheMenu) {
    RunTopic("M_HypergeoGraph", [&](GraphWindow&) {
        EXPECT_EQ(GraphMode, kModeHypergeometricDistribution);
        EXPECT_EQ(GraphStyleIndex, 36);
        EXPECT_EQ(HypergeometricBarShift, -0.5);
        EXPECT_EQ(Panel(1), QStringLiteral(" Hypergeometric distribution - Graphical analysis"));
        ASSERT_NE(gHypergeometricChartPanel, nullptr);
        HypergeometricChartPanel& f = *gHypergeometricChartPanel;
        EXPECT_EQ(f.Caption(), QStringLiteral("Hypergeometric distribution"));
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Parameter n:"));
        EXPECT_EQ(f.Chb_Linie->objectName(), QStringLiteral("Chb_Linie_Hyper"));
        // Here the bar gives n itself, not hundredths: position 20 reads 20.
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("20"));
        EXPECT_EQ(f.Scr_Hyper->Min(), 1);
        EXPECT_EQ(f.Scr_Hyper->Max(), 200);
        test::Click(f, "RadioButton2");   // "Density": P(X = k)
        f.Chb_Linie->SetChecked(false);
        ExpectBars(kHyper20, kHyperFill);
        f.Scr_Hyper->SetPosition(9);
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("9"));
        ExpectBars(kHyper9, kHyperFill);
        f.Chb_Text->SetChecked(true);
        EXPECT_TRUE(ColourIn(clBlack, WorldToPlotX(0) - 3, Row(kHyper9[0]) - 15, WorldToPlotX(0) + 3,
                             Row(kHyper9[0]) - 4));
        // The labels go off again before the next comparison, which is meant for bars alone.
        f.Chb_Text->SetChecked(false);
        f.Scr_Hyper->SetPosition(1);
        ExpectBars(kHyper1, kHyperFill);
        // n = 1: bar 1 only numbered (bar 0's label lies above the view's top).
        f.Chb_Text->SetChecked(true);
        const int axis = static_cast<int>(std::lround(ViewOriginY)) + GraphTopOffset;
        // Bar 1 has the value 0 and gets no label above the axis.
        EXPECT_FALSE(ColourIn(clBlack, WorldToPlotX(1) - 2, axis - 15, WorldToPlotX(1) + 2, axis - 4));
        // Its number on the axis is still there, searched 15 to 28 rows below the axis.
        EXPECT_TRUE(ColourIn(clBlack, WorldToPlotX(1), axis + 15, WorldToPlotX(1) + 8, axis + 28));
        ScreenShot(QStringLiteral("hypergeometric-one"));
        // At the largest n only the label is checked, which shows that the panel took the value.
        f.Scr_Hyper->SetPosition(200);
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("200"));
    });
    EXPECT_EQ(GraphStyleIndex, 0);
}

TEST_F(DistributionChartsRoad, HidingAndEscapeOfTheSidePanel) {
    RunTopic("M_PoissonGraph", [&](GraphWindow& graph) {
        ASSERT_NE(gPoissonChartPanel, nullptr);
        // A position other than the starting 20, so that finding 44 again after hiding proves the
        // panel kept its state.
        gPoissonChartPanel->Scr_Poisson_My->SetPosition(44);
        test::Click(*gPoissonChartPanel, "Btn_Hide");
        EXPECT_FALSE(gPoissonChartPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gPoissonChartPanel->isVisible());
        EXPECT_EQ(gPoissonChartPanel->Scr_Poisson_My->Position(), 44);
        QTest::keyClick(gPoissonChartPanel, Qt::Key_Escape);
        // The panel's pointer is compared with null only after the deferred deletes have run.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gPoissonChartPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        // Esc ends the topic, not the window, so RunTopic still finds it open and closes it.
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gGraphWindow, nullptr);
    // Once the window is closed, its formula list has to be gone as well.
    EXPECT_EQ(GraphFormulaList, nullptr);
}

}  // namespace
}  // namespace kv
