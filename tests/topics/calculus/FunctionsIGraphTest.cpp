/*
 * Drives the form "Mathematical functions I" through its "Graph" button and its examples, then
 * looks into the graph window that opens. Formulas and markers pass from the form to the graph
 * through globals, which are valid while the graph is shown, so most checks run in a handler
 * inside the modal window. Drawn curves are tested by pixel colour: world coordinates are
 * converted with the current view mapping and compared with the colours set up for the topic.
 * Refused input must open no window and leave one message box.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FunctionsIFixture.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/GraphWorkState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "objects2d/editing/ObjectStore.h"
#include "platform/ui/EscapeKey.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/RecordValues.h"

namespace kv {
namespace {

// The road of the function plotting form: the formulas are checked, handed
// over and drawn in the graph window, which the modal script inspects.
class FunctionsIGraph : public test::FunctionsITest {
protected:
    void SetUp() override {
        FunctionsITest::SetUp();
        WriteStore({});
        // Record 0: axes, grid and scale marks, a green axis, the first slots
        // in colours of their own.
        TopicGraphStyle& r = GraphStyles[0];
        r.KoordZeig = r.KoordSkal = r.RasterZeig = 1;
        r.KoordCol = clGreen;
        // No two slots share a colour, and none is the green of the axes, so the colour of a pixel
        // tells which curve was drawn there.
        const TColor colours[8] = {clRed, clBlue, clFuchsia, clNavy, clMaroon, clTeal, clOlive, clPurple};
        for (int k = 0; k < 8; ++k) r.Colors[k] = colours[k];
        // These two globals are normally set by the main menu, which the tests bypass by opening
        // the form directly.
        PickersEnabled = 1;   // as the main menu opens the form
        GraphMarginLayout = 1;
    }
    void TearDown() override {
        PickersEnabled = 0;
        FunctionsITest::TearDown();
    }
    // Presses "Graph" and runs action inside the graph window.
    void Graph(const std::function<void(GraphWindow&)>& action) {
        // The handler is queued before the click, because the click returns only when the graph
        // has been closed. The count afterwards makes sure that the action really ran, exactly
        // once.
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&action](Form& form) {
            action(static_cast<GraphWindow&>(form));
            form.Close();
        });
        test::Click(*gFunctionsIWindow, "Btn_Graph");
        EXPECT_EQ(modal.Shown().size(), 1u);
        test::ProcessDeferredDeletes();
    }
    // Uses the mapping of the view painted last, so it is meaningful only inside the graph
    // handler.
    static TColor At(GraphWindow& graph, long double x, long double y) {
        return graph.PaintBox2Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
    }
    // Whether the colour lies within a pixel of the world point (thin curves
    // leave out the end pixel of each step).
    static bool Near(GraphWindow& graph, long double x, long double y, TColor colour) {
        // Looks at the nine pixels around the point. It suits curves, while At demands the exact
        // pixel and suits axes and grid lines.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (graph.PaintBox2Canvas().Pixel(WorldToPlotX(x) + dx, WorldToPlotY(y) + dy) == colour) return true;
        return false;
    }
};

TEST_F(FunctionsIGraph, WithoutAnyFormulaNothingIsPlotted) {
    FunctionsIWindow& form = Open();
    // A field with nothing but blanks counts as empty.
    form.Ed_4->SetText(QStringLiteral("   "));
    // A script without expected windows records whether one opens, which must not happen here.
    test::ModalScript modal;
    test::Click(form, "Btn_Graph");
    EXPECT_TRUE(modal.Shown().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 133);
    EXPECT_EQ(Boxes()[0].Type, MsgDlgType::Error);
}

TEST_F(FunctionsIGraph, TheFirstBadFormulaIsNamedAndTheTextsStay) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("X^2"));
    form.Ed_2->SetText(QStringLiteral("SIN(X"));
    // A second wrong formula, in Ed_5, shows that checking stops at the first one: there is one
    // box and it names the 2nd function.
    form.Ed_5->SetText(QStringLiteral("2*Y"));
    test::ModalScript modal;
    test::Click(form, "Btn_Graph");
    EXPECT_TRUE(modal.Shown().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 74);
    EXPECT_EQ(Boxes()[0].Text, QStringLiteral("\r2nd function is defined incorrectly  !"));
    EXPECT_EQ(form.Ed_2->Text(), QStringLiteral("SIN(X"));
    EXPECT_EQ(form.Ed_5->Text(), QStringLiteral("2*Y"));
    EXPECT_EQ(gFunctionsIWindow, &form);
}

TEST_F(FunctionsIGraph, FilledEditsAreHandedOverWithTheirNumbers) {
    FunctionsIWindow& form = Open();
    form.Ed_3->SetText(QStringLiteral("  X^2 "));
    form.Ed_7->SetText(QStringLiteral("2"));
    // Chb_Ger2 stays unchecked, so this value must survive the hand-over. The first marker is
    // checked and takes its -6 from the edit.
    MarkerX2 = 9;
    form.Chb_Ger1->SetChecked(true);
    form.Ed_Vert1->SetText(QStringLiteral("-6.000"));
    form.Ed_P2Y->SetText(QStringLiteral("1.5"));
    Graph([](GraphWindow&) {
        // Empty edits are skipped and outer blanks removed.
        EXPECT_EQ(*GraphFormulaList, (QStringList{"X^2", "2"}));
        // The item list keeps the zero-based number of the edit each formula came from: Ed_3 gives
        // 2 and Ed_7 gives 6. Colours and legend names depend on it.
        EXPECT_EQ(*GraphItemList, (QStringList{"2", "6"}));
        EXPECT_EQ(GraphFormulaListMode, 1);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(GraphShowText, 0);
        EXPECT_EQ(RadianMode, 1);
        EXPECT_EQ(MarkerX1On, 1);
        EXPECT_EQ(MarkerX1, -6);
        EXPECT_EQ(MarkerX2On, 0);
        EXPECT_EQ(MarkerX2, 9);   // an unchecked marker keeps its value
        EXPECT_EQ(PointP2Y, 1.5);
        EXPECT_EQ(PointP1X, 0);
    });
    // The lists are released and the modes reset once the graph has closed.
    EXPECT_EQ(GraphFormulaList, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(GraphFormulaListMode, 0);
    EXPECT_EQ(GraphMarginLayout, 0);
}

TEST_F(FunctionsIGraph, ANumberThatIsNoNumberStopsTheGraph) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("X"));
    form.Chb_Werte->SetChecked(true);
    form.Ed_P1X->SetText(QStringLiteral("  1x2.000"));
    test::ModalScript modal;
    test::Click(form, "Btn_Graph");
    EXPECT_TRUE(modal.Shown().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Type, MsgDlgType::Error);
    // Mode 68 comes from the checked Chb_Werte. It is set before the numbers are read, so the
    // refusal leaves it in place.
    EXPECT_EQ(GraphMode, 68);   // the mode values stay until the next run
}

TEST_F(FunctionsIGraph, CurvesAxesAndGridInTheColoursOfTheTopic) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("X/2"));
    form.Ed_3->SetText(QStringLiteral("2"));
    Graph([](GraphWindow& graph) {
        ASSERT_GT(ViewScaleX, 0);
        // The points are given in tenths of the visible x range, so they do not depend on its
        // exact size. At half a step X/2 has the value of a quarter step.
        const long double step = ViewXRange / 10;
        EXPECT_TRUE(Near(graph, 0.5L * step, 0.25L * step, clRed));    // f1, slot 0
        // The colour follows the number of the edit and not the order of drawing: the constant
        // from Ed_3 is the second curve but uses slot 2.
        EXPECT_TRUE(Near(graph, -0.5L * step, 2, clFuchsia));           // f3, slot 2
        EXPECT_EQ(At(graph, 3.5L * step, 0), clGreen);                  // the x axis
        EXPECT_EQ(At(graph, ViewXMin + step, ViewYMin + 0.3L * ViewYRange), clSilver);   // a grid line
        test::Snapshot(graph, "two-functions");
    });
}

TEST_F(FunctionsIGraph, PolesStayOpenAndUndefinedPartsEmpty) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("1/X"));
    form.Ed_2->SetText(QStringLiteral("SQRT(X)"));
    Graph([](GraphWindow& graph) {
        // The block of 3 by 7 pixels around the origin would contain red if the two branches of
        // 1/X were joined across the pole.
        const int column = WorldToPlotX(0), axis = WorldToPlotY(0);
        for (int x = column - 1; x <= column + 1; ++x)
            for (int y = axis - 3; y <= axis + 3; ++y) EXPECT_NE(graph.PaintBox2Canvas().Pixel(x, y), clRed);
        EXPECT_TRUE(Near(graph, 1, 1, clRed));
        const long double quarter = ViewXRange / 4;
        EXPECT_TRUE(Near(graph, quarter, std::sqrt(static_cast<double>(quarter)), clBlue));
        // Pixel rows grow downwards, so the loop starts at the largest y. SQRT(X) is undefined at
        // -quarter, and the whole column must be free of its colour.
        for (int y = WorldToPlotY(ViewYMax); y <= WorldToPlotY(ViewYMin); ++y)
            EXPECT_NE(graph.PaintBox2Canvas().Pixel(WorldToPlotX(-quarter), y), clBlue);
    });
}

TEST_F(FunctionsIGraph, EscStopsBeforeTheNextCurve) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("X/2"));
    form.Ed_2->SetText(QStringLiteral("-X/2"));
    Graph([](GraphWindow& graph) {
        // The first painting, without Esc, draws both curves. This proves that the missing blue
        // below comes from the key.
        EXPECT_TRUE(Near(graph, 4, -2, clBlue));
        test::EscapeKeyScript esc;
        // The key is queried once before each curve. The first answer lets X/2 be drawn, the
        // second stops before -X/2, so there are two queries.
        esc.Answer(false).Answer(true);
        graph.PaintGraph(graph.Pb_PaintBox1);
        EXPECT_EQ(esc.Queries(), 2);
        EXPECT_TRUE(Near(graph, 4, 2, clRed));
        EXPECT_FALSE(Near(graph, 4, -2, clBlue));
        EXPECT_EQ(At(graph, 7, 0), clGreen);   // the coordinate system stays
        // A stopped painting must also restore the normal cursor.
        EXPECT_EQ(ScreenCursor(), CursorShape::Default);
    });
}

TEST_F(FunctionsIGraph, CoordinateValuesShowTheLegend) {
    FunctionsIWindow& form = Open();
    form.Ed_1->SetText(QStringLiteral("X/2"));
    form.Ed_4->SetText(QStringLiteral("SIN(X)"));
    form.Chb_Werte->SetChecked(true);
    Graph([](GraphWindow& graph) {
        EXPECT_EQ(GraphMode, 68);
        EXPECT_EQ(GraphShowText, 1);
        const std::vector<LegendItem> legend = CollectLegendItems();
        ASSERT_EQ(legend.size(), 2u);
        // The names keep the number of the edit, so the second entry is f4 although only two
        // functions are drawn.
        EXPECT_EQ(legend[0].Text, QStringLiteral("f1(x) = X/2"));
        EXPECT_EQ(legend[1].Text, QStringLiteral("f4(x) = SIN(X)"));
        // The keys stand at the legend grid's place in the graph area.
        EXPECT_EQ(graph.PaintBox1Canvas().Pixel(75, 18), clRed);
        // Legend lines are 15 pixels apart: the first key is at y = 18, the second at 33. The
        // colour is that of slot 3, belonging to Ed_4.
        EXPECT_EQ(graph.PaintBox1Canvas().Pixel(75, 33), clNavy);
        test::Snapshot(graph, "legend");
    });
    EXPECT_EQ(GraphMode, 0);
    EXPECT_EQ(GraphShowText, 0);
}

TEST_F(FunctionsIGraph, EightFunctionsWithTheirLegend) {
    FunctionsIWindow& form = Open();
    const char* formulas[8] = {"X/10",      "2*SIN(X)", "3-X^2/50",     "-2+COS(X/3)",
                               "1/X",       "SQRT(X)/2", "-SQRT(-X)/2", "ABS(X)/6-4"};
    for (int n = 0; n < 8; ++n) form.FormulaEdit(n)->SetText(QString::fromLatin1(formulas[n]));
    form.Chb_Werte->SetChecked(true);
    test::Snapshot(form, "form");
    Graph([](GraphWindow& graph) {
        const std::vector<LegendItem> legend = CollectLegendItems();
        ASSERT_EQ(legend.size(), 8u);
        EXPECT_EQ(legend[7].Text, QStringLiteral("f8(x) = ABS(X)/6-4"));
        // With 15 pixels per line the keys run from y = 18 to y = 123.
        for (int line = 0; line < 8; ++line)
            EXPECT_EQ(graph.PaintBox1Canvas().Pixel(75, 15 * line + 18), GraphStyles[0].Colors[line]) << line;
        EXPECT_TRUE(Near(graph, 6, 3 - 36.0L / 50, clFuchsia));   // f3
        // At x = -16 the seventh function gives -SQRT(16)/2 = -2.
        EXPECT_TRUE(Near(graph, -16, -2, clOlive));              // f6 is undefined there, f7 = -2
        test::Snapshot(graph, "eight-functions");
    });
}

TEST_F(FunctionsIGraph, ExampleFourMarksAndShowsTheDisplayRange) {
    FunctionsIWindow& form = Open();
    // The range is shown at first, so this hides it. The example sets markers and a point in that
    // range and has to bring it back.
    test::Trigger(form, "M_Darst");   // hidden first
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        EXPECT_EQ(GraphFormulaList->size(), 5);
        EXPECT_EQ(GraphFormulaList->at(0), QStringLiteral("SINH(X^2)"));
        EXPECT_EQ(MarkerX1On, 1);
        EXPECT_EQ(MarkerX1, -6);
        EXPECT_EQ(MarkerX2, 6);
        EXPECT_EQ(PointP1X, 2);
        EXPECT_EQ(PointP1Y, 2.5);
        // The flag is set while the example's graph is open and must be 0 again afterwards, as
        // checked at the end.
        EXPECT_EQ(ExampleRunning, 1);
        graph.Close();
    });
    test::Trigger(form, "Beispiel41");
    ASSERT_EQ(modal.Shown().size(), 1u);
    EXPECT_EQ(PointLabel1, QStringLiteral("Analysis point"));
    EXPECT_EQ(ShowAllFunctionsI, 1);
    EXPECT_EQ(form.GroupBox1->Top(), 316);
    EXPECT_TRUE(form.Chb_P1->Checked());
    EXPECT_EQ(ExampleRunning, 0);
}

TEST_F(FunctionsIGraph, ExampleSixLoadsItsShippedConstruction) {
    // The construction is read from the program folder, so the shipped file is copied there first.
    // If that fails, the checks below would mean nothing.
    ASSERT_TRUE(folder_->CopyData(QStringLiteral("Graphics/Example4.obo")));
    PickersEnabled = 1;   // as the main menu opens the topic
    GraphMarginLayout = 1;
    FunctionsIWindow& form = Open();
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        EXPECT_EQ(ExampleFileLoaded, 1);
        EXPECT_EQ(ObjectFileName, QStringLiteral("Example4.obo"));
        EXPECT_EQ(*ObjectNames, (QStringList{QStringLiteral("PKT-0"), QStringLiteral("PKT-1"), QStringLiteral("GHE-0"),
                                             QStringLiteral("GHE-1"), QStringLiteral("KRE-0")}));
        EXPECT_EQ(test::Copied(ObjectsKRE[0].Radius), 2.5);
        EXPECT_TRUE(static_cast<GraphWindow&>(graph).M_Objektdateispeichernunter->Enabled());
        test::Snapshot(graph, QStringLiteral("example6"));
        graph.Close();
    });
    test::Trigger(form, "Beispiel61");
    ASSERT_EQ(modal.Shown().size(), 1u);
    // The loaded objects belong to this one graph and are gone after it closes.
    EXPECT_TRUE(ObjectNames->isEmpty());
    EXPECT_EQ(ExampleWithObjectFile, 0);
}

TEST_F(FunctionsIGraph, ExampleSixWithoutItsFileOpensAnEmptyConstruction) {
    FunctionsIWindow& form = Open();
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [](Form& graph) {
        EXPECT_EQ(ExampleFileLoaded, 0);
        EXPECT_TRUE(ObjectNames->isEmpty());
        graph.Close();
    });
    test::Trigger(form, "Beispiel61");
    // The file was not copied into the folder this time. The missing file is reported with message
    // 199, but the graph still opens, only without objects.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 199);
}

}  // namespace
}  // namespace kv
