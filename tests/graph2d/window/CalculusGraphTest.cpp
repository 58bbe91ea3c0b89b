/*
 * Paints calculus graphs in a real graph window and checks them by reading back pixel colours.
 * Each test writes its formulas, pens and modes into the global graph state first, then
 * RunGraphWindow hands the window to a callback that probes it. The probes turn world coordinates
 * into pixels through the global view scale and origin, so they are meaningful only inside that
 * callback. Distinct pen colours tell the parts of a picture apart. Since the state is
 * process-wide, the fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <QTabWidget>
#include <cmath>

#include "GraphWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/FunctionMarkers.h"
#include "graph2d/state/GraphAppearance.h"
#include "graph2d/state/GraphOptionsState.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Make.h"
#include "support/TestHooks.h"
#include "topics/calculus/FunctionsIIWindow.h"
#include "topics/calculus/IntegralsWindow.h"
#include "topics/calculus/EquationsWindow.h"

namespace kv {
namespace {

// The graph window of the calculus topics: the integral's shaded area, the
// derived curves of "Mathematical functions II", the marker lines.
class CalculusGraph : public test::GraphWindowTest {
protected:
    // The styles are copied before a test body overwrites its pens, so TearDown can put them back.
    // Radian mode is needed because the expected curve points come from std::sin and std::cos,
    // which take radians.
    void SetUp() override {
        GraphWindowTest::SetUp();
        savedStyles_ = GraphStyles;
        RadianMode = 1;
    }
    // Undoes the global state before the base fixture's own TearDown, in the reverse order of
    // SetUp. The null checks are needed because each test creates only one of the three topic
    // windows. A mode left set here would reach the next graph painted in this process.
    void TearDown() override {
        if (gIntegralsWindow) gIntegralsWindow->Free();
        if (gFunctionsIIWindow) gFunctionsIIWindow->Free();
        if (gEquationsWindow) gEquationsWindow->Free();
        EquationsResultLists[0].reset();
        EquationsResultLists[1].reset();
        IntegralGraph = IntegralAreaMode = IntegralOnlyRange = 0;
        MarkerX1On = MarkerRangeXOn = 0;
        PickersEnabled = GraphMarginLayout = 0;
        GraphFillColor = 0;
        GraphShowText = 0;
        GraphStyles = savedStyles_;
        GraphFormulaList.reset();
        GraphItemList.reset();
        GraphItemKinds.reset();
        GraphWindowTest::TearDown();
    }
    // The pixel of the plot box at the world point (x, y).
    static TColor At(GraphWindow& graph, long double x, long double y) {
        const long double px = x / ViewScaleX + ViewOriginX;
        // Pixel rows grow downwards, so y is subtracted from the origin. The scales are world
        // units per pixel: with a scale of 0.05 and an origin of 300, x = 5.3 gives 5.3 / 0.05 +
        // 300 = 406.
        const long double py = ViewOriginY - y / ViewScaleY + GraphTopOffset;
        return graph.PaintBox2Canvas().Pixel(static_cast<int>(std::lround(static_cast<double>(px))),
                                             static_cast<int>(std::lround(static_cast<double>(py))));
    }
    // Whether the colour lies within two pixels of the world point.
    static bool Near(GraphWindow& graph, long double x, long double y, TColor colour) {
        const long double px = x / ViewScaleX + ViewOriginX;
        const long double py = ViewOriginY - y / ViewScaleY + GraphTopOffset;
        // Searches a 5 x 5 square, because a thin curve may be drawn a pixel or two off the
        // rounded position. At reads one exact pixel and so suits filled areas, not lines.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (graph.PaintBox2Canvas().Pixel(static_cast<int>(std::lround(static_cast<double>(px))) + dx,
                                                  static_cast<int>(std::lround(static_cast<double>(py))) + dy) == colour)
                    return true;
        return false;
    }
    // The window empties the single term when it is created; the term is
    // handed over again and the graph repainted, as the tests of a single
    // term have to.
    void Repaint(GraphWindow& graph) {
        GraphFunctionTerm = term_;
        graph.PaintGraph(graph.Pb_PaintBox1);
    }
    // Sets up both the window's edit fields and the global state with the same integrand and
    // range. The term is also kept in term_, which Repaint needs later. Call it before
    // RunGraphWindow.
    void OpenIntegrals(const char* upper) {
        term_ = QString::fromLatin1(upper);
        // The window's own controls, as the user left them before "Graph".
        CreateFormIfNeeded(gIntegralsWindow);
        gIntegralsWindow->PageControl1->setCurrentIndex(0);
        gIntegralsWindow->Ed_Oben->SetText(QString::fromLatin1(upper));
        gIntegralsWindow->Ed_Unten->SetText(QString());
        gIntegralsWindow->Ed_Von->SetText(QStringLiteral("-5"));
        gIntegralsWindow->Ed_Bis->SetText(QStringLiteral("10.00"));
        // The displayed range -10 to 20 is wider than the integration range -5 to 10, which leaves
        // curve on both sides where shading must be absent.
        gIntegralsWindow->Ed_Darst_Von->SetText(QStringLiteral("-10"));
        gIntegralsWindow->Ed_Darst_Bis->SetText(QStringLiteral("20"));
        // As the window's graph button leaves the state.
        GraphFunctionTerm = QString::fromLatin1(upper);
        GraphFormulaListMode = 0;
        IntegralGraph = IntegralAreaMode = 1;
        PickersEnabled = GraphMarginLayout = 1;
        // Must agree with the texts of Ed_Von and Ed_Bis above.
        IntegralFrom = -5, IntegralTo = 10;
        GraphItemList = std::make_unique<QStringList>(QStringList{"0"});
    }
    std::array<TopicGraphStyle, kGraphStyleCount> savedStyles_{};
    // Survives the window's emptying of GraphFunctionTerm; Repaint copies it back.
    QString term_{};
};

// The curve is y = x^2/10. At x = 5.3 it stands at 2.81, so y = 1.3 is below it and y = 4.3 above.
// At x = 15.3 and x = -6.3 the height 1.3 is also below the curve, but outside -5 to 10, so white
// there shows that the range limits the fill.
TEST_F(CalculusGraph, TheIntegralAreaIsShadedInsideTheRangeOnly) {
    GraphStyles[41].Colors[0] = clNavy;
    GraphFillColor = clYellow;
    GraphShowText = 1;
    OpenIntegrals("X^2/10");
    RunGraphWindow([this](GraphWindow& graph) {
        Repaint(graph);
        EXPECT_EQ(At(graph, 5.3L, 1.3L), clYellow);     // under the curve, in the range
        EXPECT_EQ(At(graph, -3.3L, 0.3L), clYellow);
        EXPECT_EQ(At(graph, 5.3L, 4.3L), clWhite);      // above the curve
        EXPECT_EQ(At(graph, 15.3L, 1.3L), clWhite);     // under the curve, beyond the range
        EXPECT_EQ(At(graph, -6.3L, 1.3L), clWhite);
        // The curve itself is expected on both sides of the lower limit: at x = -6.3 it is still
        // drawn, at height 3.97, though nothing is shaded.
        EXPECT_TRUE(Near(graph, 5.3L, 5.3L * 5.3L / 10, clNavy));
        EXPECT_TRUE(Near(graph, -6.3L, 6.3L * 6.3L / 10, clNavy));
        // The legend keys the integrand on its second line.
        int key = 0;
        // Each comparison adds 0 or 1, so key counts the navy pixels in the first 120 columns of
        // row 33. At least 30 are asked for, which a stray pixel or a letter stroke cannot reach.
        for (int x = 0; x < 120; ++x) key += graph.PaintBox1Canvas().Pixel(x, 33) == clNavy;
        EXPECT_GE(key, 30);
        test::Snapshot(graph, "integral-area-legend");
    });

    // Without the area mode the strokes are drawn in the integrand's pen,
    // and nothing outside the range.
    IntegralAreaMode = 0;
    RunGraphWindow([this](GraphWindow& graph) {
        Repaint(graph);
        EXPECT_EQ(At(graph, 5.3L, 1.3L), clNavy);
        EXPECT_EQ(At(graph, -6.3L, 1.3L), clWhite);
        EXPECT_FALSE(Near(graph, -6.3L, 6.3L * 6.3L / 10, clNavy));
    });
}

// Both entries hold the same formula; the kinds "0" and "1" make the first the function itself and
// the second its derivative. Red must therefore follow sin x and blue cos x.
TEST_F(CalculusGraph, DerivedCurvesAndMarkersOfFunctionsII) {
    GraphStyles[1].Colors[0] = clRed;
    GraphStyles[1].Colors[1] = clBlue;
    CreateFormIfNeeded(gFunctionsIIWindow);
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"SIN(X)", "SIN(X)"});
    GraphItemKinds = std::make_unique<QStringList>(QStringList{"0", "1"});
    GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1"});
    GraphFormulaListMode = 1;
    MarkerX1On = 1, MarkerX1 = 7.3;
    MarkerRangeXOn = 1, MarkerRangeXFrom = -12.5, MarkerRangeXTo = -7.5;
    RunGraphWindow([this](GraphWindow& graph) {
        for (const long double x : {-2.3L, 1.3L, 4.1L}) {
            SCOPED_TRACE(static_cast<double>(x));
            EXPECT_TRUE(Near(graph, x, std::sin(x), clRed));
            EXPECT_TRUE(Near(graph, x, std::cos(x), clBlue));
        }
        // A counter-check far from the curve, since cos 1.3 is about 0.27: blue must not turn up
        // just anywhere.
        EXPECT_FALSE(Near(graph, 1.3L, -3.5L, clBlue));
        // The dashed marker line and the hatched range.
        int black = 0, green = 0;
        const int column = static_cast<int>(std::lround(7.3 / ViewScaleX + ViewOriginX));
        // Leaves out ten rows at the top and bottom. The dashes have gaps, so the check below asks
        // for only a third of the height in black.
        for (int row = 10; row < graph.Pb_PaintBox2->Height() - 10; ++row)
            black += graph.PaintBox2Canvas().Pixel(column, row) == clBlack;
        // Scans one row from x = -12 to -8, half a unit inside the range -12.5 to -7.5, so that
        // its edges are not counted. A hatch covers only some pixels, hence the low threshold.
        for (int x = static_cast<int>(-12 / ViewScaleX + ViewOriginX); x < -8 / ViewScaleX + ViewOriginX; ++x)
            green += graph.PaintBox2Canvas().Pixel(x, 60) == clGreen;
        EXPECT_GT(black, graph.Pb_PaintBox2->Height() / 3);
        EXPECT_GT(green, 3);
        test::Snapshot(graph, "functions-derivative-markers");
    });
}

// The two lists are read in pairs, x from the first and y from the second. x^2/4 = x/2 + 2 gives
// x^2 - 2x - 8 = 0, so x = -2 with y = 1 and x = 4 with y = 4.
TEST_F(CalculusGraph, EquationResultsAreMarkedOnTheirCurves) {
    GraphStyles[30].Colors[0] = clNavy;
    GraphStyles[30].Colors[1] = clTeal;
    CreateFormIfNeeded(gEquationsWindow);
    // The loop below switches Chb_SP through this pointer, so it must be set before then.
    gEquationsWindow->Chb_SP = Make<CheckBox>(gEquationsWindow, "Chb_SP");
    gEquationsWindow->Chb_Pkt = Make<CheckBox>(gEquationsWindow, "Chb_Pkt");
    GraphFormulaList = std::make_unique<QStringList>(QStringList{"X^2/4", "X/2+2"});
    GraphItemList = std::make_unique<QStringList>(QStringList{"0", "1"});
    GraphFormulaListMode = 1;
    // The intersections of x^2/4 and x/2 + 2, and a result beyond the limit.
    EquationsResultLists[0] = std::make_unique<QStringList>(QStringList{"-2", "4", "10000"});
    EquationsResultLists[1] = std::make_unique<QStringList>(QStringList{"1", "4", "1"});
    // Counts red pixels in a 9 x 9 square centred one pixel right of the mapped point. The curves'
    // pens are navy and teal, so red there belongs to a result mark.
    auto ring = [](GraphWindow& graph, long double x, long double y) {
        int red = 0;
        const int cx = static_cast<int>(std::lround(static_cast<double>(x / ViewScaleX + ViewOriginX))) + 1;
        const int cy = static_cast<int>(std::lround(static_cast<double>(ViewOriginY - y / ViewScaleY))) + GraphTopOffset;
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) red += graph.PaintBox2Canvas().Pixel(cx + dx, cy + dy) == clRed;
        return red;
    };
    // The unmarked pass must find no red at all, while the navy curve has to remain in both
    // passes.
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked);
        gEquationsWindow->Chb_SP->SetChecked(marked);
        RunGraphWindow([&](GraphWindow& graph) {
            EXPECT_EQ(ring(graph, -2, 1) > 0, marked);
            EXPECT_EQ(ring(graph, 4, 4) > 0, marked);
            EXPECT_TRUE(Near(graph, 3.3L, 3.3L * 3.3L / 4, clNavy));
            if (marked) test::Snapshot(graph, "equation-results-marked");
        });
    }
}

}  // namespace
}  // namespace kv
