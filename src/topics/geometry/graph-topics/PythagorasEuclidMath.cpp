/*
 * Computes the outer corners of the squares on the two legs and builds the positioned text rows
 * for both theorems. Everything is derived from a RightTriangleValues passed in, and nothing is
 * drawn or stored here. The painters rely on the row heights, since they place their colour keys
 * at fixed pixels beside certain rows. The examples below use R = 5 and x = 3, so h = 4, q = 8, p
 * = 2, a * a = 20 and b * b = 80.
 */
#include "topics/geometry/graph-topics/PythagorasEuclidMath.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kHalfPi = 1.5707963267948966L;

// The angle whose sine is opposite / hypotenuse, a leg over the hypotenuse
// of a right triangle, the ratio held inside 0..1 against rounding.
long double LegAngle(long double opposite, long double hypotenuse) {
    // Written as a negated comparison so that NaN is caught along with zero. A leg of length zero
    // gives a right angle here instead of a division by zero, and its square shrinks to a point.
    if (!(hypotenuse > 0)) return kHalfPi;
    // Rounding can push the ratio just above 1 when the leg nearly equals the hypotenuse, and asin
    // would then return NaN.
    return std::asin(std::clamp(opposite / hypotenuse, 0.0L, 1.0L));
}

}  // namespace

// Each square is the leg shifted by its own length at right angles, away from the triangle. Since
// cos(u) = h / b, the shift on AC is h to the left and q up: with the example values (-4, 8),
// which takes A (-5, 0) to (-9, 8) and C (3, 4) to (-1, 12). On BC the shift is h to the right and
// p up, (4, 2), giving (9, 2) and (7, 6). The corners run round the outline, so they can be filled
// as a polygon in this order.
LegSquares SquaresOnTheLegs(const RightTriangleValues& v) {
    // The angles at A and B; the sides of the squares leave the legs at right
    // angles, so u and w are the directions of those sides against the axis.
    const long double u = kHalfPi - LegAngle(v.h, v.b);
    const long double w = kHalfPi - LegAngle(v.h, v.a);
    const long double R = v.R, x = v.x, h = v.h, a = v.a, b = v.b;
    LegSquares s;
    s.onAC = {v.A, WorldPoint{-R - b * std::cos(u), b * std::sin(u)},
              WorldPoint{x - b * std::cos(u), h + b * std::sin(u)}, v.C};
    s.onBC = {v.B, WorldPoint{R + a * std::cos(w), a * std::sin(w)},
              WorldPoint{x + a * std::cos(w), h + a * std::sin(w)}, v.C};
    return s;
}

std::vector<PlacedText> PythagorasResultTexts(const RightTriangleValues& v, long double alpha, long double beta,
                                              long double gamma) {
    const QString two = QStringLiteral("2");
    // Each raised 2 is a text of its own, so the pieces of a formula are set at fixed x positions
    // and must be moved together. The rows at 80, 100 and 120 belong to the colour keys that
    // PythagorasFigure draws at 81, 101 and 121. The printed areas add up: 20 for ABC is 16 for
    // AFC plus 4 for FCB.
    return {{20, 20, QStringLiteral("Line segm. BC = a = ") + ResultNumber(v.a)},
            {20, 40, QStringLiteral("Line segm. AC = b = ") + ResultNumber(v.b)},
            {20, 60, QStringLiteral("Line segm. AB = c = ") + ResultNumber(v.c)},
            {20, 80, QStringLiteral("a")},
            {28, 76, two},
            {36, 80, QStringLiteral("= ") + ResultNumber(v.a * v.a)},
            {20, 100, QStringLiteral("b")},
            {28, 96, two},
            {36, 100, QStringLiteral("= ") + ResultNumber(v.b * v.b)},
            {20, 120, QStringLiteral("c")},
            {28, 116, two},
            {36, 120, QStringLiteral("= a")},
            {56, 116, two},
            {65, 120, QStringLiteral("+")},
            {75, 120, QStringLiteral("b")},
            {85, 116, two},
            {94, 120, QStringLiteral("= ") + ResultNumber(v.c * v.c)},
            {20, 160, ResultPoint("A", -v.R, 0)},
            {20, 180, ResultPoint("B", v.R, 0)},
            {20, 200, ResultPoint("C", v.x, v.h)},
            {20, 220, ResultPoint("F", v.x, 0)},
            {20, 260, QStringLiteral("Angle CAB = ") + ResultDegrees(alpha)},
            {20, 280, QStringLiteral("Angle ABC = ") + ResultDegrees(beta)},
            {20, 300, QStringLiteral("Angle ACB = ") + ResultDegrees(gamma)},
            {20, 320, QStringLiteral("Line segm. AF = q = ") + ResultNumber(v.q)},
            {20, 340, QStringLiteral("Line segm. FB = p = ") + ResultNumber(v.p)},
            {20, 360, QStringLiteral("Area ABC = ") + ResultArea(v.a * v.b / 2)},
            {20, 380, QStringLiteral("Area AFC = ") + ResultArea(v.q * v.h / 2)},
            {20, 400, QStringLiteral("Area FCB = ") + ResultArea(v.p * v.h / 2)}};
}

std::vector<PlacedText> EuclidResultTexts(const RightTriangleValues& v, long double alpha, long double beta,
                                          long double gamma) {
    // The product c*p and the rectangle area are both printed from a * a, which the theorem makes
    // equal: 10 * 2 = 20. The rows at 100 and 120 are the ones EuclidFigure marks with its red and
    // blue keys, so moving them means moving the keys too.
    return {{20, 20, QStringLiteral("Cathetus BC = a = ") + ResultNumber(v.a)},
            {20, 40, QStringLiteral("Hypotenuse AB = c = ") + ResultNumber(v.c)},
            {20, 60, QStringLiteral("Hypotenuse segm. AF = q = ") + ResultNumber(v.q)},
            {20, 80, QStringLiteral("Hypotenuse segm. FB = p = ") + ResultNumber(v.p)},
            {20, 100, QStringLiteral("a")},
            {28, 96, QStringLiteral("2")},
            {36, 100, QStringLiteral("= c*p = ") + ResultNumber(v.a * v.a)},
            {20, 120, QStringLiteral("Rectangle area A = ") + ResultArea(v.a * v.a)},
            {20, 160, ResultPoint("A", -v.R, 0)},
            {20, 180, ResultPoint("B", v.R, 0)},
            {20, 200, ResultPoint("C", v.x, v.h)},
            {20, 220, ResultPoint("F", v.x, 0)},
            {20, 250, QStringLiteral("Angle CAB = ") + ResultDegrees(alpha)},
            {20, 270, QStringLiteral("Angle ABC = ") + ResultDegrees(beta)},
            {20, 290, QStringLiteral("Angle ACB = ") + ResultDegrees(gamma)},
            {20, 310, QStringLiteral("Line segm. BC = a = ") + ResultNumber(v.a)},
            {20, 330, QStringLiteral("Line segm. AC = b = ") + ResultNumber(v.b)},
            {20, 350, QStringLiteral("Line segm. AB = c = ") + ResultNumber(v.c)},
            {20, 370, QStringLiteral("Area ABC = ") + ResultArea(v.a * v.b / 2)},
            {20, 390, QStringLiteral("Area AFC = ") + ResultArea(v.q * v.h / 2)},
            {20, 410, QStringLiteral("Area FCB = ") + ResultArea(v.p * v.h / 2)}};
}

}  // namespace kv
