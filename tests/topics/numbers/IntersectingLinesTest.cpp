// The completion of a missing length of the intersecting-lines figure, and
// its window driven from the main menu. Expected values by hand: the sums
// and differences of the given lengths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "../../app/MainWindowFixture.h"
#include "core/forms/NumberFieldText.h"
#include "platform/ui/Controls.h"
#include "support/ModalScript.h"
#include "support/TestHooks.h"
#include "topics/numbers/IntersectingLines.h"
#include "topics/numbers/InterceptTheoremWindow.h"

namespace kv {
namespace {

// Checks the step that completes a third length from two given ones, first by calling
// CompleteSegment with an array of lengths, then through the window that a menu item opens. The
// table test fills two slots of a zeroed array and compares outcome, segment and value. The window
// tests hand a script to Run, which opens the modal form, plays the script and closes the form
// again. Inside a script, Type fills edits, and Value and Filled read them back. Edits keep their
// contents between steps, so a script clears them before it types a new pair.
struct Given {
    IntersectingSegment segment;
    double value;
};

TEST(IntersectingLines, CompletesOneLengthFromTwoOnTheSameLine) {
    // A row gives two lengths, the expected outcome, the segment that is filled in and its value.
    // In the NoRule rows the segment kSA1 and the 0 are only fillers. The upper limit is tested
    // from both sides: 99999.998 + 0.001 = 99999.999 is still a result, while 99999.999 + 0.001 =
    // 100000 is TooLarge.
    const struct {
        Given a, b;
        SegmentOutcome outcome;
        IntersectingSegment segment;
        double value;
    } cases[] = {
        {{kSB1, 2}, {kSB2, 3}, SegmentOutcome::Result, kB1B2, 1},
        {{kSA1, 1}, {kSA2, 5}, SegmentOutcome::Result, kA1A2, 4},
        {{kSC1, 2}, {kC1C2, 3}, SegmentOutcome::Result, kSC2, 5},
        {{kSA1, 1.5}, {kA1A2, 2.25}, SegmentOutcome::Result, kSA2, 3.75},
        {{kSB1, 4}, {kB1B2, 0.5}, SegmentOutcome::Result, kSB2, 4.5},
        {{kSC1, 2}, {kSC2, 7.125}, SegmentOutcome::Result, kC1C2, 5.125},
        {{kA1B1, 1.5}, {kA1C1, 4.25}, SegmentOutcome::Result, kB1C1, 2.75},
        {{kA1B1, 1.5}, {kB1C1, 4.25}, SegmentOutcome::Result, kA1C1, 5.75},
        {{kA2B2, 1.2}, {kA2C2, 3.4}, SegmentOutcome::Result, kB2C2, 2.2},
        {{kA2B2, 1.2}, {kB2C2, 3.4}, SegmentOutcome::Result, kA2C2, 4.6},
        // a difference of lengths with three decimals is exact to three decimals
        {{kSA1, 2}, {kSA2, 2.001}, SegmentOutcome::Result, kA1A2, 0.001},
        {{kSA1, 5}, {kSA2, 3}, SegmentOutcome::NotPositive, kA1A2, 0},
        {{kSB1, 3}, {kSB2, 3}, SegmentOutcome::NotPositive, kB1B2, 0},
        {{kSA1, 2}, {kSB1, 3}, SegmentOutcome::NoRule, kSA1, 0},
        {{kSA2, 2}, {kA1A2, 3}, SegmentOutcome::NoRule, kSA1, 0},
        {{kB1B2, 2}, {kC1C2, 3}, SegmentOutcome::NoRule, kSA1, 0},
        {{kSA1, 0}, {kSA2, 4}, SegmentOutcome::NoRule, kSA1, 0},
        {{kSA1, 99999.999}, {kA1A2, 0.001}, SegmentOutcome::TooLarge, kSA2, 0},
        {{kSA1, 99999.998}, {kA1A2, 0.001}, SegmentOutcome::Result, kSA2, 99999.999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.a.segment) << " " << c.a.value << ", " << int(c.b.segment) << " "
                                        << c.b.value);
        // Zero stands for "not given", so the braces that zero the array matter: exactly the two
        // slots set below count as input. That is also why the row with kSA1 = 0 and kSA2 = 4 ends
        // in NoRule, as only one length is left.
        std::array<double, kSegmentCount> values{};
        values[c.a.segment] = c.a.value;
        values[c.b.segment] = c.b.value;
        const SegmentCompletion completion = CompleteSegment(values);
        EXPECT_EQ(completion.Outcome, c.outcome);
        // Without a rule there is no segment to name, so the filler in the table must not be
        // compared.
        if (c.outcome == SegmentOutcome::NoRule) continue;
        EXPECT_EQ(completion.Segment, c.segment);
        // NotPositive and TooLarge still name the segment that would have been filled, which was
        // checked above, but their value is left unchecked.
        if (c.outcome == SegmentOutcome::Result) {
            // The comparison allows only 4 units in the last place. A bare 2.001 - 2 in doubles is
            // off by about 1e-13, far more than that near 0.001, so this row passes only if the
            // difference is rounded to its decimals.
            EXPECT_DOUBLE_EQ(completion.Value, c.value);
        }
    }
}

class IntersectingLinesWindow : public test::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Start(false);
    }
    // The script has to be registered before the menu item is triggered, because the form is shown
    // and closed within that trigger: the line after it already reads the list of shown forms.
    // Capturing the script by reference is fine for the same reason.
    void Run(const std::function<void(InterceptTheoremWindow&)>& script) {
        test::ModalScript modal;
        modal.Expect(QStringLiteral("Form95"), [&](Form& form) {
            // The cast is unchecked and relies on the name "Form95" belonging to this window
            // class.
            auto& window = static_cast<InterceptTheoremWindow&>(form);
            QApplication::setActiveWindow(&window);
            QCoreApplication::processEvents();
            form.Repaint();
            script(window);
            // Escape ends the modal form after the script, even when an ASSERT has left the script
            // early, since that returns from the script's lambda only.
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        test::Trigger(*gMainWindow, "M_Strahlensatz");
        // Comparing the whole list also fails when the form opens twice or another modal form
        // appears.
        EXPECT_EQ(modal.Shown(), std::vector<QString>{QStringLiteral("Form95")});
        // The window is deleted with a delay, so pending deletions must run before the global
        // pointer can be expected to be null.
        test::ProcessDeferredDeletes();
        EXPECT_EQ(gInterceptTheoremWindow, nullptr);
    }
    // Types into an edit as a user does: entering gives the mask, leaving aligns.
    static void Type(InterceptTheoremWindow& form, IntersectingSegment segment, const QString& text) {
        MaskEdit* edit = form.Edit(segment);
        form.SegmentEditEnter(edit);
        edit->SetText(text);
        form.SegmentEditExit(edit);
    }
    // Blanks are stripped because the edit pads its text for alignment; the tests can then compare
    // plain numbers such as "2.000".
    static QString Value(InterceptTheoremWindow& form, IntersectingSegment segment) { return StripBlanks(form.Edit(segment)->Text()); }
    static int Filled(InterceptTheoremWindow& form) {
        int n = 0;
        // Counts the raw text without stripping it, so an unused edit must be really empty and not
        // merely hold blanks.
        for (MaskEdit* edit : form.Edits) n += edit->Text().isEmpty() ? 0 : 1;
        return n;
    }
};

TEST_F(IntersectingLinesWindow, ExamplesAndCalculate) {
    QString status;
    Run([&](InterceptTheoremWindow& form) {
        status = Panel(1);
        EXPECT_EQ(form.Caption(), QStringLiteral("Theorem of intersecting lines"));
        EXPECT_EQ(Filled(form), 0);
        test::Trigger(form, "Beispiell11");
        EXPECT_EQ(Value(form, kSB1), QStringLiteral("2.000"));
        EXPECT_EQ(Value(form, kSB2), QStringLiteral("3.000"));
        EXPECT_EQ(Value(form, kB1B2), QStringLiteral("1.000"));
        EXPECT_EQ(Filled(form), 3);
        // The count stays at 3 after the second example, which shows that the three lengths of the
        // first one were removed and not just added to.
        test::Trigger(form, "Beispiel21");
        EXPECT_EQ(Value(form, kSA1), QStringLiteral("1.000"));
        EXPECT_EQ(Value(form, kSA2), QStringLiteral("5.000"));
        EXPECT_EQ(Value(form, kA1A2), QStringLiteral("4.000"));
        EXPECT_EQ(Filled(form), 3);
        test::Snapshot(form, QStringLiteral("example-2"));

        test::Click(form, "Btn_Loeschen");
        EXPECT_EQ(Filled(form), 0);
        Type(form, kSC1, QStringLiteral("2"));
        Type(form, kC1C2, QStringLiteral("3"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(Value(form, kSC2), QStringLiteral("5.000"));

        // The last calculation left three filled edits. Without clearing, two more lengths would
        // make five, and the calculation accepts exactly two.
        test::Click(form, "Btn_Loeschen");
        Type(form, kSA1, QStringLiteral("2"));
        Type(form, kSA2, QStringLiteral("2.001"));
        test::Click(form, "Btn_Berechnen");
        EXPECT_EQ(Value(form, kA1A2), QStringLiteral("0.001"));
    });
    EXPECT_EQ(status, QStringLiteral(" Theorem on intersecting lines"));
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(IntersectingLinesWindow, RefusedInput) {
    // Message 101 comes in two kinds: Information when a rule applies but the difference is not
    // positive (3 - 5), Error when no rule fits the input, which includes an empty form. The sum
    // 99999.999 + 1 exceeds the largest length and gives 81.
    const struct {
        std::vector<std::pair<IntersectingSegment, const char*>> typed;
        int message;
        MsgDlgType type;
    } cases[] = {
        {{{kSA1, "5"}, {kSA2, "3"}}, 101, MsgDlgType::Information},
        {{{kSA1, "2"}, {kSB1, "3"}}, 101, MsgDlgType::Error},
        {{{kSA2, "2"}, {kA1A2, "3"}}, 101, MsgDlgType::Error},
        {{{kSA1, "2"}, {kSA2, "4"}, {kB1C1, "1"}}, 95, MsgDlgType::Information},
        {{{kSA1, "0"}, {kSA2, "4"}}, 101, MsgDlgType::Error},   // a zero is no value
        {{{kSA1, "99999.999"}, {kA1A2, "1"}}, 81, MsgDlgType::Error},
        {{}, 101, MsgDlgType::Error},
    };
    Run([&](InterceptTheoremWindow& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.message);
            test::Click(form, "Btn_Loeschen");
            for (const auto& [segment, text] : c.typed) Type(form, segment, QString::fromLatin1(text));
            // Recorded after typing, because leaving an edit realigns its text and the comparison
            // below is on the raw text.
            std::vector<QString> before;
            for (MaskEdit* edit : form.Edits) before.push_back(edit->Text());
            const std::size_t shown = boxes.Shown().size();
            test::Click(form, "Btn_Berechnen");
            // Stops here if no new box came up; otherwise back() would read the box of the
            // previous case, or an empty list in the first one.
            ASSERT_EQ(boxes.Shown().size(), shown + 1);
            const MessageBoxRequest& box = boxes.Shown().back();
            EXPECT_EQ(box.CatalogueIndex, c.message);
            EXPECT_EQ(box.Type, c.type);
            if (c.message == 95) {
                EXPECT_EQ(box.Text.trimmed(), QStringLiteral("Exactly 2 values are necessary for the computation !"));
            }
            // A refused calculation must leave the edits as they were, including the one it would
            // have filled.
            for (int i = 0; i < kSegmentCount; ++i) EXPECT_EQ(form.Edits[i]->Text(), before[i]) << i;
        }
    });
}

}  // namespace
}  // namespace kv
