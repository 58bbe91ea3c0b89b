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

// The point distance dialog beside a plane sets this to its writer: while the
// dialog is open it writes the point and the result with the plane and
// answers true, and the plane column shows nothing else.
using PlaneColumnWriter = bool (*)(SceneLegendPage& page);
inline constinit PlaneColumnWriter WritePointDistanceLegend = nullptr;

// Sets the writers of the plane slots of the description (once is enough).
void RegisterPlaneLegends();

}  // namespace kv
