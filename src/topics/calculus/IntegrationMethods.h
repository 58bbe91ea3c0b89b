// Numerical integration of one formula in X by the rectangle, trapezoidal
// and Simpson rules, without windows, for the "Integration methods" topic.
//
// Page I compares the rules at one step count with a Simpson reference of
// 5000 steps; it leaves out samples that jump by more than a factor of 1000
// from the previous one and sums only the positive values of the rectangle
// and trapezoid rules. Page II tabulates one rule over ten step counts.
// Each routine polls `stop` before every sample; a true answer aborts it.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace kv {

using StopPoll = std::function<bool()>;

// The step count of a run: an odd count is lowered by one.
int EvenStepCount(int steps);

// --- page I -------------------------------------------------------------------------------

struct SimpsonOutcome {
    bool Invalid = false;   // the check found a negative value or more than one undefined sample
    bool Aborted = false;
    long double Integral = 0;
};

// Simpson's rule over [x1, x2] with the even step count n. With checkOnly
// the samples are also checked for a function that is not negative.
SimpsonOutcome SimpsonRule(const QString& formula, long double x1, long double x2, int n, bool checkOnly,
                           const StopPoll& stop);

struct RuleOutcome {
    bool Aborted = false;
    long double Value = 0;
};

// Left end points i = 0..n-1, the positive values times h.
RuleOutcome RectangleRule(const QString& formula, long double x1, long double x2, int n, const StopPoll& stop);
// End points i = 0..n with the two ends counting half, the positive values times h.
RuleOutcome TrapezoidRule(const QString& formula, long double x1, long double x2, int n, const StopPoll& stop);

// A page I number: fixed, 4 decimals.
QString IntegrationNumberText(long double value);
// " Interval limit from x1 = <x1> to x2 = <x2>", TAB, "Step count : <steps>";
// the limits without blanks.
QString IntervalLine(const QString& x1Text, const QString& x2Text, int steps);
// " Integral : ", TAB, the value, or "OVERFLOW" from 120000 on.
QString ReferenceLine(long double integral);
// head, TAB, value, TAB, "(Rel. error = E %)" with E = |value - reference|
// / |reference| * 100, or head, TAB, "OVERFLOW" from 120000 on. Without a
// reference (0) the value stands alone.
QString MethodLine(const QString& head, long double value, long double reference);

// --- page II ------------------------------------------------------------------------------

// The methods of the two method boxes, in their order.
enum IntegrationTableMethod : std::uint8_t { kUpperSums, kLowerSums, kTrapezoidTable, kSimpsonTable };
inline constexpr int kTableMethodCount = 4;
inline constexpr int kTableRowCount = 10;

// The ten step counts of a method.
std::array<int, kTableRowCount> TableStepCounts(IntegrationTableMethod method);

// The value of a method at n steps: positive and negative values summed apart.
long double TableValue(IntegrationTableMethod method, const QString& formula, long double x1, long double x2, int n,
                       const StopPoll& stop, bool& aborted);

// A table value: fixed, 6 decimals, or "Overflow" from 10000000 on.
QString TableValueText(long double value);
// The step count padded with blanks to four characters.
QString PaddedStepCount(int n);

// The step and value columns of the last page II calculation, two lists per
// method in the order upper sums, Simpson, lower sums, trapezoid. Created with
// the window and freed when it closes; its Save command writes them.
inline constinit std::array<std::unique_ptr<QStringList>, 2 * kTableMethodCount> IntegrationTableLists{};
// The step list (value list: + 1) of a method in IntegrationTableLists.
int TableListIndex(IntegrationTableMethod method);

struct TableOutcome {
    QStringList Rows;   // n TAB value text
    bool Aborted = false;
};

// The ten rows of a method. While the method's step list holds fewer than
// ten entries, each row's padded step count and value text are appended to
// the method's lists.
TableOutcome MethodTable(IntegrationTableMethod method, const QString& formula, long double x1, long double x2,
                         const StopPoll& stop);

}  // namespace kv
