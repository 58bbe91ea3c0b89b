// The visible piece of straight lines in the 3D window: where each line
// enters and leaves the view cube, stored for the line builders.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "view3d/state/SceneKinds.h"

namespace kv {

// The entry point (index 0) and exit point (index 1) of a clipped line.
struct ClippedLine {
    std::array<double, 2> X{}, Y{}, Z{};
};

inline constinit ClippedLine ClippedLine1{};   // line 1, point and direction (as ClippedLine6)
inline constinit ClippedLine ClippedLine2{};   // line 2, two points
inline constinit ClippedLine ClippedLine3{};   // line 1, two points (as ClippedLine4)
inline constinit ClippedLine ClippedLine4{};   // line 1, two points
inline constinit ClippedLine ClippedLine5{};   // line 2, point and direction
inline constinit ClippedLine ClippedLine6{};   // line 1, point and direction

// Set by the sphere-line window while it is open: the line clip then keeps
// the scale of the scene as it is.
using LineKeepsScaleQuery = bool (*)();
inline constinit LineKeepsScaleQuery SphereLineKeepsScale = nullptr;

// The clipped line a scene kind shows: the line of the line topics, the
// intersection line of two planes while they meet, the line of a line with a
// plane; nullptr for a kind without one.
const ClippedLine* ClippedLineOfKind(TSceneKind kind);

// Mode 1: each line by two points, else by a point and a direction. Points
// are stored only for Mode = Flag = 1 (line 1 into ClippedLine4 and 3, line 2
// into 2) and Mode = Flag = 0 (line 1 into 6 and 1, line 2 into 5). Count 0
// only sets the scale; above 2 it acts as 2. Xs, Ys, Zs hold two entries per line.
void ClipLineToViewCube(std::uint8_t Mode, std::uint8_t Flag, std::uint8_t Count, std::span<const double> Xs,
                        std::span<const double> Ys, std::span<const double> Zs);

}  // namespace kv
