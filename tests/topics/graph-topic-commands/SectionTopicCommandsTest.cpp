// The two section topics started from the main window's menu.
#include <gtest/gtest.h>

#include "app/MainWindowFixture.h"
#include "graph2d/state/GraphState.h"
#include "graph2d/state/TopicPoints.h"
#include "graph2d/window/GraphWindow.h"
#include "platform/base/NumberText.h"
#include "support/ModalScript.h"

namespace kv {
namespace {

using SectionTopicCommands = test::MainWindowTest;

// Each menu item runs under three values of AxisResolutionMode. The handler looks at the globals
// while the modal window is open, and the checks after Trigger look at them once it has closed, so
// both what opening sets and what closing takes back are covered.
TEST_F(SectionTopicCommands, OpenTheGraphWindowWithTheCuttingLineAndClearTheirSwitches) {
    struct Case {
        const char* item;
        // An address, so that the same switch can be read as 1 in the handler and as 0 after
        // closing.
        std::uint8_t* flag;
        const char* status;
        const char* caption;
        int items;
    };
    const Case cases[] = {
        {"M_KegelschnittGraph", &ConicSectionMode, " Conic section graphically",
         "Representation of section Plane - Cone", 6},
        {"M_PyramidenschnittGraph", &PyramidSectionMode, " Pyramid section graphically",
         "Representation of section Plane - Pyramid", 5},
    };
    Start(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        for (std::uint8_t mode : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{3}}) {
            SCOPED_TRACE(static_cast<int>(mode));
            AxisResolutionMode = mode;
            // The start value decides what is seen: mode 0 stays at 0 and mode 2 at 1 throughout,
            // while mode 3 starts at 0, is 1 with the window open and returns to 0.
            LinearScaling = mode == 2 ? 1 : 0;   // the y-based scaling leaves the switch alone
            bool opened = false;
            test::ModalScript modal;
            modal.Expect(QStringLiteral("Form2"), [&](Form& form) {
                opened = true;
                auto& graph = static_cast<GraphWindow&>(form);
                EXPECT_EQ(*c.flag, 1);
                EXPECT_EQ(graph.Caption(), QString::fromLatin1(c.caption));
                EXPECT_EQ(Panel(1), QString::fromLatin1(c.status));
                EXPECT_EQ(LinearScaling, mode == 0 ? 0 : 1);
                ASSERT_NE(GraphItemList, nullptr);
                EXPECT_EQ(GraphItemList->size(), c.items);
                // The entries count from 0, so a list of 6 ends in "5" and a list of 5 in "4".
                EXPECT_EQ(GraphItemList->last(), IntToStr(c.items - 1));
                // The fixed view of the section topics, and the cutting line
                // preset from (0.5, 0) to (-3.5, 1).
                EXPECT_EQ(ViewXMin, -7);
                EXPECT_EQ(ViewXMax, 7);
                EXPECT_DOUBLE_EQ(ViewYMin, -9.8);
                EXPECT_DOUBLE_EQ(ViewYMax, 4.2);
                EXPECT_EQ(GraphStepWidth, 3);
                EXPECT_EQ(LinePickerCount, 2);
                EXPECT_EQ(PickerX2, -3.5);
                form.Close();
            });
            test::Trigger(*gMainWindow, c.item);
            test::ProcessDeferredDeletes();
            // Without this flag a window that never opened would leave the expectations of the
            // handler unevaluated.
            EXPECT_TRUE(opened);
            EXPECT_EQ(gGraphWindow, nullptr);
            EXPECT_EQ(*c.flag, 0);
            EXPECT_EQ(GraphItemList, nullptr);
            EXPECT_EQ(Panel(1), QString());
            EXPECT_EQ(LinearScaling, mode == 2 ? 1 : 0);
            EXPECT_EQ(PickersEnabled, 0);
        }
    }
}

}  // namespace
}  // namespace kv
