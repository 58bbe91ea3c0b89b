// The "Equations" window prints its equation, its analysis range and the
// solutions it lists, one line a row, under the title.
#pragma once

namespace kv {

class ReportSurface;

// The equation line(s), the range line and the numbered solutions. False
// (nothing added, later blocks do not run) when a side of the equation is
// empty.
bool EquationsWindowLines(ReportSurface& page);
// Title and the single column.
void EquationsWindowHeader(ReportSurface& page);

}  // namespace kv
