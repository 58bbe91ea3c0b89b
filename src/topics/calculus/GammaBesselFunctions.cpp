// Special functions: the polynomial approximations of the modified Bessel
// functions (Abramowitz and Stegun 9.8.1 to 9.8.8), rational approximations
// of J0, J1, Y0, Y1 with their asymptotic forms from 8 on, recurrences for the
// integer orders and the six-term Lanczos series for log Gamma.
#include "topics/calculus/GammaBesselFunctions.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace kv {

namespace {

using Ext = long double;

// a0 + a1*y + a2*y^2 + ..., by Horner's scheme from the highest coefficient.
Ext Poly(Ext y, std::initializer_list<Ext> coefficients) {
    Ext sum = 0;
    // With y = 2 and the list {1, 3, 5} the sum runs 5, 13, 27, which is 1 + 3*2 + 5*4. The list
    // is therefore written in rising powers, and an empty list gives 0.
    for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it) sum = sum * y + *it;
    return sum;
}

constexpr Ext kTwoOverPi = 0.636619772L;

Ext I0(Ext x) {
    const Ext ax = std::fabs(x);
    // Below 3.75 the series in (x/3.75)^2 is even by itself. From 3.75 on the growth
    // exp(ax)/sqrt(ax) is split off and the polynomial in 3.75/ax, which is at most 1, supplies
    // the rest.
    if (ax < 3.75L) {
        const Ext y = (x / 3.75L) * (x / 3.75L);
        return Poly(y, {1.0L, 3.5156229L, 3.0899424L, 1.2067492L, 0.2659732L, 0.0360768L, 0.0045813L});
    }
    const Ext y = 3.75L / ax;
    return std::exp(ax) / std::sqrt(ax) *
           Poly(y, {0.39894228L, 0.01328592L, 0.00225319L, -0.00157565L, 0.00916281L, -0.02057706L, 0.02635537L,
                    -0.01647633L, 0.00392377L});
}

Ext I1(Ext x) {
    const Ext ax = std::fabs(x);
    if (ax < 3.75L) {
        const Ext y = (x / 3.75L) * (x / 3.75L);
        return x * Poly(y, {0.5L, 0.87890594L, 0.51498869L, 0.15084934L, 0.02658733L, 0.00301532L, 0.00032411L});
    }
    const Ext y = 3.75L / ax;
    const Ext value = std::exp(ax) / std::sqrt(ax) *
                      Poly(y, {0.39894228L, -0.03988024L, -0.00362018L, 0.00163801L, -0.01031555L, 0.02282967L,
                               -0.02895312L, 0.01787654L, -0.00420059L});
    // I1 is odd. The small branch gets its sign from the factor x, while this one works on ax
    // alone and has to put the sign back.
    return x < 0 ? -value : value;
}

Ext K0(Ext x) {
    // The singularity at 0 is carried by the logarithm times I0; up to 2 that call stays in the
    // polynomial branch of I0. Beyond 2 the decay exp(-x)/sqrt(x) is split off. x keeps its sign,
    // so a negative argument reaches the logarithm and gives a NaN.
    if (x <= 2.0L) {
        const Ext y = x * x / 4.0L;
        return -std::log(x / 2.0L) * I0(x) +
               Poly(y, {-0.57721566L, 0.42278420L, 0.23069756L, 0.03488590L, 0.00262698L, 0.00010750L, 0.0000074L});
    }
    const Ext y = 2.0L / x;
    return std::exp(-x) / std::sqrt(x) *
           Poly(y, {1.25331414L, -0.07832358L, 0.02189568L, -0.01062446L, 0.00587872L, -0.00251540L, 0.00053208L});
}

Ext K1(Ext x) {
    if (x <= 2.0L) {
        const Ext y = x * x / 4.0L;
        // The logarithm enters with the opposite sign to K0, and the pole at 0 comes from 1/x
        // times a polynomial that starts at 1.
        return std::log(x / 2.0L) * I1(x) +
               (1.0L / x) * Poly(y, {1.0L, 0.15443144L, -0.67278579L, -0.18156897L, -0.01919402L, -0.00110404L,
                                     -0.00004686L});
    }
    const Ext y = 2.0L / x;
    return std::exp(-x) / std::sqrt(x) *
           Poly(y, {1.25331414L, 0.23498619L, -0.03655620L, 0.01504268L, -0.00780353L, 0.00325614L, -0.00068245L});
}

// The asymptotic factors of J and Y of order 0 and 1 from 8 on.
struct Asymptotic {
    Ext z, y, phi;
};
Asymptotic AsymptoticArgs(Ext ax, Ext shift) {
    // z falls from 1 at ax = 8 towards 0, so the P and Q polynomials only see y between 0 and 1.
    // The callers pass pi/4 as shift for order 0 and 3*pi/4 for order 1.
    const Ext z = 8.0L / ax;
    return {z, z * z, ax - shift};
}

// P0 and Q0 serve both J0 and Y0, P1 and Q1 both J1 and Y1, so a changed coefficient moves two
// functions.
Ext P0(Ext y) {
    return Poly(y, {1.0L, -0.001098628627L, 0.00002734510407L, -0.000002073370639L, 0.0000002093887211L});
}
Ext Q0(Ext y) {
    return Poly(y, {-0.01562499995L, 0.0001430488765L, -0.000006911147651L, 0.0000007621095161L,
                    -0.0000000934945152L});
}
Ext P1(Ext y) {
    return Poly(y, {1.0L, 0.00183105L, -0.00003516396496L, 0.000002457520174L, -0.000000240337019L});
}
Ext Q1(Ext y) {
    return Poly(y, {0.04687499995L, -0.0002002690873L, 0.000008449199096L, -0.00000088228987L,
                    0.000000105787412L});
}

Ext J0(Ext x) {
    const Ext ax = std::fabs(x);
    if (ax < 8.0L) {
        const Ext y = x * x;
        return Poly(y, {57568490574.0L, -13362590354.0L, 651619640.7L, -11214424.18L, 77392.33017L, -184.9052456L}) /
               Poly(y, {57568490411.0L, 1029532985.0L, 9494680.718L, 59272.64853L, 267.8532712L, 1.0L});
    }
    const Asymptotic a = AsymptoticArgs(ax, 0.785398164L);
    return std::sqrt(kTwoOverPi / ax) * (std::cos(a.phi) * P0(a.y) - a.z * std::sin(a.phi) * Q0(a.y));
}

Ext J1(Ext x) {
    const Ext ax = std::fabs(x);
    if (ax < 8.0L) {
        const Ext y = x * x;
        return x *
               Poly(y, {72362614232.0L, -7895059235.0L, 242396853.1L, -2972611.439L, 15704.4826L, -30.16036606L}) /
               Poly(y, {144725228442.0L, 2300535178.0L, 18583304.74L, 99447.43394L, 376.9991397L, 1.0L});
    }
    const Asymptotic a = AsymptoticArgs(ax, 2.356194491L);
    // Everything before the last factor depends on ax only; SignOf restores J1(-x) = -J1(x).
    return std::sqrt(kTwoOverPi / ax) * (std::cos(a.phi) * P1(a.y) - a.z * std::sin(a.phi) * Q1(a.y)) * SignOf(x);
}

Ext Y0(Ext x) {
    if (x < 8.0L) {
        const Ext y = x * x;
        return Poly(y, {-2957821389.0L, 7062834065.0L, -512359803.6L, 10879881.29L, -86327.92757L, 228.4622733L}) /
                   Poly(y, {40076544269.0L, 745249964.8L, 7189466.438L, 47447.2647L, 226.1030244L, 1.0L}) +
               kTwoOverPi * J0(x) * std::log(x);
    }
    const Asymptotic a = AsymptoticArgs(x, 0.785398164L);
    return std::sqrt(kTwoOverPi / x) * (std::sin(a.phi) * P0(a.y) + a.z * std::cos(a.phi) * Q0(a.y));
}

Ext Y1(Ext x) {
    if (x < 8.0L) {
        const Ext y = x * x;
        // The rational part vanishes at 0. The logarithm times J1 and the pole -2/(pi*x) are added
        // to it, so near 0 the last term dominates.
        return x *
                   Poly(y, {-4.900604943e12L, 1.27527439e12L, -51534381390.0L, 734926455.1L, -4237922.726L,
                            8511.937935L}) /
                   Poly(y, {2.49958057e13L, 4.244419664e11L, 3733650367.0L, 22459040.02L, 102042.605L, 354.9632885L,
                            1.0L}) +
               kTwoOverPi * (J1(x) * std::log(x) - 1.0L / x);
    }
    const Asymptotic a = AsymptoticArgs(x, 2.356194491L);
    return std::sqrt(kTwoOverPi / x) * (std::sin(a.phi) * P1(a.y) + a.z * std::cos(a.phi) * Q1(a.y));
}

// The starting order of the downward recurrences.
std::int32_t DownwardStart(std::int32_t n) {
    // n = 10 gives 10 + sqrt(400) = 30. The further above n the recurrence starts, the less its
    // arbitrary starting values 1 and 0 still matter when it reaches n.
    return n + static_cast<std::int32_t>(std::trunc(std::sqrt(40.0L * n)));
}

constexpr Ext kBig = 1e10L;
constexpr Ext kBigInverse = 1e-10L;

// The Lanczos expression whose exponential is Gamma(x).
Ext LanczosLog(Ext x, Ext sqrtTwoPi) {
    // The loop raises t before it divides, so the six divisors are x, x + 1, up to x + 5. For x >
    // 0 none of them is zero.
    Ext t = x - 1.0L;
    Ext tmp = t + 5.5L;
    tmp = (t + 0.5L) * std::log(tmp) - tmp;
    Ext ser = 1.0L;
    for (Ext c : {76.18009173L, -86.50532033L, 24.01409822L, -1.231739516L, 0.00120858003L, -0.00000536382L}) {
        t += 1.0L;
        ser += c / t;
    }
    return tmp + std::log(sqrtTwoPi * ser);
}

}  // namespace

int SignOf(long double x) { return x >= 0 ? 1 : -1; }

double BesselI0(double x) { return static_cast<double>(I0(x)); }
double BesselI1(double x) { return static_cast<double>(I1(x)); }
double BesselJ0(double x) { return static_cast<double>(J0(x)); }
double BesselJ1(double x) { return static_cast<double>(J1(x)); }
double BesselK0(double x) { return static_cast<double>(K0(x)); }
double BesselK1(double x) { return static_cast<double>(K1(x)); }
double BesselY0(double x) { return static_cast<double>(Y0(x)); }
double BesselY1(double x) { return static_cast<double>(Y1(x)); }

double BesselJn(std::int32_t n, double x) {
    // Answered first because tox divides by ax; for n >= 1 the value at 0 is 0.
    if (x == 0) return 0.0;
    const Ext ax = std::fabs(static_cast<Ext>(x));
    const Ext tox = 2.0L / ax;
    Ext value = 0;
    // The upward recurrence is stable only while the order stays below the argument. n = 3 with ax
    // = 10 takes two steps from J0 and J1; n = 3 with ax = 2 goes downward instead.
    if (n < ax) {
        Ext bjm = J0(ax), bj = J1(ax);
        for (std::int32_t j = 1; j < n; ++j) {
            const Ext bjp = j * tox * bj - bjm;
            bjm = bj;
            bj = bjp;
        }
        value = bj;
    } else {
        // m is forced even so that evenTerm is true exactly when bj holds an even order. For n =
        // 10, m is 30: the first pass gives order 29, not summed, the second order 28, summed, and
        // the last order 0.
        const std::int32_t m = 2 * (DownwardStart(n) / 2);
        bool evenTerm = false;
        Ext bj = 1, bjp = 0, ans = 0, sum = 0;
        for (std::int32_t j = m; j > 0; --j) {
            const Ext bjm = j * tox * bj - bjp;
            bjp = bj;
            bj = bjm;
            // All four values shrink together. The result is the ratio ans / sum, so the common
            // factor drops out; leaving one of them unscaled would spoil it.
            if (std::fabs(bj) > kBig) {
                bj *= kBigInverse;
                bjp *= kBigInverse;
                ans *= kBigInverse;
                sum *= kBigInverse;
            }
            if (evenTerm) sum += bj;
            evenTerm = !evenTerm;
            // After the shift bjp holds order j and bj order j - 1.
            if (j == n) ans = bjp;
        }
        // Uses 1 = J0 + 2*(J2 + J4 + ...). sum holds J0 once, so it is doubled and bj, by now
        // order 0, is taken off again.
        sum = 2.0L * sum - bj;
        value = ans / sum;
    }
    return static_cast<double>(x < 0 && (n & 1) ? -value : value);
}

double BesselIn(std::int32_t n, double x) {
    if (x == 0) return 0.0;
    const Ext ax = std::fabs(static_cast<Ext>(x));
    const Ext tox = 2.0L / ax;
    Ext bi = 1, bip = 0, ans = 0;
    // n = 10 starts at 60. No sum is needed here: at the end bi stands for order 0 in the running
    // scale, and I0(x) / bi converts ans to the true scale.
    for (std::int32_t j = 2 * DownwardStart(n); j > 0; --j) {
        const Ext bim = bip + j * tox * bi;
        bip = bi;
        bi = bim;
        if (std::fabs(bi) > kBig) {
            ans *= kBigInverse;
            bi *= kBigInverse;
            bip *= kBigInverse;
        }
        if (j == n) ans = bip;
    }
    const Ext value = ans * I0(x) / bi;
    return static_cast<double>(x < 0 && (n & 1) ? -value : value);
}

double BesselKn(std::int32_t n, double x) {
    const Ext tox = 2.0L / x;
    Ext bkm = K0(x), bk = K1(x);
    // K grows with the order, so going upward is stable for all x > 0. n = 1 skips the loop and
    // returns K1.
    for (std::int32_t j = 1; j < n; ++j) {
        const Ext bkp = bkm + j * tox * bk;
        bkm = bk;
        bk = bkp;
    }
    return static_cast<double>(bk);
}

double BesselYn(std::int32_t n, double x) {
    const Ext tox = 2.0L / x;
    Ext bym = Y0(x), by = Y1(x);
    for (std::int32_t j = 1; j < n; ++j) {
        const Ext byp = j * tox * by - bym;
        bym = by;
        by = byp;
    }
    return static_cast<double>(by);
}

double LogGamma(double x) { return static_cast<double>(LanczosLog(x, 2.50662827465L)); }

double GammaFunction(double x) {
    constexpr double kSqrtTwoPi = 2.50662827465;   // held as a double, as the value table's Gamma uses it
    return static_cast<double>(std::exp(LanczosLog(x, kSqrtTwoPi)));
}

double BetaFunction(double z, double w) {
    // Going through logarithms keeps the quotient finite where a single Gamma overflows a double,
    // as Gamma(200) does in B(200, 200). The first cast makes the sum run in extended precision.
    return static_cast<double>(std::exp(static_cast<Ext>(LogGamma(z)) + LogGamma(w) - LogGamma(z + w)));
}

}  // namespace kv
