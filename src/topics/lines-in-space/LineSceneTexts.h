// The texts that the 3D picture writes below the middle for the scenes of a
// straight line: its defining points, the point beside it, and the line that
// tells where a second line or the line crosses.
#pragma once
#include <QString>
#include <array>

namespace kv {

using CoordinateTexts = std::array<QString, 3>;

// prefix + x "/" y "/" z + ")", each coordinate the result text of its edit
// text. Throws ConvertError for a text that is not a number.
QString PointLegendText(const QString& prefix, const CoordinateTexts& point);

// prefix + P1 + ")  P2 (" + P2 + ")" of a line through two points.
QString TwoPointLineLegend(const QString& prefix, const CoordinateTexts& first, const CoordinateTexts& second);

// The same for a line through a point with a direction: its second point is
// the point plus the direction, summed coordinate by coordinate.
QString PointDirectionLineLegend(const QString& prefix, const CoordinateTexts& point,
                                 const CoordinateTexts& direction);

// "IP " + trimmed intersection point + "  IA " + trimmed angle when the
// point's caption holds a point ("("), else the empty text.
QString CrossingLegend(const QString& intersection, const QString& angle);

// Whether a task of a line beside a plane asks for their distance (the
// distance tasks of the four plane windows), not for their intersection.
bool IsLinePlaneDistanceTask(int relationCase);

// The result line of a line beside a plane: the trimmed result text of a
// distance task ("d = ..." or that the two are not parallel), otherwise the
// crossing line. Every plane window's distance task shows its result.
QString PlaneLineResultLegend(int relationCase, const QString& result, const QString& intersection,
                              const QString& angle);

}  // namespace kv
