// The special equations print the rows of the binomial expansion under the
// line that names the equation; the Diophantine result is not printed.
#pragma once

namespace kv {

class ReportSurface;

// The rows of the expansion without their blanks at both ends.
bool BinomialExpansionLines(ReportSurface& page);
// Title, the equation line and the single column.
void BinomialExpansionHeader(ReportSurface& page);

}  // namespace kv
