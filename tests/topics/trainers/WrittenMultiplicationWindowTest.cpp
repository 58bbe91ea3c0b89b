// The written multiplication window: the partial-product rows one after the
// other, then the sum, each digit taken only when right.
#include <gtest/gtest.h>

#include "TrainerFixture.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/WrittenMultiplicationWindow.h"

namespace kv {
namespace {

// Works through whole multiplications in the window: UseNumbers enters the factors, Pad offers
// digits, and Filled gives a picture of the visible cells to compare before and after. The digits
// go in from right to left, first through the partial products from top to bottom and then through
// the sum. CurrentRow and SumPhase tell which row is open, and the labels explain the last step
// taken. As the window is held by a global pointer, it is freed after each test if it still
// exists.
class WrittenMultiplicationWindowTest : public test::TrainerTest {
protected:
    void TearDown() override {
        if (gWrittenMultiplicationWindow) gWrittenMultiplicationWindow->Free();
        TrainerTest::TearDown();
    }
    static void UseNumbers(WrittenMultiplicationWindow& form, const char* a, const char* b) {
        test::Click(form, "RadioButton4");
        test::Click(form, "Ed_Wert1");   // the widest mask on both edits
        test::SetText(form, "Ed_Wert1", QString::fromLatin1(a));
        test::SetText(form, "Ed_Wert2", QString::fromLatin1(b));
        test::Click(form, "BitBtn1");
    }
    // Texts of the visible cells, "_" for an empty one.
    static QString Filled(const WrittenMultiplicationWindow& form) {
        QString s;
        // Visible cells count even when empty, so the text changes when a digit is written and
        // also when a further cell opens. Equal texts before and after a key press thus show that
        // neither happened.
        for (int n = 1; n <= 45; ++n)
            if (form.Cell(n)->Visible()) s += form.Cell(n)->Text().isEmpty() ? QStringLiteral("_") : form.Cell(n)->Text();
        return s;
    }
};

struct Exercise {
    const char* first;
    const char* second;
    // The rows are in the order of the second factor's digits from the left and without place
    // zeros; 123 * 405 has the row 0 between 492 and 615.
    std::vector<const char*> rows;   // partial products, by hand
    const char* product;
};

TEST_F(WrittenMultiplicationWindowTest, TakesExactlyTheRightDigitsRowByRow) {
    const Exercise exercises[] = {{"12", "34", {"36", "48"}, "408"},
                                  {"123", "405", {"492", "0", "615"}, "49815"},
                                  {"345", "16", {"345", "2070"}, "5520"},
                                  {"5689", "1211", {"5689", "11378", "5689", "5689"}, "6889379"},
                                  {"9999", "9999", {"89991", "89991", "89991", "89991"}, "99980001"}};
    for (const Exercise& e : exercises) {
        SCOPED_TRACE(testing::Message() << e.first << " * " << e.second);
        WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
        UseNumbers(form, e.first, e.second);
        std::vector<QString> sequence;
        for (const char* r : e.rows) sequence.emplace_back(QString::fromLatin1(r));
        // The product is added as one more row, since the sum is typed by the same rule as the
        // partial products: last digit first.
        sequence.emplace_back(QString::fromLatin1(e.product));
        for (std::size_t row = 0; row < sequence.size(); ++row) {
            const QString& digits = sequence[row];
            // For the product 408 the keys are 8, 0 and 4. Every other digit is tried before the
            // right one and must leave all visible cells as they are.
            for (auto i = digits.size(); i > 0; --i) {
                const int right = digits.at(i - 1).digitValue();
                for (int d = 0; d <= 9; ++d) {
                    if (d == right) continue;
                    const QString before = Filled(form);
                    Pad(form, d);
                    ASSERT_EQ(Filled(form), before) << "wrong digit " << d << " in row " << row + 1;
                }
                Pad(form, right);
            }
            if (row + 1 < e.rows.size()) {   // the next row is open
                // The loop counts rows from 0 and CurrentRow from 1, so after the first partial
                // product, row 0, the open row is 2.
                EXPECT_EQ(static_cast<std::size_t>(form.CurrentRow), row + 2);
                EXPECT_EQ(form.SumPhase, 0);
            } else {                          // the sum is open
                // This branch runs twice in each exercise, after the last partial product and
                // after the sum itself; SumPhase stays 1 when the exercise is finished.
                EXPECT_EQ(form.SumPhase, 1);
            }
        }
        EXPECT_EQ(form.Label20->Caption(), QStringLiteral("Successfully solved !"));
        EXPECT_EQ(form.Label21->Caption(),
                  QString::fromLatin1(e.first) + " * " + QString::fromLatin1(e.second) + " = " + e.product);
        EXPECT_EQ(form.Label15->Caption(), QStringLiteral("="));
        form.Close();
        test::ProcessDeferredDeletes();
        ASSERT_EQ(gWrittenMultiplicationWindow, nullptr);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WrittenMultiplicationWindowTest, CellsSignsAndLinesOfTwelveTimesThirtyFour) {
    WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
    UseNumbers(form, "12", "34");
    EXPECT_EQ(form.Panel2->Left(), 112);
    EXPECT_EQ(form.Panel2->Width(), 139);
    // The first factor is aligned to the right in its four labels, so 12 uses the indices 2 and 3
    // and leaves 1 hidden. The second factor starts at index 0.
    EXPECT_TRUE(form.FirstDigitLabels[2]->Visible());
    EXPECT_FALSE(form.FirstDigitLabels[1]->Visible());
    EXPECT_EQ(form.FirstDigitLabels[3]->Caption(), QStringLiteral("2"));
    EXPECT_EQ(form.SecondDigitLabels[0]->Caption(), QStringLiteral("3"));
    Pad(form, 6);
    EXPECT_EQ(form.Cell(6)->Text(), QStringLiteral("6"));
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("2 * 3 = 6"));
    Pad(form, 3);
    EXPECT_EQ(form.Cell(5)->Text(), QStringLiteral("3"));
    EXPECT_EQ(form.Label10->Caption(), QStringLiteral("+"));
    // The 3 completes 36, so the plus sign appears and the next row opens. Its units cell is 16,
    // one column further right than cell 6 of the first row.
    EXPECT_TRUE(form.Cell(16)->Visible());
    Pad(form, 8);
    Pad(form, 4);
    EXPECT_EQ(form.Cell(15)->Text(), QStringLiteral("4"));
    // With 48 complete the sum opens at cell 43, below the units cell 16.
    EXPECT_TRUE(form.Cell(43)->Visible());
    EXPECT_EQ(form.Label15->Caption(), QStringLiteral("="));
    Pad(form, 8);
    // The tens column adds 6 and 4. Only the 0 is written, and the saved 1 makes the last digit 3
    // + 1 = 4, which goes into cell 41.
    Pad(form, 0);
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("6 + 4 = 10"));
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("Save 1"));
    EXPECT_EQ(form.Label16->Caption(), QStringLiteral("Write 0"));
    Pad(form, 4);
    EXPECT_EQ(form.Cell(41)->Text(), QStringLiteral("4"));
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("12 * 34 = 408"));
    test::Snapshot(form, QStringLiteral("12-times-34"));
}

TEST_F(WrittenMultiplicationWindowTest, AZeroDigitRowAndResult) {
    WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
    UseNumbers(form, "123", "405");
    for (int d : {2, 9, 4}) Pad(form, d);
    // The digit 0 of 405 is done with a single key: one 0 fills the row, the explanation names the
    // whole factor 123, and the third row opens at cell 26.
    Pad(form, 0);
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("123 * 0 = 0"));
    EXPECT_TRUE(form.Cell(26)->Visible());
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("Successfully solved !"));
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("123 * 405 = 49815"));
    // sum row of three partial products: units cell Ed_44
    QString sum;
    // Reading starts at the units cell and goes left, so 49815 is collected backwards as 51894.
    for (int n = 44; n >= 40; --n) sum += form.Cell(n)->Text();
    EXPECT_EQ(sum, QStringLiteral("51894"));
}

TEST_F(WrittenMultiplicationWindowTest, RefusesAOneDigitFactor) {
    WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
    UseNumbers(form, "7", "34");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 242);
    // A cell can be visible after a refusal, but no digit is taken because there is no valid task.
    // Asking for the result then brings the same message a second time.
    EXPECT_TRUE(form.Cell(6)->Visible());
    for (int d = 0; d <= 9; ++d) Pad(form, d);
    EXPECT_EQ(form.Cell(6)->Text(), QString());
    test::Click(form, "bsSkinButton1");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].CatalogueIndex, 242);
}

TEST_F(WrittenMultiplicationWindowTest, ExamplesAndRandomTasks) {
    test::FixedDice dice(12);
    WrittenMultiplicationWindow& form = Open(gWrittenMultiplicationWindow);
    EXPECT_EQ(form.Caption(), QStringLiteral("Written multiplication"));
    // The lengths are read straight after opening, so this is the window's starting choice: four
    // digits for the first factor and three for the second.
    EXPECT_EQ(IntToStr(form.FirstFactor).size(), 4);
    EXPECT_EQ(IntToStr(form.SecondFactor).size(), 3);
    test::Trigger(form, "BeispielSelbstdefiniertmitLsung1");
    EXPECT_EQ(form.Label21->Caption(), QStringLiteral("5689 * 1211 = 6889379"));
    EXPECT_TRUE(form.RadioButton8->Checked());
    // Cell 45 holds the units of the sum only below four partial products, which fits the four
    // digits of 1211.
    EXPECT_TRUE(form.Cell(45)->Visible());
    test::Trigger(form, "BeispielZuflligmitLsung1");
    EXPECT_TRUE(form.RadioButton1->Checked());
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("Successfully solved !"));
    EXPECT_EQ(form.Label21->Caption(), IntToStr(form.FirstFactor) + " * " + IntToStr(form.SecondFactor) + " = " +
                                           IntToStr(static_cast<std::int64_t>(form.FirstFactor) * form.SecondFactor));
}

}  // namespace
}  // namespace kv
