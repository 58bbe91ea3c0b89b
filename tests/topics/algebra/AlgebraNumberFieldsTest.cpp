// The number fields of the algebra windows: a character a field's mask
// cannot take where it is typed is refused there and told with the text of
// the input format message beside the field, as in every window of their
// frame; no message box takes the keys typed after it, so the next digit
// goes into the field.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "app/MainWindow.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class AlgebraNumberFields : public test::MainWindowTest {};

TEST_F(AlgebraNumberFields, ARefusedCharacterIsToldBesideTheFieldAndTheTypingGoesOn) {
    const struct {
        const char* command;
        const char* window;
        const char* field;
    } cases[] = {
        {"M_Cramer", "Form94", "Ed_A_1"},
        {"M_Gleichungen24", "Form107", "Ed_4"},
        {"M_ParabelGerade1", "Form80", "Ed_A_1"},
        {"M_Dgl1", "Form116", "Ed_Start"},
    };
    Start(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        test::MessageBoxScript boxes;
        QString before, after, hint, typedOn;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            auto* field = form.findChild<MaskEdit*>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->setCursorPosition(0);
            before = field->Text();
            QTest::keyClick(field, Qt::Key_Q, Qt::NoModifier);
            after = field->Text();
            hint = field->ShownHint();
            QTest::keyClicks(field, QStringLiteral("8"));   // typed on after the refused key
            typedOn = StripBlanks(field->Text());
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, c.command);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(after, before);
        EXPECT_TRUE(boxes.Shown().empty());
        // The text as typed: the q before the number the field shows.
        EXPECT_EQ(hint, QStringLiteral("Error in input format \"q") + StripBlanks(before) + QStringLiteral("\" !"));
        EXPECT_TRUE(typedOn.startsWith(u'8')) << typedOn.toStdString();
    }
}

}  // namespace
}  // namespace kv
