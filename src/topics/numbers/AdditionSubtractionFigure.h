// The figure of "Addition - Subtraction": the number line with the arrows of
// the sum and the difference of a and b on the object layer.
#pragma once
#include "topics/numbers/NumberLineMath.h"

namespace kv {

class Canvas;

void PaintNumberLine(Canvas& c, const NumberLineSettings& s);

}  // namespace kv
