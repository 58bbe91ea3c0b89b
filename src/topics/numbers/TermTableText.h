// The number texts of a table of terms where a column is narrower than a
// number: the number is written shorter, with fewer significant digits and
// an exponent where its size needs one, never cut at the column's edge
// (where 2.2E15 would read 2.22).
#pragma once
#include <QString>
#include <functional>

namespace kv {

// `text` when it fits or is no number ("not defined"); otherwise the number
// in general notation with the most significant digits (15 at the most) for
// which `fits` holds, with one digit when none does.
QString FitNumberText(const QString& text, const std::function<bool(const QString&)>& fits);

}  // namespace kv
