// The wire lattice of a surface x = x(u,v), y = y(u,v), z = z(u,v): lines of
// constant v along which u runs and lines of constant u along which v runs,
// each lattice segment cut off where the surface leaves the coordinate cube.
#pragma once
#include <QString>

#include "view3d/engine/EngineSetup.h"

namespace kv {

// What the parametric surfaces window stores for the builder: the three
// formulas with u written as X and v as Y, and the larger magnitude of each
// parameter's bounds.
inline constinit QString ParamSurfaceFormulaX{};
inline constinit QString ParamSurfaceFormulaY{};
inline constinit QString ParamSurfaceFormulaZ{};
inline constinit double ParamSurfaceExtentU = 0;   // max(|u from|, |u to|)
inline constinit double ParamSurfaceExtentV = 0;   // max(|v from|, |v to|)
inline constinit double ParamSurfaceExtent = 0;    // the larger of the two

// The lattice lines per direction of the resolutions "Coarse", "Medium", "Fine".
inline constexpr int kParamSurfaceLinesCoarse = 21, kParamSurfaceLinesMedium = 31, kParamSurfaceLinesFine = 41;

// Builds the lattice with `Lines` parameter steps per direction into
// ParamSurfaceSegments. u runs over [-U, U], v over [-V, V]; a value that
// cannot be evaluated counts as 0. Returns the number of segments written.
int BuildParametricSurface(const ScenePicture& PaintBox, int Lines);

}  // namespace kv
