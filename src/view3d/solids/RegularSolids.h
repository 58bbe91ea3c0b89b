// The five regular polyhedra as edge scenes, one array each, every edge a
// segment in a fixed order and direction (the face fill takes its corners
// from fixed end points of fixed elements). Coordinates are table values
// times SceneScale, then times WorldFactor; all five are centred on the origin.
#pragma once
#include <cstdint>

#include "view3d/engine/EngineSetup.h"

namespace kv {

// The golden ratio (1 + sqrt 5) / 2 as the builders use it.
double GoldenRatio();

// Each fills RegularSolidSegments[k] (k = 0 .. 4) with its E edges and the
// spare (length E + 1; an existing spare keeps its contents).
void BuildTetrahedron(const ScenePicture& PaintBox);    // 6 edges
void BuildOctahedron(const ScenePicture& PaintBox);     // 12 edges, apexes at +-sqrt(phi)
void BuildHexahedron(const ScenePicture& PaintBox);     // 12 edges of the cube [-1, 1]^3
void BuildIcosahedron(const ScenePicture& PaintBox);    // 30 edges
void BuildDodecahedron(const ScenePicture& PaintBox);   // 30 edges
// The builder of solid k (the item of the polyhedra window); others do nothing.
void BuildRegularSolid(const ScenePicture& PaintBox, std::uint8_t Solid);

}  // namespace kv
