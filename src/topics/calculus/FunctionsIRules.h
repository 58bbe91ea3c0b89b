// Rules of the function plotting form that need no window: which stored
// formulas it lists, how its formulas are checked and handed to the graph
// window, and how a formula is saved in another form.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

inline constexpr int kFunctionEditCount = 8;
using FunctionTexts = std::array<QString, kFunctionEditCount>;   // trimmed texts of f1(x) .. f8(x)

// The stored formulas the form lists: explicit functions of X, that is lines
// without the letters K, W and Y and without a "P" that does not start "PI".
bool IsExplicitFunctionLine(const QString& line);
QStringList ExplicitFunctionLines(const QStringList& lines);

// "1st function" .. "8th function" for n = 0 .. 7.
QString FunctionOrdinal(int n);

// The first filled text that is no valid formula in X (0-based), or -1.
int FirstInvalidFunction(const FunctionTexts& texts);
bool AllFunctionsEmpty(const FunctionTexts& texts);

// The formula list and the parallel item list handed to the graph window:
// every filled text in order, with its edit number 0..7 as item.
void BuildFunctionLists(const FunctionTexts& texts, QStringList& formulas, QStringList& items);

// How a formula of X is saved: as it is, in parametric form (X becomes K) or
// in polar form (X becomes W).
enum class SaveForm : int { Current = 0, Parametric = 1, Polar = 2 };
QString FormulaForSaving(const QString& formula, SaveForm form);

}  // namespace kv
