// "Polynomial functions": sum, product and division of two polynomials.
#include "topics/algebra/PolynomialArithmetic.h"

#include <cmath>

#include "core/formula/FormulaText.h"
#include "core/forms/NumberFieldText.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// The longest quotient term a memo line takes.
constexpr int kQuotientTermLength = 20;

QString PowerSuffix(int k) {
    if (k >= 2) return QStringLiteral("*X^") + IntToStr(k);
    if (k == 1) return QStringLiteral("*X");
    return {};
}

PolyMemo Fixed(const QString& text) { return PolyMemo{text, {}}; }
PolyMemo NotPossible() { return Fixed(QString::fromUtf16(kPolyNotPossible)); }

// A term list whose terms all print as zero shows as an empty memo.
bool PrintsNothing(const QStringList& terms) {
    // An empty list passes as well, so a result without any term is treated like one whose terms
    // round away.
    for (const QString& t : terms)
        if (!DropZeroTerm(t).isEmpty()) return false;
    return true;
}

}  // namespace

int PolynomialDegree(const PolyCoefficients9& c) {
    // The comparison with 0 is exact, so a tiny coefficient still counts towards the degree even
    // if it would print as zero.
    for (int k = 8; k >= 0; --k)
        if (c[static_cast<std::size_t>(k)] != 0) return k;
    return -1;
}

QStringList CoefficientTerms(std::span<const double> c) {
    QStringList terms;
    for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k) {
        const double v = c[static_cast<std::size_t>(k)];
        if (v == 0) continue;
        const QString t = FormatResultNumber(true, v);
        // A negative number brings its own minus, so only the plus is added. The coefficients 3,
        // 0, -2 give a term in X^2 starting with "-" and then a constant starting with "+".
        terms << (v >= 0 ? QStringLiteral("+") : QString()) + t + PowerSuffix(k);
    }
    return terms;
}

// The zero polynomials are settled first, each with an early return, so the code after them can
// rely on both degrees being at least 0. The sum coefficients are filled before that and hold in
// every case.
PolyArithmeticResult CalculatePolynomials(const PolyCoefficients9& a, const PolyCoefficients9& b) {
    PolyArithmeticResult r;
    const int degA = PolynomialDegree(a), degB = PolynomialDegree(b);
    for (std::size_t k = 0; k < 9; ++k) r.SumCoefficients[k] = a[k] + b[k];
    const PolyMemo sum{{}, CoefficientTerms(r.SumCoefficients)};
    if (degA < 0 && degB < 0) {
        r.Sum = Fixed(QStringLiteral("0"));
        r.Product = Fixed(QStringLiteral("0"));
        r.Quotient = r.Remainder = NotPossible();
        // With two zero polynomials there is nothing to draw, so this is the only case that also
        // switches the graph off.
        r.Enabled.fill(false);
        r.GraphEnabled = false;
        return r;
    }
    if (degB < 0) {
        r.Sum = sum;
        r.Product = Fixed(QStringLiteral("0"));
        r.Quotient = r.Remainder = NotPossible();
        r.Enabled[kBoxProduct] = r.Enabled[kBoxQuotient] = r.Enabled[kBoxRemainder] = false;
        r.Enabled[kBoxPoly2] = false;
        return r;
    }
    if (degA < 0) {
        r.Sum = sum;
        // Zero divided by a polynomial with a power of X is 0 with remainder 0. A constant divisor
        // is reported as not possible, as it is further down for a non-zero A.
        if (degB > 0) {
            r.Product = r.Quotient = r.Remainder = Fixed(QStringLiteral("0"));
        } else {
            r.Product = Fixed(QStringLiteral("0"));
            r.Quotient = r.Remainder = NotPossible();
        }
        r.Enabled[kBoxProduct] = r.Enabled[kBoxQuotient] = r.Enabled[kBoxRemainder] = r.Enabled[kBoxPoly1] = false;
        return r;
    }
    // Each partial product is rounded as its five-decimal text shows it.
    for (int i = 0; i <= degA; ++i) {
        for (int j = 0; j <= degB; ++j) {
            const double p = a[static_cast<std::size_t>(i)] * b[static_cast<std::size_t>(j)];
            // The product is summed from the rounded values, not rounded at the end: a partial
            // product of 0.000001 shows as zero and adds nothing. The highest index is 8 + 8 = 16,
            // within the 18 places.
            const double shown = static_cast<double>(StrToFloatDef(FormatResultNumber(true, p), 0));
            if (shown != 0) r.ProductCoefficients[static_cast<std::size_t>(i + j)] += shown;
        }
    }
    r.Product.Terms = CoefficientTerms(r.ProductCoefficients);
    // No division is run when B has the higher degree: the quotient is 0 and A itself is the
    // remainder. For a constant B the remainder coefficients are still set to A, though both memos
    // say that the calculation is not possible.
    if (degA < degB || degB == 0) {
        r.RemainderCoefficients = a;
        r.Remainder.Terms = CoefficientTerms(a);
        r.Quotient = Fixed(QStringLiteral("0"));
        r.Enabled[kBoxQuotient] = false;
        if (degB == 0) {
            r.Quotient = r.Remainder = NotPossible();
            r.Enabled[kBoxRemainder] = false;
        }
    } else {
        // Long division on a copy of A. For X^2 - 1 by X - 1 the first step takes q = 1 at power 1
        // and leaves X - 1; the second takes q = 1 at power 0 and leaves 0, so the quotient is X +
        // 1. The leading coefficient is non-zero because degB was found that way.
        PolyCoefficients9 work = a;
        int count = 0;
        const double lead = b[static_cast<std::size_t>(degB)];
        for (int m = degA; m >= degB; --m) {
            const double top = work[static_cast<std::size_t>(m)];
            // A power that is already gone yields no quotient term. The terms can therefore have
            // gaps, which is why each one stores its power beside its coefficient.
            if (top == 0) continue;
            const double q = top / lead;
            const int e = m - degB;
            for (int j = degB; j >= 0; --j) {
                const double d = q * b[static_cast<std::size_t>(j)];
                // Rounding may leave a tiny rest at power m. The loop does not return to that
                // power, so the rest stays in the remainder coefficients; in the memo its term is
                // dropped if it prints as zero.
                if (d != 0) work[static_cast<std::size_t>(e + j)] -= d;
            }
            r.QuotientPowers[static_cast<std::size_t>(count)] = e;
            r.QuotientCoefficients[static_cast<std::size_t>(count)] = q;
            ++count;
        }
        r.RemainderCoefficients = work;
        r.Remainder.Terms = CoefficientTerms(work);
        for (int i = 0; i < count; ++i) {
            const double q = r.QuotientCoefficients[static_cast<std::size_t>(i)];
            const int e = static_cast<int>(r.QuotientPowers[static_cast<std::size_t>(i)]);
            const QString t = FormatResultNumber(true, q);
            QString term;
            if (e >= 2) term = (q >= 0 ? QStringLiteral("+") : QString()) + t + PowerSuffix(e);
            else if (e == 1) term = (q > 0 ? QStringLiteral("+") : QString()) + t + PowerSuffix(1);
            else term = count == 1 ? t : QStringLiteral("+") + t;
            // The constant term gets its plus without a look at its sign, so -3 arrives here as
            // "+-3" and leaves as "-3".
            term.replace(QStringLiteral("+-"), QStringLiteral("-"));
            r.Quotient.Terms << term.left(kQuotientTermLength);
        }
    }
    r.Sum = sum;
    // A memo left without a term shows "0", and its box is disabled.
    const struct {
        PolyMemo* memo;
        PolyResultBox box;
    } memos[] = {{&r.Sum, kBoxSum}, {&r.Product, kBoxProduct}, {&r.Quotient, kBoxQuotient}, {&r.Remainder, kBoxRemainder}};
    // The pointers lead into r, so the replacement changes the result itself. For X + 1 and -X - 1
    // the sum has no term and becomes "0". Memos that already have a fixed text are left alone.
    for (const auto& m : memos) {
        if (!m.memo->Fixed.isEmpty() || !PrintsNothing(m.memo->Terms)) continue;
        *m.memo = Fixed(QStringLiteral("0"));
        r.Enabled[m.box] = false;
    }
    return r;
}

// The first term of a line is not measured, so a term that is too wide alone still gets a line.
// With room for 10 characters, "+2*X^2", "-3*X", "+1" become "2*X^2-3*X" and "+1". The leading
// plus is removed last and so counts in the measuring.
QStringList WrapTerms(const QStringList& terms, const std::function<bool(const QString&)>& fits) {
    QStringList lines;
    QString line;
    bool started = false;
    for (const QString& raw : terms) {
        const QString term = DropZeroTerm(raw);
        if (term.isEmpty()) continue;
        if (!started) {
            line = term;
            started = true;
        } else if (!fits(line + term)) {
            lines << line;
            line = term;
        } else {
            line += term;
        }
    }
    if (started) lines << line;
    if (!lines.isEmpty() && lines.first().startsWith(u'+')) lines.first().remove(0, 1);
    return lines;
}

QString PolynomialLegendText(const std::array<QString, 9>& typed) {
    QString text;
    for (int i = 0; i < 9; ++i) {
        const int k = 8 - i;
        const QString t = Trim(TrimTrailingZeros(typed[static_cast<std::size_t>(i)]));
        long double v = 0;
        // Empty, unreadable and zero entries are left out. The others appear as typed, apart from
        // blanks at the ends and trailing zeros, and not as a newly formatted number.
        if (t.isEmpty() || !TryStrToFloat(StripBlanks(t), v) || v == 0) continue;
        text += (t.contains(u'-') ? QString() : QStringLiteral("+")) + t + PowerSuffix(k);
    }
    if (text.startsWith(u'+')) text.remove(0, 1);
    return text;
}

QStringList PolynomialFileLines(const PolyCoefficients9& a, const PolyCoefficients9& b) {
    QStringList lines;
    for (double v : a) lines << StripBlanks(FloatToStr(v));
    for (double v : b) lines << StripBlanks(FloatToStr(v));
    return lines;
}

QString ReadPolynomialFileLines(const QStringList& lines, PolyCoefficients9& a, PolyCoefficients9& b) {
    // Both polynomials are collected here and copied out only after the last line has passed, so
    // an error return cannot leave a half-read pair.
    PolyCoefficients9 ra{}, rb{};
    // Indexes 0 to 8 fill the first polynomial and 9 to 17 the second: index 11 is b2. Lines after
    // the eighteenth are ignored.
    for (int i = 0; i < 18; ++i) {
        if (i >= lines.size()) return QStringLiteral("List index out of bounds (%1)").arg(i);
        QString text = Trim(lines[i]);
        // Both characters are mapped to the current separator, so "1,5" and "1.5" read as the same
        // number under either setting.
        text.replace(u',', FormatSettings.DecimalSeparator).replace(u'.', FormatSettings.DecimalSeparator);
        long double v = 0;
        if (!TryStrToFloat(text, v) || !std::isfinite(v))
            return QStringLiteral("'%1' is not a valid floating point value").arg(Trim(lines[i]));
        // The limit itself is excluded: 9999.5 is taken, 10000 and -10000 are refused.
        if (!(std::fabs(v) < kPolyCoefficientLimit))
            return QStringLiteral("'%1' is not a valid coefficient").arg(Trim(lines[i]));
        (i < 9 ? ra : rb)[static_cast<std::size_t>(i % 9)] = static_cast<double>(v);
    }
    a = ra;
    b = rb;
    return {};
}

}  // namespace kv
