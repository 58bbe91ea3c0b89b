// "Polynomial functions" without windows: the sum, the product and the
// division with remainder of two polynomials of degree up to 8, the term
// texts the result memos show, the coefficients the graph window draws, the
// legend texts and the coefficient file.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace kv {

using PolyCoefficients9 = std::array<double, 9>;   // index = power

// The highest power with a non-zero coefficient, -1 for the zero polynomial.
int PolynomialDegree(const PolyCoefficients9& c);

// The terms of c[0..n] from the highest power down, zero coefficients
// skipped: "+" t "*X^k" (t the result number text) when c_k >= 0, else
// t "*X^k"; "*X" for power 1, nothing for power 0.
QStringList CoefficientTerms(std::span<const double> c);

// A memo's text: a fixed line, or terms to be wrapped into lines.
struct PolyMemo {
    QString Fixed;        // "0", "Calculation not possible" or empty
    QStringList Terms;    // used when Fixed is empty
};

inline constexpr char16_t kPolyNotPossible[] = u"Calculation not possible";

// The result check boxes in the order "Polyn. 1", "Polyn. 2", "Sum",
// "Product", "Quotient", "Remainder".
enum PolyResultBox : std::uint8_t { kBoxPoly1, kBoxPoly2, kBoxSum, kBoxProduct, kBoxQuotient, kBoxRemainder };

struct PolyArithmeticResult {
    PolyMemo Sum, Product, Quotient, Remainder;
    std::array<bool, 6> Enabled{true, true, true, true, true, true};
    bool GraphEnabled = true;
    PolyCoefficients9 SumCoefficients{};
    std::array<double, 18> ProductCoefficients{};          // index = power
    // The quotient terms in the order the division found them.
    std::array<double, 9> QuotientPowers{}, QuotientCoefficients{};
    PolyCoefficients9 RemainderCoefficients{};             // index = power
};

// The calculation of "&Calculate" for A and B.
PolyArithmeticResult CalculatePolynomials(const PolyCoefficients9& a, const PolyCoefficients9& b);

// Fills lines from terms: terms that print as zero are dropped, and a term
// starts a new line where `fits` says the line would grow too wide; a
// leading "+" of the first line is removed. No terms give no lines.
QStringList WrapTerms(const QStringList& terms, const std::function<bool(const QString&)>& fits);

// The legend text of a polynomial from its nine edit texts (a8 first).
QString PolynomialLegendText(const std::array<QString, 9>& typed);

// The coefficient file: a0 .. a8, b0 .. b8, one number text a line.
QStringList PolynomialFileLines(const PolyCoefficients9& a, const PolyCoefficients9& b);
// The largest coefficient the edits hold.
inline constexpr double kPolyCoefficientLimit = 10000;
// Reads the lines of a coefficient file (either decimal separator); the
// error text, empty when the file was read. A file with fewer than 18 lines,
// or a line of the first 18 that is no number or beyond the edits, leaves
// the coefficients as they were.
QString ReadPolynomialFileLines(const QStringList& lines, PolyCoefficients9& a, PolyCoefficients9& b);

}  // namespace kv
