// The line reflection of the plane construction's objects: every point goes
// to its mirror image in the straight line through P1 and P2, and the
// turning sense of the figures reverses.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

struct MirrorLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Two equal points define no line (exact comparison of both coordinates).
bool LineReflectionRefused(const MirrorLine& line);

// The mirror image of (x, y), written back. On a horizontal line x stays
// exactly and y becomes 2 y1 - y; on a vertical line y stays exactly and x
// becomes 2 x1 - x; otherwise the point goes across the line along its
// normal to twice its distance. A point on the line stays where it is.
void ReflectPointInLine(const MirrorLine& line, double& x, double& y);

// The line's inclination in degrees, arctan of its slope: from above -90
// to below 90, and exactly 90 for a vertical line.
double MirrorLineInclination(const MirrorLine& line);

// An object's own turn theta (degrees) after the reflection in a line of
// inclination alpha: 2 alpha - 180 - theta, brought below 360 by
// |360 - theta'| and left negative below 0.
double LineReflectedAngle(double alpha, double theta);

// Reflects record index of the kind (block order index) in the line,
// pickers included; the end points of sectors, arcs and segments trade
// places. A horizontal line or range stays horizontal and a vertical one
// vertical: their constants go to the image of the point (c, c). Nothing
// happens for an index that names no record or for a refused line.
void ReflectObjectInLine(int kind, std::int32_t index, const MirrorLine& line);

// The fields only the line reflection writes, for the kinds that carry
// provenance: the two points of the line, their labels and the mark flag.
void WriteLineReflectionProvenance(int kind, std::int32_t index, const MirrorLine& line, const QString& label1,
                                   const QString& label2, bool mark);

}  // namespace kv
