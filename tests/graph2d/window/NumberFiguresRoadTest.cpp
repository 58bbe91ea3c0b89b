// The roads of the number figures: Extras > "Interest calculation
// graphically", Algebra > Others > "Square roots" and "Decimal fraction",
// from the menu to the graph window with its side panel. The interest curves
// are probed by pixel against P + P*R/100*x and P*(1 + R/100)^x at three
// settings, the range switch zooms and refuses; the interval marks are probed
// at the digits of sqrt(N) and Z/D at three settings each; Esc ends the topic.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/gfx/Bitmap.h"
#include "support/ModalScript.h"
#include "topics/numbers/CompoundInterestPanel.h"
#include "topics/numbers/SquareRootsPanel.h"
#include "topics/numbers/DecimalFractionPanel.h"

namespace kv {
namespace {

// A pixel of the colour within `reach` rows of (x, y).
bool NearRow(int x, int y, TColor colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        if (GraphObjectLayer->Canvas().Pixel(x, y + dy) == colour) return true;
    return false;
}

class NumberFiguresRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The blue compound curve and the black simple-interest line at the
    // columns of 1/4, 1/2 and 3/4 of the visible years.
    static void ExpectInterestCurves(double capital, double rate) {
        SCOPED_TRACE(rate);
        for (double share : {0.25, 0.5, 0.75}) {
            SCOPED_TRACE(share);
            // A column the curve is sampled at (every third pixel from 0).
            const int column = static_cast<int>(std::lround(share * PlotWidth / 3)) * 3;
            const double x = column * ViewScaleX + ViewXMin;
            EXPECT_TRUE(NearRow(column, WorldToPlotY(capital * std::pow(1 + rate / 100, x)), clBlue));
            const double simple = capital + capital * rate / 100 * x;
            EXPECT_TRUE(NearRow(WorldToPlotX(x), WorldToPlotY(simple), clBlack));
        }
    }
};

// The side panel, on the object layer's pixels (those of the plot box).
QRect PanelOnLayer() {
    const QPoint plot = gGraphWindow->Pb_PaintBox2->mapToGlobal(QPoint(0, 0));
    return gCompoundInterestPanel->frameGeometry().translated(-plot);
}

// The y axis runs from 0 to a round number above both curves after T years
// (the compound balance A), at most twice as high; the panel stands at the
// top of the plot, clear of the x axis numbers under the plot, and hides no
// pixel of the figure.
void ExpectViewAndPanelClearOfTheFigure(double capital, double rate) {
    SCOPED_TRACE(rate);
    const double a = capital * std::pow(1 + rate / 100, ViewXMax);
    const double b = capital + capital * rate / 100 * ViewXMax;
    EXPECT_EQ(ViewYMin, 0);
    EXPECT_GE(ViewYMax, std::max(a, b));
    EXPECT_LT(ViewYMax, 2 * std::max(a, b));
    const QRect panel = PanelOnLayer();
    EXPECT_LT(panel.bottom(), PlotHeight / 2);
    Canvas& layer = GraphObjectLayer->Canvas();
    const QRect shown = panel.intersected(QRect(0, 0, PlotWidth, PlotHeight));
    ASSERT_FALSE(shown.isEmpty());
    int inked = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y)
        for (int x = shown.left(); x <= shown.right(); ++x)
            if (layer.Pixel(x, y) != GraphMainColor) ++inked;
    EXPECT_EQ(inked, 0);
}

// The keys of the result block name their lines: "Simple interest" stands
// in its row at (20, 40) before the black key of the straight line, as the
// word stands when written alone, and "Compounded interest" before the blue
// key of the curve a row lower.
TEST_F(NumberFiguresRoad, InterestKeysNameTheirLines) {
    RunGraphCommand("M_ZinsenGraph", [](Form&) {
        ASSERT_EQ(GraphShowText, 1);
        Canvas& layer = GraphObjectLayer->Canvas();
        const struct {
            const char* word;
            int top;
            TColor key;
        } rows[] = {{"Simple interest", 40, clBlack}, {"Compounded interest", 60, clBlue}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.word);
            Bitmap alone;
            alone.SetSize(400, 100);
            Canvas& c = alone.Canvas();
            c.Brush.SetColor(GraphMainColor);
            c.FillRect(0, 0, 400, 100);
            c.Brush.SetStyle(BrushStyle::Clear);
            c.Font = layer.Font;
            c.Font.Name = QStringLiteral("MS Sans Serif");
            c.Font.Style = fsBold;
            c.Font.Color = clBlack;
            const QString word = QString::fromLatin1(row.word);
            c.TextOut(20, row.top, word);
            const int width = c.TextWidth(word), height = c.TextHeight(word);
            for (int x = 20; x < 20 + width; ++x)
                for (int y = row.top; y < row.top + height; ++y)
                    ASSERT_EQ(layer.Pixel(x, y), c.Pixel(x, y)) << x << "," << y;
            // Its key: a line of the curve's colour right of the word.
            bool key = false;
            for (int x = 20 + width; x < 20 + width + 30 && !key; ++x)
                key = layer.Pixel(x, row.top + height / 2) == row.key || layer.Pixel(x, row.top + height / 2 + 1) == row.key;
            EXPECT_TRUE(key);
        }
    });
}

TEST_F(NumberFiguresRoad, InterestFollowsTheRateTheCapitalAndTheVisibleYears) {
    bool shown = false;
    test::ModalScript modal;
    ExampleRunning = 1;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gCompoundInterestPanel, nullptr);
        EXPECT_TRUE(gCompoundInterestPanel->isVisible());
        EXPECT_EQ(gCompoundInterestPanel->Caption(), QStringLiteral("Interest - Compounded interest"));
        EXPECT_EQ(gCompoundInterestPanel->Label2->Caption(), QStringLiteral("Interest rate:"));
        EXPECT_EQ(gCompoundInterestPanel->Label3->Caption(), QStringLiteral("Capital:"));
        EXPECT_EQ(gCompoundInterestPanel->Label4->Caption(), QStringLiteral("Range:"));
        EXPECT_EQ(GraphMode, kModeInterest);
        EXPECT_EQ(GraphStyleIndex, kModeInterest + 52);
        EXPECT_EQ(ExampleRunning, 1);
        EXPECT_EQ(Panel(1), QStringLiteral(" Interest calculation graphically"));
        EXPECT_EQ(ViewXMax, 20);
        EXPECT_EQ(gCompoundInterestPanel->Label1->Caption(), QStringLiteral("5.0 %"));
        EXPECT_EQ(gCompoundInterestPanel->Lbl_Betrag->Caption(), QStringLiteral("1.0"));
        EXPECT_EQ(LinearScaling, 0);   // years and money: no square plot
        ExpectInterestCurves(1, 5);
        ExpectViewAndPanelClearOfTheFigure(1, 5);
        gCompoundInterestPanel->Scr_Zinssatz->SetPosition(120);
        EXPECT_EQ(gCompoundInterestPanel->Label1->Caption(), QStringLiteral("12.0 %"));
        ExpectInterestCurves(1, 12);
        ExpectViewAndPanelClearOfTheFigure(1, 12);
        gCompoundInterestPanel->Scr_Guthaben->SetPosition(15);
        EXPECT_EQ(gCompoundInterestPanel->Lbl_Betrag->Caption(), QStringLiteral("1.5"));
        ExpectInterestCurves(1.5, 12);
        ExpectViewAndPanelClearOfTheFigure(1.5, 12);
        test::Snapshot(graph, QStringLiteral("interest"));

        // Zoom in halves the years; below 12 years it is refused.
        gCompoundInterestPanel->Scr_Skal->SetPosition(-1);
        EXPECT_EQ(gCompoundInterestPanel->Scr_Skal->Position(), 0);
        EXPECT_EQ(ViewXMax, 10);
        ExpectInterestCurves(1.5, 12);
        ExpectViewAndPanelClearOfTheFigure(1.5, 12);
        gCompoundInterestPanel->Scr_Skal->SetPosition(-1);
        EXPECT_EQ(ViewXMax, 10);
        gCompoundInterestPanel->Scr_Skal->SetPosition(1);
        gCompoundInterestPanel->Scr_Skal->SetPosition(1);
        EXPECT_EQ(ViewXMax, 40);
        EXPECT_EQ(gCompoundInterestPanel->Scr_Skal->Position(), 0);
        gCompoundInterestPanel->Scr_Zinssatz->SetPosition(50);
        ExpectInterestCurves(1.5, 5);
        for (int i = 0; i < 3; ++i) gCompoundInterestPanel->Scr_Skal->SetPosition(1);
        EXPECT_EQ(ViewXMax, 160);   // 80 -> 160, then refused beyond 140
        EXPECT_EQ(gCompoundInterestPanel->Lbl_Betrag->Caption(), QStringLiteral("1.5"));

        QTest::keyClick(gCompoundInterestPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCompoundInterestPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_ZinsenGraph");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gCompoundInterestPanel, nullptr);
    EXPECT_EQ(Panel(1), QString());
    ExampleRunning = 0;
}

constexpr double kRowY[4] = {4.8, 3.6, 2.4, 1.2};

// The red interval marks at the given x on the four rows, probed two pixels
// above their centres (a funnel starts at the centre of a mark on a whole
// number and runs downwards).
void ExpectMarks(const std::array<double, 4>& marks) {
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(WorldToPlotX(marks[r]), WorldToPlotY(kRowY[r]) - 2), clRed);
    }
}

TEST_F(NumberFiguresRoad, SquareRootsMarkTheDigitsOfTheRootOnEachRow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gSquareRootsPanel, nullptr);
        EXPECT_EQ(gSquareRootsPanel->Caption(), QStringLiteral("Square roots"));
        EXPECT_EQ(gSquareRootsPanel->Label2->Caption(), QStringLiteral("Root from:"));
        EXPECT_EQ(gSquareRootsPanel->Label3->Caption(), QStringLiteral("Interval:"));
        EXPECT_EQ(GraphMode, kModeSquareRoots);
        EXPECT_EQ(Panel(1), QStringLiteral(" Square roots"));
        EXPECT_EQ(gSquareRootsPanel->Label4->Caption(), QStringLiteral("2"));
        EXPECT_EQ(gSquareRootsPanel->Label1->Caption(), QStringLiteral("1"));
        // sqrt 2 = 1.41421356...
        ExpectMarks({1.41421356, 4.1421356, 1.421356, 4.21356});
        test::Snapshot(graph, QStringLiteral("square-roots"));
        gSquareRootsPanel->Scr_Wurzel->SetPosition(4);
        EXPECT_EQ(gSquareRootsPanel->Label4->Caption(), QStringLiteral("4"));
        ExpectMarks({2, 0, 0, 0});
        // sqrt 10 = 3.16227766..., from the third decimal on.
        gSquareRootsPanel->Scr_Wurzel->SetPosition(10);
        gSquareRootsPanel->Scr_Zahl->SetPosition(3);
        EXPECT_EQ(gSquareRootsPanel->Label1->Caption(), QStringLiteral("3"));
        ExpectMarks({6.227766, 2.27766, 2.7766, 7.766});
        QTest::keyClick(gSquareRootsPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gSquareRootsPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Quadratwurzeln");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

TEST_F(NumberFiguresRoad, DecimalFractionMarksTheDigitsOfTheQuotientOnEachRow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gDecimalFractionPanel, nullptr);
        EXPECT_EQ(gDecimalFractionPanel->Caption(), QStringLiteral("Decimal fraction"));
        EXPECT_EQ(gDecimalFractionPanel->Label2->Caption(), QStringLiteral("Numerator:"));
        EXPECT_EQ(gDecimalFractionPanel->Label3->Caption(), QStringLiteral("Denominator:"));
        EXPECT_EQ(gDecimalFractionPanel->Label6->Caption(), QStringLiteral("Interval:"));
        EXPECT_EQ(GraphMode, kModeDecimalFraction);
        EXPECT_EQ(Panel(1), QStringLiteral(" Decimal fraction"));
        EXPECT_EQ(gDecimalFractionPanel->Label4->Caption(), QStringLiteral("1"));
        EXPECT_EQ(gDecimalFractionPanel->Label5->Caption(), QStringLiteral("3"));
        ExpectMarks({1.0 / 3, 10.0 / 3, 10.0 / 3, 10.0 / 3});
        test::Snapshot(graph, QStringLiteral("decimal-fraction"));
        // 5/8 = 0.625
        gDecimalFractionPanel->Scr_Zaehler->SetPosition(5);
        gDecimalFractionPanel->Scr_Nenner->SetPosition(8);
        EXPECT_EQ(gDecimalFractionPanel->Label4->Caption(), QStringLiteral("5"));
        EXPECT_EQ(gDecimalFractionPanel->Label5->Caption(), QStringLiteral("8"));
        ExpectMarks({0.625, 6.25, 2.5, 5});
        // 22/7 = 3.142857142857..., the top row at the second decimal.
        gDecimalFractionPanel->Scr_Zaehler->SetPosition(22);
        gDecimalFractionPanel->Scr_Nenner->SetPosition(7);
        gDecimalFractionPanel->Scr_Zahl->SetPosition(3);
        ExpectMarks({4.2857142, 2.857142, 8.57142, 5.7142});
        QTest::keyClick(gDecimalFractionPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gDecimalFractionPanel, nullptr);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Dezimalbruch");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
