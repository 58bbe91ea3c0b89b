// The 3D integrals scene (kind 100) in the 3D window: the solid of rotation
// of the open integrals window, built, moved and drawn with the scene.
#pragma once
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;
class TForm42;

// Builds the solid (and the second one when both functions are shown) from
// the integrals window's controls; sets the picture window's caption.
void BuildIntegralScene(const ScenePicture& picture, const TForm42& panel);
// Draws the solid in its object colour, or both solids in the two colours.
void DrawIntegralScene(Bitmap& picture);
// The arrays the rotation loop moves.
void AddIntegralSceneArrays(std::vector<SegmentSpan>& arrays);

}  // namespace kv
