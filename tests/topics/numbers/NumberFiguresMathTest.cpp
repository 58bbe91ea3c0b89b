// The number figures: simple and compound interest against P*R/100*T and
// P*(1 + R/100)^T worked exactly (fractions, rounded to the two decimals the
// block shows), and the nested decimal intervals of sqrt(N) and Z/D against
// their decimal digits worked to 60 places, in both decimal separators.
#include <gtest/gtest.h>

#include <QRect>

#include "support/TestHooks.h"
#include "topics/numbers/NumberFiguresMath.h"

namespace kv {
namespace {

QString WithSeparator(const char* text, QChar separator) {
    QString s = QString::fromUtf8(text);
    s.replace(u'.', separator);
    return s;
}

// A measure of a face 13 pixels high whose letters are 7 wide.
TextMeasure Monospaced(int height = 13) {
    return {height, [](const QString& text) { return 7 * static_cast<int>(text.size()); }};
}

const FigureText* Find(const InterestBlockLayout& block, const QString& text) {
    for (const FigureText& t : block.texts)
        if (t.text == text) return &t;
    return nullptr;
}

struct InterestCase {
    long double capital, rate, years;
    const char *interest, *simple, *compound, *factor, *years_;
};

class InterestBlockTexts : public testing::TestWithParam<QChar> {};

TEST_P(InterestBlockTexts, TheBalancesFollowTheExactValues) {
    test::ScopedDecimalSeparator separator(GetParam());
    const QChar s = GetParam();
    const InterestCase cases[] = {
        {1, 5, 20, "1.00", "2.00", "2.65", "1.050", "20"},             // the worked example: 1.05^20 = 2.6533
        {96, 20, 40, "768.00", "864.00", "141098.07", "1.200", "40"},  // 96 * 1.2^40
        {1.5L, 0.1L, 7, "0.01", "1.51", "1.51", "1.001", "7"},         // SI = 0.0105
        {0, 12, 10, "0.00", "0.00", "0.00", "1.120", "10"},            // no capital
    };
    for (const InterestCase& c : cases) {
        SCOPED_TRACE(c.compound);
        const InterestBlockLayout block = InterestBlock(InterestValuesOf(c.capital, c.rate, c.years), Monospaced());
        const auto has = [&block](const QString& text) { return Find(block, text) != nullptr; };
        EXPECT_TRUE(has(QStringLiteral("after ") + QString::fromUtf8(c.years_) + QStringLiteral(" years:")));
        // The balance with simple interest is the capital with its interest.
        EXPECT_TRUE(has(QStringLiteral("Balance with simple interest B = ") + WithSeparator(c.simple, s)));
        EXPECT_TRUE(has(QStringLiteral("Balance with compounded interest A = ") + WithSeparator(c.compound, s)));
        EXPECT_TRUE(has(QStringLiteral("= ") + WithSeparator(c.interest, s)));
        EXPECT_TRUE(has(QStringLiteral("= ") + WithSeparator(c.compound, s)));
        EXPECT_TRUE(has(QStringLiteral("= ") + WithSeparator(c.factor, s)));
        EXPECT_TRUE(has(QString::fromUtf8(c.years_)));
        EXPECT_TRUE(has(QStringLiteral("*") + QString::fromUtf8(c.years_)));
    }
    const InterestBlockLayout block = InterestBlock(InterestValuesOf(1, 5, 20), Monospaced());
    // The upper part keeps its rows.
    const std::pair<int, const char*> rows[] = {
        {40, "Simple interest"}, {60, "Compounded interest"}, {80, "Capital :1.00"},
        {100, "Interest rate : 5.00 %"}, {120, "after 20 years:"},
    };
    for (const auto& [y, text] : rows) {
        const FigureText* t = Find(block, WithSeparator(text, s));
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->x, 20);
        EXPECT_EQ(t->y, y);
    }
    for (const char* text : {"=1.00 * 1.050", "1.00 *", "5.00"})
        EXPECT_NE(Find(block, WithSeparator(text, s)), nullptr) << text;
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, InterestBlockTexts, testing::Values(QChar(u'.'), QChar(u',')));

// However high a line of text is, no two texts of the block run into each
// other, a fraction's numerator stands above its bar and its denominator
// below, the exponents stand higher than their line, and the legend keys
// stand right of their words.
TEST(InterestBlockLayout, NoTextRunsIntoAnother) {
    for (int height : {13, 16, 19, 24}) {
        SCOPED_TRACE(height);
        const TextMeasure measure = Monospaced(height);
        const InterestBlockLayout block = InterestBlock(InterestValuesOf(96, 20, 40), measure);
        const auto box = [&measure](const FigureText& t) {
            return QRect(t.x, t.y, measure.width(t.text), measure.height);
        };
        for (std::size_t i = 0; i < block.texts.size(); ++i)
            for (std::size_t j = i + 1; j < block.texts.size(); ++j)
                EXPECT_FALSE(box(block.texts[i]).intersects(box(block.texts[j])))
                    << block.texts[i].text.toStdString() << " | " << block.texts[j].text.toStdString();
        ASSERT_EQ(block.bars.size(), 4u);
        for (const TextBar& bar : block.bars)
            for (const FigureText& t : block.texts) {
                const QRect r = box(t);
                if (r.right() < bar.x1 || r.left() > bar.x2) continue;
                EXPECT_FALSE(r.top() <= bar.y && bar.y <= r.bottom()) << t.text.toStdString() << " on a bar";
            }
        const FigureText* rate = Find(block, QStringLiteral("Simple interest"));
        const FigureText* compound = Find(block, QStringLiteral("Compounded interest"));
        ASSERT_TRUE(rate && compound);
        EXPECT_GT(block.rateKey.x1, box(*rate).right());
        EXPECT_GT(block.compoundKey.x1, box(*compound).right());
        const FigureText* exponent = Find(block, QStringLiteral("n"));
        const FigureText* a = Find(block, QStringLiteral("A = P*r"));
        ASSERT_TRUE(exponent && a);
        EXPECT_LT(exponent->y, a->y);
        for (const FigureText& t : block.texts) {
            EXPECT_LE(box(t).right(), block.right);
            EXPECT_LE(box(t).bottom(), block.bottom);
        }
    }
}

// The top of the y axis: the larger balance after T years with the share
// asked free above it, then the next round number.
TEST(InterestAxis, TheTopLeavesRoomAndIsRound) {
    struct Case {
        long double capital, rate, years, top, textYears, text, axis;
    };
    const Case cases[] = {
        {1, 5, 20, 0, 0, 0, 3},           // 2.6533
        {1, 5, 20, 0.25, 0, 0, 4},        // 2.6533 / 0.75 = 3.54
        {96, 20, 40, 0.3, 0, 0, 250000},  // 141098 / 0.7 = 201569
        {1, 0.1L, 20, 0.25, 5, 0.5, 2.5}, // after 5 years 1.001^5 = 1.0050 / 0.5 = 2.01 beats 1.0202 / 0.75
        {1, 10, 20, 0, 0, 0, 8},          // 1.1^20 = 6.7275
        {0, 5, 20, 0.25, 5, 0.5, 1},      // no capital
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.capital << " " << c.rate << " " << c.top);
        EXPECT_DOUBLE_EQ(static_cast<double>(InterestAxisTop(InterestValuesOf(c.capital, c.rate, c.years), c.top,
                                                              c.textYears, c.text)),
                         static_cast<double>(c.axis));
    }
}

TEST(InterestCurve, TheCompoundBalanceDoublesInTheYearsOfItsRate) {
    // 1.1^x = 2 at x = ln 2 / ln 1.1 = 7.272540897...; half a year: sqrt(1.1).
    EXPECT_NEAR(static_cast<double>(CompoundBalanceAt(3, 10, 7.272540897341713L)), 6, 1e-9);
    EXPECT_NEAR(static_cast<double>(CompoundBalanceAt(1, 10, 0.5L)), 1.0488088481701516, 1e-12);
    EXPECT_EQ(CompoundBalanceAt(4, 50, 0), 4);
}

struct RowCase {
    const char* what;
    bool fraction;
    int a, b, k;   // N (or Z, D) and the level
    struct Row {
        int level, start;
        long double mark;
        const char* caption;
    } rows[4];
};

class IntervalLadder : public testing::TestWithParam<QChar> {};

TEST_P(IntervalLadder, EachRowZoomsOneDecimalOfTheValue) {
    test::ScopedDecimalSeparator separator(GetParam());
    const RowCase cases[] = {
        // sqrt 2 = 1.41421356237309504880...
        {"sqrt 2", false, 2, 0, 1, {{0, 1, 1.4142135623730950488L, ""}, {1, 4, 4.142135623730950488L, "1.4"},
                                    {2, 1, 1.42135623730950488L, "1.41"}, {3, 4, 4.2135623730950488L, "1.414"}}},
        {"sqrt 2, k = 3", false, 2, 0, 3, {{2, 1, 1.42135623730950488L, "1.41"}, {3, 4, 4.2135623730950488L, "1.414"},
                                           {4, 2, 2.135623730950488L, "1.4142"}, {5, 1, 1.35623730950488L, "1.41421"}}},
        {"sqrt 4", false, 4, 0, 1, {{0, 2, 2, ""}, {1, 0, 0, "2.0"}, {2, 0, 0, "2.00"}, {3, 0, 0, "2.000"}}},
        // sqrt 99 = 9.94987437106619954734...
        {"sqrt 99", false, 99, 0, 1, {{0, 9, 9.9498743710661995473L, ""}, {1, 9, 9.498743710661995473L, "9.9"},
                                      {2, 4, 4.98743710661995473L, "9.94"}, {3, 9, 9.8743710661995473L, "9.949"}}},
        // 1/3: the marks at 0.333 on top and 3.33 below.
        {"1 / 3", true, 1, 3, 1, {{0, 0, 0.333333333333333333L, ""}, {1, 3, 3.33333333333333333L, "0.3"},
                                  {2, 3, 3.3333333333333333L, "0.33"}, {3, 3, 3.333333333333333L, "0.333"}}},
        // 30: the top mark beyond the end of the scale.
        {"30 / 1", true, 30, 1, 1, {{0, 30, 30, ""}, {1, 0, 0, "30.0"}, {2, 0, 0, "30.00"}, {3, 0, 0, "30.000"}}},
        // 22/7 = 3.142857 142857 142857 1..., written with 18 significant
        // digits: ...142857 1428 6 (the 17th decimal rounded up).
        {"22 / 7, k = 12", true, 22, 7, 12, {{11, 5, 5.714286L, "3.14285714285"}, {12, 7, 7.14286L, "3.142857142857"},
                                             {13, 1, 1.4286L, "3.1428571428571"}, {14, 4, 4.286L, "3.14285714285714"}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const long double v = c.fraction ? static_cast<long double>(c.a) / c.b : std::sqrt(static_cast<long double>(c.a));
        const std::array<IntervalRow, 4> rows = NestedIntervalRows(v, c.k);
        const long double ys[4] = {4.8L, 3.6L, 2.4L, 1.2L};
        for (int r = 0; r < 4; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(rows[r].y, ys[r]);
            EXPECT_EQ(rows[r].level, c.rows[r].level);
            EXPECT_EQ(rows[r].start, c.rows[r].start);
            EXPECT_NEAR(static_cast<double>(rows[r].mark), static_cast<double>(c.rows[r].mark), 1e-12);
            EXPECT_EQ(rows[r].caption, WithSeparator(c.rows[r].caption, GetParam()));
        }
    }
}

TEST_P(IntervalLadder, TheResultLinesHoldSixteenDecimals) {
    test::ScopedDecimalSeparator separator(GetParam());
    const QChar s = GetParam();
    // 18 significant digits: ...0950488 rounds to ...095050.
    EXPECT_EQ(IntervalDigits(std::sqrt(2.0L)), WithSeparator("1.414213562373095050", s));
    EXPECT_EQ(SquareRootLine(2), WithSeparator("2 = 1.4142135623730950", s));
    EXPECT_EQ(SquareRootLine(99), WithSeparator("99 = 9.9498743710662000", s));
    EXPECT_EQ(SquareRootLine(4), WithSeparator("4 = 2.0000000000000000", s));
    EXPECT_EQ(FractionLine(1, 3), WithSeparator("1 / 3 = 0.3333333333333333", s));
    EXPECT_EQ(FractionLine(22, 7), WithSeparator("22 / 7 = 3.1428571428571430", s));
    EXPECT_EQ(FractionLine(1, 50), WithSeparator("1 / 50 = 0.0200000000000000", s));
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, IntervalLadder, testing::Values(QChar(u'.'), QChar(u',')));

}  // namespace
}  // namespace kv
