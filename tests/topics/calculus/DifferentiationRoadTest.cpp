// From the main menu's "Differentiation" to a curve discussion, its graph
// with the first derivative, the symbolic derivatives, and back.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "graph2d/painters/CurveSources.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphTopicRecord.h"
#include "graph2d/window/GraphTopics.h"
#include "graph2d/window/GraphWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/calculus/CalculusGraphMarks.h"
#include "topics/calculus/DifferentiationWindow.h"
#include "topics/calculus/SymbolicDerivativeWindow.h"

namespace kv {
namespace {

// Compares the names by content and returns the first match among the registered topics. An
// unknown name gives null, so the caller has to check the result before using it.
const GraphTopicRecord* RecordNamed(std::string_view name) {
    for (const GraphTopicRecord* record : RegisteredGraphTopics())
        if (name == record->Name) return record;
    return nullptr;
}

class DifferentiationRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(DifferentiationRoad, FromTheMenuThroughTheExamplesAndBack) {
    QString statusWhileOpen, zeros, graphCaption, symbolic;
    QStringList kinds;
    qsizetype markedZeros = -1, markedMaxima = -1;
    test::ModalScript modal;
    // Both Trigger calls for the graph and the symbolic window are made from inside this handler,
    // so the handlers for Form2 and Form184 run nested in it while Form111 is still open. The
    // expectations are queued in the order in which the windows open.
    modal.Expect(QStringLiteral("Form111"), [&](Form& form) {
        auto& topic = static_cast<DifferentiationWindow&>(form);
        form.Repaint();
        statusWhileOpen = Panel(1);
        test::Trigger(topic, "Beispiel2");   // X-0.2*X^2: zeros 0 and 5, maximum (2.5 / 1.25)
        // The lines are copied into one string here because the window no longer exists when the
        // checks at the end run.
        zeros = topic.Lb_Nullstellen->Items().ToStringList().join(u'|');
        test::Snapshot(topic, QStringLiteral("example2"));
        test::Trigger(topic, "Beispiel5");   // the same graphically, with the first derivative
        test::Trigger(topic, "Beispiel8");   // the symbolic derivatives of 2*COS(X+1)-SIN(X)^2
        test::Click(topic, "Btn_Fertig");
    });
    modal.Expect(QStringLiteral("Form2"), [&](Form& graph) {
        graphCaption = graph.Caption();
        if (GraphItemKinds) kinds = *GraphItemKinds;
        // The graph marks the points of the curve discussion.
        const GraphTopicRecord* record = RecordNamed("Derivatives (Form111)");
        ASSERT_NE(record, nullptr);
        const CurveTopics topics = CurrentCurveTopics();
        // Both counts start at -1 and keep that value when no points were handed over, which tells
        // a missing hand-off from an empty list of zeros or maxima.
        if (const AnalysisPoints* points = topics.Topics.Find<AnalysisPoints>(*record)) {
            markedZeros = points->ZerosX.size();
            markedMaxima = points->MaximaX.size();
        }
        test::Snapshot(graph, QStringLiteral("graph"));
        graph.Close();
    });
    modal.Expect(QStringLiteral("Form184"), [&](Form& window) {
        symbolic = static_cast<SymbolicDerivativeWindow&>(window).Memo1->Text();
        test::Snapshot(window, QStringLiteral("symbolic"));
        window.Close();
    });
    test::Trigger(*gMainWindow, "M_Differentiation");
    EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form111"), QStringLiteral("Form2"),
                                                   QStringLiteral("Form184")}));
    EXPECT_EQ(statusWhileOpen, QStringLiteral(" Differentiation"));
    EXPECT_EQ(zeros, QStringLiteral("   ( 0 / 0 )|   ( 5 / 0 )"));
    // One kind for each drawn curve: the function itself, then its first derivative.
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(markedZeros, 2);    // 0 and 5
    EXPECT_EQ(markedMaxima, 1);   // at 2.5
    EXPECT_FALSE(graphCaption.isEmpty());
    EXPECT_FALSE(symbolic.isEmpty());
    EXPECT_FALSE(symbolic.contains(QStringLiteral("too complex")));
    // Closing a window leaves its deletion to the event loop. The two global pointers can be
    // expected to be null once the pending deletions have run.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gDifferentiationWindow, nullptr);
    EXPECT_EQ(gSymbolicDerivativeWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
