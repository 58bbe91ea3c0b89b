// The plane figure windows print their inputs and results as one column of
// lines, each a quantity name and its value, under a title.
#pragma once

namespace kv {

class ReportSurface;

// "Ellipse - Regular polygon": the lines of the figure worked on, and the
// header titled after it.
bool EllipsePolygonLines(ReportSurface& page);
void EllipsePolygonHeader(ReportSurface& page);
// "General triangle": the sides and angles or the three points it was given
// by, then its results, one a line.
bool GeneralTriangleLines(ReportSurface& page);
void GeneralTriangleHeader(ReportSurface& page);
// "Right-angled triangle": its measures and results, one a line, under the
// title the report has always carried.
bool RightTriangleLines(ReportSurface& page);
void RightTriangleHeader(ReportSurface& page);
// "Circular segment - Circular section", "Quadrilateral" and "Coordinate
// systems - Euler's triangle": the lines of the part chosen by the window's
// radio buttons, and the header titled after it.
bool CirclePartsLines(ReportSurface& page);
void CirclePartsHeader(ReportSurface& page);
bool QuadrilateralLines(ReportSurface& page);
void QuadrilateralHeader(ReportSurface& page);
bool CoordinateSystemsLines(ReportSurface& page);
void CoordinateSystemsHeader(ReportSurface& page);

}  // namespace kv
