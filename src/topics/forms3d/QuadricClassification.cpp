#include "topics/forms3d/QuadricClassification.h"

namespace kv {

namespace {

int SignOf(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

QuadricClass Named(const char16_t* name, std::uint8_t variant, bool drawable) {
    return {QString::fromUtf16(name), variant, drawable};
}

// All three denominators non-zero: n of them negative.
QuadricClass Central(int negatives, int d) {
    constexpr std::uint8_t v = 1;
    if (d == 0) {
        if (negatives == 1 || negatives == 2) return Named(u"Elliptic cone", v, true);
        return Named(u"Imaginary ellipsoid", v, false);
    }
    // With d < 0 the equation is the one of -a, -b, -c and -d.
    const int n = d > 0 ? negatives : 3 - negatives;
    switch (n) {
    case 0: return Named(u"Real ellipsoid", v, true);
    case 1: return Named(u"One-sheeted hyperboloid", v, true);
    case 2: return Named(u"Two-sheeted hyperboloid", v, true);
    default: return Named(u"Second-order-surface, zero-divided", v, false);
    }
}

// Two non-zero denominators p, q and the right-hand side d: the cylinders
// (d not 0) and the intersecting plane pairs (d = 0), drawn where `drawn`.
QuadricClass TwoTerms(int p, int q, int d, bool drawn) {
    if (d == 0) {
        if (p != q) return Named(u"Intersecting planes (real)", 4, drawn);
        return Named(u"Intersecting planes (imaginary)", 4, false);
    }
    if (p != q) return Named(u"Hyperbolic cylinder", 3, drawn && d > 0);
    if (p == d) return Named(u"Elliptic cylinder", 3, drawn && d > 0);
    return Named(u"Imaginary elliptic cylinder", 3, false);
}

// One non-zero denominator r and the right-hand side d: parallel planes
// (real or imaginary) or a coincident plane pair.
QuadricClass OneTerm(int r, int d, const char16_t* sameSign, const char16_t* bothNegative,
                     const char16_t* coincident) {
    if (d == 0) return Named(coincident, 6, false);
    if (r != d) return Named(u"2 not parallel planes (imaginary)", 6, false);
    return Named(r > 0 ? sameSign : bothNegative, 6, false);
}

QuadricClass FirstForm(int a, int b, int c, int d) {
    const int zeros = (a == 0) + (b == 0) + (c == 0);
    if (zeros == 0) return Central((a < 0) + (b < 0) + (c < 0), d);
    if (zeros == 1) {
        // Only the cylinders along the Y axis (b = 0) are drawn; a = 0 with
        // d = 0 is named like its twins.
        if (c == 0) return TwoTerms(a, b, d, false);
        if (b == 0) return TwoTerms(a, c, d, true);
        return TwoTerms(b, c, d, false);
    }
    if (zeros == 2) {
        if (a != 0) return OneTerm(a, d, u"2 parallel planes", u"2 parallel planes", u"Coincident planes, y-z");
        if (b != 0)
            return OneTerm(b, d, u"2 parallel planes (real)", u"2 parallel planes (real)", u"Coincident planes, x-z");
        return OneTerm(c, d, u"2 parallel planes (real)", u"2 parallel planes (real)", u"Coincident planes, x-y");
    }
    return {};
}

QuadricClass SecondForm(int e, int f, int g, int h) {
    if (e == 0 && f == 0) return {};
    if (g != 0) {
        if (e != 0 && f != 0) {
            if (e == f) return Named(u"Elliptic paraboloid", 2, true);
            return Named(u"Hyperbolic paraboloid", 2, true);
        }
        // One of e and f is zero: the parabolic cylinder, drawn along the Y axis only.
        return Named(u"Parabolic cylinder", 5, f == 0);
    }
    if (e != 0 && f != 0) {
        // As the cylinders of form 1, except for e > 0, f > 0 and h = 0.
        if (h == 0 && e > 0 && f > 0) return Named(u"2 planes (imaginary)", 4, false);
        return TwoTerms(e, f, h, false);
    }
    if (e != 0)
        return OneTerm(e, h, u"2 parallel planes (real)", u"2 parallel planes (real)", u"Coincident planes, y-z");
    return OneTerm(f, h, u"2 parallel planes", u"2 parallel planes (real)", u"Coincident planes, x-z");
}

}  // namespace

QuadricClass ClassifyQuadric(int form, const std::array<double, 4>& values) {
    const int s0 = SignOf(values[0]), s1 = SignOf(values[1]), s2 = SignOf(values[2]), s3 = SignOf(values[3]);
    return form == 1 ? FirstForm(s0, s1, s2, s3) : SecondForm(s0, s1, s2, s3);
}

}  // namespace kv
