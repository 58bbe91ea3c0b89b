// The characters of one object of the spatial construction as lines of text:
// its header, its position and orientation, and the measures of its kind
// (lengths, areas, volumes, radii, eccentricities, angles, vertices), each
// with its fixed label and number format.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kv {

// The lines of the object of kind `code` (KRE, ELL, STR, KUG, PKT, ZYL, HOH,
// KEG, QUA, DRE, PYR, VIE) at `index` of its array, read from the object
// store. A code of no analysed kind (TXT included) or a record that does not
// exist gives no lines. Numbers follow the program's decimal separator; a
// measure that does not exist for a degenerate object (a division by zero)
// is written as "-".
QStringList ObjectCharacterLines3D(const QString& code, std::int32_t index);

}  // namespace kv
