// The segment record of the 3D scenes and the arrays that hold them.
//
// Every 3D picture is a set of straight segments in one engine space: x to
// the right, y upwards, z away from the viewer. A point is a segment whose two
// end points are equal. Every engine routine takes a whole array and processes
// its elements 0 .. size-2: the last element is a spare that is never
// transformed, projected or drawn, so an array of one element (or none) is
// processed as empty.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kv {

struct TSegment3D {
    double X1 = 0, Y1 = 0, Z1 = 0;     // first end point, engine coordinates
    double X2 = 0, Y2 = 0, Z2 = 0;     // second end point
    std::int32_t ScreenX1 = 0, ScreenY1 = 0;   // pixel of the first end point, written by the last projection
    std::int32_t ScreenX2 = 0, ScreenY2 = 0;   // pixel of the second end point
};

// A scene array as the engine routines see it (the spare last element included).
using SegmentSpan = std::span<TSegment3D>;
// A scene array that its builder sizes.
using SegmentArray = std::vector<TSegment3D>;

// Number of elements a routine processes: all but the spare last one.
inline std::size_t ProcessedCount(SegmentSpan segments) { return segments.empty() ? 0 : segments.size() - 1; }

}  // namespace kv
