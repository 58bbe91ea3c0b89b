// The trigonometry panel under the graph of the sine-cosine topic: its
// read-outs follow the angle's scroll bar, "&Hide" starts the construction
// anew, and other topics do not show the read-outs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicModeState.h"
#include "graph2d/window/GraphWindowFixture.h"
#include "platform/base/Rounding.h"

namespace kv {
namespace {

class TrigonometryPanel : public test::GraphWindowTest {
protected:
    void TearDown() override {
        SineCosineMode = 0;
        GraphWindowTest::TearDown();
    }
    static QStringList Readouts(GraphWindow& graph) {
        return {graph.Lbl_Grad->Caption(),   graph.Lbl_Bogen->Caption(),   graph.Lbl_Sinus->Caption(),
                graph.Lbl_Cosinus->Caption(), graph.Lbl_Tangens->Caption(), graph.Lbl_Cotangens->Caption()};
    }
};

TEST_F(TrigonometryPanel, TheReadoutsFollowTheAngleAndHideStartsTheConstructionAnew) {
    SineCosineMode = 1;
    RunGraphWindow([](GraphWindow& graph) {
        graph.Pan_Trigon->Show();
        EXPECT_TRUE(graph.Lbl_Sinus->isVisibleTo(graph.Pan_Trigon));
        EXPECT_TRUE(graph.Image25->isVisibleTo(graph.Pan_Trigon));
        graph.Scroll_1->SetPosition(90);
        EXPECT_EQ(Readouts(graph),
                  (QStringList{u"90°"_qs, "1.57080", "1.00000", "0.00000", "Not defined", "0.00000"}));
        EXPECT_GT(TrigAnimState[0], 1);   // the construction's point is kept for the next move
        graph.Scroll_1->SetPosition(60);
        // sin 60° = sqrt(3)/2, tan 60° = sqrt(3), pi/3 = 1.047198
        EXPECT_EQ(Readouts(graph),
                  (QStringList{u"60°"_qs, "1.04720", "0.86603", "0.50000", "1.73205", "0.57735"}));
        // The sine segment from the circle's point down to the horizontal
        // diameter, on the plot box where the user sees it.
        const long double cx = Round(ViewOriginX - 3.5L / ViewScaleX);
        const long double cy = Round(ViewOriginY - 3.5L / ViewScaleY + 5);
        const long double px = cx + 0.5L / ViewScaleX, py = cy - 0.8660254L / ViewScaleY;
        auto sineSegment = [&] {
            return graph.PaintBox2Canvas().Pixel(static_cast<int>(Round(px)), static_cast<int>(Round((py + cy) / 2)));
        };
        EXPECT_EQ(sineSegment(), clGreen);
        QTest::qWait(200);   // the window repaints itself: the construction stays
        EXPECT_EQ(sineSegment(), clGreen);
        test::Snapshot(graph, QStringLiteral("angle-60"));
        // "&Hide" repaints the graph and draws the construction anew.
        QTest::mouseClick(graph.Btn_Einblend, Qt::LeftButton);
        EXPECT_FALSE(graph.Pan_Trigon->isVisible());
        EXPECT_TRUE(graph.Btn_Einblenden->isVisible());
        EXPECT_EQ(TrigAnimState[12], 0.5);   // the arc's spread 1 - cos 60° of the new drawing
    });
}

// A window that paints before it is first activated (as it does on a
// desktop) keeps the construction the paint drew: the activation moves it to
// the same angle instead of drawing it a second time over itself.
TEST_F(TrigonometryPanel, AFirstActivationAfterThePaintKeepsTheConstruction) {
    SineCosineMode = 1;
    CreateFormIfNeeded(gGraphWindow);
    GraphWindow& graph = *gGraphWindow;
    graph.Scroll_1->SetPosition(60);
    graph.Pan_Trigon->Show();
    graph.FormResize();
    graph.PaintGraph(graph.Pb_PaintBox1);
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&graph, &activation);
    const long double cx = Round(ViewOriginX - 3.5L / ViewScaleX);
    const long double cy = Round(ViewOriginY - 3.5L / ViewScaleY + 5);
    // the sine segment of 60°, half-way between the circle's point and the diameter
    const long double px = cx + 0.5L / ViewScaleX, py = cy - 0.8660254L / ViewScaleY;
    EXPECT_EQ(graph.PaintBox2Canvas().Pixel(static_cast<int>(Round(px)), static_cast<int>(Round((py + cy) / 2))),
              clGreen);
    graph.Free();
    QCoreApplication::processEvents();
}

TEST_F(TrigonometryPanel, OtherTopicsDoNotShowTheReadouts) {
    RunGraphWindow([](GraphWindow& graph) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{graph.Lbl_Grad, graph.Lbl_Sinus, graph.Label69, graph.Image26})
            EXPECT_FALSE(w->isVisibleTo(graph.Pan_Trigon)) << w->objectName().toStdString();
    });
}

}  // namespace
}  // namespace kv
