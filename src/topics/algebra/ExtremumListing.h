// How the analyses of polynomials, rational functions and interpolation
// polynomials tell an extremum and list it in their "Extrema" box.
#pragma once
#include <optional>

#include <QStringList>

namespace kv {

// Whether the value y, with yl and yr at its two neighbours, is an extremum,
// and if so whether a maximum (true) or a minimum (false). The second
// difference q decides; where it is 0 the neighbours do.
std::optional<bool> ExtremumIsMaximum(long double y, long double yl, long double yr, long double q);

// Adds "   Max  ( r / y )" (or "Min") to the lines unless it stands there
// already; true when it was added.
bool ListExtremum(QStringList& lines, bool maximum, long double r, long double y);

}  // namespace kv
