// Texts around the evaluator: numbers put in place of variables, result
// texts, polynomial terms, and two small numeric helpers.
#pragma once
#include <QString>

namespace kv {

// Puts "(" Value ")" in place of the first operand Variable (one character) of
// Formula; a Value with "E-" becomes "0".
QString SubstituteVariable(QString Variable, QString Formula, QString Value);
// As SubstituteVariable, but a Value "0" becomes 0.00001 (never exactly 0).
QString SubstituteVariableNonZero(QString Variable, QString Formula, QString Value);
// Every occurrence of the character Variable becomes "(" Value ")" (or "0").
QString SubstituteVariableAll(QString Variable, QString Formula, QString Value);
// The same for a two-character name such as "PI".
QString SubstituteVariable2All(QString Name, QString Formula, QString Value);

// X with 5 decimals, or as an integer when its first four decimals are 0000 or 9999.
QString FormatNumber5(long double X);
// The text of a result field: at most 5 decimals without trailing zeros, a
// value within 0.00001 of an integer as that integer; 0 empty unless ShowZero.
QString FormatResultNumber(bool ShowZero, long double X);
// The empty text for a zero term of a polynomial ("+0*X^2"), else Term.
QString DropZeroTerm(QString Term);
// Arc cosine in radians, with arguments near or beyond +-1 held just inside.
long double ClampedArcCos(long double X);
// Whether S ends in an operand that is a lone 0 ("12+0", "0").
bool EndsWithZeroOperand(QString S);

}  // namespace kv
