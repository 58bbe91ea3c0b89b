// The number figures of the graph window: simple and compound interest over
// the visible years, and the nested decimal intervals of a square root or a
// fraction. Values and texts only; no widgets.
#pragma once
#include <QString>
#include <array>
#include <vector>

#include "topics/graph-modes/LineFormsMath.h"

namespace kv {

// Capital P, rate R in percent, T years: the simple interest P*R/100*T, the
// balance with it and the balance with compound interest P*(1 + R/100)^T.
struct InterestValues {
    long double capital = 0, rate = 0, years = 0;
    long double simpleInterest = 0, simpleBalance = 0, compoundBalance = 0;
};
InterestValues InterestValuesOf(long double capital, long double rate, long double years);
// The compound balance after x years (x may be any real).
long double CompoundBalanceAt(long double capital, long double rate, long double x);
// The bold result block: words, the two formulas with their values.
std::vector<FigureText> InterestTexts(const InterestValues& v);
// The fraction bars of the block: (x1, y, x2) each.
struct TextBar {
    int x1 = 0, y = 0, x2 = 0;
};
std::array<TextBar, 4> InterestFractionBars();

// The four rows of the interval ladder, top (row 0) to bottom: the world y of
// the row, the level L (the decimals fixed above it), the mark u, the start a
// of the zoomed interval [a, a + 1] and the caption (empty at level 0).
struct IntervalRow {
    long double y = 0;
    int level = 0;
    long double mark = 0;
    int start = 0;
    QString caption;
};
// v in fixed notation with 18 decimals (18 significant digits at most).
QString IntervalDigits(long double v);
// The rows for the value v with the top row at level k - 1 (k = 1..12).
std::array<IntervalRow, 4> NestedIntervalRows(long double v, int k);
// The result lines: N + " = " + sqrt(N), and Z + " / " + D + " = " + Z/D,
// both with 16 decimals.
QString SquareRootLine(int radicand);
QString FractionLine(int numerator, int denominator);

}  // namespace kv
