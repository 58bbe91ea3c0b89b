/*
 * Turns the 24 coordinate texts and the point count into file lines and back: writing passes each
 * text through a number, while reading tests the number but hands on the text, and gives nothing
 * at the first bad line.
 */
#include "topics/geometry/AffinePointFile.h"

#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// Below this the edits' mask "#99999,999" holds a number.
constexpr long double kLargestCoordinate = 1e6L;

}  // namespace

QStringList AffinePointFileLines(const std::array<QString, 24>& coordinates, int count) {
    QStringList lines;
    for (const QString& text : coordinates) lines << FloatToStr(StrToFloat(StripBlanks(Trim(text))));
    lines << IntToStr(count);
    return lines;
}

std::optional<AffinePointFileValues> ReadAffinePointFile(const QStringList& lines) {
    if (lines.size() < kPointFileLines) return std::nullopt;
    AffinePointFileValues values;
    for (int k = 0; k < 24; ++k) {
        const QString text = Trim(lines[k]);
        long double v = 0;
        // isfinite has to stand beside the limit, since a NaN compares false with it and would
        // pass. 999999.999 is accepted, 1000000 and -1000000 are refused.
        if (!TryStrToFloat(StripBlanks(text), v) || !std::isfinite(v) || std::fabs(v) >= kLargestCoordinate)
            return std::nullopt;
        values.Coordinates[static_cast<std::size_t>(k)] = text;
    }
    std::int32_t count = 0;
    if (!TryStrToInt(Trim(lines[24]), count)) return std::nullopt;
    values.Count = count;
    return values;
}

}  // namespace kv
