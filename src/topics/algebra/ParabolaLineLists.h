// "Parabola - Straight line" prints the two functions over the analysis its
// window shows.
#pragma once

namespace kv {

class ReportSurface;

// The line of both functions, an empty line and every line of the window's
// result memo, unchanged.
bool ParabolaLineLines(ReportSurface& page);
// Title "Quadratic functions" and the single column.
void ParabolaLineHeader(ReportSurface& page);

}  // namespace kv
