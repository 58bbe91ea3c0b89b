// The result lines of the sheets of the second-line and line relation dialogs.
#pragma once
#include <QString>

namespace kv {

class Label;

// A result line: nothing while the value label shows its own name; else the
// prefix label's text (nothing while it shows its own name) and the value.
QString ResultLine(const Label& prefix, const Label& value);

}  // namespace kv
