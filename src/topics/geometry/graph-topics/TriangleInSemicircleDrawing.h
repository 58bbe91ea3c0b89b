// The drawing steps the figures on the right triangle in a semicircle share
// on the object layer: lines, point marks and bold labels at world points,
// the pixel box of a circle, the bold result rows and the labels A, B, C, F.
#pragma once
#include <QPoint>
#include <QString>
#include <array>
#include <vector>

#include "platform/gfx/Color.h"
#include "topics/geometry/graph-topics/RightTriangleMath.h"

namespace kv {

class Canvas;
struct TheoremFigureOptions;

// The layer pixel of a world point.
QPoint FigurePixel(WorldPoint p);

// A line in the pen as it stands.
void FigureLine(Canvas& c, WorldPoint from, WorldPoint to);

// Bold text at a world point with pixel offsets.
void FigurePointText(Canvas& c, WorldPoint p, int dx, int dy, const QString& text);

// A filled disc of four pixels' radius about the point.
void FigurePointMark(Canvas& c, WorldPoint p, TColor colour);

// The bounding box of a circle of world radius r about a world point: the
// radii in pixels added to the rounded centre pixel, then rounded.
std::array<int, 4> FigureCircleBox(WorldPoint centre, long double r);

// The result rows in bold black at pixel column x over a clear brush.
void FigureResultRows(Canvas& c, int x, const std::vector<ResultRow>& rows);

// The maroon letters of the legs, the height and the hypotenuse segments,
// over a clear brush; with the hypotenuse c as well when withC.
void TriangleSideLetters(Canvas& c, const RightTriangleValues& v, bool withC);

// The letters A, B, C, F when the points are shown; with the coordinates of
// C and F when asked for, their labels apexDy and footDy pixels below them.
void TriangleInSemicircleLabels(Canvas& c, const RightTriangleValues& v, const TheoremFigureOptions& view, int apexDy,
                                int footDy);

}  // namespace kv
