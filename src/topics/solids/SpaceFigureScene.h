// What the triangle - pyramid - parallelepiped window hands the 3D window:
// the figure's points or sizes and how its faces, names and diagonals look.
// The window also sets AxisLabelRangeCopy to the figure's extent.
#pragma once

#include "view3d/builders/SpaceFigures.h"
#include "view3d/engine/SolidFacePainters.h"

namespace kv {

struct SpaceFigureScene {
    SpaceFigureInput Figure;
    SpaceFigureLook Look;
};

inline SpaceFigureScene SpaceFigureSceneInput{};

}  // namespace kv
