// The written addition and subtraction window driven as a user would: only
// the right digit of the open column is taken, the lines explain it, Result
// solves, the refusal of a too small minuend, keys, inputs and examples.
#include <gtest/gtest.h>

#include "TrainerFixture.h"
#include "platform/base/Clock.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "topics/trainers/WrittenAdditionWindow.h"
#include "topics/trainers/WrittenArithmeticState.h"

namespace kv {
namespace {

// Drives the shared addition and subtraction window through its number pad, keys, buttons and
// menus and reads the outcome from its labels and cells. The mode flags are set before the window
// is opened, then numbers are typed in, drawn at random or loaded from an example, and the result
// is entered from the units leftwards. Closing a window takes effect once the deferred deletes
// have run, so tests that reopen it or expect its global pointer to be null process those first.
class WrittenAdditionWindowTest : public test::TrainerTest {
protected:
    void TearDown() override {
        // A test may leave its window open or have closed it already, hence the check. The window
        // has to go before the base class takes down the catalogue and the program folder.
        if (gWrittenAdditionWindow) gWrittenAdditionWindow->Free();
        TrainerTest::TearDown();
    }
    // Sets both flags, one the opposite of the other, since they outlive a test and would
    // otherwise keep the mode of the previous one. A window still open from the other mode must be
    // closed and deleted before this is called.
    WrittenAdditionWindow& OpenMode(bool subtraction) {
        WrittenAdditionMode = subtraction ? 0 : 1;
        WrittenSubtractionMode = subtraction ? 1 : 0;
        return Open(gWrittenAdditionWindow);
    }
    // Switches to self-defined numbers and uses a and b.
    static void UseNumbers(WrittenAdditionWindow& form, const char* a, const char* b) {
        // The radio button comes first: it shows the group with the edits and turns BitBtn1 from
        // "New task" into "Use numbers". The edits are filled next, and the last click hands both
        // numbers over together.
        test::Click(form, "RadioButton9");
        test::Click(form, "Ed_Wert1");   // the widest mask on both edits
        test::SetText(form, "Ed_Wert1", QString::fromLatin1(a));
        test::SetText(form, "Ed_Wert2", QString::fromLatin1(b));
        test::Click(form, "BitBtn1");
    }
    // Sums up the seven cells in one string, units first: a digit for a filled cell, "_" for a
    // visible empty one and "." for a hidden one. A solved 5452 reads "2545...".
    static QString CellTexts(const WrittenAdditionWindow& form) {
        QString s;
        for (Edit* cell : form.Cells) s += cell->Visible() ? (cell->Text().isEmpty() ? QStringLiteral("_") : cell->Text()) : QStringLiteral(".");
        return s;
    }
};

// The numbers are text because they are typed into the edits and compared with captions; the
// result's length also gives the number of cells expected.
struct Exercise {
    bool subtraction;
    const char* first;
    const char* second;
    const char* result;   // by hand
};

// Covers carries that lengthen the result (95 + 5 = 100), all seven cells (1999998), borrowing
// across a zero (402 - 137), results shorter than the minuend (532 - 521 = 11) and a result of
// plain 0, which still needs one cell.
const Exercise kExercises[] = {
    {false, "95", "17", "112"},      {false, "95", "5", "100"},     {false, "7", "5", "12"},
    {false, "999999", "999999", "1999998"}, {false, "2345", "5689", "8034"}, {true, "1553", "552", "1001"},
    {true, "532", "521", "11"},      {true, "7763", "2311", "5452"}, {true, "402", "137", "265"},
    {true, "48", "48", "0"},
};

TEST_F(WrittenAdditionWindowTest, TakesExactlyTheRightDigitOfTheOpenColumn) {
    for (const Exercise& e : kExercises) {
        SCOPED_TRACE(testing::Message() << e.first << (e.subtraction ? " - " : " + ") << e.second);
        WrittenAdditionWindow& form = OpenMode(e.subtraction);
        UseNumbers(form, e.first, e.second);
        const QString result = QString::fromLatin1(e.result);
        const int n = static_cast<int>(result.size());
        for (int k = 1; k <= n; ++k) {
            // Column k counts from the units while the string runs from the left: for "112" with n
            // = 3, column 1 reads index 2, the digit 2.
            const int right = result.at(n - k).digitValue();
            for (int d = 0; d <= 9; ++d) {
                if (d == right) continue;
                // Cells and explanation lines are recorded before each wrong click, as a refused
                // digit must change neither.
                const QString before = CellTexts(form);
                const QString lines = form.Label20->Caption() + form.Label21->Caption() + form.Label18->Caption();
                Pad(form, d);
                EXPECT_EQ(CellTexts(form), before) << "wrong digit " << d << " in column " << k;
                EXPECT_EQ(form.Label20->Caption() + form.Label21->Caption() + form.Label18->Caption(), lines);
            }
            // The success text may not appear before the last digit is in.
            EXPECT_TRUE(form.Label7->Caption().isEmpty());
            Pad(form, right);
            EXPECT_EQ(form.Cells[static_cast<std::size_t>(k - 1)]->Text(), QString::number(right));
        }
        // every cell of the result filled, none beyond it shown
        for (int k = 1; k <= 7; ++k) EXPECT_EQ(form.Cells[static_cast<std::size_t>(k - 1)]->Visible(), k <= n) << k;
        EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  ") + QString::fromLatin1(e.first) +
                                              (e.subtraction ? " - " : " + ") + QString::fromLatin1(e.second) +
                                              " = " + result);
        // The last digit replaces the column explanation with the success text.
        EXPECT_EQ(form.Label20->Caption(), QString());
        EXPECT_EQ(form.Label18->Caption(), QString());
        form.Close();
        test::ProcessDeferredDeletes();
        // An assertion that stops the test: with the old window still there, the next exercise
        // would run in it and perhaps in the wrong mode.
        ASSERT_EQ(gWrittenAdditionWindow, nullptr);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WrittenAdditionWindowTest, ExplainsTheColumnsWhileTheUserTypes) {
    WrittenAdditionWindow& form = OpenMode(false);
    UseNumbers(form, "95", "17");
    // 5 + 7 = 12, so the right units digit is 2 and the saved 1 is kept in the form's Carry for
    // the tens.
    Pad(form, 2);
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("5 + 7 = 12"));
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("Save 1"));
    EXPECT_EQ(form.Label18->Caption(), QStringLiteral("Write 2"));
    EXPECT_EQ(form.Carry, 1);
    Pad(form, 1);
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("9 + 1 = 10 -> 10 + 1 = 11"));
    EXPECT_EQ(form.Label18->Caption(), QStringLiteral("Write 1"));
    // Both numbers have two digits, but the carry out of 9 + 1 + 1 = 11 opens a third cell.
    EXPECT_TRUE(form.Cells[2]->Visible());
    Pad(form, 1);
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  95 + 17 = 112"));
    // the scheme: digits, sign and a bar over three columns
    EXPECT_EQ(form.FirstDigits[0]->Caption(), QStringLiteral("5"));
    EXPECT_EQ(form.FirstDigits[1]->Caption(), QStringLiteral("9"));
    // Index 0 is the units digit; 95 has no hundreds, so that label stays blank rather than
    // showing 0.
    EXPECT_EQ(form.FirstDigits[2]->Caption(), QString());
    EXPECT_EQ(form.SecondDigits[1]->Caption(), QStringLiteral("1"));
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("+"));
    // The width follows the three digits of 112, not the two of the numbers: 192 + 104 ends at
    // 296.
    EXPECT_EQ(form.Panel2->Left(), 192);
    EXPECT_EQ(form.Panel2->Width(), 104);
    test::Snapshot(form, QStringLiteral("95-plus-17"));
}

TEST_F(WrittenAdditionWindowTest, ResultFillsTheRemainingCells) {
    WrittenAdditionWindow& form = OpenMode(true);
    EXPECT_EQ(form.Caption(), QStringLiteral("Written subtraction"));
    EXPECT_EQ(form.Label19->Caption(), QStringLiteral("Minuend"));
    EXPECT_EQ(form.Label22->Caption(), QStringLiteral("Subtrahend"));
    test::Trigger(form, "Beispiel21");
    EXPECT_EQ(form.Lbl_Art->Caption(), QStringLiteral("-"));
    EXPECT_EQ(form.Panel2->Left(), 152);
    EXPECT_EQ(form.Panel2->Width(), 144);
    // The digit typed by hand must survive, and Result has to go on from the second column.
    Pad(form, 2);   // one digit by hand
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(CellTexts(form), QStringLiteral("2545..."));   // 5452, units first
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  7763 - 2311 = 5452"));
    EXPECT_EQ(form.Label20->Caption() + form.Label21->Caption() + form.Label18->Caption(), QString());
    test::Snapshot(form, QStringLiteral("7763-minus-2311"));
}

TEST_F(WrittenAdditionWindowTest, RefusesAMinuendBelowTheSubtrahend) {
    WrittenAdditionWindow& form = OpenMode(true);
    // A valid task first, 532 - 121 = 411, so that there is a scheme which the refusal can leave
    // untouched.
    UseNumbers(form, "532", "121");
    ASSERT_TRUE(Boxes().empty());
    UseNumbers(form, "121", "532");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 240);
    // the previous scheme stays, the fields hold the refused numbers
    EXPECT_EQ(form.Label6->Caption(), QStringLiteral("411"));
    EXPECT_EQ(form.FirstDigits[2]->Caption(), QStringLiteral("5"));
    EXPECT_EQ(form.FirstNumber, 121);
    EXPECT_EQ(form.SecondNumber, 532);
    // Result tests the numbers again: 121 is still below 532, so the same message comes a second
    // time and no cell is filled.
    test::Click(form, "bsSkinButton1");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].CatalogueIndex, 240);
    EXPECT_EQ(form.Cells[0]->Text(), QString());
    // an addition takes any two numbers
    form.Close();
    test::ProcessDeferredDeletes();
    // The window was deleted above, so this one is created in addition mode; 121 + 532 = 653
    // raises no further message.
    WrittenAdditionWindow& add = OpenMode(false);
    UseNumbers(add, "121", "532");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(add.Label6->Caption(), QStringLiteral("653"));
}

TEST_F(WrittenAdditionWindowTest, DigitKeysActAsTheNumberPadAndEscCloses) {
    WrittenAdditionWindow& form = OpenMode(false);
    UseNumbers(form, "7", "5");
    QTest::keyClick(&form, Qt::Key_2, Qt::KeypadModifier);   // the numeric keypad does nothing
    EXPECT_EQ(form.Cells[0]->Text(), QString());
    // 7 + 5 = 12 has the units digit 2, so the 3 from the main key row is refused just like a
    // wrong click on the pad.
    QTest::keyClick(&form, Qt::Key_3);
    EXPECT_EQ(form.Cells[0]->Text(), QString());
    QTest::keyClick(&form, Qt::Key_2);
    EXPECT_EQ(form.Cells[0]->Text(), QStringLiteral("2"));
    QTest::keyClick(&form, Qt::Key_1);
    EXPECT_EQ(form.Cells[1]->Text(), QStringLiteral("1"));
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  7 + 5 = 12"));
    QTest::keyClick(&form, Qt::Key_Escape);
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gWrittenAdditionWindow, nullptr);
}

TEST_F(WrittenAdditionWindowTest, InputEditsAreCleanedUpWhenLeft) {
    WrittenAdditionWindow& form = OpenMode(false);
    test::Click(form, "RadioButton9");
    EXPECT_EQ(form.BitBtn1->Caption(), QStringLiteral("Use numbers"));
    EXPECT_FALSE(form.GroupBox2->Visible());
    EXPECT_TRUE(form.GroupBox7->Visible());
    // the start numbers
    EXPECT_EQ(form.Label6->Caption(), QStringLiteral("6666"));   // 4569 + 2097
    form.Ed_Wert1->SetText(QString());
    // The exit handler is called directly, so the test does not depend on the focus really moving.
    form.Ed_Wert1Exit(form.Ed_Wert1);
    // An empty edit falls back to 10, and the mask shrinks to the two digits of the new text. Trim
    // takes off blanks that the mask may leave around the number.
    EXPECT_EQ(Trim(form.Ed_Wert1->Text()), QStringLiteral("10"));
    EXPECT_EQ(form.Ed_Wert1->EditMask(), QStringLiteral("99;1; "));
    form.Ed_Wert2->SetText(QStringLiteral("000"));
    form.Ed_Wert2Exit(form.Ed_Wert2);
    EXPECT_EQ(Trim(form.Ed_Wert2->Text()), QStringLiteral("1"));
    // The exit before left a one-digit text, so the mask is widened again before four digits go
    // in; leaving the edit then narrows it from six places to four.
    form.Ed_Wert2->SetEditMask(QStringLiteral("999999;1; "));
    form.Ed_Wert2->SetText(QStringLiteral("4569"));
    form.Ed_Wert2Exit(form.Ed_Wert2);
    EXPECT_EQ(form.Ed_Wert2->EditMask(), QStringLiteral("9999;1; "));
    test::Click(form, "RadioButton8");
    EXPECT_EQ(form.BitBtn1->Caption(), QStringLiteral("New task"));
    EXPECT_TRUE(form.GroupBox2->Visible());
    EXPECT_FALSE(form.GroupBox7->Visible());
}

TEST_F(WrittenAdditionWindowTest, RandomTasksComeFromTheDice) {
    // The dice are in place before the window opens, so whatever it draws from then on uses them.
    test::FixedDice dice(2024);
    WrittenAdditionWindow& form = OpenMode(true);
    for (const char* length : {"RadioButton1", "RadioButton3", "RadioButton7", "RadioButton2"}) {
        test::Click(form, length);
        // The bound belongs to the length just clicked; RadioButton2 is the one left for the final
        // 999.
        const std::int32_t bound = std::string(length) == "RadioButton1"   ? 99
                                   : std::string(length) == "RadioButton3" ? 9999
                                   : std::string(length) == "RadioButton7" ? 999999
                                                                           : 999;
        EXPECT_LT(form.FirstNumber, bound);
        EXPECT_LT(form.SecondNumber, form.FirstNumber);
        // Label6 carries the expected result, so it can be checked against the drawn numbers and
        // then reused in the success text.
        EXPECT_EQ(form.Label6->Caption(), IntToStr(form.FirstNumber - form.SecondNumber));
        test::Click(form, "bsSkinButton1");
        EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  ") + IntToStr(form.FirstNumber) +
                                              " - " + IntToStr(form.SecondNumber) + " = " + form.Label6->Caption());
    }
    // the dice are reseeded for every task: fixed dice give the same task again
    test::Trigger(form, "Beispiel11");
    EXPECT_TRUE(form.RadioButton2->Checked());
    // Copies, because the next click draws a new task into the same two fields.
    const std::int32_t a = form.FirstNumber, b = form.SecondNumber;
    test::Click(form, "BitBtn1");
    EXPECT_EQ(form.FirstNumber, a);
    EXPECT_EQ(form.SecondNumber, b);
}

TEST_F(WrittenAdditionWindowTest, ExampleWithSolutionAndMenus) {
    WrittenAdditionWindow& form = OpenMode(false);
    EXPECT_EQ(form.Caption(), QStringLiteral("Written addition"));
    test::Trigger(form, "BeispielSelbstdefiniertmitLsung1");
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !  2345 + 5689 = 8034"));
    // 8034 with the units first: 4, 3, 0, 8, and three cells left hidden.
    EXPECT_EQ(CellTexts(form), QStringLiteral("4308..."));
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Context, 30082);
    test::Trigger(form, "Schlieen1");
    test::ProcessDeferredDeletes();
    EXPECT_EQ(gWrittenAdditionWindow, nullptr);
}

}  // namespace
}  // namespace kv
