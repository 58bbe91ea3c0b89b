// The conditional probability window from the main menu: the sums and the
// twelve probabilities of its examples in both lists, with either decimal
// separator, the empty counts, the zero sums and a count that is no number.
#include <gtest/gtest.h>

#include "MenuWindowFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"
#include "topics/stochastics/ConditionalProbabilityWindow.h"

// Drives the window through its menu item, its example items and its button, then reads back the
// captions of the five sum labels and the rows of the two list boxes. Each test hands its steps to
// InWindow, which opens the window, runs them and then checks that the global window pointer is
// null again. Sums and Lines turn controls into string lists, so whole results are compared at
// once, with five empty strings standing for cleared sums.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

QStringList Lines(ListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->Items().Count(); ++i) lines << list->Items()[i];
    return lines;
}

// Row B, row ~B, column A, column ~A and the total, as the labels show them.
QStringList Sums(const ConditionalProbabilityWindow& w) {
    // The first two and the next two each add up to the fifth: 14 + 38 = 25 + 27 = 52 in the first
    // example.
    return {w.Lbl_5->Caption(), w.Lbl_4->Caption(), w.Lbl_1->Caption(), w.Lbl_2->Caption(), w.Lbl_3->Caption()};
}

class ConditionalProbabilityWindowTest : public test::MenuWindowTest {
protected:
    // A failing ASSERT inside steps leaves only that lambda, so the check of the global pointer
    // below still runs. The cast relies on the menu item opening exactly this window type.
    void InWindow(const std::function<void(ConditionalProbabilityWindow&)>& steps) {
        EXPECT_TRUE(WithWindow("M_BedingtWahrsch", QStringLiteral("Form227"),
                               [&](Form& f) { steps(static_cast<ConditionalProbabilityWindow&>(f)); }));
        EXPECT_EQ(gConditionalProbabilityWindow, nullptr);
    }
    // The first two counts form row B and the last two row ~B; the click then computes from all
    // four.
    static void Enter(ConditionalProbabilityWindow& w, std::array<const char*, 4> counts) {
        MaskEdit* edits[] = {w.Ed_1, w.Ed_2, w.Ed_3, w.Ed_4};
        for (std::size_t i = 0; i < 4; ++i) edits[i]->SetText(QString::fromLatin1(counts[i]));
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(ConditionalProbabilityWindowTest, ExampleOneListsTheTwelveProbabilities) {
    InWindow([&](ConditionalProbabilityWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Conditional probability"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Conditional probability"));
        EXPECT_EQ(Sums(w), QStringList(5, QString()));
        EXPECT_FALSE(w.ListBox2->Visible());
        test::Trigger(w, "Beispiel11");
        EXPECT_EQ(Sums(w), (QStringList{"14", "38", "25", "27", "52"}));
        // Each value divides a cell or a sum by a sum: P(A) = 25/52 = 0.48077, and P(A|B) = 10/14
        // = 0.71429. P(B|A) = 10/25 shows as 0.4 because trailing zeros are dropped.
        const QStringList shown = {
            "P(A) =              0.48077", "P(~A) =            0.51923", "P(B) =              0.26923",
            "P(~B) =            0.73077",  "P(A|B) =           0.71429", "P(~A|B) =         0.28571",
            "P(A|~B) =         0.39474",   "P(~A|~B) =       0.60526",   "P(B|A) =           0.4",
            "P(~B|A) =         0.6",       "P(B|~A) =         0.14815",  "P(~B|~A) =       0.85185"};
        EXPECT_EQ(Lines(w.ListBox1), shown);
        // The hidden list carries the same rows with a tab in place of the padding blanks.
        const QStringList printed = Lines(w.ListBox2);
        ASSERT_EQ(printed.size(), 12);
        EXPECT_EQ(printed[0], QStringLiteral("P(A) =\t0.48077"));
        EXPECT_EQ(printed[8], QStringLiteral("P(B|A) =\t0.4"));
        EXPECT_EQ(w.ListBox2->TabWidth(), 100);
        test::Snapshot(w, QStringLiteral("conditional-probability"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ConditionalProbabilityWindowTest, ExampleTwoWithTheDecimalComma) {
    test::ScopedDecimalSeparator comma(u',');
    InWindow([&](ConditionalProbabilityWindow& w) {
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(Sums(w), (QStringList{"47", "82", "38", "91", "129"}));
        const QStringList shown = Lines(w.ListBox1);
        ASSERT_EQ(shown.size(), 12);
        EXPECT_EQ(shown[0], QStringLiteral("P(A) =              0,29457"));
        // 77 of the 91 in column ~A lie in row ~B, and 77/91 = 0.84615.
        EXPECT_EQ(shown[11], QStringLiteral("P(~B|~A) =       0,84615"));
        EXPECT_EQ(Lines(w.ListBox2).last(), QStringLiteral("P(~B|~A) =\t0,84615"));
    });
}

TEST_F(ConditionalProbabilityWindowTest, ZeroSumsLeaveNoProbabilities) {
    InWindow([&](ConditionalProbabilityWindow& w) {
        // Every count empty: each edit shows 0 and nothing can be divided.
        test::Trigger(w, "Beispiel11");
        // The example has just filled sums and lists, so the empty ones below show that the failed
        // computation cleared them.
        Enter(w, {"", "", "", ""});
        EXPECT_EQ(Messages(), std::vector<int>{kMsgConditionalNoResult});
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("\rNo result !"));
        for (MaskEdit* edit : {w.Ed_1, w.Ed_2, w.Ed_3, w.Ed_4}) EXPECT_EQ(Trim(edit->Text()), QStringLiteral("0"));
        EXPECT_EQ(Sums(w), QStringList(5, QString()));
        EXPECT_TRUE(Lines(w.ListBox1).isEmpty());
        EXPECT_TRUE(Lines(w.ListBox2).isEmpty());
        // An empty row B, though P(A) .. P(~B) would be defined.
        test::Trigger(w, "Beispiel11");
        // The total is 7, so only the conditionals on B would divide by zero; that alone withholds
        // all twelve rows.
        Enter(w, {"0", "0", "3", "4"});
        EXPECT_EQ(Messages(), std::vector<int>{kMsgConditionalNoResult});
        EXPECT_TRUE(Lines(w.ListBox1).isEmpty());
        EXPECT_TRUE(Lines(w.ListBox2).isEmpty());
        EXPECT_EQ(Sums(w), QStringList(5, QString()));
    });
}

TEST_F(ConditionalProbabilityWindowTest, ACountWithAGapIsNoNumber) {
    InWindow([&](ConditionalProbabilityWindow& w) {
        test::Trigger(w, "Beispiel11");
        // The blank sits between digits, so trimming the text cannot turn it into a number.
        w.Ed_2->SetText(QStringLiteral("1 2"));
        test::Click(w, "Btn_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].Text, QStringLiteral("'1 2' is not a valid integer value"));
        EXPECT_TRUE(Lines(w.ListBox1).isEmpty());
        EXPECT_EQ(Sums(w), QStringList(5, QString()));
    });
}

}  // namespace
}  // namespace kv
