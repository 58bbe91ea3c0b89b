// The scenes of the parametric surfaces (kind 306) and the implicit function
// lattice (kind 111) in the 3D window: which builders run, which arrays the
// view commands move, how they are drawn, and the lattice's start turn.
#pragma once
#include <cstdint>
#include <vector>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

bool IsSurfaceTopicKind(std::int32_t kind);
// The array of the implicit lattice's current resolution and style.
SegmentSpan ImplicitArrayOfSettings();
// The builder of the kind, after the frame and the axes.
void BuildSurfaceTopicScene(const ScenePicture& picture);
// The arrays the view commands move after the frame and the axes.
void AddSurfaceTopicArrays(std::vector<SegmentSpan>& arrays);
// The scene in the first object colour.
void DrawSurfaceTopicScene(Bitmap& picture);
// The implicit lattice's own frame step of the redraw: while the window
// opens, lattice, frame and axes are turned 11 steps about the first engine
// axis; then the line frame and the lattice.
void PaintImplicitLattice(Bitmap& picture);

}  // namespace kv
