// The description of the plane scenes in the 3D picture: the plane equations,
// every representation of each plane from the hidden panels of the details
// sheet, and the intersection line of two planes.
#pragma once

namespace kv {

class SceneLegendPage;

// The plane block of the details column for the plane in which two spheres
// cut, from the first panel of the details sheet (nothing without a sheet).
void WriteIntersectionPlaneBlock(SceneLegendPage& page);

// The plane block of the details column for the one plane of a plane
// window, from the first panel of the details sheet (nothing without it).
void WritePlaneDetailsBlock(SceneLegendPage& page);

// Sets the writers of the plane slots of the description (once is enough).
void RegisterPlaneLegends();

}  // namespace kv
