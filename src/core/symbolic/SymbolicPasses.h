// What the symbolic differentiation window computes, without the window: the
// name mapping between the formula language and the symbolic library, and
// the one or two calls that give the derivatives or a primitive.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// The formula language's names and the library's names, in the order of the
// window's two hidden name lists.
QStringList SymbolicProgramNames();   // ARCSIN ARCCOS ARCTAN ARCCOT SGN LOG
QStringList SymbolicLibraryNames();   // ASIN ACOS ATAN ACOT EXP SIGN LG

// Replaces every whole-token occurrence of a name of From by the name of To
// at the same row. A token starts at the start of the text or after one of
// ( ) * + - / ^ and ends at the end or before one of them.
QString MapFunctionNames(const QString& Text, const QStringList& From, const QStringList& To);
QString MapNamesForward(const QString& Text);    // before a call: ARCSIN -> ASIN, SGN -> SIGN, LOG -> LG
QString MapNamesBackward(const QString& Text);   // after a call: ASIN -> ARCSIN, SIGN -> SGN, EXP -> E^

struct SymbolicLines {
    bool FormulaRefused = false;   // empty or malformed: the caller shows message 74
    QStringList First;             // lines of the first result memo
    QStringList Second;            // lines of the second (derivative mode only)
};

inline constexpr const char* kTooComplexDerivative = "Function too complex - symbolic differentiation not possible";
inline constexpr const char* kTooComplexPrimitive = "Function too complex - symbolic integration not possible";

// The first and second derivative (Primitive false) or a primitive of the
// formula in X, as the lines the window shows.
SymbolicLines CalculateSymbolicLines(const QString& Formula, bool Primitive);

// One call of the library with the 1500-byte answer buffer; true on success
// with Result the answer as the library wrote it.
bool CallSymbolicLibrary(const QString& Input, bool Primitive, QString& Result);

}  // namespace kv
