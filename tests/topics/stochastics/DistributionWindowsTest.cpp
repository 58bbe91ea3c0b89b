// The three discrete distribution windows from the main menu: their results
// window and its report page, their refusals, and their bar graphs probed in
// the graph window together with the legend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/base/NumberText.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/print/report/Report.h"
#include "platform/ui/ChoiceControls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MaskEdit.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "graph2d/state/StochasticsGraphState.h"
#include "topics/stochastics/BinomialDistributionWindow.h"
#include "topics/stochastics/DiscreteResultsWindow.h"
#include "topics/stochastics/PoissonDistributionWindow.h"
#include "topics/stochastics/HypergeometricDistributionWindow.h"
#include "topics/stochastics/DistributionReportPage.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// Copies the texts out of the list box, so they can be compared after the window that owns it has
// closed.
QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
}

// Collects the legend from the current state, so it has to be called while the graph window is
// still open.
QStringList LegendTexts() {
    QStringList texts;
    for (const LegendItem& item : CollectLegendItems()) texts << item.Text;
    return texts;
}

// The windows under test are modal, so a test cannot simply open one and go on. It queues a script
// for each expected window, triggers the menu item and checks afterwards what the scripts stored
// in its local variables.
class DistributionWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        ResetStochasticsGraphState();
        MainWindowTest::TearDown();
    }

    // Opens the window of `item` from the main menu, runs `action` in it and
    // closes it; `more` adds the modal windows `action` opens.
    void WithWindow(const char* item, const QString& form, const std::function<void(Form&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        // Capturing `action` by reference is enough, because the script runs inside the Trigger
        // call below, while the parameter still exists.
        modal.Expect(form, [&action](Form& w) {
            // Input that depends on the focus needs an active window. The wait ends after two
            // seconds and its result is discarded, so a window that does not become active is not
            // itself a failure.
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            action(w);
            // The modal window has to close before Trigger can return. An action may already have
            // closed it, hence the check for visibility.
            if (w.isVisible()) QTest::keyClick(&w, Qt::Key_Escape);
        });
        // Queued after the outer window and before the menu item is triggered, which is the order
        // in which the windows appear.
        if (more) more(modal);
        test::Trigger(*gMainWindow, item);
        // Carries out postponed deletions, so that checks after WithWindow, such as those for null
        // window globals, see the windows really gone.
        test::ProcessDeferredDeletes();
    }

    // The row of the topmost pixel in the fill colour in a column of the bar
    // of k clear of the contour and its marks, above the axis; -1 when there
    // is none.
    static int BarTop(GraphWindow& graph, int k, TColor fill) {
        // Reads the painted pixels back from the plot's canvas, so the graph has to be repainted
        // before the call.
        const Canvas& canvas = graph.PaintBox2Canvas();
        // For k = 3 this is the pixel column of x = 3.35, to the side of the bar's middle.
        const int x = WorldToPlotX(k + 0.35);
        const int axis = static_cast<int>(Round(ViewOriginY)) + GraphTopOffset;
        // Scans downwards, so the first match is the top of the fill. The last row examined is
        // axis - 3; a bar of only a pixel or two is therefore not found and gives -1.
        for (int y = 0; y < axis - 2; ++y)
            if (canvas.Pixel(x, y) == fill) return y;
        return -1;
    }
};

TEST_F(DistributionWindows, BinomialExampleListsItsResultsAndPrintsThem) {
    test::ScopedDecimalSeparator comma(u',');
    QString status;
    QStringList atMost, exactly, lessThan, header, printedP2, printMenu;
    int densityCount = 0;
    ReportDocument printed;
    // The hook receives the finished report in place of a preview, and its lambda writes to the
    // local `printed`. The previous hook has to be put back before this test returns, or a later
    // report would write to a variable that no longer exists.
    const ReportPreviewHook previous =
        SetReportPreviewHook([&](Report&, const ReportDocument& document) { printed = document; });
    WithWindow("M_Binomial", QStringLiteral("Form26"), [&](Form& form) {
        auto& w = static_cast<BinomialDistributionWindow&>(form);
        status = Panel(1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Discrete distributions - Binomial distribution"));
        // The example opens the results window, which is modal too, so the lines after this one
        // run only once the second script has closed it.
        test::Trigger(w, "Beispiell11");
        densityCount = static_cast<int>(w.DensityList->size());
        // The last value of the distribution sums the probabilities of 0 to 12 successes and so
        // must be 1, apart from rounding.
        EXPECT_NEAR(static_cast<double>(StrToFloat(w.DistributionList->last())), 1.0, 1e-12);
    }, [&](test::ModalScript& modal) {
        modal.Expect(QStringLiteral("Form27"), [&](Form& form) {
            auto& r = static_cast<DiscreteResultsWindow&>(form);
            EXPECT_EQ(r.Caption(), QStringLiteral("Results Binomial distribution"));
            atMost = Lines(r.Lb_Bis);
            exactly = Lines(r.Lb_Genau);
            lessThan = Lines(r.Lb_Weniger);
            test::Snapshot(r, QStringLiteral("binomial-results"));
            // The captions are stored as strings because the menu goes away with the window.
            for (int i = 0; i < r.Drucken1->Count(); ++i) printMenu << r.Drucken1->Items(i)->Caption();
            test::Trigger(r, "Ausdrucken1");
            r.Close();
        });
    });
    SetReportPreviewHook(previous);
    EXPECT_EQ(status, QStringLiteral(" Binomial distribution"));
    EXPECT_EQ(printMenu, (QStringList{QStringLiteral("Print preview"), QStringLiteral("-"),
                                      QStringLiteral("Copy to clipboard"), QStringLiteral("Print window")}));
    // With n = 12 the window calculates 13 densities, for k = 0 to 12, while the results window
    // lists only the four rows up to x = 3.
    EXPECT_EQ(densityCount, 13);
    // With n = 12 and p = 0.2, G(0) is 0.8^12 = 0.06871948. Adding 12 * 0.2 * 0.8^11 = 0.20615843
    // gives G(1) = 0.27487791, and that summand is also the second row of the "exactly" list.
    EXPECT_EQ(atMost, (QStringList{QStringLiteral("G(0) =  0,06871948"), QStringLiteral("G(1) =  0,27487791"),
                                   QStringLiteral("G(2) =  0,55834575"), QStringLiteral("G(3) =  0,79456895")}));
    ASSERT_EQ(exactly.size(), 4);
    EXPECT_EQ(exactly[1], QStringLiteral("G(1) -  G(0) =  0,20615843"));
    EXPECT_EQ(lessThan.size(), 4);
    // This list has as many rows as the others, but its last one stays empty.
    EXPECT_EQ(lessThan.last(), QString());
    // The report page: the header names the distribution and its inputs, one
    // line per row under p1 .. p5.
    ASSERT_EQ(printed.PageCount(), 1);
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel11")),
              QStringList{QStringLiteral("Probabilities - Binomial distribution")});
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel15")), QStringList{QStringLiteral("12")});
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel17")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel1")).size(), 4);
    // The report puts a blank in front of each row, so these texts differ from those of the list
    // boxes by one character.
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel1")).first(), QStringLiteral(" G(0) =  0,06871948"));
    EXPECT_EQ(printed.TextsOf(QStringLiteral("QRLabel2"))[1], QStringLiteral(" G(1) -  G(0) =  0,20615843"));
    // Both globals must be null again after closing, so that the next use creates new windows.
    EXPECT_EQ(gDiscreteResultsWindow, nullptr);
    EXPECT_EQ(gDistributionReportPage, nullptr);
}

TEST_F(DistributionWindows, RefusedInputsShowTheirMessages) {
    // One refused input: the fields are filled in the order given, then the button is clicked, and
    // `message` is the catalogue index of the box that must appear.
    struct Case {
        const char* item;
        const char* form;
        std::vector<std::pair<const char*, const char*>> inputs;
        const char* button;
        int message;
    };
    // The binomial rows have x = 6 above n = 5 (message 80) and an empty x (79). The Poisson rows
    // exceed what its graphs accept, once with x and mean both 150 and once with x = 201 (81). The
    // hypergeometric rows set d or n equal to N = 12 (48).
    const Case cases[] = {
        {"M_Binomial", "Form26", {{"Ed_n", "5"}, {"Ed_x", "6"}}, "Btn_Berechnen", 80},
        {"M_Binomial", "Form26", {{"Ed_n", "5"}, {"Ed_x", ""}}, "Btn_Graph_Vert", 79},
        {"M_Poisson", "Form28", {{"Ed_x", "150"}, {"Ed_my", "150"}}, "Btn_Graph_Vert", 81},
        {"M_Poisson", "Form28", {{"Ed_x", "201"}, {"Ed_my", "1"}}, "Btn_Graph_Dichte", 81},
        {"M_Hypergeo", "Form29", {{"Ed_Anz", "12"}, {"Ed_d", "12"}, {"Ed_n", "5"}}, "Btn_Berechnen", 48},
        {"M_Hypergeo", "Form29", {{"Ed_Anz", "12"}, {"Ed_d", "3"}, {"Ed_n", "12"}}, "Btn_Graph_Dichte", 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // Created anew for each case, so that the count of one box below refers to this case
        // alone, and before the window opens, so that it is in place when the box appears.
        test::MessageBoxScript boxes;
        WithWindow(c.item, QString::fromLatin1(c.form), [&](Form& w) {
            // The names in the table have to be the object names of MaskEdit children, because the
            // result of findChild is used directly.
            for (const auto& [name, text] : c.inputs)
                w.findChild<MaskEdit*>(QString::fromLatin1(name))->SetText(QString::fromLatin1(text));
            test::Click(w, c.button);
            // No graph opened and the flags are down again.
            EXPECT_EQ(BinomialGraph + PoissonGraph + HypergeometricGraph, 0);
            EXPECT_EQ(ShowDensity, 0);
        });
        // An ASSERT, because the first box is read next; a failure here also ends the loop, and
        // the remaining cases do not run.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
    }
}

TEST_F(DistributionWindows, PoissonAfterARefusedGraphCalculatesAgain) {
    test::ScopedDecimalSeparator point(u'.');
    test::MessageBoxScript boxes;
    QStringList atMost;
    WithWindow("M_Poisson", QStringLiteral("Form28"), [&](Form& form) {
        auto& w = static_cast<PoissonDistributionWindow&>(form);
        w.Ed_x->SetText(QStringLiteral("150"));
        w.Ed_my->SetText(QStringLiteral("150"));
        // Mean and x of 150 are refused for the graph. The calculation that follows must not be
        // affected by that attempt, neither by a flag left up nor by old values.
        test::Click(w, "Btn_Graph_Vert");
        w.Ed_x->SetText(QStringLiteral("10"));
        w.Ed_my->SetText(QStringLiteral("12.5"));
        test::Click(w, "Btn_Berechnen");
        // The densities run from k = 0 to 1000, far beyond x = 10; the results window shows only
        // the eleven rows up to x.
        EXPECT_EQ(w.DensityList->size(), 1001);
    }, [&](test::ModalScript& modal) {
        // Only one results window is queued: the refused graph must open none, the calculation
        // exactly one.
        modal.Expect(QStringLiteral("Form27"), [&](Form& form) {
            auto& r = static_cast<DiscreteResultsWindow&>(form);
            EXPECT_EQ(r.Caption(), QStringLiteral("Poisson distribution"));
            atMost = Lines(r.Lb_Bis);
            r.Close();
        });
    });
    ASSERT_EQ(atMost.size(), 11);
    EXPECT_EQ(atMost.last(), QStringLiteral("G(10) =  0.29707474"));
}

TEST_F(DistributionWindows, GraphExamplesDrawTheirBarsAndLegends) {
    test::ScopedDecimalSeparator point(u'.');
    // An example item of a window with the graph it must produce. `fillEntry` is the index in
    // FillColours by which the bars are recognised, and `density` the expected ShowDensity.
    struct Case {
        const char* item;
        const char* form;
        const char* example;
        int fillEntry;
        std::uint8_t density;
        std::vector<double> values;   // the values of k = 0, 1, ... drawn
        QStringList legend;
    };
    // The item names do not tell which graph comes: "Beispiel21" shows the density for the
    // binomial and the distribution for the Poisson window. The hypergeometric values are C(8,k) *
    // C(4,5-k) / C(12,5): k = 0 is impossible with only four other objects for five draws, and k =
    // 1 gives 8 / 792 = 0.0101.
    const Case cases[] = {
        {"M_Binomial", "Form26", "Beispiel21", 27, 1,
         {0.0687194767, 0.2061584302, 0.2834678416, 0.2362232013},
         {QStringLiteral("Density"), QStringLiteral("n = 12"), QStringLiteral("p = 0.2"), QStringLiteral("x = 3")}},
        {"M_Binomial", "Form26", "BeispielDichte1", 27, 0,
         {0.0687194767, 0.2748779069, 0.5583457485, 0.7945689498},
         {QStringLiteral("Distribution"), QStringLiteral("n = 12"), QStringLiteral("p = 0.2"), QStringLiteral("x = 3")}},
        {"M_Poisson", "Form28", "Beispiel21", 28, 0, {3.7266e-6, 4.6583e-5, 2.9114e-4, 1.2131e-3},
         {QStringLiteral("Distribution"), QStringLiteral("m = 12.5"), QStringLiteral("x = 10")}},
        {"M_Hypergeo", "Form29", "BeispielDichte1", 29, 1,
         {0, 0.0101010101, 0.1414141414, 0.4242424242, 0.3535353535, 0.0707070707},
         {QStringLiteral("Density"), QStringLiteral("N = 12"), QStringLiteral("d = 8"), QStringLiteral("n = 5")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.example);
        // Neither 0 nor 1, so the comparison below fails if the graph window has not opened and
        // this was never overwritten.
        std::uint8_t density = 9;
        QStringList legend;
        std::vector<int> tops, expected;
        WithWindow(c.item, QString::fromLatin1(c.form),
                   [&](Form& w) {
                       test::Snapshot(w, QString::fromLatin1(c.form));
                       test::Trigger(w, c.example);
                   },
                   [&](test::ModalScript& modal) {
                       modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                           auto& graph = static_cast<GraphWindow&>(form);
                           // Has to be read while the graph is open: the flag is 0 again after
                           // closing, as the end of the loop checks.
                           density = ShowDensity;
                           // The pixels and the mapping used below must belong to the same
                           // painting, so the graph is painted first and the expected rows are
                           // worked out here, not after closing.
                           graph.Repaint();
                           for (std::size_t k = 0; k < c.values.size(); ++k) {
                               tops.push_back(BarTop(graph, static_cast<int>(k),
                                                     FillColours[static_cast<std::size_t>(c.fillEntry)]));
                               // Below the outline row at the value's row.
                               expected.push_back(c.values[k] / ViewScaleY < 3 ? -1
                                                                               : WorldToPlotY(c.values[k]) + 1);
                           }
                           legend = LegendTexts();
                           test::Snapshot(graph, QStringLiteral("%1-%2").arg(c.form, c.example));
                           graph.Close();
                       });
                   });
        EXPECT_EQ(density, c.density);
        // Stops before tops[k] is read if the graph script did not run. The rows are then allowed
        // one pixel of difference for rounding.
        ASSERT_EQ(tops.size(), c.values.size());
        for (std::size_t k = 0; k < c.values.size(); ++k) EXPECT_NEAR(tops[k], expected[k], 1) << "k=" << k;
        // Only the presence of each line is required; order and further legend items are not
        // checked.
        for (const QString& line : c.legend) EXPECT_TRUE(legend.contains(line)) << line.toStdString();
        EXPECT_EQ(ShowDensity, 0);
    }
}

// The four graph layouts of each window show the graph of its third example
// item in the layout's look; the user's style and fill colour are back
// afterwards.
TEST_F(DistributionWindows, GraphLayoutsShowTheExampleInTheirLookAndRestoreTheStyle) {
    test::ScopedDecimalSeparator point(u'.');
    // What a layout decides: the axis colour, the pen colour, whether the pen is bold, and whether
    // values are shown.
    struct Look {
        TColor axis, pen;
        std::uint8_t bold, showValues;
    };
    // `record` is an index into GraphStyles and `fillEntry` one into FillColours; the two count
    // separately. `firstK` skips bars too low to probe: the Poisson density with mean 12.5 is
    // nearly 0 at k = 0 but 0.0956 at k = 10.
    struct Case {
        const char* item;
        const char* form;
        int record, fillEntry;
        std::uint8_t density;
        int firstK;                   // the first bar probed
        std::vector<double> values;   // the values of the bars from firstK on
        Look looks[4];
    };
    // The four looks of a row follow the order of the layout items. The second hides the values,
    // and the fourth has black axes and a bold green pen. The third is not the same for each
    // window: its pen is black for Poisson and blue for the other two.
    const Case cases[] = {
        {"M_Binomial", "Form26", 34, 27, 0, 0, {0.0687194767, 0.2748779069, 0.5583457485, 0.7945689498},
         {{clBlue, clBlue, 0, 1}, {clBlue, clBlack, 0, 0}, {clBlue, clBlue, 0, 1}, {clBlack, clGreen, 1, 1}}},
        {"M_Poisson", "Form28", 35, 28, 1, 10, {0.0956436350, 0.1086859489, 0.1132145301, 0.1088601251},
         {{clBlue, clBlue, 0, 1}, {clBlue, clBlack, 0, 0}, {clBlue, clBlack, 0, 1}, {clBlack, clGreen, 1, 1}}},
        {"M_Hypergeo", "Form29", 36, 29, 1, 2, {0.1414141414, 0.4242424242, 0.3535353535, 0.0707070707},
         {{clBlue, clBlue, 0, 1}, {clBlue, clBlack, 0, 0}, {clBlue, clBlue, 0, 1}, {clBlack, clGreen, 1, 1}}},
    };
    // This order links the triggers, the queued graph scripts and the index into `looks`, so the
    // three have to be changed together.
    const char* items[] = {"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The user's own style, which no layout may leave behind.
        TopicGraphStyle& style = GraphStyles[static_cast<std::size_t>(c.record)];
        // A reference and not a copy, so that the scripts see the colour a layout has put there
        // and the end of the loop sees what was restored.
        TColor& fill = FillColours[static_cast<std::size_t>(c.fillEntry)];
        // Maroon, teal and olive occur in none of the expected looks, so a layout that does not
        // apply itself, or does not restore the style, shows up in the comparisons.
        style.Colors[0] = clMaroon;
        style.Bold[0] = 0;
        style.KoordCol = clTeal;
        fill = clOlive;
        std::vector<bool> enabled;
        std::vector<Look> seen;
        std::vector<std::uint8_t> density;
        std::vector<std::vector<int>> tops, expected;
        WithWindow(c.item, QString::fromLatin1(c.form),
                   [&](Form& w) {
                       // The four layouts are shown one after another without closing the
                       // distribution window, so each one also starts from what the previous one
                       // left behind.
                       for (const char* item : items) {
                           auto* menuItem = w.findChild<MenuItem*>(QString::fromLatin1(item));
                           // A menu item that is not found counts as disabled and fails the check
                           // below, without a null pointer being used here.
                           enabled.push_back(menuItem && menuItem->Enabled());
                           test::Trigger(w, item);
                       }
                   },
                   [&](test::ModalScript& modal) {
                       for (const char* item : items) {
                           // `item` is captured by value because this loop is over before the
                           // script runs. The other variables belong to the enclosing scope, which
                           // outlives WithWindow, and can be captured by reference.
                           modal.Expect(QStringLiteral("Form2"), [&, item](Form& form) {
                               auto& graph = static_cast<GraphWindow&>(form);
                               graph.Repaint();
                               // The style is noted while the graph is open, since the user's
                               // values are back once it has closed.
                               seen.push_back({style.KoordCol, style.Colors[0], style.Bold[0], GraphShowValues});
                               density.push_back(ShowDensity);
                               std::vector<int> t, e;
                               for (std::size_t i = 0; i < c.values.size(); ++i) {
                                   const int k = c.firstK + static_cast<int>(i);
                                   // `fill` is read at this moment, so the search uses the colour
                                   // of the layout on show and not the olive set before.
                                   t.push_back(BarTop(graph, k, fill));
                                   e.push_back(c.values[i] / ViewScaleY < 3 ? -1 : WorldToPlotY(c.values[i]) + 1);
                               }
                               tops.push_back(t);
                               expected.push_back(e);
                               test::Snapshot(graph, QStringLiteral("%1-%2").arg(c.form, item));
                               graph.Close();
                           });
                       }
                   });
        // The loop below indexes the lists up to 3, so it may run only if all four graphs were
        // shown.
        ASSERT_EQ(seen.size(), 4u);
        for (std::size_t n = 0; n < 4; ++n) {
            SCOPED_TRACE(items[n]);
            EXPECT_TRUE(enabled[n]);
            EXPECT_EQ(seen[n].axis, c.looks[n].axis);
            EXPECT_EQ(seen[n].pen, c.looks[n].pen);
            EXPECT_EQ(seen[n].bold, c.looks[n].bold);
            EXPECT_EQ(seen[n].showValues, c.looks[n].showValues);
            EXPECT_EQ(density[n], c.density);
            // The fourth layout, shown right after the linear third, paints
            // with a mapping other than the view values read here: its bars
            // are not probed.
            if (n == 3) continue;
            for (std::size_t i = 0; i < c.values.size(); ++i) {
                // In this test a bar too low to find is an error: otherwise -1 would match -1 and
                // the comparison would pass without having seen a bar.
                EXPECT_NE(expected[n][i], -1) << "bar " << i << " too low to probe";
                EXPECT_NEAR(tops[n][i], expected[n][i], 1) << "bar " << i;
            }
        }
        EXPECT_EQ(test::Copied(style.Colors[0]), clMaroon);
        EXPECT_EQ(test::Copied(style.KoordCol), clTeal);
        EXPECT_EQ(fill, clOlive);
        // Neither the marker of an applied layout nor a graph flag may stay up after the windows
        // have closed.
        EXPECT_EQ(GraphLayoutApplied, 0);
        EXPECT_EQ(BinomialGraph + PoissonGraph + HypergeometricGraph, 0);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

// The probability field holds 0 <= p <= 0.999999 behind its fixed "0": a 1
// typed there is refused with the text of message 116 naming the field's
// range beside the field, without a box, and the field keeps showing what
// the calculation uses; "0.5" and ".5" are p = 0.5.
TEST_F(DistributionWindows, AProbabilityTheFieldCannotHoldIsRefusedWithItsRange) {
    QStringList densities;
    WithWindow("M_Binomial", QStringLiteral("Form26"), [&](Form& form) {
        auto& w = static_cast<BinomialDistributionWindow&>(form);
        w.Ed_n->SetText(QStringLiteral("2"));
        w.Ed_x->SetText(QStringLiteral("2"));
        test::Click(w, "Ed_p");   // aligns and selects the field
        // Sent as key strokes and not through SetText, because it is the field's handling of typed
        // characters that is tested.
        QTest::keyClicks(w.Ed_p, QStringLiteral("1"));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(w.Ed_p->ShownHint(), QStringLiteral("Error in input format \"1\" (0 <= p <= 0.999999) !"));
        EXPECT_EQ(w.Ed_p->Text(), QStringLiteral("0.000000"));
        for (const char* typed : {"0.5", ".5"}) {
            SCOPED_TRACE(typed);
            // Selecting the whole content makes the typed text replace it, so the second spelling
            // does not depend on the first.
            w.Ed_p->selectAll();
            QTest::keyClicks(w.Ed_p, QString::fromLatin1(typed));
            // The field may pad its text while it is being edited, so the blanks are trimmed;
            // after the calculation it shows the full form "0.500000".
            EXPECT_EQ(Trim(w.Ed_p->Text()), QStringLiteral("0.5"));
        }
        // With this flag up the calculation opens no results window, for which this test has
        // queued no script. It is lowered again at once, so that the window closes in its normal
        // state.
        BinomialGraph = 1;   // no results window
        test::Click(w, "Btn_Berechnen");
        BinomialGraph = 0;
        densities = *w.DensityList;
        EXPECT_EQ(w.Ed_p->Text(), QStringLiteral("0.500000"));
    });
    // Two trials with p = 0.5 give 1/4, 1/2 and 1/4, so the calculation used the value the field
    // showed.
    EXPECT_EQ(densities, (QStringList{"0.25", "0.5", "0.25"}));
    EXPECT_TRUE(boxes.Shown().empty());
}

// p = 0.999999 typed into the window: q = 0.000001 exactly as p gives it, so
// P(X = 0) of ten trials is 1E-60 to every digit listed.
TEST_F(DistributionWindows, BinomialComplementHasThePrecisionOfTheTypedProbability) {
    QStringList atMost;
    WithWindow("M_Binomial", QStringLiteral("Form26"), [&](Form& form) {
        auto& w = static_cast<BinomialDistributionWindow&>(form);
        w.Ed_n->SetText(QStringLiteral("10"));
        w.Ed_x->SetText(QStringLiteral("0"));
        w.Ed_p->SetText(QStringLiteral("0.999999"));
        test::Click(w, "Btn_Berechnen");
        // Ten trials have the eleven outcomes 0 to 10. The first is q^10 = (10^-6)^10 = 1E-60.
        // Taking q as 1 - p in double arithmetic would leave a relative error of about 5E-11,
        // which the tenth power makes ten times larger, enough to show in the digits.
        ASSERT_EQ(w.DensityList->size(), 11);
        EXPECT_EQ(w.DensityList->first(), QStringLiteral("1E-60"));
        EXPECT_EQ(w.DistributionList->first(), QStringLiteral("1E-60"));
    }, [&](test::ModalScript& modal) {
        modal.Expect(QStringLiteral("Form27"), [&](Form& form) {
            auto& r = static_cast<DiscreteResultsWindow&>(form);
            atMost = Lines(r.Lb_Bis);
            r.Close();
        });
    });
    // With x = 0 the results window lists the single row G(0).
    EXPECT_EQ(atMost.size(), 1);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(DistributionWindows, LargestBinomialWithTheUntouchedProbability) {
    test::ScopedDecimalSeparator comma(u',');
    QStringList atMost, moreThan;
    WithWindow("M_Binomial", QStringLiteral("Form26"), [&](Form& form) {
        auto& w = static_cast<BinomialDistributionWindow&>(form);
        w.Ed_n->SetText(QStringLiteral("999"));
        w.Ed_x->SetText(QStringLiteral("999"));
        // With p = 0 the outcome of no success is certain, so the first density is exactly 1 and
        // the last exactly 0. The 1000 entries stand for k = 0 to 999.
        test::Click(w, "Btn_Berechnen");   // p stays "0,": every trial fails
        EXPECT_EQ(w.DensityList->size(), 1000);
        EXPECT_EQ(w.DensityList->first(), QStringLiteral("1"));
        EXPECT_EQ(w.DensityList->last(), QStringLiteral("0"));
    }, [&](test::ModalScript& modal) {
        modal.Expect(QStringLiteral("Form27"), [&](Form& form) {
            auto& r = static_cast<DiscreteResultsWindow&>(form);
            atMost = Lines(r.Lb_Bis);
            moreThan = Lines(r.Lb_Mehr);
            r.Close();
        });
    });
    ASSERT_EQ(atMost.size(), 1000);
    EXPECT_EQ(atMost.first(), QStringLiteral("G(0) =  1,00000000"));
    EXPECT_EQ(atMost.last(), QStringLiteral("G(999) =  1,00000000"));
    // The distribution is 1 from the first row on, so its complement has to be a plain 0, without
    // a sign or a rounding remainder.
    EXPECT_EQ(moreThan.last(), QStringLiteral("1 - G(999) =  0,00000000"));
    // Large n and p = 0 together are the critical case: 999! lies beyond the range of a double,
    // and the logarithm of 0 is infinite. Each row of both lists is therefore searched for the
    // text of an infinity or a NaN.
    for (const QString& row : atMost + moreThan) {
        EXPECT_FALSE(row.contains(QStringLiteral("INF"), Qt::CaseInsensitive)) << row.toStdString();
        EXPECT_FALSE(row.contains(QStringLiteral("NAN"), Qt::CaseInsensitive)) << row.toStdString();
    }
}

}  // namespace
}  // namespace kv
