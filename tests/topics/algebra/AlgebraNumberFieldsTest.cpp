// The number fields of the algebra windows: a character a field's mask
// cannot take where it is typed is refused there and told with the input
// format message, as in every window of their frame.
#include <gtest/gtest.h>

#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "app/Unit106.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/MaskEdit.h"
#include "support/BaseScripts.h"
#include "support/FormDriver.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"

namespace kv {
namespace {

class AlgebraNumberFields : public test::MainWindowTest {};

TEST_F(AlgebraNumberFields, ARefusedCharacterIsToldWithTheInputFormatMessage) {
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
        boxes.Answer(mrOk);
        QString before, after;
        test::ModalScript modal;
        modal.Expect(QString::fromLatin1(c.window), [&](Form& form) {
            auto* field = form.findChild<MaskEdit*>(QString::fromLatin1(c.field));
            ASSERT_NE(field, nullptr);
            field->setFocus();
            field->setCursorPosition(0);
            before = field->Text();
            QTest::keyClick(field, Qt::Key_Q, Qt::NoModifier);
            after = field->Text();
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        test::Trigger(*Form106, c.command);
        test::ProcessDeferredDeletes();
        EXPECT_EQ(after, before);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        // The text as typed: the q before the number the field shows.
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("\rError in input format \"q") + StripBlanks(before) +
                                             QStringLiteral("\" !"));
    }
}

}  // namespace
}  // namespace kv
