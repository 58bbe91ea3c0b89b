// The equations of 2nd to 4th degree print their result list under a title
// and the line that names the equation.
#pragma once

namespace kv {

class TForm21;

// The rows of the window's result list, unchanged.
bool EquationRootLines(TForm21& form);
// Title, the equation line from the coefficient edits (a coefficient that is
// no number throws, and the preview is not shown), and the single column.
void EquationRootsHeader(TForm21& form);

}  // namespace kv
