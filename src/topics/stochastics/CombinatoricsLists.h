// The combinatorial analysis window prints the inputs and counts of the
// group it has chosen, one line each.
#pragma once

namespace kv {

class ReportSurface;

// The lines of the chosen group into work list 1.
bool CombinatoricsLines(ReportSurface& page);
void CombinatoricsHeader(ReportSurface& page);

}  // namespace kv
