// The result texts of the conic-section windows: numbers, points and lines as
// the result labels show them.
#pragma once
#include <QString>

#include "topics/conics/ConicSectionMath.h"

namespace kv {

// A number of a result label (the result format, zero shown).
QString ConicNumber(double value);

// "Y = m*X+b", "Y = m*X", "Y = m*X-b"; "Y = b" for a horizontal line,
// "X = k" for a vertical one.
QString ConicLineText(const ConicLine& line);

// prefix + "x/y)", e.g. "IP1 (2/0)".
QString ConicPointText(const char* prefix, ConicPoint point);

// A value for a formula text: fixed with five decimals, cut after 8 characters.
QString ConicFormulaNumber(double value);

}  // namespace kv
