// The "Upper and lower sums" window prints its two result lists under the
// function and the ranges, as one text column.
#pragma once

namespace kv {

class ReportSurface;

// The function line, the range of the sums, the sums' result lines and the
// lines of the numerical integration, as the window shows them.
bool UpperLowerSumLines(ReportSurface& page);
void UpperLowerSumHeader(ReportSurface& page);

}  // namespace kv
