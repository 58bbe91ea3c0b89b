// The binomial coefficients window prints the rows of its table: "k = " k
// in the first column, the coefficient in the second.
#pragma once

namespace kv {

class ReportSurface;

// The most digits of a coefficient on one row: as many as the second column
// holds between its left edge and the paper's margin.
inline constexpr int kBinomialDigitsPerRow = 60;

// The table rows, trimmed, into work list 1, split at their tab into work
// lists 2 (k) and 3 (the coefficient). A coefficient of more digits than a
// row holds goes on over the following rows, under an empty first column.
bool BinomialCoefficientLines(ReportSurface& page);
void BinomialCoefficientsHeader(ReportSurface& page);

}  // namespace kv
