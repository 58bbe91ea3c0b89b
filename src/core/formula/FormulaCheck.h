// The formula check: whether a typed text is a well-formed formula in the
// variable letters a topic allows, plus two small text tests.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// Vars names the allowed variable letters ("X", "Y", "K", "W", "?"; other
// entries enable nothing). The decimal separator follows DecimalComma.
bool CheckFormula(const QStringList& Vars, const QString& Formula);
// As many "(" as ")" in S, in any order.
bool BracketsBalanced(const QString& S);
// Whether Name stands in Formula as an operand: after an operator, "(", a
// blank or the start, and before an operator, ")" or the end.
bool FormulaUsesName(const QString& Name, const QString& Formula);

}  // namespace kv
