// The long arithmetic window driven from the main menu: the examples, the
// digit keys, the factorial in its operand edit, memory and delete keys and
// the refused inputs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/LongArithmeticWindow.h"

namespace kv {
namespace {

// Drives the long arithmetic window as a modal form opened from the main menu. Each test passes a
// script to Run, which registers it, triggers the menu item, plays the script inside the open form
// and closes it with Escape; afterwards the global window pointer must be null. The scripts put
// operands into Edit5 and Edit6, click operation buttons and read the result from Edit1, with the
// remainder of a division in Ed_Rest. Texts, focus and memory carry over from one step to the
// next, so the order of the steps matters. Message boxes are collected in the fixture and checked
// by catalogue index.
class LongArithmeticWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    void Run(const std::function<void(LongArithmeticWindow&)>& script) {
        test::ModalScript modal;
        // Must come before the menu trigger, which returns only after the form has been shown and
        // closed.
        modal.Expect(QStringLiteral("Form339"), [&](Form& form) {
            auto& window = static_cast<LongArithmeticWindow&>(form);
            // Widgets report keyboard focus only in the active window, and the tests below check
            // hasFocus and rely on where digits land.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_LangeArithmetik");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form339")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gLongArithmeticWindow, nullptr);
    }
    static void Keys(LongArithmeticWindow& form, const char* digits) {
        // The character's distance from '0' selects the button, so the string may hold nothing but
        // the digits 0 to 9.
        for (const char* d = digits; *d; ++d) form.Btn_Zahl[*d - '0']->Click();
    }
};

TEST_F(LongArithmeticWindowTest, ExamplesAndTheResultLayout) {
    QString status;
    Run([&](LongArithmeticWindow& form) {
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Long arithmetics"));
        EXPECT_FALSE(form.Ed_Rest->isVisible());
        // The division example runs first on purpose. The addition example after it then shows
        // that the remainder is hidden again and that the result edit moves back from 18 to 28 and
        // its label from 24 to 32.
        test::Trigger(form, "Beispiel21");
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("43286674417"));
        EXPECT_EQ(form.Ed_Rest->Text(), QStringLiteral("1069896698"));
        EXPECT_TRUE(form.Ed_Rest->isVisible());
        EXPECT_TRUE(form.Lbl_Rest->isVisible());
        EXPECT_EQ(form.Edit1->Top(), 18);
        EXPECT_EQ(form.Label3->Top(), 24);
        test::Snapshot(form, QStringLiteral("long-division-example"));
        test::Trigger(form, "Beispiell11");
        EXPECT_EQ(form.Edit5->Text(), QStringLiteral("53440771211213411245"));
        EXPECT_EQ(form.Edit6->Text(), QStringLiteral("1234577891"));
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("53440771212447989136"));
        EXPECT_FALSE(form.Ed_Rest->isVisible());
        EXPECT_EQ(form.Edit1->Top(), 28);
        EXPECT_EQ(form.Label3->Top(), 32);
    });
    EXPECT_EQ(status, QStringLiteral(" Long arithmetics"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(LongArithmeticWindowTest, DigitKeysFactorialMemoryAndDelete) {
    Run([&](LongArithmeticWindow& form) {
        // a first 0 is ignored, later ones are appended; digits go to Number 1 first
        Keys(form, "0250");
        EXPECT_EQ(form.Edit5->Text(), QStringLiteral("250"));
        test::Click(form, "Btn_Addi");   // Number 2 empty: no result but the message
        EXPECT_EQ(form.Edit1->Text(), QString());
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, 128);
        // Replaces the 250 typed before, so the factorial is taken of 25.
        form.Edit5->SetText(QStringLiteral("25"));
        test::Click(form, "Btn_Fak");
        // The factorial overwrites its own operand instead of going to Edit1, which lets the next
        // step add 1 to it.
        EXPECT_EQ(form.Edit5->Text(), QStringLiteral("15511210043330985984000000"));
        EXPECT_TRUE(form.Edit5->hasFocus());
        // + moves the focus from Number 1 to Number 2
        form.Edit6->SetText(QStringLiteral("1"));
        test::Click(form, "Btn_Addi");
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("15511210043330985984000001"));
        EXPECT_TRUE(form.Edit6->hasFocus());
        // The digit is appended to the "1" in Edit6, giving "12": digit keys follow the focus that
        // the addition has just moved. Edit1 keeps the old sum.
        Keys(form, "2");
        EXPECT_EQ(form.Edit6->Text(), QStringLiteral("12"));
        // Stores the result in Edit1, the sum ending in 001, and not the operand "12" that was
        // edited last.
        test::Click(form, "Btn_Mem_In");
        EXPECT_EQ(form.LongMemory, QStringLiteral("15511210043330985984000001"));
        test::Click(form, "Btn_Loesch_Eingabe");   // CE keeps the memory
        EXPECT_EQ(form.Edit5->Text(), QString());
        EXPECT_EQ(form.Edit6->Text(), QString());
        EXPECT_EQ(form.LongMemory, QStringLiteral("15511210043330985984000001"));
        test::Click(form, "Btn_Mem_R");   // into the operand edit that has the focus
        EXPECT_EQ(form.Edit6->Text(), QStringLiteral("15511210043330985984000001"));
        form.Edit5->SetFocus();
        form.Edit5->SetText(QStringLiteral("-4"));
        form.Edit6->SetText(QStringLiteral("6"));
        test::Click(form, "Btn_kgV");
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("12"));
        test::Click(form, "Btn_ggT");
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("2"));
        // 16 is the square of the -4 in Edit5. Squaring Edit6 would give 36, and squaring the last
        // result, 2, would give 4.
        test::Click(form, "Btn_Quadrat");
        EXPECT_EQ(form.Edit1->Text(), QStringLiteral("16"));
        test::Click(form, "Btn_Loesch_Alles");   // C also empties the memory
        EXPECT_EQ(form.LongMemory, QString());
        EXPECT_EQ(form.Edit1->Text(), QString());
        // With the memory emptied, a recall must insert nothing.
        test::Click(form, "Btn_Mem_R");
        EXPECT_EQ(form.Edit5->Text(), QString());
    });
    // The single box is the one for the missing operand at the start; no later step may raise
    // another, the recall from an empty memory included.
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(LongArithmeticWindowTest, RefusedInputsShowTheirMessages) {
    // Collects one text per refused step, taken from Edit5, Edit5, Edit1 and Edit6 in this order,
    // not only from the first operand.
    std::vector<QString> number1;
    Run([&](LongArithmeticWindow& form) {
        form.Edit5->SetFocus();
        form.Edit5->SetText(QStringLiteral("1000"));
        test::Click(form, "Btn_Fak");   // 233, the edit emptied
        number1.push_back(form.Edit5->Text());
        form.Edit5->SetText(QStringLiteral("12x"));
        form.Edit6->SetText(QStringLiteral("3"));
        test::Click(form, "Btn_Multi");   // 234, the operands kept
        number1.push_back(form.Edit5->Text());
        form.Edit5->SetText(QStringLiteral("7"));
        form.Edit6->SetText(QStringLiteral("0"));
        test::Click(form, "Btn_Div");   // a divisor 0: 234
        // Reads the result edit, which must stay empty after the division by 0.
        number1.push_back(form.Edit1->Text());
        form.Edit6->SetText(QStringLiteral("1E4000"));
        test::Click(form, "Btn_Sub");   // 234
        number1.push_back(form.Edit6->Text());
    });
    // The loop below indexes four boxes, so a different number has to end the test here.
    ASSERT_EQ(boxes.Shown().size(), 4u);
    // Only the factorial of 1000 has a message of its own; a divisor of 0 shares 234 with texts
    // that are not integers.
    const int expected[] = {233, 234, 234, 234};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes.Shown()[i].CatalogueIndex, expected[i]);
        EXPECT_EQ(boxes.Shown()[i].Type, MsgDlgType::Error);
    }
    EXPECT_EQ(number1, (std::vector<QString>{QString(), QStringLiteral("12x"), QString(), QStringLiteral("1E4000")}));
}

}  // namespace
}  // namespace kv
