// The description block lines of the parametric surfaces and the implicit
// functions in the 3D picture: their formulas as typed, centred below the
// middle of the picture.
#pragma once

namespace kv {

// Registers (or removes) the writers of the two windows' blocks.
void SetParametricSurfaceLegend(bool on);
void SetImplicitFunctionLegend(bool on);

}  // namespace kv
