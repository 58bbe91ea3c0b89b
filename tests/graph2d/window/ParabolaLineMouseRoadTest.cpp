// The road of "Parabola - Straight line with mouse": from the Analysis menu
// to the graph window with the hidden "Parabola - Straight line" window
// behind it, the curves probed by pixel against y = s (x - xv)^2 + yv and the
// lines at three settings (two parabolas, parabola and line, two two-point
// lines), the intersection marks at the roots of the difference, the form's
// captions and layouts, and the calculation window gone afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/algebra/ParabolaLineWindow.h"
#include "topics/algebra/ParabolaLinePanel.h"
#include "topics/graph-topic-frame/TopicPointsDialog.h"

namespace kv {
namespace {

constexpr std::size_t kGraphRecord = kModeParabolaLine + 52;
constexpr TColor kFirst = clFuchsia, kSecond = clBlue;

class ParabolaLineMouseRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        savedStyles_ = GraphStyles;
        MainWindowTest::SetUp();
        Start(false);
        // A plain white picture with known pens: no axes or grid.
        TopicGraphStyle& graph = GraphStyles[kGraphRecord];
        graph.KoordZeig = graph.KoordSkal = graph.KoordBeschr = graph.RasterZeig = 0;
        graph.Colors[0] = static_cast<std::int32_t>(kFirst);
        graph.Colors[1] = static_cast<std::int32_t>(kSecond);
        graph.Styles[0] = graph.Styles[1] = 0;
        graph.Bold[0] = graph.Bold[1] = 0;
    }
    void TearDown() override {
        GraphMode = kModeNone;
        PickersEnabled = 0;
        PointCount = 0;
        TopicFormOpen = 0;
        MainWindowTest::TearDown();
        GraphStyles = savedStyles_;
    }
    static TColor Layer(int x, int y) { return GraphObjectLayer->Canvas().Pixel(x, y); }
    static bool NearRow(int column, int row, TColor colour) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (Layer(column + dx, row + dy) == colour) return true;
        return false;
    }
    // The curve at three of its sampled columns (every third pixel).
    static void ExpectCurve(double a, double b, double c, TColor colour, std::initializer_list<double> xs) {
        for (double target : xs) {
            const int column = static_cast<int>(std::lround((target - ViewXMin) / ViewScaleX / 3)) * 3;
            const double x = column * ViewScaleX + ViewXMin;
            SCOPED_TRACE(testing::Message() << "x = " << x);
            EXPECT_TRUE(NearRow(column, WorldToPlotY((a * x + b) * x + c), colour));
            EXPECT_FALSE(NearRow(column, WorldToPlotY((a * x + b) * x + c + 1), colour));
        }
    }
    static void ExpectMark(double x, double y, TColor colour) {
        SCOPED_TRACE(testing::Message() << "mark " << x << " / " << y);
        EXPECT_EQ(Layer(WorldToPlotX(x) - 2, WorldToPlotY(y) - 2), colour);
    }
    decltype(GraphStyles) savedStyles_{};
};

TEST_F(ParabolaLineMouseRoad, TheCurvesAndTheirIntersectionsAtThreeSettings) {
    CreateFormIfNeeded(gParabolaLineWindow);   // one that exists before is gone afterwards as well
    RunGraphCommand("M_ParabelGeradeMaus", [&](Form& form) {
        auto& graph = static_cast<GraphWindow&>(form);
        EXPECT_EQ(GraphMode, kModeParabolaLine);
        EXPECT_EQ(GraphStyleIndex, kGraphRecord);
        EXPECT_EQ(Panel(1), QStringLiteral(" Parabola - Straight line"));
        ASSERT_NE(GraphItemList, nullptr);
        EXPECT_EQ(*GraphItemList, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
        ASSERT_NE(gParabolaLineWindow, nullptr);
        EXPECT_FALSE(gParabolaLineWindow->isVisible());
        ASSERT_NE(gParabolaLinePanel, nullptr);
        EXPECT_TRUE(gParabolaLinePanel->isVisible());
        EXPECT_EQ(gParabolaLinePanel->Caption(), QStringLiteral("Parabola - Straight line"));
        EXPECT_TRUE(gParabolaLinePanel->Rb_Parabeln->Checked());
        // The first captions stay until a pair is chosen.
        EXPECT_EQ(gParabolaLinePanel->Label118->Caption(), QStringLiteral("Stretching 1:"));
        EXPECT_EQ(gParabolaLinePanel->Label2->Caption(), QStringLiteral("Stretching 2:"));
        EXPECT_EQ(gParabolaLinePanel->Label1->Caption(), QStringLiteral("0.1"));
        EXPECT_EQ(gParabolaLinePanel->Label3->Caption(), QStringLiteral("-0.2"));
        EXPECT_EQ(PointCount, 2);

        // Two parabolas: 0.1 x^2 + 2 and -0.2 (x - 2)^2 + 5, crossing where
        // 0.3 x^2 - 0.8 x - 2.2 = 0.
        ExpectCurve(0.1, 0, 2, kFirst, {-6, 1, 5});
        ExpectCurve(-0.2, 0.8, 4.2, kSecond, {-2, 1, 6});
        ExpectMark(-1.6851283793791392, 0.1 * 1.6851283793791392 * 1.6851283793791392 + 2, clRed);
        ExpectMark(4.3517950460458055, 0.1 * 4.3517950460458055 * 4.3517950460458055 + 2, clRed);
        test::Snapshot(graph, QStringLiteral("two-parabolas"));

        // A parabola and the line through P2 with -0.2: 0.1 x^2 + 0.2 x - 3.4 = 0.
        QTest::mouseClick(gParabolaLinePanel->Rb_Par_Ger, Qt::LeftButton);
        ASSERT_TRUE(gParabolaLinePanel->Rb_Par_Ger->Checked());
        EXPECT_EQ(gParabolaLinePanel->Label118->Caption(), QStringLiteral("Stretching:"));
        EXPECT_EQ(gParabolaLinePanel->Label2->Caption(), QStringLiteral("Slope:"));
        ExpectCurve(0.1, 0, 2, kFirst, {-6, 1, 3});
        ExpectCurve(0, -0.2, 5.4, kSecond, {-6, 1, 3});
        ExpectMark(-6.916079783099615, -0.2 * -6.916079783099615 + 5.4, clRed);
        ExpectMark(4.916079783099616, -0.2 * 4.916079783099616 + 5.4, clRed);

        // Two two-point lines, 1.5 x + 2 and -7 x - 24, crossing at -26/8.5.
        QTest::mouseClick(gParabolaLinePanel->Rb_Gerade_2P, Qt::LeftButton);
        EXPECT_FALSE(gParabolaLinePanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gParabolaLinePanel->Scr_Parab_Streck2->Visible());
        EXPECT_EQ(gParabolaLinePanel->Label118->Caption(), QString());
        EXPECT_EQ(PointCount, 4);
        ExpectCurve(0, 1.5, 2, kFirst, {-4, -1, 2});
        ExpectCurve(0, -7, -24, kSecond, {-3.8, -3.4, -2.8});
        ExpectMark(-3.0588235294117645, -2.5882352941176467, clRed);
        test::Snapshot(graph, QStringLiteral("two-point-lines"));

        // Parabola and a two-point line: one slider left.
        QTest::mouseClick(gParabolaLinePanel->Rb_Par_Ger_2P, Qt::LeftButton);
        EXPECT_TRUE(gParabolaLinePanel->Scr_Parab_Streck->Visible());
        EXPECT_FALSE(gParabolaLinePanel->Scr_Parab_Streck2->Visible());
        EXPECT_EQ(PointCount, 3);
        QTest::mouseClick(gParabolaLinePanel->Rb_Parabeln, Qt::LeftButton);
        EXPECT_EQ(gParabolaLinePanel->Label118->Caption(), QStringLiteral("Stretching 1:"));
        EXPECT_TRUE(gParabolaLinePanel->Scr_Parab_Streck2->Visible());
        EXPECT_EQ(gParabolaLinePanel->Scr_Parab_Streck2->Position(), -20);

        QTest::keyClick(gParabolaLinePanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gParabolaLinePanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
    });
    EXPECT_EQ(gParabolaLineWindow, nullptr);
    EXPECT_EQ(gParabolaLinePanel, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

// The typed points: two rows for the pairs with two sliders, three for the
// parabola with a two-point line, four for two two-point lines.
TEST_F(ParabolaLineMouseRoad, TypedPointsByTheChosenPair) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        QCoreApplication::processEvents();
        ASSERT_NE(gParabolaLinePanel, nullptr);
        test::Click(*gParabolaLinePanel, "bsSkinSpeedButton1");
        test::ProcessDeferredDeletes();
        // The vertex typed at (1, -3): 0.1 (x - 1)^2 - 3.
        ExpectCurve(0.1, -0.2, -2.9, kFirst, {-6, 2, 6});
        for (const char* pair : {"Rb_Par_Ger_2P", "Rb_Gerade_2P"}) {
            QTest::mouseClick(gParabolaLinePanel->findChild<RadioButton*>(QString::fromLatin1(pair)), Qt::LeftButton);
            test::Click(*gParabolaLinePanel, "bsSkinSpeedButton1");
            test::ProcessDeferredDeletes();
        }
        form.Close();
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P2X->Visible());
        EXPECT_FALSE(points.Ed_P3X->Visible());
        points.Ed_P1X->SetText(QStringLiteral("1"));
        points.Ed_P1Y->SetText(QStringLiteral("-3"));
        test::Click(points, "BtnOK");
        EXPECT_EQ(points.ModalResult(), mrOk);
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P3X->Visible());
        EXPECT_FALSE(points.Ed_P4X->Visible());
        test::Click(points, "BtnOK");
    });
    modal.Expect(QStringLiteral("Form325"), [&](Form& dialog) {
        auto& points = static_cast<TopicPointsDialog&>(dialog);
        EXPECT_TRUE(points.Ed_P4X->Visible());
        test::Click(points, "BtnOK");
    });
    test::Trigger(*gMainWindow, "M_ParabelGeradeMaus");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
