// The complex calculator window driven from the main menu: keys clicked and
// typed, the readouts and the result line shown, the pressed operator key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/ComplexCalculatorWindow.h"

namespace kv {
namespace {

// Opens the complex calculator from the main menu and works its keys inside the open window, by
// mouse clicks in one test and by typing in the other. Run hands a script to the modal helper,
// triggers the menu item, and the script then gets the window to press keys and read labels. The
// checks follow one running calculation, so the order of the key presses matters: each step starts
// from the state the previous one left, until the clear key is used.
class ComplexCalculatorWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The expectation is registered before the menu item is triggered, because the script has to
    // run while the window is open. Escape after the script closes the window and lets Trigger
    // return.
    void Run(const std::function<void(ComplexCalculatorWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form85"), [&](Form& form) {
            auto& window = static_cast<ComplexCalculatorWindow&>(form);
            // Qt reports keyboard focus only for widgets of the active window, so the hasFocus
            // check in a script depends on this activation having been processed.
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_KomplexRechner");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form85")});
        // Pending deletions are carried out first, as the global pointer is expected to be null
        // only once the window is gone.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gComplexCalculatorWindow, nullptr);
    }
};

TEST_F(ComplexCalculatorWindowTest, ClickedKeys) {
    test::ScopedDecimalSeparator separator(u'.');
    QString status;
    Run([&](ComplexCalculatorWindow& form) {
        // The status panel is read while the window is open and compared after Run has returned.
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Complex Calculator"));
        EXPECT_FALSE(form.Lbl_Betrag->isVisible());
        EXPECT_FALSE(form.Lbl_Ergebnis->isVisible());
        EXPECT_EQ(form.Lbl_Real_Akt->Caption(), QStringLiteral("active"));
        test::Click(form, "Btn_Gleich");   // nothing before the first result
        EXPECT_FALSE(form.Lbl_Ergebnis->isVisible());
        // (1 + j1)(1 - j1)
        for (const char* key : {"Btn_Zahl_1", "Btn_Im", "Btn_Zahl_1", "Btn_Multi"}) test::Click(form, key);
        // The operator key stays down while its operation waits for the second operand. The first
        // operand 1 + j1 already shows its modulus, the root of 2, and its angle of 45 degrees.
        EXPECT_TRUE(form.Btn_Multi->Down());
        EXPECT_FALSE(form.Btn_Addi->Down());
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("Z = 1 + j 1"));
        EXPECT_EQ(form.Lbl_Betrag->Caption(), QStringLiteral("1.414214"));
        EXPECT_EQ(form.Lbl_Phi->Caption(), QStringLiteral("45 °"));
        for (const char* key : {"Btn_Zahl_1", "Btn_Im", "Btn_Zahl_1", "Btn_Pos_Neg"}) test::Click(form, key);
        // The sign key acts on the active part alone, here the imaginary one, and leaves that part
        // active.
        EXPECT_EQ(form.Lbl_Im->Caption(), QStringLiteral("-1"));
        EXPECT_EQ(form.Lbl_Im_Akt->Caption(), QStringLiteral("active"));
        EXPECT_EQ(form.Btn_Pos_Neg->Caption(), QStringLiteral("+/-"));
        test::Click(form, "Btn_Gleich");
        // (1 + j1)(1 - j1) = 1 + 1 = 2. The zero imaginary part is still written out.
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("Z = 2 + j 0"));
        EXPECT_TRUE(form.Lbl_Ergebnis->isVisible());
        EXPECT_FALSE(form.Btn_Multi->Down());
        // After a result the entry starts afresh at "0." and the focus moves to the key for the
        // real part.
        EXPECT_EQ(form.Lbl_Real->Caption(), QStringLiteral("0."));
        EXPECT_TRUE(form.Btn_Re->hasFocus());
        test::Snapshot(form, QStringLiteral("product"));
        // the root of -j
        for (const char* key : {"Btn_Loeschen", "Btn_Im", "Btn_Zahl_1", "Btn_Pos_Neg", "Btn_Wurzel"})
            test::Click(form, key);
        // -j has the angle 270 degrees, so the root takes half of it, 135 degrees, and not the -45
        // degrees that an angle of -90 would give.
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("Z = -0.70710678 + j 0.70710678"));
        EXPECT_EQ(form.Lbl_Phi->Caption(), QStringLiteral("135 °"));
        EXPECT_EQ(form.Lbl_Real_Akt->Caption(), QStringLiteral("active"));
        // 5 / 0, then an operator key
        for (const char* key : {"Btn_Loeschen", "Btn_Zahl_5", "Btn_Divi", "Btn_Zahl_0", "Btn_Addi"}) test::Click(form, key);
        // The pending division is worked out when the next operator key arrives. It fails, so that
        // operator is not kept pressed.
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("ERROR"));
        EXPECT_FALSE(form.Btn_Addi->Down());
        test::Snapshot(form, QStringLiteral("error"));
    });
    EXPECT_EQ(status, QStringLiteral(" Complex Calculator"));
    // The division by zero is reported in the result line alone, without a message box.
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ComplexCalculatorWindowTest, TypedKeys) {
    test::ScopedDecimalSeparator separator(u'.');
    Run([&](ComplexCalculatorWindow& form) {
        QTest::keyClicks(&form, QStringLiteral("3"));
        QTest::keyClick(&form, '+');   // the typed character decides, whatever the layout
        QTest::keyClicks(&form, QStringLiteral("4"));
        EXPECT_TRUE(form.Btn_Addi->Down());
        // The modulus already follows the pending sum 3 + 4 while the result line is still hidden;
        // "=" brings that line up.
        EXPECT_EQ(form.Lbl_Betrag->Caption(), QStringLiteral("7"));
        EXPECT_EQ(form.Lbl_Phi->Caption(), QStringLiteral("0 °"));
        EXPECT_FALSE(form.Lbl_Ergebnis->isVisible());
        QTest::keyClick(&form, '=');
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("Z = 7 + j 0"));
        QTest::keyClick(&form, Qt::Key_Delete);
        // "*" typed with Shift+8 of a US layout multiplies; it is no digit 8.
        QTest::keyClicks(&form, QStringLiteral("3"));
        QTest::keyClick(&form, Qt::Key_Asterisk, Qt::ShiftModifier);
        EXPECT_TRUE(form.Btn_Multi->Down());
        EXPECT_EQ(form.Lbl_Real->Caption(), QStringLiteral("0."));   // a new entry, no 8 typed into the 3
        QTest::keyClicks(&form, QStringLiteral("2"));
        QTest::keyClick(&form, '=');
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QStringLiteral("Z = 6 + j 0"));
        QTest::keyClick(&form, Qt::Key_Delete);
        EXPECT_EQ(form.Lbl_Ergebnis->Caption(), QString());
        QTest::keyClick(&form, Qt::Key_I);
        EXPECT_EQ(form.Lbl_Im_Akt->Caption(), QStringLiteral("active"));
        QTest::keyClicks(&form, QStringLiteral("2.5"));
        EXPECT_EQ(form.Lbl_Im->Caption(), QStringLiteral("2.5"));
        // With a real part of 0 and an imaginary part of 2.5 the number lies on the positive
        // imaginary axis.
        EXPECT_EQ(form.Lbl_Phi->Caption(), QStringLiteral("90 °"));
        QTest::keyClick(&form, '/');
        EXPECT_TRUE(form.Btn_Divi->Down());
        QTest::keyClick(&form, Qt::Key_R);
        EXPECT_EQ(form.Lbl_Real_Akt->Caption(), QStringLiteral("active"));
        QTest::keyClick(&form, Qt::Key_5, Qt::KeypadModifier);   // keypad digits do nothing
        EXPECT_EQ(form.Lbl_Real->Caption(), QStringLiteral("0."));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kv
