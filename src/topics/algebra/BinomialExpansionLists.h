// The special equations print the rows of the binomial expansion under the
// line that names the equation; the Diophantine result is not printed.
#pragma once

namespace kv {

class TForm21;

// The rows of the expansion without their blanks at both ends.
bool BinomialExpansionLines(TForm21& form);
// Title, the equation line and the single column.
void BinomialExpansionHeader(TForm21& form);

}  // namespace kv
