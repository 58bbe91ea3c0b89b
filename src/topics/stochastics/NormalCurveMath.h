// The curves of the interactive normal distribution: the density of mean mu
// and variance v, and its distribution function integrated by Simpson's rule
// over a window about mu that the variance chooses. Values and texts only.
#pragma once
#include <QString>

namespace kv {

long double NormalCurveDensity(long double mu, long double v, long double x);

// The half width D of the integration window [mu - D, mu + D].
long double NormalIntegrationHalfWidth(long double v);

// 0 left of the window, 1 from its right end on, else Simpson's rule with
// 100 intervals from its left end to x.
long double NormalCurveDistribution(long double mu, long double v, long double x);

// The values as the panel and the texts show them: two decimals.
QString NormalParameterText(long double value);

}  // namespace kv
