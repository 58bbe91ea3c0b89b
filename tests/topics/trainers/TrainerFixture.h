// A trainer or game window on a temporary program folder with the message
// catalogue; message boxes and help requests are recorded.
#pragma once
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "core/messages/MessageCatalogue.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/TestHooks.h"

namespace kv::test {

class TrainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::make_unique<TempProgramFolder>();
        BuildMessageCatalogue();
        boxes_ = std::make_unique<MessageBoxScript>();
        help_ = std::make_unique<HelpRecorder>();
    }
    void TearDown() override {
        ProcessDeferredDeletes();
        help_.reset();
        boxes_.reset();
        MessageCatalogue.reset();
        folder_.reset();
    }
    // Creates and shows the window as the main menu would, but not modally.
    template <class F>
    F& Open(F*& variable) {
        CreateFormIfNeeded(variable);
        variable->Show();
        return *variable;
    }
    const std::vector<MessageBoxRequest>& Boxes() const { return boxes_->Shown(); }
    const std::vector<HelpRequest>& HelpRequests() const { return help_->Requests(); }
    // A click on number button d.
    static void Pad(const Form& form, int d) {
        const std::string name = "Btn_Zahl_" + std::to_string(d);
        Click(form, name.c_str());
    }

    std::unique_ptr<TempProgramFolder> folder_;
    std::unique_ptr<MessageBoxScript> boxes_;
    std::unique_ptr<HelpRecorder> help_;
};

}  // namespace kv::test
