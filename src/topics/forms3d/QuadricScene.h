// What the second-order surfaces window hands the 3D window: its Graph
// command fills this snapshot before it opens the window, and the scene
// record builds the surface from it with the zoom of the window's bar.
#pragma once
#include "view3d/builders/QuadricSurface.h"

namespace kv {

inline constinit QuadricSurfaceInput QuadricSceneInput{};

// Registers (or removes) the writer of the surface's equation in the
// description block of the 3D picture.
void SetQuadricLegend(bool on);

// The equation line of the description block: the selected form built from
// the edit texts `texts` (a, b, c, d as typed), leaving out each term whose
// denominator `denominators` (a, b, c) is 0; empty when two or three are 0.
QString QuadricLegendLine(bool firstForm, const std::array<QString, 4>& texts, const std::array<double, 3>& denominators);

}  // namespace kv
