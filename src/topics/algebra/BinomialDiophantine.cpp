// Binomial expansion and Diophantine equation of the special equations window.
#include "topics/algebra/BinomialDiophantine.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/formula/FormulaEvaluator.h"
#include "platform/base/CheckedMath.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// The rows stand 11 blanks in; the leading term of the loop two more.
QString RowIndent() { return QString(11, u' '); }
QString LeadingIndent() { return QString(13, u' '); }

// The indent of a term, with a plus before a positive value (a negative one
// brings its own minus).
QString SignedIndent(long double value) {
    return value > 0 ? RowIndent() + u'+' : RowIndent();
}

QString PowerOf(const char* variable, int power) {
    return QString::fromLatin1(variable) + (power == 1 ? QString() : u'^' + IntToStr(power));
}

bool IsWhole(double v) {
    return std::trunc(v) == v;
}

}  // namespace

QString BinomialEquationText(const QString& aText, const QString& bText, const QString& nText, long double b) {
    const QString join = b >= 0 ? QStringLiteral("*X+") : QStringLiteral("*X");
    return u'(' + aText + join + bText + QStringLiteral("*Y)^") + nText;
}

bool BinomialHasTermLoop(long double a, long double b, int n) {
    return a != 0 && b != 0 && n >= 2;
}

long double WholePower(long double base, int n) {
    long double result = 1, factor = base;
    for (int e = n; e > 0; e >>= 1) {
        if (e & 1) result *= factor;
        if (e > 1) factor *= factor;
    }
    return CheckFinite(result);
}

QString BinomialSingleRow(long double a, long double b, int n) {
    const QString power = IntToStr(n);
    if (a == 0 && b == 0) return RowIndent() + u'0';
    if (a == 0) return RowIndent() + FloatToStr(WholePower(b, n)) + QStringLiteral("*Y^") + power;
    if (b == 0) return RowIndent() + FloatToStr(WholePower(a, n)) + QStringLiteral("*X^") + power;
    if (n == 0) return RowIndent() + u'1';
    if (b > 0) return RowIndent() + FloatToStr(a) + QStringLiteral("*X+") + FloatToStr(b) + QStringLiteral("*Y");
    return RowIndent() + FloatToStr(a) + QStringLiteral("*X") + FloatToStr(b) + QStringLiteral("*Y");
}

QStringList BinomialTermRows(long double a, long double b, int n, int k, long double nFactorial) {
    QStringList rows;
    const int m = n - k;
    const long double coefficient = CheckedDiv(nFactorial, Factorial(false, k) * Factorial(false, m));
    const long double term = CheckFinite(WholePower(a, m) * coefficient * WholePower(b, k));
    if (k == 1) rows << LeadingIndent() + FloatToStr(WholePower(a, n)) + QStringLiteral("*X^") + IntToStr(n);
    rows << SignedIndent(term) + FloatToStr(term) + u'*' + PowerOf("X", m) + u'*' + PowerOf("Y", k);
    if (k == n - 1) {
        const long double last = WholePower(b, n);
        rows << SignedIndent(last) + FloatToStr(last) + QStringLiteral("*Y^") + IntToStr(n);
    }
    return rows;
}

double GcdOf(double x, double y) {
    double larger = std::trunc(std::fabs(x)), smaller = std::trunc(std::fabs(y));
    if (larger == 0 || smaller == 0 || larger > 1e10 || smaller > 1e10) return 1;
    if (smaller > larger) std::swap(larger, smaller);
    double r = 0;
    do {
        r = larger - smaller * std::trunc(larger / smaller);
        larger = smaller;
        smaller = r;
    } while (std::fabs(r) >= 1e-10);
    return larger;
}

DiophantineSolution SolveDiophantine(double a, double b, double c) {
    DiophantineSolution s;
    if (a == 0 || b == 0) {
        // 0*X + 0*Y = c holds for every pair when c is 0 and for none else;
        // 0*X + b*Y = c fixes Y = c/b when that is whole and leaves X free
        // (and the same with the roles swapped).
        if (a == 0 && b == 0) {
            s.Solvable = s.BothFree = c == 0;
            s.A = s.B = 1;
            return s;
        }
        const double fixed = c / (a == 0 ? b : a);
        if (!IsWhole(fixed)) return s;
        (a == 0 ? s.Y0 : s.X0) = fixed + 0.0;
        s.A = a == 0 ? 0 : 1;
        s.B = a == 0 ? 1 : 0;
        s.Solvable = true;
        return s;
    }
    const double g = GcdOf(a, b);
    a /= g;
    b /= g;
    c /= g;
    if (!IsWhole(c)) return s;
    s.A = a;
    s.B = b;
    // The candidates 0, 1, -1, 2, -2, ...; a and b are now coprime, so one
    // of the first |a| + |b| makes X or Y whole.
    for (std::int64_t step = 0;; ++step) {
        const double v = static_cast<double>(step % 2 == 0 ? -(step / 2) : (step + 1) / 2);
        const double y = (c - a * v) / b;
        if (IsWhole(y)) {
            s.X0 = v;
            s.Y0 = y;
            break;
        }
        const double x = (c - b * v) / a;
        if (IsWhole(x)) {
            s.X0 = x;
            s.Y0 = v;
            break;
        }
    }
    // A quotient of 0 by a negative divisor is shown as 0.
    s.X0 += 0.0;
    s.Y0 += 0.0;
    s.Solvable = true;
    return s;
}

QString DiophantineEquationText(const QString& aText, const QString& bText, const QString& cText, double b) {
    const QString join = b >= 0 ? QStringLiteral("*X+") : QStringLiteral("*X");
    return aText + join + bText + QStringLiteral("*Y = ") + cText;
}

QStringList DiophantineRows(const DiophantineSolution& s) {
    if (!s.Solvable) return {QStringLiteral(" None result")};
    if (s.BothFree) return {QStringLiteral("   X = 0 +  1*K"), QStringLiteral("   Y = 0 +  1*L")};
    const QString sign = s.A * s.B > 0 ? QStringLiteral(" -") : QStringLiteral(" +");
    // A variable whose coefficient is 0 in the other's term is fixed.
    const QString x = QStringLiteral("   X = ") + FloatToStr(s.X0), y = QStringLiteral("   Y = ") + FloatToStr(s.Y0);
    return {s.B == 0 ? x : x + QStringLiteral(" +  ") + FloatToStr(std::fabs(s.B)) + QStringLiteral("*K"),
            s.A == 0 ? y : y + sign + QStringLiteral("  ") + FloatToStr(std::fabs(s.A)) + QStringLiteral("*K")};
}

}  // namespace kv
