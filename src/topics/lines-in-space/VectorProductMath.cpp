/*
 * Computes the products of vectors in space and writes numbers as result texts. The vector
 * functions widen their doubles to long double, snap tiny residues to 0 and narrow the results at
 * the end. The snap comes before the divisions, angles and zero tests that depend on it, so
 * orthogonal inputs give a cosine of exactly 0. Both text functions start from the digits of
 * RoundToDecimal, and the fixed form passes large values on to the general one. No state is kept
 * between calls, but the texts depend on the current decimal separator.
 */
#include "topics/lines-in-space/VectorProductMath.h"

#include <cmath>
#include <numbers>

#include "core/formula/FormulaText.h"

namespace kv {

namespace {

using Extended3 = std::array<long double, 3>;

Extended3 Widen(const Vector3& v) { return {v[0], v[1], v[2]}; }

Vector3 Narrow(const Extended3& v) {
    return {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2])};
}

long double Length(const Extended3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

long double Dot(const Extended3& u, const Extended3& v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; }

// u x v with each component within the tolerance of `scale` taken as 0.
Extended3 Cross(const Extended3& u, const Extended3& v, long double scale) {
    return {SnapToZero(u[1] * v[2] - u[2] * v[1], scale), SnapToZero(u[2] * v[0] - u[0] * v[2], scale),
            SnapToZero(u[0] * v[1] - u[1] * v[0], scale)};
}

// For parallel vectors rounding can push the quotient slightly past 1 or -1, where the arc cosine
// is undefined, hence the clamped form.
long double Degrees(long double cosine) { return ClampedArcCos(cosine) * 180.0L / std::numbers::pi_v<long double>; }

}  // namespace

// The tolerance is about 1.4E-14, so with a scale of 100 a value of 1E-13 becomes 0 and 1E-11
// stays. The comparison includes equality, so 0 with scale 0 gives 0, and a NaN fails it and is
// returned as it is.
long double SnapToZero(long double value, long double scale) {
    return std::fabs(value) <= kVectorZeroTolerance * std::fabs(scale) ? 0.0L : value;
}

long double VectorLength(const Vector3& v) { return Length(Widen(v)); }

// For a = (1, 2, 3) and b = (4, 5, 6) the product is (-3, 6, -3), the area √54 ≈ 7.348, and the
// cosine 32 / √(14·77) ≈ 0.975 gives about 12.9 degrees. A zero vector skips the division and
// leaves the angle at its initial 0.
VectorProductOutcome VectorProductOf(const Vector3& a, const Vector3& b) {
    const Extended3 u = Widen(a), v = Widen(b);
    const long double lengths = Length(u) * Length(v);
    const Extended3 c = Cross(u, v, lengths);
    VectorProductOutcome out;
    out.Product = Narrow(c);
    out.Area = static_cast<double>(Length(c));
    if (lengths != 0) out.AngleDeg = static_cast<double>(Degrees(SnapToZero(Dot(u, v), lengths) / lengths));
    return out;
}

// The factors are multiplied in before anything else, so lengths and angle belong to the scaled
// vectors. A negative factor turns its vector round: with a = b = (1, 0, 0), l1 = -1 and l2 = 1
// the angle is 180.
ScalarProductOutcome ScalarProductOf(double l1, const Vector3& a, double l2, const Vector3& b) {
    const long double f1 = l1, f2 = l2;
    const Extended3 u{f1 * a[0], f1 * a[1], f1 * a[2]}, v{f2 * b[0], f2 * b[1], f2 * b[2]};
    ScalarProductOutcome out;
    const long double L1 = Length(u), L2 = Length(v);
    const long double s = SnapToZero(Dot(u, v), L1 * L2);
    out.Product = static_cast<double>(s);
    out.Length1 = static_cast<double>(L1);
    out.Length2 = static_cast<double>(L2);
    // A zero length gives cosine 0 and so 90 degrees. The test further down looks at a and b
    // themselves, so two factors of 0 with non-zero vectors still read 90.
    const long double cosine = L1 * L2 != 0 ? s / (L1 * L2) : 0.0L;
    out.AngleDeg = static_cast<double>(Degrees(cosine));
    // Two zero vectors enclose no angle: it reads 0 whatever the factors.
    if (a[0] == 0 && b[0] == 0 && a[1] == 0 && b[1] == 0 && a[2] == 0 && b[2] == 0) out.AngleDeg = 0;
    return out;
}

ParallelepipedOutcome ParallelepipedOf(const Vector3& a, const Vector3& b, const Vector3& c) {
    const Extended3 u = Widen(a), v = Widen(b), w = Widen(c);
    const long double scale = Length(u) * Length(v) * Length(w);
    // a·(b x c) in full, the cross product not rounded on its own.
    const long double raw = u[0] * (v[1] * w[2] - v[2] * w[1]) + u[1] * (v[2] * w[0] - v[0] * w[2]) +
                            u[2] * (v[0] * w[1] - v[1] * w[0]);
    const long double product = SnapToZero(raw, scale);
    ParallelepipedOutcome out;
    out.Product = static_cast<double>(product);
    out.Volume = static_cast<double>(std::fabs(product));
    bool anyComponent = false;
    for (const Vector3* vec : {&a, &b, &c})
        for (double x : *vec) anyComponent = anyComponent || x != 0;
    // The comparison with 0 can be exact because product has been snapped. For (1, 2, 3), (4, 5,
    // 6), (7, 8, 9) the sum is -3 + 12 - 9 = 0, so the vectors count as coplanar; nine zeros do
    // not.
    out.Coplanar = product == 0 && anyComponent;
    return out;
}

// The order of the arguments matters: the first is projected, the second gives the direction. For
// b = (2, 3, 4) and a = (0, 0, 2), d = 8 and q = 4, so k = 2 and the result is (0, 0, 4).
Vector3 ProjectionOf(const Vector3& b, const Vector3& a) {
    const Extended3 u = Widen(a), v = Widen(b);
    const long double d = SnapToZero(Dot(u, v), Length(u) * Length(v));
    const long double q = Dot(u, u);
    const long double k = q != 0 ? d / q : 0.0L;
    return Narrow({k * u[0], k * u[1], k * u[2]});
}

TripleProductsOutcome TripleProductsOf(const Vector3& a, const Vector3& b, const Vector3& c) {
    const Extended3 u = Widen(a), v = Widen(b), w = Widen(c);
    const long double la = Length(u), lb = Length(v), lc = Length(w);
    TripleProductsOutcome out;
    // The outer product is measured against all three lengths, not against the length of the inner
    // product, which may be tiny itself when a and b are nearly parallel. For a = c = (1, 0, 0)
    // and b = (0, 1, 0), First is (0, 1, 0) and Second is zero.
    out.First = Narrow(Cross(Cross(u, v, la * lb), w, la * lb * lc));
    out.Second = Narrow(Cross(Cross(u, w, la * lc), v, la * lb * lc));
    return out;
}

}  // namespace kv

#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"

namespace kv {

namespace {

// Takes the digits from `from` up to but not including `to` and fills up with zeros past the
// stored ones: the digits 12 with the range 0 to 4 give 1200.
QString DigitsOf(const DecimalValue& d, int from, int to) {
    QString out;
    for (int k = from; k < to; ++k) out += QChar(k < d.Count ? d.Digits[k] : '0');
    return out;
}

}  // namespace

QString GeneralResultText(long double value, int precision, int expDigits) {
    const DecimalValue d = RoundToDecimal(value, precision, 9999);
    if (d.IsZero() || d.NaN || d.Infinite) return QStringLiteral("0");
    const QChar sep = FormatSettings.DecimalSeparator;
    QString out = d.Negative ? QStringLiteral("-") : QString();
    const int e = d.Exponent;
    // The exponent counts the digits before the point. 0.00012 has the digits 12 and e = -3, so
    // three zeros follow the separator; 0.00005 has e = -4 and is written as 5E-5, its printed
    // exponent being e - 1.
    if (e >= -3 && e <= precision) {
        if (e <= 0) {
            out += u'0';
            out += sep;
            out += QString(-e, u'0');
            out += DigitsOf(d, 0, d.Count);
        } else {
            out += DigitsOf(d, 0, e);
            if (d.Count > e) out += sep + DigitsOf(d, e, d.Count);
        }
        return out;
    }
    out += QChar(d.Digits[0]);
    if (d.Count > 1) out += sep + DigitsOf(d, 1, d.Count);
    out += u'E';
    const int exponent = e - 1;
    if (exponent < 0) out += u'-';
    QString digits = IntToStr(exponent < 0 ? -exponent : exponent);
    if (expDigits <= 4 && digits.size() < expDigits) digits = QString(expDigits - digits.size(), u'0') + digits;
    return out + digits;
}

QString FixedResultText(long double value, int precision, int decimals) {
    const DecimalValue d = RoundToDecimal(value, precision, decimals);
    if (d.NaN || d.Infinite) return QStringLiteral("0");
    // The number of decimals is passed on as the width of the exponent. NaN and infinity have been
    // dealt with above, before the exponent is used.
    if (d.Exponent > precision) return GeneralResultText(value, precision, decimals);
    const QChar sep = FormatSettings.DecimalSeparator;
    QString out = d.Negative && !d.IsZero() ? QStringLiteral("-") : QString();
    const int e = d.Exponent;
    if (d.IsZero() || e <= 0) {
        out += u'0';
    } else {
        out += DigitsOf(d, 0, e);
    }
    if (decimals > 0) {
        out += sep;
        for (int k = 1; k <= decimals; ++k) {
            // The index is negative for zeros between the point and the first digit. For 0.05 with
            // three decimals the digit is 5 and e = -1, so the indexes -1, 0, 1 give 0, 5 and a
            // filled-up 0, that is 0.050.
            const int index = (d.IsZero() ? 0 : e) + k - 1;   // digit k after the point
            out += (d.IsZero() || index < 0) ? QChar(u'0') : QChar(index < d.Count ? d.Digits[index] : '0');
        }
    }
    return out;
}

}  // namespace kv
