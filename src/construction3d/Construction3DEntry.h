// The command that opens the spatial construction: the 3D window with the
// objects scene (scene kind 305) and its tools window.
#pragma once

namespace kv {

void OpenConstruction3D();

}  // namespace kv
