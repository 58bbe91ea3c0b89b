// The part of the square -R..R x -R..R where f(x, y) >= 0, drawn as grid
// lines in the base plane of the scene: a lattice of lines in both directions
// or, hatched one-sided, lines along y only. An edge is drawn when f is at
// least 0 at both of its ends.
#pragma once
#include <cstddef>
#include <QString>
#include <cstdint>

#include "view3d/engine/EngineSetup.h"
#include "view3d/engine/Segment3D.h"

namespace kv {

// What the implicit functions window stores for the builder besides the formula.
inline constinit double ImplicitRange = 0;                // R
inline constinit std::uint8_t ImplicitResolution = 0;     // 1 "Raw", 2 "Middle", 3 "Fine", 4 "Very fine"
inline constinit std::uint8_t ImplicitHatchOneSided = 0;  // 1: lines along y only

// Grid steps per axis of a resolution (41, 61, 81, 101), and the length of
// its array, one-sided or as a lattice.
int ImplicitGridSteps(std::uint8_t resolution);
std::size_t ImplicitArrayLength(std::uint8_t resolution, bool oneSided);
// Index into ImplicitSegments of the settings: 0..3 lattice, 4..7 one-sided.
std::size_t ImplicitArrayIndex(std::uint8_t resolution, bool oneSided);

// The array of the current resolution and style.
SegmentSpan ImplicitArrayOfSettings();

// Builds the array of the current settings from the formula f(x, y), as the
// topic's Graph command read it. Returns the number of segments written.
int BuildImplicitLattice(const ScenePicture& PaintBox, const QString& Formula);

}  // namespace kv
