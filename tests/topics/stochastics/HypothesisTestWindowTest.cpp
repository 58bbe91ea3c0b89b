// The hypothesis test window from the main menu: the examples' ranges and
// decisions, the right-sided test that finds no bound, the refused inputs
// with their messages, the page change, the table of the error of the
// second kind and the graph hand-off. Expected values are exact binomial
// sums (Python fractions.Fraction with math.comb).
#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>

#include "../../reports/TopicReportFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/ui/Menus.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MoreControls.h"
#include "platform/ui/TextControls.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"
#include "support/TestHooks.h"
#include "topics/stochastics/HypothesisTestWindow.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

class HypothesisTestWindowTest : public test::TopicReportTest {
protected:
    void InWindow(const std::function<void(HypothesisTestWindow&)>& steps, const std::function<void(test::ModalScript&)>& more = {}) {
        InMenuWindow("M_Hypothesentest", "Form220", gHypothesisTestWindow, steps, more);
    }
    static void Inputs(HypothesisTestWindow& w, RadioButton* kind, const char* n, const char* x, const char* p0, const char* alpha) {
        kind->SetChecked(true);
        w.Ed_n->SetText(QString::fromLatin1(n));
        w.Ed_x->SetText(QString::fromLatin1(x));
        w.Ed_p->SetText(QString::fromLatin1(p0));
        w.Ed_Signifikanz->SetText(QString::fromLatin1(alpha));
    }
    static QString Range(const HypothesisTestWindow& w) { return w.Lbl_Von->Caption() + QStringLiteral("..") + w.Lbl_Bis->Caption(); }
    std::vector<int> Messages() {
        std::vector<int> shown;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        seen_ = boxes.Shown().size();
        return shown;
    }
    std::size_t seen_ = 0;
};

TEST_F(HypothesisTestWindowTest, TheExamplesGiveTheirRangesAndRisks) {
    InWindow([&](HypothesisTestWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Hypothesis test"));
        test::Trigger(w, "Beispiel1");   // left-sided, n 20, x 3, p0 0.3, 5 %
        EXPECT_EQ(Range(w), QStringLiteral("3..20"));
        EXPECT_EQ(w.Lbl_Annahme->Caption(), QStringLiteral("be accepted"));
        EXPECT_EQ(HypothesisRangeLow, 3);
        EXPECT_EQ(HypothesisRangeHigh, 0);
        ASSERT_EQ(w.DensityList->size(), 21);
        EXPECT_EQ(w.DistributionList->last().left(6), QStringLiteral("1"));
        test::Trigger(w, "Beispiel3");   // both-sided
        EXPECT_EQ(Range(w), QStringLiteral("2..10"));
        EXPECT_EQ(w.Lbl_Annahme->Caption(), QStringLiteral("be accepted"));
        EXPECT_EQ(HypothesisRangeLow, 2);
        EXPECT_EQ(HypothesisRangeHigh, 10);
        test::Trigger(w, "Beispiel2");   // right-sided, second page
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
        EXPECT_EQ(Range(w), QStringLiteral("0..9"));
        EXPECT_EQ(w.Lbl_Risiko->Caption(), QStringLiteral("95.20381 %"));   // P(X <= 9 | 0.3)
        EXPECT_EQ(w.Lbl_Von2->Caption() + u'|' + w.Lbl_Bis2->Caption() + u'|' + w.Lbl_Annahme2->Caption(),
                  QStringLiteral("0|9|be accepted"));
        EXPECT_EQ(w.Label24->Caption() + u'|' + w.Label27->Caption() + u'|' + w.Label26->Caption() + u'|' +
                      w.Label28->Caption(),
                  QStringLiteral("20|3|0.3|5"));
        EXPECT_EQ(w.Lbl_Test->Caption(), QStringLiteral("Right-sided test"));
        EXPECT_FALSE(w.Btn_Num->isVisibleTo(&w));
        test::Trigger(w, "BeispielRisiko2ArtlinksseitigerTestnumerisch1");   // both-sided, n 12, x 1, p0 0.6
        EXPECT_EQ(Range(w), QStringLiteral("4..10"));
        EXPECT_EQ(w.Lbl_Annahme->Caption(), QStringLiteral("not be accepted"));
        EXPECT_EQ(w.Lbl_Risiko->Caption(), QStringLiteral("96.51417 %"));
        // The table of the error of the second kind: 101 rows, p = 0 .. 1.
        ASSERT_EQ(w.Lb_Werte->count(), 101);
        EXPECT_EQ(w.Lb_Werte->item(25)->text(), QStringLiteral("0.25\t0.35122"));
        EXPECT_EQ(w.Lb_Werte->item(100)->text(), QStringLiteral("1\t0.00000"));
        test::Snapshot(w, QStringLiteral("hypothesis-test-second-page"));
    });
}

TEST_F(HypothesisTestWindowTest, TheSecondKindTableAndTheNoBoundCase) {
    InWindow([&](HypothesisTestWindow& w) {
        Inputs(w, w.Rb_Links, "20", "3", "0.3", "5");
        test::Click(w, "Btn_Num");
        w.Button1Click(&w);
        ASSERT_EQ(w.Lb_Werte->count(), 101);
        EXPECT_EQ(w.Lb_Werte->item(0)->text(), QStringLiteral("0\t0.00000"));
        EXPECT_EQ(w.Lb_Werte->item(50)->text(), QStringLiteral("0.5\t0.99980"));
        EXPECT_EQ(w.Lb_Werte->item(100)->text(), QStringLiteral("1\t1.00000"));
        // Right-sided, n 1, x 0, p0 0.01: no k has P(X <= k) <= 0.95, so the
        // range is 0 .. 0 (not the range of the test before) and the risk 99 %.
        Inputs(w, w.Rb_Rechts, "1", "0", "0.01", "5");
        test::Click(w, "Btn_Num");
        EXPECT_EQ(Range(w), QStringLiteral("0..0"));
        EXPECT_EQ(w.Lbl_Annahme->Caption(), QStringLiteral("be accepted"));
        w.ComputeRiskAtP0();
        EXPECT_EQ(w.Lbl_Risiko->Caption(), QStringLiteral("99 %"));
        EXPECT_TRUE(w.Calculated);
    });
    EXPECT_TRUE(Messages().empty());
}

TEST_F(HypothesisTestWindowTest, MissingOrInconsistentInputsAreRefused) {
    InWindow([&](HypothesisTestWindow& w) {
        const struct {
            const char *n, *x, *p0, *alpha;
            int Message;
        } cases[] = {
            {"20", "3", "0", "5", 79},    // p0 = 0
            {"20", "3", "0.3", "0", 79},  // alpha = 0
            {"", "3", "0.3", "5", 79},    // no sample size
            {"20", "", "0.3", "5", 79},   // no count
            {"5", "7", "0.3", "5", 80},   // the count above the sample
        };
        Inputs(w, w.Rb_Links, "20", "3", "0.3", "5");
        test::Click(w, "Btn_Num");
        ASSERT_EQ(Range(w), QStringLiteral("3..20"));
        Messages();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.n) + " " + c.x + " " + c.p0 + " " + c.alpha);
            Inputs(w, w.Rb_Beide, c.n, c.x, c.p0, c.alpha);
            test::Click(w, "Btn_Num");
            EXPECT_EQ(Messages(), std::vector<int>{c.Message});
            EXPECT_FALSE(w.Calculated);
            EXPECT_EQ(Range(w), QStringLiteral("3..20"));   // the labels keep their texts
            // The graph does nothing after a refused calculation.
            test::Click(w, "Btn_Graph");
        }
        // The page change with p0 = 0 shows message 79 and stays on the first page.
        Inputs(w, w.Rb_Links, "20", "3", "0", "5");
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(Messages(), std::vector<int>{79});
        // With good inputs the page changes and the button row moves.
        Inputs(w, w.Rb_Links, "20", "3", "0.3", "5");
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
        EXPECT_EQ(w.Btn_Graph->x(), 148);
        EXPECT_EQ(w.Lbl_Risiko->Caption(), QStringLiteral("96.45169 %"));
        w.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(w.Btn_Graph->x(), 76);
        EXPECT_TRUE(w.Btn_Num->isVisibleTo(&w));
    });
}

// A click on the tab "Risk Second Kind" in the window as it opens, nothing
// typed (p0 empty): the change runs the calculation, which refuses with
// message 79, and the first page stays, as the page change asks.
TEST_F(HypothesisTestWindowTest, TheSecondPageWithNothingTypedStaysShut) {
    InWindow([&](HypothesisTestWindow& w) {
        QTabBar* tabs = w.PageControl1->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        EXPECT_EQ(Messages(), std::vector<int>{79});
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_FALSE(w.Calculated);
    });
}

TEST_F(HypothesisTestWindowTest, TheGraphShowsTheBarsOrTheErrorCurve) {
    std::vector<int> flags;
    InWindow(
        [&](HypothesisTestWindow& w) {
            test::Trigger(w, "Beispiel4");   // first kind, graphically
            Inputs(w, w.Rb_Links, "20", "3", "0.3", "5");
            test::Click(w, "Btn_Num");
            w.PageControl1->setCurrentIndex(1);
            test::Click(w, "Btn_Graph");
            EXPECT_EQ(HypothesisTestGraph, 0);
        },
        [&](test::ModalScript& modal) {
            for (int k = 0; k < 2; ++k)
                modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                    flags.push_back(HypothesisTestGraph);
                    graph.Close();
                });
        });
    EXPECT_EQ(flags, (std::vector<int>{0, 1}));
}

// "Example Error second kind - right sided test graphically" (n 20, x 3,
// p0 0.3, 5 %, acceptance range 0 .. 9): the error of the second kind is
// drawn once, where its values lie: at p the yellow area reaches up to
// 100 P(X <= 9 | n = 20, p) (exact binomial sums) and no further, and there
// is no yellow below the axis (it was drawn a second time, about 60 pixels
// lower, over the first curve). The red heading "Error second kind in %"
// shows whole, and so does the legend with the kind of test.
TEST_F(HypothesisTestWindowTest, TheErrorOfTheSecondKindIsDrawnOnceWhereItsValuesLie) {
    struct Probe {
        long double P, Percent;
    };
    // Between the grid's columns, whose dashes are not yellow.
    const Probe probes[] = {{0.42L, 69.35655599038351L},
                            {0.47L, 51.96084121626258L},
                            {0.52L, 34.31591265771721L},
                            {0.57L, 19.48909036252537L},
                            {0.62L, 9.232880367908862L}};
    std::vector<std::string> wrong;
    int headingShown = 0, headingDrawn = 0, legendInk = 0;
    InWindow(
        [&](HypothesisTestWindow& w) { test::Trigger(w, "Beispiel5"); },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                auto& graph = static_cast<GraphWindow&>(form);
                const Canvas& plot = graph.PaintBox2Canvas();
                for (const Probe& probe : probes) {
                    const int x = WorldToPlotX(probe.P), y = WorldToPlotY(probe.Percent);
                    const int axis = WorldToPlotY(0);
                    const auto note = [&](const char* what, int row) {
                        wrong.push_back(std::to_string(static_cast<double>(probe.P)) + ": " + what + " at row " +
                                        std::to_string(row) + " (curve at " + std::to_string(y) + ")");
                    };
                    // One of two rows, in case a dash of the grid's rows lies on one.
                    if (plot.Pixel(x, y + 3) != clYellow && plot.Pixel(x, y + 4) != clYellow)
                        note("no yellow below the curve", y + 3);
                    for (int row = WorldToPlotY(100) + 2; row < y - 2; ++row)
                        if (plot.Pixel(x, row) == clYellow) {
                            note("yellow above the curve", row);
                            break;
                        }
                    for (int row = axis + 3; row < axis + 100 && row < graph.Pb_PaintBox2->Height(); ++row)
                        if (plot.Pixel(x, row) == clYellow) {
                            note("yellow below the axis", row);
                            break;
                        }
                }
                // The heading as drawn on its own, against what the graph area shows.
                Bitmap scratch(300, 30);
                Canvas& c = scratch.Canvas();
                c.Font.Color = clRed;
                c.Font.SetSize(12);
                c.Font.Style = static_cast<FontStyles>(c.Font.Style | fsBold);
                c.Font.Name = QStringLiteral("Arial");
                c.TextOut(18, 0, QStringLiteral("Error second kind in %"));
                c.End();
                const Canvas& area = graph.PaintBox1Canvas();
                for (int y = 0; y < 30; ++y)
                    for (int x = 0; x < 300; ++x) {
                        headingDrawn += scratch.Canvas().Pixel(x, y) == clRed;
                        headingShown += area.Pixel(x, y) == clRed;
                    }
                // The legend's lines stand at the left of the plot, from 32
                // pixels below its top.
                for (int y = 30; y < 125; ++y)
                    for (int x = 8; x < 250; ++x) legendInk += plot.Pixel(x, y) == clBlack;
                test::Snapshot(graph, QStringLiteral("error-second-kind"));
                graph.Close();
            });
        });
    EXPECT_TRUE(wrong.empty()) << [&] {
        std::string all;
        for (const std::string& w : wrong) all += w + "\n";
        return all;
    }();
    EXPECT_GT(headingDrawn, 100);
    EXPECT_EQ(headingShown, headingDrawn);
    EXPECT_GT(legendInk, 300);
}

// The four graph layouts show the left-sided test of the first kind (n 20,
// x 3, p0 0.3, 5 %) graphically in the layout's look: pen and axis colour,
// a bold pen, values shown or not, linear scaling; the bar of k = 6 (P = 0.19164,
// inside the acceptance range 3..20) is filled with the acceptance fill, and
// the user's style and fills are back afterwards.
TEST_F(HypothesisTestWindowTest, TheGraphLayoutsShowTheLeftSidedTestInTheirLook) {
    struct Look {
        TColor pen, axis;
        std::uint8_t bold, showValues, linear;
    };
    const Look looks[] = {{clBlue, clBlue, 0, 1, 0},
                          {clYellow, clBlue, 0, 0, 0},
                          {clBlue, clBlue, 0, 1, 1},
                          {clGreen, clBlack, 1, 1, 0}};
    const char* items[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"};
    TopicGraphStyle& style = GraphStyles[kStyleHypothesisTest];
    // The user's own style and fills, which no layout may leave behind.
    style.Colors[0] = clMaroon;
    style.KoordCol = clTeal;
    FillColours[33] = clOlive;
    FillColours[34] = clPurple;
    std::vector<bool> enabled;
    std::vector<Look> seen;
    std::vector<bool> filled;
    std::vector<int> graphs;
    std::vector<QString> ranges;
    TColor userPen = 0, userAxis = 0, userFill = 0, userOutside = 0;
    InWindow(
        [&](HypothesisTestWindow& w) {
            for (const char* item : items) {
                auto* menuItem = w.findChild<MenuItem*>(QString::fromLatin1(item));
                enabled.push_back(menuItem && menuItem->Enabled());
                test::Trigger(w, item);
                ranges.push_back(Range(w));
            }
            userPen = style.Colors[0];
            userAxis = style.KoordCol;
            userFill = FillColours[33];
            userOutside = FillColours[34];
        },
        [&](test::ModalScript& modal) {
            for (const char* item : items)
                modal.Expect(QStringLiteral("Form2"), [&, item](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    graph.Repaint();
                    seen.push_back({style.Colors[0], style.KoordCol, style.Bold[0], GraphShowValues, LayoutLinearScaling});
                    graphs.push_back(HypothesisTestGraph);
                    const Canvas& canvas = graph.PaintBox2Canvas();
                    const int x = WorldToPlotX(6.35), y = WorldToPlotY(0.19164 / 2);
                    filled.push_back(canvas.Pixel(x, y) == FillColours[33]);
                    test::Snapshot(graph, QStringLiteral("Form220-%1").arg(QString::fromLatin1(item)));
                    graph.Close();
                });
        });
    ASSERT_EQ(seen.size(), 4u);
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(items[n]);
        EXPECT_TRUE(enabled[n]);
        EXPECT_EQ(ranges[n], QStringLiteral("3..20"));
        EXPECT_EQ(graphs[n], 0);
        EXPECT_EQ(seen[n].pen, looks[n].pen);
        EXPECT_EQ(seen[n].axis, looks[n].axis);
        EXPECT_EQ(seen[n].bold, looks[n].bold);
        EXPECT_EQ(seen[n].showValues, looks[n].showValues);
        EXPECT_EQ(seen[n].linear, looks[n].linear);
        EXPECT_TRUE(filled[n]);
    }
    EXPECT_EQ(test::Copied(userPen), clMaroon);
    EXPECT_EQ(test::Copied(userAxis), clTeal);
    EXPECT_EQ(test::Copied(userFill), clOlive);
    EXPECT_EQ(test::Copied(userOutside), clPurple);
    EXPECT_EQ(GraphLayoutApplied, 0);
}

}  // namespace
}  // namespace kv
