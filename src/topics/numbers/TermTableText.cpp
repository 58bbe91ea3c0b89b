/*
 * Shortens a number by trying ever fewer significant digits until the caller's test accepts the
 * text, and hands back unchanged what already fits or cannot be read as a number.
 */
#include "topics/numbers/TermTableText.h"

#include "platform/base/NumberText.h"

namespace kv {

QString FitNumberText(const QString& text, const std::function<bool(const QString&)>& fits) {
    if (fits(text)) return text;
    long double value = 0;
    if (!TryStrToFloat(text.trimmed(), value)) return text;
    constexpr int kMostDigits = 15;
    // Counting down makes the first text that fits the most precise one.
    for (int digits = kMostDigits; digits > 1; --digits) {
        const QString shorter = FloatToStrF(value, ffGeneral, digits, 0);
        if (fits(shorter)) return shorter;
    }
    return FloatToStrF(value, ffGeneral, 1, 0);
}

}  // namespace kv
