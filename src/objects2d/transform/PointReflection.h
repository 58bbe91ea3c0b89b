// The point reflection of the plane construction's objects, the half turn
// about a point P: every point (x, y) goes to (2 Px - x, 2 Py - y). Any P
// is accepted.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

// An object's own turn after a half turn: a + 180, brought below 360 by
// |360 - a|.
double PointReflectedAngle(double angle);

// Reflects record index of the kind (block order index) at (px, py),
// pickers included. Nothing happens for an index that names no record.
void ReflectObjectInPoint(int kind, std::int32_t index, double px, double py);

// The fields only the point reflection writes, for the kinds that carry
// provenance: the reflection point, its label and its mark flag.
void WritePointReflectionProvenance(int kind, std::int32_t index, double px, double py, const QString& label,
                                    bool mark);

}  // namespace kv
