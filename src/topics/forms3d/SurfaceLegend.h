// The explicit surfaces' lines of the 3D picture's description block: the
// formula or formulas as typed, centred below the middle of the picture.
#pragma once

namespace kv {

// Registers (or removes) the explicit surfaces' writer of the description block.
void SetSurfaceLegend(bool on);

}  // namespace kv
