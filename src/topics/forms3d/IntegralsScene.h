// What the 3D integrals window hands the 3D window besides the formulas,
// kind and fineness it stores for the builders: its Graph command reads its
// controls into this snapshot before it opens the window.
#pragma once
#include <cstdint>

namespace kv {

struct IntegralsScene {
    bool AboutY = false;         // "Rotation ar. y-axis"
    std::uint8_t Function = 1;   // 1 f1, 2 f2, 3 both
    double Range = 0;            // the absolute coordinate range R
    bool Interval = false;       // explicit form: only the display interval
    // The display interval about the axis of rotation (read with Interval only).
    double XFrom = 0, XTo = 0, YFrom = 0, YTo = 0;
};

inline constinit IntegralsScene IntegralsSceneInput{};

}  // namespace kv
