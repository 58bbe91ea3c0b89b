// The combinatorial analysis window from the main menu: its four examples,
// the defaults of empty inputs, the refusals and their messages, Delete by
// the chosen group, and the edits that choose their group.
#include <gtest/gtest.h>

#include <QApplication>

#include "MenuWindowFixture.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"
#include "topics/stochastics/CombinatoricsWindow.h"

// Opens the window through its main menu item, drives its radio buttons, edits, menu items and
// buttons, and compares captions, field texts, message boxes and keyboard focus with fixed
// expectations. InWindow wraps each visit, so a test body works on a live window and a later visit
// starts afresh. Upper and Lower choose a group, fill its fields and press the calculate button
// that both groups share, so the chosen radio button decides what is counted. PrintTo stands in
// the global namespace, where gtest's lookup for a QString finds it, and makes failed comparisons
// readable.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

// The order is n!, variation without and with repetition, combination without and with repetition,
// and the expected lists must keep it. For n = 5 and k = 3 that is 120, 5!/2! = 60, 5^3 = 125, 10
// and 7!/(3! 4!) = 35.
QStringList UpperResults(const CombinatoricsWindow& w) {
    return {w.Lbl_Fak->Caption(), w.Lbl_Var_Ohne->Caption(), w.Lbl_Var_Mit->Caption(), w.Lbl_Kom_Ohne->Caption(),
            w.Lbl_Kom_Mit->Caption()};
}

class CombinatorialAnalysisWindow : public test::MenuWindowTest {
protected:
    // The static_cast is unchecked, so the menu item and form name must lead to a
    // CombinatoricsWindow. The reference is meant for the duration of steps: after WithWindow
    // returns, the global pointer must be null again.
    void InWindow(const std::function<void(CombinatoricsWindow&)>& steps) {
        EXPECT_TRUE(WithWindow("M_Kombinatorik", QStringLiteral("Form92"),
                               [&](Form& f) { steps(static_cast<CombinatoricsWindow&>(f)); }));
        EXPECT_EQ(gCombinatoricsWindow, nullptr);
    }
    static void Upper(CombinatoricsWindow& w, const char* n, const char* k) {
        w.Rb_Oben->SetChecked(true);
        w.Ed_N_Oben->SetText(QString::fromLatin1(n));
        w.Ed_K->SetText(QString::fromLatin1(k));
        test::Click(w, "Btn_Berechnen");
    }
    // Setting the radio button first directs the shared click to this group. The texts go in as
    // given, malformed lists included, so the refusals can be tested through the same helper.
    static void Lower(CombinatoricsWindow& w, const char* n, const char* groups) {
        w.Rb_Unten->SetChecked(true);
        w.Ed_N_Unten->SetText(QString::fromLatin1(n));
        w.Ed_Gruppen->SetText(QString::fromLatin1(groups));
        test::Click(w, "Btn_Berechnen");
    }
};

TEST_F(CombinatorialAnalysisWindow, ExamplesShowTheirCounts) {
    InWindow([&](CombinatoricsWindow& w) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Combinatorial analysis"));
        EXPECT_EQ(Panel(1), QStringLiteral(" Combinatorial analysis"));
        // A fresh window: the upper group chosen, nothing entered or counted.
        EXPECT_TRUE(w.Rb_Oben->Checked());
        // Five empty captions, one per count; a null QString compares equal to an empty one.
        EXPECT_EQ(UpperResults(w), QStringList(5, QString()));
        EXPECT_TRUE(w.Ed_Gruppen->Text().isEmpty());

        test::Trigger(w, "Beispiell11");
        EXPECT_EQ(UpperResults(w), (QStringList{"120", "60", "125", "10", "35"}));
        test::Trigger(w, "Beispiel21");
        EXPECT_EQ(Trim(w.Ed_N_Oben->Text()), QStringLiteral("8"));
        EXPECT_EQ(UpperResults(w), (QStringList{"40320", "6720", "32768", "56", "792"}));
        test::Trigger(w, "Beispiel31");
        EXPECT_TRUE(w.Rb_Unten->Checked());
        // 8! / (2! 3! 4!) = 40320 / 288 = 140. The group sizes add up to 9, more than n, and the
        // count is still given because the quotient is whole.
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("140"));
        test::Trigger(w, "Beispiel2PermutationmitWiederholung1");
        EXPECT_EQ(w.Ed_Gruppen->Text(), QStringLiteral("10;2"));
        // 15! / (10! 2!) = 360360 / 2 = 180180.
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("180180"));
        // The upper group's counts stay while the lower one is worked.
        EXPECT_EQ(w.Lbl_Fak->Caption(), QStringLiteral("40320"));
        test::Snapshot(w, QStringLiteral("combinatorics"));
    });
    // Checked after the window has closed, so a box raised by any of the four examples or by
    // closing would show up here.
    EXPECT_TRUE(boxes.Shown().empty());
    // A second opening starts from the defaults again.
    InWindow([&](CombinatoricsWindow& w) { EXPECT_EQ(UpperResults(w), QStringList(5, QString())); });
}

TEST_F(CombinatorialAnalysisWindow, EmptyInputsTakeTheirDefaults) {
    // The separator holds until the end of the test and is set before the window opens, so each
    // count below is formatted with a comma.
    test::ScopedDecimalSeparator comma(u',');
    InWindow([&](CombinatoricsWindow& w) {
        Upper(w, "", "");
        EXPECT_EQ(Trim(w.Ed_N_Oben->Text()), QStringLiteral("1"));
        EXPECT_EQ(Trim(w.Ed_K->Text()), QStringLiteral("0"));
        // With n = 1 and k = 0 each formula gives 1; the last one is (1 + 0 - 1)! / (0! 0!) = 0! =
        // 1.
        EXPECT_EQ(UpperResults(w), QStringList(5, QStringLiteral("1")));
        // An empty group list reads "0", which leaves n!.
        Lower(w, "5", "");
        EXPECT_EQ(w.Ed_Gruppen->Text(), QStringLiteral("0"));
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("120"));
        Lower(w, "", "");
        EXPECT_EQ(Trim(w.Ed_N_Unten->Text()), QStringLiteral("0"));
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("1"));
        // With the decimal comma the count is still cut at its separator.
        Lower(w, "8", "2;;3");
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("3360"));
        Lower(w, "20", "1");
        // The lower group keeps seven significant digits of 20! = 2432902008176640000, while the
        // upper group's n! below keeps fifteen. The two expectations differ for the same number on
        // purpose.
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("2,432902E18"));
        Upper(w, "20", "2");
        EXPECT_EQ(w.Lbl_Fak->Caption(), QStringLiteral("2,43290200817664E18"));
        Lower(w, "4", "5");
        // 4! / 5! = 0.2 is no whole count. That is reported in the caption itself, which is why no
        // message box is expected at the end.
        EXPECT_EQ(w.Lbl_Per_Unten->Caption(), QStringLiteral("not definable"));
    });
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(CombinatorialAnalysisWindow, RefusalsShowTheirMessages) {
    InWindow([&](CombinatoricsWindow& w) {
        // Fills all five counts first, so the empty captions after the refusal prove that old
        // results are cleared.
        test::Trigger(w, "Beispiell11");
        Upper(w, "3", "5");
        // The later checks need Messages() to give just what arrived since its previous call,
        // whereas boxes.Shown() still holds the last box for its text.
        EXPECT_EQ(Messages(), std::vector<int>{kMsgArrangementNoResult});
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("\rNo result !"));
        // Even 3^5 = 243, which could be counted with k above n, stays empty: a refusal covers the
        // whole group.
        EXPECT_EQ(UpperResults(w), QStringList(5, QString()));
        // The inputs stay as typed.
        EXPECT_EQ(Trim(w.Ed_K->Text()), QStringLiteral("5"));

        // Beyond the extended range every count says so, without a message.
        Upper(w, "999", "999");
        // (999 + 999 - 1)! = 1997! is out of range. 999! alone would fit, but one overflowing
        // factorial marks all five counts.
        EXPECT_EQ(UpperResults(w), QStringList(5, QStringLiteral("Values too high for calculation")));
        EXPECT_TRUE(Messages().empty());

        test::Trigger(w, "Beispiel31");
        Lower(w, "8", ";2;3");
        EXPECT_EQ(Messages(), std::vector<int>{kMsgGroupListFormat});
        // A leading semicolon has its own text. The message number is the same as for the failures
        // below, so the text is what tells the two cases apart.
        EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("\rError in input format  !"));
        EXPECT_TRUE(w.Lbl_Per_Unten->Caption().isEmpty());
        EXPECT_EQ(w.Ed_Gruppen->Text(), QStringLiteral(";2;3"));

        // One list fails because x is no integer, the other because the product of the groups
        // overflows: 999! is about 4E2564, so two of them multiplied already pass the extended
        // range.
        for (const char* groups : {"2;x", "999;999;999"}) {
            SCOPED_TRACE(groups);
            // Puts 140 back into the caption on each round; otherwise the empty check below would
            // pass on what the previous refusal left.
            test::Trigger(w, "Beispiel31");
            Lower(w, "8", groups);
            EXPECT_EQ(Messages(), std::vector<int>{kMsgGroupListFormat});
            EXPECT_EQ(boxes.Shown().back().Text, QStringLiteral("\rError in input format or overflow !"));
            EXPECT_TRUE(w.Lbl_Per_Unten->Caption().isEmpty());
        }
    });
}

TEST_F(CombinatorialAnalysisWindow, DeleteEmptiesTheChosenGroup) {
    InWindow([&](CombinatoricsWindow& w) {
        // Both groups get results, and the order matters: the second example leaves the lower
        // group chosen, which the first Delete relies on.
        test::Trigger(w, "Beispiell11");
        test::Trigger(w, "Beispiel31");
        // The lower group is chosen: only it is emptied.
        test::Click(w, "Btn_Loeschen");
        EXPECT_TRUE(w.Lbl_Per_Unten->Caption().isEmpty());
        EXPECT_TRUE(Trim(w.Ed_N_Unten->Text()).isEmpty());
        EXPECT_TRUE(w.Ed_Gruppen->Text().isEmpty());
        EXPECT_EQ(w.Lbl_Fak->Caption(), QStringLiteral("120"));
        // Changing the group by its radio button is enough to turn the same Delete button on the
        // upper fields.
        w.Rb_Oben->SetChecked(true);
        test::Click(w, "Btn_Loeschen");
        EXPECT_EQ(UpperResults(w), QStringList(5, QString()));
        EXPECT_TRUE(Trim(w.Ed_N_Oben->Text()).isEmpty());
        EXPECT_TRUE(Trim(w.Ed_K->Text()).isEmpty());
    });
}

TEST_F(CombinatorialAnalysisWindow, EditsChooseTheirGroupAndEnterRunsRoundIt) {
    InWindow([&](CombinatoricsWindow& w) {
        // A new window starts with the upper group, so this click has to change the choice, and
        // the next one has to change it back.
        QTest::mouseClick(w.Ed_Gruppen, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Unten->Checked());
        QTest::mouseClick(w.Ed_K, Qt::LeftButton);
        EXPECT_TRUE(w.Rb_Oben->Checked());
        // Enter in the upper group: n, k and back to n.
        w.Ed_N_Oben->setFocus();
        QTest::keyClick(w.Ed_N_Oben, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_K);
        QTest::keyClick(w.Ed_K, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_N_Oben);
        // Entering the lower n chooses its group; Enter goes round n and the groups.
        w.Ed_N_Unten->setFocus();
        // Focus alone, without a mouse click, must move the choice away from the upper group.
        EXPECT_TRUE(w.Rb_Unten->Checked());
        QTest::keyClick(w.Ed_N_Unten, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_Gruppen);
        QTest::keyClick(w.Ed_Gruppen, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), w.Ed_N_Unten);
    });
}

}  // namespace
}  // namespace kv
