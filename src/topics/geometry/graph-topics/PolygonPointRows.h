// Widget-free rules of the twelve-row point coordinate dialog of the polygon
// topics: how many rows it shows for the open panel, their labels, which row
// the topic fixes, the heights for the rows shown, and the check of the
// parabola through three points.
#pragma once
#include <QString>
#include <array>

#include "topics/geometry/graph-topics/PlaneMotionsMath.h"

namespace kv {

// The panel the dialog was opened from.
enum class PolygonPanel : std::uint8_t { None, PlaneMotions, AffineMaps, VectorAddition, ParabolaThreePoints };

struct PolygonPointRows {
    int rows = 12;                        // rows shown from the top, 1 .. 12
    std::array<QString, 12> labels;       // "P1:" .. "P12:" unless the motion names its points
    bool firstRowFixed = false;           // row 1 is shown but cannot be edited
};

// The rows for the panel: for "Motions in the plane" by the motion and its
// vertex count, for "Affine maps" by its vertex count (3 .. 10), for the
// vector addition by pointCount (1 .. 9), for the parabola by pointCount
// (3 .. 5); any other count, or no panel, shows all twelve.
PolygonPointRows PolygonPointRowsFor(PolygonPanel panel, PlaneMotion motion, int count, int pointCount);

// Height of the frame around the rows: 43 for one row, 78 for two,
// 17 + 32 n for 3 .. 11 and the design's 397 for twelve.
int PolygonPointBevelHeight(int rows);

// A parabola through (x1, ..), (x2, ..), (x3, ..) needs three distinct x
// values: false when either product form of (x1 - x2)(x1 - x3)(x2 - x3)
// falls below 1e-5 in absolute value.
bool ParabolaAbscissasDistinct(double x1, double x2, double x3);

}  // namespace kv
