// From the main menu's Extras > Arithmetic commands to each trainer window,
// its caption and status text, and back.
#include <gtest/gtest.h>

#include "../../app/MainWindowFixture.h"
#include "support/ModalScript.h"
#include "topics/trainers/NumberLineTrainerWindow.h"
#include "topics/trainers/RomanNumeralsWindow.h"
#include "topics/trainers/WrittenAdditionWindow.h"
#include "topics/trainers/WrittenDivisionWindow.h"
#include "topics/trainers/WrittenMultiplicationWindow.h"
#include "topics/trainers/WrittenExponentiationWindow.h"

namespace kv {
namespace {

// Triggers the main menu's arithmetic commands one by one and lets a scripted modal callback read
// the window that opens and click it shut. The callback is registered before the trigger and
// leaves caption and status text in local strings, which are compared once the command has
// returned. Deferred deletes run between two commands, so that a form shared by two of them can be
// built anew.
class TrainerMenuRoad : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(TrainerMenuRoad, EveryArithmeticsCommandOpensItsWindow) {
    struct Road {
        const char* item;
        const char* form;
        const char* caption;
        const char* status;
    };
    // Form354 stands here twice: addition and subtraction share one window, so caption and status
    // text are what tells the two commands apart.
    const Road roads[] = {
        {"M_Zahlenstrahl", "Form352", "Number line", " Number line"},
        {"M_Roemisch", "Form353", "Roman numbers", " Roman numbers"},
        {"M_SchriftlAdd", "Form354", "Written addition", " Addition"},
        {"M_SchriftlSub", "Form354", "Written subtraction", " Subtraction"},
        {"M_SchriftlDiv", "Form355", "Written division", " Division"},
        {"M_SchriftlMult", "Form356", "Written multiplication", " Multiplication"},
        {"M_SchriftlPot", "Form357", "Written exponentiation", " Exponentiation"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.item);
        // Both live outside the callback because the window is closed by the time they are
        // compared; if the callback never runs they stay empty and the comparisons fail.
        QString caption, status;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(r.form), [&](Form& form) {
            form.Repaint();
            caption = form.Caption();
            status = Panel(1);
            test::Snapshot(form, QString::fromLatin1(r.item));
            test::Click(form, "Btn_Fertig");
        });
        test::Trigger(*gMainWindow, r.item);
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QString::fromLatin1(r.form)});
        EXPECT_EQ(caption, QString::fromLatin1(r.caption));
        EXPECT_EQ(status, QString::fromUtf8(r.status));
        test::ProcessDeferredDeletes();
        // Closing the window must also take its text out of the status panel.
        EXPECT_EQ(Panel(1), QString());
    }
    EXPECT_EQ(gNumberLineTrainerWindow, nullptr);
    EXPECT_EQ(gRomanNumeralsWindow, nullptr);
    EXPECT_EQ(gWrittenAdditionWindow, nullptr);
    EXPECT_EQ(gWrittenDivisionWindow, nullptr);
    EXPECT_EQ(gWrittenMultiplicationWindow, nullptr);
    EXPECT_EQ(gWrittenExponentiationWindow, nullptr);
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
