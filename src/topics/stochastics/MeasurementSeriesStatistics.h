// The result texts of the series of measurements window: one block of lines
// and ten label texts per column (the x- or y-values of series 1 or 2) from
// the statistics of that column. Widget-free.
#pragma once
#include <QString>
#include <QStringList>

#include "topics/stochastics/MeasuredValueStatistics.h"

namespace kv {

// The four columns in the order they are computed.
enum class SeriesColumn : std::uint8_t { X1, Y1, X2, Y2 };

// A number with exactly 6 decimals and at most 10 significant digits; from
// 10^10 on in the general format of 10 digits.
QString SeriesNumberText(double value);

// The lines of one column's block: for the y-columns two empty lines first,
// then the heading, the count and the nine results.
QStringList SeriesResultLines(SeriesColumn column, const ValueStatistics& s);

// The ten label texts of a column in the order minimum, maximum, mean,
// median, variance, standard deviation, geometric, harmonic and quadratic
// mean, coefficient of variation; an unavailable result reads "-----------".
QStringList SeriesResultLabels(const ValueStatistics& s);

}  // namespace kv
