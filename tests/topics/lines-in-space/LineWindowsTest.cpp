// The two straight-line windows from the Vector algebra menu: their line
// test with message 60, Enter and Esc, and the commands of the parts of the
// program that are still missing shown disabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/lines-in-space/Unit44.h"
#include "topics/lines-in-space/Unit46.h"

namespace kv {
namespace {

class LineWindows : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
};

TEST_F(LineWindows, LineTestOfBothForms) {
    const struct {
        const char* item;
        const char* form;
        const char* caption;
        std::vector<std::pair<const char*, const char*>> edits;
        bool defined;
    } cases[] = {
        {"M_GeradePD", "Form44", "Operations with straight lines in P-D-Form", {}, false},
        {"M_GeradePD", "Form44", "Operations with straight lines in P-D-Form", {{"Ed_6", "1"}}, true},
        {"M_Gerade2P", "Form46", "Operations with straight lines in 2-P-Form",
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3"}}, false},
        {"M_Gerade2P", "Form46", "Operations with straight lines in 2-P-Form",
         {{"Ed_4", "1"}, {"Ed_5", "2"}, {"Ed_6", "3"}, {"Ed_7", "1"}, {"Ed_8", "2"}, {"Ed_9", "3.001"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        test::MessageBoxScript shown;
        test::ModalScript modal;
        bool defined = !c.defined;
        modal.Expect(QString::fromLatin1(c.form), [&](Form& form) {
            EXPECT_EQ(form.Caption(), QString::fromLatin1(c.caption));
            for (const auto& [name, text] : c.edits) {
                auto* edit = form.findChild<MaskEdit*>(QString::fromLatin1(name));
                ASSERT_NE(edit, nullptr) << name;
                edit->SetText(QString::fromLatin1(text));
            }
            defined = static_cast<LineFrame&>(form).LineDefined();
            // the dialogs, the details sheet and the 3D scene of a line are not built yet
            EXPECT_FALSE(test::FindControl(form, "Btn_Graph")->isEnabled());
            EXPECT_FALSE(test::FindControl(form, "Btn_Abst_G_G")->isEnabled());
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*Form106, c.item);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(defined, c.defined);
        ASSERT_EQ(shown.Shown().size(), c.defined ? 0u : 1u);
        if (!c.defined) EXPECT_EQ(shown.Shown()[0].CatalogueIndex, 60);
        EXPECT_EQ(Form44, nullptr);
        EXPECT_EQ(Form46, nullptr);
    }
}

TEST_F(LineWindows, EnterWrapsFromTheLastEditToTheFirst) {
    test::ModalScript modal;
    modal.Expect(QStringLiteral("Form46"), [&](Form& form) {
        QApplication::setActiveWindow(&form);
        auto* last = test::FindControl(form, "Ed_9");
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), test::FindControl(form, "Ed_4"));
        form.Close();
    });
    test::Trigger(*Form106, "M_Gerade2P");
    test::ProcessDeferredDeletes();
}

}  // namespace
}  // namespace kv
