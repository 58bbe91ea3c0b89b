// The value tables of a solid of rotation, without the window: the radius
// |f(x)| along the axis, and the points of the circle through which the
// solid passes at one position x, by the angle of rotation.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

// The rows of a table: the list lines and the three printed columns.
struct ValueTableRows {
    QStringList Lines;
    QStringList Columns[3];
};

// Asked once per row after the window's messages went through; true stops.
using ValueTableStop = std::function<bool()>;

// The number of steps of the radius table from a to b, halves to even.
long long RadiusRowCount(long double a, long double b, long double step);
inline constexpr long long kMaxValueRows = 10000;

// The radius table: one row per position a, a + step, ... (count + 1 rows).
// False when stop() ended it.
bool RadiusTable(const QString& formula, long double a, long long count, long double step,
                 const ValueTableStop& stop, ValueTableRows& out);

// The circle at x0: r = f(x0); the points (r cos phi, r sin phi) for phi from
// `from` while phi < `to`, growing by `step` (all in radians). `degrees`
// writes the angle in whole degrees with a degree sign, otherwise in radians
// with 6 decimals. Defined is false (and no row written) when f is undefined
// at x0; RadiusText is then empty. False when stop() ended it.
struct CircleTable {
    bool Defined = false;
    long double Radius = 0;
    QString RadiusText;   // |r| with 5 decimals
};
bool CircleValueTable(const QString& formula, long double x0, long double from, long double to, long double step,
                      bool degrees, const ValueTableStop& stop, ValueTableRows& out, CircleTable& circle);

}  // namespace kv
