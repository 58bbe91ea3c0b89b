// The path rule's paths and probabilities, and the Monte-Carlo estimate of
// pi: a fixed seed gives fixed texts, the estimate converges within a few
// standard errors of pi, every plotted point lies in the picture on the
// right side of the circle, and a long run can be stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/FormatSettings.h"
#include "topics/stochastics/MonteCarloPi.h"
#include "topics/stochastics/PathRuleMath.h"

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv {
namespace {

TEST(PathRuleMath, PathsAndTheirProducts) {
    FormatSettings.DecimalSeparator = u'.';
    EXPECT_EQ(PathRuleWords(2), (QStringList{"rr", "rg", "gr", "gg"}));
    EXPECT_EQ(PathRuleWords(4).size(), 16);
    EXPECT_EQ(PathRuleWords(4)[5], QStringLiteral("rgrg"));
    EXPECT_EQ(PathRuleName(QStringLiteral("rgg")), QStringLiteral("r-g-g"));
    // p = 0.3: r-g-g = 0.3 * 0.7 * 0.7 = 0.147.
    EXPECT_NEAR(static_cast<double>(PathRuleProbability(QStringLiteral("rgg"), 30)), 0.147, 1e-15);
    EXPECT_EQ(PathRuleListLines(1, 30), QStringList{QStringLiteral("r: 0.3\tg: 0.7")});
    EXPECT_EQ(PathRuleListLines(2, 30), QStringList{QStringLiteral("rr: 0.09\trg: 0.21\tgr: 0.21\tgg: 0.49")});
    const QStringList four = PathRuleListLines(4, 50);
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[0], QStringLiteral("rrrr: 0.0625\trrrg: 0.0625\trrgr: 0.0625\trrgg: 0.0625"));
    EXPECT_TRUE(four[3].startsWith(QStringLiteral("ggrr: ")));
    EXPECT_EQ(PathRuleListLines(3, 50).size(), 2);
}

TEST(PathRuleMath, TheTreeBranchesOfTheDesignedPicture) {
    // The picture 713 x 313 with the tree 8 pixels from the left, u = 713/44;
    // coordinates rounded by hand (halves to even: 713/2 gives 356).
    const std::vector<PathTreeBranch> four = PathTreeBranches(4, 713, 313, 8);
    ASSERT_EQ(four.size(), 16u + 8u + 4u + 2u);
    const auto same = [](const PathTreeBranch& b, PathTreeBranch e) {
        return b.X1 == e.X1 && b.Y1 == e.Y1 && b.X2 == e.X2 && b.Y2 == e.Y2 && b.Red == e.Red;
    };
    EXPECT_TRUE(same(four[0], {34, 268, 57, 228, true}));
    EXPECT_TRUE(same(four[1], {79, 268, 57, 228, false}));
    EXPECT_TRUE(same(four[15], {646, 268, 624, 228, false}));
    EXPECT_TRUE(same(four[16], {65, 208, 100, 168, true}));
    EXPECT_TRUE(same(four[17], {135, 208, 100, 168, false}));
    EXPECT_TRUE(same(four[24], {179, 108, 98, 148, true}));
    EXPECT_TRUE(same(four[27], {503, 108, 584, 148, false}));
    EXPECT_TRUE(same(four[28], {179, 88, 356, 48, true}));
    EXPECT_TRUE(same(four[29], {503, 88, 356, 48, false}));
    // One step draws the first level only; two add the second.
    const std::vector<PathTreeBranch> one = PathTreeBranches(1, 713, 313, 8);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_TRUE(same(one[0], four[28]));
    EXPECT_EQ(PathTreeBranches(2, 713, 313, 8).size(), 6u);
}

TEST(MonteCarloPi, AFixedSeedGivesFixedTextsThatConverge) {
    FormatSettings.DecimalSeparator = u'.';
    int plotted = 0;
    bool inside = true;
    const auto plot = [&](int x, int y, bool hit) {
        ++plotted;
        // The hits lie within the circle of radius 100 around (100, 100),
        // up to the rounding of the pixel.
        const double r = std::hypot(x - 100, y - 100);
        inside = inside && x >= 0 && x <= 200 && y >= 0 && y <= 200 && (!hit || r <= 101.5);
    };
    const MonteCarloOutcome a = RunMonteCarlo(12345, 500000, plot, {});
    const MonteCarloOutcome b = RunMonteCarlo(12345, 500000, {}, {});
    const MonteCarloOutcome c = RunMonteCarlo(54321, 500000, {}, {});
    EXPECT_EQ(a.Tries, 500000);
    // An independent model of the generator (the standard's mt19937_64, two
    // 53-bit draws a try, in Python) counts 393140 hits for this seed.
    EXPECT_EQ(a.Hits, 393140);
    EXPECT_EQ(a.Estimate, QStringLiteral("3.145120"));
    EXPECT_EQ(a.Deviation, QStringLiteral("0.112153 %"));
    EXPECT_EQ(a.HitRate, QStringLiteral("0.786280"));
    EXPECT_EQ(plotted, 250000);
    EXPECT_TRUE(inside);
    EXPECT_EQ(a.Estimate, b.Estimate);
    EXPECT_EQ(a.Deviation, b.Deviation);
    EXPECT_NE(a.Hits, c.Hits);
    // 4 * hits / N within five standard errors 4 sqrt(p (1 - p) / N) of pi.
    const double estimate = a.Estimate.toDouble();
    const double p = std::numbers::pi / 4;
    EXPECT_NEAR(estimate, std::numbers::pi, 5 * 4 * std::sqrt(p * (1 - p) / 500000));
    EXPECT_DOUBLE_EQ(estimate, 4.0 * static_cast<double>(a.Hits) / 500000);
    EXPECT_NEAR(a.HitRate.toDouble(), static_cast<double>(a.Hits) / 500000, 5e-7);
    const double deviation = a.Deviation.chopped(2).toDouble();
    EXPECT_NEAR(deviation, 100 - std::numbers::pi / estimate * 100, 5e-7);
    EXPECT_TRUE(a.Deviation.endsWith(QStringLiteral(" %")));
    // No try: every text "0".
    const MonteCarloOutcome none = RunMonteCarlo(1, 0, {}, {});
    EXPECT_EQ(none.Tries, 0);
    EXPECT_EQ(none.Estimate, QStringLiteral("0"));
    EXPECT_EQ(none.HitRate, QStringLiteral("0"));
}

TEST(MonteCarloPi, ALongRunCanBeStopped) {
    int polls = 0;
    const MonteCarloOutcome out = RunMonteCarlo(7, 10000000, {}, [&] { return ++polls == 3; });
    EXPECT_TRUE(out.Stopped);
    EXPECT_EQ(out.Tries, 30000);
    EXPECT_EQ(polls, 3);
}

}  // namespace
}  // namespace kv
