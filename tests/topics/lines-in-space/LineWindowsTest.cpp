// The two straight-line windows of Vector algebra: their line test with
// message 60, Enter and Esc, and the commands of the dialogs that are still
// missing shown disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "app/TopicRegistry.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/LinePointDirectionWindow.h"
#include "topics/lines-in-space/LineTwoPointWindow.h"

namespace kv {
namespace {

// Fixture for both windows. Each test gets a main window started after the base set-up, and the
// windows under test are then opened through OpenTopic.
class LineWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(LineWindows, TheMenuCommandsAreEnabled) {
    for (const char* item : {"M_GeradePD", "M_Gerade2P"}) {
        SCOPED_TRACE(item);
        // The assertion ends the test on a missing item, so the next line never dereferences null.
        ASSERT_NE(gMainWindow->Item(item), nullptr);
        EXPECT_TRUE(gMainWindow->Item(item)->Enabled());
    }
}

// Opens each window modally, fills its edits and runs the line test while it is open. A line needs
// a direction other than zero: in the two-point form, (1/2/3) and (1/2/3) differ by (0/0/0) and
// fail, while a last coordinate of 3.001 leaves (0/0/0.001) and passes.
TEST_F(LineWindows, LineTestOfBothForms) {
    const struct {
        // Window class and form variable are template arguments, so a plain function pointer can
        // open either window.
        void (*open)();
        const char* form;
        const char* caption;
        // Pairs of edit name and text. An empty list tests the window with the values it opens
        // with.
        std::vector<std::pair<const char*, const char*>> edits;
        bool defined;
    } cases[] = {
        {&OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>, "Form44", "Operations with straight lines in P-D-Form", {}, false},
        {&OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>, "Form44", "Operations with straight lines in P-D-Form", {{"Ed_6", "1"}}, true},
        {&OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>, "Form46", "Operations with straight lines in 2-P-Form",
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}}, false},
        {&OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>, "Form46", "Operations with straight lines in 2-P-Form",
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3.001"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // Made anew for each case, so the message count below belongs to that case alone.
        test::MessageBoxScript shown;
        test::ModalScript modal;
        // Starts as the opposite of the expected result, so the check fails if the callback never
        // gets as far as the line test.
        bool defined = !c.defined;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            EXPECT_EQ(form.Caption(), QString::fromLatin1(c.caption));
            for (const auto& [name, text] : c.edits) {
                auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
                ASSERT_NE(edit, nullptr) << name;
                edit->SetText(QString::fromLatin1(text));
            }
            defined = static_cast<LineFrame&>(form).LineDefined();
            // Checked after the line test, so a failed test must leave the commands enabled too.
            EXPECT_TRUE(test::FindControl(form, "Btn_Graph")->isEnabled());
            EXPECT_TRUE(test::FindControl(form, "Btn_Sonstiges")->isEnabled());
            EXPECT_TRUE(test::FindControl(form, "Btn_Abst_G_G")->isEnabled());
            EXPECT_TRUE(test::FindControl(form, "Btn_Abst_P_G")->isEnabled());
            EXPECT_TRUE(test::FindControl(form, "Rg_Form")->isEnabled());
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        c.open();
        // Deferred deletions run before the form variables are checked for null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(defined, c.defined);
        // Stops here on a wrong count, which keeps the access to element 0 below within bounds.
        ASSERT_EQ(shown.Shown().size(), c.defined ? 0u : 1u);
        if (!c.defined) {
            EXPECT_EQ(shown.Shown()[0].CatalogueIndex, 60);
        }
        EXPECT_EQ(gLinePointDirectionWindow, nullptr);
        EXPECT_EQ(gLineTwoPointWindow, nullptr);
    }
}

// A direction whose text is no number (set from outside its mask) is told by
// every command that tests the line, and no further window opens.
TEST_F(LineWindows, EveryCommandStopsAtADirectionThatIsNoNumber) {
    for (const char* button : {"Btn_Graph", "Btn_Sonstiges", "Btn_Abst_G_G", "Btn_Abst_P_G"}) {
        SCOPED_TRACE(button);
        test::MessageBoxScript shown;
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form44"), [&](Form& form) {
            // Ed_4 holds the first coordinate of the direction; the point in Ed_1 to Ed_3 is left
            // alone.
            form.findChild<MaskEdit*>(QStringLiteral("Ed_4"))->SetText(QStringLiteral("x"));
            test::Click(form, button);
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        OpenTopic<LinePointDirectionWindow, gLinePointDirectionWindow>();
        test::ProcessDeferredDeletes();
        // One command must give exactly one message, not one for each later step.
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].Type, MsgDlgType::Error);
        // Only the end of the text is compared, so its beginning may vary.
        EXPECT_TRUE(shown.Shown()[0].Text.endsWith(QStringLiteral("is not a valid floating point value")))
            << shown.Shown()[0].Text.toStdString();
    }
}

TEST_F(LineWindows, EnterWrapsFromTheLastEditToTheFirst) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
        // Qt reports a focus widget only for an active window, so the form is activated before the
        // focus is set and read.
        QApplication::setActiveWindow(&form);
        test::Snapshot(form, QStringLiteral("two-point-line-window"));
        auto* last = test::FindControl(form, "Ed_9");
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Return);
        // The edits of this window run from Ed_4 to Ed_9, so the wrap leads to Ed_4.
        EXPECT_EQ(QApplication::focusWidget(), test::FindControl(form, "Ed_4"));
        form.Close();
    });
    OpenTopic<LineTwoPointWindow, gLineTwoPointWindow>();
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
