// The correlation window prints its pairs beside the values of its one or
// two correlation formulas, the formulas as the headings of their columns.
#pragma once

namespace kv {

class ReportSurface;

// The pairs split into x (work list 2) and y (3), the values of formula 1
// (4) and of formula 2 (5); work list 1 keeps the pairs.
bool CorrelationLines(ReportSurface& page);
void CorrelationHeader(ReportSurface& page);

}  // namespace kv
