// The curve-faced solids and the bodies of the volume calculations at three
// sizes from their closed forms (solid_cases.py writes SolidCases.inc).
#pragma once
#include <array>
#include <limits>

#include "topics/solids/CurvedSolidMeasures.h"

namespace kv::test {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct CurvedCase {
    CurvedSolid Solid;
    std::array<double, 4> Inputs;
    std::array<double, 9> Expected;   // V, Ao, Am, circle or side, inclination, right 1 .. 4; NaN: not shown
};
inline const CurvedCase kCurved[] = {
#define CURVED_SOLID_CASES
#include "SolidCases.inc"
#undef CURVED_SOLID_CASES
};

// Every body of the volume calculations at three sizes with its seven
// quantities (four for the sphere).
struct VolumeCase {
    VolumeBody Body;
    int Vertices;
    std::array<double, 7> Values;
};
inline const VolumeCase kVolumes[] = {
#define VOLUME_CASES
#include "SolidCases.inc"
#undef VOLUME_CASES
};

}  // namespace kv::test
