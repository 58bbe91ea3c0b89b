// The details column of the two-spheres scene in the 3D picture: the
// intersection plane (when the spheres cut in a circle), centre and radius of
// each sphere, and the intersection circle.
#pragma once

namespace kv {

// Sets the writer of the two-spheres slot of the description (once is enough).
void RegisterSphereLegends();

}  // namespace kv
