// "Parabola - Straight line" prints the two functions over the analysis its
// window shows.
#pragma once

namespace kv {

class TForm21;

// The line of both functions, an empty line and every line of the window's
// result memo, unchanged.
bool ParabolaLineLines(TForm21& form);
// Title "Quadratic functions" and the single column.
void ParabolaLineHeader(TForm21& form);

}  // namespace kv
