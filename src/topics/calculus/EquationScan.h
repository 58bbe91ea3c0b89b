// The numeric solution of an equation "left side = right side" in X: the
// analysis range is cut into small intervals, and Brent's method looks in
// each for a root of left - right. Roots on poles (steep slope) are dropped,
// a root shown as 0 must really vanish, and a root already listed with the
// same text is listed once.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace kv {

// The scan steps of "Coarse", "Medium", "Fine" and "Very fine".
inline constexpr long double kEquationScanSteps[] = {0.1L, 0.05L, 0.01L, 0.005L};

inline constexpr char16_t kEquationNoResultsLine[] = u"None results";
inline constexpr char16_t kEquationAbortedLine[] = u"Calculation aborted";

// The term that is searched: left - (right), with "+1-1" appended as the
// window does it.
QString EquationDifferenceTerm(const QString& Left, const QString& Right);

struct EquationSolutions {
    QStringList Lines;   // "x1 = 2", ...; "None results" or "Calculation aborted" alone
    QStringList X;       // "  " + the x text of each listed solution
    QStringList Y;       // "  " + the text of the left side's value there
    bool Aborted = false;
};

// Scans Term (see EquationDifferenceTerm) on the intervals [From + k*Step,
// From + (k+1)*Step], k = 1, 2, ... while the interval's left end plus one
// step is at most To. BeforeInterval runs before every interval (the window
// lets pending messages through there); it returns true to stop and may
// change To (the window reads its edit anew). Left is the trimmed left side
// whose value is listed for each solution. An aborted scan keeps the
// solutions found so far in X and Y.
EquationSolutions SolveEquation(const QString& Term, const QString& Left, long double From, long double To,
                                long double Step, const std::function<bool(long double& To)>& BeforeInterval = {});

}  // namespace kv
