// The arithmetic and geometric series: the two unknown of the five
// quantities a(1), a(n), n, d or q and s(n) from the three given ones, the
// term formula a(K), the root search of the cases without a closed formula
// and the term table with its running sums.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace kv {

enum SeriesQuantityIndex { kSeriesA1 = 0, kSeriesAn, kSeriesN, kSeriesStep, kSeriesSum };

struct SeriesQuantity {
    bool Given = false;
    long double Value = 0;
};

struct SeriesInput {
    bool Geometric = false;
    std::array<SeriesQuantity, 5> Q;   // a(1), a(n), n, d or q, s(n)
};

enum class SeriesStatus {
    Solved,
    WrongCount,     // not exactly three quantities given
    NTooHigh,       // n above 100 where a root search in n-th powers would run
    NoResult,
    NoExactResult,  // a quadratic case failed in its arithmetic
};

struct SeriesSolution {
    SeriesStatus Status = SeriesStatus::WrongCount;
    std::array<long double, 5> Values{};   // all five once solved
    std::array<int, 2> Computed{-1, -1};   // the indices of the two computed quantities
    QString Formula;                       // the term formula a(K)
    QString SecondResult;                  // "n = ..." of a second whole count, "q = ..." of a
                                           // second quotient that fits as well, else empty
};

// Whether n is a whole number: within a relative 1e-9 of one, so that
// Ln 81 / Ln 3 = 3.9999999999999999996 counts as 4.
bool IsWholeCount(long double n);

// The term formula of the series with first term a1 and difference or quotient dq.
QString SeriesFormula(bool geometric, long double a1, long double dq);

// The roots of the formula in X between -100 and 100, each interval of 0.1
// solved with Brent's method, as general number texts in the order found;
// a root whose five-decimal text is that of a root already listed is left out.
QStringList SeriesRootSearch(const QString& formula);

SeriesSolution SolveSeries(const SeriesInput& input);

struct SeriesTable {
    QStringList Indices, Values;   // the graph's points, general notation
    QStringList Rows;              // k, tab, a(k), tab, running sum
    QString PartialSumText;        // when asked
    bool Aborted = false;
};

// The last index of the first pass: max + 1000 from max = 1000 on, else 1000.
int SeriesEndIndex(int max);

// Both passes of the table of the formula in X; `stopPolled` is asked once a
// term of the first pass and ends the table when it returns true.
SeriesTable ComputeSeriesTable(const QString& formulaInX, int max, int from, int to, bool partialSum,
                               const std::function<bool()>& stopPolled);

}  // namespace kv
