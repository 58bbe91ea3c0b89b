// The equations of 2nd to 4th degree print their result list under a title
// and the line that names the equation.
#pragma once

namespace kv {

class ReportSurface;

// The rows of the window's result list, unchanged.
bool EquationRootLines(ReportSurface& page);
// Title, the equation line from the coefficient edits (a coefficient that is
// no number throws, and the preview is not shown), and the single column.
void EquationRootsHeader(ReportSurface& page);

}  // namespace kv
