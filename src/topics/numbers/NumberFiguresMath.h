// The number figures of the graph window: simple and compound interest over
// the visible years, and the nested decimal intervals of a square root or a
// fraction. Values and texts only; no widgets.
#pragma once
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "topics/geometry/graph-topics/LineFormsMath.h"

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
// A horizontal stroke from (x1, y) to (x2, y): a fraction bar or a legend key.
struct TextBar {
    int x1 = 0, y = 0, x2 = 0;
};
// How the texts of a figure measure where they are written.
struct TextMeasure {
    int height = 13;                              // of a line of text
    std::function<int(const QString&)> width;     // of a text
};
// The bold result block in the upper left corner: the words with the
// legend keys of the two curves, then the two formulas with their values,
// fractions stacked over their bars and exponents raised, every piece
// placed beside the one before by its measured width and every line below
// the one above by the measured height, so that none runs into another.
// Its upper part keeps the rows 40, 60, ... 160 at x = 20 while a line of
// text is up to 16 pixels high.
struct InterestBlockLayout {
    std::vector<FigureText> texts;
    TextBar rateKey, compoundKey;   // the legend keys: simple interest, compound interest
    std::vector<TextBar> bars;      // the four fraction bars
    int right = 0, bottom = 0;      // the block ends left of and above these
};
InterestBlockLayout InterestBlock(const InterestValues& v, const TextMeasure& measure);
// The top of the y axis for the two curves over the years 0..T: at least
// the larger of the two balances after T years with a share `top` of the
// plot's height free above it (for the side panel in the upper right
// corner), and the balances after `textYears` years with a share `text`
// free above them (for the result block in the upper left corner); then the
// next of 1, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten, so that the
// ten steps of the axis are round numbers. 1 when there is no capital.
long double InterestAxisTop(const InterestValues& v, long double top, long double textYears, long double text);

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
