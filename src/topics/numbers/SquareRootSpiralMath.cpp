/*
 * Computes the corners of the square root spiral and the texts that go with them, from the number
 * of triangles after the first.
 */
#include "topics/numbers/SquareRootSpiralMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "core/formula/FormulaText.h"
#include "platform/base/NumberText.h"

namespace kv {

std::vector<SpiralPoint> SquareRootSpiral(int n) {
    std::vector<SpiralPoint> points;
    if (n <= 0) return points;
    points.reserve(static_cast<std::size_t>(n));
    constexpr long double kQuarter = std::numbers::pi_v<long double> / 4;
    long double theta = 0;
    for (int i = 1; i <= n; ++i) {
        // The inner leg h is the hypotenuse of the previous triangle and the outer leg is 1, so d
        // is sqrt(i + 2). The angle at the origin is added to those before it, starting from the
        // first triangle's 45 degrees. For i = 1 the angle is about 35.26 degrees, which puts the
        // corner near (0.293, 1.707).
        const long double h = std::sqrt(static_cast<long double>(i) + 1);
        const long double d = std::sqrt(h * h + 1);
        theta += ClampedArcCos(h / d);
        points.push_back({d * std::cos(kQuarter + theta), d * std::sin(kQuarter + theta)});
    }
    return points;
}

QString SquareRootTitle(int n) {
    const int radicand = SpiralRadicand(n);
    return QStringLiteral("Square root of ") + IntToStr(radicand) + QStringLiteral(" = ") +
           FloatToStr(std::sqrt(static_cast<long double>(radicand)));
}

std::vector<FigureLabel> SquareRootSpiralLabels(int n) {
    // Without a triangle after the first, the corner is (1, 1) and the
    // hypotenuse the root of 2.
    const SpiralPoint corner = n <= 0 ? SpiralPoint{1, 1} : SquareRootSpiral(n).back();
    // A negative n is treated as 0, matching the corner chosen above.
    const long double r = std::sqrt(static_cast<long double>(SpiralRadicand(std::max(n, 0))));
    return {
        {corner.x, corner.y, 5, -8, FixedText(corner.x, 12, 3) + QStringLiteral(" / ") + FixedText(corner.y, 12, 3)},
        {r, 0, 5, -8, FixedText(r, 12, 3)},
    };
}

}  // namespace kv
