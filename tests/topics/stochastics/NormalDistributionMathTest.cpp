// The computations of the normal distribution window: the integration bounds
// by the variance, the table rows with their texts and the abort, and the
// shares of the individual value analysis.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "support/TestHooks.h"
#include "topics/stochastics/NormalDistributionMath.h"

// Readable failure output for texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
[[maybe_unused]] static void PrintTo(const QStringList& l, std::ostream* os) {
    *os << '"' << l.join(u'|').toStdString() << '"';
}

namespace kv {
namespace {

QString Fixed(long double v, int decimals) { return FloatToStrF(v, ffFixed, 8, decimals); }

TEST(NormalIntegrationOffset, FollowsTheVarianceClasses) {
    const struct {
        long double variance, offset;
    } cases[] = {{25, -25}, {20, -20}, {19.9L, -20}, {8, -20}, {7.9L, -15}, {5, -15}, {4.99L, -10}, {1, -10},
                 {0.99L, -3}, {0.1L, -3}, {0.099L, -2}, {0.01L, -2}, {0.0099L, -1}};
    for (const auto& c : cases) EXPECT_EQ(NormalIntegrationOffset(c.variance), c.offset) << double(c.variance);
}

TEST(NormalShare, IsTheStandardNormalDistributionFunction) {
    // Half of the mass lies below the mean; Phi(1) = 0.8413447 from the tables.
    EXPECT_EQ(Fixed(NormalShare(0), 8), QStringLiteral("0.50000000"));
    EXPECT_EQ(Fixed(NormalShare(1), 5), QStringLiteral("0.84134"));
    const struct {
        long double z;
        const char* p;
    } cases[] = {{5, "1.00000"}, {7, "1.00000"}, {-5, "0.00000"}, {-9, "0.00000"}, {-1, "0.15866"}, {1, "0.84134"},
                 {-2, "0.02275"}, {1.96L, "0.97500"}, {0.5L, "0.69146"}};
    for (const auto& c : cases) EXPECT_EQ(Fixed(NormalProbability(c.z), 5), QString::fromLatin1(c.p)) << double(c.z);
    EXPECT_EQ(NormalProbability(5), 1);
    EXPECT_EQ(NormalProbability(-5), 0);
}

TEST(NormalShares, TheIndividualExample) {
    const NormalShares s = ComputeNormalShares(2, 1.5811L, 1.8L, 2.3L);
    EXPECT_EQ(Fixed(s.Below, 5), QStringLiteral("0.44967"));
    EXPECT_EQ(Fixed(s.Above, 5), QStringLiteral("0.42476"));
    EXPECT_EQ(Fixed(s.Between, 5), QStringLiteral("0.12557"));
    // A low limit more than five sigma below the mean: nothing below it, and
    // the share between is that below the high limit.
    const NormalShares far = ComputeNormalShares(2, 1, -4, 3);
    EXPECT_EQ(far.Below, 0);
    EXPECT_EQ(far.Between, NormalProbability(1));
    EXPECT_THROW(ComputeNormalShares(2, 0, 1, 3), MathError);
}

TEST(NormalTable, TheStandardNormalDistribution) {
    test::ScopedDecimalSeparator point(u'.');
    const auto rows = ComputeNormalTable(0, 1, -2, 2, 0.1L, {});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 41u);
    EXPECT_EQ(NormalDensityLine(rows->front()), QStringLiteral("  -2.000\t0.05399"));
    EXPECT_EQ(NormalDistributionLine(rows->front()), QStringLiteral("  -2.000\t0.02275"));
    EXPECT_EQ(NormalDensityLine((*rows)[20]), QStringLiteral("  0.000\t0.39894"));
    EXPECT_EQ(NormalDistributionLine((*rows)[20]), QStringLiteral("  0.000\t0.50000"));
    EXPECT_EQ(NormalDistributionLine((*rows)[30]), QStringLiteral("  1.000\t0.84134"));
    EXPECT_EQ(NormalDistributionLine(rows->back()), QStringLiteral("  2.000\t0.97725"));
    EXPECT_EQ(NormalDensityLine(rows->back()), QStringLiteral("  2.000\t0.05399"));
}

// Rows left of the integration read 0, right of it 1, with a comma whatever
// the separator; a step as wide as the interval gives two rows.
TEST(NormalTable, RowsOutsideTheIntegrationAndTheWidestStep) {
    for (char16_t separator : {u'.', u','}) {
        test::ScopedDecimalSeparator sep(separator);
        SCOPED_TRACE(static_cast<char>(separator));
        const QString s(separator);
        const auto rows = ComputeNormalTable(0, 1, -12, 12, 12, {});
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 3u);
        EXPECT_EQ(NormalDistributionLine((*rows)[0]), QStringLiteral("  -12") + s + QStringLiteral("000\t0,00000"));
        EXPECT_EQ(NormalDistributionLine((*rows)[1]), QStringLiteral("  0") + s + QStringLiteral("000\t0") + s +
                                                          QStringLiteral("50000"));
        EXPECT_EQ(NormalDistributionLine((*rows)[2]), QStringLiteral("  12") + s + QStringLiteral("000\t1,00000"));
        EXPECT_EQ(NormalDensityLine((*rows)[2]), QStringLiteral("  12") + s + QStringLiteral("000\t0") + s +
                                                     QStringLiteral("00000"));
        const auto two = ComputeNormalTable(1, 4, -1, 3, 4, {});
        ASSERT_TRUE(two);
        ASSERT_EQ(two->size(), 2u);
        EXPECT_EQ(double((*two)[1].X), 3.0);
    }
}

// The mean and variance move the bounds: with mean 3 and variance 4 the
// integration runs from -7 to 13.
TEST(NormalTable, TheBoundsFollowMeanAndVariance) {
    const auto rows = ComputeNormalTable(3, 4, -8, 14, 1, {});
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 23u);
    using R = NormalTableRow::Range;
    EXPECT_EQ((*rows)[0].Where, R::Below);   // -8
    EXPECT_EQ((*rows)[1].Where, R::Inside);  // -7
    EXPECT_EQ((*rows)[21].Where, R::Inside); // 13
    EXPECT_EQ((*rows)[22].Where, R::Above);  // 14
    // At x = 3 the integral from five sigma below: 0.5 - Phi(-5).
    EXPECT_NEAR(double((*rows)[11].Distribution), 0.5 - 2.866516e-7, 1e-8);
    // f(3) = 1 / sqrt(8 pi)
    EXPECT_NEAR(double((*rows)[11].Density), 0.19947114020071635, 1e-12);
}

TEST(NormalTable, AnAbortEndsTheRunWithoutRows) {
    int asked = 0, listed = 0;
    const auto rows = ComputeNormalTable(
        0, 1, -2, 2, 0.1L, [&asked] { return ++asked == 250; }, [&listed](const NormalTableRow&) { ++listed; });
    EXPECT_FALSE(rows);
    EXPECT_EQ(asked, 250);
    // The first row took 201 points; the run stopped in the second.
    EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace kv
