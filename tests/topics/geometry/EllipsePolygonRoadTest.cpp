// From the main menu's Geometry command to the "Ellipse - Regular polygon"
// window, a polygon drawn in the graph window, and back.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/GraphWindow.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/geometry/EllipsePolygonWindow.h"

namespace kv {
namespace {

// Drives the polygon side of the topic through the whole application: the menu command opens the
// topic window, its graph button opens a second one, and both are closed again. Both handlers are
// registered before the trigger. The second runs while the first is still in its graph click, so
// values seen inside the windows are kept in locals and compared afterwards.
class EllipsePolygonRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(EllipsePolygonRoad, FromTheMenuToThePolygonGraphAndBack) {
    QString statusWhileOpen;
    std::uint8_t pickers = 0;
    QStringList items;
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form70"), [&](Form& form) {
        auto& topic = static_cast<EllipsePolygonWindow&>(form);
        form.Repaint();
        // The status text and the picker flag hold only while the window is open, since both are
        // expected to be reset at the end, so they are sampled here.
        statusWhileOpen = Panel(1);
        pickers = PickersEnabled;
        // The polygon side must be chosen first, because its Calculate button is disabled while
        // the ellipse side is active.
        topic.Rb_N_Eck->SetChecked(true);
        test::SetText(topic, "Ed_Ecken_n", QStringLiteral("6"));
        test::SetText(topic, "Ed_Ru", QStringLiteral("4"));
        test::Click(topic, "Btn_Vieleck");
        test::Snapshot(topic, QStringLiteral("topic"));
        test::Click(topic, "Btn_Graph");
        test::Click(topic, "Btn_Fertig");
    });
    modal.Expect(QStringLiteral("Form2"), [&items](Form& graph) {
        // The list hangs on a pointer that may be null; items then stays empty and the comparison
        // with "1" and "2" fails.
        if (GraphItemList) items = *GraphItemList;
        EXPECT_EQ(graph.Caption(), QStringLiteral("Representation of a polygon"));
        test::Snapshot(graph, QStringLiteral("graph"));
        graph.Close();
    });
    test::Trigger(*gMainWindow, "M_EllipseVieleck1");
    EXPECT_EQ(modal.Shown(), (std::vector<QString>{QStringLiteral("Form70"), QStringLiteral("Form2")}));
    EXPECT_EQ(statusWhileOpen, QStringLiteral(" Ellipse - Regular polygon"));
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(items, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // Deletions still queued are carried out before the window variables are checked.
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gEllipsePolygonWindow, nullptr);
    EXPECT_EQ(gGraphWindow, nullptr);
    EXPECT_EQ(Panel(1), QString());
    EXPECT_EQ(PickersEnabled, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
