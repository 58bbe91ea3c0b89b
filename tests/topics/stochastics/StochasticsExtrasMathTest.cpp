// The path rule's paths and probabilities, and the Monte-Carlo estimate of
// pi: a fixed seed gives fixed texts, the estimate converges within a few
// standard errors of pi, every plotted point lies in the picture on the
// right side of the circle, and a long run can be stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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
    EXPECT_NEAR(static_cast<double>(PathRuleProbability(QStringLiteral("rgg"), 0.3L)), 0.147, 1e-15);
    EXPECT_EQ(PathRuleListLines(1, 0.3L), QStringList{QStringLiteral("r: 0.3\tg: 0.7")});
    EXPECT_EQ(PathRuleListLines(2, 0.3L), QStringList{QStringLiteral("rr: 0.09\trg: 0.21\tgr: 0.21\tgg: 0.49")});
    const QStringList four = PathRuleListLines(4, 0.5L);
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[0], QStringLiteral("rrrr: 0.0625\trrrg: 0.0625\trrgr: 0.0625\trrgg: 0.0625"));
    EXPECT_TRUE(four[3].startsWith(QStringLiteral("ggrr: ")));
    EXPECT_EQ(PathRuleListLines(3, 0.5L).size(), 2);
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
