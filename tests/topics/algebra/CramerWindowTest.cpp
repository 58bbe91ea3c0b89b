// The "Cramer's Rule" window, opened from the main menu: the determinants and
// the solution of its examples under both decimal separators, the systems
// without a single solution, the keys of its inputs, and the two lines with
// their intersection handed to the graph window and probed there.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/forms/NumberFieldText.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/styles/StyleTopics.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "graph2d/state/ViewMapping.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "support/RecordValues.h"
#include "topics/algebra/AlgebraGraphValues.h"
#include "topics/algebra/CramersRuleWindow.h"

namespace kv {
namespace {

// The windows under test are modal, so a test hands its checks over as callbacks that run while
// the window is open. Results that must outlive the window are copied into locals of the test and
// compared after WithWindow returns.
class CramerWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
        // The values and flags are globals; without this reset a test would start with the lines
        // and the solution of the one before.
        CramerValues = {};
        CramerFirstNonzero = CramerSecondNonzero = 0;
    }

    // Opens the window from the main menu, runs `action` on it and closes it
    // with Esc; `more` adds the modal windows `action` opens.
    void WithWindow(const std::function<void(CramersRuleWindow&)>& action,
                    const std::function<void(test::ModalScript&)>& more = {}) {
        test::ModalScript modal;
        // The expectations have to be registered before the menu item is triggered, because the
        // trigger returns only after the modal window has closed. That is also why the callbacks
        // may capture locals by reference.
        modal.Expect(QStringLiteral("Form94"), [&action](Form& form) {
            form.activateWindow();
            (void)QTest::qWaitForWindowActive(&form, 2000);
            action(static_cast<CramersRuleWindow&>(form));
            // The action may have closed the window itself; Esc is sent only while the global
            // still points to one.
            if (gCramersRuleWindow) QTest::keyClick(&form, Qt::Key_Escape);
        });
        if (more) more(modal);
        test::Trigger(*gMainWindow, "M_Cramer");
        // Runs the deletion still pending after the close, so that the global can be expected to
        // be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCramersRuleWindow, nullptr);
    }

    // Types a1, b1, c1, a2, b2, c2 as a user does and presses the button.
    static void Enter(CramersRuleWindow& w, std::array<const char*, 6> values, const char* button = "Btn_Berechnen") {
        // Row by row, one equation after the other, unlike CramerSystem, which lists both a, then
        // both b, then both c. The values 1, 0, 1, 1, 1, 3 thus mean x = 1 and x + y = 3.
        MaskEdit* edits[] = {w.Ed_A_1, w.Ed_B_1, w.Ed_C_1, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2};
        for (std::size_t i = 0; i < 6; ++i) edits[i]->SetText(QString::fromLatin1(values[i]));
        test::Click(w, button);
    }

    // Pixels of the colour within `radius` of the world point in the plot.
    static int Near(GraphWindow& graph, double x, double y, int radius, TColor colour, int rowShift = 0) {
        const Canvas& canvas = graph.PaintBox2Canvas();
        // rowShift is in pixels and is added after the mapping, so a positive value probes further
        // down whatever the scale of the plot.
        const int px = WorldToPlotX(x), py = WorldToPlotY(y) + rowShift;
        int n = 0;
        // A square of 2 * radius + 1 pixels a side: radius 1 looks at 9 pixels, radius 6 at 169.
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy) n += canvas.Pixel(px + dx, py + dy) == colour;
        return n;
    }
};

// Expected captions, compared in full; the blank that ends most number texts belongs to them.
struct LabelTexts {
    const char* d;
    const char* dx;
    const char* dy;
    const char* solution;
    const char* line1;
    const char* line2;
    // Three 2x2 schemes of four, each row by row: D, then Dx with the constants in the first
    // column, then Dy with them in the second. In the first example Dx has the rows 2 3 and 0 4,
    // which gives 2 * 4 - 3 * 0 = 8.
    std::array<const char*, 12> scheme;   // a11 a12 a21 a22, b1 a12_re b2 a22_re, a11_re b1_re a21_re b2_re
};

TEST_F(CramerWindow, ExamplesShowTheDeterminantsUnderBothSeparators) {
    struct Case {
        QChar separator;
        const char* item;
        LabelTexts texts;
        std::array<double, 2> solution;
    };
    // Beispiel1 is 2x + 3y = 2, x + 4y = 0, with D = 2 * 4 - 3 * 1 = 5, x = 8 / 5 and y = -2 / 5.
    // Beispiel3 is -3x + y = 2, 4x + y = 2; there x is 0 / -7, a negative zero in floating point,
    // and still has to read 0.00 without a sign.
    const Case cases[] = {
        {u',', "Beispiel1",
         {"= 5,00 ", "= 8,00 ", "= -2,00 ", "Exactly (1,60 ; -0,40) ", "Y = -0,67 *X+ 0,67 ", "Y = -0,25 *X",
          {"2,00 ", "3,00 ", "1,00 ", "4,00 ", "2,00 ", "3,00 ", "0,00 ", "4,00 ", "2,00 ", "2,00 ", "1,00 ",
           "0,00 "}},
         {1.6, -0.4}},
        {u'.', "Beispiel1",
         {"= 5.00 ", "= 8.00 ", "= -2.00 ", "Exactly (1.60 ; -0.40) ", "Y = -0.67 *X+ 0.67 ", "Y = -0.25 *X",
          {"2.00 ", "3.00 ", "1.00 ", "4.00 ", "2.00 ", "3.00 ", "0.00 ", "4.00 ", "2.00 ", "2.00 ", "1.00 ",
           "0.00 "}},
         {1.6, -0.4}},
        {u'.', "Beispiel3",
         {"= -7.00 ", "= 0.00 ", "= -14.00 ", "Exactly (0.00 ; 2.00) ", "Y = 3.00 *X+ 2.00 ", "Y = -4.00 *X+ 2.00 ",
          {"-3.00 ", "1.00 ", "4.00 ", "1.00 ", "2.00 ", "1.00 ", "2.00 ", "1.00 ", "-3.00 ", "2.00 ", "4.00 ",
           "2.00 "}},
         {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + QString(c.separator).toStdString());
        // Set before the window opens and kept until it has closed, so that all its texts are
        // formed under one separator.
        test::ScopedDecimalSeparator separator(c.separator);
        QString status, hiddenBefore;
        WithWindow([&](CramersRuleWindow& w) {
            status = Panel(1);
            EXPECT_EQ(w.Caption(), QStringLiteral("Cramer's Rule"));
            // Before the first calculation the solution label is hidden and empty; the example has
            // to both fill and show it.
            EXPECT_FALSE(w.Lbl_Loesung->Visible());
            EXPECT_EQ(w.Lbl_Loesung->Caption(), QString());
            EXPECT_TRUE(w.Chb_Punkt->Checked());
            test::Trigger(w, c.item);
            // The order must match LabelTexts::scheme, as the loop below pairs the two by index.
            const Label* scheme[] = {w.Lbl_a11,    w.Lbl_a12,   w.Lbl_a21,    w.Lbl_a22,
                                     w.Lbl_b1,     w.Lbl_a12_re, w.Lbl_b2,    w.Lbl_a22_re,
                                     w.Lbl_a11_re, w.Lbl_b1_re, w.Lbl_a21_re, w.Lbl_b2_re};
            for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(scheme[i]->Caption(), c.texts.scheme[i]) << i;
            EXPECT_EQ(w.Lbl_Erg1->Caption(), c.texts.d);
            EXPECT_EQ(w.Lbl_Erg2->Caption(), c.texts.dx);
            EXPECT_EQ(w.Lbl_Erg3->Caption(), c.texts.dy);
            EXPECT_EQ(w.Lbl_Loesung->Caption(), c.texts.solution);
            EXPECT_TRUE(w.Lbl_Loesung->Visible());
            EXPECT_EQ(w.Lbl_Gleichung1->Caption(), c.texts.line1);
            EXPECT_EQ(w.Lbl_Gleichung2->Caption(), c.texts.line2);
            EXPECT_DOUBLE_EQ(CramerValues[0], c.solution[0]);
            EXPECT_DOUBLE_EQ(CramerValues[1], c.solution[1]);
            test::Snapshot(w, QStringLiteral("example"));
        });
        EXPECT_EQ(status, QStringLiteral(" Cramer's Rule"));
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CramerWindow, SystemsWithoutASingleSolutionNameTheirCase) {
    struct Case {
        const char* name;
        std::array<const char*, 6> values;
        const char* solution;
        const char* line1;
        const char* line2;
    };
    // D is 0 in all three: 1 * 1 - 1 * 1, 2 * 2 - 4 * 1 and 1 * 0 - 0 * 2. In the last system both
    // y coefficients are 0, so neither line has a slope form and dashes take its place.
    const Case cases[] = {
        {"parallel lines", {"1", "1", "1", "1", "1", "2"}, "No solution", "Y = -1.00 *X+ 1.00 ",
         "Y = -1.00 *X+ 2.00 "},
        {"one line twice", {"2", "4", "2", "1", "2", "1"}, "Infinitely many solutions", "Y = -0.50 *X+ 0.50 ",
         "Y = -0.50 *X+ 0.50 "},
        {"two vertical lines", {"1", "0", "1", "2", "0", "3"}, "No solution", "-------", "-------"},
    };
    // One window serves all cases, so each calculation also has to replace the texts of the system
    // before it.
    WithWindow([&](CramersRuleWindow& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            CramerValues[0] = CramerValues[1] = 7;   // left from an earlier system
            Enter(w, c.values);
            EXPECT_EQ(w.Lbl_Loesung->Caption(), c.solution);
            EXPECT_EQ(w.Lbl_Gleichung1->Caption(), c.line1);
            EXPECT_EQ(w.Lbl_Gleichung2->Caption(), c.line2);
            EXPECT_EQ(w.Lbl_Erg1->Caption(), QStringLiteral("= 0.00 "));
            // Without a single solution the first two slots must be set to 0; if they were merely
            // left alone, the 7 would still be here.
            EXPECT_EQ(CramerValues[0], 0);
            EXPECT_EQ(CramerValues[1], 0);
        }
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CramerWindow, EnterMovesThroughTheSixInputsAndBackToTheFirst) {
    WithWindow([](CramersRuleWindow& w) {
        // The first input stands at both ends, so the sixth step checks the wrap from the last one
        // back to it.
        MaskEdit* order[] = {w.Ed_A_1, w.Ed_B_1, w.Ed_C_1, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2, w.Ed_A_1};
        order[0]->SetFocus();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // A failed ASSERT leaves just this lambda; WithWindow still closes the window
            // afterwards.
            ASSERT_TRUE(order[i]->hasFocus());
            QTest::keyClick(order[i], Qt::Key_Return);
            EXPECT_TRUE(order[i + 1]->hasFocus());
        }
        // Leaving an input aligns its number.
        w.Ed_B_1->SetText(QStringLiteral("5"));
        // The focus is on Ed_A_1 after the loop, so the input must first be entered before it can
        // be left.
        w.Ed_B_1->SetFocus();
        w.Ed_C_1->SetFocus();
        EXPECT_EQ(StripBlanks(w.Ed_B_1->Text()), QStringLiteral("5.000"));
    });
}

TEST_F(CramerWindow, TheSecondGraphicExampleDrawsBothLinesAndMarksTheirIntersection) {
    const auto savedStyles = GraphStyles;
    QString caption;
    // Counts start at -1, so a graph callback that never ran fails the checks below instead of
    // passing for a count of 0.
    int atSolution = -1, elsewhere = -1, line1 = -1, line2 = -1;
    // The example opens the graph from inside this callback: the second modal window runs and
    // closes before Trigger returns here.
    WithWindow([](CramersRuleWindow& w) { test::Trigger(w, "Beispiel4"); },
               [&](test::ModalScript& modal) {
                   modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                       auto& graph = static_cast<GraphWindow&>(form);
                       caption = graph.Caption();
                       EXPECT_EQ(GraphItemList ? *GraphItemList : QStringList(), (QStringList{"0", "1"}));
                       EXPECT_EQ(GraphFormulaList ? *GraphFormulaList : QStringList(),
                                 (QStringList{"3*X+2", "-4*X+2"}));
                       EXPECT_EQ(CramerValues, (std::array<double, 6>{0, 2, 3, 2, -4, 2}));
                       EXPECT_EQ(CramerFirstNonzero, 1);
                       EXPECT_EQ(CramerSecondNonzero, 1);
                       EXPECT_EQ(GraphFormulaListMode, 1);
                       EXPECT_EQ(RadianMode, 1);
                       EXPECT_EQ(GraphShowText, 1);
                       EXPECT_EQ(ExampleRunning, 1);
                       // The example colours: line 1 blue, line 2 green; the mark purple.
                       EXPECT_EQ(test::Copied(GraphStyles[31].Colors[0]), clBlue);
                       EXPECT_EQ(test::Copied(GraphStyles[31].Colors[1]), clGreen);
                       // Both probes lie on their line and away from the crossing at (0, 2), where
                       // the mark could cover them: 3 * -0.5 + 2 = 0.5 and -4 * -0.5 + 2 = 4.
                       line1 = Near(graph, -0.5, 0.5, 1, clBlue);
                       line2 = Near(graph, -0.5, 4, 1, clGreen);
                       // The mark is looked for 5 - GraphTopOffset rows below the mapped point,
                       // whereas the lines are found without a shift.
                       atSolution = Near(graph, 0, 2, 6, clPurple, 5 - GraphTopOffset);
                       // A counter-probe at a point on neither line; it shows that purple is not
                       // simply found everywhere.
                       elsewhere = Near(graph, 2, 2, 6, clPurple);
                       test::Snapshot(graph, QStringLiteral("example2"));
                       graph.Close();
                   });
               });
    EXPECT_EQ(caption, QStringLiteral("Representation of functions  f1(x) = 3*X+2  and  f2(x) = -4*X+2"));
    EXPECT_GT(line1, 0);
    EXPECT_GT(line2, 0);
    EXPECT_GT(atSolution, 0);
    EXPECT_EQ(elsewhere, 0);
    // Closing the graph has to give up both lists and end the example, or the next graph would
    // inherit them.
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(ExampleRunning, 0);
    EXPECT_EQ(test::Copied(GraphStyles[31].Colors[0]), test::Copied(savedStyles[31].Colors[0]));   // the topic's style is back
}

// The mark needs "Mark results" and a single solution; a vertical line is
// left out of the graph and its caption.
TEST_F(CramerWindow, GraphMarksOnlyASingleSolutionAndLeavesOutVerticalLines) {
    struct Case {
        const char* name;
        std::array<const char*, 6> values;
        bool mark;
        std::array<double, 2> at;
        bool marked;
        std::uint8_t first, second;
        const char* caption;
    };
    // In the first system y = x + 1 meets y = -x + 3 at (1, 2). The parallel lines are probed at
    // (0, 0), where a mark would land if the zeroed solution were drawn. In the last system x = 1
    // has no formula, so its flag is 0 and the other line is called f instead of f2, yet the
    // solution (1, 2) is still marked.
    const Case cases[] = {
        {"x - y = -1, x + y = 3", {"1", "-1", "-1", "1", "1", "3"}, true, {1, 2}, true, 1, 1,
         "Representation of functions  f1(x) = 1*X+1  and  f2(x) = -1*X+3"},
        {"Mark results off", {"1", "-1", "-1", "1", "1", "3"}, false, {1, 2}, false, 1, 1,
         "Representation of functions  f1(x) = 1*X+1  and  f2(x) = -1*X+3"},
        {"parallel lines", {"1", "1", "1", "1", "1", "2"}, true, {0, 0}, false, 1, 1,
         "Representation of functions  f1(x) = -1*X+1  and  f2(x) = -1*X+2"},
        {"x = 1, x + y = 3", {"1", "0", "1", "1", "1", "3"}, true, {1, 2}, true, 0, 1,
         "Representation of function f(x) = -1*X+3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption;
        int marks = -1;
        // 9 is no value the cases expect, so a graph that never opened is noticed even where no
        // mark is expected and marks = -1 would pass.
        std::uint8_t first = 9, second = 9;
        WithWindow(
            [&](CramersRuleWindow& w) {
                w.Chb_Punkt->SetChecked(c.mark);
                // The graph button is pressed without Btn_Berechnen, so it has to solve the typed
                // system by itself.
                Enter(w, c.values, "Btn_Graph");
            },
            [&](test::ModalScript& modal) {
                modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                    auto& graph = static_cast<GraphWindow&>(form);
                    caption = graph.Caption();
                    first = CramerFirstNonzero;
                    second = CramerSecondNonzero;
                    marks = Near(graph, c.at[0], c.at[1], 6, clPurple, 5 - GraphTopOffset);
                    graph.Close();
                });
            });
        EXPECT_EQ(caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(marks > 0, c.marked);
    }
}

TEST_F(CramerWindow, AGraphLayoutShowsTheFirstExampleAndTheHelpHasItsPage) {
    std::array<double, 6> values{};
    test::HelpRecorder help;
    WithWindow(
        [](CramersRuleWindow& w) {
            EXPECT_TRUE(w.GraphLayout11->Enabled());
            // Returns only when the graph has been closed again, so the help is requested from the
            // topic window.
            test::Trigger(w, "GraphLayout21");
            test::Trigger(w, "Hilfe1");
        },
        [&](test::ModalScript& modal) {
            modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
                // Copied while the graph is open, as these are the values it was handed.
                values = CramerValues;
                graph.Close();
            });
        });
    // The solution of 2x + 3y = 2, x + 4y = 0; slots 4 and 5 hold its second line, y = -0.25x + 0.
    EXPECT_DOUBLE_EQ(values[0], 1.6);
    EXPECT_DOUBLE_EQ(values[1], -0.4);
    EXPECT_DOUBLE_EQ(values[4], -0.25);
    EXPECT_EQ(values[5], 0);
    ASSERT_EQ(help.Requests().size(), 1u);
    EXPECT_EQ(help.Requests()[0].Context, 4500);
}

// The two pen previews show slots 1 and 2 of the topic's style record, also
// after the scaling settings stored a new colour.
TEST_F(CramerWindow, PenPreviewsFollowTheTopicStyle) {
    const auto savedStyles = GraphStyles;
    // pixel() and rgb() both include alpha, so a pixel counts only if it is opaque and matches the
    // colour exactly.
    const auto count = [](const Image* image, TColor colour) {
        const QImage picture = image->Picture();
        int n = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y) n += picture.pixel(x, y) == ToQColor(colour).rgb();
        return n;
    };
    WithWindow([&](CramersRuleWindow& w) {
        EXPECT_EQ(GraphStyleIndex, 31);
        GraphStyles[31].Colors[0] = clRed;
        GraphStyles[31].Colors[1] = clFuchsia;
        // Writing to the style record does not repaint the previews; the new colour appears after
        // RedrawTopicStyleSwatches.
        EXPECT_EQ(count(w.Image7, clRed), 0);
        RedrawTopicStyleSwatches();
        EXPECT_GT(count(w.Image7, clRed), 0);
        EXPECT_GT(count(w.Image8, clFuchsia), 0);
        // Guards against swapped slots: the second colour must not show up in the first preview.
        EXPECT_EQ(count(w.Image7, clFuchsia), 0);
    });
    // The styles are global, so the changed colours would otherwise reach later tests.
    GraphStyles = savedStyles;
}

}  // namespace
}  // namespace kv
