// Text rules the contents of the results reports share.
#pragma once
#include <QString>
#include <cstdint>

namespace kv {

class Label;

// A topic label that still shows its own name (compared without case) has
// not been computed: it prints as an empty text; otherwise its caption.
QString ComputedLabelText(const Label& label);

// One term of a polynomial in X: "+3*X^2", "-1.5*X", "+4". A "+" leads unless
// the coefficient holds a "-" anywhere (so "1E-5" gets none); a coefficient
// of value 0 gives no term. A coefficient that is no number throws
// ConvertError.
QString FormatPolynomialTerm(const QString& Coefficient, std::uint8_t Power);

}  // namespace kv
