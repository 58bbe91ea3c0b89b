// The scene arrays of the current scene kind, as the rotation loop moves them
// and the redraw and the loop's frames draw them.
#pragma once
#include <vector>

#include "view3d/engine/Segment3D.h"

namespace kv {

class Bitmap;

// The arrays the loop's commands move after the frame and the axes, in order:
// those the record of the current kind names.
std::vector<SegmentSpan> SceneArraysOfKind();

// The frame as lines by the frame style (style 3 fills the back faces).
void DrawLineFrame(Bitmap& picture);
// The scene of the kind with its renderers and colours, by its record.
void DrawKindScene(Bitmap& picture);
// Beneath a filled scene in the rotation loop: the frame through the scene
// renderer (faces and labels) and the axes; leaves the fill flag set.
void PaintRenderedFramePass(Bitmap& picture);
// Over a filled scene: the frame lines of the faces in front of it and the
// axes; leaves the three pass flags clear.
void PaintCoverPass(Bitmap& picture);
// The red cross of the main axes over the whole picture, when it is switched on.
void DrawMainAxesCross(Bitmap& picture);

}  // namespace kv
