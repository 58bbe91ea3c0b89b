/*
 * Converts between the coordinates of a polygon window and the lines of its point-list file.
 * Writing and reading share one fixed order, 24 coordinates and then the count, so a change to one
 * needs the same change in the other.
 */
#include "topics/geometry/PolygonPointListFile.h"

#include <algorithm>
#include <cmath>

#include "core/forms/NumberFieldText.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

QStringList PointListFileLines(const std::array<long double, 24>& coordinates, int count) {
    QStringList lines;
    for (long double v : coordinates) lines.append(StripBlanks(FloatToStr(v)));
    lines.append(StripBlanks(FloatToStr(count)));
    return lines;
}

bool ReadPointListLines(const QStringList& lines, int minCount, int maxCount, PointListContent& content) {
    if (lines.size() != kPointListLines) return false;
    // Filled aside and copied at the end, so a bad line halfway through leaves `content` as it
    // was.
    PointListContent read;
    for (int k = 0; k < 24; ++k) {
        // A file written with the other decimal separator reads as well.
        QString text = Trim(lines[k]);
        text.replace(u'.', FormatSettings.DecimalSeparator).replace(u',', FormatSettings.DecimalSeparator);
        long double value = 0;
        // NaN would pass the magnitude comparison, hence the separate test for finite values.
        if (!TryStrToFloat(text, value) || !std::isfinite(value) || std::fabs(value) > kPointListMaxValue)
            return false;
        read.Texts[static_cast<std::size_t>(k)] = text;
    }
    std::int32_t count = 0;
    if (!TryStrToInt(Trim(lines[24]), count)) return false;
    // A count outside the range is corrected, not refused: 40 with limits 3 and 12 becomes 12.
    // clamp requires minCount <= maxCount.
    read.Count = std::clamp(count, minCount, maxCount);
    content = read;
    return true;
}

}  // namespace kv
