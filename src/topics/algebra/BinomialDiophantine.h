// The two equations of the "Special equations" window, without windows: the
// binomial expansion of (a*X + b*Y)^n term by term, and the general solution
// of the linear Diophantine equation a*X + b*Y = c in whole numbers.
#pragma once
#include <QString>
#include <QStringList>

namespace kv {

// --- binomial expansion -----------------------------------------------------------------------

// The heading of the result, from the edit texts without blanks:
// "(a*X+b*Y)^n", the sign of a negative b in place of the plus.
QString BinomialEquationText(const QString& aText, const QString& bText, const QString& nText, long double b);

// True when the expansion lists its terms one by one: a and b not 0 and n >= 2.
bool BinomialHasTermLoop(long double a, long double b, int n);

// The single row of an expansion without the term loop (a or b is 0, or n is
// 0 or 1). A power beyond the extended range throws MathError.
QString BinomialSingleRow(long double a, long double b, int n);

// The rows of term k (1 .. n - 1) of the loop: before the first term the
// leading term a^n X^n, after the last one the term b^n Y^n. `nFactorial`
// is n!. An arithmetic fault throws MathError.
QStringList BinomialTermRows(long double a, long double b, int n, int k, long double nFactorial);

// a^n for a whole n >= 0 by repeated squaring; an overflow throws MathError.
long double WholePower(long double base, int n);

// --- Diophantine equation ---------------------------------------------------------------------

// The greatest common divisor of the integral parts of |x| and |y| by
// Euclid's algorithm; 1 when either is 0 or above 1e10.
double GcdOf(double x, double y);

struct DiophantineSolution {
    bool Solvable = false;
    bool BothFree = false;   // 0*X + 0*Y = 0: every pair, X = K and Y = L
    double X0 = 0, Y0 = 0;   // a particular solution
    double A = 0, B = 0;     // a and b divided by their greatest common divisor
};

// With a or b 0 the other variable is c divided by the other coefficient
// when that is whole (A or B 0 then), the variable with the coefficient 0 free; 0*X + 0*Y = c holds
// for every pair when c is 0. No solution when the divisor of a and b does
// not divide c; otherwise the first candidate of 0, 1, -1, 2, -2, ... that makes X or Y a
// whole number.
DiophantineSolution SolveDiophantine(double a, double b, double c);

// "a*X+b*Y = c", the sign of a negative b in place of the plus.
QString DiophantineEquationText(const QString& aText, const QString& bText, const QString& cText, double b);

// "   X = X0 +  |B|*K" and "   Y = Y0 -  |A|*K" (the plus when A and B
// differ in sign; a term with B or A 0 left out), or " None result".
QStringList DiophantineRows(const DiophantineSolution& solution);

}  // namespace kv
