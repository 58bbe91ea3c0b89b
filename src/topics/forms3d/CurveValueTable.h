// The value table of a space curve x(k), y(k), z(k), without the window: k
// from a in n equal steps (n + 1 rows) and the three values at each k.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace kv {

// The rows as the list shows them and the four printed columns (k, x, y, z).
struct CurveValueRows {
    QStringList Lines;
    std::array<QStringList, 4> Columns;
};

// The number of steps from a to b: (b - a) / step, halves to even.
long long CurveValueStepCount(long double a, long double b, long double step);
inline constexpr long long kMaxCurveValueSteps = 10000;

// Asked before each row, after the window's messages went through; true stops.
using CurveValueStop = std::function<bool()>;

// Rows i = 0 .. steps: k = a, then k plus the step (double additions), a k
// within 1e-10 of 0 taken as 0; each value at k in fixed notation with 6
// decimals, "not defined" where the formula is undefined. A row whose
// values cannot be computed at all is left out of the lines. False when
// stop() ended the table; the columns then hold the rows computed so far.
// With Radius, the third column is the radius |y(k)| of the solid of
// rotation of the plane curve x(k), y(k) about the x axis ("not defined"
// where y is), and the third formula is not read.
bool CurveValueTable(const std::array<QString, 3>& formulas, double a, long long steps, double step,
                     const CurveValueStop& stop, CurveValueRows& out, bool Radius = false);

}  // namespace kv
