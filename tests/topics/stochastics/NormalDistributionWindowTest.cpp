// "Normal distribution" opened from the Stochastics menu and driven as a
// user would: the table with its refusals and both separators, the
// individual value analysis, the modes and keys, the abort of a long run,
// the curves in the graph window probed by pixel, and the examples.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "StochasticsWindowFixture.h"
#include "core/forms/NumberFields.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/stochastics/DistributionGraphValues.h"
#include "topics/stochastics/NormalDistributionWindow.h"

namespace kv {
namespace {

using test::Lines;

// Opens the window anew for each WithWindow call and works on it inside the lambda, so a test that
// needs a second, fresh window simply calls WithWindow again. What must outlive the window is
// copied into locals of the test and checked after the call.
class NormalDistributionWindowTest : public test::StochasticsWindowTest<NormalDistributionWindow> {
protected:
    NormalDistributionWindowTest() : StochasticsWindowTest(gNormalDistributionWindow, "Form30", "M_Normal") {}
    // Fills the five table inputs without calculating; the caller clicks Btn_Berechnen itself, or
    // opens the graph. The texts go in as they are given, so a test that runs under a comma
    // separator has to pass whole numbers.
    static void Table(NormalDistributionWindow& w, const char* mean, const char* variance, const char* from, const char* to,
                      const char* step) {
        const std::pair<MaskEdit*, const char*> inputs[] = {{w.Ed_My_Oben, mean},
                                                            {w.Ed_Sigma_Oben, variance},
                                                            {w.Ed_Von_Oben, from},
                                                            {w.Ed_Bis_Oben, to},
                                                            {w.Ed_Schrittweite, step}};
        for (const auto& [edit, text] : inputs) {
            edit->SetText(QString::fromLatin1(text));
            AlignMaskEditNumbers({edit});   // as leaving the edit does
        }
    }
};

// The table runs from -2 to 2 in steps of 0.1, which gives 41 rows; row 20 is x = -2 + 20 * 0.1 =
// 0, where the density is 1 / sqrt(2 pi) = 0.39894 and half of the mass lies to the left.
TEST_F(NormalDistributionWindowTest, StartsWithTheStandardTableAndASecondOpeningStartsFresh) {
    QString status;
    WithWindow([&](NormalDistributionWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Normal distribution"));
        const std::pair<MaskEdit*, const char*> starts[] = {{w.Ed_My_Oben, "0.000"},    {w.Ed_Sigma_Oben, "1.000"},
                                                            {w.Ed_Von_Oben, "-2.000"},  {w.Ed_Bis_Oben, "2.000"},
                                                            {w.Ed_Schrittweite, "0.100"}};
        // Trim is needed because the aligned edits may pad their numbers with blanks; only the
        // digits are compared.
        for (const auto& [edit, text] : starts) EXPECT_EQ(Trim(edit->Text()), QString::fromLatin1(text));
        EXPECT_TRUE(w.Rb_Oben->Checked());
        EXPECT_TRUE(w.Btn_Graph_Verteil->isEnabled());
        EXPECT_FALSE(w.Lbl_1->isVisible());
        EXPECT_EQ(GraphStyleIndex, kStyleNormalDistribution);
        w.Repaint();
        status = Panel(1);
        test::Click(w, "Btn_Berechnen");
        const QStringList density = Lines(w.Lb_Dichte_Gauss), distribution = Lines(w.Lb_Quartile_Gauss);
        // Fatal, because the lines below index up to row 40. A failure leaves only the lambda, so
        // the checks after WithWindow still run.
        ASSERT_EQ(density.size(), 41);
        ASSERT_EQ(distribution.size(), 41);
        EXPECT_EQ(density[20], QStringLiteral("  0.000\t0.39894"));
        EXPECT_EQ(distribution[0], QStringLiteral("  -2.000\t0.02275"));
        EXPECT_EQ(distribution[20], QStringLiteral("  0.000\t0.50000"));
        EXPECT_EQ(distribution[40], QStringLiteral("  2.000\t0.97725"));
        test::Snapshot(w, QStringLiteral("table"));
    });
    EXPECT_EQ(status, QStringLiteral(" Normal distribution"));
    // The first opening left 41 rows in each list; a window that kept its contents between
    // openings would show them here.
    WithWindow([](NormalDistributionWindow& w) {
        EXPECT_EQ(w.Lb_Dichte_Gauss->count(), 0);
        EXPECT_EQ(w.Lb_Quartile_Gauss->count(), 0);
    });
    EXPECT_TRUE(Messages().empty());
}

// The numeric example in a comma locale; the rows beyond the integration
// read "0,00000" and "1,00000" in both locales.
TEST_F(NormalDistributionWindowTest, TheTableFollowsTheSeparator) {
    for (char16_t separator : {u',', u'.'}) {
        // Set before the window opens and held for the whole pass, so that the start texts, the
        // example and the computed rows are all formatted with the same separator.
        test::ScopedDecimalSeparator sep(separator);
        const QString s(separator);
        SCOPED_TRACE(static_cast<char>(separator));
        WithWindow([&](NormalDistributionWindow& w) {
            test::Trigger(w, "Beispiell11");
            EXPECT_EQ(Trim(w.Ed_Schrittweite->Text()), QStringLiteral("0") + s + QStringLiteral("100"));
            ASSERT_EQ(w.Lb_Quartile_Gauss->count(), 41);
            EXPECT_EQ(Lines(w.Lb_Dichte_Gauss)[0], QStringLiteral("  -2") + s + QStringLiteral("000\t0") + s +
                                                       QStringLiteral("05399"));
            // Whole numbers read the same under both separators. The step of 12 gives the rows
            // -12, 0 and 12; with variance 1 the integration spans -10 to 10, so the outer rows
            // get the fixed texts with a comma and only the middle one follows the separator.
            Table(w, "0", "1", "-12", "12", "12");
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(Lines(w.Lb_Quartile_Gauss),
                      (QStringList{QStringLiteral("  -12") + s + QStringLiteral("000\t0,00000"),
                                   QStringLiteral("  0") + s + QStringLiteral("000\t0") + s + QStringLiteral("50000"),
                                   QStringLiteral("  12") + s + QStringLiteral("000\t1,00000")}));
        });
    }
    EXPECT_TRUE(Messages().empty());
}

// Each refused table empties the lists and shows its message, in the order
// the inputs are checked.
TEST_F(NormalDistributionWindowTest, RefusedTablesShowTheirMessages) {
    WithWindow([&](NormalDistributionWindow& w) {
        // The third case has a zero variance, reversed limits and a zero step at once, and 83
        // alone shows that the variance is checked first. Equal limits (2 and 2) are refused like
        // reversed ones, and a step of 5 is wider than the interval of 4.
        const struct {
            const char *mean, *variance, *from, *to, *step;
            int message;
        } cases[] = {
            {"0", "0", "-2", "2", "0.1", 83},   {"0", "1", "2", "2", "0.1", 85},  {"0", "0", "3", "2", "0", 83},
            {"0", "1", "-2", "2", "0", 84},     {"0", "1", "-2", "2", "5", 86},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            // Fills the lists again before each refusal; with lists that were already empty, the
            // counts of 0 below would prove nothing.
            test::Trigger(w, "Beispiell11");
            ASSERT_EQ(w.Lb_Dichte_Gauss->count(), 41);
            Table(w, c.mean, c.variance, c.from, c.to, c.step);
            test::Click(w, "Btn_Berechnen");
            // Exactly one number is expected: a second message for the same inputs fails the case
            // just as a missing one does.
            EXPECT_EQ(Messages(), std::vector<int>{c.message});
            EXPECT_EQ(w.Lb_Dichte_Gauss->count(), 0);
            EXPECT_EQ(w.Lb_Quartile_Gauss->count(), 0);
        }
    });
    // Guards the index below. Box 1 belongs to the second case, the one with equal limits.
    ASSERT_GE(boxes.Shown().size(), 2u);
    EXPECT_EQ(Trim(boxes.Shown()[1].Text), QStringLiteral("Lower limit x must be smaller then upper limit for x  !"));
}

// The example has mean 2, sigma 1.5811 and the limits 1.8 and 2.3. The three shares add up to 1:
// 0.44967 + 0.42476 + 0.12557.
TEST_F(NormalDistributionWindowTest, TheIndividualValueAnalysis) {
    WithWindow([&](NormalDistributionWindow& w) {
        test::Trigger(w, "BeispielDichte1");
        EXPECT_TRUE(w.Rb_Unten->Checked());
        EXPECT_FALSE(w.Btn_Graph_Verteil->isEnabled());
        EXPECT_TRUE(w.Lbl_1->isVisible());
        // Phi(-0.2 / 1.5811), 1 - Phi(0.3 / 1.5811) and their difference.
        EXPECT_EQ(w.Lbl_1->Caption(), QStringLiteral("0.44967"));
        EXPECT_EQ(w.Lbl_2->Caption(), QStringLiteral("0.42476"));
        EXPECT_EQ(w.Lbl_3->Caption(), QStringLiteral("0.12557"));
        // The table edits hold their start values and the table is not computed.
        EXPECT_EQ(Trim(w.Ed_Von_Oben->Text()), QStringLiteral("-2.000"));
        EXPECT_EQ(w.Lb_Dichte_Gauss->count(), 0);
        test::Snapshot(w, QStringLiteral("individual"));
        // A low limit more than five sigma below the mean: nothing below it.
        w.Ed_Von->SetText(QStringLiteral("-9"));
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lbl_1->Caption(), QStringLiteral("0.00000"));
        // (-9 - 2) / 1.5811 is about -6.96, beyond five sigma, so the lower share is 0 and the
        // middle one takes all that is not above 2.3: 1 - 0.42476 = 0.57524.
        EXPECT_EQ(w.Lbl_3->Caption(), QStringLiteral("0.57524"));
        // The refusals, each with the edit to correct focused.
        const struct {
            const char *sigma, *low, *mean, *high;
            int message;
            // A pointer to member lets the table name an edit without a window at hand; w.*c.focus
            // picks it from the open one.
            MaskEdit* NormalDistributionWindow::*focus;
        } cases[] = {{"0", "1.8", "2", "2.3", 54, &NormalDistributionWindow::Ed_Sigma},
                     {"1", "2.3", "2", "2.3", 49, &NormalDistributionWindow::Ed_Bis},
                     {"1", "1.8", "2.4", "2.3", 53, &NormalDistributionWindow::Ed_my}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            w.Ed_Sigma->SetText(QString::fromLatin1(c.sigma));
            w.Ed_Von->SetText(QString::fromLatin1(c.low));
            w.Ed_my->SetText(QString::fromLatin1(c.mean));
            w.Ed_Bis->SetText(QString::fromLatin1(c.high));
            // A caption no calculation produces: it shows that a refused analysis leaves the
            // previous results standing, unlike a refused table, which empties its lists.
            w.Lbl_1->SetCaption(QStringLiteral("kept"));
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(Messages(), std::vector<int>{c.message});
            EXPECT_EQ(QApplication::focusWidget(), w.*c.focus);
            EXPECT_EQ(w.Lbl_1->Caption(), QStringLiteral("kept"));
        }
    });
}

// The shares against the standard normal distribution function from the
// tables: one and 1.96 sigma about the mean, and a range above the mean.
TEST_F(NormalDistributionWindowTest, TheSharesAreThoseOfTheNormalDistributionFunction) {
    WithWindow([&](NormalDistributionWindow& w) {
        // The window opens in table mode, where Calculate would fill the lists and not the three
        // labels.
        QTest::mouseClick(w.Rb_Unten, Qt::LeftButton);
        // For 85 and 115 the limits are (85 - 100) / 15 = -1 and +1 sigma. The middle share is
        // 0.68269 although 1 - 2 * 0.15866 gives 0.68268, so it has to come from the unrounded
        // shares and not from the displayed ones. In the last case 1 / 2 = 0.5 sigma leaves
        // 0.30854 above.
        const struct {
            const char *mean, *sigma, *low, *high, *below, *above, *between;
        } cases[] = {{"100", "15", "85", "115", "0.15866", "0.15866", "0.68269"},
                     {"0", "1", "-1.96", "1.96", "0.02500", "0.02500", "0.95000"},
                     {"0", "2", "0", "1", "0.50000", "0.30854", "0.19146"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.low);
            w.Ed_my->SetText(QString::fromLatin1(c.mean));
            w.Ed_Sigma->SetText(QString::fromLatin1(c.sigma));
            w.Ed_Von->SetText(QString::fromLatin1(c.low));
            w.Ed_Bis->SetText(QString::fromLatin1(c.high));
            test::Click(w, "Btn_Berechnen");
            EXPECT_EQ(w.Lbl_1->Caption(), QString::fromLatin1(c.below));
            EXPECT_EQ(w.Lbl_2->Caption(), QString::fromLatin1(c.above));
            EXPECT_EQ(w.Lbl_3->Caption(), QString::fromLatin1(c.between));
        }
        // A mean equal to the lower limit, as in the last case, is therefore accepted, while one
        // above the upper limit is refused with 53.
        EXPECT_TRUE(Messages().empty());
    });
}

// A click into an edit or list chooses its mode; Enter cycles within the
// inputs of a mode.
TEST_F(NormalDistributionWindowTest, EditsChooseTheModeAndEnterCyclesThroughThem) {
    WithWindow([&](NormalDistributionWindow& w) {
        // Fills the lists first, so that there is a row 3 to choose further down.
        test::Click(w, "Btn_Berechnen");
        QTest::mouseClick(w.Ed_my, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Unten->Checked());
        EXPECT_FALSE(w.Btn_Graph_Verteil->isEnabled());
        // Choosing a row of a table list leads back from the individual mode and enables the graph
        // button again.
        test::Choose(w, "Lb_Dichte_Gauss", 3);
        EXPECT_TRUE(w.Rb_Oben->Checked());
        EXPECT_TRUE(w.Btn_Graph_Verteil->isEnabled());
        // The second and the fourth pair are the wrap-arounds: from the last input of a mode Enter
        // returns to its first one and does not cross into the other mode.
        const struct {
            MaskEdit* NormalDistributionWindow::*from;
            MaskEdit* NormalDistributionWindow::*to;
        } steps[] = {{&NormalDistributionWindow::Ed_My_Oben, &NormalDistributionWindow::Ed_Sigma_Oben},
                     {&NormalDistributionWindow::Ed_Schrittweite, &NormalDistributionWindow::Ed_My_Oben},
                     {&NormalDistributionWindow::Ed_Von, &NormalDistributionWindow::Ed_Bis},
                     {&NormalDistributionWindow::Ed_Bis, &NormalDistributionWindow::Ed_my}};
        for (const auto& s : steps) {
            (w.*s.from)->setFocus();
            QTest::keyClick(w.*s.from, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), w.*s.to) << (w.*s.from)->objectName().toStdString();
        }
        // Table mode was on before the loop and nothing was clicked since, so moving the focus
        // into Ed_Von is enough to change the mode.
        EXPECT_TRUE(w.Rb_Unten->Checked());
    });
}

// Any key during a long table stops it; while it runs, "Cl&ose" and Esc only
// ask for the stop, Calculate is not run again, and the window stays open.
TEST_F(NormalDistributionWindowTest, AKeyStopsALongTable) {
    WithWindow([&](NormalDistributionWindow& w) {
        // 18 / 0.001 + 1 = 18001 rows, long enough for the timer below to fire while the table is
        // still being computed.
        Table(w, "0", "1", "-9", "9", "0.001");
        bool busySeen = false, stillOpen = false;
        // Queued before the click, this runs from inside the calculation, when that handles its
        // events. The findings go into locals and are checked once the click has returned.
        QTimer::singleShot(0, &w, [&] {
            busySeen = w.Busy;
            test::Click(w, "Btn_Berechnen");   // ignored while busy
            QTest::keyClick(w.Ed_My_Oben, Qt::Key_Escape);
            test::Click(w, "Btn_Fertig");
            // Closing must not free the window here, since its own calculation is still on the
            // call stack.
            w.Close();
            stillOpen = gNormalDistributionWindow == &w && w.isVisible();
        });
        test::Click(w, "Btn_Berechnen");
        EXPECT_TRUE(busySeen);
        EXPECT_TRUE(stillOpen);
        // Busy has to be reset after an abort too; otherwise the short table below would be
        // ignored like the click made during the run.
        EXPECT_FALSE(w.Busy);
        // The rows computed before the stop are dropped: each list holds this single line and no
        // partial table.
        EXPECT_EQ(Lines(w.Lb_Dichte_Gauss), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_EQ(Lines(w.Lb_Quartile_Gauss), QStringList{QStringLiteral("Calculation aborted")});
        EXPECT_TRUE(w.isVisible());
        // Idle again, the window computes a short table.
        Table(w, "0", "1", "-1", "1", "1");
        test::Click(w, "Btn_Berechnen");
        EXPECT_EQ(w.Lb_Quartile_Gauss->count(), 3);
    });
}

// The row at the first pixel column whose colour is `colour` within `rows`
// rows of the world point (x, y), or -1.
int ColourNear(GraphWindow& graph, double x, double y, TColor colour, int rows = 4) {
    // The mapping uses the view of the graph, so this gives meaningful pixels only while the graph
    // window is set up, that is, inside ProbeGraph.
    const int px = WorldToPlotX(x), py = WorldToPlotY(y);
    // Scans one column from top to bottom, 2 * rows + 1 pixels, and returns the first hit. The
    // tolerance absorbs rounding to whole pixels; the colour itself must match exactly.
    for (int dy = -rows; dy <= rows; ++dy)
        if (graph.PaintBox2Canvas().Pixel(px, py + dy) == colour) return py + dy;
    return -1;
}

// N(2, 4): the density (the first pen) peaks at 1/sqrt(8 pi) over the mean,
// the distribution function (the second pen) passes 0.5 there, is 0 left of
// mean - 10 and 1 right of mean + 10; the legend names the pens so.
TEST_F(NormalDistributionWindowTest, TheGraphDrawsDensityAndDistribution) {
    // Set only inside the graph callback, after its fatal check; the comparison at the end thus
    // fails if the graph never opened.
    int probed = 0;
    WithWindow([&](NormalDistributionWindow& w) {
        // Calculate is not pressed: the graph takes mean and variance from the edits, not from a
        // computed table.
        Table(w, "2", "4", "-2", "2", "0.5");
        // Both pens get the same plain settings and two distinct colours before the graph opens,
        // so that an exact colour match tells the curves apart.
        for (int slot : {0, 1}) {
            GraphStyles[kStyleNormalDistribution].Styles[slot] = 0;
            GraphStyles[kStyleNormalDistribution].Bold[slot] = 0;
        }
        GraphStyles[kStyleNormalDistribution].Colors[0] = clRed;
        GraphStyles[kStyleNormalDistribution].Colors[1] = clLime;
        ProbeGraph(w, "Btn_Graph_Verteil", [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Normal distribution - Density / Distribution"));
            // The variance comes first and the mean second, the reverse of the order of the
            // inputs.
            EXPECT_EQ(NormalDistValues[0], 4.0);
            EXPECT_EQ(NormalDistValues[1], 2.0);
            EXPECT_EQ(GraphFormulaListMode, 1);
            EXPECT_EQ(RadianMode, 1);
            ASSERT_NE(GraphFormulaList, nullptr);
            EXPECT_EQ(*GraphFormulaList, (QStringList{QString(), QString()}));
            EXPECT_EQ(ViewXMin, -20);
            EXPECT_EQ(ViewXMax, 20);
            EXPECT_NE(ColourNear(graph, 2, 0.19947, clRed, 2), -1) << "density at the mean";
            // Guards against a density drawn on a wrong scale: its peak of 0.19947 must stay well
            // below 0.6.
            EXPECT_EQ(ColourNear(graph, 2, 0.6, clRed, 6), -1) << "no density high above the mean";
            EXPECT_NE(ColourNear(graph, 2, 0.5, clLime), -1) << "distribution at the mean";
            // With variance 4 the integration runs from 2 - 10 = -8 to 2 + 10 = 12, so x = 15 lies
            // right of it and x = -12 left of it, both within the view of -20 to 20.
            EXPECT_NE(ColourNear(graph, 15, 1, clLime, 2), -1) << "distribution right of mean + 10";
            EXPECT_EQ(ColourNear(graph, -12, 0.5, clLime, 6), -1) << "no distribution left of mean - 10";
            probed = 6;
            QStringList texts;
            // The slot checks are skipped when a text is missing, which is why the presence of
            // both names is tested after the loop.
            for (const LegendItem& item : CollectLegendItems()) {
                texts << item.Text;
                if (item.Text == QStringLiteral("Density")) {
                    EXPECT_EQ(item.Slot, 0);
                }
                if (item.Text == QStringLiteral("Distribution")) {
                    EXPECT_EQ(item.Slot, 1);
                }
            }
            EXPECT_TRUE(texts.contains(QStringLiteral("Density")) && texts.contains(QStringLiteral("Distribution")))
                << texts.join(u'|').toStdString();
            // The legend also states the parameters, mean 2 and variance 4.
            EXPECT_TRUE(texts.contains(QStringLiteral("2")) && texts.contains(QStringLiteral("4")))
                << texts.join(u'|').toStdString();
        });
        // Closing the graph clears the list pointer but leaves the list mode at 1.
        EXPECT_EQ(GraphFormulaList, nullptr);
        EXPECT_EQ(GraphFormulaListMode, 1);
    });
    EXPECT_EQ(probed, 6);
    EXPECT_TRUE(Messages().empty());
}

// The graphic example and the four graph layouts show the example's curves
// with the texts and give the topic its style back afterwards.
TEST_F(NormalDistributionWindowTest, TheGraphicExampleAndTheLayouts) {
    for (const char* item : {"Beispiel21", "GraphLayout11", "GraphLayout41"}) {
        SCOPED_TRACE(item);
        WithWindow([&](NormalDistributionWindow& w) {
            ASSERT_TRUE(w.GraphLayouts[3]->Enabled());
            // A copy taken before the item runs, since the item may change the shared style entry
            // while its graph is shown.
            const TopicGraphStyle before = GraphStyles[kStyleNormalDistribution];
            // Starts with a value other than the expected 1, so the check fails if the graph
            // callback is never run.
            std::uint8_t text = 9;
            RunGraphicItem(w, item, [&] { text = GraphShowText; });
            EXPECT_EQ(text, 1);
            EXPECT_EQ(w.Lb_Quartile_Gauss->count(), 41);
            EXPECT_EQ(GraphStyleIndex, kStyleNormalDistribution);
            // Compares the whole entry at once: any pen setting the item leaves changed makes the
            // test fail.
            EXPECT_EQ(std::memcmp(&before, &GraphStyles[kStyleNormalDistribution], sizeof before), 0);
        });
    }
}

}  // namespace
}  // namespace kv
