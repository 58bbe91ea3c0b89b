// Where the graph window puts the side panels and parameter forms of its
// topics: at the lower right corner of its plot box, above the x axis
// numbers under it, and always wholly on the screen that shows it, title bar
// and borders included.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>

#include "GraphWindowFixture.h"
#include "TopicPanelPlace.h"
#include "graph2d/state/GraphModes.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/ParameterForms.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"

namespace kv {
namespace {

using test::GraphWindowTest;

class PanelPlacement : public GraphWindowTest {
protected:
    // Opens the graph window for a topic and hands its form to the check.
    void RunTopic(std::uint8_t mode, const char* formName, const std::function<void(GraphWindow&, Form&)>& check) {
        GraphMode = mode;
        TopicFormOpen = 1;
        PickersEnabled = 1;
        RunGraphWindow([&](GraphWindow& graph) {
            Form* form = ParameterFormNamed(QString::fromLatin1(formName));
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(form->isVisible());
            check(graph, *form);
        });
    }
};

struct TopicForm {
    std::uint8_t mode;
    const char* form;
};
// "Triangle with mouse", "Polynomials II", "Parameters Sine-Cosine", one
// parameter form of a theorem, the taller one of "Archimedes' circles" and
// the tallest, "Motions in the plane".
constexpr TopicForm kTopics[] = {
    {kModeTriangleGraphically, "Form245"},
    {kModePolynomialsII, "Form307"},
    {kModeSineCosineParameters, "Form271"},
    {kModeThales, "Form254"},
    {kModeArchimedeanCircles, "Form259"},
    {kModePlaneMotions, "Form320"},
};

// The maximised graph window fills the screen, so the panel's place, which
// reaches 10 pixels beyond the window's right edge, lies beyond the screen's
// right edge: the panel ends at the screen's right edge instead, its foot on
// the plot box's last row.
TEST_F(PanelPlacement, OnAMaximisedGraphWindowEveryPanelStaysOnTheScreen) {
    for (const TopicForm& topic : kTopics) {
        SCOPED_TRACE(topic.form);
        RunTopic(topic.mode, topic.form, [](GraphWindow& graph, Form& form) {
            const QRect screen = graph.screen()->availableGeometry();
            ASSERT_EQ(graph.frameGeometry(), screen);   // maximised
            const QRect frame = form.frameGeometry();
            EXPECT_TRUE(screen.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                                << frame.width() << "x" << frame.height();
            test::ExpectAtThePlotBoxCorner(graph, form);
        });
    }
}

// On a graph window smaller than the screen the form keeps its place at the
// plot box's lower right corner, counted from where the window stands.
TEST_F(PanelPlacement, OnASmallerGraphWindowThePanelKeepsItsPlaceAtTheWindowsCorner) {
    for (const TopicForm& topic : kTopics) {
        SCOPED_TRACE(topic.form);
        RunTopic(topic.mode, topic.form, [](GraphWindow& graph, Form& form) {
            graph.SetWindowState(WindowState::Normal);
            graph.SetBounds(60, 40, 640, 480);
            QCoreApplication::processEvents();
            ASSERT_EQ(graph.pos(), QPoint(60, 40));
            EXPECT_EQ(form.Left(), 60 + graph.ClientWidth() - form.Width() + 10);
            EXPECT_EQ(form.frameGeometry().bottom(), test::TopicPanelFootRow(graph));
            EXPECT_TRUE(graph.screen()->availableGeometry().contains(form.frameGeometry()));
        });
    }
}

}  // namespace
}  // namespace kv
