// The details column of the sphere scenes in the 3D picture: for two spheres
// the intersection plane (when they cut in a circle), centre and radius of
// each sphere and the intersection circle; for a sphere and a line the line,
// the sphere and the intersection points.
#pragma once

namespace kv {

// Sets the writer of the sphere slots of the description (once is enough).
void RegisterSphereLegends();

}  // namespace kv
