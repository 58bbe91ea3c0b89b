// "Tangent - Normal - Secant" prints its result lines under its title and a
// line that names the function.
#pragma once

namespace kv {

class ReportSurface;

// The window's result lines with the function line and an empty line in front.
bool TangentLines(ReportSurface& page);
void TangentHeader(ReportSurface& page);

}  // namespace kv
