// A topic window opened from the main menu, worked inside its modal loop and
// closed with Esc.
#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "../../app/MainWindowFixture.h"
#include "support/ModalScript.h"

namespace kv::test {

class MenuWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }

    // Opens the window of the menu item `item`, runs `action` in it and
    // closes it with Esc; `more` expects the modal windows `action` opens.
    // True when the window was shown.
    bool WithWindow(const char* item, const QString& form, const std::function<void(Form&)>& action,
                    const std::function<void(ModalScript&)>& more = {}) {
        bool shown = false;
        ModalScript modal;
        modal.Expect(form, [&](Form& w) {
            shown = true;
            w.activateWindow();
            (void)QTest::qWaitForWindowActive(&w, 2000);
            action(w);
            if (w.isVisible()) QTest::keyClick(&w, Qt::Key_Escape);
        });
        if (more) more(modal);
        Trigger(*gMainWindow, item);
        ProcessDeferredDeletes();
        return shown;
    }

    // The catalogue numbers of the boxes shown since the last call.
    std::vector<int> Messages() {
        std::vector<int> shown;
        for (std::size_t k = seen_; k < boxes.Shown().size(); ++k) shown.push_back(boxes.Shown()[k].CatalogueIndex);
        seen_ = boxes.Shown().size();
        return shown;
    }

private:
    std::size_t seen_ = 0;
};

}  // namespace kv::test
