// Continuous distributions: the densities of seven distributions, their
// formula texts, and the rows of the density and quantile tables that the
// continuous distributions window lists. Widget-free.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

namespace kv {

// The pages of the window, in their order (TabSheet1 .. TabSheet7).
enum class ContinuousPage : std::uint8_t { Maxwell = 1, Exponential, Weibull, Gaussian, ChiSquare, Student, F };

// The gamma function in extended precision. The window's texts and tables
// need it for half-integer and integer arguments up to a few thousand; a
// value beyond the extended range gives 1E200.
long double GammaProduct(long double x);

// The parameters of a distribution: Maxwell a; exponential lambda;
// Weibull a, b; Gaussian variance; chi-square and Student-t degrees of
// freedom n; F degrees of freedom a, b. Only A is used where there is one.
struct ContinuousParameters {
    long double A = 1, B = 1;
};

// The density of one page with its constant factor made once. The gamma
// quotients of the chi-square, Student-t and F densities are formed from the
// logarithms of the gamma values, so that large degrees of freedom give the
// density instead of an overflow of the factors.
class ContinuousDensity {
public:
    ContinuousDensity(ContinuousPage page, ContinuousParameters p);
    // f(x); false when the value is no finite number (x outside the density's
    // domain, an overflow).
    bool Value(long double x, long double& y) const;
    // The Student-t constant Gamma((n+1)/2) / (sqrt(n pi) Gamma(n/2)).
    long double StudentConstant() const { return studentC_; }

private:
    ContinuousPage page_;
    ContinuousParameters p_;
    long double logK_ = 0;      // chi-square, F: the logarithm of the constant factor
    long double studentC_ = 0;
};

// The formula text of a page from the parameter texts as typed (blanks
// removed and trailing fraction zeros dropped here). The F page has none.
// `forGraph`: the chi-square and Student-t texts of the graph command, whose
// numbers keep their trailing zeros.
QString ContinuousFormulaText(ContinuousPage page, const QString& a, const QString& b, bool forGraph = false);

// The value range of a density table.
struct ContinuousRange {
    long double From = 0, To = 1, Step = 0.1L;
};

enum class TableEnd : std::uint8_t { Completed, Aborted, Failed };

// Row sink and abort poll of a table run. `aborted` is asked once per pass,
// after the window's pending events were processed.
struct TableCallbacks {
    std::function<void(const QString&)> AddRow;
    std::function<bool()> Aborted;
};

// The density table of a page: one row " " + x + TAB + f(x) per step from
// the range's start while x < To. Failed when a value is no finite number
// (except on the Weibull page, whose row then reads "0"); the rows so far
// stay with the sink.
TableEnd RunDensityTable(ContinuousPage page, ContinuousParameters p, ContinuousRange range,
                         const TableCallbacks& callbacks);

// The quantile table of the Gaussian, chi-square, Student-t or F page: the
// density is integrated by a running Simpson sum over a fixed grid, and each
// time the probability passes the next thousandth one row pairs the error
// probability alpha with the first grid point past it.
TableEnd RunQuantileTable(ContinuousPage page, ContinuousParameters p, const TableCallbacks& callbacks);

// The grid of a quantile table: start, end and number of intervals.
struct QuantileGrid {
    long double Start = 0, End = 0;
    int Intervals = 0;
};
QuantileGrid QuantileGridOf(ContinuousPage page, ContinuousParameters p);

}  // namespace kv
