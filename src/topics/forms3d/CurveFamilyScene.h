// What the curve families window hands the 3D window: its Graph command
// reads its controls into this snapshot before it opens the window, and the
// scene of kind 102 builds the family from it while the window is open.
#pragma once
#include "view3d/builders/ParamCurves.h"

namespace kv {

inline CurveFamilyInput CurveFamilySceneInput{};

}  // namespace kv
