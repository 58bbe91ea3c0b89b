// The fill steps of the plane details sheet: every representation of one
// plane, written into the texts of one panel, from the texts of the calling
// window's edits, and the plane's coordinate form left in PlaneCoordForm.
// A text that is no number throws ConvertError; a zero normal vector makes
// the distance from the origin throw a MathError (the callers never pass one).
#pragma once
#include <QString>
#include <array>

#include "topics/plane-details/PlanePanel.h"

namespace kv {

// The texts of three edits (x, y, z), as they stand.
using EditTriple = std::array<QString, 3>;

// Point P and directions u, v. In a hidden panel the nine numbers are read
// from the texts with every blank removed when stripBlanks, else trimmed.
void FillFromPointDirection(PlanePanel& panel, const EditTriple& P, const EditTriple& u, const EditTriple& v,
                            bool stripBlanks = false);
// Three points A, B, C: P = A, u = B - A, v = C - A.
void FillFromThreePoints(PlanePanel& panel, const EditTriple& A, const EditTriple& B, const EditTriple& C);
// Point P and normal vector n; the visible normal texts trimmed when trimNormal.
void FillFromNormalForm(PlanePanel& panel, const EditTriple& P, const EditTriple& n, bool trimNormal = false);
// a * X + b * Y + c * Z = d.
void FillFromCoordinateForm(PlanePanel& panel, double a, double b, double c, double d);

// Closing step of the visible panel and of Panel1: the three points (P,
// P + u, P + v from the point-direction texts, or the typed points when
// given) and the normal vector from PlaneCoordForm.
void CloseFirstPanel(PlanePanel& panel, const std::array<QString, 9>* typedPoints);
// Closing step of Panel2: the three points, the normal vector from its own normal-form texts.
void CloseSecondPanel(PlanePanel& panel);

// The number of an edit text: trimmed and converted (throws ConvertError).
long double EditNumber(const QString& text);

}  // namespace kv
