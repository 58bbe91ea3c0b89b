// The rotation of the plane construction's objects about a point P by an
// angle in degrees (counter-clockwise for a positive angle): its refusal
// test, the turn of one point, the geometry step that turns one record of
// any of the 29 kinds, pickers included, and what the rotation records in
// its images.
#pragma once
#include <QString>
#include <cstdint>

#include "objects2d/transform/ImageObjects.h"

namespace kv {

struct RotationParameters {
    double Px = 0;
    double Py = 0;
    double Alpha = 0;        // degrees
    QString PointLabel;      // label of the rotation point
    bool MarkPoint = false;  // mark the rotation point
};

// An angle of 0 or above 360 turns nothing; 360 and negative angles of any
// size are accepted.
bool RotationRefused(double alpha);

// The turn of (x, y) about P by alpha. The point keeps its distance r from P
// and its direction angle, taken by the clamped arccosine (so a direction
// within about 0.0256 degrees of the horizontal counts as 8.1e-6 degrees
// from it), grows by alpha; a point level with P counts as below it, and a
// point on P is taken at the distance 1e-9.
void RotatePoint(const RotationParameters& p, double& x, double& y);

// An object's own turn after a rotation by alpha: the sum, brought below 360
// by |360 - sum| and above -360 by adding 360, each at most once.
double AddRotationAngle(double angle, double alpha);

// The angle a rotation records in the images that keep no turn of their own:
// alpha, with an angle of 360 or more stored as |360 - alpha|.
double RecordedRotationAlpha(double alpha);

// Turns record index of the kind (block order index) about P. Horizontal and
// vertical lines and ranges keep their direction and width and move with
// their reference point (the picker's resting place of a line, the middle of
// a range); texts turn their anchor, and a text line its writing angle.
// Nothing happens for an index that names no record.
void RotateObject(int kind, std::int32_t index, const RotationParameters& p);

// Writes the rotation point, its label and mark and, for the kinds without a
// turn of their own, the recorded angle into record index of the kind, for
// the kinds that carry provenance.
void WriteRotationProvenance(int kind, std::int32_t index, const RotationParameters& p);

// The operation number and code a rotation records.
OperationProvenance RotationProvenance();

}  // namespace kv
