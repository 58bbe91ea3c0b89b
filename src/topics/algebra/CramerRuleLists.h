// Cramer's rule prints the two equations as typed, the three determinants
// with their schemes, the solution and both equations in the slope form.
#pragma once

namespace kv {

class ReportSurface;

// The lines of the window as it shows them; the two equations lead the list.
bool CramerRuleLines(ReportSurface& page);
// Title and the single column.
void CramerRuleHeader(ReportSurface& page);

}  // namespace kv
