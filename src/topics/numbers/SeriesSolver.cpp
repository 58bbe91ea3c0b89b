/*
 * Completes an arithmetic or geometric series from three of its five quantities, and tabulates a
 * term formula. SolveSeries picks a branch by which three are given; the arithmetic helpers throw
 * Failed when a step has no finite result, which ends the branch without a result. Geometric
 * branches with no closed formula write an equation in X as text, and SeriesRootSearch scans it
 * interval by interval with BrentRoot. The searches and the table share the evaluator's global
 * state, so ReuseBracketCount is reset before each evaluation and EvaluationError is read straight
 * after it.
 */
#include "topics/numbers/SeriesSolver.h"

#include <cmath>
#include <optional>

#include "core/forms/NumberFieldText.h"
#include "core/formula/FormulaEvaluator.h"
#include "core/formula/FormulaState.h"
#include "core/formula/FormulaText.h"
#include "platform/base/Error.h"
#include "platform/base/NumberText.h"
#include "platform/base/Strings.h"

namespace kv {

namespace {

// A step of a case that cannot be done: the case has no result.
struct Failed {};

// Stops an overflow or NaN at the step where it arises, so that it cannot reach a later comparison
// or a result text.
long double Checked(long double v) {
    if (!std::isfinite(v)) throw Failed{};
    return v;
}

long double Divide(long double a, long double b) {
    if (b == 0) throw Failed{};
    return Checked(a / b);
}

// x to the power y; a negative x takes only whole exponents.
long double Power(long double x, long double y) {
    // A fractional power of a negative number is not real. Callers that want an odd root of a
    // negative value must therefore take the root of its magnitude and set the sign themselves.
    if (x < 0 && y != std::floor(y)) throw Failed{};
    if (x == 0 && y < 0) throw Failed{};
    return Checked(std::pow(x, y));
}

long double Ln(long double x) {
    // Refusing zero and negatives here also ends the logarithm branches of SolveSeries for a
    // negative quotient or a negative ratio of terms.
    if (x <= 0) throw Failed{};
    return std::log(x);
}

long double Root(long double x) {
    if (x < 0) throw Failed{};
    return std::sqrt(x);
}

QString R(long double x) { return FormatResultNumber(true, x); }

// A quantity as a number of a formula text: general notation without an
// exponent (the evaluator would read its E as the constant), in brackets.
QString FormulaNumber(long double v) {
    QString text = FloatToStr(v);
    if (text.contains(u'E')) text = FloatToStrF(v, ffFixed, 18, 18);
    // The brackets keep a sign with its number: a quotient of -2 becomes (-2)^X, not -2^X.
    return u'(' + text + u')';
}

long double SearchFunction(const QString& formula, long double x, bool& defined) {
    // Both globals belong to the evaluator: the count is cleared before the call, and the error
    // must be read before another evaluation can change it.
    ReuseBracketCount = 0;
    const long double v = EvaluateFormulaPrecise(formula, 0, x);
    defined = EvaluationError == 0 && std::isfinite(v);
    return v;
}

// Zero counts as differing from everything, so an interval with an end exactly on a root still
// passes as a bracket.
bool SignsDiffer(long double a, long double b) { return !((a > 0 && b > 0) || (a < 0 && b < 0)); }

struct BrentResult {
    long double Root = 0;
    int Error = 0;   // 0 found, 1 no sign change or an end undefined, 2 iteration limit
    int Iterations = 0;
};

// The van Wijngaarden-Dekker-Brent method on [low, high].
BrentResult BrentRoot(const QString& formula, int maxIter, long double low, long double high, long double tol) {
    BrentResult r;
    bool da = false, db = false;
    long double fa = SearchFunction(formula, low, da);
    long double fb = SearchFunction(formula, high, db);
    if (!da || !db || !SignsDiffer(fb, fa)) {
        r.Error = 1;
        return r;
    }
    // Starting with fc equal to fb makes the first pass set c to a, unless fb is already zero and
    // the loop returns at once.
    long double a = low, b = high, c = 0, d = 0, e = 0, fc = fb;
    while (true) {
        // Keeps the root between b and c: once both lie on the same side of zero, c moves back to
        // a, the previous point, which lies on the other side. The step lengths d and e restart
        // with it.
        if (!SignsDiffer(fb, fc)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        // b has to be the best estimate so far, so the two ends trade places when c has the
        // smaller function value.
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // The tolerance grows with the size of the root: at b = 2 and tol = 1e-10 it is 4e-11 +
        // 5e-11 = 9e-11.
        const long double tol1 = 2e-11L * std::fabs(b) + 0.5L * tol;
        const long double xm = 0.5L * (c - b);
        if (std::fabs(xm) <= tol1 || std::fabs(fb) < 1e-20L) {
            r.Root = b;
            return r;
        }
        // Interpolation is tried only while the step before last was not tiny and the last step
        // reduced the function value; otherwise the interval is halved.
        if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
            const long double s = fb / fa;
            long double p = 0, q = 0;
            // With a equal to c there are just two distinct points, which allow a secant step;
            // three points allow inverse quadratic interpolation. Either way the step is p / q.
            if (std::fabs(a - c) < 1e-20L) {
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                q = fa / fc;
                const long double rr = fb / fc;
                p = s * (2 * xm * q * (q - rr) - (b - a) * (rr - 1));
                q = (q - 1) * (rr - 1) * (s - 1);
            }
            // Moves the sign into q, so that p is not negative and the acceptance test below can
            // compare sizes.
            if (p > 1e-20L) q = -q;
            p = std::fabs(p);
            // The step is taken only if it stays within about three quarters of the way from b to
            // c and is shorter than half the step before last. If not, bisection takes over, which
            // keeps the method converging.
            if (2 * p < std::min(3 * xm * q - std::fabs(tol1 * q), std::fabs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = xm;
                e = d;
            }
        } else {
            d = xm;
            e = d;
        }
        a = b;
        fa = fb;
        // A step smaller than the tolerance would hardly move b, so b moves by at least tol1 in
        // the direction of c.
        if (std::fabs(d) > tol1) b += d;
        else b += xm > 0 ? std::fabs(tol1) : -std::fabs(tol1);
        bool defined = false;
        fb = SearchFunction(formula, b, defined);
        if (!defined || !std::isfinite(fb)) {
            r.Error = 1;
            return r;
        }
        // The last estimate is still stored, but Error 2 makes SeriesRootSearch drop it.
        if (++r.Iterations >= maxIter) {
            r.Error = 2;
            r.Root = b;
            return r;
        }
    }
}

// The root of a search: the only one, or the second of several. `other`
// gets the first of several, another value that fits as well.
long double SearchedRoot(const QString& formula, std::optional<long double>& other) {
    const QStringList roots = SeriesRootSearch(formula);
    if (roots.isEmpty()) throw Failed{};
    if (roots.size() == 1) return StrToFloat(roots[0]);
    // The scan runs upwards, so the first root is the smallest. For a(1) = 1, n = 3 and s = 8.3125
    // the equation 1 + q + q^2 = 8.3125 has the roots -3.25 and 2.25; 2.25 is returned and -3.25
    // goes to other.
    other = StrToFloat(roots[0]);
    return StrToFloat(roots[1]);
}

QString SecondQuotientText(long double q) { return QStringLiteral("q = ") + R(q); }

// n of a case that computes it: whole (then exactly that whole number) and positive.
long double WholePositive(long double n) {
    // Rounding after the test removes the noise of logarithms and divisions, so that N - 1 is an
    // exact exponent or divisor in the next step.
    if (!IsWholeCount(n) || n <= 0) throw Failed{};
    return std::round(n);
}

}  // namespace

bool IsWholeCount(long double n) {
    if (!std::isfinite(n)) return false;
    // Below 1 the tolerance is an absolute 1e-9; above, it scales, for instance to 1e-6 at n =
    // 1000.
    return std::fabs(n - std::round(n)) <= 1e-9L * std::max<long double>(1, std::fabs(n));
}

QString SeriesFormula(bool geometric, long double a1, long double dq) {
    // A negative quotient needs brackets so that the power applies to its sign as well.
    if (geometric) {
        return dq >= 0 ? R(a1) + u'*' + R(dq) + QStringLiteral("^(K-1)")
                       : R(a1) + QStringLiteral("*(") + R(dq) + QStringLiteral(")^(K-1)");
    }
    // Written as a(0) + d*K: a1 = 5 and dq = 3 give 2 plus 3 times K, which is 5 at K = 1. A
    // negative dq brings its own minus sign, so no operator is put in between.
    return dq >= 0 ? R(a1 - dq) + u'+' + R(dq) + QStringLiteral("*K") : R(a1 - dq) + R(dq) + QStringLiteral("*K");
}

QStringList SeriesRootSearch(const QString& formula) {
    constexpr long double kStep = 0.1L, kTolerance = 1e-10L, kSlope = 0.000005L;
    constexpr int kMaxIter = 50;
    QStringList roots;
    QStringList rootTexts;   // the five-decimal texts of the roots listed
    // This is a global setting of the evaluator, and it remains at 1 after the search.
    RadianMode = 1;
    long double low = -100, high = -100;
    while (high <= 100) {
        low += kStep;
        high = low + kStep;
        BrentResult r;
        try {
            // Ends of equal sign give Error 1, so an interval contributes a root only where the
            // function changes sign.
            r = BrentRoot(formula, kMaxIter, low, high, kTolerance);
        } catch (const Error&) {
            continue;   // the interval yields no root
        }
        if (r.Error != 0 || r.Iterations < 1) continue;
        bool d0 = false, d1 = false;
        const long double f0 = SearchFunction(formula, r.Root, d0);
        const long double f1 = SearchFunction(formula, r.Root + kSlope, d1);
        // A pole such as that of 1/X changes sign too, and Brent's method closes in on it. The
        // slope tells them apart: a change of 0.05 or more over the 0.000005 beside the point
        // counts as a jump.
        if (!d0 || !d1 || std::fabs((f1 - f0) / kSlope) >= 10000) continue;   // a pole rather than a root
        const QString text = Trim(FormatNumber5(r.Root));
        // A root that prints as 0 is kept only if the function really is close to zero there.
        if (text == QStringLiteral("0") && !(std::fabs(f0) < 1e-7L)) continue;
        // Neighbouring intervals can close in on the same root; the short text is compared, while
        // the list receives the longer one.
        if (rootTexts.contains(text)) continue;
        rootTexts << text;
        roots << FloatToStr(r.Root);
    }
    return roots;
}

SeriesSolution SolveSeries(const SeriesInput& input) {
    SeriesSolution out;
    int given = 0;
    for (const SeriesQuantity& q : input.Q) given += q.Given ? 1 : 0;
    // Tests only that the named quantities are given. It means "exactly these" once the count is
    // known to be three, which is why the check on n just below adds that condition itself.
    auto has = [&](std::initializer_list<int> indices) {
        for (int i : indices)
            if (!input.Q[static_cast<std::size_t>(i)].Given) return false;
        return true;
    };
    const long double a1 = input.Q[kSeriesA1].Value, an = input.Q[kSeriesAn].Value, n = input.Q[kSeriesN].Value,
                      dq = input.Q[kSeriesStep].Value, s = input.Q[kSeriesSum].Value;
    if (input.Geometric && n > 100 &&
        ((has({kSeriesA1, kSeriesN, kSeriesSum}) && given == 3) || (has({kSeriesN, kSeriesAn, kSeriesSum}) && given == 3))) {
        out.Status = SeriesStatus::NTooHigh;
        return out;
    }
    if (given != 3) return out;

    // The order must follow SeriesQuantityIndex, because v is indexed with those constants and
    // copied whole into Values.
    std::array<long double, 5> v{a1, an, n, dq, s};
    // Copies v as it stands, so a branch must have stored both computed quantities before calling
    // this. The formula is built from v for the same reason: a(1) or the step may be a computed
    // one.
    auto solved = [&](int first, int second) {
        out.Status = SeriesStatus::Solved;
        out.Computed = {first, second};
        out.Values = v;
        out.Formula = SeriesFormula(input.Geometric, v[kSeriesA1], v[kSeriesStep]);
        return out;
    };
    // A branch may have set SecondResult before a later step failed, so it is cleared here.
    auto noResult = [&] {
        out.Status = SeriesStatus::NoResult;
        out.SecondResult.clear();
        return out;
    };
    // References into v: assigning to one of these fills the slot that solved() hands out.
    long double& A1 = v[kSeriesA1];
    long double& An = v[kSeriesAn];
    long double& N = v[kSeriesN];
    long double& D = v[kSeriesStep];
    long double& S = v[kSeriesSum];

    // Failed from a helper or an empty root search ends in the handler below as NoResult; the
    // quadratic setup further down catches its own.
    try {
        if (!input.Geometric) {
            if (has({kSeriesA1, kSeriesN, kSeriesAn})) {
                if (n == 0 || n == 1) return noResult();
                // With a(1) = 2, n = 4 and a(n) = 11 the sum is 13 * 4 / 2 = 26 and the difference
                // 9 / 3 = 3.
                S = Checked((a1 + an) * n / 2);
                D = Divide(an - a1, n - 1);
                return solved(kSeriesSum, kSeriesStep);
            }
            if (has({kSeriesA1, kSeriesN, kSeriesSum})) {
                if (n == 0 || n == 1) return noResult();
                An = Divide(2 * s, n) - a1;
                D = Divide(An - a1, n - 1);
                return solved(kSeriesAn, kSeriesStep);
            }
            if (has({kSeriesA1, kSeriesN, kSeriesStep})) {
                if (n == 0) return noResult();
                S = Checked((2 * a1 + (n - 1) * dq) * (n / 2));
                An = Divide(2 * S, n) - a1;
                return solved(kSeriesSum, kSeriesAn);
            }
            if (has({kSeriesA1, kSeriesAn, kSeriesSum})) {
                N = WholePositive(Divide(2 * s, a1 + an));
                // A count of 1 leaves the difference undetermined; the zero divisor then throws
                // and the case has no result.
                D = Divide(an - a1, N - 1);
                return solved(kSeriesN, kSeriesStep);
            }
            if (has({kSeriesA1, kSeriesAn, kSeriesStep})) {
                if (dq == 0) return noResult();
                N = WholePositive(Divide(an - a1, dq) + 1);
                S = Checked((a1 + an) * N / 2);
                return solved(kSeriesN, kSeriesSum);
            }
            if (has({kSeriesN, kSeriesAn, kSeriesSum})) {
                if (n == 0 || n == 1) return noResult();
                A1 = Divide(2 * s, n) - an;
                D = Divide(an - A1, n - 1);
                return solved(kSeriesA1, kSeriesStep);
            }
            if (has({kSeriesN, kSeriesAn, kSeriesStep})) {
                if (n == 0) return noResult();
                A1 = Checked(an - (n - 1) * dq);
                S = Checked((A1 + an) * n / 2);
                return solved(kSeriesA1, kSeriesSum);
            }
            if (has({kSeriesN, kSeriesSum, kSeriesStep})) {
                if (n == 0) return noResult();
                // The sum without its d part, shared among n terms: s = 26, n = 4, d = 3 gives (26
                // - 6 * 3) / 4 = 2.
                A1 = Divide(s - (n * n / 2 - n / 2) * dq, n);
                An = Checked((n - 1) * dq + A1);
                return solved(kSeriesA1, kSeriesAn);
            }
            // The quadratic cases: n*n + P*n + Q = 0.
            const bool fromFirst = has({kSeriesA1, kSeriesSum, kSeriesStep});
            const int companion = fromFirst ? kSeriesAn : kSeriesA1;
            long double n1 = 0, n2 = 0;
            // A zero difference or a negative value under the root is reported as NoExactResult,
            // so it must be caught here, before the outer handler turns it into NoResult.
            try {
                const long double p = fromFirst ? Divide(2 * a1, dq) - 1 : Checked(Divide(-2, dq) * (dq / 2 + an));
                const long double q = fromFirst ? Divide(-2 * s, dq) : Divide(2 * s, dq);
                const long double root = Root(p * p / 4 - q);
                n1 = Checked(-p / 2 + root);
                n2 = Checked(-p / 2 - root);
            } catch (const Failed&) {
                out.Status = SeriesStatus::NoExactResult;
                return out;
            }
            auto companionOf = [&](long double count) {
                return fromFirst ? Checked((count - 1) * dq + a1) : Checked(an - (count - 1) * dq);
            };
            const bool w1 = IsWholeCount(n1), w2 = IsWholeCount(n2);
            // Rounded before the sign tests and the companion's formula, so that noise in the root
            // does not carry over into the other quantity.
            if (w1) n1 = std::round(n1);
            if (w2) n2 = std::round(n2);
            long double result = 0;
            if ((!w1 && !w2) || (n1 < 0 && n2 < 0)) return noResult();
            if (w1 != w2) {
                result = w1 ? n1 : n2;
                if (result < 0) return noResult();
            } else if (n1 >= 0 && n2 >= 0) {
                // n1 is never the smaller one, as the root is added to it. For a(1) = 5, d = -2, s
                // = 8 the equation is n^2 - 6n + 8 = 0: n1 = 4 is the result, with a(n) = -1, and
                // n2 = 2 is the second result.
                result = n1;
                out.SecondResult = QStringLiteral("n = ") + FloatToStrF(n2, ffFixed, 10, 0);
            } else {
                result = n1 >= 0 ? n1 : n2;
            }
            N = result;
            v[static_cast<std::size_t>(companion)] = companionOf(result);
            return solved(kSeriesN, companion);
        }

        // Geometric series.
        if (has({kSeriesA1, kSeriesN, kSeriesAn})) {
            if (n == 0 || n == 1) return noResult();
            // q^(n-1) = a(n)/a(1): an odd whole root of a negative ratio is
            // negative; an even one of a positive ratio has a negative twin.
            const long double ratio = Divide(an, a1);
            const long double exponent = n - 1;
            const bool whole = exponent == std::floor(exponent);
            const bool odd = whole && std::fmod(exponent, 2.0L) != 0;
            // Power refuses a fractional exponent on a negative base, hence the root of the
            // magnitude: a(1) = 2, n = 4, a(n) = -54 gives the ratio -27 and q = -3. A negative
            // ratio with an even exponent goes to Power and fails there.
            D = ratio < 0 && odd ? -Power(-ratio, Divide(1, exponent)) : Power(ratio, Divide(1, exponent));
            // The sum formula divides by q - 1.
            if (D == 1) return noResult();
            S = Checked(Divide(Power(D, n) - 1, D - 1) * a1);
            // For a(1) = 2, n = 3, a(n) = 18 both 3 and -3 fit. The stored sum belongs to the
            // positive one.
            if (whole && !odd && D != 0) out.SecondResult = SecondQuotientText(-D);
            return solved(kSeriesStep, kSeriesSum);
        }
        if (has({kSeriesA1, kSeriesN, kSeriesSum})) {
            if (n == 0) return noResult();
            std::optional<long double> other;
            // Solves a(1) * (q^n - 1) / (q - 1) - s = 0 for q, which is X in the text.
            D = SearchedRoot(FormulaNumber(a1) + QStringLiteral("*((X^") + FormulaNumber(n) + QStringLiteral("-1)/(X-1))-") +
                                 FormulaNumber(s),
                             other);
            if (other) out.SecondResult = SecondQuotientText(*other);
            An = Checked(a1 * Power(D, n - 1));
            return solved(kSeriesStep, kSeriesAn);
        }
        if (has({kSeriesA1, kSeriesN, kSeriesStep})) {
            if (n == 0 || dq == 1) return noResult();
            S = Divide((Power(dq, n) - 1) * a1, dq - 1);
            An = Checked(a1 * Power(dq, n - 1));
            return solved(kSeriesSum, kSeriesAn);
        }
        if (has({kSeriesA1, kSeriesAn, kSeriesSum})) {
            // Follows from s * (q - 1) = a(n) * q - a(1): the values 1, 81 and 121 give -120 / -40
            // = 3, and then n = Ln 81 / Ln 3 + 1 = 5.
            D = Divide(a1 - s, an - s);
            N = WholePositive(Divide(Ln(Divide(an, a1)), Ln(D)) + 1);
            return solved(kSeriesStep, kSeriesN);
        }
        if (has({kSeriesA1, kSeriesAn, kSeriesStep})) {
            N = WholePositive(Divide(Ln(Divide(an, a1)), Ln(dq)) + 1);
            S = Divide((Power(dq, N) - 1) * a1, dq - 1);
            return solved(kSeriesN, kSeriesSum);
        }
        if (has({kSeriesA1, kSeriesSum, kSeriesStep})) {
            // The sum formula solved for q^n: s = 121, a(1) = 1, q = 3 gives 243, and Ln 243 / Ln
            // 3 = 5.
            N = WholePositive(Divide(Ln(Divide(s, a1) * (dq - 1) + 1), Ln(dq)));
            An = Checked(Power(dq, N - 1) * a1);
            if (!IsWholeCount(An)) return noResult();
            return solved(kSeriesN, kSeriesAn);
        }
        if (has({kSeriesN, kSeriesAn, kSeriesSum})) {
            if (n == 0) return noResult();
            std::optional<long double> other;
            // The same equation with a(1) replaced by a(n) / q^(n-1), so that q is the only
            // unknown.
            D = SearchedRoot(FormulaNumber(an) + QStringLiteral("/(X^(") + FormulaNumber(n) + QStringLiteral("-1))*((X^") +
                                 FormulaNumber(n) + QStringLiteral("-1)/(X-1))-") + FormulaNumber(s),
                             other);
            if (other) out.SecondResult = SecondQuotientText(*other);
            A1 = Divide(an, Power(D, n - 1));
            return solved(kSeriesStep, kSeriesA1);
        }
        if (has({kSeriesN, kSeriesAn, kSeriesStep})) {
            if (n == 0 || dq == 1) return noResult();
            A1 = Divide(an, Power(dq, n - 1));
            S = Divide((Power(dq, n) - 1) * A1, dq - 1);
            return solved(kSeriesA1, kSeriesSum);
        }
        if (has({kSeriesAn, kSeriesSum, kSeriesStep})) {
            const QString q = FormulaNumber(dq);
            std::optional<long double> otherCount;
            // Here X is the count, not the quotient: a(1) is expressed through s, multiplied by
            // q^(X-1) and compared with a(n).
            N = SearchedRoot(FormulaNumber(s) + QStringLiteral("/((") + q + QStringLiteral("^X-1)/(") + q +
                             QStringLiteral("-1))*(") + q + QStringLiteral("^(X-1))-") + FormulaNumber(an),
                             otherCount);
            // whole when the result text has no decimals or its first three are 0
            const QString text = R(N);
            const qsizetype sep = text.indexOf(NumberSeparator());
            // The searched root is only approximate, so the test is looser than IsWholeCount: a
            // text such as 5.0004 passes and becomes 5.
            if (N == 0 || (sep >= 0 && !text.mid(sep + 1).startsWith(QStringLiteral("000")))) return noResult();
            N = std::round(N);
            // A root close to zero can pass the text test and round to 0, which is not a count.
            if (N == 0) return noResult();
            A1 = Divide(an, Power(dq, N - 1));
            return solved(kSeriesN, kSeriesA1);
        }
        // n, s and q
        if (n == 0 || dq == 1) return noResult();
        A1 = Divide(s, Divide(Power(dq, n) - 1, dq - 1));
        An = Checked(A1 * Power(dq, n - 1));
        return solved(kSeriesA1, kSeriesAn);
    } catch (const Failed&) {
        return noResult();
    } catch (const MathError&) {
        return noResult();
    }
}

int SeriesEndIndex(int max) { return max >= 1000 ? max + 1000 : 1000; }

// The first pass collects the graph's points and the partial sum up to SeriesEndIndex(max); the
// second writes the text rows up to max. Each has its own handler, so an Error in the first does
// not keep the second from running.
SeriesTable ComputeSeriesTable(const QString& formulaInX, int max, int from, int to, bool partialSum,
                               const std::function<bool()>& stopPolled) {
    SeriesTable out;
    auto term = [&](int k, bool& defined) {
        ReuseBracketCount = 0;
        const long double a = EvaluateFormula(formulaInX, 0, static_cast<long double>(k));
        defined = EvaluationError == 0 && std::isfinite(a);
        // An undefined term counts as 0, which leaves the partial sum unchanged.
        return defined ? a : 0.0L;
    };
    const int end = SeriesEndIndex(max);
    try {
        long double sum = 0;
        for (int k = 1; k <= end; ++k) {
            if (stopPolled && stopPolled()) {
                // Points collected so far stay in Indices and Values; the rows are replaced by the
                // one message, and the second pass does not run.
                out.Aborted = true;
                out.Rows = QStringList{QStringLiteral("Calculation aborted")};
                out.PartialSumText.clear();
                return out;
            }
            bool defined = false;
            const long double a = term(k, defined);
            if (k >= from && k <= to) sum += a;
            // The limit applies to the points alone: a larger term has already entered the partial
            // sum.
            if (defined && a < 100000) {
                out.Indices << IntToStr(k);
                out.Values << FloatToStr(a);
            }
            // Written only at the last index, so a pass cut short by an Error leaves the text
            // empty.
            if (k == end) out.PartialSumText = partialSum ? R(sum) : QString();
        }
    } catch (const Error&) {
        // the pass ends here
    }
    try {
        long double sum = 0;
        for (int k = 1; k <= max; ++k) {
            bool defined = false;
            const long double a = term(k, defined);
            if (!defined) {
                out.Rows << IntToStr(k) + QStringLiteral("\tNot defined");
                continue;
            }
            sum += a;
            // A term this large ends the list after its own row, which shows neither the term nor
            // the sum.
            if (a >= 1e10L) {
                out.Rows << IntToStr(k) + QStringLiteral("\tNot defined\tNot defined");
                break;
            }
            out.Rows << IntToStr(k) + u'\t' + R(a) + u'\t' + R(sum);
        }
    } catch (const Error&) {
        // the pass ends with the rows listed so far
    }
    return out;
}

}  // namespace kv
