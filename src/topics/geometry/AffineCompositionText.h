// The texts of the composition of affine maps without a window: the lines a
// step adds to the list of maps and to the list of coordinates, and the rows
// the two lists print as.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

#include "topics/geometry/AffineMapMath.h"

namespace kv {

// A line of 74 "=".
QString CompositionRule();

// The lines step n adds to the list of maps: the two maps as typed (each
// row's three texts: A1, B1, C1, then A2, B2, C2) and their product.
QStringList CompositionStepLines(int n, const std::array<QString, 6>& t1, const std::array<QString, 6>& t2,
                                 const PlaneAffineMap& product);
// The head step n puts before its point lines in the list of coordinates.
QStringList CoordinateStepHead(int n);

// The rows of the printed maps: each line without its blanks is skipped when
// empty; every second line holding "=" gives a row of 70 "-"; any other line
// is split at its first two tabs into three parts.
struct TransformationRows {
    QStringList First, Second, Third;
};
TransformationRows TransformationReportRows(const QStringList& lines);
// The rows of the printed coordinates: empty lines skipped, every second line
// holding "=" gives a row of 70 "-", the other lines as they are.
QStringList CoordinateReportRows(const QStringList& lines);

}  // namespace kv
