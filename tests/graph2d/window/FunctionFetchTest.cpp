// "Get function" of the graph window: disabled without the chooser
// "Functions"; with one registered, Ctrl+F opens it with TopicFormOpen set
// around the call, and the graph is redrawn afterwards.
#include <gtest/gtest.h>

#include "GraphWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/window/FunctionPicker.h"
#include "support/FormDriver.h"

namespace kv::test {
namespace {

int OpenedCount = 0;
std::uint8_t TopicFormOpenMeanwhile = 0;

void FakePicker() {
    ++OpenedCount;
    TopicFormOpenMeanwhile = TopicFormOpen;
}

class FunctionFetchTest : public GraphWindowTest {
protected:
    // The program's own chooser is registered at start: it comes back afterwards.
    void TearDown() override {
        FunctionPickerOpener = program_;
        GraphWindowTest::TearDown();
    }
    FunctionPickerOpen program_ = FunctionPickerOpener;
};

TEST_F(FunctionFetchTest, DisabledWithoutTheChooser) {
    FunctionPickerOpener = nullptr;
    RunGraphWindow([](GraphWindow& graph) {
        graph.M_Funktionholen->SetVisible(true);   // as the calculation topics show it
        EXPECT_FALSE(graph.M_Funktionholen->Enabled());
        EXPECT_EQ(graph.M_Funktionholen->ShortCut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    });
}

TEST_F(FunctionFetchTest, OpensTheRegisteredChooser) {
    const FunctionPickerRegistration registration{FakePicker};
    OpenedCount = 0;
    RunGraphWindow([](GraphWindow& graph) {
        graph.M_Funktionholen->SetVisible(true);
        ASSERT_TRUE(graph.M_Funktionholen->Enabled());
        TopicFormOpen = 0;
        Trigger(graph, "M_Funktionholen");
        EXPECT_EQ(OpenedCount, 1);
        EXPECT_EQ(TopicFormOpenMeanwhile, 1);
        EXPECT_EQ(TopicFormOpen, 0);
    });
}

}  // namespace
}  // namespace kv::test
