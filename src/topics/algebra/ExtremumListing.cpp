/*
 * Classifies a sampled value against its two neighbours and writes the point found as one line of
 * text.
 */
#include "topics/algebra/ExtremumListing.h"

#include "core/formula/FormulaText.h"
#include "topics/calculus/RootFinding.h"

namespace kv {

std::optional<bool> ExtremumIsMaximum(long double y, long double yl, long double yr, long double q) {
    const bool below = y < yl && y < yr;
    const bool above = y > yl && y > yr;
    // A value equal to a neighbour is no extremum: 2 between 2 and 1 gives nullopt, whatever q is.
    if (!below && !above) return std::nullopt;
    return q != 0 ? q < 0 : above;
}

bool ListExtremum(QStringList& lines, bool maximum, long double r, long double y) {
    const QString line = (maximum ? QStringLiteral("   Max  ( ") : QStringLiteral("   Min  ( ")) + FormatNumber5(r) +
                         QStringLiteral(" / ") + FormatNumber5(y) + QStringLiteral(" )");
    if (ListBoxHasLine(line, lines)) return false;
    lines.append(line);
    return true;
}

}  // namespace kv
