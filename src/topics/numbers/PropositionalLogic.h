// Truth tables of logic functions in up to five variables A to E, written as
// one line with one-character operators: + AND, % OR, # XOR, < implication,
// = equivalence, \ NAND, / NOR, all of one precedence and taken from left to
// right; "-" negates a lone variable in its own brackets, "(-A)", or, as the
// first character of the formula, its first operand.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace kv {

// Whether the trimmed formula text is a valid logic function: every character
// stands where its neighbours allow it, at least one of the letters A-E
// occurs, and the brackets pair up in order: none closes before its partner
// opens (the evaluation needs nested pairs, and "A)+(B" has none).
bool CheckLogicFormula(const QString& formula);

// The place in the alphabet of the highest variable letter of the formula
// (A = 1 to E = 5), 0 when it holds none: the table has that many variable
// columns and 2^n rows.
int LogicVariableCount(const QString& formula);

// The value of variable k (A = 0, B = 1, ...) in table row r: 1 - bit k of r,
// so the first row is all 1 and the last all 0.
int LogicRowValue(int row, int variable);

// The value F (0 or 1) of a checked formula in table row r.
int EvaluateLogicRow(const QString& formula, int row);

// The whole table of a checked formula: one list box line per row and the
// column lists A to E and F (lists of variables beyond n stay empty).
struct TruthTable {
    int VariableCount = 0;
    QStringList Lines;
    std::array<QStringList, 6> Columns;
};
TruthTable BuildTruthTable(const QString& formula);

}  // namespace kv
