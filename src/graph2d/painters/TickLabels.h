// Texts of the tick values of the coordinate system: fixed-point numbers with
// a point as decimal separator, and the shortening of labels written beside
// the axes.
#pragma once
#include <QString>

namespace kv {

// Decimals of a tick value: 3 within -100..100, 2 within -10000..10000,
// 1 within -100000..100000, else 0.
int TickDecimals(long double v);

// v in fixed point with `decimals` decimals and a point as separator,
// right-aligned in `width` characters (longer texts are not cut).
QString FixedPointText(long double v, int decimals, int width = 10);

// The tick text of v: FixedPointText with TickDecimals(v), or with the
// decimals of `decimalsOf` when given (a scaled label keeps the decimals
// of its tick value).
QString TickValueText(long double v);
QString TickValueText(long double v, long double decimalsOf);

// Drops trailing zeros of a trimmed label whose value is v. For |v| <= 100
// (three decimals): "000" cuts before the point (shift 15), "00" after the
// first decimal (10), "0" after the second (5). Above 100: "00" or "0" cut
// before the point (5). The first rule that applies ends the examination;
// otherwise the text and shift stay. Shift moves y labels to the right.
QString ShortenTickLabel(const QString& trimmed, long double v, int& shift);

}  // namespace kv
