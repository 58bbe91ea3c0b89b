// The plane figure windows print their inputs and results as one column of
// lines, each a quantity name and its value, under a title.
#pragma once

namespace kv {

class TForm21;

// "Ellipse - Regular polygon": the lines of the figure worked on, and the
// header titled after it.
bool EllipsePolygonLines(TForm21& form);
void EllipsePolygonHeader(TForm21& form);
// "General triangle": the sides and angles or the three points it was given
// by, then its results, one a line.
bool GeneralTriangleLines(TForm21& form);
void GeneralTriangleHeader(TForm21& form);
// "Right-angled triangle": its measures and results, one a line, under the
// title the report has always carried.
bool RightTriangleLines(TForm21& form);
void RightTriangleHeader(TForm21& form);

}  // namespace kv
