// The number texts the result rows of the plane figures are made of.
#pragma once
#include <QString>

namespace kv {

// The pieces of the result texts: a number with three decimals, a point's
// coordinates "x / y" and the point as "Point N (x / y)", an angle with the
// degree sign, an area in square units.
QString ResultNumber(long double v);
QString ResultCoordinates(long double x, long double y);
QString ResultPoint(const QString& name, long double x, long double y);
QString ResultDegrees(long double v);
QString ResultArea(long double v);

}  // namespace kv
