// Descriptive statistics of one list of measured values, the result lines of
// the statistics window and the class frequencies of its histogram.
// Widget-free: the window reads its list, calls these and writes the texts.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kv {

struct ValueStatistics {
    int Count = 0;
    double Minimum = 0, Maximum = 0;
    double Mean = 0;
    double Median = 0;
    double Variance = 0;             // divisor n - 1
    double StandardDeviation = 0;
    double MeanError = 0;            // the statistics window's variant only
    double GeometricMean = 0, HarmonicMean = 0, QuadraticMean = 0;
    double VariationCoefficient = 0; // the standard deviation over the mean
    bool GeometricAvailable = true, HarmonicAvailable = true, CoefficientAvailable = false;
};

// The two windows computing the statistics differ in two rules.
enum class StatisticsVariant : std::uint8_t {
    MeasuredValues,   // the mean error is computed; the first value alone does not bar the geometric mean
    Series,           // no mean error; a first value not greater than 0 bars the geometric mean
};

// The statistics of values x1 .. xn in list order; n must be at least 1.
// With fewer than two values only count, minimum, maximum and mean are set.
ValueStatistics ComputeValueStatistics(const std::vector<double>& values,
                                       StatisticsVariant variant = StatisticsVariant::MeasuredValues);

// Whether the statistics window computes anything: it refuses an empty list
// and a list of zeros alone (catalogue message 78).
bool MeasuredValuesDeclared(const std::vector<double>& values);

// A number in the general format with 10 significant digits ("1E-5",
// "2,5E10" in a comma locale; "0" for zero).
QString GeneralNumberText(double value);

// The thirteen result lines of the statistics window.
QStringList MeasuredValuesResultLines(const ValueStatistics& s);
// The eleven result label texts, in the order Lbl_Min, Lbl_Max, Lbl_Mittel,
// Lbl_Median, Lbl_Varianz, Lbl_Standard, Lbl_FehlerMittel, LbL_Geom,
// LbL_Harmon, LbL_Quadrat, LbL_Koeff.
QStringList MeasuredValuesResultLabels(const ValueStatistics& s);

// The classes of a histogram: upper bounds and counts, in class order.
struct HistogramClasses {
    double FirstClassLow = 0;
    std::vector<double> UpperBounds;
    std::vector<int> Counts;
};

// The most classes a histogram may have; a narrower width is refused.
inline constexpr int kMaxHistogramClasses = 100000;

// Counts the sorted values into classes of `width` starting at `low`: each
// class holds its lower bound and not its upper bound; classes follow until
// a bound exceeds `maximum`. Nothing (no value) for a width that is not
// positive or that would give more than kMaxHistogramClasses classes.
std::optional<HistogramClasses> CountHistogramClasses(const std::vector<double>& sorted, double low, double maximum,
                                                      double width);

}  // namespace kv
