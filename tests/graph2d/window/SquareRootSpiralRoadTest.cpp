// The road of "Irrational numbers": from the Algebra menu to the graph window
// with its side panel, the scroll bar growing the square root spiral at three
// positions probed by pixel (the last corner at the distance sqrt(n + 2), the
// end of the arc on the x axis, the hypotenuse laid on the number line), the
// base label, the coordinates, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <string>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/numbers/IrrationalNumbersPanel.h"

namespace kv {
namespace {

class SquareRootSpiralRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    static TColor At(long double x, long double y) {
        return GraphObjectLayer->Canvas().Pixel(WorldToPlotX(x), WorldToPlotY(y));
    }
    // The last corner, at the angle 45 degrees plus the sum of the triangles'
    // angles arctan(1 / sqrt(k + 1)), k = 1..n, and the distance sqrt(n + 2).
    static void ExpectSpiral(int n) {
        SCOPED_TRACE(n);
        long double theta = std::atan2(1.0L, 1.0L);
        for (int k = 1; k <= n; ++k) theta += std::atan(1 / std::sqrt(k + 1.0L));
        const long double r = std::sqrt(n + 2.0L);
        EXPECT_EQ(At(r * std::cos(theta), r * std::sin(theta)), clRed);
        EXPECT_EQ(At(r, 0), clGreen);
        // Left of the centre: the line to (1, 1) crosses the origin's mark.
        EXPECT_EQ(GraphObjectLayer->Canvas().Pixel(WorldToPlotX(0) - 2, WorldToPlotY(0)), clGreen);
        EXPECT_EQ(At(1, 1), clRed);
        EXPECT_EQ(At(1, 0), clRed);
        // The hypotenuse on the number line, blue between the marks.
        if (n >= 1) {
            EXPECT_EQ(At((1 + r) / 2, 0), clBlue);
        }
        EXPECT_EQ(gIrrationalNumbersPanel->Label1->Caption(), QString::fromStdString(std::to_string(n + 2)));
    }
};

TEST_F(SquareRootSpiralRoad, TheScrollBarGrowsTheSpiral) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gIrrationalNumbersPanel, nullptr);
        EXPECT_TRUE(gIrrationalNumbersPanel->isVisible());
        EXPECT_EQ(gIrrationalNumbersPanel->Caption(), QStringLiteral("Irrational numbers"));
        EXPECT_EQ(gIrrationalNumbersPanel->Label2->Caption(), QStringLiteral("Base:"));
        EXPECT_EQ(gIrrationalNumbersPanel->Chb_Koord->Caption(), QStringLiteral("Coordinates"));
        EXPECT_FALSE(gIrrationalNumbersPanel->Chb_Koord->Checked());
        EXPECT_EQ(GraphMode, kModeIrrationalNumbers);
        EXPECT_EQ(GraphStyleIndex, kModeIrrationalNumbers + 52);
        EXPECT_EQ(Panel(1), QStringLiteral(" Irrational numbers"));
        ExpectSpiral(0);
        for (int n : {1, 7, 14}) {
            gIrrationalNumbersPanel->Scr_Basis->SetPosition(n);
            ExpectSpiral(n);
        }
        // The coordinates of the last corner and the root, in black beside them.
        const auto black = [] {
            int count = 0;
            for (int x = 0; x < GraphObjectLayer->Width(); ++x)
                for (int y = 100; y < GraphObjectLayer->Height(); ++y)
                    if (GraphObjectLayer->Canvas().Pixel(x, y) == clBlack) ++count;
            return count;
        };
        const int without = black();
        test::Click(*gIrrationalNumbersPanel, "Chb_Koord");
        EXPECT_GT(black(), without + 100);
        ExpectSpiral(14);
        test::Snapshot(graph, QStringLiteral("spiral-14"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Irrational");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gIrrationalNumbersPanel, nullptr);
    EXPECT_EQ(GraphItemList, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(SquareRootSpiralRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gIrrationalNumbersPanel, nullptr);
        EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        gIrrationalNumbersPanel->Scr_Basis->SetPosition(498);
        EXPECT_EQ(gIrrationalNumbersPanel->Label1->Caption(), QStringLiteral("500"));
        test::Click(*gIrrationalNumbersPanel, "Btn_Hide");
        EXPECT_FALSE(gIrrationalNumbersPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gIrrationalNumbersPanel->isVisible());
        QTest::keyClick(gIrrationalNumbersPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gIrrationalNumbersPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(TopicFormOpen, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        EXPECT_TRUE(graph.isVisible());
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_NE(At(1, 1), clRed);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Irrational");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
