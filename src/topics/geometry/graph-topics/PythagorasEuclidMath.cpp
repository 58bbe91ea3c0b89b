#include "topics/geometry/graph-topics/PythagorasEuclidMath.h"

#include <algorithm>
#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kHalfPi = 1.5707963267948966L;

QString Number(long double v) {
    return FixedText(v, 12, 3);
}
QString Point(const char* name, long double x, long double y) {
    return QStringLiteral("Point ") + QLatin1String(name) + QStringLiteral(" (") + Number(x) + QStringLiteral(" / ") +
           Number(y) + u')';
}
QString Degrees(long double v) {
    return Number(v) + QChar(0x00B0);
}
QString Area(long double v) {
    return Number(v) + QStringLiteral(" SU");
}
// The angle whose sine is opposite / hypotenuse, a leg over the hypotenuse
// of a right triangle, the ratio held inside 0..1 against rounding.
long double LegAngle(long double opposite, long double hypotenuse) {
    if (!(hypotenuse > 0)) return kHalfPi;
    return std::asin(std::clamp(opposite / hypotenuse, 0.0L, 1.0L));
}

}  // namespace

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
    return {{20, 20, QStringLiteral("Line segm. BC = a = ") + Number(v.a)},
            {20, 40, QStringLiteral("Line segm. AC = b = ") + Number(v.b)},
            {20, 60, QStringLiteral("Line segm. AB = c = ") + Number(v.c)},
            {20, 80, QStringLiteral("a")},
            {28, 76, two},
            {36, 80, QStringLiteral("= ") + Number(v.a * v.a)},
            {20, 100, QStringLiteral("b")},
            {28, 96, two},
            {36, 100, QStringLiteral("= ") + Number(v.b * v.b)},
            {20, 120, QStringLiteral("c")},
            {28, 116, two},
            {36, 120, QStringLiteral("= a")},
            {56, 116, two},
            {65, 120, QStringLiteral("+")},
            {75, 120, QStringLiteral("b")},
            {85, 116, two},
            {94, 120, QStringLiteral("= ") + Number(v.c * v.c)},
            {20, 160, Point("A", -v.R, 0)},
            {20, 180, Point("B", v.R, 0)},
            {20, 200, Point("C", v.x, v.h)},
            {20, 220, Point("F", v.x, 0)},
            {20, 260, QStringLiteral("Angle CAB = ") + Degrees(alpha)},
            {20, 280, QStringLiteral("Angle ABC = ") + Degrees(beta)},
            {20, 300, QStringLiteral("Angle ACB = ") + Degrees(gamma)},
            {20, 320, QStringLiteral("Line segm. AF = q = ") + Number(v.q)},
            {20, 340, QStringLiteral("Line segm. FB = p = ") + Number(v.p)},
            {20, 360, QStringLiteral("Area ABC = ") + Area(v.a * v.b / 2)},
            {20, 380, QStringLiteral("Area AFC = ") + Area(v.q * v.h / 2)},
            {20, 400, QStringLiteral("Area FCB = ") + Area(v.p * v.h / 2)}};
}

std::vector<PlacedText> EuclidResultTexts(const RightTriangleValues& v, long double alpha, long double beta,
                                          long double gamma) {
    return {{20, 20, QStringLiteral("Cathetus BC = a = ") + Number(v.a)},
            {20, 40, QStringLiteral("Hypotenuse AB = c = ") + Number(v.c)},
            {20, 60, QStringLiteral("Hypotenuse segm. AF = q = ") + Number(v.q)},
            {20, 80, QStringLiteral("Hypotenuse segm. FB = p = ") + Number(v.p)},
            {20, 100, QStringLiteral("a")},
            {28, 96, QStringLiteral("2")},
            {36, 100, QStringLiteral("= c*p = ") + Number(v.a * v.a)},
            {20, 120, QStringLiteral("Rectangle area A = ") + Area(v.a * v.a)},
            {20, 160, Point("A", -v.R, 0)},
            {20, 180, Point("B", v.R, 0)},
            {20, 200, Point("C", v.x, v.h)},
            {20, 220, Point("F", v.x, 0)},
            {20, 250, QStringLiteral("Angle CAB = ") + Degrees(alpha)},
            {20, 270, QStringLiteral("Angle ABC = ") + Degrees(beta)},
            {20, 290, QStringLiteral("Angle ACB = ") + Degrees(gamma)},
            {20, 310, QStringLiteral("Line segm. BC = a = ") + Number(v.a)},
            {20, 330, QStringLiteral("Line segm. AC = b = ") + Number(v.b)},
            {20, 350, QStringLiteral("Line segm. AB = c = ") + Number(v.c)},
            {20, 370, QStringLiteral("Area ABC = ") + Area(v.a * v.b / 2)},
            {20, 390, QStringLiteral("Area AFC = ") + Area(v.q * v.h / 2)},
            {20, 410, QStringLiteral("Area FCB = ") + Area(v.p * v.h / 2)}};
}

}  // namespace kv
