/*
 * Reduces a list of doubles to its descriptive statistics in successive passes, turns the results
 * into display text and counts sorted values into histogram classes. ComputeValueStatistics
 * delivers numbers together with availability flags, and both result functions send the flagged
 * numbers through Optional, so that a barred mean appears as dashes. The functions hold no state
 * between calls, though the number texts follow the shared decimal separator in FormatSettings.
 */
#include "topics/stochastics/MeasuredValueStatistics.h"

#include <algorithm>
#include <cmath>

#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Sums and products are built in extended precision and stored as doubles
// after every step, in list order.
double Stored(long double v) { return static_cast<double>(v); }

}  // namespace

ValueStatistics ComputeValueStatistics(const std::vector<double>& values, StatisticsVariant variant) {
    ValueStatistics s;
    const int n = static_cast<int>(values.size());
    s.Count = n;
    if (n == 0) return s;
    s.Minimum = s.Maximum = values[0];
    double sum = 0;
    for (double x : values) {
        s.Minimum = std::min(s.Minimum, x);
        s.Maximum = std::max(s.Maximum, x);
        sum = Stored(static_cast<long double>(sum) + x);
    }
    s.Mean = Stored(static_cast<long double>(sum) / n);
    // A single value stops here, because the variance divides by n - 1, which would be 0.
    if (n < 2) return s;

    // Sorting a copy leaves values in list order, on which the stepwise rounding of the sums and
    // products below depends.
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto half = static_cast<std::size_t>(n / 2);
    // For 1, 2, 4, 9 half is 2 and the median is (2 + 4) / 2 = 3; an odd n takes the middle value
    // sorted[half].
    s.Median = n % 2 ? sorted[half] : Stored((static_cast<long double>(sorted[half - 1]) + sorted[half]) / 2);

    double squares = 0;
    for (double x : values) {
        // The deviations need the finished mean, hence a second pass: 2, 4, 9 have the mean 5, the
        // squares 9 + 1 + 16 = 26 and the variance 26 / 2 = 13.
        const long double d = static_cast<long double>(x) - s.Mean;
        squares = Stored(squares + d * d);
    }
    s.Variance = Stored(static_cast<long double>(squares) / (n - 1));
    s.StandardDeviation = std::sqrt(s.Variance);
    if (variant == StatisticsVariant::MeasuredValues)
        s.MeanError = Stored(std::sqrt(static_cast<long double>(squares) / (static_cast<long double>(n) * (n - 1))));

    // Geometric mean: a product not greater than 0 bars it for good.
    double product = values[0];
    if (variant == StatisticsVariant::Series && product <= 0) s.GeometricAvailable = false;
    for (int i = 1; i < n; ++i) {
        product = Stored(static_cast<long double>(product) * values[static_cast<std::size_t>(i)]);
        // The negated test also bars a NaN product and one that has underflowed to 0. For -2, -3
        // the product is 6 and passes here, so that list is barred by the Series test above alone.
        if (!(product > 0)) s.GeometricAvailable = false;
    }
    // A negative product must not reach std::pow, which gives NaN for a negative base with a
    // fractional exponent. 2 and 8 give the square root of 16, that is 4.
    s.GeometricMean = product < 0 ? 0 : Stored(std::pow(static_cast<long double>(product), 1.0L / n));

    // Harmonic mean: a value 0 or a reciprocal sum 0 bars it.
    double reciprocals = 0;
    for (double x : values) {
        if (x == 0) {
            s.HarmonicAvailable = false;
            break;
        }
        reciprocals = Stored(reciprocals + 1.0L / x);
    }
    // 1 and -1 get this far: their reciprocals cancel, and the division below would have the
    // divisor 0.
    if (s.HarmonicAvailable && reciprocals == 0) s.HarmonicAvailable = false;
    if (s.HarmonicAvailable) s.HarmonicMean = Stored(n / static_cast<long double>(reciprocals));

    double squareSum = 0;
    for (double x : values) squareSum = Stored(squareSum + static_cast<long double>(x) * x);
    s.QuadraticMean = Stored(std::sqrt(static_cast<long double>(squareSum) / n));

    if (s.Mean != 0) {
        s.CoefficientAvailable = true;
        s.VariationCoefficient = Stored(static_cast<long double>(s.StandardDeviation) / s.Mean);
    }
    return s;
}

bool MeasuredValuesDeclared(const std::vector<double>& values) {
    return std::any_of(values.begin(), values.end(), [](double x) { return x != 0; });
}

QString GeneralNumberText(double value) {
    const DecimalValue d = RoundToDecimal(value, 10, 9999);
    if (d.NaN) return QStringLiteral("NAN");
    if (d.Infinite) return d.Negative ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (d.IsZero()) return QStringLiteral("0");
    const QString digits = QString::fromLatin1(d.Digits, d.Count);
    const QChar separator = FormatSettings.DecimalSeparator;
    QString text = d.Negative ? QStringLiteral("-") : QString();
    // value = 0.digits * 10^Exponent: plain from 0.0001 up to below 10^10.
    if (d.Exponent >= -3 && d.Exponent <= 10) {
        // Digits 12 with Exponent -3 become 0, the separator, three zeros and 12, that is 0.00012.
        if (d.Exponent <= 0) {
            text += QStringLiteral("0") + separator + QString(-d.Exponent, u'0') + digits;
        } else if (d.Count <= d.Exponent) {
            text += digits + QString(d.Exponent - d.Count, u'0');
        } else {
            text += digits.left(d.Exponent) + separator + digits.mid(d.Exponent);
        }
        return text;
    }
    text += digits.left(1);
    if (d.Count > 1) text += separator + digits.mid(1);
    // Moving one digit before the separator lowers the exponent by one: digits 25 with Exponent 11
    // end as 2.5E10.
    return text + QStringLiteral("E") + QString::number(d.Exponent - 1);
}

namespace {

constexpr const char16_t* kUnavailable = u"-----------";

QString Optional(bool available, double value) {
    return available ? GeneralNumberText(value) : QString::fromUtf16(kUnavailable);
}

}  // namespace

QStringList MeasuredValuesResultLines(const ValueStatistics& s) {
    return {
        QStringLiteral("Number of values :      ") + QString::number(s.Count),
        QString(),
        QStringLiteral("Minimum :      ") + GeneralNumberText(s.Minimum),
        QStringLiteral("Maximum :      ") + GeneralNumberText(s.Maximum),
        QStringLiteral("Mean :   ") + GeneralNumberText(s.Mean),
        QStringLiteral("Median :       ") + GeneralNumberText(s.Median),
        QStringLiteral("Variance :      ") + GeneralNumberText(s.Variance),
        QStringLiteral("Standard dev. : ") + GeneralNumberText(s.StandardDeviation),
        QStringLiteral("Mean error of mean value :   ") + GeneralNumberText(s.MeanError),
        QStringLiteral("Geometric mean :   ") + Optional(s.GeometricAvailable, s.GeometricMean),
        QStringLiteral("Harmonic mean :   ") + Optional(s.HarmonicAvailable, s.HarmonicMean),
        QStringLiteral("Quadratic mean :   ") + GeneralNumberText(s.QuadraticMean),
        QStringLiteral("Coefficient of variation :   ") + Optional(s.CoefficientAvailable, s.VariationCoefficient),
    };
}

QStringList MeasuredValuesResultLabels(const ValueStatistics& s) {
    return {
        GeneralNumberText(s.Minimum),
        GeneralNumberText(s.Maximum),
        GeneralNumberText(s.Mean),
        GeneralNumberText(s.Median),
        GeneralNumberText(s.Variance),
        GeneralNumberText(s.StandardDeviation),
        GeneralNumberText(s.MeanError),
        Optional(s.GeometricAvailable, s.GeometricMean),
        Optional(s.HarmonicAvailable, s.HarmonicMean),
        GeneralNumberText(s.QuadraticMean),
        Optional(s.CoefficientAvailable, s.VariationCoefficient),
    };
}

// The values have to be in ascending order: next only moves forward, so one pass serves all
// classes. A value below low is counted in the first class.
std::optional<HistogramClasses> CountHistogramClasses(const std::vector<double>& sorted, double low, double maximum,
                                                      double width) {
    if (!(width > 0) || !std::isfinite(width) || !std::isfinite(low) || !std::isfinite(maximum)) return std::nullopt;
    const double span = (maximum - low) / width + 1;
    if (!(span <= kMaxHistogramClasses)) return std::nullopt;
    HistogramClasses classes;
    classes.FirstClassLow = low;
    std::size_t next = 0;
    for (int number = 1;; ++number) {
        const double bound = number * width + low;
        int count = 0;
        while (next < sorted.size() && sorted[next] < bound) {
            ++count;
            ++next;
        }
        classes.UpperBounds.push_back(bound);
        classes.Counts.push_back(count);
        // The strict comparison gives the maximum itself a class: low 0, width 2 and maximum 10
        // run on to the bound 12, and 10 falls in the sixth class.
        if (bound > maximum) break;
        // A width too small to change low in double precision does not move the bound: low and
        // maximum 1e300 with width 1 pass the span check, and this limit ends the loop.
        if (number > kMaxHistogramClasses) return std::nullopt;
    }
    return classes;
}

}  // namespace kv
