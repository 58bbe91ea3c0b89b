// The arithmetic and geometric series: the solver's twenty cases, its
// failures, the root search, the term table, and the window with its
// messages, graph points, legend and report. Expected values are the closed
// forms worked out by hand (exact fractions, powers of 2 and 3) and the
// window's own worked examples.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "../../reports/ReportFormFixture.h"
#include "../stochastics/StochasticsWindowFixture.h"
#include "core/formula/FormulaState.h"
#include "graph2d/legends/LegendPainter.h"
#include "graph2d/state/ViewMapping.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"
#include "platform/ui/Controls.h"
#include "support/ScaledExample.h"
#include "support/TestHooks.h"
#include "topics/numbers/SeriesSolver.h"
#include "topics/numbers/NumberSeriesWindow.h"

namespace kv {
namespace {

// NaN stands for an unknown quantity, so that zero remains an ordinary given value. A NaN compares
// unequal even to itself, so it has to be detected with std::isnan and not with ==.
constexpr long double kNone = NAN;

// The argument order a(1), a(n), n, d or q, s(n) is also the index order of in.Q, of
// SeriesSolution::Values and of the want arrays below. Swapping two arguments would still compile
// and would quietly test another case.
SeriesInput Given(bool geometric, long double a1, long double an, long double n, long double dq, long double s) {
    SeriesInput in;
    in.Geometric = geometric;
    // The one slot dq carries the difference d of an arithmetic series or the quotient q of a
    // geometric one; in.Geometric tells which is meant.
    const long double v[5] = {a1, an, n, dq, s};
    // NaN entries are skipped, so their slots keep the default state of a fresh SeriesInput. A
    // given value is stored together with a true flag, which keeps a given 0 apart from an
    // unknown.
    for (int i = 0; i < 5; ++i)
        if (!std::isnan(v[i])) in.Q[static_cast<std::size_t>(i)] = {true, v[i]};
    return in;
}

// Each row leaves two of the five quantities unknown. All five are compared afterwards, so the
// solver must also hand the three given ones back unchanged.
TEST(SeriesSolver, EachChoiceOfThreeQuantitiesGivesTheOtherTwo) {
    struct Case {
        const char* name;
        bool geometric;
        long double a1, an, n, dq, s;   // kNone: unknown
        long double want[5];            // all five after solving
        // K is the term number. An arithmetic formula is a(1)-d plus d*K: 10 and -1 give "11-1*K",
        // and -2 - 5/21 gives the rounded -2.2381. A negative quotient stands in parentheses, so
        // that the power applies to its sign too.
        const char* formula;
    };
    const long double N = kNone;
    const Case cases[] = {
        // 1 + 2 + ... + 10 = 55
        {"A1", false, 1, 10, 10, N, N, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A2", false, 1, N, 10, N, 55, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A3", false, 1, N, 10, 1, N, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A4", false, 1, 10, N, N, 55, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A5", false, 1, 10, N, 1, N, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A7", false, N, 10, 10, N, 55, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A8", false, N, 10, 10, 1, N, {1, 10, 10, 1, 55}, "0+1*K"},
        {"A10", false, N, N, 10, 1, 55, {1, 10, 10, 1, 55}, "0+1*K"},
        // 10 + 9 + ... + (-7) = 27 over 18 terms (and 10 + 9 + 8 = 27)
        {"A6", false, 10, N, N, -1, 27, {10, -7, 18, -1, 27}, "11-1*K"},
        // 0 + 1 + ... + 10 = 55 over 11 terms
        {"A9", false, N, 10, N, 1, 55, {0, 10, 11, 1, 55}, "-1+1*K"},
        // the window's example: d = 5/21, s = (−2 + 3)·22/2 = 11
        {"A1 example", false, -2, 3, 22, N, N, {-2, 3, 22, 5.0L / 21, 11}, "-2.2381+0.2381*K"},
        // 1 + 2 + 4 + 8 + 16 = 31
        {"G1", true, 1, 16, 5, N, N, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G2", true, 1, N, 3, N, 7, {1, 4, 3, 2, 7}, "1*2^(K-1)"},
        {"G3", true, 1, N, 5, 2, N, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G4", true, 1, 16, N, N, 31, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G6", true, 1, N, N, 2, 31, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G7", true, N, 16, 5, N, 31, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G8", true, N, 16, 5, 2, N, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G9", true, N, 16, N, 2, 31, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        {"G10", true, N, N, 5, 2, 31, {1, 16, 5, 2, 31}, "1*2^(K-1)"},
        // 2 + 6 + 18 + 54 + 162 = 242: Ln 81 / Ln 3 is not exactly 4
        {"G5 whole by tolerance", true, 2, 162, N, 3, N, {2, 162, 5, 3, 242}, "2*3^(K-1)"},
        {"G4 whole by tolerance", true, 2, 162, N, N, 242, {2, 162, 5, 3, 242}, "2*3^(K-1)"},
        // 3 - 1.5 + 0.75 - 0.375 = 1.875
        {"G3 negative q", true, 3, N, 4, -0.5, N, {3, -0.375, 4, -0.5, 1.875}, "3*(-0.5)^(K-1)"},
    };
    // The ASSERT on the status leaves the whole test at the first unsolved case, so the rows after
    // it do not run. Wrong numbers are reported by EXPECT and the loop goes on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SeriesSolution out = SolveSeries(Given(c.geometric, c.a1, c.an, c.n, c.dq, c.s));
        ASSERT_EQ(out.Status, SeriesStatus::Solved);
        // The values are long double while EXPECT_NEAR works on double, hence the casts. The
        // tolerance 1e-9 lets fractions such as 5/21 pass, which have no exact binary form.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(static_cast<double>(out.Values[static_cast<std::size_t>(i)]),
                                                static_cast<double>(c.want[i]), 1e-9) << "quantity " << i;
        EXPECT_EQ(out.Formula, QString::fromLatin1(c.formula));
    }
}

// Dividing two logarithms may land a hair beside 4, so the solver has to deliver n as the whole
// number itself. The exact comparison with 5 demands this, where the table above would accept a
// deviation of 1e-9.
TEST(SeriesSolver, AComputedCountIsExactlyWhole) {
    const SeriesSolution out = SolveSeries(Given(true, 2, 162, kNone, 3, kNone));
    ASSERT_EQ(out.Status, SeriesStatus::Solved);
    EXPECT_EQ(out.Values[kSeriesN], 5.0L);
    // Computed lists which quantities were worked out. With a(1), a(n) and q given, n comes first
    // in it.
    EXPECT_EQ(out.Computed[0], kSeriesN);
    EXPECT_TRUE(IsWholeCount(std::log(81.0L) / std::log(3.0L)));
    EXPECT_FALSE(IsWholeCount(9.0909L));
    // 4.0001 must be refused, so the tolerance for a whole count has to stay below 1e-4. A wider
    // one would accept series whose last term does not fit.
    EXPECT_FALSE(IsWholeCount(4.0001L));
}

// With a(1) or a(n), d and s(n) given, n solves a quadratic. For 10, -1 and 27 it is n^2 - 21n +
// 54 = 0 with roots 18 and 3; for a(n) = 10, d = 1 and s = 55 it is n^2 - 21n + 110 = 0 with roots
// 11 and 10. The larger root goes into Values, the smaller one into SecondResult.
TEST(SeriesSolver, QuadraticCasesTellTheSecondWholeCount) {
    const SeriesSolution a6 = SolveSeries(Given(false, 10, kNone, kNone, -1, 27));
    EXPECT_EQ(a6.SecondResult, QStringLiteral("n = 3"));
    const SeriesSolution a9 = SolveSeries(Given(false, kNone, 10, kNone, 1, 55));
    EXPECT_EQ(a9.SecondResult, QStringLiteral("n = 10"));
    // 1 + 2 + 3 + 4 = 10, but 1 + 2 + ... + n = 11 has no whole n
    EXPECT_EQ(SolveSeries(Given(false, 1, kNone, kNone, 1, 10)).Values[kSeriesN], 4.0L);
    // n(n+1)/2 = 11 leads to n^2 + n - 22 = 0 with the discriminant 89, which is no square, so n
    // would be about 4.22. For the sum 10 the discriminant is 81 and n = 4; the other root, -5, is
    // no count.
    EXPECT_EQ(SolveSeries(Given(false, 1, kNone, kNone, 1, 11)).Status, SeriesStatus::NoResult);
}

// The window picks its message by the kind of failure, so the exact status matters and not just
// that solving failed. Wrong input counts, root searches with n above 100 and impossible numbers
// each have their own status.
TEST(SeriesSolver, ImpossibleCasesFailWithTheirStatus) {
    const long double N = kNone;
    struct Case {
        const char* name;
        SeriesInput input;
        SeriesStatus status;
    };
    // Some of the numbers: A4 gives n = 2*50/11 = 9.09; A5 with d = 2 gives (10-1)/2 + 1 = 5.5.
    // "A6 negative root" leads to n^2 + n + 20 = 0 with the discriminant -79. "G2 no root" needs
    // q^2 + q + 0.5 = 0 with the discriminant -1. "G3 overflow" would need 99999^99998, a number
    // of about 500000 digits.
    const Case cases[] = {
        {"A4 n = 9.09", Given(false, 1, 10, N, N, 50), SeriesStatus::NoResult},
        {"A1 n = 1", Given(false, 1, 10, 1, N, N), SeriesStatus::NoResult},
        {"A1 n = 0", Given(false, 1, 10, 0, N, N), SeriesStatus::NoResult},
        {"A5 d = 0", Given(false, 1, 10, N, 0, N), SeriesStatus::NoResult},
        {"A5 n = 5.5", Given(false, 1, 10, N, 2, N), SeriesStatus::NoResult},
        {"A6 d = 0", Given(false, 10, N, N, 0, 27), SeriesStatus::NoExactResult},
        {"A6 negative root", Given(false, 1, N, N, 1, -10), SeriesStatus::NoExactResult},
        {"G1 q = 1", Given(true, 4, 4, 5, N, N), SeriesStatus::NoResult},
        {"G1 negative ratio, even root", Given(true, 1, -16, 5, N, N), SeriesStatus::NoResult},
        {"G3 q = 1", Given(true, 1, N, 5, 1, N), SeriesStatus::NoResult},
        {"G3 overflow", Given(true, 99999, N, 99999, 99999, N), SeriesStatus::NoResult},
        {"G5 a(n)/a(1) < 0", Given(true, 1, -8, N, 2, N), SeriesStatus::NoResult},
        // 1 + 0.5 + 0.25 + 0.125 = 1.875, but a(n) = 0.125 is not whole
        {"G6 a(n) not whole", Given(true, 1, N, N, 0.5, 1.875), SeriesStatus::NoResult},
        {"G2 no root", Given(true, 1, N, 3, N, 0.5), SeriesStatus::NoResult},
        {"G2 n > 100", Given(true, 1, N, 101, N, 7), SeriesStatus::NTooHigh},
        {"G7 n > 100", Given(true, N, 16, 101, N, 31), SeriesStatus::NTooHigh},
        {"two given", Given(false, 1, 10, N, N, N), SeriesStatus::WrongCount},
        {"four given", Given(true, 1, 16, 5, 2, N), SeriesStatus::WrongCount},
        {"none given", Given(true, N, N, N, N, N), SeriesStatus::WrongCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SolveSeries(c.input).Status, c.status);
    }
    // n above 100 stops only the root searches: a(1), a(n) and n = 101 are solved
    EXPECT_EQ(SolveSeries(Given(true, 1, 2, 101, N, N)).Status, SeriesStatus::Solved);
}

// The search takes a formula in X as text and returns the roots as text, here in ascending order.
// The quotient form is undefined at X = 1, between the two roots, and must not stop the search or
// add an entry. 1/(X-0.55) changes its sign at 0.55 without ever being zero, so a sign change
// alone does not prove a root.
TEST(SeriesRootSearch, ListsEachRootOnce) {
    // (X^3-1)/(X-1) - 7 = X^2 + X - 6 = (X + 3)(X - 2)
    const QStringList roots = SeriesRootSearch(QStringLiteral("1*((X^3-1)/(X-1))-7"));
    // The size is asserted first because the next two lines index the list.
    ASSERT_EQ(roots.size(), 2);
    EXPECT_NEAR(StrToFloat(roots[0]), -3.0, 1e-9);
    EXPECT_NEAR(StrToFloat(roots[1]), 2.0, 1e-9);
    // Two roots 2e-8 apart in neighbouring intervals share their five-decimal
    // text "2" with each other, not with the first root -3: one of them is listed.
    const QStringList close = SeriesRootSearch(QStringLiteral("(X+3)*(X-1.99999999)*(X-2.00000001)"));
    ASSERT_EQ(close.size(), 2) << close.join(u' ').toStdString();
    // Either of the close roots may be the one kept. Both lie 1e-8 from 2, so the tolerance 1e-7
    // accepts the one as well as the other.
    EXPECT_NEAR(StrToFloat(close[1]), 2.0, 1e-7);
    // a pole is no root
    EXPECT_TRUE(SeriesRootSearch(QStringLiteral("1/(X-0.55)")).isEmpty());
}

// A row holds the term number, the term and the running sum, separated by tabs. The undefined term
// of 1/(X-3) has no sum in its row, but the listing goes on to row 5, while 10^X stops at its
// tenth row although 20 were asked for.
TEST(SeriesTable, RowsRunningSumsAndGraphPoints) {
    struct Case {
        const char* formula;
        int max;
        int row;                 // 1-based
        const char* rowText;
        qsizetype rows;
    };
    const Case cases[] = {
        // the arithmetic example's rounded formula: 3.0001 and 22·(−2.2381) + 0.2381·253
        {"-2.2381+0.2381*X", 100, 1, "1\t-2\t-2", 100},
        {"-2.2381+0.2381*X", 100, 22, "22\t3.0001\t11.0011", 100},
        // the geometric example: 3·0.80274^5 and the sum of its six terms
        {"3*0.80274^(X-1)", 100, 2, "2\t2.40822\t5.40822", 100},
        {"3*0.80274^(X-1)", 100, 6, "6\t1\t11.13894", 100},
        {"1/(X-3)", 5, 3, "3\tNot defined", 5},
        // 10^10 ends the listing
        {"10^X", 20, 9, "9\t1000000000\t1111111110", 10},
        {"10^X", 20, 10, "10\tNot defined\tNot defined", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        // After the row limit come the first and last term of the partial sum, then the switch
        // that asks for this sum. The last argument is the abort callback; an empty one means that
        // the calculation is not interrupted.
        const SeriesTable t = ComputeSeriesTable(QString::fromLatin1(c.formula), c.max, 1, 100, false, {});
        // The row count is asserted before a row is indexed, since a shorter table would be read
        // past its end.
        ASSERT_EQ(t.Rows.size(), c.rows);
        EXPECT_EQ(t.Rows[c.row - 1], QString::fromLatin1(c.rowText));
    }
    // the graph lists skip undefined terms and terms of 100000 and more
    const SeriesTable pole = ComputeSeriesTable(QStringLiteral("1/(X-3)"), 5, 1, 100, false, {});
    // The index list for the graph runs up to SeriesEndIndex and not just to the row limit. One
    // entry is missing from it, the pole at 3.
    EXPECT_EQ(pole.Indices.size(), SeriesEndIndex(5) - 1);
    EXPECT_FALSE(pole.Indices.contains(QStringLiteral("3")));
    const SeriesTable powers = ComputeSeriesTable(QStringLiteral("10^X"), 20, 1, 100, false, {});
    // 10^4 = 10000 is still listed, while 10^5 reaches the bound of 100000 and drops out.
    EXPECT_EQ(powers.Indices, (QStringList{"1", "2", "3", "4"}));
    // 1 + 2 + ... + 100 = 5050; from 3 to 5: 12
    EXPECT_EQ(ComputeSeriesTable(QStringLiteral("X"), 100, 1, 100, true, {}).PartialSumText, QStringLiteral("5050"));
    // 3 + 4 + 5 = 12, so both ends of the range belong to the sum.
    EXPECT_EQ(ComputeSeriesTable(QStringLiteral("X"), 100, 3, 5, true, {}).PartialSumText, QStringLiteral("12"));
    EXPECT_TRUE(ComputeSeriesTable(QStringLiteral("X"), 100, 3, 5, false, {}).PartialSumText.isEmpty());
    EXPECT_EQ(SeriesEndIndex(1000), 2000);
    int polls = 0;
    // The callback answers false twice and true at the third poll, so the calculation is stopped
    // after it has begun. Rows already collected must then give way to the single message, and no
    // partial sum may be left that could pass for a complete one.
    const SeriesTable stopped = ComputeSeriesTable(QStringLiteral("X"), 100, 1, 100, true, [&] { return ++polls > 2; });
    EXPECT_TRUE(stopped.Aborted);
    EXPECT_EQ(stopped.Rows, QStringList{QStringLiteral("Calculation aborted")});
    EXPECT_TRUE(stopped.PartialSumText.isEmpty());
}

// --- the window -------------------------------------------------------------------------

class ArithmeticGeometricSeriesWindow : public test::StochasticsWindowTest<NumberSeriesWindow> {
protected:
    ArithmeticGeometricSeriesWindow() : StochasticsWindowTest(gNumberSeriesWindow, "Form222", "M_Reihen") {}
    // The edits align their text to a mask and so may hold blanks; without removing them,
    // comparisons with plain numbers would fail.
    static QString Text(const MaskEdit* e) { return StripBlanks(e->Text()); }
    // The directory and the PDFs in it are deleted with the fixture, so a test has to read its
    // pages before it ends.
    QTemporaryDir dir;
};

TEST_F(ArithmeticGeometricSeriesWindow, TheNumericExamplesFillTheEditsFormulaTableAndPartialSum) {
    WithWindow([&](NumberSeriesWindow& w) {
        // The menu command alone fills the fields, computes and lists the table; no click on
        // Calculate follows.
        test::Trigger(w, "M_Bsp1_Num");
        EXPECT_EQ(w.Lbl_Folge->Caption(), QStringLiteral("Arithm. series"));
        EXPECT_EQ(w.Lbl_Gleichung->Caption(), QStringLiteral("-2.2381+0.2381*K"));
        EXPECT_TRUE(w.Lbl_Gleichung->isVisibleTo(&w));
        // The field shows d rounded, while 5/21 = 0.238095..., so the comparison needs the coarse
        // tolerance.
        EXPECT_NEAR(StrToFloat(Text(w.Ed_d)), 5.0 / 21, 1e-3);
        EXPECT_NEAR(StrToFloat(Text(w.Ed_Sn)), 11, 1e-9);
        // item() counts from 0 and returns a null pointer beyond the end, so the count is asserted
        // before term 22 is read as item 21.
        ASSERT_EQ(w.Lb_Folgen->count(), 100);
        EXPECT_EQ(w.Lb_Folgen->item(21)->text(), QStringLiteral("22\t3.0001\t11.0011"));
        // 100·(−2.2381) + 0.2381·5050
        EXPECT_EQ(w.Lbl_Part->Caption(), QStringLiteral("978.595"));
        EXPECT_TRUE(w.Lbl_Part->isVisibleTo(&w));
        // The list behind the graph is longer than the table: 1000 indices against 100 rows.
        EXPECT_EQ(SeriesIndexList->size(), 1000);
        test::Trigger(w, "M_Bsp2_Num");
        EXPECT_TRUE(w.Rb_2->Checked());
        // q is the fifth root of 1/3, since 3*q^5 = 1, and the formula shows it with five
        // decimals. The sum is then (3 - 0.80274)/(1 - 0.80274) = 11.139.
        EXPECT_EQ(w.Lbl_Gleichung->Caption(), QStringLiteral("3*0.80274^(K-1)"));
        EXPECT_NEAR(StrToFloat(Text(w.Ed_Q)), 0.80274, 1e-3);
        EXPECT_NEAR(StrToFloat(Text(w.Ed_Sn_Geom)), 11.139, 1e-3);
        EXPECT_EQ(w.Lb_Folgen->item(5)->text(), QStringLiteral("6\t1\t11.13894"));
        EXPECT_TRUE(Messages().empty());
    });
}

// The inputs repeat failures of the solver test, so the numbers show how a status becomes a
// message: no result gives 101, a wrong number of given values 95, no exact result 104 and n too
// high 213.
TEST_F(ArithmeticGeometricSeriesWindow, FailuresShowTheirMessagesAndKeepTheGivenValues) {
    WithWindow([&](NumberSeriesWindow& w) {
        struct Case {
            const char* name;
            bool geometric;
            const char* a1;
            const char* an;
            const char* n;
            const char* dq;
            const char* s;
            int message;
        };
        const Case cases[] = {
            {"A4 n not whole", false, "1", "10", "", "", "50", 101},
            {"two given", false, "1", "10", "", "", "", 95},
            {"A6 d = 0", false, "10", "", "", "0", "27", 104},
            {"G2 n = 101", true, "1", "", "101", "", "7", 213},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The example first fills table and formula and selects the kind of series, so that
            // the emptiness checked below is not merely the state of a fresh window.
            test::Trigger(w, c.geometric ? "M_Bsp2_Num" : "M_Bsp1_Num");
            ASSERT_EQ(w.Lb_Folgen->count(), 100);
            // Messages() hands over the collected numbers and empties the collection. This call
            // drops what the example may have left, so the later comparison sees just the two
            // clicks.
            Messages();
            test::Click(w, "Btn_Loeschen");
            // The block has the same order as texts: a(1), a(n), n, d or q, s(n). The loops below
            // rely on this.
            const std::array<MaskEdit*, 5> block =
                c.geometric ? std::array{w.Ed_A1_Geom, w.Ed_An_Geom, w.Ed_N_Geom, w.Ed_Q, w.Ed_Sn_Geom}
                            : std::array{w.Ed_A1, w.Ed_An, w.Ed_n, w.Ed_d, w.Ed_Sn};
            const char* texts[5] = {c.a1, c.an, c.n, c.dq, c.s};
            for (int i = 0; i < 5; ++i) block[static_cast<std::size_t>(i)]->SetText(QString::fromLatin1(texts[i]));
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_EQ(Messages(), std::vector<int>{c.message});
            // This covers the empty fields too: a failed calculation must not leave one of the
            // unknowns filled in, or the next Calculate would count it as given.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Text(block[static_cast<std::size_t>(i)]), QString::fromLatin1(texts[i]));
            if (c.message == 101 || c.message == 95) {
                EXPECT_EQ(w.Lb_Folgen->count(), 0);
                EXPECT_TRUE(Trim(w.Lbl_Gleichung->Caption()).isEmpty());
            }
        }
    });
}

// The message names the text as typed beside the field; no message box
// takes the keys typed after the letter.
TEST_F(ArithmeticGeometricSeriesWindow, ALetterTypedInANumberFieldIsRefusedWithAMessage) {
    WithWindow([&](NumberSeriesWindow& w) {
        // Qt gives a widget the keyboard focus only in the active window, so the window is
        // activated before setFocus.
        QApplication::setActiveWindow(&w);
        for (MaskEdit* e : {w.Ed_A1, w.Ed_An, w.Ed_n, w.Ed_d, w.Ed_Sn, w.Ed_A1_Geom, w.Ed_An_Geom, w.Ed_N_Geom,
                            w.Ed_Q, w.Ed_Sn_Geom, w.Ed_Ausg_Max, w.Ed_Von, w.Ed_Bis}) {
            SCOPED_TRACE(e->objectName().toStdString());
            e->setFocus();
            e->SetText(QStringLiteral("7"));
            // The text is read back because the mask may have rearranged the 7. The hint quotes it
            // without blanks and with the refused key behind it, as in "7x", while the field
            // itself must keep its old text.
            const QString before = e->Text();
            QTest::keyClicks(e, QStringLiteral("x"));
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(e->ShownHint(),
                      QStringLiteral("Error in input format \"") + StripBlanks(before) + QStringLiteral("x\" !"));
            EXPECT_EQ(e->Text(), before);
        }
    });
}

TEST_F(ArithmeticGeometricSeriesWindow, AnUntouchedFieldIsUnknownAndAnEnteredZeroIsGiven) {
    WithWindow([&](NumberSeriesWindow& w) {
        // Enters a field, types if there is anything to type, and leaves it for Ed_Ausg_Max, so
        // that the handlers for gaining and losing the focus run as they do for a user.
        auto enterAndLeave = [&](MaskEdit* e, const char* typed) {
            e->setFocus();
            QApplication::processEvents();
            if (*typed) QTest::keyClicks(e, QString::fromLatin1(typed));
            w.Ed_Ausg_Max->setFocus();
            QApplication::processEvents();
        };
        // Merely passing through a field must not put a 0 into it, because d = 0 would then count
        // as a given value.
        enterAndLeave(w.Ed_d, "");
        EXPECT_TRUE(Text(w.Ed_d).isEmpty()) << Text(w.Ed_d).toStdString();
        // The typed 0 has to count as given. Otherwise only d and n would be known below, and
        // Calculate would complain about the number of values instead of solving.
        enterAndLeave(w.Ed_A1, "0");
        EXPECT_EQ(StrToFloat(Text(w.Ed_A1)), 0);
        // a(1) = 0, d = 2, n = 4: 0 + 2 + 4 + 6 = 12
        w.Ed_d->SetText(QStringLiteral("2"));
        w.Ed_n->SetText(QStringLiteral("4"));
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(StrToFloat(Text(w.Ed_Sn)), 12);
        EXPECT_EQ(StrToFloat(Text(w.Ed_An)), 6);
    });
}

TEST_F(ArithmeticGeometricSeriesWindow, TheSecondWholeCountIsShown) {
    WithWindow([&](NumberSeriesWindow& w) {
        w.Ed_A1->SetText(QStringLiteral("10"));
        w.Ed_d->SetText(QStringLiteral("-1"));
        w.Ed_Sn->SetText(QStringLiteral("27"));
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_EQ(Text(w.Ed_n), QStringLiteral("18"));   // the count edit takes whole numbers
        EXPECT_EQ(Text(w.Ed_An), QStringLiteral("-7.000"));   // aligned to its mask
        EXPECT_TRUE(w.Lbl_ZweitLsg->isVisibleTo(&w));
        EXPECT_EQ(w.Lbl_ZweitLsg_Ausg->Caption(), QStringLiteral("n = 3"));
        // The running sum is 27 at term 3 and again at term 18, because the terms 4 to 18, from 7
        // down to -7, cancel out. The table therefore confirms the larger count.
        EXPECT_EQ(w.Lb_Folgen->item(17)->text(), QStringLiteral("18\t-7\t27"));
    });
}

// A quotient q that is an even root has its negative twin: q^4 = 16 for
// q = 2 and q = -2; an odd root of a negative ratio is negative: q^3 = -8
// for q = -2, with 1 - 2 + 4 - 8 = -5; and 1 + q + q^2 = 7 for q = 2 and
// q = -3.
TEST_F(ArithmeticGeometricSeriesWindow, ASecondQuotientIsShown) {
    // The last row has no second quotient: 3(1 + q + q^2 + q^3) = 45 becomes (q - 2)(q^2 + 3q + 7)
    // = 0, and the quadratic factor has the discriminant -19. Rows with and without a second
    // quotient alternate in one window, so labels left visible by the row before would be noticed.
    const struct {
        const char *a1, *an, *n, *s;
        const char* q;
        const char* sum;    // nullptr where it is given
        const char* second;  // nullptr: none
    } cases[] = {
        {"1", "16", "5", "", "2", "31", "q = -2"},
        {"1", "-8", "4", "", "-2", "-5", nullptr},
        {"1", "", "3", "7", "2", nullptr, "q = -3"},
        {"3", "", "4", "45", "2", nullptr, nullptr},
    };
    WithWindow([&](NumberSeriesWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.a1 << " " << c.an << " " << c.n << " " << c.s);
            test::Click(w, "Btn_Loeschen");
            w.Rb_2->SetChecked(true);
            w.Ed_A1_Geom->SetText(QString::fromLatin1(c.a1));
            w.Ed_An_Geom->SetText(QString::fromLatin1(c.an));
            w.Ed_N_Geom->SetText(QString::fromLatin1(c.n));
            w.Ed_Sn_Geom->SetText(QString::fromLatin1(c.s));
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_TRUE(Messages().empty());
            // Both sides are compared as numbers, since the field pads its text with decimals and
            // the table does not.
            EXPECT_EQ(StrToFloat(Text(w.Ed_Q)), StrToFloat(QString::fromLatin1(c.q)));
            if (c.sum) {
                EXPECT_EQ(StrToFloat(Text(w.Ed_Sn_Geom)), StrToFloat(QString::fromLatin1(c.sum)));
            }
            EXPECT_EQ(w.Lbl_ZweitLsg->isVisibleTo(&w), c.second != nullptr);
            EXPECT_EQ(w.Lbl_ZweitLsg_Ausg->isVisibleTo(&w), c.second != nullptr);
            if (c.second) {
                EXPECT_EQ(w.Lbl_ZweitLsg_Ausg->Caption().toStdString(), c.second);
            }
        }
    });
}

TEST_F(ArithmeticGeometricSeriesWindow, WithoutListInTableTheOldTableStays) {
    WithWindow([&](NumberSeriesWindow& w) {
        test::Trigger(w, "M_Bsp1_Num");
        ASSERT_EQ(w.Lb_Folgen->count(), 100);
        w.Chb_Tabelle->SetChecked(false);
        // All five fields are set anew because the example left every one of them filled. Without
        // emptying d and s(n), Calculate would find five given values and refuse.
        w.Ed_A1->SetText(QStringLiteral("1"));
        w.Ed_An->SetText(QStringLiteral("10"));
        w.Ed_n->SetText(QStringLiteral("10"));
        w.Ed_d->SetText(QString());
        w.Ed_Sn->SetText(QString());
        test::Click(w, "Btn_Ebene_Berechnen");
        EXPECT_EQ(w.Lbl_Gleichung->Caption(), QStringLiteral("0+1*K"));
        EXPECT_EQ(StrToFloat(Text(w.Ed_Sn)), 55);
        EXPECT_EQ(StrToFloat(Text(w.Ed_d)), 1);
        // the example's table, graph lists and partial sum
        ASSERT_EQ(w.Lb_Folgen->count(), 100);
        EXPECT_EQ(w.Lb_Folgen->item(0)->text(), QStringLiteral("1\t-2\t-2"));
        // The graph list must stay with the table it belongs to, so it still begins with the
        // example's first term -2 and not with the new series' 1.
        EXPECT_EQ(SeriesValueList->at(0), QStringLiteral("-2"));
        EXPECT_EQ(w.Lbl_Part->Caption(), QStringLiteral("978.595"));
    });
}

TEST_F(ArithmeticGeometricSeriesWindow, TheGraphDrawsTheTermsAsPointsAndTheLegendRepeatsTheInputs) {
    // Counts the points that were really examined. Points outside the view are skipped, and
    // without the final check on this counter the loop could pass without having tested a single
    // pixel.
    int probed = 0;
    WithWindow([&](NumberSeriesWindow& w) {
        w.Rb_2->SetChecked(true);
        w.Ed_A1_Geom->SetText(QStringLiteral("1"));
        w.Ed_An_Geom->SetText(QStringLiteral("16"));
        w.Ed_N_Geom->SetText(QStringLiteral("5"));
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(w.Lbl_Gleichung->Caption(), QStringLiteral("1*2^(K-1)"));
        ProbeGraph(w, "Btn_Graph", [&](GraphWindow& graph) {
            EXPECT_EQ(graph.Caption(), QStringLiteral("Geometric series    a(K) = 1*2^(K-1)"));
            EXPECT_TRUE(Messages().empty());
            const Canvas& canvas = graph.PaintBox2Canvas();
            // The fill colour identifies a point. It must be missing at (1.5, 1.5), where a
            // straight line from (1, 1) to (2, 2) would pass, so joining the terms by a curve
            // would fail here.
            const TColor fill = GraphStyles[kStyleSeries].Colors[0];
            // the points (1, 1), (2, 2), (3, 4) where the view shows them
            for (int k = 1; k <= 3; ++k) {
                const long double a = std::pow(2.0L, k - 1);
                if (a < ViewYMin || a > ViewYMax || k > ViewXMax) continue;
                SCOPED_TRACE(k);
                const int px = WorldToPlotX(k), py = WorldToPlotY(a);
                EXPECT_EQ(canvas.Pixel(px - 1, py), fill);
                EXPECT_NE(canvas.Pixel(px + 6, py), fill) << "a disc of about 5 pixels";
                ++probed;
            }
            // half way between two terms nothing is drawn
            EXPECT_NE(canvas.Pixel(WorldToPlotX(1.5), WorldToPlotY(1.5)), fill);
            const std::vector<LegendItem> items = CollectLegendItems();
            // The lines below index the legend by position: formula, a(1), a(n), n, quotient. The
            // size is asserted first so that a short legend fails instead of being read past its
            // end.
            ASSERT_GE(items.size(), 6u);
            EXPECT_EQ(items[0].Text, QStringLiteral("a(k) = 1*2^(K-1)"));
            EXPECT_EQ(items[0].Key, LegendKey::Ellipse);
            EXPECT_EQ(items[1].Text, QStringLiteral("Term a(1) =1.000"));
            EXPECT_EQ(items[3].Text, QStringLiteral("Count n = 5"));
            // "Quotient : " has 11 characters; the rest of the text is the number, compared by
            // value because its formatting does not matter here.
            EXPECT_EQ(items[4].Text.left(11), QStringLiteral("Quotient : "));
            EXPECT_NEAR(StrToFloat(Trim(items[4].Text.mid(11))), 2, 1e-9);
        });
    });
    EXPECT_GE(probed, 2);
}

// Geometric series typed as a user types them. A computed quantity that
// needs more places than its field's six is not shown cut, as another
// number: the field stays empty and message 81 tells it, once for the
// command; one too small for the three decimals shows 0.000. The term table
// lists the terms in full, the printout prints what the fields show (nothing
// for an emptied one), and the next Calculate never reads a number the
// window did not compute.
TEST_F(ArithmeticGeometricSeriesWindow, ComputedQuantitiesShowTheirNumberOrNothing) {
    const struct {
        const char *a1, *q, *n;
        const char *an, *sn;     // the fields a(n) and s(n) show, blanks removed
        std::vector<int> told;   // the boxes of the Calculate
        const char* row;         // the table's row n
        std::vector<int> again;  // the boxes of the next Calculate
    } cases[] = {
        // a(30) = 2^29 = 536870912 and s(30) = 2^30 - 1 = 1073741823 need 9
        // and 10 places; the next Calculate has the same three quantities.
        {"1", "2", "30", "", "", {81}, "30\t536870912\t1073741823", {81}},
        // a(30) = 0.5^29 = 1/536870912 = 1.86E-9, s(30) = 2 - 2^-29 =
        // 1.999999998; with all five fields filled the next Calculate asks
        // for exactly three (message 95) and changes nothing.
        {"1", "0.5", "30", "0.000", "2.000", {}, nullptr, {95}},
        // a(10) = 0.1^9 = 1E-9, s(10) = 1.111111111
        {"1", "0.1", "10", "0.000", "1.111", {}, nullptr, {95}},
    };
    WithWindow([&](NumberSeriesWindow& w) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "a(1) " << c.a1 << ", q " << c.q << ", n " << c.n);
            test::Click(w, "Btn_Loeschen");
            test::TypeInto(w, "Ed_A1_Geom", QString::fromLatin1(c.a1));
            test::TypeInto(w, "Ed_Q", QString::fromLatin1(c.q));
            test::TypeInto(w, "Ed_N_Geom", QString::fromLatin1(c.n));
            // The test does not select the geometric series itself; after typing into its fields
            // the button has to be checked.
            ASSERT_TRUE(w.Rb_2->Checked());
            Messages();
            test::Click(w, "Btn_Ebene_Berechnen");
            EXPECT_EQ(Messages(), c.told);
            EXPECT_EQ(Text(w.Ed_An_Geom), QString::fromLatin1(c.an));
            EXPECT_EQ(Text(w.Ed_Sn_Geom), QString::fromLatin1(c.sn));
            EXPECT_EQ(w.Lbl_Gleichung->Caption(), QStringLiteral("1*") + QString::fromLatin1(c.q) +
                                                      QStringLiteral("^(K-1)"));
            const int n = StrToInt(QString::fromLatin1(c.n));
            // Row n is item n - 1, so the table must have at least n rows before it is read.
            ASSERT_GE(w.Lb_Folgen->count(), n);
            if (c.row) {
                EXPECT_EQ(w.Lb_Folgen->item(n - 1)->text(), QString::fromLatin1(c.row));
            }

            // A new capture for each case starts empty, so exactly one document is expected from
            // this preview.
            test::PreviewCapture capture;
            test::Trigger(w, "Druckvorschau1");
            ASSERT_EQ(capture.documents.size(), 1u);
            // value(0) yields an empty string when no text with this label was printed, so a
            // missing label fails the comparison instead of crashing the test.
            const auto printed = [&](const char* label) { return test::TextsOf(capture.documents[0], label).value(0); };
            EXPECT_EQ(printed("QRLabel31"), QStringLiteral("a(1) :  1.000"));
            EXPECT_EQ(printed("QRLabel32"), QStringLiteral("a(n) :  ") + QString::fromLatin1(c.an));
            EXPECT_EQ(printed("QRLabel33"), QStringLiteral("n :  ") + QString::fromLatin1(c.n));
            EXPECT_EQ(printed("QRLabel35"), QStringLiteral("s(n) :  ") + QString::fromLatin1(c.sn));

            const QString q = Text(w.Ed_Q);
            test::Click(w, "Btn_Ebene_Berechnen");
            // In the first case the two emptied fields leave the same three values given, so the
            // series is solved again and 81 returns. In the others 0.000 and the rounded sum count
            // as given, which makes five values and leads to 95.
            EXPECT_EQ(Messages(), c.again);
            EXPECT_EQ(Text(w.Ed_A1_Geom), QStringLiteral("1.000"));
            EXPECT_EQ(Text(w.Ed_Q), q);
            EXPECT_EQ(Text(w.Ed_An_Geom), QString::fromLatin1(c.an));
            EXPECT_EQ(Text(w.Ed_Sn_Geom), QString::fromLatin1(c.sn));
        }
    });
    test::DropReportForm();
}

TEST_F(ArithmeticGeometricSeriesWindow, TheReportPrintsQuantitiesFormulaAndTable) {
    // GTEST_SKIP leaves the test at once, so it stands before anything is opened or printed.
    if (!test::HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing: printed pages cannot be read";
    const QString empty = dir.filePath(QStringLiteral("empty.pdf"));
    const QString path = dir.filePath(QStringLiteral("series.pdf"));
    test::PreviewShown shown;
    WithWindow([&](NumberSeriesWindow& w) {
        // nothing computed yet: one empty row, no headings, the formula line without a formula
        test::PrintPreviewToPdf([&] { test::Trigger(w, "Druckvorschau1"); }, empty, QStringLiteral("preview-empty"));
        // The flag is 1 after printing without a table and 0 after printing with one. The empty
        // row belongs to the print alone: the list in the window still has no entries.
        EXPECT_EQ(SeriesPrintFlag, 1);
        EXPECT_EQ(w.Lb_Folgen->count(), 0);
        w.Ed_A1->SetText(QStringLiteral("1"));
        w.Ed_An->SetText(QStringLiteral("10"));
        w.Ed_n->SetText(QStringLiteral("10"));
        // The limit shortens the table but not the calculation: s(n) stays 55 for n = 10, while
        // the last listed running sum is 6.
        w.Ed_Ausg_Max->SetText(QStringLiteral("3"));
        test::Click(w, "Btn_Ebene_Berechnen");
        ASSERT_EQ(w.Lb_Folgen->count(), 3);
        shown = test::PrintPreviewToPdf([&] { test::Trigger(w, "Druckvorschau1"); }, path,
                                        QStringLiteral("preview-series"));
        EXPECT_EQ(SeriesPrintFlag, 0);
        EXPECT_EQ(w.Lb_Folgen->count(), 3);
    });
    EXPECT_EQ(shown.Windows, 1);
    const QStringList emptyLines = test::PdfPageLines(empty, 1);
    const std::string emptyAll = emptyLines.join(u'|').toStdString();
    EXPECT_TRUE(emptyLines.contains(QStringLiteral("Arithmetic series"))) << emptyAll;
    EXPECT_TRUE(emptyLines.contains(QStringLiteral("a(K) ="))) << emptyAll;
    // The joined text is searched here, so the words are ruled out anywhere on the page. The
    // checks on the list itself ask for a whole line with exactly this text.
    EXPECT_FALSE(emptyLines.join(u'|').contains(QStringLiteral("Partial sum"))) << emptyAll;

    // Page lines come with single blanks between the parts, although the labels themselves print
    // two after the colon, so the expected lines are written with one.
    const QStringList lines = test::PdfPageLines(path, 1);
    const std::string all = lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Arithmetic series"))) << all;
    // the quantities as the edits show them, aligned to their masks
    EXPECT_TRUE(lines.contains(QStringLiteral("a(1) : 1.000 a(n) : 10.000 n : 10 d : 1.000 s(n) : 55.000"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("Series a(K) = 0+1*K"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("Term No. Value Partial sum"))) << all;
    // 1, 2, 3 with their sums 1, 3, 6
    EXPECT_TRUE(lines.contains(QStringLiteral("1 1 1"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("2 2 3"))) << all;
    EXPECT_TRUE(lines.contains(QStringLiteral("3 3 6"))) << all;
}

}  // namespace
}  // namespace kv
