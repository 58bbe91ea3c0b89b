// The binomial coefficients window prints the rows of its table: "k = " k
// in the first column, the coefficient in the second.
#pragma once

namespace kv {

class TForm21;

// The table rows, trimmed, into work list 1, split at their tab into work
// lists 2 and 3.
bool BinomialCoefficientLines(TForm21& form);
void BinomialCoefficientsHeader(TForm21& form);

}  // namespace kv
