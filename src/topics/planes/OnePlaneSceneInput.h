// What the one-plane windows hand the 3D window: their Graph command keeps
// the plane it showed, so that the range bar can cut it anew against a
// larger cube.
#pragma once
#include "topics/planes/PlaneGeometry.h"

namespace kv {

inline constinit OnePlaneScene OnePlaneSceneInput{};

}  // namespace kv
