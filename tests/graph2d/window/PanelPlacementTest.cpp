// Where the graph window puts the side panels and parameter forms of its
// topics: at its lower right corner, and always wholly on the screen that
// shows it, title bar and borders included.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScreen>

#include "GraphWindowFixture.h"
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

// The maximised graph window fills the screen, so the lower right corner
// where the panel belongs lies 10 pixels beyond the screen's right edge and
// below its bottom: the panel sits in the screen's lower right corner instead.
TEST_F(PanelPlacement, OnAMaximisedGraphWindowEveryPanelStaysOnTheScreen) {
    for (const TopicForm& topic : kTopics) {
        SCOPED_TRACE(topic.form);
        RunTopic(topic.mode, topic.form, [](GraphWindow& graph, Form& form) {
            const QRect screen = graph.screen()->availableGeometry();
            ASSERT_EQ(graph.frameGeometry(), screen);   // maximised
            const QRect frame = form.frameGeometry();
            EXPECT_TRUE(screen.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " "
                                                << frame.width() << "x" << frame.height();
            EXPECT_EQ(frame.right(), screen.right());
            EXPECT_EQ(frame.bottom(), screen.bottom());
        });
    }
}

// On a graph window smaller than the screen the form keeps the place at the
// window's lower right corner, counted from where the window stands.
TEST_F(PanelPlacement, OnASmallerGraphWindowThePanelKeepsItsPlaceAtTheWindowsCorner) {
    for (const TopicForm& topic : kTopics) {
        SCOPED_TRACE(topic.form);
        RunTopic(topic.mode, topic.form, [](GraphWindow& graph, Form& form) {
            graph.SetWindowState(WindowState::Normal);
            graph.SetBounds(60, 40, 640, 480);
            QCoreApplication::processEvents();
            ASSERT_EQ(graph.pos(), QPoint(60, 40));
            EXPECT_EQ(form.Left(), 60 + graph.ClientWidth() - form.Width() + 10);
            EXPECT_EQ(form.Top(), 40 + graph.Scb_ScrollBar_Hor->Top() - form.Height() + 70);
            EXPECT_TRUE(graph.screen()->availableGeometry().contains(form.frameGeometry()));
        });
    }
}

}  // namespace
}  // namespace kv
