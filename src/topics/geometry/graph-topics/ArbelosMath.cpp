/*
 * Works out the lengths and centres of the arbelos and its twin circles from a radius and a foot
 * position, and turns them into result rows. ArbelosInSemicircle runs first and fills one value
 * struct; the two row builders only read it, so they keep no state and may run in either order.
 * The expressions rely on the foot lying strictly between the ends of the diameter, which callers
 * ensure by clamping.
 */
#include "topics/geometry/graph-topics/ArbelosMath.h"

#include <cmath>

#include "core/formula/FormulaEngine.h"

namespace kv {

namespace {

constexpr long double kPi = 3.141592653589793L;

}  // namespace

// R must be above zero, because rho divides by it. With R = 5 and x = 1 the small radii are 3 and
// 2, their centres sit at -2 and 3, and rho is 6 * 4 / 20 = 1.2.
ArbelosValues ArbelosInSemicircle(long double R, long double x) {
    ArbelosValues v;
    v.triangle = RightTriangleInSemicircle(R, x);
    const long double h = v.triangle.h;
    v.M1 = {(x - R) / 2, 0};
    v.r1 = std::fabs(x + R) / 2;
    v.M2 = {(x + R) / 2, 0};
    v.r2 = (R - x) / 2;
    v.M3 = {x, h / 2};
    v.r3 = h / 2;
    // For x inside the diameter |x - R| is R - x, so L1 comes to R + x, twice r1, and L2 is twice
    // r2.
    v.L1 = 2 * R - std::fabs(x - R);
    v.L2 = std::fabs(x - R);
    // The twin circles touch CF, the semicircle over AB and one of the small
    // semicircles each; both have the radius r1 r2 / (r1 + r2).
    v.rho = v.L1 * v.L2 / (4 * R);
    // A twin circle's centre is rho away from CF, so its horizontal distance to the small centre
    // is r1 - rho while the touching distance is r1 + rho. By Pythagoras the height squared is 4
    // r1 rho, written here as 2 L1 rho. For R = 5 and x = 1 that is 14.4, a height of about 3.795.
    v.T1 = {x - v.rho, std::sqrt(std::fmax(0.0L, 2 * v.L1 * v.rho))};
    v.T2 = {x + v.rho, std::sqrt(std::fmax(0.0L, 4 * v.r2 * v.rho))};
    return v;
}

// The blue area needs no subtraction of semicircles: it equals the circle over the height, pi h² /
// 4. MP3 names that circle's centre here.
std::vector<ResultRow> ArbelosResultRows(const ArbelosValues& v) {
    const RightTriangleValues& t = v.triangle;
    const long double R = t.R, x = t.x, h = t.h;
    return {{20, QStringLiteral("Line segm. AB = ") + ResultNumber(2 * R)},
            {40, QStringLiteral("Line segm. FB = ") + ResultNumber(std::fabs(x - R))},
            {60, QStringLiteral("Line segm. AF = ") + ResultNumber(2 * R - std::fabs(x - R))},
            {80, QStringLiteral("Line segm. FC = ") + ResultNumber(h)},
            {100, QStringLiteral("Surface area (blue) A = ") + ResultArea(kPi * h * h / 4)},
            {130, QStringLiteral("Line segm. AC = ") + ResultNumber(t.b)},
            {150, QStringLiteral("Line segm. BC = ") + ResultNumber(t.a)},
            {180, QStringLiteral("Left semicircle:")},
            {200, QStringLiteral("Radius r = ") + ResultNumber(v.r1)},
            {220, QStringLiteral("MP1 (") + ResultCoordinates(v.M1.x, v.M1.y) + u')'},
            {280, QStringLiteral("Right semicircle:")},
            {300, QStringLiteral("Radius r = ") + ResultNumber(v.r2)},
            {320, QStringLiteral("MP2 (") + ResultCoordinates(v.M2.x, v.M2.y) + u')'},
            {360, QStringLiteral("Hatched circle:")},
            {380, QStringLiteral("MP3 (") + ResultCoordinates(v.M3.x, v.M3.y) + u')'},
            {400, QStringLiteral("Radius r = ") + ResultNumber(v.r3)}};
}

// The small radii are computed afresh from x and R, while the twin circles come from the struct.
// MP3 and MP4 are the twin centres here. Each perimeter is the arc alone, without the diameter.
std::vector<ResultRow> ArchimedesCirclesResultRows(const ArbelosValues& v) {
    const RightTriangleValues& t = v.triangle;
    const long double R = t.R, x = t.x;
    const long double left = (x + R) / 2, right = std::fabs(x - R) / 2;
    return {{20, QStringLiteral("Centre semicircle AF MP1 (") + ResultNumber((x - R) / 2) + QStringLiteral(" / 0)")},
            {40, QStringLiteral("Centre semicircle FB MP2 (") + ResultNumber((x + R) / 2) + QStringLiteral(" / 0)")},
            {80, QStringLiteral("Radius semicircle AF r =") + ResultNumber(std::fabs(left))},
            {100, QStringLiteral("Radius semicircle FB r =") + ResultNumber(std::fabs((x - R) / 2))},
            {140, QStringLiteral("Area semicircle AF A = ") + ResultArea(std::fabs(left * left * kPi / 2))},
            {160, QStringLiteral("Area semicircle FB A =  ") + ResultArea(std::fabs(right * right * kPi / 2))},
            {180, QStringLiteral("Area semicircle AB A =  ") + ResultArea(std::fabs(R * R * kPi / 2))},
            {255, QStringLiteral("Perimeter semicircle AF p = ") + ResultNumber(std::fabs(kPi * left))},
            {275, QStringLiteral("Perimeter semicircle FB p = ") + ResultNumber(std::fabs(kPi * right))},
            {295, QStringLiteral("Perimeter semicircle AB p = ") + ResultNumber(std::fabs(kPi * R))},
            {330, QStringLiteral("Centre point MP3 (") + ResultCoordinates(v.T1.x, v.T1.y) + u')'},
            {350, QStringLiteral("Centre point MP4 (") + ResultCoordinates(v.T2.x, v.T2.y) + u')'},
            {385, QStringLiteral("Radius C1 and C2  r = ") + ResultNumber(v.rho)},
            {405, QStringLiteral("Line segm. FC = ") + ResultNumber(t.h)}};
}

}  // namespace kv
