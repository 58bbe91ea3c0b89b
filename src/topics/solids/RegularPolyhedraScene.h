// What the regular polyhedra window hands the 3D window: its Graph command
// reads its choice into this snapshot before it opens the window.
#pragma once
#include <array>

namespace kv {

struct RegularPolyhedraScene {
    bool Filled = false;               // "Fill": the chosen solid alone, its faces filled
    int Chosen = -1;                   // the chosen solid, 0..4 (tetrahedron .. icosahedron)
    std::array<bool, 5> Shown{};       // the solids whose box is checked
};

inline constinit RegularPolyhedraScene RegularPolyhedraSceneInput{};

}  // namespace kv
