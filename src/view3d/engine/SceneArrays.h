// The scene arrays into which the builders write and which the 3D window
// transforms and hands to the renderers. Each dynamic array is sized by its
// builder to the segments it appends plus the spare; the fixed arrays are one
// element longer than the most they hold.
#pragma once
#include "view3d/engine/Segment3D.h"

namespace kv {

inline SegmentArray FrameBoxSegments{};                      // the 12 edges of the frame cube (13 elements)
inline SegmentArray ScaleFrameSegments{};                    // grid and outlines of the cube's three back faces (133)
inline constinit std::array<TSegment3D, 155> AxesSegments{}; // axes, ticks, arrowheads and letters
inline SegmentArray SurfaceCoarseSegments{};                 // explicit surface z = f(x,y), coarse grid
inline SegmentArray SurfaceMediumSegments{};                 // the same, medium grid
inline SegmentArray SurfaceFineSegments{};                   // the same, fine grid
inline SegmentArray SecondSurfaceCoarseSegments{};           // the second explicit surface, coarse grid
inline SegmentArray SecondSurfaceMediumSegments{};           // the second explicit surface, medium grid
inline SegmentArray SurfaceFrameSegments{};                  // box of the marked segment of the explicit surface (17)
inline SegmentArray PlanePolygonSegments{};                  // polygon of a plane cut out of the view cube, its vectors
inline constinit std::array<TSegment3D, 5> PlaneVectorSegments{};   // polygon of the second plane of two
inline SegmentArray ParamSurfaceSegments{};                  // parameter lines of the surface in parametric form
inline std::array<SegmentArray, 8> ImplicitSegments{};       // implicit function lattice: 4 resolutions, then one-sided
inline SegmentArray SolidsSceneSegments{};                   // construction objects (scene kind 305), curved solids

// What the 3D window does when it closes: every dynamic array above emptied,
// every fixed one zeroed.
void EmptySceneArrays();

}  // namespace kv
