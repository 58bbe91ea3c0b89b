// A started main window whose topic windows are opened from its menu to
// print into the results report form; the form is dropped after each test.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "../app/MainWindowFixture.h"
#include "ReportFormFixture.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv::test {

class TopicReportTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void TearDown() override {
        DropReportForm();
        MainWindowTest::TearDown();
    }

    // Opens the window `name` of the menu item `item`, runs `steps` in it and
    // closes it, unless `steps` closed it already (`form` is its form
    // variable); `more` expects the modal windows that `steps` opens.
    template <class Window>
    void InMenuWindow(const char* item, const char* name, Window*& form, const std::function<void(Window&)>& steps,
                      const std::function<void(ModalScript&)>& more = {}) {
        ModalScript modal;
        modal.Expect(QString::fromLatin1(name), [&](Form& f) {
            steps(static_cast<Window&>(f));
            if (form) form->Close();
        });
        if (more) more(modal);
        Trigger(*gMainWindow, item);
        ProcessDeferredDeletes();
    }
};

}  // namespace kv::test
