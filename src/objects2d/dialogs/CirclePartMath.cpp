// Arc end points and segment height and angle of the circle part dialogs.
#include "objects2d/dialogs/CirclePartMath.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr long double kDegree = 3.141592653589793238462643383279502884L / 180;

}  // namespace

ArcEndPoints EndPointsOfArc(double x, double y, double r, double gamma, double alpha) {
    const long double start = (static_cast<long double>(alpha) + 90 + gamma / 2.0L) * kDegree;
    const long double end = (static_cast<long double>(alpha) + 90 - gamma / 2.0L) * kDegree;
    return {static_cast<double>(x + r * std::cos(start)), static_cast<double>(y + r * std::sin(start)),
            static_cast<double>(x + r * std::cos(end)), static_cast<double>(y + r * std::sin(end))};
}

double SegmentAngleOfHeight(double h, double r) {
    const long double hl = h, rl = r;
    const long double chord = 2 * std::sqrt(std::max(0.0L, 2 * hl * rl - hl * hl));
    // Rounding may put half the chord a hair above the radius for h = r.
    const long double sine = std::min(1.0L, chord / (2 * rl));
    return static_cast<double>(2 * std::asin(sine) / kDegree);
}

double SegmentHeightOfAngle(double r, double gamma) {
    const long double rl = r;
    const long double chord = 2 * rl * std::sin(gamma / 2.0L * kDegree);
    // For a half circle the chord is the diameter; rounding must not make the
    // root's argument negative.
    return static_cast<double>(rl - std::sqrt(std::max(0.0L, 4 * rl * rl - chord * chord)) / 2);
}

}  // namespace kv
