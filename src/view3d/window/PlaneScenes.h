// The plane scenes of the 3D window (one plane of the one-plane windows,
// two planes with their line): what the window asks of the open plane topic
// when it sets itself up, builds, draws, turns and re-clips the scene.
#pragma once
#include <vector>

#include "view3d/engine/Segment3D.h"
#include "view3d/state/SceneKinds.h"

namespace kv {

class Bitmap;
struct ScenePicture;

// The help context of the panel by the open plane topic; 0 when none is open.
int PlaneTopicHelpContext();
// One of the one-plane windows is open (the range bar is shown).
bool OnePlaneTopicOpen();
// Scene kinds 13, 17, 21, 25 and 29 to 34.
bool IsPlaneSceneKind(TSceneKind kind);

// The builders of the plane kind; false for other kinds.
bool BuildPlaneScene(const ScenePicture& picture);
// The render step of the plane kind.
void DrawPlaneScene(Bitmap& picture);
// The arrays of the plane kind that the rotation loop moves.
void AddPlaneSceneArrays(std::vector<SegmentSpan>& arrays);
// The open one-plane window's plane cut anew against the current cube.
void ReclipOnePlaneTopic();

}  // namespace kv
