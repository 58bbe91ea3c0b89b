// The formulas of the curve family in the 3D picture's description block.
#pragma once
#include <QString>
#include <array>

#include "view3d/engine/SceneLegend.h"

namespace kv {

// The three lines of the family x, y, z = f(p,k), written as typed behind their heads.
std::array<SceneLegendLine, 3> CurveFamilyLegendLines(const QString& x, const QString& y, const QString& z,
                                                      TColor color);

// Sets (on) or clears the writer of the curve families' block.
void SetCurveFamilyLegend(bool on);

}  // namespace kv
