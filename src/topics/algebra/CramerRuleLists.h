// Cramer's rule prints the two equations as typed, the three determinants
// with their schemes, the solution and both equations in the slope form.
#pragma once

namespace kv {

class TForm21;

// The lines of the window as it shows them; the two equations lead the list.
bool CramerRuleLines(TForm21& form);
// Title and the single column.
void CramerRuleHeader(TForm21& form);

}  // namespace kv
