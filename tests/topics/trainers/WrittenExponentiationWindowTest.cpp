// The written exponentiation window: the value typed from its leading digit,
// the written-out power, the refusal of numbers above 13.
#include <gtest/gtest.h>

#include "TrainerFixture.h"
#include "platform/base/Strings.h"
#include "topics/trainers/WrittenExponentiationWindow.h"

namespace kv {
namespace {

// Drives the window as a user would: UseNumbers enters a task through the controls, Pad presses
// single digits, and the tests then read labels, the answer edit and the window's own fields. The
// window is reached through the global pointer gWrittenExponentiationWindow, which Open receives
// and which is null again once a closed window has been deleted. Every test opens the window
// before using it, and a window still open at the end is released by TearDown.
class WrittenExponentiationWindowTest : public test::TrainerTest {
protected:
    void TearDown() override {
        // The pointer is null here when a test has closed its own window, as the digit-by-digit
        // test does, so it is checked before Free. The window goes before the base class tears
        // down the fixture around it.
        if (gWrittenExponentiationWindow) gWrittenExponentiationWindow->Free();
        TrainerTest::TearDown();
    }
    // The order matters: RadioButton4 comes first, then the two-place masks, then the texts, and
    // BitBtn1 takes the task over last. Leaving an edit can narrow its mask to one place, so the
    // wide mask is set anew before entries such as 12 or 14.
    static void UseNumbers(WrittenExponentiationWindow& form, const char* base, const char* exponent) {
        test::Click(form, "RadioButton4");
        form.Ed_Wert1->SetEditMask(QStringLiteral("99;1; "));
        form.Ed_Wert2->SetEditMask(QStringLiteral("99;1; "));
        test::SetText(form, "Ed_Wert1", QString::fromLatin1(base));
        test::SetText(form, "Ed_Wert2", QString::fromLatin1(exponent));
        test::Click(form, "BitBtn1");
    }
};

TEST_F(WrittenExponentiationWindowTest, TakesTheValueDigitByDigitFromTheLeft) {
    struct Exercise {
        const char* base;
        const char* exponent;
        const char* value;    // by hand
        // A short power stands in line7 together with its value, and line3 stays empty. For 12^12
        // and 13^13 line7 holds only the chain and line3 continues with the equals sign and the
        // value.
        const char* line7;    // the written-out power
        const char* line3;
    };
    const Exercise exercises[] = {
        {"5", "2", "25", "5*5 = 25", ""},
        {"2", "12", "4096", "2*2*2*2*2*2*2*2*2*2*2*2 = 4096", ""},
        {"12", "12", "8916100448256", "12*12*12*12*12*12*12*12*12*12*12*12", " = 8916100448256"},
        {"13", "13", "302875106592253", "13*13*13*13*13*13*13*13*13*13*13*13*13", " = 302875106592253"},
        {"1", "1", "1", "1 = 1", ""}};
    for (const Exercise& e : exercises) {
        SCOPED_TRACE(testing::Message() << e.base << "^" << e.exponent);
        WrittenExponentiationWindow& form = Open(gWrittenExponentiationWindow);
        UseNumbers(form, e.base, e.exponent);
        EXPECT_EQ(form.Label18->Caption(), QString::fromLatin1(e.base));
        EXPECT_EQ(form.Label19->Caption(), QString::fromLatin1(e.exponent));
        const QString value = QString::fromLatin1(e.value);
        // At step k the first k digits have been accepted. For 25, step 0 expects 2: the nine
        // other digits must leave the edit empty, then 2 is taken; step 1 does the same with 5 and
        // ends at 25.
        for (int k = 0; k < value.size(); ++k) {
            const int right = value.at(k).digitValue();
            for (int d = 0; d <= 9; ++d) {
                if (d == right) continue;
                Pad(form, d);
                ASSERT_EQ(form.Edit1->Text(), value.left(k)) << "wrong digit " << d;
            }
            // The success text may appear only with the last digit, so it must still be empty
            // before each right digit is pressed.
            EXPECT_TRUE(form.Label21->Caption().isEmpty());
            Pad(form, right);
            EXPECT_EQ(form.Edit1->Text(), value.left(k + 1));
        }
        EXPECT_EQ(form.Label21->Caption(), QStringLiteral("Successfully solved !"));
        EXPECT_EQ(form.Label7->Caption(), QString::fromLatin1(e.line7));
        EXPECT_EQ(form.Label3->Caption(), QString::fromLatin1(e.line3));
        if (std::string(e.base) == "12") test::Snapshot(form, QStringLiteral("12-to-the-12"));
        // once complete, no digit is taken
        for (int d = 0; d <= 9; ++d) Pad(form, d);
        EXPECT_EQ(form.Edit1->Text(), value);
        form.Close();
        // Closing alone is not relied on to clear the global pointer; the pending deletions run
        // first. The next exercise then starts with a newly opened window and no digits left over
        // from this one.
        test::ProcessDeferredDeletes();
        ASSERT_EQ(gWrittenExponentiationWindow, nullptr);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WrittenExponentiationWindowTest, RefusesNumbersAboveThirteen) {
    WrittenExponentiationWindow& form = Open(gWrittenExponentiationWindow);
    // A valid task comes first so that there is something to keep. After 14 is refused, the
    // caption 5 and the value 25 still belong to that first task, while Base already holds the
    // refused 14. Base therefore does not tell which task is shown after a refusal.
    UseNumbers(form, "5", "2");
    UseNumbers(form, "14", "2");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 243);
    EXPECT_EQ(form.Label18->Caption(), QStringLiteral("5"));
    EXPECT_EQ(form.PowerText, QStringLiteral("25"));
    EXPECT_EQ(form.Base, 14);
}

TEST_F(WrittenExponentiationWindowTest, RandomTasksExamplesAndEdits) {
    // The dice are fixed before Open because the window has already drawn a task when it appears;
    // Base and Exponent are read without any click in between.
    test::FixedDice dice(3);
    WrittenExponentiationWindow& form = Open(gWrittenExponentiationWindow);
    EXPECT_EQ(form.Caption(), QStringLiteral("Written exponentiation"));
    EXPECT_GE(form.Base, 0);
    EXPECT_LE(form.Base, 12);
    EXPECT_LE(form.Exponent, 12);
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("Successfully solved !"));
    EXPECT_TRUE(form.Edit1->Text().isEmpty());   // Result writes the power out without filling the answer
    test::Trigger(form, "BeispielSelbstdefiniertmitLsung1");
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("5*5 = 25"));
    // empty or zero entries become 1 when left
    form.Ed_Wert1->SetText(QString());
    // The exit handler is called directly with the edit as its argument, so the check does not
    // depend on the focus moving. Trim removes blanks that the edit mask may leave around the 1.
    form.Ed_Wert1Exit(form.Ed_Wert1);
    EXPECT_EQ(Trim(form.Ed_Wert1->Text()), QStringLiteral("1"));
    form.Ed_Wert2->SetEditMask(QStringLiteral("99;1; "));
    form.Ed_Wert2->SetText(QStringLiteral("00"));
    // The two zeros need the two-place mask set just above. On leaving, the entry becomes 1 and
    // the mask shrinks to one place with it.
    form.Ed_Wert2Exit(form.Ed_Wert2);
    EXPECT_EQ(Trim(form.Ed_Wert2->Text()), QStringLiteral("1"));
    EXPECT_EQ(form.Ed_Wert2->EditMask(), QStringLiteral("9;1; "));
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Context, 30086);
}

TEST_F(WrittenExponentiationWindowTest, PowerZeroWritesItsOwnLine) {
    WrittenExponentiationWindow& form = Open(gWrittenExponentiationWindow);
    // the first fixed dice that draw a non-zero base with the exponent 0
    for (std::uint32_t seed = 1; seed < 500 && !(form.Exponent == 0 && form.Base != 0); ++seed) {
        test::FixedDice dice(seed);
        test::Click(form, "BitBtn1");
    }
    ASSERT_EQ(form.Exponent, 0);
    ASSERT_NE(form.Base, 0);
    EXPECT_EQ(form.PowerText, QStringLiteral("1"));
    // The value has the single digit 1, so one key press completes the exercise.
    Pad(form, 1);
    EXPECT_EQ(form.Label7->Caption(), QString::number(form.Base) + QStringLiteral("^0 = 1"));
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("Successfully solved !"));
}

TEST_F(WrittenExponentiationWindowTest, ResultAfterARefusedTaskWritesTheShownTask) {
    WrittenExponentiationWindow& form = Open(gWrittenExponentiationWindow);
    UseNumbers(form, "5", "2");
    UseNumbers(form, "14", "3");
    ASSERT_EQ(Boxes().size(), 1u);
    // The refused 14 and 3 must not reach the result: the line is written for 5 and 2, the task
    // whose numbers the window still shows.
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("5*5 = 25"));
}

}  // namespace
}  // namespace kv
