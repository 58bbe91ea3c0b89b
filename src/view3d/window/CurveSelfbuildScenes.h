// The scenes of the parametric curves window (kind 102) and of the self-built
// lines and points (kinds 107 and 108) in the 3D window: which builders run,
// which arrays the view commands move, and how they are drawn.
#pragma once
#include <cstdint>
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;
class TForm42;

bool IsCurveOrSelfbuildKind(std::int32_t kind);
// Builds the curve from the curves window and the panel's bars (and sets the
// picture window's caption), or the self-built entries.
void BuildCurveOrSelfbuildScene(const ScenePicture& picture, const TForm42& panel);
// The curve in the first object colour; the self-built lines likewise, the
// points as markers.
void DrawCurveOrSelfbuildScene(Bitmap& picture);
// The arrays the rotation loop moves.
void AddCurveOrSelfbuildArrays(std::vector<SegmentSpan>& arrays);
// Empties the arrays of these scenes (the window closes).
void EmptyCurveAndSelfbuildArrays();

}  // namespace kv
