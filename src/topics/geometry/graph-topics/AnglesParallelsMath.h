// The triangle with its base AB on the x axis and the apex C on a parallel
// to it, whose angles are carried along the parallels as corresponding and
// alternate angles: its sides, the wedges that show the angles, the sides
// extended beyond the corners and the result texts. No widgets.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

// Which angles the wedges carry to C: the one at A with its supplement
// ("Angle at AC"), the one at B with its supplement ("Angle at BC"), or the
// ones at A and B without supplements ("Angle at AC and BC").
enum class ParallelAngles : std::uint8_t { AtAC, AtBC, AtBoth };

// The colours of the wedges and of the legend squares.
enum class WedgeColour : std::uint8_t { Red, Blue, Yellow, Fuchsia };

// A = (-6, 0), B = (6, 0) and the apex C = (x, ys) on the parallel y = ys.
struct ParallelTriangle {
    long double x = 0, ys = 0;
    WorldPoint A, B, C;
    WorldPoint MAC, MBC;            // midpoints of AC and BC
    long double a = 0, b = 0, c = 0;   // |BC|, |AC|, |AB|
};
ParallelTriangle ParallelTriangleAt(long double x, long double ys);

// A filled wedge of radius 2 about its centre, counter-clockwise from the
// direction `from` to the direction `to` (degrees from the positive x axis).
struct AngleWedge {
    WorldPoint centre;
    long double from = 0, to = 0;
    WedgeColour colour = WedgeColour::Red;
};
inline constexpr long double kWedgeRadius = 2;

// The wedges in drawing order for the angles alpha at A and beta at B
// (degrees): those of alpha about A, the midpoint of AC and C, then those of
// beta about B, the midpoint of BC and C.
std::vector<AngleWedge> ParallelAngleWedges(const ParallelTriangle& t, ParallelAngles shown, long double alpha,
                                            long double beta);

// The four sides extended by 4 beyond a corner, in drawing order: AC beyond
// C, BC beyond C, CA beyond A, CB beyond B. A vertical side takes the slope
// 10000.
struct WorldSegment {
    WorldPoint from, to;
};
inline constexpr long double kExtensionLength = 4;
std::array<WorldSegment, 4> ParallelSideExtensions(const ParallelTriangle& t);

// One line of the angle legend: the colour of its square and its value in
// degrees.
struct ParallelLegendLine {
    WedgeColour colour;
    long double value;
};
std::array<ParallelLegendLine, 2> ParallelAngleLegend(ParallelAngles shown, long double alpha, long double beta);

// The result texts at x = 20 for the angles in degrees (alpha at A, gamma at
// C) and the legend lines; numbers with three decimals.
std::vector<ResultRow> ParallelAnglesResultRows(const ParallelTriangle& t, ParallelAngles shown, long double alpha,
                                                long double beta, long double gamma);

// The label of C beside its point: "C", or with its coordinates.
QString ParallelApexLabel(const ParallelTriangle& t, bool coordinates);

}  // namespace kv
