// The demonstration of the integration principle (scene kind 114): half an
// ellipsoid standing on the floor of the view cube, approximated by a stack
// of cylinders, with the sum of the cylinder volumes beside the volume of
// the solid.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// Ring 1 as 24 chords and 24 spokes to the base centre, every further ring
// as 24 walls down to the ring below and 24 chords, then a point at the top
// of the axis and the spare element: 48 n + 2 elements.
inline SegmentArray ParaboloidSegments{};

// The figures of the description block, written by every build.
inline constinit double ParaboloidCylinderHeight = 0;
inline constinit std::int32_t ParaboloidCylinderCount = 0;
inline constinit double ParaboloidVolumeSum = 0;
inline constinit double ParaboloidSolidVolume = 0;

// The three bars of the 3D window at build time.
struct ParaboloidBars {
    int Height = 0;      // ScrollBar1, 0..200: w = position / 100 * 4, at least 1
    int Width = 150;     // ScrollBar2, 0..200: h = position / 100 / 2
    int Cylinders = 6;   // ScrollBar3, 2..101: the number of rings n
};

// The number of rings a bar position gives, kept to the bar's range.
int ParaboloidRingCount(int cylinderBar);

// The five lines the description block writes at x = 20, y = 20, 40 .. 100:
// the four figures of the last build and the width of the bar's position.
std::array<QString, 5> ParaboloidFigureLines(int widthBar);

// Builds the stack into ParaboloidSegments with SceneScale and sets the four figures.
void BuildRotationParaboloid(const ScenePicture& PaintBox, const ParaboloidBars& bars);

}  // namespace kv
