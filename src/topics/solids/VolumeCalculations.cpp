// The volume calculations: each given pair is reduced to the two quantities
// that fix the body (a and h of the prism, r and h of cylinder and cone, a
// and h1 of the pyramid), from which the relations give the other five.
#include <cmath>
#include <numbers>

#include "topics/solids/CurvedSolidMeasures.h"

namespace kv {

namespace {

constexpr double kPi = std::numbers::pi;

// Ends a calculation whose numbers fit no body. Root, Div and CalculateVolumes throw it, and
// CalculateVolumes catches it, so the formulas need no error returns.
struct Fault {};
// Thrown for a pair without a branch of its own, such as a and G of the prism: G follows from a
// alone and h stays open.
struct NotDetermined {};

double Root(double x) {
    // Written as a negated test so that NaN is turned away as well; x < 0 would let it through.
    if (!(x >= 0)) throw Fault{};
    return std::sqrt(x);
}

double Div(double a, double b) {
    // Catches an exact zero divisor only. A quotient that overflows is left to the finite check on
    // the results in CalculateVolumes.
    if (b == 0) throw Fault{};
    return a / b;
}

using Given = std::array<std::optional<double>, 7>;
using Values = std::array<double, 7>;

// The pair (i, j) of the given edits, 0-based, i < j.
struct Pair {
    int i, j;
    double a, b;
    // One order is enough, because CalculateVolumes puts the lower index into i.
    bool Is(int x, int y) const { return i == x && j == y; }
};

Values Prism(int n, const Pair& p) {
    const double w = kPi / n, t = std::tan(w);
    const double a0 = p.a, b0 = p.b;
    // Solves G = n a^2 / (4 t) for a. With n = 4, t is 1 and a base of 4 gives a = 2.
    auto fromBase = [&](double G) { return Root(Div(4 * t * G, n)); };
    auto fromInradius = [&](double r) { return 2 * Div(r, std::cos(w)) * std::sin(w); };
    auto fromCircumradius = [&](double R) { return 2 * R * std::sin(w); };
    auto baseOf = [&](double a) { return Div(n * a * a, 4 * t); };
    double a = 0, h = 0;
    // indices: 0 a, 1 h, 2 r, 3 R, 4 V, 5 G, 6 O
    if (p.Is(0, 1)) a = a0, h = b0;
    else if (p.Is(0, 4)) a = a0, h = Div(b0, baseOf(a));
    else if (p.Is(0, 6)) a = a0, h = Div(b0 - 2 * baseOf(a), n * a);
    else if (p.Is(1, 2)) h = a0, a = fromInradius(b0);
    else if (p.Is(1, 3)) h = a0, a = fromCircumradius(b0);
    else if (p.Is(1, 4)) h = a0, a = fromBase(Div(b0, h));
    else if (p.Is(1, 5)) h = a0, a = fromBase(b0);
    else if (p.Is(1, 6)) {
        h = a0;
        // O = 2 G + n a h becomes a^2 + pp a + q = 0, of which the larger root is taken. For n =
        // 4, h = 3 and O = 32, pp is 6 and q is -16, so a = -3 + sqrt(9 + 16) = 2.
        const double pp = 2 * h * t, q = Div(-2 * b0 * t, n);
        a = -pp / 2 + Root(pp * pp / 4 - q);
    } else if (p.Is(2, 4) || p.Is(2, 6) || p.Is(3, 4) || p.Is(3, 6)) {
        // Either radius fixes a without h, so V or O is left to supply the height.
        a = p.i == 2 ? fromInradius(a0) : fromCircumradius(a0);
        const double G = baseOf(a);
        h = p.j == 4 ? Div(b0, G) : Div(b0 - 2 * G, n * a);
    } else if (p.Is(4, 5)) a = fromBase(b0), h = Div(a0, b0);
    else if (p.Is(5, 6)) a = fromBase(a0), h = Div(b0 - 2 * a0, n * a);
    else throw NotDetermined{};
    // The results are worked out anew from a and h, whichever pair was given, so each branch above
    // has to set both.
    const double G = baseOf(a), R = Div(a, 2 * std::sin(w)), M = n * a * h;
    return {a, h, R * std::cos(w), R, G * h, G, 2 * G + M};
}

Values Cylinder(const Pair& p) {
    const double x = p.a, y = p.b;
    double r = 0, h = 0;
    // indices: 0 r, 1 h, 2 p, 3 V, 4 M, 5 G, 6 O
    auto hFromO = [&](double O) { return Div(O - 2 * kPi * r * r, 2 * kPi * r); };
    // V and O together lead to r^3 - O / (2 pi) r + V / pi = 0, which CubicRoot solves. Where two
    // positive radii fit, its larger root selects the wider cylinder.
    if (p.Is(0, 1)) r = x, h = y;
    else if (p.Is(0, 3)) r = x, h = Div(y, kPi * r * r);
    else if (p.Is(0, 4)) r = x, h = Div(y, 2 * kPi * r);
    else if (p.Is(0, 6)) r = x, h = Div(y, 2 * kPi * r) - r;
    else if (p.Is(1, 2)) h = x, r = y / (2 * kPi);
    else if (p.Is(1, 3)) h = x, r = Root(Div(y, kPi * h));
    else if (p.Is(1, 4)) h = x, r = Div(y, 2 * kPi * h);
    else if (p.Is(1, 5)) h = x, r = Root(y / kPi);
    else if (p.Is(1, 6)) h = x, r = -h / 2 + Root(h * h / 4 + y / (2 * kPi));
    else if (p.Is(2, 3)) r = x / (2 * kPi), h = Div(y, kPi * r * r);
    else if (p.Is(2, 4)) r = x / (2 * kPi), h = Div(y, 2 * kPi * r);
    else if (p.Is(2, 6)) r = x / (2 * kPi), h = hFromO(y);
    else if (p.Is(3, 4)) r = Div(2 * x, y), h = Div(x, kPi * r * r);
    else if (p.Is(3, 5)) r = Root(y / kPi), h = Div(x, kPi * r * r);
    else if (p.Is(3, 6)) r = CubicRoot(-y / (2 * kPi), x / kPi), h = Div(x, kPi * r * r);
    else if (p.Is(4, 5)) r = Root(y / kPi), h = hFromO(2 * y + x);
    else if (p.Is(4, 6)) r = Root((y - x) / (2 * kPi)), h = hFromO(y);
    else if (p.Is(5, 6)) r = Root(x / kPi), h = hFromO(y);
    else throw NotDetermined{};
    return {r, h, 2 * kPi * r, kPi * r * r * h, 2 * kPi * r * h, kPi * r * r, 2 * kPi * r * (r + h)};
}

Values Pyramid(const Pair& p) {
    const double x = p.a, y = p.b;
    double a = 0, h1 = 0;
    // indices: 0 a, 1 s, 2 h1, 3 h2, 4 V, 5 O, 6 A; h1^2 = s^2 - a^2/2 = h2^2 - a^2/4
    auto fromS = [&](double s) { return Root(s * s - a * a / 2); };
    auto fromH2 = [&](double h2) { return Root(h2 * h2 - a * a / 4); };
    // s and A give a quadratic in a^2; its smaller root is used because h1^2 = s^2 - a^2/2 cannot
    // be negative, so a^2 may not exceed 2 s^2. For h1 and O the a^4 terms cancel: h1 = 4 and O =
    // 96 give a^2 = 9216 / (64 + 192) = 36.
    if (p.Is(0, 1)) a = x, h1 = fromS(y);
    else if (p.Is(0, 2)) a = x, h1 = y;
    else if (p.Is(0, 3)) a = x, h1 = fromH2(y);
    else if (p.Is(0, 4)) a = x, h1 = Div(3 * y, a * a);
    else if (p.Is(0, 5)) a = x, h1 = fromH2(Div(y - a * a, 2 * a));
    else if (p.Is(0, 6)) a = x, h1 = fromH2(Div(2 * y, a));
    else if (p.Is(1, 2)) h1 = y, a = 2 * Root(x * x - h1 * h1) / std::sqrt(2.0);
    else if (p.Is(1, 3)) a = 2 * Root(x * x - y * y), h1 = fromS(x);
    else if (p.Is(1, 6)) a = Root(2 * x * x - Root(4 * x * x * x * x - 16 * y * y)), h1 = fromS(x);
    else if (p.Is(2, 3)) h1 = x, a = 2 * Root(y * y - x * x);
    else if (p.Is(2, 4)) h1 = x, a = Root(Div(3 * y, h1));
    else if (p.Is(2, 5)) h1 = x, a = Root(Div(y * y, 4 * h1 * h1 + 2 * y));
    else if (p.Is(2, 6)) h1 = x, a = Root(-2 * h1 * h1 + Root(4 * h1 * h1 * h1 * h1 + 16 * y * y));
    else if (p.Is(3, 4)) h1 = CubicRoot(-x * x, 0.75 * y), a = 2 * Root(x * x - h1 * h1);
    else if (p.Is(3, 5)) a = -x + Root(x * x + y), h1 = fromH2(x);
    else if (p.Is(3, 6)) a = Div(2 * y, x), h1 = fromH2(x);
    else throw NotDetermined{};
    const double s = Root(a * a / 2 + h1 * h1), h2 = Root(s * s - a * a / 4), A = a * h2 / 2;
    return {a, s, h1, h2, a * a * h1 / 3, a * a + 4 * A, A};
}

Values Cone(const Pair& p) {
    const double x = p.a, y = p.b;
    double r = 0, h = 0;
    // indices: 0 r, 1 h, 2 s, 3 V, 4 M, 5 O, 6 A
    auto fromS = [&](double s) { return Root(s * s - r * r); };
    auto fromArea = [&](double A) { return Root(A / kPi); };
    if (p.Is(0, 1)) r = x, h = y;
    else if (p.Is(0, 2)) r = x, h = fromS(y);
    else if (p.Is(0, 3)) r = x, h = Div(y, kPi / 3 * r * r);
    else if (p.Is(0, 4)) r = x, h = fromS(Div(y, kPi * r));
    else if (p.Is(0, 5)) r = x, h = fromS(Div(y - kPi * r * r, kPi * r));
    else if (p.Is(1, 2)) h = x, r = Root(y * y - h * h);
    else if (p.Is(1, 3)) h = x, r = Root(Div(3 * y, kPi * h));
    else if (p.Is(1, 4)) h = x, r = Root(-h * h / 2 + Root(h * h * h * h / 4 + y * y / (kPi * kPi)));
    else if (p.Is(1, 5)) h = x, r = Root(Div(y * y, kPi * kPi * h * h + 2 * kPi * y));
    else if (p.Is(1, 6)) h = x, r = fromArea(y);
    else if (p.Is(2, 4)) r = Div(y, kPi * x), h = fromS(x);
    else if (p.Is(2, 5)) r = -x / 2 + Root(x * x / 4 + y / kPi), h = fromS(x);
    else if (p.Is(2, 6)) r = fromArea(y), h = fromS(x);
    else if (p.Is(3, 5)) {
        // V and O give a quadratic in r^2 with the larger root taken, and two cones can fit. V =
        // 12 pi and O = 24 pi give r^2 = 6 + 3 = 9 with h = 4; the root not used, r^2 = 3, would
        // belong to h = 12.
        r = Root(y / (4 * kPi) + Root(y * y / (16 * kPi * kPi) - Div(9 * x * x, 2 * kPi * y)));
        h = fromS(Div(y - kPi * r * r, kPi * r));
    } else if (p.Is(3, 6)) r = fromArea(y), h = Div(3 * x, y);
    else if (p.Is(4, 5) || p.Is(4, 6) || p.Is(5, 6)) {
        // the lateral surface M and the base area A, from O - M or O - A where O is given
        const double M = p.Is(5, 6) ? x - y : x;
        const double A = p.Is(4, 5) ? y - x : y;
        r = fromArea(A);
        h = fromS(Div(M, kPi * r));
    } else throw NotDetermined{};
    const double s = Root(h * h + r * r);
    return {r, h, s, kPi / 3 * r * r * h, kPi * r * s, kPi * r * r + kPi * r * s, kPi * r * r};
}

}  // namespace

// Finds one real root x0 of x^3 + c1 x + c0 by bisection, divides it out and returns the larger
// root of the remaining quadratic. For c1 = -25 and c0 = 36 (pyramid with h2 = 5, V = 48), x0 is
// about -5.61, the other roots are about 1.61 and 4, and the result is 4.
double CubicRoot(double c1, double c0) {
    auto f = [&](double x) { return (x * x + c1) * x + c0; };
    // A bracket of one real root: below 0 when c0 > 0 (f(0) > 0), above otherwise.
    const double bound = 1 + std::fabs(c1) + std::fabs(c0);
    double lo = c0 > 0 ? -bound : 0, hi = c0 > 0 ? 0 : bound;
    for (int k = 0; k < 200 && lo < hi; ++k) {
        const double mid = (lo + hi) / 2;
        // No double lies between lo and hi any more, so further halving would change nothing.
        if (mid == lo || mid == hi) break;
        if ((f(mid) < 0) == (f(lo) < 0)) lo = mid;
        else hi = mid;
    }
    const double x0 = (lo + hi) / 2;
    // x^3 + c1 x + c0 = (x - x0)(x^2 + x0 x + (c1 + x0^2))
    const double disc = x0 * x0 - 4 * (c1 + x0 * x0);
    // A negative discriminant means a complex pair, for which -x0 / 2 is the real part.
    return disc < 0 ? -x0 / 2 : (-x0 + std::sqrt(disc)) / 2;
}

VolumeCalculation CalculateVolumes(VolumeBody body, int vertices, const Given& given) {
    VolumeCalculation out;
    int count = 0;
    for (const std::optional<double>& g : given) count += g ? 1 : 0;
    // The sphere is fixed by one value, the other bodies by two; any other count is reported
    // before anything is computed.
    if (count != (body == VolumeBody::Sphere ? 1 : 2)) {
        out.Status = MeasureStatus::WrongCount;
        return out;
    }
    try {
        if (body == VolumeBody::Sphere) {
            double r = 0;
            if (given[0]) r = *given[0];
            else if (given[1]) r = *given[1] / (2 * kPi);
            else if (given[2]) r = Root(*given[2] / (4 * kPi));
            else if (given[3] && *given[3] >= 0) r = std::cbrt(3 * *given[3] / (4 * kPi));
            else throw Fault{};
            out.Values = {r, 2 * kPi * r, 4 * kPi * r * r, 4 * kPi / 3 * r * r * r, 0, 0, 0};
        } else {
            // An i of -1 marks the first place as still free. Since k rises, i ends up below j, as
            // the solvers' branches expect.
            Pair p{-1, -1, 0, 0};
            for (int k = 0; k < 7; ++k) {
                if (!given[static_cast<std::size_t>(k)]) continue;
                if (p.i < 0) p.i = k, p.a = *given[static_cast<std::size_t>(k)];
                else p.j = k, p.b = *given[static_cast<std::size_t>(k)];
            }
            switch (body) {
            case VolumeBody::RegularPrism: out.Values = Prism(vertices, p); break;
            case VolumeBody::Cylinder: out.Values = Cylinder(p); break;
            case VolumeBody::RegularPyramid: out.Values = Pyramid(p); break;
            default: out.Values = Cone(p); break;
            }
        }
        // Puts the entered numbers back over the recomputed ones, so that rounding does not alter
        // what was typed.
        for (std::size_t k = 0; k < 7; ++k)
            if (given[k]) out.Values[k] = *given[k];
        // Catches overflow and NaN that passed through the formulas without reaching a check in
        // Root or Div.
        for (double v : out.Values)
            if (!std::isfinite(v)) throw Fault{};
    } catch (const Fault&) {
        // Resets the whole result, because Values may already be filled when the finite check
        // throws.
        out = {};
        out.Status = MeasureStatus::ArithmeticFault;
    } catch (const NotDetermined&) {
        out = {};
        out.Status = MeasureStatus::Undetermined;
    }
    return out;
}

}  // namespace kv
