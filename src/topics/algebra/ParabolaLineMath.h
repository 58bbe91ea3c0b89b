// The analysis of "Parabola - Straight line": two functions
// Y = a*X^2 + b*X + c, each a parabola (a not 0) or a straight line (a = 0),
// with their vertices, discriminants, zeros, intersections with the y axis
// and opening directions, and the points where the two meet. Widget-free: the
// window reads its edits and hands the numbers and equation texts in.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kv {

// The form in which a function is typed.
enum class QuadraticForm : std::uint8_t {
    General,   // a, b, c of a*X^2 + b*X + c
    Normal,    // p, q of X^2 + p*X + q
    Vertex,    // d, e of (X + d)^2 + e
};

// The right-hand side of the equation from the three edit texts (trimmed), as
// typed without trailing zeros: general form "0,2*X^2+1*X-2", normal form
// "X^2-3*X+1", vertex form "(X+2)^2-1"; a leading "+" is dropped and a
// function without a term gives the empty text. A text that is no number
// throws ConvertError.
QString QuadraticEquationText(QuadraticForm form, const QString& aText, const QString& bText, const QString& cText);

struct QuadraticCoefficients {
    long double A = 0, B = 0, C = 0;
    bool operator==(const QuadraticCoefficients&) const = default;
};

// a, b, c of a function from the values of its three edits in its form: the
// normal form gives 1, p, q; the vertex form 1, 2d, d^2 + e.
QuadraticCoefficients QuadraticFromInput(QuadraticForm form, long double first, long double second,
                                         long double third);

// 1 when the first function has no coefficient but 0, 2 when the second has
// none, 0 otherwise (also when neither has one).
std::uint8_t UndefinedFunctionOf(const QuadraticCoefficients& first, const QuadraticCoefficients& second);

// What one analysis gives.
struct ParabolaLineResult {
    QStringList Memo;      // the text of the window's result memo, line by line
    QStringList Legend1;   // the intersection lines, without their leading blank
    QStringList Legend2;   // the lines of function 1 that the legend shows
    QStringList Legend3;   // the lines of function 2
    // General number texts: [0] x and [1] y of each intersection point listed,
    // [2] x of each zero listed of both functions; [3] stays empty.
    std::array<QStringList, 4> Marks;
    // [0], [1] the zeros of function 1 (a line's zero, or -c for a horizontal
    // line, in [0]); [2], [3] those of function 2; 0 where none is found.
    std::array<long double, 4> Roots{};
};

// The analysis of both functions; `firstText` and `secondText` are their
// equation texts as QuadraticEquationText gives them.
ParabolaLineResult AnalyseParabolaLine(const QuadraticCoefficients& first, const QuadraticCoefficients& second,
                                       const QString& firstText, const QString& secondText);

}  // namespace kv
