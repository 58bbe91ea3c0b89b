// The sequences of numbers: the terms of both passes, the limit, the
// partial sum, the window's messages, its report and its legend. Expected
// values are exact sums and limits worked out by hand (fractions).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <cmath>

#include "../../reports/ReportFormFixture.h"
#include "../stochastics/StochasticsWindowFixture.h"
#include "graph2d/state/ViewMapping.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/messages/MessageCatalogue.h"
#include "platform/base/NumberText.h"
#include "graph2d/legends/LegendPainter.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/TestHooks.h"
#include "topics/numbers/SequenceLists.h"
#include "topics/numbers/SequenceTerms.h"
#include "topics/numbers/TermTableText.h"
#include "topics/numbers/NumberSequencesWindow.h"


namespace kv {
namespace {

// Checks number sequences at three levels: the calculation and its text helpers, the window with
// its messages, report and legend, and the window opened from the main menu with its graph and
// printed pages. Terms runs a formula through ComputeSequence with fixed bounds and without a stop
// callback. The window tests read the outcome from the controls and from globals such as
// SequenceIndexList and SequenceComputed. RecursiveSequenceMode selects explicit or recursive
// sequences and has to be set before the window is created.
SequenceOutcome Terms(const char* formula, bool recursive, long double startValue = 0, int max = 100) {
    SequenceInput in{.Formula = QString::fromLatin1(formula), .Recursive = recursive, .StartValue = startValue,
                     .Start = 1, .Max = max, .From = 1, .To = 100, .PartialSum = true};
    return ComputeSequence(in, {});
}

TEST(SequenceTerms, ListsTermsRunningSumsAndTheLimit) {
    // A row is index, term and running sum, separated by tabs. A null lastRow means that the last
    // row is not compared.
    struct Case {
        const char* formula;
        bool recursive;
        long double start;
        const char* firstRow;
        const char* lastRow;
        const char* limit;
    };
    const Case cases[] = {
        // sum of k/(k+1), k = 1..100, is 101 - H(101) = 95.80272...
        {"K/(K+1)", false, 0, "1\t0.5000\t0.5000", "100\t0.9901\t95.8027", "1.00"},
        {"-(2*K-1)/(K+1)", false, 0, "1\t-0.5000\t-0.5000", nullptr, "-2.00"},
        {"K", false, 0, "1\t1.0000\t1.0000", "100\t100.0000\t5050.0000", "divergent"},
        // the start value is a(1) and is not listed
        {"A(K-1)+1", true, 1, "2\t2.0000\t2.0000", "100\t100.0000\t5049.0000", "divergent"},
        // a function whose name holds an A keeps its name: 1+2, 3+3, 6+4
        {"A(K-1)+ABS(K)", true, 1, "2\t3.0000\t3.0000", nullptr, "divergent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        const SequenceOutcome out = Terms(c.formula, c.recursive, c.start);
        // front() and back() below need at least one row.
        ASSERT_FALSE(out.Rows.isEmpty());
        EXPECT_EQ(out.Rows.front(), QString::fromLatin1(c.firstRow));
        if (c.lastRow) {
            EXPECT_EQ(out.Rows.back(), QString::fromLatin1(c.lastRow));
        }
        EXPECT_EQ(out.LimitText, QString::fromLatin1(c.limit));
        // Computed is false for a divergent sequence, although its rows are listed all the same.
        EXPECT_EQ(out.Computed, QString::fromLatin1(c.limit) != QStringLiteral("divergent"));
    }
}

TEST(SequenceTerms, APreviousTermWithAnExponentIsReadAsTheNumber) {
    // a(k) = a(k-1)/10 from a(1) = 1: 0.1, 0.01, ... 1E-5 and on are written
    // with an exponent, which must not be read as the constant E.
    const SequenceOutcome out = Terms("A(K-1)/10", true, 1);
    // Values starts with a(2), so Values[i] is a(i+2): index 4 is a(6) = 0.00001, still written
    // plainly, index 5 is a(7) = 1E-6, the first with an exponent. The ASSERT covers the indices
    // used below.
    ASSERT_GE(out.Values.size(), 8);
    EXPECT_EQ(out.Values[0], QStringLiteral("0.1"));
    EXPECT_EQ(out.Values[4], QStringLiteral("0.00001"));
    EXPECT_EQ(out.Values[5], QStringLiteral("1E-6"));
    EXPECT_EQ(out.Values[6], QStringLiteral("1E-7"));
    EXPECT_EQ(out.Rows.back(), QStringLiteral("100\t0.0000\t0.1111"));
    EXPECT_EQ(out.LimitText, QStringLiteral("0.00"));
    // Put in as its text, the previous term 1E-6 would make a(8) of
    // "1E-6/10": "1E" is no number there, so the evaluator reads it as a
    // name (here the variable, X = 8) and gives 8 - 6/10 instead of 1E-7.
    ASSERT_EQ(FloatToStr(1e-6L), QStringLiteral("1E-6"));
    // EvaluateFormula is called directly here and not through ComputeSequence, so the test sets
    // this global of the evaluator itself.
    ReuseBracketCount = 0;
    const long double literal = EvaluateFormula(QStringLiteral("1E-6/10"), 0, 8);
    EXPECT_NEAR(static_cast<double>(literal), 7.4, 1e-12);
    EXPECT_EQ(StrToFloat(out.Values[6]), 1e-7L);
    // a negative previous term is one number too: (-2)^2 = 4, not -4
    const SequenceOutcome square = Terms("A(K-1)^2", true, -2, 3);
    EXPECT_EQ(square.Rows.front(), QStringLiteral("2\t4.0000\t4.0000"));
}

TEST(SequenceTerms, UndefinedTermsAreListedAndLeftOutOfTheGraph) {
    // The terms are -1/2, -1, undefined, 1, 1/2. The undefined one still takes its row, with a
    // text in place of term and sum, and the running sum goes on from -1.5 without it.
    const SequenceOutcome out = Terms("1/(K-3)", false, 0, 5);
    ASSERT_EQ(out.Rows.size(), 5);
    EXPECT_EQ(out.Rows[2], QStringLiteral("3\tnot defined"));
    EXPECT_EQ(out.Rows[3], QStringLiteral("4\t1.0000\t-0.5000"));   // -0.5 - 1 + 1
    EXPECT_FALSE(out.Indices.contains(QStringLiteral("3")));
    // Indices covers the longer convergence pass and not just the five listed rows; one entry is
    // missing from it, the undefined index 3.
    EXPECT_EQ(out.Indices.size(), SequenceEndIndex(5) - 1);
}

TEST(SequenceTerms, PartialSumAndEndOfTheConvergencePass) {
    SequenceInput in{.Formula = QStringLiteral("K"), .Start = 1, .Max = 100, .From = 1, .To = 10, .PartialSum = true};
    // 1 + 2 + ... + 10 = 55: From and To bound the partial sum independently of the 100 listed
    // terms.
    EXPECT_EQ(ComputeSequence(in, {}).PartialSumText, QStringLiteral("55.0000"));
    in.PartialSum = false;
    // With the option off the text is empty, not a zero.
    EXPECT_TRUE(ComputeSequence(in, {}).PartialSumText.isEmpty());
    // The convergence pass runs on past the last listed term: to 1000 for a list of 100, to 2000
    // for a list of 1000.
    EXPECT_EQ(SequenceEndIndex(100), 1000);
    EXPECT_EQ(SequenceEndIndex(1000), 2000);
}

TEST(SequenceTerms, AStopEndsTheCalculationWithItsRow) {
    int polls = 0;
    SequenceInput in{.Formula = QStringLiteral("K")};
    // The callback is asked once per term, before the term is stored. Three answers of false let
    // three terms through, the fourth poll stops the run. The indices so far remain, while the
    // rows are replaced by the single message.
    const SequenceOutcome out = ComputeSequence(in, [&] { return ++polls > 3; });
    EXPECT_TRUE(out.Aborted);
    EXPECT_EQ(out.Rows, QStringList{QStringLiteral("Calculation aborted")});
    EXPECT_EQ(out.Indices.size(), 3);
}

TEST(SequenceTerms, FormulaCheckOfBothTopics) {
    // The second argument says whether the formula is recursive; a recursive one must be well
    // formed and also contain A(K-1).
    EXPECT_TRUE(SequenceFormulaValid(QStringLiteral("K/(K+1)"), false));
    EXPECT_FALSE(SequenceFormulaValid(QStringLiteral("K+*"), false));
    EXPECT_FALSE(SequenceFormulaValid(QStringLiteral("K+1"), true));   // no previous term
    EXPECT_TRUE(SequenceFormulaValid(QStringLiteral("A(K-1)+SIN(K)"), true));
    // Blanks around the name of the previous term do not matter to the search.
    EXPECT_TRUE(ContainsPreviousTerm(QStringLiteral("2*A(K-1)"), QStringLiteral(" A(K-1) ")));
    // Both occurrences are replaced, not just the first.
    EXPECT_EQ(SubstitutePreviousTerm(QStringLiteral("A(X-1)+A(X-1)"), QStringLiteral("A(X-1)"), QStringLiteral("5")),
              QStringLiteral("5+5"));
}

TEST(SequenceLists, SplitsRowsIntoThreeColumns) {
    QStringList a, b, c;
    // A row with two cells puts its text in the third column and leaves the second empty, so the
    // three lists stay equally long and line up by index.
    SplitIntoThree({QStringLiteral("1\t0.5\t0.5"), QStringLiteral("3\tnot defined")}, a, b, c);
    EXPECT_EQ(a, (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(b, (QStringList{QStringLiteral("0.5"), QString()}));
    EXPECT_EQ(c, (QStringList{QStringLiteral("0.5"), QStringLiteral("not defined")}));
}

// A number too wide for its column is written with fewer digits, keeping
// its size: past 15 digits before the point with an exponent, never cut
// (here a column of `width` characters).
TEST(TermTableText, ANumberThatDoesNotFitKeepsItsExponent) {
    struct Case {
        int width;
        const char *text, *shown;
    };
    // Shortening rounds: 1234567.8912 in 8 characters becomes 1234568, since even one decimal
    // would take 9. With an exponent the mantissa gives up digits and the exponent stays whole:
    // 2.22222E15 fills its 10 characters. Text that has no shorter form comes back unchanged even
    // if it is too wide, as -0.0001 does in 4.
    const Case cases[] = {
        {12, "20.0000", "20.0000"},
        {10, "2.22222222222222E15", "2.22222E15"},
        {4, "2E15", "2E15"},
        {12, "222222222222220.0000", "2.2222222E14"},
        {8, "1234567.8912", "1234568"},
        {4, "-0.0001", "-0.0001"},   // no shorter form: one digit
        {5, "not defined", "not defined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The function under test learns the available space through this callback alone; counting
        // characters makes the results independent of fonts.
        const auto fits = [&c](const QString& text) { return text.size() <= c.width; };
        EXPECT_EQ(FitNumberText(QString::fromLatin1(c.text), fits), QString::fromLatin1(c.shown));
    }
}

// Creates the window directly, without the main menu, and shows it without a modal loop, so that a
// test can work on it step by step.
class SequencesWindow : public testing::Test {
protected:
    // The order matters: the message catalogue must exist before a message can be shown, and the
    // mode is set before the window is created for it. Calling Open again gives a window in the
    // new mode only if the old one has been freed and its deletion processed.
    void Open(std::uint8_t recursive) {
        BuildMessageCatalogue();
        RecursiveSequenceMode = recursive;
        CreateFormIfNeeded(gNumberSequencesWindow);
        gNumberSequencesWindow->Show();
    }
    // The report form goes before the window. The null check is needed because some tests free the
    // window themselves. The mode and the catalogue are global and are put back so that the next
    // test starts clean.
    void TearDown() override {
        test::DropReportForm();
        if (gNumberSequencesWindow) gNumberSequencesWindow->Free();
        test::ProcessDeferredDeletes();
        RecursiveSequenceMode = 0;
        MessageCatalogue.reset();
    }
    test::MessageBoxScript boxes_;
};

TEST_F(SequencesWindow, TheExampleFillsTableLimitAndGraphLists) {
    Open(0);
    test::Trigger(*gNumberSequencesWindow, "M_Bsp1_Num");
    // The table lists 100 terms, while the index list for the graph below holds the 1000 of the
    // convergence pass.
    ASSERT_EQ(gNumberSequencesWindow->Lb_Folgen->count(), 100);
    EXPECT_EQ(gNumberSequencesWindow->Lb_Folgen->item(0)->text(), QStringLiteral("1\t0.5000\t0.5000"));
    EXPECT_EQ(gNumberSequencesWindow->Lbl_Lim->Caption(), QStringLiteral("1.00"));
    EXPECT_EQ(SequenceIndexList->size(), 1000);
    EXPECT_EQ(SequenceComputed, 1);
    EXPECT_TRUE(gNumberSequencesWindow->Btn_Graph->Enabled());
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SequencesWindow, WrongInputsGiveTheirMessagesAndKeepTheTable) {
    Open(1);
    test::Trigger(*gNumberSequencesWindow, "M_Bsp1_Num");
    // One row fewer than in the explicit mode: the rows run from k = 2 to 100, as a(1) is the
    // start value. This count is what the refused inputs below must leave untouched.
    ASSERT_EQ(gNumberSequencesWindow->Lb_Folgen->count(), 99);
    struct Case {
        const char* formula;
        bool partial;
        const char* from;
        const char* to;
        int message;
    };
    // An empty formula has its own message. A missing previous term and a syntax error share
    // number 74. The last formula is valid, but its partial sum from 5 to 5 is no range; the other
    // cases leave the partial sum off, so that the formula alone is at fault.
    const Case cases[] = {
        {"", false, "1", "100", 135},
        {"K+1", false, "1", "100", 74},
        {"A(K-1)+*", false, "1", "100", 74},
        {"A(K-1)+1", true, "5", "5", 141},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // A fresh script per case, so that exactly one box can be expected each time.
        test::MessageBoxScript boxes;
        gNumberSequencesWindow->Ed_Formel->SetText(QString::fromLatin1(c.formula));
        gNumberSequencesWindow->Chb_Part->SetChecked(c.partial);
        gNumberSequencesWindow->Ed_Von->SetText(QString::fromLatin1(c.from));
        gNumberSequencesWindow->Ed_Bis->SetText(QString::fromLatin1(c.to));
        test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].CatalogueIndex, c.message);
        EXPECT_EQ(gNumberSequencesWindow->Lb_Folgen->count(), 99);
    }
}

// a(k) = 10 a(k-1) from a(1) = 2 grows to 2E399; its running sum from k = 2
// on is 2 (10^k - 10) / 9. Each number of the table stands within its
// column (the columns left of the last narrower than a tab stop, so that
// the next one keeps its place) and still reads as its value: from 16
// digits on with its exponent.
TEST_F(SequencesWindow, NumbersWiderThanTheirColumnKeepTheirExponent) {
    Open(1);
    gNumberSequencesWindow->Ed_Formel->SetText(QStringLiteral("A(K-1)*10"));
    gNumberSequencesWindow->Ed_A1->SetText(QStringLiteral("2"));
    gNumberSequencesWindow->Ed_Ausg_Max->SetText(QStringLiteral("400"));
    test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
    const ListBox& list = *gNumberSequencesWindow->Lb_Folgen;
    ASSERT_EQ(list.count(), 399);
    // The list has to be laid out before the widths of its items can be measured.
    QCoreApplication::processEvents();
    const QFontMetricsF metrics(list.font());
    const qreal tab = list.TabStopPixels();
    for (int row = 0; row < list.count(); ++row) {
        // The rows start at k = 2, so row 0 is a(2) = 20 with the sum 2*(100 - 10)/9 = 20.
        const int k = row + 2;
        SCOPED_TRACE(k);
        const QStringList cells = list.item(row)->text().split(u'\t');
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells[0], QString::number(k));
        // Computed in long double, because 2E399 is far beyond the range of double, which ends
        // near 1.8E308.
        const long double term = 2 * std::pow(10.0L, k - 1);
        const long double sum = 2 * (std::pow(10.0L, k) - 10) / 9;
        for (int column : {1, 2}) {
            const long double value = column == 1 ? term : sum;
            // The quotient is compared and not the difference, since the values span about 400
            // powers of ten; the conversion to double comes after the division, when the number is
            // near 1. The tolerance allows for digits given up to fit the column.
            EXPECT_NEAR(static_cast<double>(StrToFloat(cells[column]) / value), 1.0, 1e-4) << cells[column].toStdString();
        }
        EXPECT_LT(metrics.horizontalAdvance(cells[0]), tab);
        EXPECT_LT(metrics.horizontalAdvance(cells[1]), tab) << cells[1].toStdString();
        const int right = list.visualItemRect(list.item(row)).width();
        // The third cell starts at the second tab stop, so its width is added to two tabs and must
        // end within the item.
        EXPECT_LE(2 * tab + metrics.horizontalAdvance(cells[2]), right) << cells[2].toStdString();
    }
    // Item 14 is k = 16 with the term 2E15 and a sum of about 2.2222E15, the first row with 16
    // digits before the point.
    EXPECT_TRUE(list.item(14)->text().endsWith(u"E15")) << list.item(14)->text().toStdString();
}

// A limit is shown only where the terms have settled: those of the second
// half of the convergence pass stay within half a unit of the last decimal
// shown. Two last terms that differ by little are not enough.
TEST_F(SequencesWindow, ShowsALimitOnlyWhereTheTermsSettle) {
    struct Case {
        std::uint8_t recursive;
        const char* formula;
        const char* startValue;
        const char* limit;
    };
    // The limits have two decimals, so the terms from about k = 500 to 1000 must stay within
    // 0.005. ln k moves by ln 2 = 0.69 over that stretch and ln ln (k+1) by about 0.11, both too
    // much; 1/k moves from 0.002 to 0.001 and counts as settled.
    const Case cases[] = {
        // ln k grows beyond every bound, though ln 1000 - ln 999 = 0.001.
        {0, "LN(K)", "", "divergent"},
        // ln ln (k+1) too, by about 1/(k ln k) a term.
        {0, "LN(LN(K+1))", "", "divergent"},
        // (1 + 1/k)^k -> e = 2.71828..., k/(k+1) -> 1, 1/k -> 0.
        {0, "(1+1/K)^K", "", "2.72"},
        {0, "K/(K+1)", "", "1.00"},
        {0, "1/K", "", "0.00"},
        // The harmonic series 1 + 1/2 + ... + 1/k grows like ln k.
        {1, "A(K-1)+1/K", "1", "divergent"},
        // a(k) = a(k-1)/2 + 1 from 0 -> 2.
        {1, "A(K-1)/2+1", "0", "2.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Open(c.recursive);
        gNumberSequencesWindow->Ed_Formel->SetText(QString::fromLatin1(c.formula));
        // The start value belongs to the recursive mode; the explicit cases leave the field alone.
        if (c.recursive) gNumberSequencesWindow->Ed_A1->SetText(QString::fromLatin1(c.startValue));
        test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
        EXPECT_EQ(gNumberSequencesWindow->Lbl_Lim->Caption().toStdString(), c.limit);
        // The flag follows the limit: 0 where the window reports divergence, 1 where it shows a
        // number.
        EXPECT_EQ(SequenceComputed, std::string(c.limit) == "divergent" ? 0 : 1);
        // The window is freed and its deletion processed within the turn, so that the next Open
        // creates a new one in its own mode.
        gNumberSequencesWindow->Free();
        test::ProcessDeferredDeletes();
    }
    EXPECT_TRUE(boxes_.Shown().empty());
}

TEST_F(SequencesWindow, AnEmptyIndexIsRefusedWithAMessage) {
    Open(0);
    gNumberSequencesWindow->Ed_Formel->SetText(QStringLiteral("K"));
    // The formula is valid, so the empty start index is the sole reason for the message.
    gNumberSequencesWindow->Ed_Start->SetText(QString());
    test::MessageBoxScript boxes;
    test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
    EXPECT_EQ(boxes.Shown().size(), 1u);
    // The calculation does not start: the table stays empty.
    EXPECT_EQ(gNumberSequencesWindow->Lb_Folgen->count(), 0);
}

TEST_F(SequencesWindow, IndexRangesAreMendedBeforeTheCalculation) {
    Open(0);
    gNumberSequencesWindow->Ed_Formel->SetText(QStringLiteral("K"));
    // The last index 10 lies before the start 50 and is moved to 150, 100 past the start. The
    // partial sum cannot begin at 0 and is moved up to 50, while its end, 60, is in range. No
    // message is needed, the fields show the mended values.
    gNumberSequencesWindow->Ed_Start->SetText(QStringLiteral("50"));
    gNumberSequencesWindow->Ed_Ausg_Max->SetText(QStringLiteral("10"));
    gNumberSequencesWindow->Chb_Part->SetChecked(true);
    gNumberSequencesWindow->Ed_Von->SetText(QStringLiteral("0"));
    gNumberSequencesWindow->Ed_Bis->SetText(QStringLiteral("60"));
    test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
    // Trimmed, because the text of the field may carry blanks around the number.
    EXPECT_EQ(Trim(gNumberSequencesWindow->Ed_Ausg_Max->Text()), QStringLiteral("150"));
    EXPECT_EQ(Trim(gNumberSequencesWindow->Ed_Von->Text()), QStringLiteral("50"));
    // 50 to 150 with both ends is 101 rows.
    EXPECT_EQ(gNumberSequencesWindow->Lb_Folgen->count(), 101);
    // 50 + 51 + ... + 60
    EXPECT_EQ(gNumberSequencesWindow->Lbl_Part->Caption(), QStringLiteral("605.0000"));
}

TEST_F(SequencesWindow, TheReportPrintsTheTableInThreeColumns) {
    Open(1);
    gNumberSequencesWindow->Ed_Formel->SetText(QStringLiteral("A(K-1)+1"));
    gNumberSequencesWindow->Ed_A1->SetText(QStringLiteral("1"));
    // With a(1) = 1 and a last index of 3, two rows are left to print, k = 2 and k = 3.
    gNumberSequencesWindow->Ed_Ausg_Max->SetText(QStringLiteral("3"));
    test::Click(*gNumberSequencesWindow, "Btn_Ebene_Berechnen");
    // Has to exist before the preview is triggered, since it catches the document made there.
    test::PreviewCapture capture;
    test::Trigger(*gNumberSequencesWindow, "Druckvorschau1");
    ASSERT_EQ(capture.documents.size(), 1u);
    const ReportDocument& doc = capture.documents[0];
    // Joins all texts printed by a label in order, so a table column reads as one string with a
    // bar between its rows.
    auto texts = [&](const char* name) { return doc.TextsOf(QString::fromLatin1(name)).join(u'|').toStdString(); };
    EXPECT_EQ(texts("QRLabel1"), "Recursive number sequences");
    EXPECT_EQ(texts("QRLabel31"), "a(k) = A(K-1)+1");
    EXPECT_EQ(texts("QRLabel34"), "Limit : divergent");
    EXPECT_EQ(texts("QRLabel6"), "Term no. ");
    EXPECT_EQ(texts("QRLabel2"), " 2| 3");   // each cell printed after a blank
    EXPECT_EQ(texts("QRLabel4"), " 2.0000| 3.0000");
    // The running sum leaves out the start value: 2, then 2 + 3 = 5.
    EXPECT_EQ(texts("QRLabel5"), " 2.0000| 5.0000");
}

TEST_F(SequencesWindow, TheLegendKeysTheTermsAndRepeatsTheInputs) {
    for (std::uint8_t recursive : {0, 1}) {
        SCOPED_TRACE(recursive);
        Open(recursive);
        // The same menu item loads a different example in each mode: k/(k+1) or a(k-1)+1.
        test::Trigger(*gNumberSequencesWindow, "M_Bsp1_Num");
        const std::vector<LegendItem> items = CollectLegendItems();
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items[0].Text, recursive ? QStringLiteral("a(k) = A(K-1)+1") : QStringLiteral("a(k) = K/(K+1)"));
        EXPECT_EQ(items[0].Key, LegendKey::Ellipse);
        EXPECT_EQ(items[0].TextX, 65);
        // The index k closes the legend and the limit stands just before it, so both are looked up
        // from the end; in the recursive mode the k stands one line lower.
        const LegendItem& index = items.back();
        EXPECT_EQ(index.Text, QStringLiteral("k"));
        EXPECT_EQ(index.Line, recursive ? 4 : 3);
        EXPECT_EQ(index.TextX, 89);
        EXPECT_EQ(items[items.size() - 2].Text,
                  recursive ? QStringLiteral("lim a   = divergent") : QStringLiteral("lim a   = 1.00"));
        // Freed inside the loop, otherwise the second Open would find the window of the first mode
        // still there.
        gNumberSequencesWindow->Free();
        test::ProcessDeferredDeletes();
    }
}

// --- the window opened from the main menu ------------------------------------------------

class SequencesFromTheMenu : public test::StochasticsWindowTest<NumberSequencesWindow> {
protected:
    // The two menu fixtures share the window class and the form name; the menu item alone decides
    // the mode, which their tests check first.
    SequencesFromTheMenu() : StochasticsWindowTest(gNumberSequencesWindow, "Form124", "M_Zahlenfolgen") {}
    QTemporaryDir dir;
};

class RecursiveSequencesFromTheMenu : public test::StochasticsWindowTest<NumberSequencesWindow> {
protected:
    RecursiveSequencesFromTheMenu() : StochasticsWindowTest(gNumberSequencesWindow, "Form124", "M_RekFolgen") {}
    QTemporaryDir dir;
};

// a(k) = k/(k+1): the points (1, 1/2), (2, 2/3), (3, 3/4) as filled discs and
// the dashed strip 1 +- 0.1 from x = 0 on.
TEST_F(SequencesFromTheMenu, TheGraphDrawsTheTermsAsPointsAndTheStrip) {
    // Counts the points really examined. Those outside the visible range are skipped, and the
    // check after the window has closed demands at least two, so the test cannot pass without
    // looking at any.
    int probed = 0;
    WithWindow([&](NumberSequencesWindow& w) {
        EXPECT_EQ(RecursiveSequenceMode, 0);
        test::Trigger(w, "M_Bsp1_Num");
        ASSERT_EQ(w.Lbl_Lim->Caption(), QStringLiteral("1.00"));
        ProbeGraph(w, "Btn_Graph", [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Sequences of numbers     a(K) = K/(K+1)"));
            const Canvas& canvas = graph.PaintBox2Canvas();
            const TColor fill = GraphStyles[kStyleSequences].Colors[0];
            for (int k = 1; k <= 3; ++k) {
                const long double a = static_cast<long double>(k) / (k + 1);
                if (a < ViewYMin || a > ViewYMax || k > ViewXMax || k < ViewXMin) continue;
                SCOPED_TRACE(k);
                const int px = WorldToPlotX(k), py = WorldToPlotY(a);
                // One pixel left of the centre lies inside the disc, six to the right lie outside
                // it.
                EXPECT_EQ(canvas.Pixel(px - 1, py), fill);
                EXPECT_NE(canvas.Pixel(px + 6, py), fill) << "a disc of about 5 pixels";
                ++probed;
            }
            // The straight line from (1, 0.5) to (2, 0.667) would pass x = 1.5 at about 0.583, so
            // this point would be coloured if the terms were joined.
            EXPECT_NE(canvas.Pixel(WorldToPlotX(1.5), WorldToPlotY(0.58)), fill) << "no line between the terms";
            // the strip's upper line at 1.1: dashes of black between x = 0 and the right edge
            int black = 0, blank = 0;
            // 1.1 is the limit 1 plus 0.1. Of the 79 pixels counted along this line, both black
            // and other ones must occur: a solid line would fail the second count, a missing one
            // the first.
            const int y = WorldToPlotY(1.1);
            for (int x = WorldToPlotX(0) + 1; x < WorldToPlotX(0) + 80; ++x)
                (canvas.Pixel(x, y) == clBlack ? black : blank) += 1;
            EXPECT_GT(black, 10);
            EXPECT_GT(blank, 5) << "a dashed line";
        });
    });
    EXPECT_GE(probed, 2);
}

TEST_F(RecursiveSequencesFromTheMenu, TheReportPrintsToPdf) {
    // The printed page is read back through an external program; without it the test is skipped,
    // not failed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString path = dir.filePath(QStringLiteral("sequence.pdf"));
    // Declared outside the script, because it is filled while the window is open and checked after
    // it has closed.
    test::PreviewShown shown;
    WithWindow([&](NumberSequencesWindow& w) {
        EXPECT_EQ(RecursiveSequenceMode, 1);
        w.Ed_Formel->SetText(QStringLiteral("A(K-1)/10"));
        w.Ed_A1->SetText(QStringLiteral("1"));
        w.Ed_Ausg_Max->SetText(QStringLiteral("4"));
        test::Click(w, "Btn_Ebene_Berechnen");
        // From a(1) = 1 to a last index of 4 there are three rows, k = 2, 3, 4.
        ASSERT_EQ(w.Lb_Folgen->count(), 3);
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Druckvorschau1"); }, path,
                                        QStringLiteral("preview-sequence"));
    });
    EXPECT_EQ(shown.Windows, 1);
    const QStringList lines = test::PdfPageLines(path, 1);
    const std::string all = lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Recursive number sequences"))) << all;
    EXPECT_TRUE(lines.join(u'|').contains(QStringLiteral("a(k) = A(K-1)/10"))) << all;
    EXPECT_TRUE(lines.join(u'|').contains(QStringLiteral("Limit : 0.00"))) << all;
    // The cells of a printed row come back as one line with single blanks between them, so
    // headings and rows are compared as whole lines.
    EXPECT_TRUE(lines.contains(QStringLiteral("Term no. Value Partial sum"))) << all;
    // 0.1, 0.01, 0.001 and their running sums
    EXPECT_TRUE(lines.contains(QStringLiteral("2 0.1000 0.1000"))) << all;
    // The sums grow from 0.1 by 0.01 and then 0.001: 0.1100, 0.1110.
    EXPECT_TRUE(lines.contains(QStringLiteral("3 0.0100 0.1100"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("4 0.0010 0.1110"))) << all;
}

}  // namespace
}  // namespace kv
