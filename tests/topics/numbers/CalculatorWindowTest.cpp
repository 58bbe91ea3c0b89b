// The "Calculator" window driven from the main menu as a user would: keys by
// mouse and keyboard, the indicators, the angle unit, and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/BaseScripts.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/CalculatorWindow.h"

namespace kv {
namespace {

class CalculatorWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // Opens the calculator from its menu item, runs `script` in it and closes it by Esc.
    void Run(const std::function<void(CalculatorWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form12"), [&](Form& form) {
            auto& calculator = static_cast<CalculatorWindow&>(form);
            // the window becomes the active one, as it does on the screen
            QApplication::setActiveWindow(&calculator);
            QCoreApplication::processEvents();
            script(calculator);
            QTest::keyClick(&calculator, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Rechner");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form12")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCalculatorWindow, nullptr);
        EXPECT_EQ(Panel(1), QString());
    }
    static void Keys(CalculatorWindow& form, std::initializer_list<const char*> names) {
        for (const char* name : names) test::Click(form, name);
    }
};

TEST_F(CalculatorWindowTest, KeysByMouse) {
    QString status, result, exact;
    bool bracketWhileOpen = false, bracketAfter = true;
    Run([&](CalculatorWindow& form) {
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Calculator"));
        EXPECT_EQ(test::Caption(form, "Btn_Komma"), QStringLiteral("."));
        EXPECT_EQ(test::Caption(form, "Lbl_Anzeig"), QStringLiteral("0"));
        // 2 + ( 3 + 4 ) x 5 =
        Keys(form, {"Btn_Zahl_2", "Btn_Addi", "Btn_Klamm_Auf", "Btn_Zahl_3", "Btn_Addi", "Btn_Zahl_4"});
        bracketWhileOpen = form.Lbl_Klamm->isVisible() && form.BracketFrame[0]->isVisible();
        test::Click(form, "Btn_Mem_In");
        test::Snapshot(form, QStringLiteral("bracket-and-memory"));
        Keys(form, {"Btn_Klamm_Zu", "Btn_Multi", "Btn_Zahl_5", "Btn_Gleich"});
        bracketAfter = form.Lbl_Klamm->isVisible();
        result = test::Caption(form, "Lbl_Anzeig");
        exact = test::Caption(form, "Lbl_Exakt");
        test::Snapshot(form, QStringLiteral("sum"));
    });
    EXPECT_EQ(status, QStringLiteral(" Calculator"));
    EXPECT_TRUE(bracketWhileOpen);
    EXPECT_FALSE(bracketAfter);
    EXPECT_EQ(result, QStringLiteral("45"));
    EXPECT_EQ(exact, QStringLiteral("45.000000000000000000"));
}

TEST_F(CalculatorWindowTest, FunctionKeysAngleUnitAndMemory) {
    struct Seen {
        QString degrees, radians, cleared, recalled, error, afterClear;
        bool memoryShown = false, memoryAfterMc = true;
    } seen;
    Run([&](CalculatorWindow& form) {
        Keys(form, {"Btn_Zahl_3", "Btn_Zahl_0", "Btn_SIN"});
        seen.degrees = test::Caption(form, "Lbl_Anzeig");
        Keys(form, {"Chb_Rad", "Btn_Pi", "Btn_SIN"});
        seen.radians = test::Caption(form, "Lbl_Anzeig");
        // the angle unit survives "(" and "C"
        Keys(form, {"Btn_Loesch_Alles", "Btn_Klamm_Auf"});
        EXPECT_TRUE(form.Chb_Rad->Checked());
        EXPECT_TRUE(form.Engine.AngleRadians);
        Keys(form, {"Btn_Loesch_Eingabe", "Btn_Zahl_7", "Btn_Mem_In", "Btn_Loesch_Alles"});
        seen.cleared = test::Caption(form, "Lbl_Anzeig");
        seen.memoryShown = form.Lbl_M->isVisible();
        Keys(form, {"Btn_Mem_R"});
        seen.recalled = test::Caption(form, "Lbl_Anzeig");
        Keys(form, {"Btn_Mem_Clear"});
        seen.memoryAfterMc = form.Lbl_M->isVisible();
        Keys(form, {"Btn_Zahl_5", "Btn_Divi", "Btn_Zahl_0", "Btn_Gleich"});
        seen.error = test::Caption(form, "Lbl_Anzeig");
        test::Snapshot(form, QStringLiteral("error"));
        Keys(form, {"Btn_Loesch_Alles"});
        seen.afterClear = test::Caption(form, "Lbl_Anzeig");
    });
    EXPECT_EQ(seen.degrees, QStringLiteral("0.5"));
    EXPECT_EQ(seen.radians, QStringLiteral("0"));
    EXPECT_EQ(seen.cleared, QStringLiteral("0"));
    EXPECT_TRUE(seen.memoryShown);
    EXPECT_EQ(seen.recalled, QStringLiteral("7"));
    EXPECT_FALSE(seen.memoryAfterMc);
    EXPECT_EQ(seen.error, QStringLiteral("ERROR"));
    EXPECT_EQ(seen.afterClear, QStringLiteral("0"));
}

TEST_F(CalculatorWindowTest, Keyboard) {
    QString product, quotient, bracketOpen, difference, fraction;
    Run([&](CalculatorWindow& form) {
        // "*" multiplies, Enter gives "="
        QTest::keyClicks(&form, QStringLiteral("12"));
        QTest::keyClick(&form, Qt::Key_Asterisk, Qt::ShiftModifier);
        QTest::keyClick(&form, Qt::Key_3);
        QTest::keyClick(&form, Qt::Key_Return);
        product = test::Caption(form, "Lbl_Anzeig");
        // "/" of the keypad divides; the keypad digits and Enter work too
        QTest::keyClick(&form, Qt::Key_Slash, Qt::KeypadModifier);
        QTest::keyClick(&form, Qt::Key_4, Qt::KeypadModifier);
        QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
        quotient = test::Caption(form, "Lbl_Anzeig");
        // 9 - ( 2 ^ 3 ) =: the minus key, the brackets, the power key
        QTest::keyClick(&form, Qt::Key_Minus);
        QTest::keyClick(&form, Qt::Key_ParenLeft, Qt::ShiftModifier);
        bracketOpen = form.Lbl_Klamm->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        QTest::keyClick(&form, Qt::Key_2);
        QTest::keyClick(&form, Qt::Key_AsciiCircum, Qt::ShiftModifier);
        QTest::keyClick(&form, Qt::Key_3);
        QTest::keyClick(&form, Qt::Key_ParenRight, Qt::ShiftModifier);
        QTest::keyClick(&form, Qt::Key_Return);
        difference = test::Caption(form, "Lbl_Anzeig");
        // the period key is the separator; a plain 8 types a digit
        QTest::keyClick(&form, Qt::Key_Period);
        QTest::keyClick(&form, Qt::Key_8);
        fraction = test::Caption(form, "Lbl_Anzeig");
        test::Snapshot(form, QStringLiteral("keyboard"));
    });
    EXPECT_EQ(product, QStringLiteral("36"));
    EXPECT_EQ(quotient, QStringLiteral("9"));
    EXPECT_EQ(bracketOpen, QStringLiteral("open"));
    EXPECT_EQ(difference, QStringLiteral("1"));
    EXPECT_EQ(fraction, QStringLiteral("0.8"));
}

// One key of a keyboard layout: the key code, the modifiers and the text the
// key event carries when the character is typed.
struct LayoutKey {
    char16_t character;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// The keys of the US and of the German layout for what the calculator takes.
// On the German layout "*" is Shift with the "+" key, "/" and the brackets are
// Shift with 7, 8 and 9, and "^" is a dead key that types nothing by itself.
const LayoutKey kUsKeys[] = {
    {u'+', Qt::Key_Plus, Qt::ShiftModifier, "+"},       {u'-', Qt::Key_Minus, Qt::NoModifier, "-"},
    {u'*', Qt::Key_Asterisk, Qt::ShiftModifier, "*"},   {u'/', Qt::Key_Slash, Qt::NoModifier, "/"},
    {u'(', Qt::Key_ParenLeft, Qt::ShiftModifier, "("},  {u')', Qt::Key_ParenRight, Qt::ShiftModifier, ")"},
    {u'^', Qt::Key_AsciiCircum, Qt::ShiftModifier, "^"}, {u'.', Qt::Key_Period, Qt::NoModifier, "."},
    {u',', Qt::Key_Comma, Qt::NoModifier, ","},
};
const LayoutKey kGermanKeys[] = {
    {u'+', Qt::Key_Plus, Qt::NoModifier, "+"},          {u'-', Qt::Key_Minus, Qt::NoModifier, "-"},
    {u'*', Qt::Key_Asterisk, Qt::ShiftModifier, "*"},   {u'/', Qt::Key_Slash, Qt::ShiftModifier, "/"},
    {u'(', Qt::Key_ParenLeft, Qt::ShiftModifier, "("},  {u')', Qt::Key_ParenRight, Qt::ShiftModifier, ")"},
    {u'^', Qt::Key_Dead_Circumflex, Qt::NoModifier, ""}, {u'.', Qt::Key_Period, Qt::NoModifier, "."},
    {u',', Qt::Key_Comma, Qt::NoModifier, ","},
};

// Types `keys` on the calculator as the layout's key events; a digit is its
// own key, "=" stands for Enter.
template <std::size_t N>
void TypeOnLayout(CalculatorWindow& form, const LayoutKey (&layout)[N], const char* keys) {
    for (const char* p = keys; *p; ++p) {
        const char16_t c = static_cast<char16_t>(*p);
        if (c >= u'0' && c <= u'9') {
            QTest::sendKeyEvent(QTest::Click, &form, static_cast<Qt::Key>(Qt::Key_0 + (c - u'0')), QChar(c),
                                Qt::NoModifier);
            continue;
        }
        if (c == u'=') {
            QTest::sendKeyEvent(QTest::Click, &form, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
            continue;
        }
        const LayoutKey* found = nullptr;
        for (const LayoutKey& k : layout) {
            if (k.character == c) found = &k;
        }
        ASSERT_NE(found, nullptr) << *p;
        QTest::sendKeyEvent(QTest::Click, &form, found->key, QString::fromLatin1(found->text), found->modifiers);
    }
}

// The keys act by the character typed, so both layouts give the same results.
TEST_F(CalculatorWindowTest, KeyboardLayouts) {
    struct Case {
        const char* keys;
        const char* display;
    };
    const Case cases[] = {
        {"7+2=", "9"},          {"7*2=", "14"},       {"8/2=", "4"},       {"9-(2^3)=", "1"},
        {"2*(3+4)=", "14"},     {"1.5+2,5=", "4"},    {"2^10=", "1024"},   {"12-20=", "-8"},
    };
    struct Layout {
        const char* name;
        bool german;
    };
    for (const Layout layout : {Layout{"US", false}, Layout{"German", true}}) {
        std::vector<QString> shown;
        Run([&](CalculatorWindow& form) {
            for (const Case& c : cases) {
                test::Click(form, "Btn_Loesch_Alles");
                if (layout.german) TypeOnLayout(form, kGermanKeys, c.keys);
                else TypeOnLayout(form, kUsKeys, c.keys);
                shown.push_back(test::Caption(form, "Lbl_Anzeig"));
            }
        });
        ASSERT_EQ(shown.size(), std::size(cases));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].toStdString(), cases[i].display) << layout.name << ": " << cases[i].keys;
        }
    }
}

TEST_F(CalculatorWindowTest, CloseButtonAndMenuItem) {
    for (const char* how : {"Btn_Fertig", "Beenden1"}) {
        SCOPED_TRACE(how);
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form12"), [how](Form& form) {
            if (std::string(how) == "Btn_Fertig") test::Click(form, how);
            else test::Trigger(form, how);
        });
        test::Trigger(*gMainWindow, "M_Rechner");
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form12")});
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gCalculatorWindow, nullptr);
    }
}

// The calculator takes every key for itself, but F1 still opens its page,
// wherever the focus is; the display keeps what was typed.
TEST_F(CalculatorWindowTest, F1OpensItsHelpPage) {
    test::HelpRecorder help;
    QString shown;
    Run([&](CalculatorWindow& form) {
        test::Click(form, "Btn_Zahl_7");
        QTest::keyClick(&form, Qt::Key_F1);
        QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_F1);
        shown = test::Caption(form, "Lbl_Anzeig");
    });
    std::vector<int> contexts;
    for (const HelpRequest& r : help.Requests()) contexts.push_back(r.Context);
    EXPECT_EQ(contexts, (std::vector<int>{5000, 5000}));
    EXPECT_EQ(shown, QStringLiteral("7"));
}

}  // namespace
}  // namespace kv
