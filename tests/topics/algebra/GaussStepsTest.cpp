// The step listing of Gaussian elimination and its print rows, against
// steps worked by hand.
#include <gtest/gtest.h>

#include "topics/algebra/GaussSteps.h"

namespace kv {
namespace {

struct System {
    TGaussMatrix a{};
    TGaussVector b{};
};

// The list is read row by row, n coefficients and then the constant, so it must hold n * (n + 1)
// numbers: 12 for n = 3. The iterator runs without a check against the end. Filling starts at
// index 1.
System Make(int n, std::initializer_list<long double> rows) {
    System s;
    auto it = rows.begin();
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) s.a[i][j] = *it++;
        s.b[i] = *it++;
    }
    return s;
}

// The rows of step `step` (1-based) of a listing of order n.
QStringList StepRows(const QStringList& lines, int n, int step) {
    const int first = (step - 1) * (3 + 2 * n) + 3;
    QStringList rows;
    for (int i = 0; i < n; ++i) rows << lines.at(first + 2 * i);
    return rows;
}

TEST(GaussSteps, TheFirstExampleListsFourStepsDownToTheUnitTriangle) {
    const System s = Make(3, {-3, -1, -4, 4, 3, 3, 2, 0, 4, 3, 5, 3});
    const GaussListing listing = GaussEliminationSteps(3, s.a, s.b);
    EXPECT_FALSE(listing.PivotMissing);
    ASSERT_EQ(listing.Lines.size(), 4 * (3 + 6));
    EXPECT_EQ(listing.Lines.mid(0, 3), (QStringList{"----------------", "Step 1", "----------------"}));
    EXPECT_EQ(listing.Lines.mid(27, 3), (QStringList{"----------------", "Step 4", "----------------"}));
    EXPECT_TRUE(listing.Lines[4].isEmpty());

    // Step 1 is the system as given. Step 2 adds row 1 to row 2 and 4/3 of it to row 3 (3 - 4/3 =
    // 1.66667), step 3 adds -5/6 of row 2 to row 3, and step 4 divides by the diagonal: 5 / (4/3)
    // = 3.75.
    const QStringList expected[] = {
        {"\t-3\t-1\t-4\t => 4", "\t3\t3\t2\t => 0", "\t4\t3\t5\t => 3"},
        {"\t-3\t-1\t-4\t => 4", "\t0\t2\t-2\t => 4", "\t0\t1.66667\t-0.33333\t => 8.33333"},
        {"\t-3\t-1\t-4\t => 4", "\t0\t2\t-2\t => 4", "\t0\t0\t1.33333\t => 5"},
        {"\t1\t0.33333\t1.33333\t => -1.33333", "\t0\t1\t-1\t => 2", "\t0\t0\t1\t => 3.75"},
    };
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(StepRows(listing.Lines, 3, step), expected[step - 1]);
    }
    EXPECT_EQ(GaussSize, 3);
    // The factor of the last row operation, -(5/3) / 2, stays readable after the call.
    EXPECT_DOUBLE_EQ(static_cast<double>(GaussFactor), -5.0 / 6.0);
}

TEST(GaussSteps, AZeroLeadingCoefficientExchangesRows) {
    const System s = Make(3, {0, 1, 1, 2, 0, 0, 2, 4, 3, 1, 0, 3});
    const GaussListing listing = GaussEliminationSteps(3, s.a, s.b);
    EXPECT_FALSE(listing.PivotMissing);
    // Rows 1 and 2 both start with 0, so row 1 changes places with row 3. Row 2 is then 0 0 2, and
    // the second column needs another exchange before step 4.
    EXPECT_EQ(StepRows(listing.Lines, 3, 2),
              (QStringList{"\t3\t1\t0\t => 3", "\t0\t0\t2\t => 4", "\t0\t1\t1\t => 2"}));
    EXPECT_EQ(StepRows(listing.Lines, 3, 4),
              (QStringList{"\t1\t0.33333\t0\t => 1", "\t0\t1\t1\t => 2", "\t0\t0\t1\t => 2"}));
}

TEST(GaussSteps, WithoutAPivotTheListingEndsAfterTheStepsMade) {
    // Order 2 gives 3 + 2 * 2 = 7 lines a step. The zero column stops after the system itself; the
    // dependent rows first become 0 0 => 0 in step 2, which is still listed.
    struct Case {
        const char* name;
        System s;
        int steps;
    } const cases[] = {
        {"a column of zeros", Make(2, {0, 1, 1, 0, 2, 2}), 1},
        {"dependent rows", Make(2, {1, 2, 3, 2, 4, 6}), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GaussListing listing = GaussEliminationSteps(2, c.s.a, c.s.b);
        EXPECT_TRUE(listing.PivotMissing);
        EXPECT_EQ(listing.Lines.size(), c.steps * 7);
        for (const QString& line : listing.Lines) {
            EXPECT_FALSE(line.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << line.toStdString();
        }
    }
}

TEST(GaussPrintRows, RulesStepTitlesAndFieldsInNineColumns) {
    const QStringList lines = {"----------------", "Step 1", "----------------", "\t2\t-1\t => 3", "",
                               "\t1\t4\t => 0", "",  "----------------", "Step 2", "----------------",
                               "\t1\t2\t3\t4\t5\t6\t7\t8\t => 9", ""};
    // The 12 lines become 14 rows because an empty row is added after each of the two step titles.
    const PrintColumns9 rows = GaussPrintRows(lines, QStringLiteral("-----"));
    for (const QStringList& column : rows) ASSERT_EQ(column.size(), 14);
    const QStringList first = {"-----", "Step 1", "", "-----", "2", "", "1", "", "-----", "Step 2", "", "-----",
                               "1", ""};
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1][4], QStringLiteral("-1"));
    EXPECT_EQ(rows[2][4], QString());
    EXPECT_EQ(rows[7][12], QStringLiteral("8"));
    // The constants go to column 9; the step titles are emptied there.
    const QStringList ninth = {"", "", "", "", " => 3", "", " => 0", "", "", "", "", "", " => 9", ""};
    EXPECT_EQ(rows[8], ninth);
}

}  // namespace
}  // namespace kv
