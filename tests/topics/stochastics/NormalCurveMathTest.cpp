// The interactive normal distribution: the density and the Simpson
// distribution function against the closed forms e^(-(x-mu)^2/2v)/sqrt(2 pi v)
// and (1 + erf((x-mu)/sqrt(2v)))/2 (python3 math.erf), the integration
// window by the variance, and the parameter texts.
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestHooks.h"
#include "topics/stochastics/NormalCurveMath.h"

namespace kv {
namespace {

TEST(NormalCurveMath, DensityAndDistributionAgainstTheClosedForms) {
    const struct {
        double mu, v, x, distribution, density;   // python3
    } cases[] = {
        {0, 4, 0, 0.5, 0.1994711},          {0, 4, 1.5, 0.7733726, 0.1505687},
        {1.2, 2.5, -0.7, 0.1147466, 0.1225687}, {-3, 0.5, -2.5, 0.7602499, 0.4393913},
        {2, 30, 10, 0.9279365, 0.0250670},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mu << " " << c.v << " " << c.x);
        EXPECT_NEAR(static_cast<double>(NormalCurveDensity(c.mu, c.v, c.x)), c.density, 1e-7);
        EXPECT_NEAR(static_cast<double>(NormalCurveDistribution(c.mu, c.v, c.x)), c.distribution, 1e-4);
    }
    // The peak at v = 4 over x = 0: 1 / sqrt(8 pi).
    EXPECT_NEAR(static_cast<double>(NormalCurveDensity(0, 4, 0)), 0.19947114020071635, 1e-15);
}

TEST(NormalCurveMath, TheDistributionIsZeroLeftAndOneRightOfItsWindow) {
    const struct {
        double v, d;
    } windows[] = {{30, 30}, {20, 20}, {8, 20}, {5, 15}, {1, 10}, {0.1, 3}, {0.01, 2}, {0.005, 1}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.v);
        EXPECT_EQ(static_cast<double>(NormalIntegrationHalfWidth(w.v)), w.d);
        EXPECT_EQ(NormalCurveDistribution(1, w.v, 1 - w.d - 0.001), 0);
        EXPECT_EQ(NormalCurveDistribution(1, w.v, 1 + w.d), 1);
    }
}

TEST(NormalCurveMath, ParameterTextsHaveTwoDecimals) {
    test::ScopedDecimalSeparator point('.');
    EXPECT_EQ(NormalParameterText(-3.5L), QStringLiteral("-3.50"));
    EXPECT_EQ(NormalParameterText(4), QStringLiteral("4.00"));
}

}  // namespace
}  // namespace kv
