/*
 * Evaluates the normal density and integrates it afresh for each requested x, so the calls share
 * no state. The half width picked from the variance fixes both where the integration starts and
 * the point from which the distribution counts as 1.
 */
#include "topics/stochastics/NormalCurveMath.h"

#include <cmath>
#include <numbers>

#include "platform/base/NumberText.h"

namespace kv {

long double NormalCurveDensity(long double mu, long double v, long double x) {
    return 1 / std::sqrt(2 * std::numbers::pi_v<long double> * v) *
           std::pow(std::exp(1.0L), -(x - mu) * (x - mu) / (2 * v));
}

long double NormalIntegrationHalfWidth(long double v) {
    if (v >= 20) return v;
    if (v >= 8) return 20;
    if (v >= 5) return 15;
    if (v >= 1) return 10;
    if (v >= 0.1L) return 3;
    if (v >= 0.01L) return 2;
    return 1;
}

long double NormalCurveDistribution(long double mu, long double v, long double x) {
    const long double d = NormalIntegrationHalfWidth(v);
    const long double a = mu - d;
    if (x < a) return 0;
    if (x >= mu + d) return 1;
    // For mu = 0 and v = 4 the window runs from -10 to 10, so x = 0 gives h = 0.1. At x = a the
    // step is 0 and so is the result.
    const long double h = std::fabs(a - x) / 100;
    // A density value that cannot be computed, or is not positive, adds nothing.
    auto f = [&](int j) {
        const long double y = NormalCurveDensity(mu, v, a + j * h);
        return std::isfinite(y) && y > 0 ? y : 0.0L;
    };
    long double ends = f(0) + f(100), odd = 0, even = 0;
    for (int j = 1; j < 100; j += 2) odd += f(j);
    for (int j = 2; j <= 98; j += 2) even += f(j);
    return std::fabs(((4 * odd + ends + 2 * even) * h) / 3);
}

QString NormalParameterText(long double value) { return FloatToStrF(value, ffFixed, 10, 2); }

}  // namespace kv
