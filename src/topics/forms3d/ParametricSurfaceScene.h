// What the parametric surfaces window hands the 3D window besides the
// formulas and extents it stores for the builder: its Graph command reads the
// lattice's resolution into this snapshot before it opens the window.
#pragma once

namespace kv {

struct ParametricSurfaceScene {
    int LatticeLines = 0;   // lattice lines per direction of "Coarse", "Medium" or "Fine"
};

inline constinit ParametricSurfaceScene ParametricSurfaceSceneInput{};

}  // namespace kv
