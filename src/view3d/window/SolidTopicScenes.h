// The scenes of the sphere-sphere topic (kind 105) and the regular polyhedra
// (kind 106) in the 3D window: which builders run, which arrays the view
// commands move, and how they are drawn.
#pragma once
#include <cstdint>
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

bool IsSolidTopicKind(std::int32_t kind);
// The builders of the kind, after the frame and the axes.
void BuildSolidTopicScene(const ScenePicture& picture);
// The arrays the view commands move after the frame and the axes.
std::vector<SegmentSpan> SolidTopicArrays();
// The scene with its renderers and colours, and the axes again over it
// where the scene covers them (both spheres; a filled polyhedron).
void DrawSolidTopicScene(Bitmap& picture);

}  // namespace kv
