// The formulas of the parametric curve in the 3D picture's description block.
#pragma once

namespace kv {

// Sets (on) or clears the writer of the parametric curves' block.
void SetCurveLegend(bool on);

}  // namespace kv
