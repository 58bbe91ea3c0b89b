// The written division window: quotient digits taken from the left, one at
// a time, the solution panel, Result, the refusal of a too large divisor.
#include <gtest/gtest.h>

#include "TrainerFixture.h"
#include "platform/base/NumberText.h"
#include "topics/trainers/WrittenDivisionWindow.h"

namespace kv {
namespace {

// Plays the written division window as a user would, typing in a task and then entering the
// quotient from its leading digit, unlike the addition window, which starts at the units. Labels,
// cells and the entered digits show what was accepted, and the pixels of the solution bitmap show
// how far the rows are drawn. A divisor above the dividend must bring a message and leave the
// earlier task standing.
class WrittenDivisionWindowTest : public test::TrainerTest {
protected:
    void TearDown() override {
        // Frees a window the test left open while the message catalogue and the program folder
        // still exist.
        if (gWrittenDivisionWindow) gWrittenDivisionWindow->Free();
        TrainerTest::TearDown();
    }
    // RadioButton4 switches to self-defined numbers in this window. Both edits are filled before
    // BitBtn1 takes them over, so the pair is checked as a whole.
    static void UseNumbers(WrittenDivisionWindow& form, const char* a, const char* b) {
        test::Click(form, "RadioButton4");
        test::Click(form, "Ed_Wert1");   // the widest mask on both edits
        test::SetText(form, "Ed_Wert1", QString::fromLatin1(a));
        test::SetText(form, "Ed_Wert2", QString::fromLatin1(b));
        test::Click(form, "BitBtn1");
    }
    // Reads the cells from the leading digit on: "8822..." is a solved four-digit quotient, and
    // "_......" a fresh task with one open cell.
    static QString CellTexts(const WrittenDivisionWindow& form) {
        QString s;
        for (Edit* cell : form.Cells)
            s += cell->Visible() ? (cell->Text().isEmpty() ? QStringLiteral("_") : cell->Text()) : QStringLiteral(".");
        return s;
    }
};

TEST_F(WrittenDivisionWindowTest, TakesExactlyTheNextQuotientDigit) {
    struct Exercise {
        const char* dividend;
        const char* divisor;
        const char* quotient;   // by hand
        const char* remainder;
    };
    // The quotients range from one digit to six; 2010 has zeros that must be entered like other
    // digits, and 48 : 48 and 999999 : 7 leave no remainder.
    const Exercise exercises[] = {{"573491", "65", "8822", "61"}, {"5689", "1211", "4", "845"},
                                  {"6030", "3", "2010", "0"},     {"48", "48", "1", "0"},
                                  {"999999", "7", "142857", "0"}};
    for (const Exercise& e : exercises) {
        SCOPED_TRACE(testing::Message() << e.dividend << " : " << e.divisor);
        WrittenDivisionWindow& form = Open(gWrittenDivisionWindow);
        UseNumbers(form, e.dividend, e.divisor);
        EXPECT_EQ(form.Label18->Caption(),
                  QString::fromLatin1(e.dividend) + " : " + QString::fromLatin1(e.divisor) + " = ");
        const QString quotient = QString::fromLatin1(e.quotient);
        for (int k = 0; k < quotient.size(); ++k) {
            // Index k runs from the left without turning round: for 8822 the digits asked for are
            // 8, 8, 2, 2.
            const int right = quotient.at(k).digitValue();
            for (int d = 0; d <= 9; ++d) {
                if (d == right) continue;
                const QString before = CellTexts(form);
                Pad(form, d);
                EXPECT_EQ(CellTexts(form), before) << "wrong digit " << d << " in column " << k + 1;
            }
            EXPECT_TRUE(form.Label7->Caption().isEmpty());
            Pad(form, right);
            EXPECT_EQ(form.Cells[static_cast<std::size_t>(k)]->Text(), QString::number(right));
            // EnteredDigits must grow by just the accepted digit; the wrong ones tried before it
            // leave no trace.
            EXPECT_EQ(form.EnteredDigits, quotient.left(k + 1));
        }
        for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(form.Cells[k]->Visible(), static_cast<int>(k) < quotient.size());
        EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !"));
        EXPECT_EQ(form.Label20->Caption(), QString::fromLatin1(e.dividend) + " : " + QString::fromLatin1(e.divisor) +
                                               " = " + quotient + "  Remainder " + QString::fromLatin1(e.remainder));
        EXPECT_EQ(form.Lbl_Rest->Caption(), QStringLiteral("Rem. ") + QString::fromLatin1(e.remainder));
        form.Close();
        test::ProcessDeferredDeletes();
        // The next exercise needs a new window, so the test stops if the old one has not gone.
        ASSERT_EQ(gWrittenDivisionWindow, nullptr);
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WrittenDivisionWindowTest, ResultSolvesAndDrawsEveryStep) {
    WrittenDivisionWindow& form = Open(gWrittenDivisionWindow);
    UseNumbers(form, "573491", "65");
    // One quotient digit brings two rows, -520 and 534, which is what the pixel checks below rely
    // on.
    Pad(form, 8);
    test::Snapshot(form, QStringLiteral("first-digit"));
    // the panel shows the header and the first two rows in black
    const QImage& picture = form.SolutionBitmap->Image();
    // Looks for a purely black pixel between top and bottom, with bottom itself left out; other
    // shades do not count as ink.
    auto inkInRows = [&picture](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == qRgb(0, 0, 0)) return true;
        return false;
    };
    EXPECT_TRUE(inkInRows(0, 14));     // header
    EXPECT_TRUE(inkInRows(20, 56));    // rows 1 and 2
    // The rows lie about 20 pixels apart, so from 60 on the third and later rows would begin, and
    // they belong to digits not yet entered.
    EXPECT_FALSE(inkInRows(60, 180));  // nothing below yet
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(CellTexts(form), QStringLiteral("8822..."));
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("573491 : 65 = 8822  Remainder 61"));
    EXPECT_EQ(form.Lbl_Rest->Caption(), QStringLiteral("Rem. 61"));
    // The image is fetched anew after Result, so the check does not rest on the reference taken
    // before the redraw.
    const QImage& full = form.SolutionBitmap->Image();
    bool row8 = false;
    // Row 8 starts near 8 * 20 = 160 and holds the final remainder 61, so ink there means that the
    // drawing reached the last step.
    for (int y = 160; y < 176; ++y)
        for (int x = 0; x < full.width(); ++x) row8 = row8 || full.pixel(x, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(row8);
    test::Snapshot(form, QStringLiteral("solved"));
}

TEST_F(WrittenDivisionWindowTest, RefusesADivisorAboveTheDividend) {
    WrittenDivisionWindow& form = Open(gWrittenDivisionWindow);
    // A valid task goes first, so the refusal of 12 : 345 has a header and a quotient (5689 : 1211
    // = 4) to leave in place.
    UseNumbers(form, "5689", "1211");
    UseNumbers(form, "12", "345");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].CatalogueIndex, 241);
    EXPECT_EQ(form.Label18->Caption(), QStringLiteral("5689 : 1211 = "));
    EXPECT_EQ(form.Quotient, 4);
    // Result refuses as well: the same message appears again and the single open cell stays empty.
    test::Click(form, "bsSkinButton1");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].CatalogueIndex, 241);
    EXPECT_EQ(CellTexts(form), QStringLiteral("_......"));
}

TEST_F(WrittenDivisionWindowTest, RandomTasksAndExamples) {
    test::FixedDice dice(8);
    WrittenDivisionWindow& form = Open(gWrittenDivisionWindow);
    EXPECT_EQ(form.Caption(), QStringLiteral("Written division"));
    test::Click(form, "RadioButton2");   // "5-digit": below 10 000
    EXPECT_LT(form.Dividend, 10000);
    EXPECT_LT(form.Divisor, form.Dividend);
    EXPECT_GE(form.Divisor, 1);
    test::Click(form, "RadioButton10");
    test::Click(form, "RadioButton8");
    EXPECT_LT(form.Divisor, 10000);
    test::Click(form, "bsSkinButton1");
    EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Successfully solved !"));
    // The task is random, so the expected text is built from the form's own numbers.
    EXPECT_EQ(form.Label20->Caption(), DivisionEquation(form.Task()));
    // a new task starts again with only the first cell
    test::Click(form, "BitBtn1");
    EXPECT_EQ(CellTexts(form), QStringLiteral("_......"));
    test::Trigger(form, "BeispielSelbstdefiniertmitLsung1");
    EXPECT_EQ(form.Label20->Caption(), QStringLiteral("5689 : 1211 = 4  Remainder 845"));
    EXPECT_EQ(form.Lbl_Rest->Caption(), QStringLiteral("Rem. 845"));
    test::Trigger(form, "Beispiel11");
    // The example also sets the radio buttons, which replaces the lengths clicked earlier; the
    // divisor is then below 100.
    EXPECT_TRUE(form.RadioButton9->Checked());
    EXPECT_TRUE(form.RadioButton6->Checked());
    EXPECT_TRUE(form.RadioButton1->Checked());
    EXPECT_LT(form.Divisor, 100);
    test::Trigger(form, "Hilfe1");
    ASSERT_EQ(HelpRequests().size(), 1u);
    EXPECT_EQ(HelpRequests()[0].Context, 30085);
}

}  // namespace
}  // namespace kv
