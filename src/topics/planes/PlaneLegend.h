// The description of the plane scenes in the 3D picture: the plane equations,
// every representation of each plane from the hidden panels of the details
// sheet, and the intersection line of two planes.
#pragma once

namespace kv {

// Sets the writers of the plane slots of the description (once is enough).
void RegisterPlaneLegends();

}  // namespace kv
