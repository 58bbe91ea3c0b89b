// The side panels that a topic flag or the tangent window opens beside the
// graph (tangent - cotangent, slope of a straight line, straight line and
// vectors, linear combination, tangent - secant) share their window: a tool
// window on top at the graph's lower right without a point button; "&Hide"
// and "Show operation form" hide and show the same panel; closing the panel
// leaves the topic running; Esc closes the graph window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QScreen>
#include <QTest>
#include <functional>

#include "../../graph2d/window/GraphWindowFixture.h"
#include "../../graph2d/window/TopicPanelPlace.h"
#include "graph2d/state/CalculusGraphState.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "platform/ui/Make.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "topics/calculus/TangentSecantPanel.h"
#include "topics/calculus/TangentNormalWindow.h"
#include "topics/geometry/graph-topics/TangentCotangentPanel.h"
#include "topics/geometry/graph-topics/LineSlopePanel.h"
#include "topics/vectors/LineVectorsPanel.h"
#include "topics/calculus/RunningPointPanel.h"
#include "topics/vectors/LinearCombinationPanel.h"

namespace kv {
namespace {

struct PanelCase {
    const char* name;
    std::function<void()> open;    // what the topic sets before the graph window opens
    std::function<void()> close;   // what it resets afterwards
    std::function<TopicSidePanel*()> current;
};

// A panel topic runs with its flag set and no GraphMode, as its menu command runs it.
PanelCase FlagCase(const char* name, std::uint8_t& flag, std::function<TopicSidePanel*()> current) {
    return {name,
            [&flag] {
                ExampleRunning = 0;
                TopicFormOpen = 1;
                GraphMode = kModeNone;
                LinearScaling = 1;
                flag = 1;
            },
            [&flag] { flag = 0; }, std::move(current)};
}

std::vector<PanelCase> Panels() {
    return {
        FlagCase("tangent - cotangent", TangentCotangentMode, [] { return gTangentCotangentPanel; }),
        FlagCase("slope of a straight line", LineSlopeMode, [] { return gLineSlopePanel; }),
        FlagCase("straight line and vectors", LinesAndVectorsMode, [] { return gLineVectorsPanel; }),
        FlagCase("linear combination", LinearCombinationMode, [] { return gLinearCombinationPanel; }),
        // The tangent window analysing its function: its graph runs in the
        // tangent - secant mode.
        {"tangent - secant",
         [] {
             ExampleRunning = 0;
             TopicFormOpen = 1;
             CreateFormIfNeeded(gTangentNormalWindow);
             gTangentNormalWindow->Rb_Analyse = Make<RadioButton>(gTangentNormalWindow, "Rb_Analyse");
             gTangentNormalWindow->Rb_Analyse->SetChecked(true);
             GraphMode = kModeTangentSecant;
         },
         [] {
             GraphMode = kModeNone;
             gTangentNormalWindow->Free();
             test::ProcessDeferredDeletes();
         },
         [] { return gTangentSecantPanel; }},
    };
}

using AnalysisPanels = test::GraphWindowTest;

TEST_F(AnalysisPanels, StayOnTopAtTheGraphsLowerRightWithoutAPointButton) {
    for (const PanelCase& c : Panels()) {
        SCOPED_TRACE(c.name);
        c.open();
        RunGraphWindow([&c](GraphWindow& graph) {
            TopicSidePanel* panel = c.current();
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->isVisible());
            EXPECT_EQ(panel->GetBorderStyle(), BorderStyle::ToolWindow);
            EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_FALSE(panel->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            EXPECT_TRUE(panel->KeyPreview);
            EXPECT_EQ(panel->Panel1->Color(), 0xDEDFDEu);
            // At the plot box's lower right corner, kept on the screen.
            test::ExpectAtThePlotBoxCorner(graph, *panel);
            for (const QAbstractButton* button : panel->findChildren<QAbstractButton*>()) {
                SCOPED_TRACE(button->objectName().toStdString());
                EXPECT_FALSE(button->text().startsWith(QStringLiteral("&Point")));
            }
            ASSERT_NE(panel->Btn_Hide, nullptr);
            EXPECT_EQ(panel->Btn_Hide->Caption(), QStringLiteral("&Hide"));
        });
        c.close();
    }
}

TEST_F(AnalysisPanels, HideAndShowOperationFormBringBackTheSamePanel) {
    for (const PanelCase& c : Panels()) {
        SCOPED_TRACE(c.name);
        c.open();
        RunGraphWindow([&c](GraphWindow& graph) {
            TopicSidePanel* panel = c.current();
            ASSERT_NE(panel, nullptr);
            ASSERT_TRUE(graph.Btn_Operationsformular->isVisible());
            EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
            test::Click(*panel, "Btn_Hide");
            EXPECT_FALSE(panel->isVisible());
            EXPECT_TRUE(graph.Btn_Operationsformular->Enabled());
            test::Click(graph, "Btn_Operationsformular");
            EXPECT_EQ(c.current(), panel);
            EXPECT_TRUE(panel->isVisible());
            EXPECT_FALSE(graph.Btn_Operationsformular->Enabled());
        });
        c.close();
    }
}

TEST_F(AnalysisPanels, ClosingThePanelReleasesItAndLeavesTheTopicRunning) {
    for (const PanelCase& c : Panels()) {
        SCOPED_TRACE(c.name);
        c.open();
        const std::uint8_t mode = GraphMode;
        RunGraphWindow([&c, mode](GraphWindow& graph) {
            ASSERT_NE(c.current(), nullptr);
            c.current()->Close();
            test::ProcessDeferredDeletes();
            EXPECT_EQ(c.current(), nullptr);
            EXPECT_EQ(GraphMode, mode);
            EXPECT_EQ(TopicFormOpen, 1);
            EXPECT_EQ(gGraphWindow, &graph);
            EXPECT_TRUE(graph.isVisible());
            // The graph repaints without its panel.
            graph.Invalidate();
            QTest::qWait(1);
        });
        c.close();
    }
}

TEST_F(AnalysisPanels, EscInThePanelClosesTheGraphWindow) {
    for (const PanelCase& c : Panels()) {
        SCOPED_TRACE(c.name);
        c.open();
        bool open = false, closedByEsc = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            QCoreApplication::processEvents();
            open = c.current() != nullptr;
            if (!open) return;
            QTest::keyClick(c.current(), Qt::Key_Escape);
            // The modal graph window ends its loop with Cancel once it is closed.
            closedByEsc = graph.ModalResult() == mrCancel;
        });
        CreateFormIfNeeded(gGraphWindow);
        ShowFormModal(gGraphWindow, 1);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(open);
        EXPECT_TRUE(closedByEsc);
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_EQ(c.current(), nullptr);
        c.close();
    }
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// The running point's control has no "&Hide" but "Cl&ose": it and Esc in the
// control close the graph window, which releases the control.
TEST_F(AnalysisPanels, TheRunningPointControlClosesTheGraphWindow) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Esc" : "Close");
        ExampleRunning = 0;
        TopicFormOpen = 1;
        CreateFormIfNeeded(gTangentNormalWindow);
        RunningPointMode = 1;
        bool open = false, noHide = false, closed = false;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
            QCoreApplication::processEvents();
            open = gRunningPointPanel != nullptr;
            if (!open) return;
            noHide = gRunningPointPanel->Btn_Hide == nullptr;
            if (escape) QTest::keyClick(gRunningPointPanel, Qt::Key_Escape);
            else test::Click(*gRunningPointPanel, "SpeedButton9");
            closed = graph.ModalResult() == mrCancel;
        });
        CreateFormIfNeeded(gGraphWindow);
        ShowFormModal(gGraphWindow, 1);
        test::ProcessDeferredDeletes();
        EXPECT_TRUE(open);
        EXPECT_TRUE(noHide);
        EXPECT_TRUE(closed);
        EXPECT_EQ(gGraphWindow, nullptr);
        EXPECT_EQ(gRunningPointPanel, nullptr);
        RunningPointMode = 0;
        gTangentNormalWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

}  // namespace
}  // namespace kv
