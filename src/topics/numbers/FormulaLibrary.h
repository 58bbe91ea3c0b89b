// The computing side of the formula library for self-defined functions:
// marking the variables of a formula, calculating it with the variables'
// values, the stored formula lines, the sorted variable names and the list
// of recent libraries.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// A formula whose variable occurrences were replaced by "?" from left to
// right, with the value of each replaced occurrence in order.
struct FormulaMarks {
    QString Text;
    std::vector<long double> Values;   // the value of the k-th "?" at index k - 1
    bool Undefined = false;            // the scan met a name that is not a variable and stopped there
};

// Marks the variables of the trimmed upper-case formula. The constants E and
// PI, function calls and numbers are left alone; a name that is not exactly
// one of `names` ends the marking. A variable's value is its text in `values`
// (parallel to `names`) read as a number in the locale's format; a text that
// is no number throws ConvertError.
FormulaMarks MarkVariables(const QString& formula, const QStringList& names, const QStringList& values);

// The value text put in place of a variable: general format, 15 significant
// digits, the locale's separator.
QString LibraryValueText(long double value);

enum class LibraryCalculation : std::uint8_t {
    Done,                // Value holds the result
    EmptyOrMarked,       // the formula is empty or holds "?"
    CheckFailed,         // the marked formula fails the syntax check
    EvaluationFailed,    // the engine met an undefined step
};
struct LibraryOutcome {
    LibraryCalculation Kind = LibraryCalculation::EmptyOrMarked;
    long double Value = 0;
    FormulaMarks Marks;   // the formula as far as it was marked and substituted, and the values
};

// The marked formula passes the syntax check with "?" as its only variable.
bool MarkedFormulaChecks(const FormulaMarks& marked);
// Calculates the formula with the variables' values: marks it, checks it,
// puts the values in place of the marks and evaluates it (trigonometric
// functions in radians when `radians`). Throws ConvertError for a value text
// that is no number.
LibraryOutcome CalculateLibraryFormula(const QString& formula, const QStringList& names, const QStringList& values,
                                       bool radians);

// A stored formula line: the result name, " = ", a tab and the formula.
QString MakeFormulaLine(const QString& name, const QString& formula);
// A stored line split at its first "=": the trimmed left part is the result
// name, the trimmed right part the formula.
struct FormulaLineParts {
    QString Name, Formula;
};
FormulaLineParts SplitFormulaLine(const QString& line);
// Whether one of the lines stores this name and formula (both ignoring case).
bool FormulaAlreadyStored(const QStringList& lines, const QString& name, const QString& formula);

// Where a new name goes in the ascending list of names (case ignored).
int SortedNameIndex(const QStringList& names, const QString& name);
// The names in ascending order, as the sorted name list holds them.
QStringList SortedNames(const QStringList& names);

// The recent libraries, entry 0 the most recent: `path` moves to the top;
// the entries above its old place (or all, for a new path) move down one.
void RememberRecent(std::array<QString, 4>& recent, const QString& path);

}  // namespace kv
