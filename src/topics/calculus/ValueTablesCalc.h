// The tables of the value tables window, apart from the window: the number of
// rows, the rows of an explicit function (with its rounded derivative), of a
// curve in parametric or polar form and of a special function, and the three
// result columns the file and the report take.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/formula/FormulaEngine.h"   // FixedText: the number texts of the tables

namespace kv {

// The columns of the last table: the position (x, k or w), the value (f(x),
// x = f(k) or the x of the polar curve) and the third column (f'(x) or y).
// Created when the window is created, freed when it closes.
inline constinit std::unique_ptr<QStringList> ValueTableX{}, ValueTableFx{}, ValueTableDerivative{};

inline constexpr std::int64_t kMaxValueTableSteps = 10000;
inline constexpr int kMessageTooManyValues = 185;   // "The number of values to be calculated must not exceed 10000 !"
inline constexpr char16_t kNotDefined[] = u"not defined";
inline constexpr char16_t kCalculationAborted[] = u"Calculation aborted";

// The number of steps from `from` to `to`, (to - from) / step rounded to the
// nearest integer (halves to even); the table has one row more.
std::int64_t ValueTableStepCount(long double from, long double to, long double step);

// The nine step widths of the step lists, with the decimal comma when
// DecimalComma is 1.
QStringList ValueTableStepTexts();

// What a table loop asks of its caller, once per row before the row is
// computed: Stopped pumps the events and tells whether a stop was requested;
// AddRow gets each list line.
struct ValueTableRun {
    std::function<bool()> Stopped;
    std::function<void(const QString&)> AddRow;
};

// The columns a table fills; every table clears nothing itself.
struct ValueTableColumns {
    QStringList* X;
    QStringList* Fx;
    QStringList* Third;
};

// Explicit function f(x) from `from` in `steps` + 1 rows. `showFunction` and
// `derivative` are the two check boxes; the derivative column is filled only
// in derivative mode. False when the run was stopped.
bool TabulateFunction(const QString& formula, long double from, long double step, std::int64_t steps,
                      bool showFunction, bool derivative, const ValueTableColumns& columns, const ValueTableRun& run);

// A curve x = f(k), y = f(k): both formulas take k for K and for X.
bool TabulateParametric(const QString& xFormula, const QString& yFormula, long double from, long double step,
                        std::int64_t steps, const ValueTableColumns& columns, const ValueTableRun& run);

// A curve r = f(w) as x = r cos w, y = r sin w; every W and X of the formula
// takes the angle.
bool TabulatePolar(const QString& formula, long double from, long double step, std::int64_t steps,
                   const ValueTableColumns& columns, const ValueTableRun& run);

// The special functions in the order of the window's list.
enum SpecialFunction : int {
    kSpecialBeta,
    kSpecialGamma,
    kSpecialLogGamma,
    kSpecialJ0,
    kSpecialJ1,
    kSpecialI0,
    kSpecialI1,
    kSpecialIn,
    kSpecialJn,
    kSpecialK0,
    kSpecialK1,
    kSpecialKn,
    kSpecialY0,
    kSpecialY1,
    kSpecialYn,
    kSpecialFunctionCount
};
// The entry texts of the function list.
QStringList SpecialFunctionNames();
// True for the functions that take the order n (the Beta function its first argument).
bool SpecialFunctionTakesN(int function);

// The value text of a special function at x; false when x gives no row.
bool SpecialFunctionText(int function, std::int32_t n, long double x, QString& text);

// A special function from `from` in `steps` + 1 rows (none when steps < 0).
void TabulateSpecial(int function, std::int32_t n, long double from, long double step, std::int64_t steps,
                     const ValueTableColumns& columns, const std::function<void(const QString&)>& addRow);

// The file lines of the three columns: " " + x, then 13 blanks and the value
// when the second column has entries, then 13 blanks and the third value when
// the third has entries.
std::uint8_t ValueTableFileMode(const QStringList& fx, const QStringList& third);

}  // namespace kv
