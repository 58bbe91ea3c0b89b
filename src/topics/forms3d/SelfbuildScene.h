// What the self-built lines and points window hands the 3D window: its Graph
// command, and the examples that show their scene directly, read the window
// into this snapshot before they open the 3D window.
#pragma once
#include <vector>

#include "view3d/builders/SelfbuildLinesPoints.h"
#include "view3d/engine/ObjectRenderer.h"

namespace kv {

struct SelfbuildScene {
    bool Lines = false;                      // "Lines"; otherwise the entries are points
    std::vector<SelfbuildEntry3D> Entries;   // the listed entries as numbers; none when a text is no number
    PointMarkerTopic Markers;                // how the points are marked
};

inline constinit SelfbuildScene SelfbuildSceneInput{};

}  // namespace kv
