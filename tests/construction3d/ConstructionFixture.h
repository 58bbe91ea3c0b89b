// The spatial construction opened from the main menu: the 3D window with its
// tools window, driven as a user does, and closed again at the end.
#pragma once
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

#include "../app/MainWindowFixture.h"
#include "construction3d/ObjectStore.h"
#include "construction3d/SpaceToolsWindow.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "view3d/state/Window3DState.h"
#include "view3d/window/View3DWindow.h"

namespace kv::test {

inline bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired()) QTest::qWait(5);
    return done();
}

// Fills the named edits of an open dialog and presses OK.
inline void Enter(Form& dialog, std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [name, text] : values) SetText(dialog, name, QString::fromLatin1(text));
    Click(dialog, "Btn_Ok");
    ProcessDeferredDeletes();
}

class ConstructionTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the construction from the menu and runs `work` in it.
    void Run(const std::function<void(View3DWindow&)>& work) {
        ModalScript modal;
        modal.Expect(QStringLiteral("Form42"), [&](Form& form) {
            ASSERT_TRUE(WaitFor([] { return RotationLoopStarted == 1 && RedrawDone3D == 1; }));
            work(static_cast<View3DWindow&>(form));
            static_cast<View3DWindow&>(form).BitBtn14Click(nullptr);
        });
        Trigger(*gMainWindow, "M_3DKonstruktion");
        ProcessDeferredDeletes();
        EXPECT_EQ(gView3DWindow, nullptr);
        EXPECT_EQ(gSpaceToolsWindow, nullptr);
        EXPECT_TRUE(ObjectNames3D.isEmpty());
    }
    // Presses a button of the tools window.
    static void Tool(const char* button) { Click(*gSpaceToolsWindow, button); }
};

}  // namespace kv::test
