/*
 * Computes the n points on the unit circle and derives from them the labels and text rows. Both
 * derived lists call RootsOfUnity themselves and keep its order, so entry i of each belongs to
 * root i.
 */
#include "topics/numbers/RootsOfUnityMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaEngine.h"
#include "platform/base/NumberText.h"

namespace kv {

std::vector<UnitRoot> RootsOfUnity(int n) {
    std::vector<UnitRoot> roots;
    for (int i = 0; i < n; ++i) {
        // For n = 4 and i = 1 the angle is pi/2. With n = 0 the loop does not run, so nothing is
        // divided by zero.
        const long double angle = 2 * i * std::numbers::pi_v<long double> / n;
        roots.push_back({std::cos(angle), std::sin(angle)});
    }
    return roots;
}

std::vector<FigureLabel> RootsOfUnityLabels(int n) {
    std::vector<FigureLabel> labels;
    const std::vector<UnitRoot> roots = RootsOfUnity(n);
    for (int i = 0; i < n; ++i) {
        const UnitRoot& z = roots[static_cast<std::size_t>(i)];
        labels.push_back({z.x, z.y, z.x >= 0 ? 10 : -20, 5, QStringLiteral("Z") + IntToStr(i)});
    }
    return labels;
}

std::vector<FigureText> RootsOfUnityRows(int n) {
    std::vector<FigureText> rows;
    const std::vector<UnitRoot> roots = RootsOfUnity(n);
    for (int i = 0; i < n; ++i) {
        const UnitRoot& z = roots[static_cast<std::size_t>(i)];
        // Rounded to three decimals, as the text shows it.
        const bool zero = std::round(z.y * 1000) == 0;
        QString imaginary;
        // A negative number brings its own minus, so only the plus is added: for n = 3, z1 gets
        // "+" before 0.866.
        if (!zero) imaginary = (z.y > 0 ? QStringLiteral("+") : QString()) + FixedText(z.y, 12, 3) + QStringLiteral("j");
        rows.push_back({20, 20 * i + 20,
                        QStringLiteral("z") + IntToStr(i) + QStringLiteral(" = ") + FixedText(z.x, 12, 3) + imaginary});
    }
    return rows;
}

}  // namespace kv
