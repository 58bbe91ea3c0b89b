// The scale of a surface scene from its extent, as the surface builders set
// it before they write their elements.
#pragma once

namespace kv {

// SceneScaleBase is 2 / SceneExtent (2 for an extent of 0), SceneScale that,
// shrunk by the square root of 2 while the simulation runs so that the turning
// scene stays inside the picture. Returns the clipping limit of the surfaces,
// 2 or the square root of 2 alike.
double SetSceneScale();

}  // namespace kv
