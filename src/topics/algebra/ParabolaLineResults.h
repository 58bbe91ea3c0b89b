// What the "Parabola - Straight line" window keeps of its last analysis for
// the graph window: the zeros, the texts of its legend and the points the
// graph marks. The lists exist while the window does.
#pragma once
#include <QStringList>
#include <array>
#include <memory>

namespace kv {

// [0], [1] the zeros of function 1 (a line's zero in [0]), [2], [3] those of
// function 2; set to 0 when a calculation starts.
inline constinit std::array<long double, 4> ParabolaLineRoots{};
// The legend's lines: the intersections, the lines of function 1 and those
// of function 2.
inline constinit std::unique_ptr<QStringList> ParabolaLineLegend1{}, ParabolaLineLegend2{}, ParabolaLineLegend3{};
// General number texts: [0] x and [1] y of the intersection points, [2] x of
// the zeros of both functions; [3] is emptied with the others and never
// filled.
inline constinit std::array<std::unique_ptr<QStringList>, 4> ParabolaLineMarks{};

}  // namespace kv
