#include "topics/numbers/NumberLineMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

long double Value(int tenths) { return tenths / 10.0L; }

// A number beside the end of its arrow: 5 pixels right when 0 or positive,
// 30 pixels left when negative.
int BySign(int tenths) { return tenths >= 0 ? 5 : -30; }

void Arrow(NumberLineFigure& f, int from, int to, long double y, TColor colour) {
    if (from != to) f.arrows.push_back({Value(from), Value(to), y, colour});
}

constexpr int kSumEquationRow = 110;
// The difference's arrows lie this far below the sum's: 2.2 -> 0.1, 0.6 -> -1.5.
constexpr long double kDifferenceDrop = 2.1L;

// The numbers of the difference: a, b at the place of -b, a - b.
void SubtractionTexts(NumberLineFigure& f, int a, int b, int bOffset, long double rowsPerUnit) {
    f.labels.push_back({Value(a), 0.2L, BySign(a), -1, NumberLineText(a)});
    f.labels.push_back({Value(-b), -0.2L, bOffset, -7, NumberLineText(b)});
    f.labels.push_back({Value(a - b), -1.5L, BySign(a - b), -7, NumberLineText(a - b)});
    const int row = static_cast<int>(std::lround(kSumEquationRow + kDifferenceDrop * rowsPerUnit));
    f.equations.push_back(
        {20, row, NumberLineText(a) + QStringLiteral("-(") + NumberLineText(b) + QStringLiteral(") = ") +
                      NumberLineText(a - b)});
}

}  // namespace

QString NumberLineText(int tenths) { return FixedText(Value(tenths), 10, 1); }

NumberLineFigure NumberLineFigureOf(const NumberLineSettings& s) {
    NumberLineFigure f;
    const int a = s.a, b = s.b;
    if (s.operations != NumberLineOperations::Subtraction) {
        f.labels.push_back({Value(a), 2.3L, BySign(a), -1, NumberLineText(a)});
        f.labels.push_back({Value(b), 1.9L, BySign(b), -7, NumberLineText(b)});
        f.labels.push_back({Value(a + b), 0.6L, BySign(a + b), -7, NumberLineText(a + b)});
        f.equations.push_back(
            {20, kSumEquationRow, NumberLineText(a) + QStringLiteral("+(") + NumberLineText(b) + QStringLiteral(") = ") +
                          NumberLineText(a + b)});
        // With both operations the label of b in the difference stands by the
        // sign of b, 30 pixels left of -b even when b is 0.
        if (s.operations == NumberLineOperations::Both) SubtractionTexts(f, a, b, b >= 0 ? -30 : 5, s.rowsPerUnit);
        Arrow(f, 0, a, 2.2L, clRed);
        Arrow(f, 0, b, 1.9L, clGreen);
        Arrow(f, 0, a, 1.2L, clRed);
        Arrow(f, a, a + b, 0.9L, clGreen);
        Arrow(f, 0, a + b, 0.6L, clPurple);
        f.drops.push_back({Value(a), 1.2L, 0.9L});
        f.drops.push_back({Value(a + b), 0.9L, 0.6L});
    }
    if (s.operations != NumberLineOperations::Addition) {
        const int c = -b;
        if (s.operations == NumberLineOperations::Subtraction) SubtractionTexts(f, a, b, c < 0 ? -30 : 5, s.rowsPerUnit);
        Arrow(f, 0, a, 0.1L, clRed);
        Arrow(f, 0, c, -0.2L, clGreen);
        Arrow(f, 0, a, -0.9L, clRed);
        Arrow(f, a, a + c, -1.2L, clGreen);
        Arrow(f, 0, a + c, -1.5L, clPurple);
        f.drops.push_back({Value(a), -0.9L, -1.2L});
        f.drops.push_back({Value(a + c), -1.2L, -1.5L});
    }
    return f;
}

}  // namespace kv
