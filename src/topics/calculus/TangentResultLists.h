// "Tangent - Normal - Secant" prints its result lines under its title and a
// line that names the function.
#pragma once

namespace kv {

class TForm21;

// The window's result lines with the function line and an empty line in front.
bool TangentLines(TForm21& form);
void TangentHeader(TForm21& form);

}  // namespace kv
