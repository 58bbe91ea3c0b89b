// What the graphical vector addition window hands the 3D window besides the
// entries of the chain (VectorComponentsX .. Z, SceneMaxLength): whether the
// dotted boxes of the coordinates are shown.
#pragma once

namespace kv {

struct VectorAdditionScene {
    bool HelperLines = false;   // "Show auxiliary lines"
};

inline constinit VectorAdditionScene VectorAdditionSceneInput{};

}  // namespace kv
