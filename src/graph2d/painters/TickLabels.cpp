// Tick value texts of the coordinate system.
#include "graph2d/painters/TickLabels.h"

#include <cmath>

#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

int TickDecimals(long double v) {
    // The limits are inclusive, so 100 still has three decimals and 100.5 has two.
    if (v >= -100 && v <= 100) return 3;
    if (v >= -10000 && v <= 10000) return 2;
    if (v >= -100000 && v <= 100000) return 1;
    return 0;
}

QString FixedPointText(long double v, int decimals, int width) {
    QString text = FloatToStrF(v, ffFixed, 18, decimals);
    const QChar separator = FormatSettings.DecimalSeparator;
    // FloatToStrF writes the separator of the format settings; ShortenTickLabel looks for a point,
    // so it is replaced here.
    if (separator != u'.') text.replace(separator, u'.');
    // 2.5 with three decimals has five characters and gets five leading blanks at a width of 10.
    if (text.size() < width) text.prepend(QString(width - text.size(), u' '));
    return text;
}

QString TickValueText(long double v) {
    return FixedPointText(v, TickDecimals(v));
}

QString TickValueText(long double v, long double decimalsOf) {
    // A value of 150 written with the decimals of 50 becomes 150.000 instead of 150.00.
    return FixedPointText(v, TickDecimals(decimalsOf));
}

QString ShortenTickLabel(const QString& trimmed, long double v, int& shift) {
    const qsizetype point = trimmed.indexOf(u'.');
    if (point < 0) return trimmed;
    const QString decimals = trimmed.mid(point + 1);
    if (std::fabs(v) <= 100) {
        // The longest run of zeros is tested first, because a text ending in 000 also ends in 00
        // and in 0.
        if (decimals.endsWith(QStringLiteral("000"))) {
            shift = 15;
            return trimmed.left(point);
        }
        if (decimals.endsWith(QStringLiteral("00"))) {
            shift = 10;
            // 2.500 becomes 2.5 with a shift of 10.
            return trimmed.left(point + 2);
        }
        if (decimals.endsWith(u'0')) {
            shift = 5;
            // 2.250 becomes 2.25 with a shift of 5.
            return trimmed.left(point + 3);
        }
        return trimmed;
    }
    // Only decimals that are all zero are dropped here: 150.00 becomes 150, but 150.50 stays as it
    // is.
    if (decimals == QStringLiteral("00") || decimals == QStringLiteral("0")) {
        shift = 5;
        return trimmed.left(point);
    }
    return trimmed;
}

}  // namespace kv
