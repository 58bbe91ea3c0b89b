// Factorials as digit texts and exact binomial coefficients, also where they
// exceed 64 bits, and the rows of one n's table.
#include <gtest/gtest.h>

#include "topics/stochastics/BinomialCoefficients.h"

namespace kv {
namespace {

// The 300 digits of C(999, 500): its first and last twenty and its length.
constexpr char kC999_500Head[] = "13514412047271828475";
// Head and tail are 20 digits each; together with the length of 300 they stand in for the full
// number in the tests below.
constexpr char kC999_500Tail[] = "48452931899910608160";

// A negative m gives "1" just as 0 does. 20! is the last factorial that fits into 64 bits, so 25!
// already needs real digit arithmetic.
TEST(FactorialDigits, BuildsEveryDigit) {
    const struct {
        int m;
        const char* digits;
    } cases[] = {
        {-3, "1"}, {0, "1"}, {1, "1"}, {2, "2"}, {5, "120"}, {10, "3628800"},
        {20, "2432902008176640000"}, {25, "15511210043330985984000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m);
        EXPECT_EQ(FactorialDigits(c.m), QString::fromLatin1(c.digits));
    }
    // 999! has 2565 digits and ends in 199 + 39 + 7 + 1 = 246 zeros.
    const QString f999 = FactorialDigits(999);
    EXPECT_EQ(f999.size(), 2565);
    EXPECT_TRUE(f999.startsWith(QStringLiteral("402387260077093773")));
    EXPECT_TRUE(f999.endsWith(QString(246, u'0')));
    // The digit just before the 246 zeros must not be a zero, which makes 246 the exact number and
    // not merely a lower bound.
    EXPECT_NE(f999.at(f999.size() - 247), u'0');
}

TEST(FactorialDigits, BuildsTheFactorialsOneFromAnother) {
    const QStringList all = FactorialDigitsUpTo(25);
    // The index is m itself, from 0! to 25!, hence 26 entries; an upper end of 0 still gives the
    // one entry for 0!.
    ASSERT_EQ(all.size(), 26);
    EXPECT_EQ(all[0], QStringLiteral("1"));
    EXPECT_EQ(all[1], QStringLiteral("1"));
    EXPECT_EQ(all[5], QStringLiteral("120"));
    EXPECT_EQ(all[20], QStringLiteral("2432902008176640000"));
    EXPECT_EQ(all[25], QStringLiteral("15511210043330985984000000"));
    EXPECT_EQ(FactorialDigitsUpTo(0), QStringList{QStringLiteral("1")});
}

// The pair 67 and 68 lies on both sides of 2^64 = 18446744073709551616, so a result that passed
// through a 64-bit integer would show in the second. The border case k = 0 gives 1.
TEST(BinomialCoefficientDigits, GivesTheExactCoefficient) {
    const struct {
        int n, k;
        const char* digits;
    } cases[] = {
        {20, 7, "77520"},
        {5, 0, "1"},
        {5, 4, "5"},
        {67, 33, "14226520737620288370"},   // just below 2^64
        {68, 34, "28453041475240576740"},   // just above it
        {80, 40, "107507208733336176461620"},
        {100, 50, "100891344545564193334812497256"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " " << c.k);
        EXPECT_EQ(BinomialCoefficientDigits(c.n, c.k), QString::fromLatin1(c.digits));
    }
    const QString c999 = BinomialCoefficientDigits(999, 500);
    EXPECT_EQ(c999.size(), 300);
    EXPECT_TRUE(c999.startsWith(QString::fromLatin1(kC999_500Head)));
    EXPECT_TRUE(c999.endsWith(QString::fromLatin1(kC999_500Tail)));
}

// Rows count from 1, and row r holds k = n - r: for n = 80 row 40 is k = 40, for n = 999 row 499
// is k = 500. The trivial coefficients for k = 0 and k = n have no row, which leaves n - 1 rows. A
// tab separates k from the digits.
TEST(BinomialCoefficientTable, RunsFromKNMinusOneDownToOne) {
    const BinomialCoefficientTable four(4);
    ASSERT_EQ(four.RowCount(), 3);
    EXPECT_EQ(four.Row(1), QStringLiteral("k = 3\t4"));
    EXPECT_EQ(four.Row(2), QStringLiteral("k = 2\t6"));
    EXPECT_EQ(four.Row(3), QStringLiteral("k = 1\t4"));

    const BinomialCoefficientTable eighty(80);
    ASSERT_EQ(eighty.RowCount(), 79);
    EXPECT_EQ(eighty.Row(1), QStringLiteral("k = 79\t80"));
    EXPECT_EQ(eighty.Row(40), QStringLiteral("k = 40\t107507208733336176461620"));
    EXPECT_EQ(eighty.Row(79), QStringLiteral("k = 1\t80"));

    const BinomialCoefficientTable large(999);
    ASSERT_EQ(large.RowCount(), 998);
    const QString middle = large.Row(499);
    EXPECT_TRUE(middle.startsWith(QStringLiteral("k = 500\t") + QString::fromLatin1(kC999_500Head)));
    EXPECT_TRUE(middle.endsWith(QString::fromLatin1(kC999_500Tail)));
}

TEST(BinomialCoefficientTable, OneOrNoElementGivesNoRows) {
    // For n = 1 the count n - 1 is 0 by itself; for n = 0 it must stay at 0 and not become -1.
    for (int n : {1, 0}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(BinomialCoefficientTable(n).RowCount(), 0);
    }
}

}  // namespace
}  // namespace kv
