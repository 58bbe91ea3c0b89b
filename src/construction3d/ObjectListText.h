// The texts of one entry of the object lists: the title (kind, number and
// list code) and the value line with the numbers that define the object,
// read from its record at the moment of asking.
#pragma once
#include <QString>

namespace kv {

// Which list asks: the object lists of the delete window show LIN and REC
// for lines and rectangles, the operations list STR and VIE.
enum class ObjectListKind : unsigned char { DeleteWindow, Operations };

// A number as the lists write it: fixed, 3 decimals, 12 significant digits,
// the locale's separator; exponent form beyond 12 integer digits.
QString ObjectListNumber(double v);
// "Ellipse No. 3  (ELL-3)"; empty for an unknown code.
QString ObjectListTitle(const QString& name, ObjectListKind list);
// "   M (1.000/2.000/3.000)   a = ..."; empty for an unknown code or a
// name without a record.
QString ObjectListValues(const QString& name);

}  // namespace kv
