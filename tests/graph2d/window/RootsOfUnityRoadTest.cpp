// The road of "Complex primitive root": from the Algebra menu to the graph
// window with its side panel, the scroll bar setting the root exponent at
// three positions probed by pixel (a red mark just beyond each root
// cos(2*pi*k/n) + j*sin(2*pi*k/n), the blue head of its arrow just inside),
// the polygon and the labels, "&Hide", Esc, and back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <cmath>
#include <numbers>

#include "app/MainWindowFixture.h"
#include "core/settings/GraphStyles.h"
#include "graph2d/state/GraphLayers.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/ViewMapping.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "topics/numbers/RootsOfUnityPanel.h"

namespace kv {
namespace {

// Drives the complex roots topic as a user would, through the main menu, the graph window and its
// side panel, and judges the figure by pixels read from the object layer. Each test registers a
// script for the modal Form2 before it triggers the menu entry, because the checks run while that
// window is open and the script closes it at the end. The helpers read the layer and panel through
// globals, so they are called only inside the script, while the topic is open or its graph window
// remains.
class RootsOfUnityRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The pixel `along` pixels beyond the root k of n, outwards from the origin.
    static TColor Beyond(int n, int k, double along) {
        // Rows grow downwards, so the sine is subtracted. A negative distance probes inside the
        // unit circle. The offset is added to an already rounded centre: with n = 4 and a root at
        // pixel (200, 100), 1.5 beyond gives (202, 100) for k = 0, while a root there with k = 1
        // gives (200, 99), since lround takes halves away from zero.
        const double angle = 2 * std::numbers::pi * k / n;
        const int x = WorldToPlotX(std::cos(angle)), y = WorldToPlotY(std::sin(angle));
        return GraphObjectLayer->Canvas().Pixel(static_cast<int>(std::lround(x + along * std::cos(angle))),
                                                static_cast<int>(std::lround(y - along * std::sin(angle))));
    }
    static void ExpectRoots(int n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(gRootsOfUnityPanel->Label1->Caption(), QString::fromStdString(std::to_string(n)));
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(Beyond(n, k, 1.5), clRed) << k;
            EXPECT_EQ(Beyond(n, k, -9), clBlue) << k;
        }
    }
    static int Count(TColor colour) {
        // Exact colour matches over the whole layer; the total serves only for comparing two
        // states of the same picture.
        int count = 0;
        for (int x = 0; x < GraphObjectLayer->Width(); ++x)
            for (int y = 0; y < GraphObjectLayer->Height(); ++y)
                if (GraphObjectLayer->Canvas().Pixel(x, y) == colour) ++count;
        return count;
    }
};

TEST_F(RootsOfUnityRoad, TheScrollBarSetsTheRootsAndTheBoxesThePolygonAndLabels) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        QCoreApplication::processEvents();
        auto& graph = static_cast<GraphWindow&>(form);
        ASSERT_NE(gRootsOfUnityPanel, nullptr);
        EXPECT_TRUE(gRootsOfUnityPanel->isVisible());
        EXPECT_EQ(gRootsOfUnityPanel->Caption(), QStringLiteral("Complex primitive root"));
        EXPECT_EQ(gRootsOfUnityPanel->Label2->Caption(), QStringLiteral("Root exponent:"));
        EXPECT_EQ(gRootsOfUnityPanel->Chb_Punkte->Caption(), QStringLiteral("Text"));
        EXPECT_EQ(gRootsOfUnityPanel->Chb_Neck->Caption(), QStringLiteral("n edges"));
        EXPECT_EQ(GraphMode, kModeComplexRoots);
        EXPECT_EQ(GraphStyleIndex, kModeComplexRoots + 52);
        EXPECT_EQ(Panel(1), QStringLiteral(" Complex numbers - Primitive root"));
        // The panel has not been touched yet, so this pins the exponent it opens with.
        ExpectRoots(2);
        for (int n : {5, 12}) {
            gRootsOfUnityPanel->Scr_Zahl->SetPosition(n);
            ExpectRoots(n);
        }
        // n edges: the side from z0 to z1 of the 4-gon, in black at its middle.
        gRootsOfUnityPanel->Scr_Zahl->SetPosition(4);
        // For n = 4 the side runs from (1, 0) to (0, 1), so its middle is (0.5, 0.5). One row
        // either way absorbs the rounding of the line.
        const auto middle = [] {
            for (int dy = -1; dy <= 1; ++dy)
                if (GraphObjectLayer->Canvas().Pixel(WorldToPlotX(0.5), WorldToPlotY(0.5) + dy) == clBlack) return true;
            return false;
        };
        // Without this check, black already at that spot would make the later one pass with no
        // polygon.
        EXPECT_FALSE(middle());
        test::Click(*gRootsOfUnityPanel, "Chb_Neck");
        EXPECT_TRUE(gRootsOfUnityPanel->Chb_Neck->Checked());
        EXPECT_TRUE(middle());
        // Taken with the polygon already drawn, so the increase comes from the labels alone.
        const int black = Count(clBlack);
        test::Click(*gRootsOfUnityPanel, "Chb_Punkte");
        EXPECT_GT(Count(clBlack), black + 40);
        ExpectRoots(4);
        test::Snapshot(graph, QStringLiteral("roots-4"));
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Einheitswurzel");
    test::ProcessDeferredDeletes();
    // If the window never opened, the script's checks would not have run; this flag makes that a
    // failure.
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(gRootsOfUnityPanel, nullptr);
    EXPECT_EQ(Panel(1), QString());
}

TEST_F(RootsOfUnityRoad, HideShowsAgainAndEscEndsTheTopicButKeepsTheGraphWindow) {
    bool shown = false;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
        shown = true;
        auto& graph = static_cast<GraphWindow&>(form);
        QCoreApplication::processEvents();
        ASSERT_NE(gRootsOfUnityPanel, nullptr);
        // Differs from the opening value 2, so the caption read after showing again proves the
        // setting survived hiding.
        gRootsOfUnityPanel->Scr_Zahl->SetPosition(20);
        test::Click(*gRootsOfUnityPanel, "Btn_Hide");
        EXPECT_FALSE(gRootsOfUnityPanel->isVisible());
        EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
        test::Click(graph, "Btn_Operationsformular");
        EXPECT_TRUE(gRootsOfUnityPanel->isVisible());
        EXPECT_EQ(gRootsOfUnityPanel->Label1->Caption(), QStringLiteral("20"));
        QTest::keyClick(gRootsOfUnityPanel, Qt::Key_Escape);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gRootsOfUnityPanel, nullptr);
        EXPECT_EQ(GraphMode, 0);
        EXPECT_EQ(gGraphWindow, &graph);
        // Forces a redraw, as the layer could otherwise still hold the old figure. Root 0 lies at
        // (1, 0), where its red mark would show.
        graph.Scr_ZyklBewegungChangeChange(graph.Pb_PaintBox2);
        EXPECT_NE(Beyond(20, 0, 1.5), clRed);
        form.Close();
    });
    test::Trigger(*gMainWindow, "M_Einheitswurzel");
    test::ProcessDeferredDeletes();
    EXPECT_TRUE(shown);
    EXPECT_EQ(gGraphWindow, nullptr);
}

}  // namespace
}  // namespace kv
