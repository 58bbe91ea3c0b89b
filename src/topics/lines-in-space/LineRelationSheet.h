// The result lines of the sheets of the second-line and line relation dialogs,
// and the coordinate equation text of a plane on these sheets.
#pragma once
#include <QString>

namespace kv {

class Label;
class OnePlaneFrame;

// A result line: nothing while the value label shows its own name; else the
// prefix label's text (nothing while it shows its own name) and the value.
QString ResultLine(const Label& prefix, const Label& value);

// The coordinate equation of the plane a*x + b*y + c*z = d of a plane window
// in coordinate form: a positive term after the first gets its "+".
QString CoordinateEquation(const OnePlaneFrame& w);

}  // namespace kv
