/*
 * Turns the statistics of one column into display texts, once as a block of lines for the result
 * list and once as ten bare texts for labels. Both forms take their numbers from the same
 * formatter and put dashes where a mean or coefficient is not available.
 */
#include "topics/stochastics/MeasurementSeriesStatistics.h"

#include <cmath>

#include "platform/base/NumberText.h"

namespace kv {

namespace {

constexpr const char16_t* kUnavailable = u"-----------";

// The text is built by the caller before the flag is looked at, so an unavailable value is
// formatted too and then dropped.
QString Optional(bool available, const QString& text) {
    return available ? text : QString::fromUtf16(kUnavailable);
}

// Y2 leaves the switch and is answered by the last return, which gives the function a result on
// every path.
QString Heading(SeriesColumn column) {
    switch (column) {
    case SeriesColumn::X1: return QStringLiteral("Series of measurements 1: Results X-Values :");
    case SeriesColumn::Y1: return QStringLiteral("Series of measurements 1: Results Y-Values :");
    case SeriesColumn::X2: return QStringLiteral("Series of measurements 2: Results X-Values :");
    case SeriesColumn::Y2: break;
    }
    return QStringLiteral("Series of measurements 2: Results Y-Values :");
}

}  // namespace

// The magnitude decides, so -2e10 takes the general format just as 2e10 does, while 1234.5 becomes
// 1234.500000 with the program's separator.
QString SeriesNumberText(double value) {
    if (std::fabs(value) >= 1e10) return GeneralNumberText(value);
    return FloatToStrF(value, ffFixed, 10, 6);
}

QStringList SeriesResultLines(SeriesColumn column, const ValueStatistics& s) {
    QStringList lines;
    // The two empty lines set the y-block apart from the x-block that precedes it in the same
    // list.
    if (column == SeriesColumn::Y1 || column == SeriesColumn::Y2) lines << QString() << QString();
    lines << Heading(column) << QString() << QStringLiteral("Number of values :      ") + QString::number(s.Count)
          << QString();
    lines << QStringLiteral("Minimum :      ") + SeriesNumberText(s.Minimum)
          << QStringLiteral("Maximum :      ") + SeriesNumberText(s.Maximum)
          << QStringLiteral("Mean :   ") + SeriesNumberText(s.Mean)
          << QStringLiteral("Median :       ") + SeriesNumberText(s.Median)
          << QStringLiteral("Variance :      ") + SeriesNumberText(s.Variance)
          << QStringLiteral("Stand. dev. : ") + SeriesNumberText(s.StandardDeviation)
          << QStringLiteral("Geom. mean :   ") + Optional(s.GeometricAvailable, SeriesNumberText(s.GeometricMean))
          << QStringLiteral("Harmon. mean :   ") + Optional(s.HarmonicAvailable, SeriesNumberText(s.HarmonicMean))
          << QStringLiteral("Quadr. mean :   ") + SeriesNumberText(s.QuadraticMean)
          << QStringLiteral("Variation coefficient  :   ") +
                 Optional(s.CoefficientAvailable, GeneralNumberText(s.VariationCoefficient));
    return lines;
}

// The order is a contract: the window assigns these texts to its labels by position alone.
QStringList SeriesResultLabels(const ValueStatistics& s) {
    return {
        SeriesNumberText(s.Minimum),
        SeriesNumberText(s.Maximum),
        SeriesNumberText(s.Mean),
        SeriesNumberText(s.Median),
        SeriesNumberText(s.Variance),
        SeriesNumberText(s.StandardDeviation),
        Optional(s.GeometricAvailable, SeriesNumberText(s.GeometricMean)),
        Optional(s.HarmonicAvailable, SeriesNumberText(s.HarmonicMean)),
        SeriesNumberText(s.QuadraticMean),
        Optional(s.CoefficientAvailable, SeriesNumberText(s.VariationCoefficient)),
    };
}

}  // namespace kv
